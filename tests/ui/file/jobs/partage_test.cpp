// What both file panes share: the extra result columns, the final report, the quit question and the output
// options.
#include "conduite_travail.hpp"
#include "tests/support/impression_qt.hpp"
#include "ui/file/jobs/colonnes_supplementaires.hpp"
#include "ui/file/jobs/options_sortie.hpp"
#include "ui/file/jobs/rapport_fichier.hpp"

#include <gtest/gtest.h>

using namespace veldarix;
using namespace Qt::StringLiterals;
using csp_partage_deux::colonnes;
using csp_partage_deux::colonnes_ajoutees;

namespace {
// The flags stand in the order checksum, real string, legend, the same order the added columns and
// their names follow below.
const colonnes toutes{true, true, true};
const QString sep = QStringLiteral("  |  ");
} // namespace

// Each row goes through both functions, so the column positions and the summary text are held to
// the same rule: a column counts only when it is both chosen and offered. The code writes one
// digit per kept column, 1 for checksum, 2 for real string, 3 for legend, in that order, so
// checksum with legend gives 13.
TEST(ColonnesSupplementaires, CodeIndexesEtResume) {
    struct cas {
        colonnes choix, offertes;
        // After the code come the positions of the checksum, real and legend columns, with -1 for
        // a column left out.
        colonnes_ajoutees attendu; // with the result column at 1
        QString resume;
    };
    const QString ctl = csp_partage_deux::nom_checksum, reel = csp_partage_deux::nom_reel,
                  leg = csp_partage_deux::nom_legende;
    // Positions are handed out from just after the result column and close up over gaps. With the
    // result at 1, checksum and legend take 2 and 3; when the checksum is not offered, the real
    // string moves up from 3 to 2.
    const cas table[] = {
        {{}, toutes, {0, -1, -1, -1}, ""},
        {toutes, {}, {0, -1, -1, -1}, ""}, // chosen but not offered: neither shown nor written
        {{true, false, false}, toutes, {1, 2, -1, -1}, ctl},
        {{false, true, false}, toutes, {2, -1, 2, -1}, reel},
        {{false, false, true}, toutes, {3, -1, -1, 2}, leg},
        {{true, true, false}, toutes, {12, 2, 3, -1}, ctl + sep + reel},
        {{true, false, true}, toutes, {13, 2, -1, 3}, ctl + sep + leg},
        {{false, true, true}, toutes, {23, -1, 2, 3}, reel + sep + leg},
        {toutes, toutes, {123, 2, 3, 4}, ctl + sep + reel + sep + leg},
        {toutes, {false, true, true}, {23, -1, 2, 3}, reel + sep + leg}, // Code 128: no check column
    };
    for (const cas& c : table) {
        EXPECT_EQ(csp_partage_deux::prepare_colonnes(c.choix, c.offertes, 1), c.attendu) << c.attendu.code;
        EXPECT_EQ(csp_partage_deux::maj_tf_colonnes_a_ajouter(c.choix, c.offertes), c.resume)
            << c.attendu.code;
    }
}

// The menu is computed from the choice and the offer, while the toggle works on the choice alone
// and finds its column by name. A choice therefore outlives a menu in which its column was not
// available.
TEST(ColonnesSupplementaires, MenuEtBascule) {
    colonnes choix{true, false, false};
    const auto menu = csp_partage_deux::menu_colonnes_a_ajouter(choix, {false, true, true});
    // A column not offered is disabled and unticked, whatever the choice; the choice itself stays.
    EXPECT_FALSE(menu[0].actif);
    EXPECT_FALSE(menu[0].coche);
    EXPECT_TRUE(menu[1].actif);
    EXPECT_FALSE(menu[1].coche);
    EXPECT_EQ(menu[2].texte, csp_partage_deux::nom_legende);
    csp_partage_deux::bascule_colonne(choix, csp_partage_deux::nom_legende);
    // A name that matches no column must change nothing: the only difference in the next check is
    // the legend flag turned on by the call before.
    csp_partage_deux::bascule_colonne(choix, QStringLiteral("autre chose"));
    EXPECT_EQ(choix, (colonnes{true, false, true}));
    csp_partage_deux::bascule_colonne(choix, csp_partage_deux::nom_checksum);
    EXPECT_FALSE(choix.checksum);
}

