// The group "Fichier de résultats" of the two file panes: its controls, their rules and their settings.
#include "ui/file/groupe_sortie.hpp"

#include "foundation/globales_generiques.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/popup_menu_propre.hpp"
#include "ui/file/controles_volets.hpp"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace veldarix {

using namespace controles_volets;

// Builds the controls once and wires them. The quoting rows are copied into guillemets_, so the
// pane's vector need not outlive the call. The lambdas below keep this, so the object must stay at
// its address for as long as its group box can send signals.
groupe_sortie::groupe_sortie(QWidget& volet, int haut,
                             const std::vector<options_sortie::ligne_guillemets>& guillemets)
    : guillemets_(guillemets) {
    gb_resultat =
        groupe(&volet, "gb_resultat", QStringLiteral(u"Fichier de résultats"), {13, haut, 614, 102});
    // The rows count from the pane's top, like the group's own rectangle, not from the group's.
    // With haut at 100 they fall at 122, 148 and 174, and the last control, 22 high, ends at 196,
    // inside a group that ends at 202.
    const int l1 = haut + 22;
    const int l2 = haut + 48;
    const int l3 = haut + 74;
    // options() later reads these menus by row number, so their rows must stay in the order of the
    // option tables.
    popup_delimiteur_final =
        popup(gb_resultat, "popup_delimiteur_final", QStringLiteral(u"Délimiteur du fichier de résultats"),
              {101, l1, 180, 20}, textes(options_sortie::delimiteurs()));
    QStringList codages;
    for (const QString& c : options_sortie::codages())
        codages << c;
    popup_codage_final =
        popup(gb_resultat, "popup_codage_final", QStringLiteral(u"Codage du fichier de résultats"),
              {352, l1, 268, 20}, codages);
    popup_fin_ligne = popup<popup_menu_propre>(gb_resultat, "popup_fin_ligne", QStringLiteral("Fin de ligne"),
                                               {105, l2, 268, 20}, textes(options_sortie::fins_ligne()));
    popup_guillemets = popup(gb_resultat, "popup_guillemets", QStringLiteral("Guillemets"),
                             {486, l2, 135, 20}, textes(guillemets_));
    // These two have the room beside them to show their longest rows whole.
    ajuste_a_son_texte(*popup_delimiteur_final);
    ajuste_a_son_texte(*popup_fin_ligne);
    bt_colonnes_a_ajouter = bouton(gb_resultat, "bt_colonnes_a_ajouter",
                                   QStringLiteral(u"Colonnes à ajouter"), {22, l3, 145, 22});
    label(gb_resultat, "label_codage_final", QStringLiteral("Codage"), {293, l1 + 1, 56, 20});
    label(gb_resultat, "label_guillemets", QStringLiteral("Guillemets"), {402, l2 + 1, 82, 20});
    label(gb_resultat, "label_delimiteur_final", QStringLiteral(u"Délimiteur"), {17, l1 + 1, 76, 20});
    label(gb_resultat, "label_fin_ligne", QStringLiteral("Fin de ligne"), {18, l2 + 1, 83, 20});
    tf_colonnes_a_ajouter = new QLineEdit(gb_resultat);
    tf_colonnes_a_ajouter->setObjectName(QStringLiteral("tf_colonnes_a_ajouter"));
    tf_colonnes_a_ajouter->setAccessibleName(QStringLiteral(u"Colonnes ajoutées"));
    tf_colonnes_a_ajouter->setGeometry(dans(gb_resultat, {169, l3, 446, 22}));
    tf_colonnes_a_ajouter->setFont(police_interface(13, true));
    lecture_seule(*tf_colonnes_a_ajouter);

    // Connected only after the line-end menu exists: filling a combo box moves its index from -1
    // to 0, and the handler would then use a popup_fin_ligne that is still null.
    QObject::connect(popup_codage_final, &QComboBox::currentIndexChanged, gb_resultat,
                     [this] { popup_codage_final_Change(); });
    popup_fin_ligne->MouseDown = [this] { return popup_fin_ligne_MouseDown(); };
    // The menu opens on the press, not on the release that clicked would wait for.
    QObject::connect(bt_colonnes_a_ajouter, &QPushButton::pressed, gb_resultat,
                     [this] { bt_colonnes_a_ajouter_MouseDown(); });
}

options_sortie::options groupe_sortie::options() const {
    // Row numbers are passed, not texts. guillemets_ goes with its row because the quoting rows
    // depend on the pane, so a row number alone would not say which quoting is meant.
    return options_sortie::depuis_lignes(popup_delimiteur_final->currentIndex(),
                                         popup_codage_final->currentIndex(), popup_fin_ligne->currentIndex(),
                                         guillemets_, popup_guillemets->currentIndex());
}

