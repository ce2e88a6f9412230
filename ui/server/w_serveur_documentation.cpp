/*
 * Shows the server documentation one page at a time in a single floating window that closing hides
 * rather than destroys. The constructor builds the widgets and wires both arrows to montre, which
 * does the central work: it records the page number, fills in the title and text, moves the
 * settings pane's walkthrough, then places and shows the window. The online link later reads that
 * same page number to choose its anchor. The position fields are filled at the first showing, kept
 * current by the move and resize events, and applied again by the next montre that places the
 * window.
 */
#include "ui/server/w_serveur_documentation.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/interfaces_shell.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/server/apparence_serveur.hpp"
#include "ui/server/documentation_en_ligne.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/server/pages_documentation.hpp"
#include "ui/server/volet_serveur_parametrer.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

namespace veldarix {
namespace {

using namespace fenetres_serveur;

const QString legende_copier = QStringLiteral("&Copier");
const QString legende_tout = QStringLiteral("Tout sélectionner");

// A QPointer becomes null by itself if the window is destroyed, so existe() then answers false and
// instance() builds a new window instead of returning a dangling one.
QPointer<w_serveur_documentation>& unique() {
    static QPointer<w_serveur_documentation> fenetre;
    return fenetre;
}

// The text area whose contextual menu is the window's own.
class zone_documentation : public QPlainTextEdit {
  public:
    zone_documentation(w_serveur_documentation& fenetre, QWidget* parent)
        : QPlainTextEdit(parent), fenetre_(fenetre) {}

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = fenetre_.construit_menu_contextuel();
        // exec blocks until the menu closes and returns null when nothing was chosen. The action
        // belongs to the menu, so its caption is used before the menu is deleted.
        if (const QAction* choisie = menu->exec(event->globalPos())) {
            fenetre_.choix_menu_contextuel(choisie->text());
        }
        delete menu;
    }

  private:
    w_serveur_documentation& fenetre_;
};

// Null when there is no main window, or when its settings page does not also derive from
// volet_serveur_parametrer; callers must test it.
volet_serveur_parametrer* volet_parametrer() {
    const shell::w_main* principale = shell::w_main::courante();
    return principale != nullptr
               ? dynamic_cast<volet_serveur_parametrer*>(principale->page(shell::contenu::serveur_parametrer))
               : nullptr;
}

} // namespace

w_serveur_documentation& w_serveur_documentation::instance() {
    if (unique() == nullptr) {
        unique() = new w_serveur_documentation;
    }
    return *unique();
}

bool w_serveur_documentation::existe() {
    return unique() != nullptr;
}

w_serveur_documentation::w_serveur_documentation()
    : fenetre_rattachee<QWidget>(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowCloseButtonHint),
      ancrages_(*this) {
    setWindowTitle(QStringLiteral("Documentation - Veldarix Serveur"));
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);
    setAutoFillBackground(true);
    resize(490, 325);
    setMinimumSize(290, 190);

    // "Édition > Copier" copies the text area's selection; the page starts under the bar.
    auto* barre = new menu_copier_windows(this);
    // The bar's height shifts the title and the top of the text, but not the bottom of the text.
    // With a bar 22 high, the title starts at 32 and the text at 57 with a height of 218, ending
    // at 275, ten pixels above the arrows.
    const int haut_barre = barre->sizeHint().height();
    ancrages_.place(*barre, {0, 0, width(), haut_barre}, gauche | droite | haut);
    label_titre_ = cree_label(*this, {}, {10, 10 + haut_barre, 470, 20}, police(15, true));
    label_titre_->setObjectName(QStringLiteral("label_titre"));
    ancrages_.place(*label_titre_, label_titre_->geometry(), gauche | droite | haut);
    ta_texte_ = new zone_documentation(*this, this);
    ta_texte_->setObjectName(QStringLiteral("ta_texte"));
    ta_texte_->setReadOnly(true);
    ta_texte_->setFont(police(13));
    ta_texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ta_texte_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ta_texte_->setTabChangesFocus(true);
    ancrages_.place(*ta_texte_, {10, 35 + haut_barre, 470, 240 - haut_barre}, tous);
    bt_moins_ = new fleche_gauche(this);
    bt_moins_->BackColor = Qt::white;
    // Both arrows stay disabled until montre knows the page, since numero_courant is still 0.
    bt_moins_->setEnabled(false);
    bt_moins_->setAccessibleName(QStringLiteral("Page précédente"));
    ancrages_.place(*bt_moins_, {10, 285, 50, 30}, gauche | bas);
    bt_plus_ = new fleche_droite(this);
    bt_plus_->BackColor = Qt::white;
    bt_plus_->setEnabled(false);
    bt_plus_->setAccessibleName(QStringLiteral("Page suivante"));
    ancrages_.place(*bt_plus_, {430, 285, 50, 30}, droite | bas);
    lien_ = new label_lien(this);
    lien_->setText(QStringLiteral("Documentation en ligne"));
    lien_->setFont(police(13, true, true));
    lien_->setAlignment(Qt::AlignCenter);
    ancrages_.place(*lien_, {64, 288, 362, 20}, gauche | droite | bas);

    connect(bt_moins_, &fleche_droite::Action, this,
            [this] { montre(numero_courant - 1, QStringLiteral("bouton")); });
    connect(bt_plus_, &fleche_droite::Action, this,
            [this] { montre(numero_courant + 1, QStringLiteral("bouton")); });
    connect(lien_, &label_lien::Action, this, &w_serveur_documentation::lien_serveur_documentation_Action);
}

