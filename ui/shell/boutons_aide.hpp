#pragma once
// The application's operations behind the panes' buttons and the self-training window's topic list:
// the pop-up menu of the help button (self-training, context help, documentation, and on the create-one
// and automatic font panes the re-centring of the output window), the pop-up menu of the save/restore
// button, and the rows of the topic list. Pop-up menus open 4 pixels right of and 8 below the button's
// corner; the choice is recognised by its caption. Main thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class QComboBox;
class QWidget;

namespace veldarix::shell {

class classe_page;

void gere_bouton_aide(QWidget& bouton, const classe_page& volet);
void gere_bouton_enregistrer_restaurer(QWidget& bouton);

// One row of the topic list: a text and the content it shows (-1: a separator, or an action row that
// the self-training window recognises by its text).
struct sujet_formation {
    const char* texte; // UTF-8; empty for a separator
    std::int64_t contenu;
};
std::span<const sujet_formation> sujets_formation();
// Fills an empty pop-up with the topic rows, each row's data being its content number.
void w_formation_initialise(QComboBox& popup);

// The output window back over the main window at its standard size. The output-windows family
// installs its own; until then the ordinary output window (or its stand-in) is centred.
void w_sortie_recentre();
void installe_recentrage_sortie(std::function<void()> recentrage);

} // namespace veldarix::shell
