#pragma once
// The pop-up menu of the "Afficher" buttons of the error windows: open the Instructions, Results or
// Errors folder (after checking and creating the server folders, with the "Attention !" alert for
// the problems met), or bring the operator window forward. Main thread.

#include <QString>
#include <QStringList>

class QWidget;

namespace veldarix::serveur {

// The four items, in order.
QStringList items_menu_dossiers();

// Pops the menu up 4 pixels right of and 8 below the control's corner and carries out the choice.
void ft_serv_erreur_affiche_bt_afficher(QWidget& controle);
// Carries out an item of the menu, recognised by its text (tests, and the keyboard).
void execute_item_menu_dossiers(const QString& item);

} // namespace veldarix::serveur
