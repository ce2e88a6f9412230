/*
 * Sends seven symbologies through the dispatcher, then drives a transcriber object over three of
 * them. The rows go to verifie_transcription. The second test sets init_ fields, calls transcrit
 * and reads the retour_ fields, reusing one object so that each call has to replace the results of
 * the one before.
 */
#include "cas_transcription.hpp"

#include "transcription/classe_objet_transcripteur.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix::transcription_bibliotheque;
using namespace veldarix::transcription_test;
using enum source_cas;

// Each symbology number reaches its encoder with the arguments it takes: the count only for 6, 7, 15
// and 16, the quiet-zone flag for all but ITF-14 (13).
TEST(DispatcherMsiC25, NumbersReachTheirEncodersWithTheirArguments) {
    // Number 7 draws digits in pairs. "1234" with its check digit 8 has five digits, so a zero
    // goes in front in both data and legend; without the check digit it needs none. Number 22
    // keeps the dash in the legend but not in the encoded data.
    const cas_transcription cas[] = {
        {exemple, 6, "1234", true, 1, "*", 0, 0, "ç<12348>ç", "12348", "12348", "8"},
        {exemple, 7, "1234", false, 1, "*", 0, 0, "<à8S>", "012348", "012348", "8"},
        {exemple, 7, "1234", true, 0, "*", 0, 0, "ç<-E>ç", "1234", "1234"},
        {exemple, 13, "1234567890123", true, 1, "*", 0, 0, "<-E[q}-B>", "12345678901231", "1 234567 890123 1",
         "1"},
        {exemple, 13, "12345678901234", false, 0, "*", 4, 14},
        {exemple, 15, "1234567", true, 1, "*", 0, 0, "ç<12345674>ç", "12345674", "12345674", "4"},
        {exemple, 15, "1234567", false, 0, "*", 0, 0, "<1234567>", "1234567", "1234567"},
        {exemple, 16, "12345", false, 0, "*", 0, 0, "<-Eì>", "12345", "12345"},
        {exemple, 16, "1234", true, 1, "*", 0, 0, "ç<-Eñ>ç", "12348", "12348", "8"},
        {exemple, 18, "123456", true, 0, "*", 0, 0, "ç<-E[ê>ç", "1234562", "1234562", "2"},
        {exemple, 18, "500000", false, 0, "*", 5},
        {exemple, 22, "123-4566", true, 0, "*", 0, 0, "ç<1234566>ç", "1234566", "123-456", "6"},
        {exemple, 22, "12-34567", false, 1, "*", 2, 3},
    };
    for (const auto& k : cas) {
        verifie_transcription(k); // the special parameter "*" comes back as it went
    }
}

TEST(DispatcherMsiC25, TranscriberTurnsTheirCodesIntoMessages) {
    veldarix::classe_objet_transcripteur transcripteur;
    transcripteur.init_erreurs_simplifiees = true;
    transcripteur.init_numero_codage = 18;
    // 5 times its weight of 2 is 10, a remainder with no single check digit.
    EXPECT_FALSE(transcripteur.transcrit(texte::depuis_utf8("500000")));
    EXPECT_EQ(veldarix::vers_utf8(transcripteur.retour_chaine_resultat), "Erreur : nombre CIP 7 invalide");
    transcripteur.init_numero_codage = 13;
    EXPECT_FALSE(transcripteur.transcrit(texte::depuis_utf8("12345678901234")));
    EXPECT_EQ(veldarix::vers_utf8(transcripteur.retour_chaine_resultat),
              "Erreur : caractère de contrôle invalide");
    EXPECT_EQ(transcripteur.retour_emplacement_erreur, 14);
    transcripteur.init_numero_codage = 16;
    // A success after a failure: the position must go from 14 back to 0.
    EXPECT_TRUE(transcripteur.transcrit(texte::depuis_utf8("7")));
    EXPECT_EQ(transcripteur.retour_chaine_resultat, U"<ï>");
    EXPECT_EQ(transcripteur.retour_emplacement_erreur, 0);
    EXPECT_TRUE(transcripteur.retour_chaine_checksum.empty());
}
