#pragma once
// The answer to a chain of pop-up menus, as a user picks through them: follows a path of captions
// through the next pop-up menu and its sub-menus (a heading opens its sub-menu, the last caption is
// picked; an empty last caption dismisses the menus). Captions are given as the user reads them. Each menu
// met on the way may be pictured, with its depth. Shared by the pane tests and the walk through the whole
// program.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace veldarix::test {

class chemin_menu {
  public:
    // Called for each menu met, with its depth (0 for the first), before a caption is picked in it.
    using photographe = std::function<void(QMenu& menu, int profondeur)>;

    explicit chemin_menu(QStringList chemin, photographe photo = {})
        : chemin_(std::move(chemin)), photo_(std::move(photo)) {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { avance(); });
        minuterie_.start();
    }
    bool suivi = false; // every caption of the path was found
    QStringList lignes; // the captions of the first menu

  private:
    // A caption as the user reads it: a mnemonic's "&" goes, a doubled "&" is one.
    static QString lue(QString legende) {
        legende.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        legende.remove(u'&');
        return legende.replace(u'\x01', u'&');
    }

    static void ferme_tout() {
        while (QApplication::activePopupWidget() != nullptr)
            QApplication::activePopupWidget()->close();
    }

    void avance() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || menu == dernier_) {
            return;
        }
        dernier_ = menu;
        const int profondeur = static_cast<int>(ouverts_++);
        if (profondeur == 0) {
            for (QAction* a : menu->actions())
                lignes << a->text();
        }
        if (photo_) {
            photo_(*menu, profondeur);
        }
        if (profondeur >= chemin_.size() || chemin_[profondeur].isEmpty()) {
            minuterie_.stop();
            ferme_tout();
            return;
        }
        QAction* cible = nullptr;
        for (QAction* a : menu->actions()) {
            if (lue(a->text()) == chemin_[profondeur]) {
                cible = a;
                break;
            }
        }
        if (cible == nullptr) {
            minuterie_.stop();
            ferme_tout();
            return;
        }
        menu->setActiveAction(cible);
        if (cible->menu() != nullptr) {
            QTest::keyClick(menu, Qt::Key_Right);
        } else {
            minuterie_.stop();
            suivi = profondeur == chemin_.size() - 1;
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }

    QStringList chemin_;
    photographe photo_;
    QTimer minuterie_;
    QMenu* dernier_ = nullptr;
    std::size_t ouverts_ = 0;
};

} // namespace veldarix::test
