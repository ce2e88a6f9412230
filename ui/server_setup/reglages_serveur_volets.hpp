#pragma once
// What the two server set-up panes share: the save of the server settings file after a change of a
// setting (with the program's alert when it fails while the full interface is up), the documentation
// of the server at an anchor, and the menus that their buttons open.

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace veldarix::serveur_programmer {

// Writes the server settings file from the settings in memory; false (after the alert, when the full
// interface is up) when it could not be written. The settings in memory stay as they are.
bool enregistre_reglages_serveur();

// The online documentation of the server at that anchor, in the default browser.
void lance_doc_serveur(const QString& ancre);

// One row of a button's menu; a row with sub-rows opens a submenu and runs nothing itself.
struct ligne_menu {
    QString texte;
    std::vector<ligne_menu> sous_lignes = {};
};

// Shows the menu 4 pixels right of and 8 pixels below the button's corner and waits: the text of the
// row chosen, or an empty text when the menu was dismissed.
QString choix_menu(QWidget& bouton, const std::vector<ligne_menu>& lignes);

} // namespace veldarix::serveur_programmer
