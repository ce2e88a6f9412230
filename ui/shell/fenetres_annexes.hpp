#pragma once
// The secondary windows that go with the main window when it is minimised (minimised with it, or hidden
// where the window manager does not take them along) and come back when it is restored: the self-training
// window, the floating and the ordinary output window, the details window and the server documentation
// window. Each family installs the factory of its window; until then a hidden stand-in of the right width
// takes its place. A window is made at its first use. Each carries its own "minimisee" flag: gone because the
// main window was minimised.

#include <functional>

class QWidget;

namespace veldarix::shell {

enum class annexe { formation, sortie_globale, sortie_locale, details, serveur_documentation };

QWidget& fenetre_annexe(annexe quelle);
bool annexe_existe(annexe quelle);
// The window's width; for an output, details or documentation window not made yet, the width it will
// have, without making it (the main window is placed by them before its first paint).
int largeur_annexe(annexe quelle);
void installe_fabrique_annexe(annexe quelle, std::function<QWidget*()> fabrique);

bool minimisee(annexe quelle);
void definit_minimisee(annexe quelle, bool minimisee);

} // namespace veldarix::shell