// The positions computed beforehand must be the places where the texts and types really land. Both
// are appended at the end of their lists, so this holds only if the lists stop at the result
// column on entry: with the result at 2, three entries, then the additions at 3 and 4.
TEST(ColonnesSupplementaires, AjoutApresLaColonneDuResultat) {
    classe_objet_transcripteur t;
    t.retour_chaine_checksum = U"7";
    // Filled although this column is not chosen, so the expected list also proves that an unchosen
    // text is left out.
    t.retour_chaine_reelle = U"1234567";
    t.retour_chaine_legende = U"1 234 567";
    QStringList champs{"a", "b", "<FS>"};
    std::vector<ArrayPartageStream::type_mot> types{1, 1, 5};
    const auto ajoutees = csp_partage_deux::prepare_colonnes({true, false, true}, toutes, 2);
    csp_partage_deux::textes_colonnes textes;
    textes.ajoute(ajoutees, t, champs);
    csp_partage_deux::ajoute_types(ajoutees, types, 5);
    EXPECT_EQ(champs, QStringList({"a", "b", "<FS>", "7", "1 234 567"}));
    // The checksum column ends with type 1 and the legend column with 5, the value handed in
    // above.
    EXPECT_EQ(types, (std::vector<ArrayPartageStream::type_mot>{1, 1, 5, 1, 5}));
    EXPECT_EQ(champs.indexOf("7"), ajoutees.index_colonne_checksum);
    EXPECT_EQ(champs.indexOf("1 234 567"), ajoutees.index_colonne_legende);
}

// The report is built as title, duration, then the account of the lines. When every line is
// correct a single sentence is enough; otherwise a list follows "dont", with one entry per kind of
// line.
TEST(RapportFichier, Textes) {
    using csp_partage_un::comptes_fichier;
    const QString t = csp_partage_un::titre_transcription + "\n\n";
    const QString duree = QStringLiteral("3,4 secondes");
    const QString entete = t + QStringLiteral(u"Opération réalisée en 3,4 secondes\n\n");
    const QStringList traitee{csp_partage_un::participe_transcription};
    struct cas {
        const char* nom;
        // In order: lines handled, lines correct, cancelled by the operator, then blank lines,
        // lines short of columns, transcription errors and quoting errors.
        comptes_fichier comptes;
        QStringList participes;
        QString attendu;
    };
    // A kind with a zero count is left out of the list, except the correct lines, which are then
    // reported as "aucune". A correct count of -1 means not counted and drops that entry too. Of
    // the participles, the first three are joined with "puis" and a fourth is ignored.
    const cas table[] = {
        {"tout juste",
         {250, 250, false, 0, 0, 0, 0},
         traitee,
         entete + u"250 lignes ont été traitées correctement"_s},
        {"une", {1, 1, false, 0, 0, 0, 0}, traitee, entete + u"Une ligne a été traitée correctement"_s},
        {"annulée, détail",
         {12, 9, true, 1, 0, 2, 0},
         traitee,
         entete + u"12 lignes ont été traitées (quantité restreinte par annulation opérateur), dont\u00A0:\n"
                  u"- 9 ont été transcrites correctement\n- une a été détectée vierge\n"
                  u"- 2 ont été détectées en erreur de transcription"_s},
        {"aucune correcte",
         {5, 0, false, 0, 0, 5, 0},
         traitee,
         entete + u"5 lignes ont été traitées, dont\u00A0:\n- aucune n'a été transcrite correctement\n"
                  u"- 5 ont été détectées en erreur de transcription"_s},
        {"tout le détail",
         {9, 1, false, 2, 1, 1, 4},
         traitee,
         entete +
             u"9 lignes ont été traitées, dont\u00A0:\n- une a été transcrite correctement\n"
             u"- 2 ont été détectées vierges\n- une a été détectée avec un nombre insuffisant de colonnes\n"
             u"- une a été détectée en erreur de transcription\n- 4 ont été détectées en erreur de guillemets"_s},
        {"non comptées",
         {3, -1, false, 1, 0, 0, 0},
         traitee,
         entete + u"3 lignes ont été traitées, dont\u00A0:\n- une a été détectée vierge"_s},
        {"trois participes",
         {4, 4, false, 0, 0, 0, 0},
         {"lue", "traitée", "créée", "ignorée"},
         entete + u"4 lignes ont été lues puis traitées puis créées correctement"_s},
        // No line at all: said so, without "correctement" nor a count of one.
        {"aucune ligne", {0, 0, false, 0, 0, 0, 0}, traitee, entete + u"Aucune ligne n'a été traitée"_s},
        {"aucune ligne, annulée",
         {0, 0, true, 0, 0, 0, 0},
         {csp_partage_un::participe_creation},
         entete + u"Aucune ligne n'a été créée (quantité restreinte par annulation opérateur)"_s},
    };
    // The empty second argument is the error text; leaving it empty is what lets the account be
    // written. In the last check it is filled, and neither the duration nor the counts 3 and 3
    // appear.
    for (const cas& c : table)
        EXPECT_EQ(csp_partage_un::rapport_fichier_transcrire_ou_creer(csp_partage_un::titre_transcription, {},
                                                                      duree, c.participes, c.comptes),
                  c.attendu)
            << c.nom;
    // An error text replaces the whole account.
    EXPECT_EQ(csp_partage_un::rapport_fichier_transcrire_ou_creer(
                  csp_partage_un::titre_transcription, "Erreur.", duree, traitee, {3, 3, true, 0, 0, 0, 0}),
              t + "Erreur.");
}