void w_serveur_documentation::montre(std::int64_t page, const QString& origine) {
    numero_courant = page;
    // Page 1 disables the left arrow and page 4 the right one, which keeps the arrows within pages
    // 1 to 4.
    bt_moins_->setEnabled(page > 1);
    bt_plus_->setEnabled(page < 4);
    // A number without a page leaves the previous title and text in place, yet the window is still
    // shown.
    if (const documentation_serveur::page* p = documentation_serveur::page_numero(page)) {
        label_titre_->setText(p->titre);
        QString texte = p->texte;
        if (page == 3) {
            const shell::w_main* principale = shell::w_main::courante();
            shell::interface_w_formation& formation = shell::w_formation();
            // The sentence and the self-training window come only if the main window is on the
            // settings pane and that training is not already visible, so returning to page 3 does
            // not start it again.
            if (principale != nullptr && principale->contenu_courant == shell::contenu::serveur_parametrer &&
                !formation.fenetre().isVisible()) {
                texte += bibliotheque::eol(2) + documentation_serveur::phrase_formation;
                if (interface_formation* pas = formation_en_place()) {
                    for (int i = 0; i < 3; ++i) {
                        pas->maj_w_main(QStringLiteral("+"));
                    }
                }
                formation.montrer();
            }
        }
        ta_texte_->setPlainText(texte);
        // Page 4 has no walkthrough step, so it leaves the pane where it was.
        if (page <= 3) {
            if (volet_serveur_parametrer* volet = volet_parametrer()) {
                volet->maj_w_formation(page);
            }
        }
    }
    ta_texte_->verticalScrollBar()->setValue(0);

    // Opened from the main window, it floats in front of it.
    flotte_devant(*this, shell::w_main::courante());
    // This branch returns before the placement below, so a window already on screen keeps its
    // geometry. The timer is tied to this window and does not fire if the window is destroyed
    // meanwhile.
    if (isVisible() && origine.compare(u"lien", Qt::CaseInsensitive) == 0) {
        // Hidden for a tenth of a second, then back in place and in front: the operator sees the new page.
        hide();
        QTimer::singleShot(100, this, [this] { montre_devant(*this); });
        return;
    }
    // Later showings restore the recorded client area. The first one centres the window
    // horizontally on the pointer, ten pixels below it: with the pointer at (800, 300) and a width
    // of 490, the corner goes to (555, 310). positionnee is set last, so the move and resize
    // handlers record nothing before a real position exists.
    if (positionnee) {
        setGeometry(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
    } else {
        const QPoint souris = QCursor::pos();
        setGeometry(static_cast<int>(souris.x() - width() / 2.0), souris.y() + 10, width(), height());
        x = geometry().x();
        y = geometry().y();
        h = height();
        w = width();
        positionnee = true;
    }
    montre_devant(*this);
}

// The caller must delete the returned menu; its parent, the text area, would otherwise keep it,
// and one more would pile up at each opening.
QMenu* w_serveur_documentation::construit_menu_contextuel() {
    auto* menu = new QMenu(ta_texte_);
    QAction* copier = menu->addAction(legende_copier);
    copier->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    copier->setEnabled(ta_texte_->textCursor().hasSelection());
    menu->addSeparator();
    menu->addAction(legende_tout)->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    return menu;
}

void w_serveur_documentation::choix_menu_contextuel(const QString& legende) {
    if (legende == legende_copier) {
        QString selection = ta_texte_->textCursor().selectedText();
        // Qt's selectedText separates paragraphs with U+2029 instead of line feeds, so these are
        // converted before the text reaches other programs.
        selection.replace(QChar::ParagraphSeparator, bibliotheque::eol(1));
        QApplication::clipboard()->setText(selection);
    } else if (legende == legende_tout) {
        ta_texte_->selectAll();
    }
}

void w_serveur_documentation::lien_serveur_documentation_Action() {
    // Before the first montre, or after an unknown page number, there is no anchor and the link
    // does nothing.
    if (const documentation_serveur::page* p = documentation_serveur::page_numero(numero_courant)) {
        serveur::serveur_lance_doc_html(p->ancre);
    }
}

// Refusing the close keeps the object, with its page and position, for the next showing. When the
// application is quitting the close must be accepted, or this window would hold it back.
void w_serveur_documentation::closeEvent(QCloseEvent* event) {
    if (application_quitte()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void w_serveur_documentation::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    fenetre_rattachee<QWidget>::keyPressEvent(event);
}

void w_serveur_documentation::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (positionnee) {
        // geometry() leaves out the window frame, as setGeometry does, so saving and restoring
        // does not shift the window by the frame's thickness.
        x = geometry().x();
        y = geometry().y();
    }
}

void w_serveur_documentation::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The children are laid out again at every resize, including those before positionnee is set;
    // only the recording of the size waits for it.
    ancrages_.applique();
    if (positionnee) {
        w = width();
        h = height();
    }
}

} // namespace veldarix
