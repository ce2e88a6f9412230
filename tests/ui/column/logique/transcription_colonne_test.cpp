// The transcription of one cell and the state of a transcribed row: the line-end mode of each
// symbology and line-end choice, what reaches the transcriber in each mode, the one-line error text,
// blank cells, and the bookkeeping of an edited row's state.
#include "ui/column/transcription_colonne.hpp"

#include <gtest/gtest.h>

using namespace veldarix;
using namespace veldarix::colonne;

namespace {

// Records what it is asked to transcribe; succeeds with the datum in capitals between stars.
class transcripteur_espion final : public classe_objet_transcripteur {
  public:
    // Number 8 is one of those whose line-end mode depends on the user's choice.
    transcripteur_espion() { init_numero_codage = 8; }
    bool transcrit(const texte& donnee) override {
        // Recording each datum lets a test tell a refusal by the transcriber from a cell that was
        // never handed to it.
        recus.push_back(donnee.car);
        retour_chaine_resultat = U"*" + donnee.car + U"*";
        return true;
    }
    std::vector<std::u32string> recus;
};

ligne_transcrite transcrit(classe_objet_transcripteur& t, enum_fins_de_ligne fins, const QString& cellule) {
    // A fresh buffer for each call, so nothing from an earlier cell can reach the next one.
    texte tampon;
    return transcrit_cellule(t, fins, cellule, tampon);
}

} // namespace

TEST(TranscriptionColonne, ModeDesFinsDeLigne) {
    const QString rien;
    // A string holding one null character has length 1, which keeps the choice to remove line ends
    // distinct from the empty choice, where they are forbidden.
    const QString supprimer(QChar(0));
    EXPECT_EQ(mode_fins_de_ligne(8, rien), enum_fins_de_ligne::interdites);
    EXPECT_EQ(mode_fins_de_ligne(9, supprimer), enum_fins_de_ligne::supprimees);
    EXPECT_EQ(mode_fins_de_ligne(8, "\r\n"), enum_fins_de_ligne::codees);
    EXPECT_EQ(mode_fins_de_ligne(9, "\r"), enum_fins_de_ligne::codees);
    // For these symbologies the choice has no effect: even a request for removal leaves the line
    // ends unchanged.
    for (const std::int64_t autre : {1, 3, 10, 12, 23})
        EXPECT_EQ(mode_fins_de_ligne(autre, supprimer), enum_fins_de_ligne::inchangees) << autre;
}

TEST(TranscriptionColonne, CeQueRecoitLeTranscripteur) {
    // The same cell, "a\rb", goes through three modes. Only removal alters what the transcriber
    // receives; the other two pass the \r on.
    const std::pair<enum_fins_de_ligne, std::u32string> cas[] = {
        {enum_fins_de_ligne::supprimees, U"ab"},
        {enum_fins_de_ligne::codees, U"a\rb"},
        {enum_fins_de_ligne::inchangees, U"a\rb"},
    };
    for (const auto& [fins, recu] : cas) {
        transcripteur_espion t;
        const ligne_transcrite l = transcrit(t, fins, "a\rb");
        // Stops the test here if nothing was received, since the next line reads the first
        // element.
        ASSERT_EQ(t.recus.size(), 1u);
        EXPECT_TRUE(t.recus[0] == recu);
        EXPECT_EQ(l.etat, enum_etat_ligne::transcrite);
        EXPECT_TRUE(l.mention().isEmpty());
    }
}

TEST(TranscriptionColonne, FinDeLigneInterditeSansLeCodeur) {
    const QString phrase = QString::fromUtf8(
        "Un caractère de l'information à coder n'est pas acceptable par le codage demandé !");
    // The position counts from 1, so the \r at index 1 is reported as the second character. The
    // first position has its own ordinal form, and two spaces join the two sentences on one line.
    const std::pair<QString, QString> cas[] = {
        {"a\rb", phrase + "  Vérifiez le 2ème caractère !"},
        {"\rb", phrase + "  Vérifiez le 1 er caractère !"},
    };
    for (const auto& [cellule, imprime] : cas) {
        transcripteur_espion t;
        const ligne_transcrite l = transcrit(t, enum_fins_de_ligne::interdites, cellule);
        // The refusal comes before the transcriber is called, so the text of the error does not
        // depend on it.
        EXPECT_TRUE(t.recus.empty());
        EXPECT_EQ(l.etat, enum_etat_ligne::erreur);
        EXPECT_EQ(l.mention(), "Erreur");
        EXPECT_EQ(l.a_imprimer, imprime);
    }
}

