// The final report of a column job: its heading, the combined line of a chain whose steps handled the
// same rows, the lines per step, the cut-short mark and the details of blank rows and rows in error.
#include "ui/column/actions_colonne.hpp"
#include "ui/column/rapport_colonne.hpp"

#include <gtest/gtest.h>

using namespace veldarix::colonne;

namespace {

// The duration is handed to the report as text, so the expected strings do not depend on a clock.
const QString duree = QStringLiteral("2,3 secondes");
const QString debut = QStringLiteral("Opération réalisée en 2,3 secondes");

// Sets only the action; each test then fills the counts it needs and leaves the others at their
// defaults.
compteurs_rapport compteurs(const QString& action) {
    compteurs_rapport c;
    c.action = action;
    return c;
}

} // namespace

TEST(RapportColonne, Entete) {
    // The heading ends with an empty line, so a report or a stop message can be appended to it
    // directly.
    EXPECT_EQ(
        rapport_initie(action::importer_transcrire),
        QString::fromUtf16(u"Transcrire une colonne, rapport final\u00A0: importer le presse-papier, puis "
                           u"transcrire\n\n"));
}

TEST(RapportColonne, ChaineDeDouzeLignes) {
    compteurs_rapport c = compteurs(action::importer_transcrire);
    // Both steps handled 12 rows, which lets the report merge them into one line. Details follow
    // the number: one blank row gives the singular form, two errors the plural.
    c.importees = c.transcrites = 12;
    c.importees_vierges = c.transcrites_vierges = 1;
    c.transcrites_erreur = 2;
    EXPECT_EQ(rapport_colonne(c, duree),
              debut + QString::fromUtf16(u"\n\n12 lignes ont été importées puis transcrites, dont\u00A0:\n"
                                         u"- une a été détectée vierge\n"
                                         u"- 2 ont été détectées en erreur de transcription"));
}

TEST(RapportColonne, LignesParEtape) {
    compteurs_rapport import = compteurs(action::importer);
    import.importees = 5;
    import.importees_vierges = 2;
    EXPECT_EQ(rapport_colonne(import, duree),
              debut + QString::fromUtf16(
                          u"\n\n5 lignes ont été importées, dont\u00A0:\n- 2 ont été détectées vierges"));

    import.importees = 1;
    import.importees_vierges = 0;
    // With a single row the sentence turns singular, and without blank rows or errors the list of
    // details disappears.
    EXPECT_EQ(rapport_colonne(import, duree), debut + "\n\nUne ligne a été importée");

    compteurs_rapport chaine = compteurs(action::importer_transcrire);
    chaine.importees = chaine.transcrites = 1;
    EXPECT_EQ(rapport_colonne(chaine, duree), debut + "\n\nUne ligne a été importée puis transcrite");

    compteurs_rapport transcription = compteurs(action::transcrire);
    // The imported count is set even though this action only transcribes: it is what the
    // transcribed count is measured against, and 3 out of 3 leaves no cut-short mark.
    transcription.importees = transcription.transcrites = 3;
    EXPECT_EQ(rapport_colonne(transcription, duree), debut + "\n\n3 lignes ont été transcrites");

    transcription.transcrites_vierges = transcription.transcrites_erreur = 1;
    EXPECT_EQ(rapport_colonne(transcription, duree),
              debut +
                  QString::fromUtf16(u"\n\n3 lignes ont été transcrites, dont\u00A0:\n- une a été détectée "
                                     u"vierge\n- une a été détectée en erreur de transcription"));

    // Emptying the table handles no rows, so nothing follows the duration.
    EXPECT_EQ(rapport_colonne(compteurs(action::vider), duree), debut);
}

TEST(RapportColonne, TroisEtapesAnnuleesPendantLaTranscription) {
    // The counts differ, so each step gets its own line. Each step is compared with the one
    // before: 4 transcribed out of 10 and 0 exported out of 4 are marked as cut short, and the
    // import is not.
    compteurs_rapport c = compteurs(action::importer_transcrire_exporter);
    c.importees = 10;
    c.transcrites = 4;
    EXPECT_EQ(rapport_colonne(c, duree),
              debut + "\n\n10 lignes ont été importées\n"
                      "4 lignes ont été transcrites (quantité restreinte par annulation opérateur)\n"
                      "0 lignes ont été exportées (quantité restreinte par annulation opérateur)");
}

TEST(RapportColonne, LigneCombineeApresUnImportRestreint) {
    compteurs_rapport c = compteurs(action::transcrire_exporter);
    c.importees = c.transcrites = c.exportees = 6;
    // All counts agree at 6, so they cannot reveal the cut. The flag alone brings the mark, even
    // for an action that does not import; once it is cleared below, the mark goes.
    c.import_restreint = true;
    EXPECT_EQ(rapport_colonne(c, duree),
              debut + "\n\n6 lignes ont été transcrites puis exportées (quantité restreinte par annulation "
                      "opérateur)");
    c.import_restreint = false;
    c.action = action::importer_transcrire_exporter;
    EXPECT_EQ(rapport_colonne(c, duree),
              debut + "\n\n6 lignes ont été importées puis transcrites puis exportées");
}
