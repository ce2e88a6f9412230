/*
 * Turns the pane's stage, row counts and press position into menus, and a chosen item text back
 * into an action. dispatche_pression settles which kind of menu a press calls for and supplies the
 * column number that menu_table and menu_cellule expect. action_de_l_item then recognises
 * column-wide items by exact text, so the builders and the matcher have to use the same string
 * constants. Nothing is kept between calls: the answers come from the arguments alone, so the
 * caller must pass current counts.
 */
#include "ui/column/menus_colonne.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix::colonne {

std::vector<item_menu> menu_action(enum_stade_colonne stade, std::int64_t lignes_a_coder,
                                   std::int64_t lignes_transcrites, bool actions_multiples,
                                   bool rapport_final) {
    using enum enum_stade_colonne;
    // The stage comparisons rely on the enumerators being declared in order of progress. A
    // transcription stopped at 4 rows of 10 leaves the transcription items active; at 10 of 10
    // they are greyed.
    const bool a_transcrire = stade >= import_montre && lignes_transcrites < lignes_a_coder;
    const bool a_exporter = stade >= transcription_montree;
    std::vector<item_menu> menu{{action::importer}};
    if (actions_multiples) {
        menu.push_back({action::importer_transcrire});
        menu.push_back({action::importer_transcrire_exporter});
        menu.push_back({separateur});
    }
    menu.push_back({action::transcrire, a_transcrire});
    if (actions_multiples) {
        menu.push_back({action::transcrire_exporter, a_transcrire});
        menu.push_back({separateur});
    }
    menu.push_back({action::exporter, a_exporter});
    menu.push_back({separateur});
    menu.push_back({item::previsualiser});
    menu.push_back({separateur});
    menu.push_back({action::vider, stade >= import_montre});
    menu.push_back({separateur});
    menu.push_back({item::actions_multiples, true, actions_multiples});
    menu.push_back({item::rapport_final, true, rapport_final});
    return menu;
}

activation_edition activation_edition_colonne(enum_stade_colonne stade) {
    return {stade >= enum_stade_colonne::transcription_montree, true,
            stade >= enum_stade_colonne::import_montre};
}

issue_pression dispatche_pression(const pression_table& p) {
    // Running right edges of the four columns. Widths 40, 100, 100 and 60 give 40, 140, 240 and
    // 300: x from 40 to 139 is column 1, 140 to 240 is column 2, 241 to 300 is consumed without a
    // menu, and beyond 300 is outside.
    const int e0 = p.largeurs[0];
    const int e1 = e0 + p.largeurs[1];
    const int e2 = e1 + p.largeurs[2];
    const int e3 = e2 + p.largeurs[3];
    if (p.x > e3)
        return {reponse_pression::hors_des_colonnes};
    if (p.x < e0 || p.x > e2)
        return {reponse_pression::rien};
    const int colonne = p.x < e1 ? 1 : 2;
    const bool sur_une_ligne = p.ligne >= 0 && p.ligne < p.nb_lignes;
    if (colonne == 1)
        return {sur_une_ligne ? reponse_pression::menu_cellule : reponse_pression::menu_table, 1};
    if (sur_une_ligne && p.ligne < p.lignes_transcrites)
        return {reponse_pression::menu_cellule, 2};
    // Rows not transcribed yet have no cell menu in column 2: with 10 rows and 4 transcribed, a
    // press on index 4 gets the table menu, as does one below the rows. An empty table answers
    // nothing here, whereas column 1 still gets its menu, which offers the paste.
    return {p.nb_lignes == 0 ? reponse_pression::rien : reponse_pression::menu_table, 2};
}

QStringList menu_table(int colonne, std::int64_t nb_lignes, std::int64_t lignes_transcrites) {
    QStringList menu;
    if (colonne == 1) {
        menu << item::coller_colonne;
        if (nb_lignes >= 1)
            menu << separateur << action::vider;
        return menu;
    }
    if (lignes_transcrites >= 1)
        menu << item::copier_colonne << separateur;
    menu << action::vider;
    return menu;
}

QStringList menu_cellule(int colonne, bool remplie) {
    QStringList menu;
    if (colonne == 1) {
        if (remplie)
            menu << item::inspecter << item::copier_cellule << item::transferer << separateur;
        menu << item::editer << item::coller_cellule << separateur << item::coller_colonne << separateur
             << action::vider;
        return menu;
    }
    if (remplie)
        menu << item::inspecter << item::copier_cellule << separateur;
    menu << item::copier_colonne << separateur << action::vider;
    return menu;
}

QString action_de_l_item(const QString& texte_item) {
    if (texte_item == item::copier_colonne)
        return action::exporter;
    if (texte_item == item::coller_colonne)
        return action::importer;
    // The clear item's text is itself the action name, so it maps to itself.
    if (texte_item == action::vider)
        return action::vider;
    return {};
}

QString intitule_cellule(std::int64_t ligne, int colonne) {
    return QStringLiteral("Ligne n° ") + QString::number(ligne + 1) +
           (colonne == 1 ? QStringLiteral(", information à coder :")
                         : QStringLiteral(", information à imprimer :"));
}

QString texte_inspection(std::int64_t ligne, int colonne, const QString& texte) {
    const QString intitule = intitule_cellule(ligne, colonne);
    if (texte.isEmpty())
        return intitule + QStringLiteral(" ") + QStringLiteral(" vierge");
    return intitule + bibliotheque::eol(2) + texte;
}

} // namespace veldarix::colonne
