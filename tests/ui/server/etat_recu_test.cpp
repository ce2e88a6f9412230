// A state file handed over by a second start while the full interface is starting, its order reaching
// the main thread before the window is on screen or during the splash, with the server windows in
// place or the shell alone: nothing is asked during the start-up; the question comes once the
// start-up is done, after the start-up's own preferences, as for an order that arrives later.
#include "nom_de_cas.hpp"
#include "outils_serveur.hpp"
#include "tests/support/factices.hpp"
#include "ui/shell/w_main.hpp"

#include <ostream>
#include <thread>

using namespace veldarix;

namespace {

struct cas_etat_recu {
    const char* nom;
    bool fenetres_serveur; // the server windows' family installed, as in the program
    bool avant_la_fenetre; // the order reaches the main thread before the start shows the window
};

void PrintTo(const cas_etat_recu& c, std::ostream* flux) {
    *flux << c.nom;
}

class EtatRecu : public test::EnvironnementServeur, public ::testing::WithParamInterface<cas_etat_recu> {
  protected:
    void SetUp() override {
        EnvironnementServeur::SetUp();
        if (!GetParam().fenetres_serveur) {
            shell::installe_affichage_serveur(nullptr);
        }
        installe_messages(&messages);
        app::lancement_reel = app::enum_lancement::toutes_fonctions;
        app::stade_lancement = app::enum_stade_lancement::en_cours;
    }
    void TearDown() override {
        delete shell::w_main::courante();
        installe_messages(nullptr);
        EnvironnementServeur::TearDown();
    }
    // The order as the scanning thread hands it over, run by the main thread's next turn of its events.
    void recoit_ordre(const QString& chemin) {
        std::thread scrutation([&] { serveur::evenements().execute_fichier_etat(chemin); });
        scrutation.join();
        QCoreApplication::processEvents();
    }

    test::application_enregistree application;
    essais::messages_factices messages;
};

} // namespace

TEST_P(EtatRecu, AskedOnceTheStartUpIsDone) {
    const QString etat = partage.filePath(QStringLiteral("etat.veldarix"));
    QFile fichier(etat);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix></veldarix>\n");
    fichier.close();
    QStringList effets_a_la_question;
    messages.sur_question = [&](const QString&) {
        effets_a_la_question = application.effets;
        return QStringLiteral("Annuler");
    };

    if (GetParam().avant_la_fenetre) {
        recoit_ordre(etat);
    }
    application.app->lancement_toutes_fonctions_en_tempo_apropos();
    ASSERT_EQ(app::stade_lancement, app::enum_stade_lancement::splash);
    if (!GetParam().avant_la_fenetre) {
        recoit_ordre(etat);
    }
    EXPECT_EQ(messages.montres.join(u'|').toStdString(), "") << "nothing asked during the start-up";

    application.app->clic_apropos();
    EXPECT_EQ(messages.montres.join(u'|').toStdString(),
              "Voulez-vous restaurer un état de Veldarix préalablement enregistré ?")
        << "asked once, over the window on screen";
    EXPECT_EQ(effets_a_la_question.join(u'|').toStdString(), "importe") << "after the start-up's preferences";
    EXPECT_TRUE(application.app->fi_lecture_lancement.isEmpty());
}

namespace {

const cas_etat_recu cas_etats_recus[] = {
    {"fenetres_serveur_avant_la_fenetre", true, true},
    {"fenetres_serveur_pendant_le_splash", true, false},
    {"shell_seul_avant_la_fenetre", false, true},
    {"shell_seul_pendant_le_splash", false, false},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Cas, EtatRecu, ::testing::ValuesIn(cas_etats_recus), nom_de_cas{});
