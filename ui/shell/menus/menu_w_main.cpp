#include "ui/shell/menus/menu_w_main.hpp"

#include "ui/shell/menus/commandes_texte.hpp"
#include "ui/shell/menus/table_menus.hpp"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace veldarix::shell {
namespace {

const char* const propriete_index = "veldarix_index";
const char* const propriete_auto = "veldarix_auto_active";
const char* const propriete_genre = "veldarix_genre";

} // namespace

menu_w_main& menu_w_main::instance() {
    // Never destroyed: the menus are shared by windows that may outlive any owner we could give it.
    static menu_w_main* const barre = new menu_w_main;
    return *barre;
}

menu_w_main::menu_w_main() {
    QMenu* menu_courant = nullptr;
    for (const ligne_menu& ligne : table_menus()) {
        const QString legende = QString::fromUtf8(ligne.legende);
        if (ligne.genre == genre_item::menu) {
            menu_courant = new QMenu(legende);
            menu_courant->menuAction()->setObjectName(QString::fromLatin1(ligne.nom));
            menu_courant->menuAction()->setProperty(propriete_genre, static_cast<int>(ligne.genre));
            connect(menu_courant, &QMenu::aboutToShow, this, &menu_w_main::EnableMenuItems);
            menus_.push_back(menu_courant);
            actions_.push_back(menu_courant->menuAction());
            continue;
        }
        QAction* action = ligne.genre == genre_item::separateur ? menu_courant->addSeparator()
                                                                : menu_courant->addAction(legende);
        action->setObjectName(QString::fromLatin1(ligne.nom));
        action->setProperty(propriete_index, ligne.index);
        action->setProperty(propriete_auto, ligne.auto_active);
        action->setProperty(propriete_genre, static_cast<int>(ligne.genre));
        if (*ligne.raccourci != '\0') {
            const QKeySequence raccourci(QString::fromLatin1(ligne.raccourci));
            // A character typed with Shift ("?") arrives with Shift held on most keyboards.
            const QKeySequence avec_maj(raccourci[0].toCombined() | Qt::SHIFT);
            action->setShortcuts(QString::fromLatin1(ligne.raccourci).endsWith(u'?')
                                     ? QList<QKeySequence>{raccourci, avec_maj}
                                     : QList<QKeySequence>{raccourci});
        }
        if (ligne.genre != genre_item::separateur) {
            connect(action, &QAction::triggered, this, [this, action] { declenche(action); });
        }
        actions_.push_back(action);
    }
    item(QStringLiteral("menu_aide_contextuelle"))->setCheckable(true);
    item(QStringLiteral("menu_formation"))->setCheckable(true);
    qApp->installEventFilter(this);
}

QAction* menu_w_main::item(const QString& nom, int index) const {
    for (QAction* action : actions_) {
        if (action->objectName() == nom &&
            (index < 0 || action->property(propriete_index).toInt() == index)) {
            return action;
        }
    }
    return nullptr;
}

std::vector<QAction*> menu_w_main::items(const QString& nom) const {
    std::vector<QAction*> trouves;
    std::copy_if(actions_.begin(), actions_.end(), std::back_inserter(trouves),
                 [&nom](const QAction* action) { return action->objectName() == nom; });
    return trouves;
}

void menu_w_main::installe_dans(QMenuBar& barre) {
    for (QMenu* menu : menus_) {
        barre.addMenu(menu);
    }
    barres_.emplace_back(&barre);
}

void menu_w_main::AddMenuHandler(QWidget& proprietaire, const QString& nom, gestionnaire action) {
    std::erase_if(liaisons_, [](const liaison& l) { return l.proprietaire == nullptr; });
    liaisons_.push_back({&proprietaire, nom, std::move(action)});
}

void menu_w_main::AddEnableMenuItems(QWidget& proprietaire, std::function<void()> maj) {
    std::erase_if(maj_activations_, [](const maj_activation& m) { return m.proprietaire == nullptr; });
    maj_activations_.push_back({&proprietaire, std::move(maj)});
}

QWidget* menu_w_main::fenetre_de_devant() const {
    // The window whose menus these are: the active one when it shows the bar; otherwise (a floating
    // window such as the self-training one is active, or another program is) the last window that put
    // the bar on and is still shown.
    const QWidget* active = QApplication::activeWindow();
    QWidget* derniere = nullptr;
    for (const QPointer<QMenuBar>& barre : barres_) {
        if (barre == nullptr || !barre->window()->isVisible()) {
            continue;
        }
        if (barre->window() == active) {
            return barre->window();
        }
        derniere = barre->window();
    }
    return derniere;
}

