#pragma once
// The user's gestures on the main window that the walk and the keyboard tests share: a menu of its bar
// opened with the mouse and a path of items picked in it, a click on a tab of its strip.
#include "ui/shell/w_main.hpp"

#include <QString>
#include <QStringList>

namespace veldarix::promenade {

// False (with a test failure) when a caption of the path is not found.
bool choisit_menu(shell::w_main& fenetre, const QStringList& chemin);
// False (with a test failure) when no tab has that caption.
bool clique_onglet(shell::w_main& fenetre, const QString& legende);

} // namespace veldarix::promenade
