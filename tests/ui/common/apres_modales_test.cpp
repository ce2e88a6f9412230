// Work handed to the windows from outside the user's actions waits for what is open: the alert, a modal
// dialog of another kind (a file dialog), a popup menu. It runs once that dialog's event loop has
// returned, never inside it; works kept meanwhile run in the order they came, and one that asks a
// question holds back the next until it is answered. A job that locks the panes and a wait held back
// for its caller hold it too.
#include "nom_de_cas.hpp"
#include "ui/common/apres_modales.hpp"
#include "ui/common/w_alerte.hpp"

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

using namespace veldarix;

namespace {

using pendant_t = std::function<void()>;

// Each opens what it names, runs `pendant` inside its event loop, then closes it as a person would, and
// returns once its loop has ended.
void alerte(const pendant_t& pendant) {
    w_alerte& fenetre = w_alerte::instance();
    QTimer::singleShot(0, &fenetre, [&] {
        pendant();
        fenetre.bt_un()->click();
    });
    fenetre.message(QStringLiteral("Ouverte"));
}

void dialogue(const pendant_t& pendant) {
    QDialog fenetre;
    QTimer::singleShot(0, &fenetre, [&] {
        pendant();
        fenetre.accept();
    });
    fenetre.exec();
}

void menu(const pendant_t& pendant) {
    QMenu fenetre;
    fenetre.addAction(QStringLiteral("Élément"));
    QTimer::singleShot(0, &fenetre, [&] {
        pendant();
        fenetre.close();
    });
    fenetre.exec(QPoint(20, 20));
}

struct cas_ouvert {
    const char* nom;
    void (*ouvre)(const pendant_t&);
};

void PrintTo(const cas_ouvert& c, std::ostream* flux) {
    *flux << c.nom;
}

class ApresModales : public ::testing::TestWithParam<cas_ouvert> {};

const cas_ouvert cas_ouverts[] = {
    {"alerte", alerte},
    {"dialogue_modal", dialogue},
    {"menu_surgissant", menu},
};

} // namespace

TEST(ApresModalesSeules, RunsAtOnceWhenNothingIsOpen) {
    bool fait = false;
    apres_modales([&] { fait = true; });
    EXPECT_TRUE(fait);
}

TEST_P(ApresModales, WaitsUntilItIsClosed) {
    int faits = 0;
    int faits_pendant = -1;
    GetParam().ouvre([&] {
        apres_modales([&] { ++faits; });
        QCoreApplication::processEvents();
        faits_pendant = faits;
    });
    EXPECT_EQ(faits_pendant, 0) << "the work ran while it was open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return faits > 0; })) << "the work never ran";
    EXPECT_EQ(faits, 1);
}

INSTANTIATE_TEST_SUITE_P(Cas, ApresModales, ::testing::ValuesIn(cas_ouverts), nom_de_cas{});

TEST(ApresModalesSeules, KeptWorksRunInTurnAQuestionHoldingBackTheNext) {
    QStringList journal;
    alerte([&] {
        apres_modales([&] {
            journal << QStringLiteral("premier");
            QTimer::singleShot(0, [&] {
                journal << QStringLiteral("question");
                w_alerte::instance().bt_un()->click();
            });
            w_alerte::instance().message(QStringLiteral("Question du premier"));
            journal << QStringLiteral("premier répondu");
        });
        apres_modales([&] { journal << QStringLiteral("second"); });
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return journal.size() == 4; })) << journal.join(u',').toStdString();
    EXPECT_EQ(journal.join(u',').toStdString(), "premier,question,premier répondu,second");
}

// A wait held back for its caller (a web request) may come during a job that locks the panes: the work
// kept runs only once both have ended, whichever ends first.
TEST(ApresModalesSeules, AWaitAndAJobHoldTheWorkUntilBothHaveEnded) {
    for (const bool travail_d_abord : {true, false}) {
        SCOPED_TRACE(travail_d_abord ? "the job ends first" : "the wait ends first");
        int faits = 0;
        retient_pour_travail(true);
        std::optional<retenue_travaux> attente;
        attente.emplace();
        apres_modales([&] { ++faits; });
        const std::function<void()> fins[] = {[] { retient_pour_travail(false); }, [&] { attente.reset(); }};
        fins[travail_d_abord ? 0 : 1]();
        QCoreApplication::processEvents();
        EXPECT_EQ(faits, 0) << "the work ran while it was still held";
        fins[travail_d_abord ? 1 : 0]();
        EXPECT_TRUE(QTest::qWaitFor([&] { return faits == 1; })) << "the work never ran";
    }
}
