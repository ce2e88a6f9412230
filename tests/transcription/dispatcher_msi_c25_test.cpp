#include "transcription/classe_objet_transcripteur.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix::transcription_bibliotheque;

namespace {

struct cas_dispatcher {
    std::int64_t numero;
    const char* donnee;
    bool q;
    std::int64_t n;
    std::int64_t code;
    const char* f;
    const char* r;
    const char* l;
    const char* c;
    std::int64_t p;
};

} // namespace

// Each symbology number reaches its encoder with the arguments it takes: the count only for 6, 7, 15
// and 16, the quiet-zone flag for all but ITF-14 (13).
TEST(DispatcherMsiC25, NumbersReachTheirEncodersWithTheirArguments) {
    const cas_dispatcher cas[] = {
        {6, "1234", true, 1, 0, "ç<12348>ç", "12348", "12348", "8", 0},
        {7, "1234", false, 1, 0, "<à8S>", "012348", "012348", "8", 0},
        {7, "1234", true, 0, 0, "ç<-E>ç", "1234", "1234", "", 0},
        {13, "1234567890123", true, 1, 0, "<-E[q}-B>", "12345678901231", "1 234567 890123 1", "1", 0},
        {13, "12345678901234", false, 0, 4, "", "", "", "", 14},
        {15, "1234567", true, 1, 0, "ç<12345674>ç", "12345674", "12345674", "4", 0},
        {15, "1234567", false, 0, 0, "<1234567>", "1234567", "1234567", "", 0},
        {16, "12345", false, 0, 0, "<-Eì>", "12345", "12345", "", 0},
        {16, "1234", true, 1, 0, "ç<-Eñ>ç", "12348", "12348", "8", 0},
        {18, "123456", true, 0, 0, "ç<-E[ê>ç", "1234562", "1234562", "2", 0},
        {18, "500000", false, 0, 5, "", "", "", "", 0},
        {22, "123-4566", true, 0, 0, "ç<1234566>ç", "1234566", "123-456", "6", 0},
        {22, "12-34567", false, 1, 2, "", "", "", "", 3},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::to_string(k.numero) + " \"" + k.donnee + "\"");
        texte d = texte::depuis_utf8(k.donnee);
        chaine s = U"*", f = U"?", r = U"?", l = U"?", c = U"?";
        std::int64_t p = -7;
        EXPECT_EQ(VeldarixBasic(k.numero, d, k.q, k.n, s, f, r, l, c, p), k.code);
        EXPECT_EQ(veldarix::vers_utf8(f), k.f);
        EXPECT_EQ(veldarix::vers_utf8(r), k.r);
        EXPECT_EQ(veldarix::vers_utf8(l), k.l);
        EXPECT_EQ(veldarix::vers_utf8(c), k.c);
        EXPECT_EQ(p, k.p);
        EXPECT_EQ(s, U"*") << "these encoders leave the special parameter alone";
    }
}

TEST(DispatcherMsiC25, TranscriberTurnsTheirCodesIntoMessages) {
    veldarix::classe_objet_transcripteur transcripteur;
    transcripteur.init_erreurs_simplifiees = true;
    transcripteur.init_numero_codage = 18;
    EXPECT_FALSE(transcripteur.transcrit(texte::depuis_utf8("500000")));
    EXPECT_EQ(veldarix::vers_utf8(transcripteur.retour_chaine_resultat), "Erreur : nombre CIP 7 invalide");
    transcripteur.init_numero_codage = 13;
    EXPECT_FALSE(transcripteur.transcrit(texte::depuis_utf8("12345678901234")));
    EXPECT_EQ(veldarix::vers_utf8(transcripteur.retour_chaine_resultat),
              "Erreur : caractère de contrôle invalide");
    EXPECT_EQ(transcripteur.retour_emplacement_erreur, 14);
    transcripteur.init_numero_codage = 16;
    EXPECT_TRUE(transcripteur.transcrit(texte::depuis_utf8("7")));
    EXPECT_EQ(transcripteur.retour_chaine_resultat, U"<ï>");
    EXPECT_EQ(transcripteur.retour_emplacement_erreur, 0);
    EXPECT_TRUE(transcripteur.retour_chaine_checksum.empty());
}
