// The order to quit of another start, handed over by the scanning thread, does not wait for what the
// user left open: the alert, a modal dialog, a popup menu is closed as cancelled, and the quit runs at
// once, the preferences written, as for a logout.
#include "nom_de_cas.hpp"
#include "outils_serveur.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "ui/common/w_alerte.hpp"

#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <ostream>
#include <thread>

using namespace veldarix;

namespace {

using pendant_t = std::function<void()>;

// Each opens what it names, runs `pendant` inside its event loop, closes it as a person would if it is
// still open, and returns whether it ended as cancelled once its loop has ended.
bool alerte(const pendant_t& pendant) {
    w_alerte& fenetre = w_alerte::instance();
    QTimer::singleShot(0, &fenetre, [&] {
        pendant();
        if (fenetre.isVisible())
            fenetre.bt_un()->click();
    });
    return !fenetre.proposition_ok_annuler(QStringLiteral("Continuer\u00A0?"), true);
}

bool dialogue(const pendant_t& pendant) {
    QDialog fenetre;
    QTimer::singleShot(0, &fenetre, [&] {
        pendant();
        if (fenetre.isVisible())
            fenetre.accept();
    });
    return fenetre.exec() == QDialog::Rejected;
}

bool menu(const pendant_t& pendant) {
    QMenu fenetre;
    QAction* element = fenetre.addAction(QStringLiteral("Élément"));
    QTimer::singleShot(0, &fenetre, [&] {
        fenetre.setActiveAction(element);
        pendant();
        if (fenetre.isVisible())
            QTest::keyClick(&fenetre, Qt::Key_Return);
    });
    return fenetre.exec(QPoint(20, 20)) == nullptr;
}

bool rien(const pendant_t& pendant) {
    pendant();
    return true;
}

struct cas_ouvert {
    const char* nom;
    bool (*ouvre)(const pendant_t&);
};

void PrintTo(const cas_ouvert& c, std::ostream* flux) {
    *flux << c.nom;
}

const cas_ouvert cas_ouverts[] = {
    {"rien", rien},
    {"alerte", alerte},
    {"dialogue_modal", dialogue},
    {"menu_surgissant", menu},
};

class OrdreDeQuitter : public test::EnvironnementServeur, public ::testing::WithParamInterface<cas_ouvert> {
  protected:
    void SetUp() override {
        EnvironnementServeur::SetUp();
        app::lancement_reel = app::enum_lancement::toutes_fonctions;
        app::stade_lancement = app::enum_stade_lancement::toutes_fonctions;
    }
    void TearDown() override {
        w_alerte::instance().sans_operateur(false);
        EnvironnementServeur::TearDown();
    }

    test::application_enregistree application;
};

} // namespace

TEST_P(OrdreDeQuitter, QuitsAtOnceAndClosesWhatIsOpenAsCancelled) {
    bool quitte_pendant = false;
    const bool annule = GetParam().ouvre([&] {
        std::thread scrutation([] { serveur::evenements().quitte_par_timer(); });
        scrutation.join();
        quitte_pendant = test::attend([&] { return application.quitte(); }, 5000);
    });
    EXPECT_TRUE(quitte_pendant) << "the quit waited for the " << GetParam().nom;
    EXPECT_TRUE(annule) << "the " << GetParam().nom << " was not closed as cancelled";
    EXPECT_EQ(application.effets.join(u'|').toStdString(), "exporte|arrete_serveur|fin_boucle");
}

INSTANTIATE_TEST_SUITE_P(Cas, OrdreDeQuitter, ::testing::ValuesIn(cas_ouverts), nom_de_cas{});
