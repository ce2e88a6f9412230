// What the column pane's menus offer: the action menu and the Edit items by stage, the dispatch of a
// press in the table, the cell and table menus, the action of each column-wide item, the inspection.
#include "ui/column/menus_colonne.hpp"

#include <gtest/gtest.h>

using namespace veldarix::colonne;
using enum enum_stade_colonne;

namespace {

// Keeps only what the user can pick, in menu order: separators and disabled items are left out.
QStringList actifs(const std::vector<item_menu>& menu) {
    QStringList textes;
    for (const item_menu& i : menu)
        if (i.texte != separateur && i.actif)
            textes << i.texte;
    return textes;
}

// Keeps separators and disabled items too, so a comparison fixes the whole layout of a menu.
QStringList textes(const std::vector<item_menu>& menu) {
    QStringList t;
    for (const item_menu& i : menu)
        t << i.texte;
    return t;
}

} // namespace

TEST(MenusColonne, MenuActionSelonLeStade) {
    const auto vide_simple = menu_action(vide, 0, 0, false, false);
    EXPECT_EQ(textes(vide_simple),
              (QStringList{action::importer, action::transcrire, action::exporter, "-", item::previsualiser,
                           "-", action::vider, "-", item::actions_multiples, item::rapport_final}));
    // With no rows, an action is enabled only if it starts with an import; the preview and the two
    // options do not depend on rows.
    EXPECT_EQ(actifs(vide_simple), (QStringList{action::importer, item::previsualiser,
                                                item::actions_multiples, item::rapport_final}));

    const auto vide_multiple = menu_action(vide, 0, 0, true, true);
    EXPECT_EQ(vide_multiple.size(), 15u);
    // The two flags passed as true come back as check marks on the last two of the 15 entries.
    EXPECT_TRUE(vide_multiple[13].coche && vide_multiple[14].coche);
    EXPECT_EQ(actifs(vide_multiple), (QStringList{action::importer, action::importer_transcrire,
                                                  action::importer_transcrire_exporter, item::previsualiser,
                                                  item::actions_multiples, item::rapport_final}));

    // All 5 rows are transcribed, so transcribing has nothing left to do and goes off along with
    // the chain that starts with it, while exporting becomes possible.
    const auto transcrit = actifs(menu_action(transcription_montree, 5, 5, true, false));
    EXPECT_FALSE(transcrit.contains(action::transcrire));
    EXPECT_FALSE(transcrit.contains(action::transcrire_exporter));
    EXPECT_TRUE(transcrit.contains(action::exporter));
    EXPECT_TRUE(transcrit.contains(action::vider));

    // The reverse case: 5 rows imported and none transcribed, so transcribing is offered and a
    // plain export is not.
    const auto importe = actifs(menu_action(import_montre, 5, 0, true, false));
    EXPECT_TRUE(importe.contains(action::transcrire));
    EXPECT_TRUE(importe.contains(action::transcrire_exporter));
    EXPECT_FALSE(importe.contains(action::exporter));
}

TEST(MenusColonne, MenuEdition) {
    // Copying needs a transcription and clearing needs imported rows, while pasting is on at each
    // of the four stages.
    const std::tuple<enum_stade_colonne, bool, bool> cas[] = {{vide, false, false},
                                                              {import_montre, false, true},
                                                              {transcription_montree, true, true},
                                                              {export_montre, true, true}};
    for (const auto& [stade, copier, effacer] : cas) {
        const activation_edition a = activation_edition_colonne(stade);
        EXPECT_EQ(a.copier, copier);
        EXPECT_TRUE(a.coller);
        EXPECT_EQ(a.effacer, effacer);
    }
}

