#pragma once
// What the two server set-up panes share: the save of the server settings file after a change of a
// setting (with the program's alert when it fails while the full interface is up), the documentation
// of the server at an anchor, and the menus that their buttons open.

#include "ui/common/police_interface.hpp"

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace veldarix::serveur_programmer {

// Writes the server settings file from the settings in memory; false (after the server windows' alert,
// when the full interface is up) when it could not be written. The settings in memory stay as they are.
bool enregistre_reglages_serveur();

// The online documentation of the server at that anchor, in the default browser.
void lance_doc_serveur(const QString& ancre);

// One row of a button's menu; a row with sub-rows opens a submenu and runs nothing itself.
struct ligne_menu {
    QString texte;
    std::vector<ligne_menu> sous_lignes = {};
};

// A link of the panes: its name, text and place, underlined bold in the pane font, widened to its text.
template <class Lien>
Lien* habille_lien(Lien* lien, const QString& nom, const QString& texte, const QRect& place,
                   Qt::Alignment alignement = Qt::AlignRight) {
    lien->setObjectName(nom);
    lien->setText(texte);
    lien->setGeometry(place);
    lien->setAlignment(alignement | Qt::AlignVCenter);
    QFont police = police_interface(13, true);
    police.setUnderline(true);
    lien->setFont(police);
    ajuste_a_son_texte(*lien);
    return lien;
}

// Shows the menu 4 pixels right of and 8 pixels below the button's corner and waits: the text of the
// row chosen, or an empty text when the menu was dismissed.
QString choix_menu(QWidget& bouton, const std::vector<ligne_menu>& lignes);

} // namespace veldarix::serveur_programmer
