// The line template, the data to code shown as the user types, and the checks of a creation request.
#include "tests/support/impression_qt.hpp"
#include "transcripteurs_essai.hpp"
#include "ui/increment/jobs/verification_creation.hpp"

#include <gtest/gtest.h>

using namespace veldarix;
using namespace Qt::StringLiterals;

// The width is a minimum: 7 on a width of 3 is padded to "007", while 10999999998 on a width of 1
// keeps its eleven digits.
TEST(ModeleLigne, ChiffresCompletesJamaisCoupes) {
    struct cas {
        const char* gauche;
        std::int64_t largeur;
        // Needs 64 bits: the last row's 10999999998 does not fit in 32.
        std::uint64_t valeur;
        const char* droite;
        const char* attendu;
    };
    const cas table[] = {
        {"A", 3, 7, "B", "A007B"}, {"", 2, 102, "", "102"}, {"LOT-", 4, 98, "", "LOT-0098"},
        {"", 0, 0, "", "0"},       {"", 4, 0, "", "0000"},  {"x", 1, 10999999998, "y", "x10999999998y"},
    };
    // The model takes both constants before the width, unlike the rows of the table, where the
    // right constant comes last.
    for (const cas& c : table)
        EXPECT_EQ((modele_ligne{c.gauche, c.droite, c.largeur}.chaine_a_coder(c.valeur)), QString(c.attendu))
            << c.attendu;
    // The number alone, padded but without the constants "A" and "B" around it.
    EXPECT_EQ((modele_ligne{"A", "B", 4}.variable(101)), "0101");
}

// The last data are computed as variable + increment × (lines - 1), on the width of the typed
// variable: "007", 5 and 3 lines give 7 + 5 × 2 = 17, shown as "017". "9" grows to "11" when its
// width is passed.
TEST(ModeleLigne, DonneesAffichees) {
    struct cas {
        const char *gauche, *variable, *droite;
        std::uint64_t increment;
        std::int64_t nb_lignes;
        const char *premiere, *derniere;
    };
    // A single line has the same first and last data. With a zero increment or no lines the first
    // data still show and the last stay empty; without a variable both are empty.
    const cas table[] = {
        {"A", "007", "Z", 5, 3, "A007Z", "A017Z"}, {"", "9", "", 1, 3, "9", "11"},
        {"A", "1", "B", 1, 1, "A1B", "A1B"},       {"A", "1", "B", 0, 5, "A1B", ""},
        {"A", "1", "B", 3, 0, "A1B", ""},          {"A", "", "B", 1, 5, "", ""},
    };
    for (const cas& c : table) {
        const auto d = donnees_saisies(c.gauche, c.variable, c.droite, c.increment, c.nb_lignes);
        EXPECT_EQ(d.premiere, QString(c.premiere)) << c.premiere;
        EXPECT_EQ(d.derniere, QString(c.derniere)) << c.premiere;
    }
}

