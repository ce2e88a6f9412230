/*
 * Takes settings of every kind through the preference accessors, which keep each one as a text in
 * dictionnaire_parametres under a key made of a section, an underscore and a name. The fixture's
 * tests bind a pane to the application, export it to the preferences file and import that file
 * into a second pane. The other tests fill the dictionary by hand and call the accessors directly,
 * to pin how odd, absent or older entries are read. The dictionary and the counter
 * nb_preferences_fi_etat_exportees outlive a call, so a test sets them before relying on them.
 */
#include "foundation/preferences_accesseurs.hpp"

#include "foundation/preferences_fichiers.hpp"
#include "preferences_outils.hpp"

#include <QLocale>

#include <clocale>
#include <limits>

namespace veldarix::preferences::essai {
namespace {

// A pane holding one setting of every kind.
struct panneau {
    // The control's own name is the second half of its key, behind the section passed to the
    // accessor.
    fausse_case case_cochee{QStringLiteral("cb_ne_pas_afficher_au_demarrage"), true};
    // Holds the characters that XML must escape, and letters outside ASCII.
    faux_champ champ{QStringLiteral("tf_entree_mono"), QStringLiteral("<12 & 34> « été »")};
    // An XML parser turns a raw carriage return into a line feed, so the file has to carry &#13;
    // for this text to come back equal.
    faux_champ zone{QStringLiteral("ta_donnees"), QStringLiteral("un\rdeux\rtrois")};
    faux_menu menu{QStringLiteral("popup_fins_ligne"), {QStringLiteral("CR"), QStringLiteral("LF")}, 1};
    // One row holds a decimal comma, so the stored form separates the rows with semicolons. It
    // leaves out the last row, Autre..., and ends with the selected index: 200;812,8;1200;1.
    faux_menu resolution{
        QStringLiteral("popup_resolution"),
        {QStringLiteral("200"), QStringLiteral("812,8"), QStringLiteral("1200"), QStringLiteral("Autre...")},
        1};
    bool booleen = true;
    std::int64_t entier = -9'007'199'254'740'993; // beyond what a double holds exactly
    // Has no exact binary form: seventeen digits would give 6.0999999999999996, but the file must
    // show 6.1.
    double decimal = 6.1;
    // No short decimal text equals this value; it comes back equal only if enough digits are
    // written.
    double petit = 1.0 / 3.0;
    std::vector<std::int64_t> tableau{3, 0, 11, -4};

    // One list of calls serves both directions, so an export and an import cannot disagree on a
    // key. The round trip expects a count of 10, one for each call here; adding a setting changes
    // that number.
    void import_export(contexte_parametres contexte, direction_parametres direction) {
        parametre_checkbox(case_cochee, direction, QStringLiteral("acceuil"));
        parametre_textfield(champ, direction, QStringLiteral("unique"), {});
        parametre_textarea(zone, direction, QStringLiteral("unique"), {});
        parametre_popup(menu, direction, QStringLiteral("unique"));
        parametre_popup_resolution(resolution, direction, QStringLiteral("unique"), contexte);
        // The last argument is the value an import sets when the key is absent. It is the opposite
        // of the saved one, so a lost key shows.
        parametre_boolean(booleen, direction, QStringLiteral("w_sortie"), QStringLiteral("f"), false);
        parametre_integer(entier, direction, QStringLiteral("main"), QStringLiteral("numero_codage"));
        parametre_double(decimal, direction, QStringLiteral("version"),
                         QStringLiteral("derniere_version_disponible_observee"));
        parametre_double(petit, direction, QStringLiteral("unique"), QStringLiteral("taille"));
        parametre_tableau_integer(tableau, direction, QStringLiteral("onglets"), QStringLiteral("contenu"));
    }
};

// Keeps the saved pane apart from the one read back: an export reads enregistre, an import writes
// relu, and comparing the two shows what the trip preserved.
class accesseurs : public preferences_isolees {
  protected:
    panneau enregistre;
    panneau relu;

