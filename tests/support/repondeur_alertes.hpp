#pragma once
// The alerts of a widget test answered as they show: each one kept (its text and its buttons) and
// answered with the caption the test chooses, by default "Poursuivre", else "OK", else the first
// button; and the wait for a condition with the event loop running. Shared by the pane tests and the
// walk through the whole program.
#include "ui/common/label_centre.hpp"
#include "ui/common/w_alerte.hpp"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace veldarix::test {

// Runs the event loop until the condition holds (QTRY_* would not report to GoogleTest).
inline bool attend(const std::function<bool()>& condition, int millisecondes = 10000) {
    return QTest::qWaitFor(condition, millisecondes);
}

// Answers each alert as it shows, with the caption that choix gives (an empty caption: Escape), and
// keeps what each said. By default: "Poursuivre", else "OK", else the first button. The menu button
// of an alert that offers one counts among its buttons, last: choosing it opens its menu, which the
// test answers (test::chemin_menu).
class repondeur_alertes {
  public:
    struct alerte {
        QString texte;
        QString texte_long; // the text area's, when the alert shows one
        QStringList boutons;
    };
    std::function<QString(const alerte&)> choix;
    // Called while the alert still shows, before it is answered (a picture of it).
    std::function<void(const alerte&)> avant_reponse;
    std::vector<alerte> vues;

    repondeur_alertes() {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { repond(); });
        minuterie_.start();
    }

    QStringList textes() const {
        QStringList t;
        for (const alerte& a : vues)
            t << a.texte;
        return t;
    }

  private:
    void repond() {
        w_alerte& fenetre = w_alerte::instance();
        if (!fenetre.isVisible())
            return;
        alerte a;
        a.texte = fenetre.label_message_justifie_centre()->isVisible()
                      ? fenetre.label_message_justifie_centre()->Text
                      : fenetre.label_message_justifie_bas()->Text;
        if (fenetre.ta_texte()->isVisible())
            a.texte_long = fenetre.ta_texte()->toPlainText();
        for (QPushButton* b : {fenetre.bt_un(), fenetre.bt_deux(), fenetre.bt_trois()})
            if (b->isVisible())
                a.boutons << b->text();
        if (fenetre.bt_menu()->isVisible())
            a.boutons << fenetre.bt_menu()->text();
        vues.push_back(a);
        if (avant_reponse)
            avant_reponse(a);
        QString legende = choix ? choix(a) : QString();
        if (!choix)
            legende = a.boutons.contains("Poursuivre") ? "Poursuivre"
                      : a.boutons.contains("OK")       ? "OK"
                                                       : a.boutons.value(0);
        for (QPushButton* b : {fenetre.bt_un(), fenetre.bt_deux(), fenetre.bt_trois()})
            if (b->isVisible() && !legende.isEmpty() && b->text() == legende) {
                b->click();
                return;
            }
        if (fenetre.bt_menu()->isVisible() && !legende.isEmpty() && fenetre.bt_menu()->text() == legende) {
            QTest::mouseClick(fenetre.bt_menu(), Qt::LeftButton);
            return;
        }
        QTest::keyClick(&fenetre, Qt::Key_Escape);
    }
    QTimer minuterie_;
};

} // namespace veldarix::test
