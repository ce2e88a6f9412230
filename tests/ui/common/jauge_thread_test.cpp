// The gauge worker as a control: real worker thread, Qt's queued calls and the real alert dialog.
#include "outils_test.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/common/w_alerte.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix;
using veldarix::test::quand_visible;

namespace {

// Runs the event loop until the condition holds or the time limit has passed.
template <class Condition> bool tourne_jusqua(Condition condition, int limite_ms = 2000) {
    // The condition is tested before the clock, so one that already holds returns without handling
    // an event. A condition that is never true turns the call into a plain wait: with a limit of
    // 100, events are handled for about 100 ms.
    QElapsedTimer chrono;
    chrono.start();
    while (!condition() && chrono.elapsed() < limite_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Tested once more, so a condition met during the last pass counts even if the time limit ran
    // out in that pass.
    return condition();
}

// The gauge is declared last, so it is built after the thread access, the messages and the list
// its constructor receives, and destroyed before them.
class JaugeThread : public ::testing::Test {
  protected:
    // The third argument stands in for opening a file: it only records the path, which a test then
    // compares.
    JaugeThread() : jauge(fil, messages, [this](const QString& f) { ouverts.append(f); }) {}
    fil_principal_qt fil;
    messages_alerte messages;
    QStringList ouverts;
    jauge_thread jauge;
};

} // namespace

TEST_F(JaugeThread, UnTravailAvecUneQuestionPuisLaFin) {
    // Atomic because the worker writes it while the Timer callback reads it on the main thread.
    std::atomic<bool> fini{false};
    int timers = 0;
    QString reponse;
    jauge.maximum = 400;
    jauge.Run = [&] {
        for (int i = 1; i <= 400; ++i) {
            jauge.valeur = i;
            jauge.execute_ou_non_timer_graphique(0, false);
            if (i == 200) {
                // The worker waits here for the dialog's answer, so the next line already reads
                // the button that was chosen.
                jauge.affiche_annuler_poursuivre("Ligne 200 trop longue.\rPoursuivre ?");
                reponse = jauge.reponse();
            }
        }
        // Set before the final firing is requested; in the other order the final Timer call could
        // still find it false.
        fini = true;
        jauge.lance_timer_final();
    };
    jauge.Timer = [&] {
        ++timers;
        // Ordinary firings only count. The gauge is closed on the final one, which comes after the
        // work is over.
        if (jauge.tir_final()) {
            EXPECT_TRUE(fini);
            jauge.terminer();
        }
    };
    w_alerte& alerte = w_alerte::instance();
    quand_visible r(alerte, [&] {
        EXPECT_EQ(alerte.bt_un()->text(), "Annuler");
        EXPECT_EQ(alerte.bt_deux()->text(), "Poursuivre");
        EXPECT_TRUE(jauge.run_en_cours());
        QTest::mouseClick(alerte.bt_deux(), Qt::LeftButton);
    });
    jauge.commencer();
    EXPECT_TRUE(jauge.jauge_visible());
    EXPECT_EQ(jauge.label_jauge()->text(), "0");
    // Waits for both ends: the worker finished and the gauge hidden by terminer().
    ASSERT_TRUE(tourne_jusqua([&] { return !jauge.run_en_cours() && !jauge.jauge_visible(); }));
    EXPECT_TRUE(r.fait());
    EXPECT_EQ(reponse, "Poursuivre");
    // 400 out of a maximum of 400 shows as 100: label and bar hold a percentage, not the raw
    // value.
    EXPECT_EQ(jauge.label_jauge()->text(), "100");
    EXPECT_EQ(jauge.pb_jauge()->value(), 100);
    // At least one ordinary firing and the final one; the upper bound shows that the 400 steps are
    // not each turned into a firing.
    EXPECT_GE(timers, 2);
    EXPECT_LE(timers, 102);
    // No firing after the end: the timer is off.
    const int avant = timers;
    tourne_jusqua([] { return false; }, 100);
    EXPECT_EQ(timers, avant);
}

TEST_F(JaugeThread, EchapSurOkAnnulerDonneAnnulerEtLeLienOuvreLeDossier) {
    QString reponses[2];
    jauge.Run = [&] {
        jauge.affiche_ok_annuler("Remplacer ?");
        reponses[0] = jauge.reponse();
        jauge.affiche_ok_visu("Fichier écrit.", "/tmp/veldarix-test/sortie.csv");
        reponses[1] = jauge.reponse();
        jauge.lance_timer_final();
    };
    jauge.Timer = [&] {
        if (jauge.tir_final())
            jauge.terminer();
    };
    w_alerte& alerte = w_alerte::instance();
    // One action for each showing of the dialog: Escape answers the first question, the link
    // answers the second.
    quand_visible reponses_utilisateur(alerte,
                                       {[&] { QTest::keyClick(&alerte, Qt::Key_Escape); },
                                        [&] { QTest::mouseClick(alerte.lien_un(), Qt::LeftButton); }});
    jauge.commencer();
    ASSERT_TRUE(tourne_jusqua([&] { return !jauge.run_en_cours(); }));
    EXPECT_TRUE(reponses_utilisateur.fait());
    EXPECT_EQ(reponses[0], "Annuler");
    // Clicking the link both hands its path to the opener and closes the dialog with "OK".
    EXPECT_EQ(reponses[1], "OK");
    EXPECT_EQ(ouverts, QStringList({"/tmp/veldarix-test/sortie.csv"}));
}

TEST_F(JaugeThread, LaQuestionAttendLaFermetureDUneAutreAlerte) {
    QString reponse;
    jauge.Run = [&] {
        jauge.affiche_ok("Question du travail");
        reponse = jauge.reponse();
        jauge.lance_timer_final();
    };
    w_alerte& alerte = w_alerte::instance();
    // A message of the main thread is on screen when the worker asks: its question comes after.
    quand_visible utilisateur(
        alerte, {[&] {
                     // Started from inside the first action, so the other message is sure to be on
                     // screen before the worker asks.
                     jauge.commencer();
                     // Leaves 50 ms for the worker's question to arrive; the text checked next
                     // must still be the first message.
                     tourne_jusqua([] { return false; }, 50);
                     EXPECT_EQ(alerte.label_message_justifie_centre()->Text, "Message déjà affiché");
                     QTest::mouseClick(alerte.bt_un(), Qt::LeftButton);
                 },
                 [&] {
                     EXPECT_EQ(alerte.label_message_justifie_centre()->Text, "Question du travail");
                     QTest::mouseClick(alerte.bt_un(), Qt::LeftButton);
                 }});
    alerte.message("Message déjà affiché");
    ASSERT_TRUE(tourne_jusqua([&] { return !jauge.run_en_cours(); }));
    EXPECT_TRUE(utilisateur.fait());
    EXPECT_EQ(reponse, "OK");
}

TEST_F(JaugeThread, LaDestructionAnnuleEtJointLeTravail) {
    std::atomic<bool> fini{false};
    {
        // The inner block ends the gauge's life while its worker is still running, which is the
        // case under test.
        jauge_thread locale(fil, messages, {});
        locale.Run = [&] {
            // Nothing in the test sets this flag, so the loop can end only if the destructor
            // requests the stop.
            while (!locale.arret_premature_demande)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            fini = true;
        };
        locale.commencer();
        // Gives the thread time to enter its loop before the destruction.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Read straight after the block, with no wait: it is true only if the destructor joined the
    // thread.
    EXPECT_TRUE(fini);
}