    void SetUp() override {
        preferences_isolees::SetUp();
        // The participant holds a pointer to this fixture, so it may be called only while the
        // test's object lives.
        liaisons_application l;
        l.participants = {[this](contexte_parametres contexte, direction_parametres direction) {
            (direction == exporte ? enregistre : relu).import_export(contexte, direction);
        }};
        installe_liaisons(std::move(l));
        // From here on, every setting of relu starts with a value other than the one saved, so
        // that an accessor that does nothing is caught.
        relu.case_cochee.etat = false;
        relu.champ.contenu.clear();
        relu.zone.contenu.clear();
        relu.menu.choisie = 0;
        // Row 1 is Autre... here but 812,8 in the saved menu: the import has to replace the rows
        // and not just the selection.
        relu.resolution.lignes = {QStringLiteral("300"), QStringLiteral("Autre...")};
        relu.resolution.choisie = 0;
        relu.booleen = false;
        relu.entier = 0;
        relu.decimal = 0;
        relu.petit = 0;
        relu.tableau = {7};
    }
};

TEST_F(accesseurs, EveryKindGoesThroughThePreferencesFileAndBack) {
    exporte_preferences();
    ASSERT_TRUE(xmllint_accepte(fichier_prefs()));
    ASSERT_TRUE(importe_preferences());

    EXPECT_TRUE(relu.case_cochee.etat);
    EXPECT_EQ(relu.champ.contenu, enregistre.champ.contenu);
    EXPECT_EQ(relu.zone.contenu, enregistre.zone.contenu);
    EXPECT_EQ(relu.menu.choisie, 1);
    EXPECT_EQ(relu.resolution.lignes, enregistre.resolution.lignes);
    EXPECT_EQ(relu.resolution.choisie, 1);
    EXPECT_TRUE(relu.booleen);
    EXPECT_EQ(relu.entier, enregistre.entier);
    // Exact equality is meant for both doubles: the text must convert back to the same bits, not
    // to a near value.
    EXPECT_EQ(relu.decimal, 6.1);
    EXPECT_EQ(relu.petit, enregistre.petit);
    EXPECT_EQ(relu.tableau, enregistre.tableau);
    // One for each accessor call of a single pass, although an export and an import have both run.
    EXPECT_EQ(nb_preferences_fi_etat_exportees, 10);
    EXPECT_TRUE(dictionnaire_parametres.empty()) << "an import consumes what it applies";
}

// The round trip would pass with any format on which both directions agree; these literal texts
// pin the format itself.
TEST_F(accesseurs, TextFormsInTheFile) {
    exporte_preferences();
    const QByteArray fichier = contenu(fichier_prefs());
    for (const char* attendu : {
             "<acceuil_cb_ne_pas_afficher_au_demarrage>True</acceuil_cb_ne_pas_afficher_au_demarrage>",
             "<unique_tf_entree_mono>&lt;12 &amp; 34&gt; « été »</unique_tf_entree_mono>",
             "<unique_ta_donnees>un&#13;deux&#13;trois</unique_ta_donnees>",
             "<unique_popup_fins_ligne>1</unique_popup_fins_ligne>",
             "<unique_popup_resolution>200;812,8;1200;1</unique_popup_resolution>",
             "<w_sortie_f>True</w_sortie_f>",
             "<main_numero_codage>-9007199254740993</main_numero_codage>",
             "<version_derniere_version_disponible_observee>6.1</"
             "version_derniere_version_disponible_observee>",
             "<onglets_contenu>3,0,11,-4</onglets_contenu>",
         })
        EXPECT_TRUE(fichier.contains(attendu)) << attendu;
}

TEST_F(accesseurs, NumbersIgnoreTheLocale) {
    // Copied into a string because a later setlocale may overwrite the text it returned.
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    // Qt keeps a default locale apart from the C library's, so both are switched. With a decimal
    // comma, 6.1 could be written as 6,1, or read as 6.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    exporte_preferences();
    ASSERT_TRUE(importe_preferences());
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, avant.c_str());
    // The angle brackets make the match cover the whole value, so 6.10 would fail.
    EXPECT_TRUE(contenu(fichier_prefs()).contains(">6.1<"));
    EXPECT_EQ(relu.decimal, 6.1);
    EXPECT_EQ(relu.petit, enregistre.petit);
}

// One stored text with what each of the two accessors must read from it.
struct cas_nombre {
    const char* texte;
    std::int64_t entier;
    double decimal;
};

TEST(accesseurs_nombres, StoredTextsReadAsNumbers) {
    // The number at the start counts and the rest is ignored, so 12,5 stops at the comma and gives
    // 12. Integers are cut towards zero, -3.7 giving -3, and a finite value too large stops at the
    // limit of the type. Infinities, nan and 1e999, which exceeds a double, give 0. The largest
    // integer must come out exact, which a passage through a double would not allow.
    const cas_nombre cas[] = {
        {"12.9", 12, 12.9},
        {"-3.7", -3, -3.7},
        {"42", 42, 42},
        {"1e3", 1000, 1000},
        {" +5", 5, 5},
        {"7 km", 7, 7},
        {"abc", 0, 0},
        {"", 0, 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), 9223372036854775807.0},
        {"1e30", std::numeric_limits<std::int64_t>::max(), 1e30},
        {"-1e30", std::numeric_limits<std::int64_t>::min(), -1e30},
        {"12,5", 12, 12},
        {"inf", 0, 0},
        {"-infinity", 0, 0},
        {"nan", 0, 0},
        {"1e999", 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        dictionnaire_parametres = {{QStringLiteral("s_n"), QString::fromUtf8(c.texte)},
                                   {QStringLiteral("s_d"), QString::fromUtf8(c.texte)}};
        // No case expects -1, so a variable left untouched is noticed.
        std::int64_t entier = -1;
        double decimal = -1;
        parametre_integer(entier, importe, QStringLiteral("s"), QStringLiteral("n"));
        parametre_double(decimal, importe, QStringLiteral("s"), QStringLiteral("d"));
        EXPECT_EQ(entier, c.entier);
        EXPECT_EQ(decimal, c.decimal);
    }
}

TEST(accesseurs_booleens, CheckBoxAndBoolean) {
    fausse_case accueil{QStringLiteral("cb_ne_pas_afficher_au_demarrage"), true};
    dictionnaire_parametres = {};
    parametre_checkbox(accueil, exporte, QStringLiteral("acceuil"));
    EXPECT_EQ(dictionnaire_parametres.at(QStringLiteral("acceuil_cb_ne_pas_afficher_au_demarrage")),
              QStringLiteral("True"));

    dictionnaire_parametres = {
        {QStringLiteral("acceuil_cb_ne_pas_afficher_au_demarrage"), QStringLiteral("False")}};
    nb_preferences_fi_etat_exportees = 0;
    parametre_checkbox(accueil, importe, QStringLiteral("acceuil"));
    EXPECT_FALSE(accueil.etat);
    // An import removes the key it has applied; the last check below relies on that.
    EXPECT_TRUE(dictionnaire_parametres.empty());
    EXPECT_EQ(nb_preferences_fi_etat_exportees, 1);

    bool aide = true;
    parametre_boolean(aide, importe, QStringLiteral("globale"), QStringLiteral("aide"), false);
    EXPECT_FALSE(aide) << "an absent key sets the default";
    // Still 1: setting the default for an absent key is not counted.
    EXPECT_EQ(nb_preferences_fi_etat_exportees, 1);
    // The key went with the first import, so this call finds none and must keep the state set
    // here.
    accueil.etat = true;
    parametre_checkbox(accueil, importe, QStringLiteral("acceuil"));
    EXPECT_TRUE(accueil.etat) << "an absent key leaves a check box alone";
}

TEST(accesseurs_menus, AnIndexOutsideTheRowsIsIgnoredUncountedAndRemoved) {
    // An index of -1 means that no row is selected; it is exported as it stands.
    faux_menu menu{QStringLiteral("popup_police"), {QStringLiteral("a"), QStringLiteral("b")}, -1};
    dictionnaire_parametres = {};
    parametre_popup(menu, exporte, QStringLiteral("polices_manu"));
    EXPECT_EQ(dictionnaire_parametres.at(QStringLiteral("polices_manu_popup_police")), QStringLiteral("-1"));

    // With two rows the valid indexes are 0 and 1, so -1 and 2 lie just outside on either side.
    for (const char* stocke : {"-1", "2", "abc"}) {
        dictionnaire_parametres = {
            {QStringLiteral("polices_manu_popup_police"), QString::fromLatin1(stocke)}};
        nb_preferences_fi_etat_exportees = 0;
        menu.choisie = 0;
        parametre_popup(menu, importe, QStringLiteral("polices_manu"));
        // The selection is 0 whether this text is applied or ignored; only the counter tells the
        // two apart.
        if (QByteArray(stocke) == "abc") {
            EXPECT_EQ(nb_preferences_fi_etat_exportees, 1) << "reads as 0, a valid row";
        } else {
            EXPECT_EQ(menu.choisie, 0) << stocke;
            EXPECT_EQ(nb_preferences_fi_etat_exportees, 0) << stocke;
        }
        EXPECT_TRUE(dictionnaire_parametres.empty()) << stocke;
    }
    // Cut to 1 as the integers are; the loop left the selection at 0, so the change is visible.
    dictionnaire_parametres = {{QStringLiteral("polices_manu_popup_police"), QStringLiteral("1.9")}};
    parametre_popup(menu, importe, QStringLiteral("polices_manu"));
    EXPECT_EQ(menu.choisie, 1);
}

// The same stored text and option go to a single-line field and to a multi-line area, which differ
// in what they do with line ends.
struct cas_texte {
    const char* stocke;
    const char* option;
    const char* champ;
    const char* zone;
};

TEST(accesseurs_textes, ImportRules) {
    // The option chiffres keeps digits alone, dropping line ends and the minus sign too. Without
    // an option, the field drops every line end, while the area turns each into one carriage
    // return. A CR LF pair counts as a single end, so two pairs give two returns.
    const cas_texte cas[] = {
        {"12a3\r\n4-5 b6", "chiffres", "123456", "123456"},
        {"", "chiffres", "", ""},
        {"abc", "chiffres", "", ""},
        {"ligne 1\r\nligne 2", "", "ligne 1ligne 2", "ligne 1\rligne 2"},
        {"a\nb\rc\r\n\r\nd", "", "abcd", "a\rb\rc\r\rd"},
        {"  tel quel  ", "", "  tel quel  ", "  tel quel  "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.stocke);
        faux_champ champ{QStringLiteral("tf"), QStringLiteral("avant")};
        faux_champ zone{QStringLiteral("ta"), QStringLiteral("avant")};
        dictionnaire_parametres = {{QStringLiteral("s_tf"), QString::fromUtf8(c.stocke)},
                                   {QStringLiteral("s_ta"), QString::fromUtf8(c.stocke)}};
        nb_preferences_fi_etat_exportees = 0;
        parametre_textfield(champ, importe, QStringLiteral("s"), QString::fromLatin1(c.option));
        parametre_textarea(zone, importe, QStringLiteral("s"), QString::fromLatin1(c.option));
        EXPECT_EQ(champ.contenu, QString::fromUtf8(c.champ));
        EXPECT_EQ(zone.contenu, QString::fromUtf8(c.zone));
        // Both count even when the text they leave is empty.
        EXPECT_EQ(nb_preferences_fi_etat_exportees, 2);
    }
}

TEST(accesseurs_tableaux, ImportReplacesTheArray) {
    // An empty text gives no element, not a single 0, but an empty or unreadable item between
    // commas gives 0 and keeps its place: 1,,2.7,x becomes 1, 0, 2, 0.
    const std::pair<const char*, std::vector<std::int64_t>> cas[] = {
        {"3,0,11", {3, 0, 11}},
        {"", {}},
        {"5", {5}},
        {"1,,2.7,x", {1, 0, 2, 0}},
    };
    for (const auto& [stocke, attendu] : cas) {
        // Longer than any expected result, so that an element left over from before would show.
        std::vector<std::int64_t> tableau{9, 9, 9, 9, 9};
        dictionnaire_parametres = {{QStringLiteral("onglets_contenu"), QString::fromLatin1(stocke)}};
        parametre_tableau_integer(tableau, importe, QStringLiteral("onglets"), QStringLiteral("contenu"));
        EXPECT_EQ(tableau, attendu) << stocke;
    }
    std::vector<std::int64_t> vide;
    parametre_tableau_integer(vide, exporte, QStringLiteral("onglets"), QStringLiteral("contenu"));
    EXPECT_EQ(dictionnaire_parametres.at(QStringLiteral("onglets_contenu")), QString());
}

TEST(accesseurs_renommage, LegacyKeysMoveBeforeTheImport) {
    dictionnaire_parametres = {{QStringLiteral("main_numero_ostrivel_appli"), QStringLiteral("8")}};
    nb_preferences_fi_etat_exportees = 0;
    parametre_renomme(QStringLiteral("main"), QStringLiteral("numero_ostrivel_appli"), QStringLiteral("main"),
                      QStringLiteral("numero_codage"));
    // Comparing the whole dictionary also proves that the old key is gone.
    EXPECT_EQ(dictionnaire_parametres,
              (dictionnaire{{QStringLiteral("main_numero_codage"), QStringLiteral("8")}}));
    EXPECT_EQ(nb_preferences_fi_etat_exportees, 0);

    // With no old key to move, the value already under the new key must stay.
    parametre_renomme(QStringLiteral("main"), QStringLiteral("absente"), QStringLiteral("main"),
                      QStringLiteral("numero_codage"));
    EXPECT_EQ(dictionnaire_parametres.size(), 1u);

    // Both legacy keys of the line-end pop-up: the second one's value wins.
    dictionnaire_parametres = {{QStringLiteral("unique_popup_fin_ligne"), QStringLiteral("1")},
                               {QStringLiteral("objectif_options_popup_fin_ligne"), QStringLiteral("2")},
                               {QStringLiteral("objectif_options_popup_fins_ligne"), QStringLiteral("0")}};
    // The order of the two calls decides: a move overwrites the new key, so 0 becomes 1 here, then
    // 2 with the next call.
    parametre_renomme(QStringLiteral("unique"), QStringLiteral("popup_fin_ligne"),
                      QStringLiteral("objectif_options"), QStringLiteral("popup_fins_ligne"));
    parametre_renomme(QStringLiteral("objectif_options"), QStringLiteral("popup_fin_ligne"),
                      QStringLiteral("objectif_options"), QStringLiteral("popup_fins_ligne"));
    EXPECT_EQ(dictionnaire_parametres,
              (dictionnaire{{QStringLiteral("objectif_options_popup_fins_ligne"), QStringLiteral("2")}}));
}

} // namespace
} // namespace veldarix::preferences::essai