// One refusal comes back at a time, with the field to return to and what to select there. The
// first row leaves the increment and the line count empty too, yet it is the variable that is
// reported.
TEST(VerificationCreation, RefusDansLOrdre) {
    struct cas {
        const char* nom;
        saisies_creation saisies;
        QString message;
        champ_creation champ;
        selection_creation selection;
        qsizetype position;
    };
    // These headings precede the transcriber's own message, so that the user knows which end of
    // the series was refused.
    const QString premiere = QStringLiteral(u"Erreur dans l'information à coder de la première valeur !\n\n");
    const QString derniere = QStringLiteral(u"Erreur dans l'information à coder de la dernière valeur !\n\n");
    const QString invalide = QStringLiteral(u"Erreur : présence d'un caractère invalide");
    // An increment typed as "000" is refused just like an empty one. In the last row the last
    // line, 999999999, still has nine digits; it is the value after it, 999999990 + 1 × 10 =
    // 1000000000, that has ten.
    const cas table[] = {
        {"tout vide",
         {},
         u"Erreur, la saisie d'une variable numérique initiale est obligatoire !"_s,
         champ_creation::tf_variable,
         selection_creation::aucune,
         0},
        {"incrément nul",
         {"", "1", "", "000", "5"},
         u"Erreur, la saisie d'un incrément numérique non nul est obligatoire !"_s,
         champ_creation::tf_increment,
         selection_creation::jusqua_la_fin,
         0},
        {"incrément vide",
         {"", "1", "", "", "5"},
         u"Erreur, la saisie d'un incrément numérique non nul est obligatoire !"_s,
         champ_creation::tf_increment,
         selection_creation::jusqua_la_fin,
         0},
        {"aucune ligne",
         {"", "1", "", "1", "0"},
         u"Erreur, la saisie d'un nombre non nul de lignes à générer est obligatoire !"_s,
         champ_creation::tf_nb_lignes,
         selection_creation::jusqua_la_fin,
         0},
        // Both data invalid: only the first is reported, its offending character selected.
        {"première et dernière",
         {"ab", "1", "", "1", "5"},
         premiere + invalide,
         champ_creation::tf_tout_premier,
         selection_creation::caractere,
         0},
        {"acceptée",
         {"A", "1", "", "1", "5", false},
         {},
         champ_creation::tf_tout_premier,
         selection_creation::aucune,
         0},
        // A next value that the nine-digit variable cannot hold would be lost: refused when it is to be
        // memorised.
        {"suivante trop grande",
         {"", "999999990", "", "1", "10", true},
         u"Erreur, la valeur qui suivra la dernière ligne, soit 1000000000, dépasse les neuf chiffres de la "
         u"variable "
         u"et ne pourra pas être mémorisée\u00A0!\n\nRéduisez le nombre de lignes ou l'incrément, ou ne "
         u"cochez pas "
         u"«\u00A0Mémoriser\u00A0la\u00A0dernière\u00A0valeur\u00A0»."_s,
         champ_creation::tf_nb_lignes,
         selection_creation::tout,
         0},
    };
    for (const cas& c : table) {
        auto t = test::code_39(false);
        const auto resultat = verifie_prepare_saisies(c.saisies, *t, {}, {});
        // An empty message marks a row that must be accepted; its field, selection and position
        // are then not compared.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(std::holds_alternative<preparation_creation>(resultat)) << c.nom;
            continue;
        }
        // Must stop the test here, since std::get throws when the variant holds the other
        // alternative.
        ASSERT_TRUE(std::holds_alternative<refus_creation>(resultat)) << c.nom;
        const auto& refus = std::get<refus_creation>(resultat);
        EXPECT_EQ(refus.message, c.message) << c.nom;
        EXPECT_EQ(refus.champ, c.champ) << c.nom;
        EXPECT_EQ(refus.selection, c.selection) << c.nom;
        EXPECT_EQ(refus.position, c.position) << c.nom;
    }
    // The last data to code refused (eight digits whose check digit is wrong): that field and its heading.
    auto ean_8 = test::ean_13();
    ean_8->init_numero_codage = 2;
    // The first data, 9999990, have seven digits and pass. The last are 9999990 + 9 × 4 =
    // 10000026, whose first seven digits call for the check digit 1, not 6.
    const auto derniere_longue = verifie_prepare_saisies({"", "9999990", "", "9", "5"}, *ean_8, {}, {});
    ASSERT_TRUE(std::holds_alternative<refus_creation>(derniere_longue));
    EXPECT_EQ(std::get<refus_creation>(derniere_longue).champ, champ_creation::tf_tout_dernier);
    // Compares the heading alone, leaving the wording of the transcriber's reason free.
    EXPECT_TRUE(std::get<refus_creation>(derniere_longue).message.startsWith(derniere));
}

TEST(VerificationCreation, PreparationEtTypesDeLaLigne) {
    auto t = test::code_39(true);
    const auto resultat = verifie_prepare_saisies({"LOT-", "0098", "", "1", "3", true}, *t,
                                                  {true, false, true}, {true, true, true});
    ASSERT_TRUE(std::holds_alternative<preparation_creation>(resultat));
    const auto& p = std::get<preparation_creation>(resultat);
    // The starting value is kept as a number and the model holds the width of "0098", so the two
    // together must give back the zeros that were typed.
    EXPECT_EQ(p.modele.chaine_a_coder(p.valeur_initiale), "LOT-0098");
    EXPECT_EQ(p.increment, 1u);
    EXPECT_EQ(p.nb_lignes, 3);
    // The column not asked for has the rank -1 and leaves no gap: the two that were asked for take
    // ranks 2 and 3, after the data and their coded string.
    EXPECT_EQ(p.colonnes, (csp_partage_deux::colonnes_ajoutees{13, 2, -1, 3}));
    // The data column is quoted when it needs it, whatever the delimiter; check characters are plain.
    EXPECT_EQ(types_ligne_creation(p.colonnes, 1), (std::vector<ArrayPartageStream::type_mot>{5, 1, 1, 1}));
    // Not memorised: the next value may pass nine digits.
    EXPECT_TRUE(std::holds_alternative<preparation_creation>(
        verifie_prepare_saisies({"", "999999990", "", "1", "10", false}, *t, {}, {})));
}
