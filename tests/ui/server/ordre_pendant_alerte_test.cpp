// An order of another launch (a state file to restore, an error to show) or an error of the
// scanning that reaches the windows while the alert is open waits until the alert is closed: the alert
// keeps its text and its answer, nothing of the order happens over it, and once it is closed the order
// is carried out, with the server windows in place or the shell alone. Of two state files handed over
// meanwhile, the question is asked once, for the one received last.
#include "nom_de_cas.hpp"
#include "outils_serveur.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/common/w_alerte.hpp"

#include <QPushButton>
#include <QTimer>

#include <functional>
#include <ostream>
#include <thread>
#include <vector>

using namespace veldarix;

namespace {

const QString enregistre = QStringLiteral("L'état du logiciel a été correctement enregistré !");

struct ordre_recu {
    QString etat;                                       // a state file that exists
    QString autre_fichier;                              // another, of no state file's name
    const test::repondeur_alertes* repondeur = nullptr; // set once the alert is closed
};

// The alerts shown once the first was closed.
QStringList alertes_vues(const ordre_recu& o) {
    return o.repondeur != nullptr ? o.repondeur->textes() : QStringList();
}

struct cas_ordre {
    const char* nom;
    bool fenetres_serveur; // the server windows' family installed, as in the program
    // What the scanning thread hands over, order after order: the main thread takes each before the next.
    std::vector<std::function<void(const ordre_recu&)>> envois;
    // Whether it has been carried out.
    std::function<bool(const ordre_recu&)> fait;
};

void PrintTo(const cas_ordre& c, std::ostream* flux) {
    *flux << c.nom;
}

const auto etat = [](const ordre_recu& o) { serveur::evenements().execute_fichier_etat(o.etat); };
// Asked once, for the state file.
const auto question_etat = [](const ordre_recu& o) {
    return alertes_vues(o) ==
           QStringList{QStringLiteral(u"Veldarix est actuellement en exécution masquée.\n\n"
                                      u"Voulez-vous restaurer un de ses états préalablement "
                                      u"enregistré\u00A0?")};
};
const auto erreur = [](const ordre_recu&) { serveur::evenements().affiche_erreur(QStringLiteral("Sboum")); };

const cas_ordre cas_ordres[] = {
    {"etat_fenetres_serveur", true, {etat}, question_etat},
    {"etat_shell_seul", false, {etat}, question_etat},
    {"deux_fichiers_le_dernier",
     true,
     {[](const ordre_recu& o) { serveur::evenements().execute_fichier_etat(o.autre_fichier); }, etat},
     question_etat},
    {"erreur_fenetre_simple",
     true,
     {erreur},
     [](const ordre_recu&) {
         return w_serveur_erreur_simple::existe() && w_serveur_erreur_simple::instance().isVisible();
     }},
    {"erreur_liste",
     true,
     {[](const ordre_recu&) {
         serveur::evenements().affiche_erreur(QStringLiteral("@1er mars 2026 - 9h 5mn 3s - Serveur\nSboum"));
     }},
     [](const ordre_recu&) {
         return w_serveur_erreurs_liste::existe() && w_serveur_erreurs_liste::instance().isVisible();
     }},
    {"erreur_shell_seul",
     false,
     {erreur},
     [](const ordre_recu& o) { return alertes_vues(o) == QStringList{QStringLiteral("boum")}; }},
};

class OrdrePendantAlerte : public test::EnvironnementServeur,
                           public ::testing::WithParamInterface<cas_ordre> {
  protected:
    void SetUp() override {
        EnvironnementServeur::SetUp();
        if (!GetParam().fenetres_serveur)
            shell::installe_affichage_serveur(nullptr);
        installe_messages(&messages);
        app::lancement_reel = app::enum_lancement::toutes_fonctions;
        app::stade_lancement = app::enum_stade_lancement::toutes_fonctions;
        ordre.etat = partage.filePath(QStringLiteral("etat.veldarix"));
        ordre.autre_fichier = partage.filePath(QStringLiteral("autre.xml"));
        for (const QString& chemin : {ordre.etat, ordre.autre_fichier}) {
            QFile fichier(chemin);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix></veldarix>\n");
        }
    }
    void TearDown() override {
        installe_messages(nullptr);
        EnvironnementServeur::TearDown();
    }

    test::application_enregistree application;
    messages_alerte messages;
    ordre_recu ordre;
};

} // namespace

TEST_P(OrdrePendantAlerte, CarriedOutOnceTheAlertIsClosed) {
    w_alerte& alerte = w_alerte::instance();
    QString texte_pendant;
    bool fait_pendant = true;
    QTimer::singleShot(0, &alerte, [&] {
        // Each order as the scanning thread hands it over, and the main thread's next turn of its
        // events, inside the alert's own loop.
        for (const auto& envoi : GetParam().envois) {
            std::thread scrutation([&] { envoi(ordre); });
            scrutation.join();
            QCoreApplication::processEvents();
        }
        // Armed after the timers the order may have armed (the quit's), with the same period: it fires
        // after them.
        QTimer::singleShot(1, &alerte, [&] {
            texte_pendant = alerte.label_message_justifie_centre()->Text;
            fait_pendant = GetParam().fait(ordre);
            alerte.bt_un()->click();
        });
    });
    alerte.message(enregistre);
    EXPECT_EQ(texte_pendant.toStdString(), enregistre.toStdString()) << "the alert on screen was rebuilt";
    EXPECT_FALSE(fait_pendant) << "carried out over the open alert";
    EXPECT_EQ(alerte.retour_operateur(), 1) << "the alert was not closed by its OK";

    test::repondeur_alertes repondeur;
    repondeur.choix = [](const test::repondeur_alertes::alerte& a) {
        return a.boutons.contains(QStringLiteral("Annuler")) ? QStringLiteral("Annuler")
                                                             : QStringLiteral("OK");
    };
    ordre.repondeur = &repondeur;
    EXPECT_TRUE(test::attend([&] { return GetParam().fait(ordre); })) << "never carried out";
}

INSTANTIATE_TEST_SUITE_P(Cas, OrdrePendantAlerte, ::testing::ValuesIn(cas_ordres), nom_de_cas{});
