#pragma once
// Helpers of the shell's window tests: a fresh main window shown and active, and the answer to a
// pop-up menu or dialog that a call opens modally.

#include "transcription/transcription_partage.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace veldarix::test {

struct fenetre_principale {
    std::unique_ptr<shell::w_main> fenetre = std::make_unique<shell::w_main>();
    shell::w_main& w = *fenetre;

    explicit fenetre_principale(bool avec_onglets = true) {
        if (avec_onglets) {
            // As at start-up without a preferences file: the tabs 0, 1, 2 open, the symbology recorded.
            w.maj_depuis(mot_maj::init);
        } else {
            w.memo_numero_veldarix = transcription_partage::numero_codage_appli;
        }
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

// Chooses, in the next pop-up menu that opens, the item with that caption (none: dismisses it), and
// gives the captions the menu offered.
class choix_menu {
  public:
    explicit choix_menu(QString legende) : legende_(std::move(legende)) {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            minuterie_.stop();
            for (QAction* action : menu->actions()) {
                // A separator is listed as "-" and never chosen, even by an empty caption.
                lignes << (action->isSeparator() ? QStringLiteral("-") : action->text());
                coches << action->isChecked();
                if (!action->isSeparator() && action->text() == legende_) {
                    trouve = true;
                    menu->setActiveAction(action);
                }
            }
            position = menu->pos();
            if (trouve) {
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        minuterie_.start();
    }
    QStringList lignes;
    QList<bool> coches;
    QPoint position;
    bool trouve = false;

  private:
    QString legende_;
    QTimer minuterie_;
};

} // namespace veldarix::test

#include "ui/common/w_alerte.hpp"

#include <QPushButton>

namespace veldarix::test {

// Answers the next alert with the button of that caption, or Escape for an empty caption; keeps the
// alert's text. fait() tells whether an alert was shown.
class reponse_alerte {
  public:
    explicit reponse_alerte(QString bouton) : bouton_(std::move(bouton)) {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            w_alerte& alerte = w_alerte::instance();
            if (!alerte.isVisible()) {
                return;
            }
            minuterie_.stop();
            fait_ = true;
            QPushButton* choisi = nullptr;
            for (QPushButton* b : {alerte.bt_un(), alerte.bt_deux(), alerte.bt_trois()}) {
                if (b->isVisible()) {
                    boutons << b->text();
                    if (!bouton_.isEmpty() && b->text() == bouton_) {
                        choisi = b;
                    }
                }
            }
            if (choisi != nullptr) {
                choisi->click();
            } else {
                QTest::keyClick(&alerte, Qt::Key_Escape);
            }
        });
        minuterie_.start();
    }
    bool fait() const { return fait_; }
    QStringList boutons;

  private:
    QString bouton_;
    bool fait_ = false;
    QTimer minuterie_;
};

} // namespace veldarix::test