std::vector<QWidget*> menu_w_main::chaine() const {
    std::vector<QWidget*> proprietaires;
    QWidget* fenetre = fenetre_de_devant();
    if (fenetre == nullptr) {
        return proprietaires;
    }
    auto ajoute = [&](QWidget* w) {
        if (std::find(proprietaires.begin(), proprietaires.end(), w) == proprietaires.end()) {
            proprietaires.push_back(w);
        }
    };
    std::vector<QWidget*> candidats;
    for (const liaison& l : liaisons_) {
        if (l.proprietaire != nullptr) {
            candidats.push_back(l.proprietaire);
        }
    }
    for (const maj_activation& m : maj_activations_) {
        if (m.proprietaire != nullptr) {
            candidats.push_back(m.proprietaire);
        }
    }
    std::vector<QWidget*> inscrits;
    for (QWidget* w : candidats) {
        if (w->window() == fenetre && (w == fenetre || w->isVisible())) {
            inscrits.push_back(w);
        }
    }
    auto inscrit = [&](QWidget* w) {
        return std::find(inscrits.begin(), inscrits.end(), w) != inscrits.end();
    };
    // Those that hold the focus, innermost first; then the others of the window; the window last.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != fenetre; w = w->parentWidget()) {
        if (inscrit(w)) {
            ajoute(w);
        }
    }
    for (QWidget* w : inscrits) {
        if (w != fenetre) {
            ajoute(w);
        }
    }
    if (inscrit(fenetre)) {
        ajoute(fenetre);
    }
    return proprietaires;
}

bool menu_w_main::gere(const QString& nom) const {
    const std::vector<QWidget*> proprietaires = chaine();
    return std::any_of(liaisons_.begin(), liaisons_.end(), [&](const liaison& l) {
        return l.nom == nom && l.proprietaire != nullptr &&
               std::find(proprietaires.begin(), proprietaires.end(), l.proprietaire.data()) !=
                   proprietaires.end();
    });
}

void menu_w_main::EnableMenuItems() {
    QWidget* focus = QApplication::focusWidget();
    for (QAction* action : actions_) {
        switch (static_cast<genre_item>(action->property(propriete_genre).toInt())) {
        case genre_item::menu:
        case genre_item::quitter:
            action->setEnabled(true);
            break;
        case genre_item::separateur:
            break;
        default:
            action->setEnabled((action->property(propriete_auto).toBool() && gere(action->objectName())) ||
                               commande_texte_possible(focus, action->objectName()));
            break;
        }
    }
    const std::vector<QWidget*> proprietaires = chaine();
    for (const maj_activation& m : maj_activations_) {
        if (m.proprietaire != nullptr && std::find(proprietaires.begin(), proprietaires.end(),
                                                   m.proprietaire.data()) != proprietaires.end()) {
            m.maj();
        }
    }
}

bool menu_w_main::declenche(QAction* action) {
    const QString nom = action->objectName();
    if (action->isCheckable()) {
        // The check mark is the handlers' to set (the toggles set it themselves): Qt's own toggle of
        // the choice is undone first.
        const QSignalBlocker bloque(action);
        action->setChecked(!action->isChecked());
    }
    QWidget* focus = QApplication::focusWidget();
    if (commande_texte_possible(focus, nom) && execute_commande_texte(focus, nom)) {
        return true;
    }
    for (QWidget* proprietaire : chaine()) {
        // Latest binding first: a pane that binds again takes over its earlier binding.
        for (auto l = liaisons_.rbegin(); l != liaisons_.rend(); ++l) {
            if (l->proprietaire == proprietaire && l->nom == nom) {
                const gestionnaire action_liee = l->action; // the handler may bind or unbind
                if (action_liee()) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The program quits from every one of its windows, not only from those that show the bar: the quit
// item's key acts wherever the window in front was given the item. A modal window is answered first,
// as the windows behind it and their menus wait for it.
void menu_w_main::offre_quitter(QWidget& fenetre) const {
    if (fenetre.windowType() == Qt::Popup || fenetre.windowType() == Qt::ToolTip) {
        return;
    }
    QAction* quitter = item(QStringLiteral("menu_quitter"));
    if (fenetre.isModal()) {
        fenetre.removeAction(quitter);
    } else {
        fenetre.addAction(quitter);
    }
}

bool menu_w_main::eventFilter(QObject* objet, QEvent* evenement) {
    // Shortcuts are matched after this event, and a click on the bar opens a menu whose own state
    // was set before: both see the enabled states of this moment.
    if (evenement->type() == QEvent::ShortcutOverride ||
        (evenement->type() == QEvent::MouseButtonPress && qobject_cast<QMenuBar*>(objet) != nullptr)) {
        EnableMenuItems();
    }
    // Each time a window shows, since a window may show modal once and not the next time.
    if (auto* fenetre = qobject_cast<QWidget*>(objet);
        evenement->type() == QEvent::Show && fenetre != nullptr && fenetre->isWindow()) {
        offre_quitter(*fenetre);
    }
    return QObject::eventFilter(objet, evenement);
}

} // namespace veldarix::shell