// The line end follows an encoding that cannot hold it, unless the program itself sets the menus.
void groupe_sortie::popup_codage_final_Change() {
    // During an import the encoding is restored before the line end, so an adjustment here would
    // act on the old line end. import_export_parametres makes it once both are in place.
    if (globales_generiques::Changement_interne > 0)
        return;
    popup_fin_ligne->setCurrentIndex(options_sortie::fin_ligne_compatible(popup_codage_final->currentText(),
                                                                          popup_fin_ligne->currentIndex()));
}

// The line ends the output encoding can hold, the current one ticked, under the pop-up.
bool groupe_sortie::popup_fin_ligne_MouseDown() {
    QMenu menu(gb_resultat);
    // admises runs parallel to fins: entry i tells whether the encoding can hold line end i.
    const auto admises = options_sortie::fins_ligne_admises(popup_codage_final->currentText());
    const auto& fins = options_sortie::fins_ligne();
    for (std::size_t i = 0; i < fins.size(); ++i) {
        QAction* action = menu.addAction(fins[i].texte);
        // A line end that does not fit is disabled, not left out, so the menu shows the whole
        // table.
        action->setEnabled(admises[i]);
        action->setCheckable(true);
        action->setChecked(fins[i].texte == popup_fin_ligne->currentText());
        // The table row travels with the action and is also the pop-up's row, so the choice needs
        // no search by text.
        action->setData(static_cast<int>(i));
    }
    // exec gives null when the menu is dismissed, and the line end then stays as it was.
    if (const QAction* choix = menu.exec(popup_fin_ligne->mapToGlobal(QPoint(0, 1))))
        popup_fin_ligne->setCurrentIndex(choix->data().toInt());
    return true;
}

// Switches at most one column per opening. With only the check character chosen, picking "légende"
// leaves both chosen, and picking it again removes it.
void groupe_sortie::bt_colonnes_a_ajouter_MouseDown() {
    QMenu menu(gb_resultat);
    for (const auto& article :
         csp_partage_deux::menu_colonnes_a_ajouter(colonnes_choisies, csp_partage_deux::details())) {
        QAction* action = menu.addAction(article.texte);
        action->setEnabled(article.actif);
        action->setCheckable(true);
        // The tick is only a picture of the choice: the menu dies with this call, and
        // colonnes_choisies keeps the state.
        action->setChecked(article.coche);
    }
    if (const QAction* choix = menu.exec(bt_colonnes_a_ajouter->mapToGlobal(QPoint(4, 8))))
        csp_partage_deux::bascule_colonne(colonnes_choisies, choix->text());
    // The menu's own event loop takes the mouse release, so the button would otherwise stay drawn
    // as pressed.
    bt_colonnes_a_ajouter->setDown(false);
    maj_tf_colonnes_a_ajouter();
}

// The offered columns are read at the moment of the call and nothing here watches them, so the
// summary must be asked for again after the symbology or its options change.
void groupe_sortie::maj_tf_colonnes_a_ajouter() {
    tf_colonnes_a_ajouter->setText(
        csp_partage_deux::maj_tf_colonnes_a_ajouter(colonnes_choisies, csp_partage_deux::details()));
    // A summary longer than the field shows its start, the first column it names, not its end.
    tf_colonnes_a_ajouter->setCursorPosition(0);
}

void groupe_sortie::import_export_parametres(direction_parametres direction, const QString& section) {
    // Must stay alive for the whole function: it marks the menu changes below as the program's
    // own, which keeps popup_codage_final_Change quiet.
    const globales_generiques::changement_interne_en_cours interne;
    preferences::parametre_popup(*popup_delimiteur_final, direction, section);
    preferences::parametre_popup(*popup_guillemets, direction, section);
    preferences::parametre_popup(*popup_codage_final, direction, section);
    preferences::parametre_popup(*popup_fin_ligne, direction, section);
    // The user's choice is saved as it is, even for a column the current symbology does not offer,
    // so it comes back when the symbology offers it again. The summary is not refreshed here.
    preferences::parametre_boolean(colonnes_choisies.checksum, direction, section,
                                   QStringLiteral("colonne_checksum"), false);
    preferences::parametre_boolean(colonnes_choisies.reel, direction, section, QStringLiteral("colonne_reel"),
                                   false);
    preferences::parametre_boolean(colonnes_choisies.legende, direction, section,
                                   QStringLiteral("colonne_legende"), false);
    // Only after both menus are restored, and only on import: an export must leave the menus as
    // the user set them.
    if (direction == direction_parametres::importe)
        popup_fin_ligne->setCurrentIndex(options_sortie::fin_ligne_compatible(
            popup_codage_final->currentText(), popup_fin_ligne->currentIndex()));
}

void groupe_sortie::activer(bool actif) {
    // A control added to ordre_tabulation is therefore also enabled and disabled here.
    for (QWidget* controle : ordre_tabulation())
        controle->setEnabled(actif);
}

std::vector<QWidget*> groupe_sortie::ordre_tabulation() const {
    // Row by row from left to right, as the controls are laid out.
    return {popup_delimiteur_final, popup_codage_final, popup_fin_ligne, popup_guillemets,
            bt_colonnes_a_ajouter};
}

} // namespace veldarix
