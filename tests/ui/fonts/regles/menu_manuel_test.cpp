// The manual pane's action menu: the selection split by status, and the items' counted texts, states,
// codes and sub-menus for the selections that tell the cases apart.
#include "nom_de_cas.hpp"
#include "ui/fonts/regles/menu_manuel.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace veldarix::polices_manu;
using ::testing::ElementsAre;

namespace {

// Names the rows P1, P2 and so on in the order of the statuses, which are what the menu texts
// depend on.
std::vector<ligne_selectionnee> lignes(std::initializer_list<std::int64_t> statuts) {
    std::vector<ligne_selectionnee> l;
    int i = 0;
    for (const std::int64_t s : statuts)
        l.push_back({QStringLiteral("P%1").arg(++i), s});
    return l;
}

// Flattens an item into one comparable string: the text, " [off]" when disabled, "#" and the code,
// then the sub-menu between braces, described the same way. Example: "Voir le dossier {ordinateur
// #6, utilisateur #8}".
QString decrit(const item_menu& item) {
    QString d = item.texte + (item.actif ? "" : " [off]");
    // An item that merely opens a sub-menu carries no code, and the string must show that absence.
    if (item.code)
        d += QStringLiteral(" #%1").arg(*item.code);
    if (!item.sous_menu.empty()) {
        QStringList sous;
        for (const item_menu& s : item.sous_menu)
            sous << decrit(s);
        d += " {" + sous.join(", ") + "}";
    }
    return d;
}

// By default the menu is opened from the button, with no current row.
QStringList menu(std::initializer_list<std::int64_t> statuts, enum_menu_manuel origine = depuis_bouton,
                 std::optional<std::int64_t> courante = std::nullopt) {
    QStringList items;
    for (const item_menu& item : menu_manuel_compose(compose_selection(lignes(statuts)), origine, courante))
        items << decrit(item);
    return items;
}

// The first three items for a selection of statuses.
struct cas_textes {
    // Serves as the case's label in the test output.
    const char* nom;
    std::vector<std::int64_t> statuts;
    const char* installer;
    const char* desinstaller;
    const char* enregistrer;
};
// GoogleTest finds this function through the argument's namespace and prints the label; without it
// a failure would show the raw bytes of the structure.
void PrintTo(const cas_textes& c, std::ostream* os) {
    *os << c.nom;
}

// Status 2 counts for installing, 3 to 6 for uninstalling, and 0 and 7 just for the total. {2, 3,
// 2, 5, 2} thus gives 3 to install and 2 to uninstall out of 5. A count equal to the total drops
// the "sur les" form, and a count of zero gives the neutral text, disabled.
const cas_textes cas[] = {
    {"one not installed",
     {2},
     "Installer la police sélectionnée dans le dossier",
     "Désinstaller la ou les polices sélectionnées [off]",
     "Enregistrer la police sélectionnée en tant que fichier #11"},
    {"one installed",
     {6},
     "Installer la ou les polices sélectionnées dans le dossier [off]",
     "Désinstaller la police sélectionnée #10",
     "Enregistrer la police sélectionnée en tant que fichier #11"},
    {"one of each",
     {2, 4},
     "Installer 1 police sur les 2 sélectionnées dans le dossier",
     "Désinstaller 1 police sur les 2 sélectionnées #10",
     "Enregistrer les 2 polices sélectionnées en tant que fichiers #11"},
    {"three not installed",
     {2, 2, 2},
     "Installer les 3 polices sélectionnées dans le dossier",
     "Désinstaller la ou les polices sélectionnées [off]",
     "Enregistrer les 3 polices sélectionnées en tant que fichiers #11"},
    {"three of five",
     {2, 3, 2, 5, 2},
     "Installer 3 polices sur les 5 sélectionnées dans le dossier",
     "Désinstaller 2 polices sur les 5 sélectionnées #10",
     "Enregistrer les 5 polices sélectionnées en tant que fichiers #11"},
    {"two installed",
     {3, 4},
     "Installer la ou les polices sélectionnées dans le dossier [off]",
     "Désinstaller les 2 polices sélectionnées #10",
     "Enregistrer les 2 polices sélectionnées en tant que fichiers #11"},
    {"elsewhere and unknown",
     {7, 0, 2},
     "Installer 1 police sur les 3 sélectionnées dans le dossier",
     "Désinstaller la ou les polices sélectionnées [off]",
     "Enregistrer les 3 polices sélectionnées en tant que fichiers #11"},
    {"one elsewhere",
     {7},
     "Installer la ou les polices sélectionnées dans le dossier [off]",
     "Désinstaller la ou les polices sélectionnées [off]",
     "Enregistrer la police sélectionnée en tant que fichier #11"},
};

class TextesMenuManuel : public ::testing::TestWithParam<cas_textes> {};

} // namespace

