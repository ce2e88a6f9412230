// An alert asked for while the alert is on screen (by a timer, a queued call, the end of a job) never
// rebuilds the one open, which keeps its text and its answer: a message, which wants no answer, comes
// once the open one is closed; a question, whose caller cannot wait, is answered as dismissed.
#include "nom_de_cas.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/w_alerte.hpp"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace veldarix;

namespace {

using alerte_vue = test::repondeur_alertes::alerte;

struct cas_demande {
    const char* nom;
    std::function<void()> demande;
    // Whether an alert shown once the open one has closed is the one asked for; none comes for a
    // question.
    std::function<bool(const alerte_vue&)> vue_ensuite;
};

void PrintTo(const cas_demande& c, std::ostream* flux) {
    *flux << c.nom;
}

w_alerte& alerte() {
    return w_alerte::instance();
}

const QString plus_tard = QStringLiteral("Plus tard");

const cas_demande cas_demandes[] = {
    {"message", [] { alerte().message(plus_tard); },
     [](const alerte_vue& a) { return a.texte == plus_tard; }},
    {"message_long", [] { alerte().message_long(plus_tard); },
     [](const alerte_vue& a) { return a.texte_long == plus_tard; }},
    {"montre_texte", [] { alerte().montre_texte(QStringLiteral("Légende"), plus_tard); },
     [](const alerte_vue& a) { return a.texte == QStringLiteral("Légende") && a.texte_long == plus_tard; }},
    {"question",
     [] { EXPECT_FALSE(alerte().proposition_ok_annuler(plus_tard, true)) << "not answered as dismissed"; },
     nullptr},
};

class AlerteOuverte : public ::testing::TestWithParam<cas_demande> {};

} // namespace

TEST_P(AlerteOuverte, NeReconstruitPasLAlerteOuverte) {
    const QString ouverte = QStringLiteral("Ouverte");
    QString texte_pendant;
    bool texte_long_pendant = true;
    QTimer::singleShot(0, &alerte(), [&] {
        GetParam().demande();
        QCoreApplication::processEvents();
        texte_pendant = alerte().label_message_justifie_centre()->Text;
        texte_long_pendant = alerte().ta_texte()->isVisible();
        alerte().bt_un()->click();
    });
    alerte().message(ouverte);
    EXPECT_EQ(texte_pendant.toStdString(), ouverte.toStdString()) << "the alert on screen was rebuilt";
    EXPECT_FALSE(texte_long_pendant) << "the alert on screen was rebuilt";
    EXPECT_EQ(alerte().retour_operateur(), 1) << "the open alert did not end with its own OK";

    test::repondeur_alertes repondeur;
    if (GetParam().vue_ensuite) {
        ASSERT_TRUE(test::attend([&] { return !repondeur.vues.empty(); })) << "never shown";
        EXPECT_TRUE(GetParam().vue_ensuite(repondeur.vues.front()))
            << "shown: " << repondeur.vues.front().texte.toStdString();
        EXPECT_EQ(repondeur.vues.size(), 1u);
    } else {
        QCoreApplication::processEvents();
        EXPECT_TRUE(repondeur.vues.empty()) << "the question came later";
        EXPECT_FALSE(alerte().isVisible());
    }
    EXPECT_EQ(alerte().affichee(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cas, AlerteOuverte, ::testing::ValuesIn(cas_demandes), nom_de_cas{});
