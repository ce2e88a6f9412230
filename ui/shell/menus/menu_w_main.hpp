#pragma once
// The one main menu bar of the program: six French menus and their items built once from the menu
// table, shown by every window that puts them on its bar (the main window, the table preview), so
// that check marks and enabled states agree in all of them.
//
// A choice runs the handlers bound to the item's name: first a focused text control for the Edit
// items, then the handlers of the visible widgets of the front window (those holding the focus first),
// the window itself last; the first that answers true ends it. Enabled states are computed by an
// update pass before a menu opens and before a key is matched against the shortcuts: an item enables
// itself when it is auto-enabled and a handler is bound to its name in the front window, a focused text
// control enables the Edit items it can carry out, and each bound enabling hook may enable more (a
// pane's Edit items, the main window's menus as a whole). The quit item's key also acts in every
// other window of the program that is not modal (the output, self-training and server windows).
// Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace veldarix::shell {

class menu_w_main : public QObject {
    Q_OBJECT
  public:
    // Built at the first call; lives until the process ends.
    static menu_w_main& instance();

    // The six menus, in the order of the bar.
    const std::vector<QMenu*>& menus() const { return menus_; }
    // The item of that name anywhere in the bar (menu_separation: of that index), the first in menu
    // order when two items share the name; null for a name the bar does not hold.
    QAction* item(const QString& nom, int index = -1) const;
    std::vector<QAction*> items(const QString& nom) const;

    // The items that other parts of the program set.
    QAction* menu_aide_contextuelle() const { return item(QStringLiteral("menu_aide_contextuelle")); }
    QAction* menu_formation() const { return item(QStringLiteral("menu_formation")); }
    QAction* EditCopy() const { return item(QStringLiteral("EditCopy")); }
    QAction* EditPaste() const { return item(QStringLiteral("EditPaste")); }
    QAction* EditClear() const { return item(QStringLiteral("EditClear")); }

    // Puts the six menus on a window's bar.
    void installe_dans(QMenuBar& barre);

    // Binds a handler to an item name for a widget (a window or a pane); it answers true when it
    // handled the choice. The binding goes with the widget.
    using gestionnaire = std::function<bool()>;
    void AddMenuHandler(QWidget& proprietaire, const QString& nom, gestionnaire action);
    // A widget's part of the update pass (its Event_EnableMenuItems), run while it is visible in the
    // front window, after the items have their own enabled state.
    void AddEnableMenuItems(QWidget& proprietaire, std::function<void()> maj);

    // The update pass.
    void EnableMenuItems();
    // Carries out a choice of the item; true when something handled it.
    bool declenche(QAction* item);

    // Whether a handler of the front window is bound to the name.
    bool gere(const QString& nom) const;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    menu_w_main();

    struct liaison {
        QPointer<QWidget> proprietaire;
        QString nom;
        gestionnaire action;
    };
    struct maj_activation {
        QPointer<QWidget> proprietaire;
        std::function<void()> maj;
    };

    // Lets the quit item's key act in a window that shows no menu bar.
    void offre_quitter(QWidget& fenetre) const;
    QWidget* fenetre_de_devant() const;
    // The bound widgets of the front window that take part now, those holding the focus first.
    std::vector<QWidget*> chaine() const;

    std::vector<QMenu*> menus_;
    std::vector<QAction*> actions_; // every item, in table order
    std::vector<liaison> liaisons_;
    std::vector<maj_activation> maj_activations_;
    std::vector<QPointer<QMenuBar>> barres_;
};

} // namespace veldarix::shell