// The situation text is inserted into a common question, and the answer becomes a yes or no for
// quitting. Of the three answers tried, only "Annuler" keeps the program open.
TEST(RapportFichier, QuestionQuitter) {
    EXPECT_EQ(
        csp_partage_un::question_quitter(csp_partage_un::situation_transcription),
        QStringLiteral(u"Veldarix\n\nUn fichier de données variables est en cours de transcription. \n\n"
                       u"Souhaitez-vous le fermer en l'état et quitter Veldarix\u00A0?"));
    essais::messages_factices messages;
    // One answer is used up per call, so their order must match the three calls below.
    messages.reponses = {"Fermer et quitter", "", "Annuler"};
    EXPECT_TRUE(csp_partage_un::quitter_thread(messages, csp_partage_un::situation_creation));
    EXPECT_TRUE(csp_partage_un::quitter_thread(messages, csp_partage_un::situation_creation)); // Escape
    EXPECT_FALSE(csp_partage_un::quitter_thread(messages, csp_partage_un::situation_creation));
    EXPECT_TRUE(messages.montres[0].contains(u"en cours de création. \n\n"));
}

// Line ends are handled as menu row numbers. A row the encoding admits is kept, and any other
// tried here is replaced by one it does admit: Mac Roman keeps 1 but turns 2 into 0, Windows Latin
// 1 turns 0 and 3 into 2.
TEST(OptionsSortie, FinDeLigneSelonLeCodage) {
    using options_sortie::fin_ligne_compatible;
    struct cas {
        const char* codage;
        int avant, apres;
    };
    const cas table[] = {
        {"Mac Roman", 0, 0},       {"Mac Roman", 1, 1},
        {"Mac Roman", 2, 0},       {"Mac Roman", 4, 0},
        {"Windows Latin 1", 0, 2}, {"Windows Latin 1", 2, 2},
        {"Windows Latin 1", 3, 2}, {"Unicode UTF-8", 2, 2},
        {"Unicode UTF-16", 4, 4},  {"Unicode UTF-16 sans entête", 3, 3},
    };
    for (const cas& c : table)
        EXPECT_EQ(fin_ligne_compatible(QString::fromUtf8(c.codage), c.avant), c.apres)
            << c.codage << " " << c.avant;
    // One flag per line-end row; only row 2 is admitted, which is why rows 0 and 3 both became 2
    // in the table.
    EXPECT_EQ(options_sortie::fins_ligne_admises("Windows Latin 1"),
              (std::array<bool, 5>{false, false, true, false, false}));
}

// The arguments are the rows of the delimiter, encoding and line-end menus, then the quoting list
// in use and the row within it. Delimiters come back as character codes, such as 44 for the comma.
TEST(OptionsSortie, ValeursDesLignes) {
    using namespace ArrayPartageStream;
    // The menus differ in their quoting rows: "toujours" is row 3 in one, row 2 in the other.
    EXPECT_EQ(options_sortie::depuis_lignes(2, 3, 2, options_sortie::guillemets_transcription(), 3),
              (options_sortie::options{44, QStringLiteral(u"Unicode UTF-8 avec entête"), "\r\n", toujours}));
    EXPECT_EQ(options_sortie::depuis_lignes(0, 4, 3, options_sortie::guillemets_creation(), 2),
              (options_sortie::options{9, "Unicode UTF-16", QStringLiteral(u"\u2028"), toujours}));
    // Row 2 again, but in the transcription list, where it means "same as the source file" and not
    // "always". A row number must therefore never be read against the other list.
    EXPECT_EQ(
        options_sortie::depuis_lignes(1, 0, 1, options_sortie::guillemets_transcription(), 2).protection,
        idem_fichier_a_transcrire);
    // A line-end row of -1 points at no entry, yet a usable line end must still come back, here
    // "\n".
    EXPECT_EQ(options_sortie::depuis_lignes(3, 9, -1, options_sortie::guillemets_creation(), 7),
              (options_sortie::options{124, "Mac Roman", "\n", jamais}));
}
