#pragma once
// The Edit commands (cut, copy, paste, clear, select all) as a focused text control carries them
// out, and whether it can at this moment: the standard Edit items reach the control that holds the
// keyboard focus.

#include <QString>

class QWidget;

namespace veldarix::shell {

// True when the widget is a text control (single- or multi-line field, editable pop-up) and the
// item name is one of the five Edit items.
bool commande_texte_possible(const QWidget* focus, const QString& nom);
// Carries the command out; true when the widget is a text control that took it.
bool execute_commande_texte(QWidget* focus, const QString& nom);

} // namespace veldarix::shell