TEST(TranscriptionColonne, CellulesVierges) {
    transcripteur_espion t;
    // Even with this flag set, a blank cell has to come out as blank and not as an error. The
    // check on recus at the end covers both cells: neither reached the transcriber.
    t.init_erreur_si_vierge = true;
    EXPECT_EQ(transcrit(t, enum_fins_de_ligne::inchangees, {}).etat, enum_etat_ligne::vierge);
    // Line ends only, removed: nothing is left to print, not an empty datum.
    const ligne_transcrite l = transcrit(t, enum_fins_de_ligne::supprimees, "\r\r");
    EXPECT_EQ(l.etat, enum_etat_ligne::vierge);
    EXPECT_TRUE(l.a_imprimer.isEmpty());
    EXPECT_TRUE(t.recus.empty());
}

TEST(TranscriptionColonne, ErreurDuCodeurSurUneLigne) {
    classe_objet_transcripteur code_39;
    // A real Code 39 transcriber this time. The carriage return is outside the Code 39 character
    // set, so "A\rB" fails at its second character.
    code_39.init_numero_codage = 3;
    code_39.chaine_speciale = U"*";
    const ligne_transcrite l = transcrit(code_39, enum_fins_de_ligne::inchangees, "A\rB");
    EXPECT_EQ(l.etat, enum_etat_ligne::erreur);
    // The message has to fit on one row of the column, so its sentences are separated by two
    // spaces and not by a line break.
    EXPECT_FALSE(l.a_imprimer.contains(u'\n'));
    EXPECT_TRUE(l.a_imprimer.contains("  Vérifiez le 2ème caractère !")) << l.a_imprimer.toStdString();
    // The same object is used again after its failure, so a refused cell must not spoil the one
    // that follows.
    const ligne_transcrite bonne = transcrit(code_39, enum_fins_de_ligne::inchangees, "AB");
    EXPECT_EQ(bonne.etat, enum_etat_ligne::transcrite);
    EXPECT_FALSE(bonne.a_imprimer.isEmpty());
}

TEST(TranscriptionColonne, EtatLuDesTextes) {
    // The state is read back from the two texts of a row: a mention means an error whatever the
    // printed text, and two empty texts mean a blank row.
    EXPECT_EQ(etat_ligne({}, {}), enum_etat_ligne::vierge);
    EXPECT_EQ(etat_ligne("*A*", {}), enum_etat_ligne::transcrite);
    EXPECT_EQ(etat_ligne("message", "Erreur"), enum_etat_ligne::erreur);
}

TEST(TranscriptionColonne, ChangementsDEtat) {
    using enum enum_etat_ligne;
    struct cas_etat {
        enum_etat_ligne ancien, nouveau;
        std::vector<std::int64_t> avant, apres;
        std::int64_t vierges;
        bool erreurs_changees;
    };
    // Row 3 changes; rows 1 and 5 are in error; 2 rows are blank before.
    const cas_etat cas[] = {
        {vierge, erreur, {1, 5}, {1, 3, 5}, 1, true},     {transcrite, erreur, {1, 5}, {1, 3, 5}, 2, true},
        {erreur, vierge, {1, 3, 5}, {1, 5}, 3, true},     {erreur, transcrite, {1, 3, 5}, {1, 5}, 2, true},
        {transcrite, vierge, {1, 5}, {1, 5}, 3, false},   {vierge, transcrite, {1, 5}, {1, 5}, 1, false},
        {erreur, erreur, {1, 3, 5}, {1, 3, 5}, 2, false},
    };
    // For blank to error, 3 goes between 1 and 5 and the blanks fall from 2 to 1. For error to
    // blank, 3 leaves the list and the blanks rise to 3. The list must stay in ascending order,
    // and the function returns true only when that list changes, not when the blank count alone
    // does.
    for (const cas_etat& c : cas) {
        // A copy, because the function edits the list in place.
        std::vector<std::int64_t> erreurs = c.avant;
        std::int64_t vierges = 2;
        EXPECT_EQ(suit_changement_etat(c.ancien, c.nouveau, 3, erreurs, vierges), c.erreurs_changees);
        EXPECT_EQ(erreurs, c.apres);
        EXPECT_EQ(vierges, c.vierges);
    }
}
