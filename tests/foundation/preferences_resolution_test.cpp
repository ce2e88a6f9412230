/*
 * Checks how a resolution pop-up is stored as one text, its rows and then the selected index
 * separated by semicolons, and how that text is applied again. In the init context the stored list
 * replaces the menu's rows; in the etat context the menu keeps its rows and only the selected
 * value is looked up, or inserted in numeric order. Both tests run a table of cases through
 * faux_menu and the shared dictionary.
 */
#include "foundation/preferences_accesseurs.hpp"

#include "preferences_outils.hpp"

namespace veldarix::preferences::essai {
namespace {

// Group and control name joined by an underscore, so the menus below must be named
// popup_resolution for their entry to be found.
const QString clef_resolution = QStringLiteral("unique_popup_resolution");

// Splitting at spaces works because no row text in these tests contains one.
QStringList lignes(const char* texte) {
    return QString::fromUtf8(texte).split(u' ', Qt::SkipEmptyParts);
}

TEST(resolution, ExportListsEveryResolutionRowThenTheIndex) {
    const char* quatorze = "200 204 300 360 600 800 812,8 1200 1219,2 1270 1800 2400 2540 3600 Autre...";
    // The last row, Autre..., is not a resolution and is left out, so a menu holding nothing else
    // exports its index alone. Rows may contain a decimal comma, which is why the separator is a
    // semicolon.
    const std::pair<faux_menu, const char*> cas[] = {
        {faux_menu(QStringLiteral("popup_resolution"), lignes(quatorze), 2),
         "200;204;300;360;600;800;812,8;1200;1219,2;1270;1800;2400;2540;3600;2"},
        {faux_menu(QStringLiteral("popup_resolution"), lignes("Autre..."), 0), "0"},
        {faux_menu(QStringLiteral("popup_resolution"), {}, -1), "-1"},
    };
    for (const auto& [menu, attendu] : cas) {
        dictionnaire_parametres = {};
        // The table is const and the call needs a menu it may modify.
        faux_menu copie = menu;
        parametre_popup_resolution(copie, direction_parametres::exporte, QStringLiteral("unique"),
                                   contexte_parametres::init);
        EXPECT_EQ(dictionnaire_parametres.at(clef_resolution), QString::fromLatin1(attendu));
    }
}

struct cas_resolution {
    const char* nom;
    contexte_parametres contexte;
    const char* stocke;
    const char* lignes_avant; // with the selection's index below
    std::int64_t choisie_avant;
    const char* lignes_apres;
    std::int64_t choisie_apres;
};

// In init, out-of-range pieces go first and the index then applies to what is left: 50;300;600;1
// loses 50, so index 1 means 600, not 300. In 300;5000;1 only 300 is left, index 1 has no row, and
// the menu keeps both its rows and its selection.
TEST(resolution, ImportCases) {
    // In etat, 250;0 puts 250 between 200 and 300 and selects row 1. From 300;5000;600;1 only the
    // selected 600 is added; 300 is not.
    const cas_resolution cas[] = {
        {"out-of-range piece dropped", contexte_parametres::init, "72;300;5000;1", "600 Autre...", 0,
         "72 300 Autre...", 1},
        {"index designates the filtered list", contexte_parametres::init, "50;300;600;1", "600 Autre...", 0,
         "300 600 Autre...", 1},
        {"3600 stays, 3600.5 goes", contexte_parametres::init, "3600;3600,5;0", "600 Autre...", 0,
         "3600 Autre...", 0},
        {"index beyond the pieces", contexte_parametres::init, "300;600;2", "200 Autre...", 0, "200 Autre...",
         0},
        {"index beyond the filtered list", contexte_parametres::init, "300;5000;1", "200 Autre...", 0,
         "200 Autre...", 0},
        {"negative index", contexte_parametres::init, "300;600;-1", "200 Autre...", 0, "200 Autre...", 0},
        {"no semicolon", contexte_parametres::init, "300", "200 Autre...", 0, "200 Autre...", 0},
        {"every piece out of range", contexte_parametres::init, "10;20;0", "200 Autre...", 0, "200 Autre...",
         0},
        {"not numbers", contexte_parametres::init, "abc;nan;inf;0", "200 Autre...", 0, "200 Autre...", 0},
        {"decimal point becomes a comma", contexte_parametres::init, "300;812.8;1", "600 Autre...", 0,
         "300 812,8 Autre...", 1},
        {"state inserts between rows", contexte_parametres::etat, "250;0", "200 300 600 Autre...", 2,
         "200 250 300 600 Autre...", 1},
        {"state inserts first", contexte_parametres::etat, "100;0", "200 300 600 Autre...", 2,
         "100 200 300 600 Autre...", 0},
        {"state inserts last", contexte_parametres::etat, "1200;0", "200 300 600 Autre...", 0,
         "200 300 600 1200 Autre...", 3},
        {"state selects an equal row", contexte_parametres::etat, "72;300;600;1", "200 300 600 Autre...", 0,
         "200 300 600 Autre...", 1},
        {"state compares values, not texts", contexte_parametres::etat, "812.80;0", "600 812,8 Autre...", 0,
         "600 812,8 Autre...", 1},
        {"state into a menu without resolution rows", contexte_parametres::etat, "300;0", "Autre...", 0,
         "Autre...", 0},
        {"state: stored list not applied", contexte_parametres::etat, "300;5000;600;1", "200 Autre...", 0,
         "200 600 Autre...", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        faux_menu menu(QStringLiteral("popup_resolution"), lignes(c.lignes_avant), c.choisie_avant);
        dictionnaire_parametres = {{clef_resolution, QString::fromUtf8(c.stocke)}};
        // Set back for each case, since the expected 1 is for a single key. A list that is refused
        // counts too.
        nb_preferences_fi_etat_exportees = 0;
        parametre_popup_resolution(menu, importe, QStringLiteral("unique"), c.contexte);
        EXPECT_EQ(menu.lignes, lignes(c.lignes_apres));
        EXPECT_EQ(menu.choisie, c.choisie_apres);
        EXPECT_EQ(nb_preferences_fi_etat_exportees, 1) << "the key counts whatever follows";
    }
}

} // namespace
} // namespace veldarix::preferences::essai