TEST_P(TextesMenuManuel, CountsTheFontsEachActionConcerns) {
    const cas_textes& c = GetParam();
    // All the rows get the same name, so the counts must come from the rows and not from distinct
    // names.
    std::vector<ligne_selectionnee> l;
    for (const std::int64_t s : c.statuts)
        l.push_back({QStringLiteral("P"), s});
    const auto items = menu_manuel_compose(compose_selection(l), depuis_bouton, std::nullopt);
    // Built by hand because decrit() would append the sub-menu, which the table leaves out.
    const QString installer = items[0].texte + (items[0].actif ? "" : " [off]");
    EXPECT_EQ(installer, QString::fromUtf8(c.installer));
    // The sub-menu holds the four target folders when there is something to install, and is empty
    // when the item is disabled.
    EXPECT_EQ(items[0].sous_menu.size(), items[0].actif ? 4u : 0u);
    EXPECT_EQ(decrit(items[1]), QString::fromUtf8(c.desinstaller));
    EXPECT_EQ(decrit(items[2]), QString::fromUtf8(c.enregistrer));
}

// GoogleTest refuses spaces in the names of parameterized tests and the labels contain some, so
// the names come from a generator.
INSTANTIATE_TEST_SUITE_P(Cas, TextesMenuManuel, ::testing::ValuesIn(cas), veldarix::nom_de_cas{});

TEST(MenuManuel, SelectionIsSplitByStatusInListOrderAndGroupRowsCountForNothing) {
    // A and J have status 1 and drop out, which leaves 8 of the 10 rows. G and H remain selected
    // but belong to neither of the other two lists: 8 = 1 not installed + 5 installed + 2.
    const selection_polices s = compose_selection(
        {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}, {"H", 0}, {"I", 6}, {"J", 1}});
    EXPECT_THAT(s.t_noms_polices_selectionnees, ElementsAre("B", "C", "D", "E", "F", "G", "H", "I"));
    EXPECT_THAT(s.t_noms_polices_non_installees, ElementsAre("B"));
    EXPECT_THAT(s.t_noms_polices_installees, ElementsAre("C", "D", "E", "F", "I"));
    using namespace veldarix::polices_fonctions;
    // Runs parallel to the installed names, index by index: the last status is that of "I". Both
    // lists must keep the same order and length.
    EXPECT_THAT(s.t_statuts_polices_installees,
                ElementsAre(statut_ordinateur, statut_utilisateur, statut_ordinateur_veldarix,
                            statut_utilisateur_veldarix, statut_utilisateur_veldarix));
    // The four counters share out the installed fonts: 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(s.nb_ordi, 1);
    EXPECT_EQ(s.nb_util, 1);
    EXPECT_EQ(s.nb_ordi_Veldarix, 1);
    EXPECT_EQ(s.nb_util_Veldarix, 2);
}

// Two group rows amount to an empty selection. The explanation is then inserted as an extra item,
// and uninstalling everything or viewing a folder stays active because neither needs a selection.
TEST(MenuManuel, NothingSelectedDisablesFourItemsAndExplainsWhy) {
    EXPECT_THAT(
        menu({1, 1}),
        ElementsAre("Installer la ou les polices sélectionnées dans le dossier [off]",
                    "Désinstaller la ou les polices sélectionnées [off]",
                    "Enregistrer la ou des polices sélectionnées en tant que fichiers [off]",
                    "Pourquoi les lignes de menu ci-dessus sont-elles désactivées ? #12",
                    "Désinstaller toutes les polices Veldarix #13", "Tout déselectionner [off]",
                    "Voir le dossier {Veldarix ordinateur #7, Veldarix utilisateur #9, ordinateur #6, "
                    "utilisateur #8}"));
}

TEST(MenuManuel, InstallOffersTheFourFoldersProductSubfoldersFirst) {
    const QStringList items = menu({2});
    // One item fewer than with nothing selected: the explanation is gone, so the items after it
    // move up and deselecting is at index 4.
    ASSERT_EQ(items.size(), 6);
    // The display order is not the order of the codes, so each code has to travel with its own
    // label.
    EXPECT_EQ(items[0], "Installer la police sélectionnée dans le dossier {Veldarix ordinateur #3, Veldarix "
                        "utilisateur #5, ordinateur #2, utilisateur #4}");
    EXPECT_EQ(items[4], "Tout déselectionner #14");
}

TEST(MenuManuel, ContextualMenuShowsTheFolderOfTheCurrentRowOnly) {
    // The selection stays at status 6 in all these calls while the current row changes, which
    // shows that the folder follows the row and not the selection.
    EXPECT_EQ(menu({6}, depuis_liste, 6).last(), "Voir le dossier Veldarix utilisateur #9");
    EXPECT_EQ(menu({6}, depuis_liste, 5).last(), "Voir le dossier Veldarix ordinateur #7");
    EXPECT_EQ(menu({6}, depuis_liste, 4).last(), "Voir le dossier utilisateur #8");
    EXPECT_EQ(menu({6}, depuis_liste, 3).last(), "Voir le dossier ordinateur #6");
    // A row that is not installed, a group, a font installed elsewhere or no row at all points to
    // none of the four folders, so the full sub-menu remains.
    for (const std::optional<std::int64_t> autre :
         {std::optional<std::int64_t>{2}, std::optional<std::int64_t>{1}, std::optional<std::int64_t>{7},
          std::optional<std::int64_t>{}})
        EXPECT_TRUE(menu({6}, depuis_liste, autre).last().startsWith("Voir le dossier {"));
    // Same selection and current row as in the first check, but the origin differs and the row is
    // ignored.
    EXPECT_TRUE(menu({6}, depuis_bouton, 6).last().startsWith("Voir le dossier {")) << "from the button";
}
