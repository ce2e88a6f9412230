/*
 * Turns a tree of element_menu into nested QMenus, runs the menu modally and translates the chosen
 * action back into a catalogue position. Each leaf's action carries its text and tag as a
 * two-string list, which is all that choisit_dans_menu needs once the menu closes.
 */
#include "ui/symbologies/menus_qt.hpp"

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace veldarix::objectif {
namespace {

// Menus read "&" as a mnemonic: the texts are shown as they are written.
QString sans_mnemonique(QString texte) {
    return texte.replace(u'&', QStringLiteral("&&"));
}

} // namespace

void remplit_qmenu(QMenu& menu, const element_menu& racine) {
    for (const element_menu& element : racine.elements) {
        if (element.est_feuille()) {
            QAction* action = menu.addAction(sans_mnemonique(element.texte));
            // The data keeps the text as written, without doubled "&", because position_choisie
            // compares it with the catalogue names.
            action->setData(QStringList{element.texte, element.etiquette});
        } else {
            QMenu* sous_menu = menu.addMenu(sans_mnemonique(element.texte));
            remplit_qmenu(*sous_menu, element);
        }
    }
}

std::optional<std::int64_t> choisit_dans_menu(const element_menu& racine, QPoint position, QWidget* parent) {
    // The menu lives on the stack and owns its actions, so the picked action's data must be read
    // before this function returns.
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("menu_codage"));
    remplit_qmenu(menu, racine);
    const QAction* choisie = menu.exec(position);
    if (choisie == nullptr) {
        return std::nullopt;
    }
    const QStringList feuille = choisie->data().toStringList();
    if (feuille.size() != 2) {
        return std::nullopt;
    }
    return position_choisie(feuille[0], feuille[1]);
}

} // namespace veldarix::objectif