TEST(MenusColonne, PressionDansLaTable) {
    // Widths 24, 100, 100, 50: edges at 24, 124, 224, 274.
    auto pression = [](int x, std::int64_t ligne, std::int64_t lignes, std::int64_t transcrites) {
        return dispatche_pression({{24, 100, 100, 50}, x, ligne, lignes, transcrites});
    };
    using enum reponse_pression;
    struct cas_pression {
        int x;
        std::int64_t ligne, lignes, transcrites;
        reponse_pression reponse;
        int colonne;
    };
    // Column 1 starts at 24 and column 2 at 124, but 224 still belongs to column 2; 230 answers
    // rien and 280 is outside the columns. Row -1 means no row under the press. In column 2 a row
    // counts as a cell only once transcribed: with 2 transcribed, row 1 gets the cell menu and row
    // 2 the table menu. An empty table still answers in column 1, where a paste is possible, but
    // not in column 2.
    const cas_pression cas[] = {
        {10, 0, 3, 3, rien, -1},         {230, 0, 3, 3, rien, -1},      {280, 0, 3, 3, hors_des_colonnes, -1},
        {24, 1, 3, 0, menu_cellule, 1},  {50, -1, 3, 0, menu_table, 1}, {50, -1, 0, 0, menu_table, 1},
        {124, 1, 3, 2, menu_cellule, 2}, {150, 2, 3, 2, menu_table, 2}, {150, -1, 0, 0, rien, 2},
        {224, -1, 3, 3, menu_table, 2},
    };
    for (const cas_pression& c : cas) {
        const issue_pression issue = pression(c.x, c.ligne, c.lignes, c.transcrites);
        EXPECT_EQ(issue.reponse, c.reponse) << c.x << " " << c.ligne;
        // The column is compared only where the table expects a real one; -1 marks the cases that
        // leave it unchecked.
        if (c.colonne > 0) {
            EXPECT_EQ(issue.colonne, c.colonne) << c.x;
        }
    }
}

TEST(MenusColonne, MenusDeTableEtDeCellule) {
    // The arguments are the column, the rows and the transcribed rows. Column 1 offers the paste
    // even when empty, column 2 offers the copy only once something is transcribed, and emptying
    // needs rows.
    EXPECT_EQ(menu_table(1, 0, 0), QStringList{item::coller_colonne});
    EXPECT_EQ(menu_table(1, 4, 0), (QStringList{item::coller_colonne, "-", action::vider}));
    EXPECT_EQ(menu_table(2, 4, 0), QStringList{action::vider});
    EXPECT_EQ(menu_table(2, 4, 2), (QStringList{item::copier_colonne, "-", action::vider}));
    EXPECT_EQ(menu_cellule(1, false), (QStringList{item::editer, item::coller_cellule, "-",
                                                   item::coller_colonne, "-", action::vider}));
    // Only the first four entries are compared, those that the flag puts at the head of the menu
    // for column 1.
    EXPECT_EQ(menu_cellule(1, true).mid(0, 4),
              (QStringList{item::inspecter, item::copier_cellule, item::transferer, "-"}));
    EXPECT_EQ(menu_cellule(2, false), (QStringList{item::copier_colonne, "-", action::vider}));
    EXPECT_EQ(menu_cellule(2, true), (QStringList{item::inspecter, item::copier_cellule, "-",
                                                  item::copier_colonne, "-", action::vider}));
    // The spaces inside the quotation marks and between the quoted words are no-break spaces; an
    // ordinary space there would make the texts differ.
    EXPECT_EQ(item::transferer,
              QString::fromUtf16(u"Transférer le contenu vers «\u00A0Créer\u00A0un\u00A0code-barres\u00A0»"));
}

TEST(MenusColonne, ActionsDesItemsDeColonne) {
    // Copying a column is an export and pasting one is an import, so these items run the same
    // actions as the action menu. An item for a single cell, or no item, gives an empty action.
    EXPECT_EQ(action_de_l_item(item::copier_colonne), action::exporter);
    EXPECT_EQ(action_de_l_item(item::coller_colonne), action::importer);
    EXPECT_EQ(action_de_l_item(action::vider), action::vider);
    EXPECT_TRUE(action_de_l_item(item::editer).isEmpty());
    EXPECT_TRUE(action_de_l_item({}).isEmpty());
}

TEST(MenusColonne, Inspection) {
    // Rows are counted from 0 inside and from 1 on screen, so index 2 reads as row 3. An empty
    // text is replaced by the word vierge on the same line.
    EXPECT_EQ(texte_inspection(2, 1, "123"), "Ligne n° 3, information à coder :\n\n123");
    EXPECT_EQ(texte_inspection(0, 2, {}), "Ligne n° 1, information à imprimer :  vierge");
}

TEST(MenusColonne, EtapesDesActions) {
    // A chain that imports empties the table first, whereas one that starts with the transcription
    // works on the rows already there. A menu item that is not an action has no such step.
    EXPECT_TRUE(etapes(action::importer_transcrire_exporter).vider);
    EXPECT_TRUE(etapes(action::importer_transcrire_exporter).exporter);
    EXPECT_FALSE(etapes(action::transcrire_exporter).importer);
    EXPECT_TRUE(etapes(action::vider).vider);
    EXPECT_FALSE(etapes(action::vider).importer);
    EXPECT_FALSE(etapes(item::previsualiser).vider);
}
