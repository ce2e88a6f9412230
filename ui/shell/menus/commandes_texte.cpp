/*
 * Carries out the Edit items on whichever Qt text control has the focus, and tells beforehand
 * whether it could. commande_texte_possible reduces the control to four flags through etat and
 * decides from these; execute_commande_texte then acts on the control itself. Both find
 * single-line fields through champ, so they agree on what counts as one. The menu bar asks the
 * first before it calls the second.
 */
#include "ui/shell/menus/commandes_texte.hpp"

#include "ui/common/champs_saisie.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace veldarix::shell {
namespace {

bool presse_papier_texte() {
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    return donnees != nullptr && donnees->hasText();
}

QLineEdit* champ(QWidget* focus) {
    if (auto* ligne = qobject_cast<QLineEdit*>(focus)) {
        return ligne;
    }
    // A combo box that is not editable has no line edit, so the null returned here makes it count
    // as no text control.
    if (auto* combo = qobject_cast<QComboBox*>(focus)) {
        return combo->lineEdit();
    }
    return nullptr;
}

// What a text control offers, whatever its kind.
struct controle {
    bool existe = false;
    bool lecture_seule = false;
    bool selection = false;
    bool vide = true;
};

controle etat(QWidget* focus) {
    if (QLineEdit* ligne = champ(focus)) {
        return {true, ligne->isReadOnly(), ligne->hasSelectedText(), ligne->text().isEmpty()};
    }
    if (auto* zone = qobject_cast<QTextEdit*>(focus)) {
        return {true, zone->isReadOnly(), zone->textCursor().hasSelection(), zone->document()->isEmpty()};
    }
    if (auto* zone = qobject_cast<QPlainTextEdit*>(focus)) {
        return {true, zone->isReadOnly(), zone->textCursor().hasSelection(), zone->document()->isEmpty()};
    }
    return {};
}

// QTextEdit and QPlainTextEdit share these method names but no base class that declares them,
// hence a template.
template <class Zone> bool execute_zone(Zone* zone, const QString& nom) {
    if (nom == u"EditCut") {
        zone->cut();
    } else if (nom == u"EditCopy") {
        zone->copy();
    } else if (nom == u"EditPaste") {
        zone->paste();
    } else if (nom == u"EditClear") {
        // textCursor() returns a copy, yet removing through it edits the document itself.
        zone->textCursor().removeSelectedText();
    } else if (nom == u"EditSelectAll") {
        zone->selectAll();
    } else {
        return false;
    }
    return true;
}

} // namespace

bool commande_texte_possible(const QWidget* focus, const QString& nom) {
    // The const is cast away only for the casts in etat, which reads the widget and changes
    // nothing.
    const controle c = etat(const_cast<QWidget*>(focus));
    if (!c.existe) {
        return false;
    }
    if (nom == u"EditCut" || nom == u"EditClear") {
        return !c.lecture_seule && c.selection;
    }
    // Copying changes nothing, so a read-only control allows it, unlike cutting, clearing and
    // pasting.
    if (nom == u"EditCopy") {
        return c.selection;
    }
    if (nom == u"EditPaste") {
        return !c.lecture_seule && presse_papier_texte();
    }
    if (nom == u"EditSelectAll") {
        return !c.vide;
    }
    return false;
}

bool execute_commande_texte(QWidget* focus, const QString& nom) {
    if (QLineEdit* ligne = champ(focus)) {
        if (nom == u"EditCut") {
            ligne->cut();
        } else if (nom == u"EditCopy") {
            ligne->copy();
        } else if (nom == u"EditPaste") {
            // The program's own field pastes as its contextual menu and Ctrl+V do, without line ends.
            if (auto* saisie = qobject_cast<textfield_saisie*>(ligne)) {
                saisie->coller();
            } else {
                ligne->paste();
            }
        } else if (nom == u"EditClear") {
            // Without a selection del() would remove the character after the cursor;
            // commande_texte_possible refuses EditClear in that case, so ask it first.
            ligne->del();
        } else if (nom == u"EditSelectAll") {
            ligne->selectAll();
        } else {
            return false;
        }
        return true;
    }
    if (auto* zone = qobject_cast<QTextEdit*>(focus)) {
        return execute_zone(zone, nom);
    }
    if (auto* zone = qobject_cast<QPlainTextEdit*>(focus)) {
        return execute_zone(zone, nom);
    }
    return false;
}

} // namespace veldarix::shell
