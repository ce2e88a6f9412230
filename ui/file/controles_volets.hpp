#pragma once
// The builders of the controls that the two file panes lay out alike: group boxes, bold right-aligned
// captions, pop-up menus with their rows, check boxes, buttons, links, the grey read-only fields, the
// keys of the main and cancel buttons and the links to other contents. Places are given in the pane's
// coordinates; a control inside a group box is placed in the box.
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/popup_enregistrable.hpp"

#include <QRect>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veldarix {

class case_enregistrable;

namespace controles_volets {

// The place in the pane, as its parent counts it: a group box of the pane counts from its own corner.
QRect dans(const QWidget* parent, const QRect& place_volet);

QGroupBox* groupe(QWidget* parent, const char* nom, const QString& titre, const QRect& place);
// A bold caption, right-aligned, widened to its text when the interface font runs wider.
QLabel* label(QWidget* parent, const char* nom, const QString& texte, const QRect& place_volet);
case_enregistrable* case_a_cocher(QWidget* parent, const char* nom, const QString& texte,
                                  const QRect& place_volet);
QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, const QRect& place_volet);
// A bold, underlined, right-aligned link.
label_lien* lien(label_lien* l, const char* nom, const QString& texte, const QRect& place);
// Return and Enter push the pane's main button, Escape its "Annuler", each while it is enabled, when the
// focused control leaves the key (an open list keeps it) or no control has the keyboard.
void raccourcis_valider_annuler(QWidget& volet, QPushButton& valider, QPushButton& annuler);
// What the pane's links "Choisir le codage" and "Choisir les options" do: the main window shows that
// content, and an open self-training window follows it.
void montre_contenu(std::int64_t contenu);
// A field the program writes and the user only reads: grey, out of the focus order.
void lecture_seule(QLineEdit& champ);

// A bold pop-up menu with its rows, on its first row (its change handler, connected later, not raised).
template <class Popup = popup_enregistrable>
Popup* popup(QWidget* parent, const char* nom, const QString& nom_accessible, const QRect& place_volet,
             const QStringList& lignes) {
    auto* p = new Popup(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->setAccessibleName(nom_accessible);
    p->setGeometry(dans(parent, place_volet));
    p->setFont(police_interface(13, true));
    for (const QString& l : lignes)
        p->ajoute_ligne(l);
    const QSignalBlocker silence(p);
    p->setCurrentIndex(0);
    return p;
}

template <class Table> QStringList textes(const Table& table) {
    QStringList t;
    for (const auto& ligne : table)
        t << ligne.texte;
    return t;
}

} // namespace controles_volets
} // namespace veldarix
