// What the server learns of the launch state through its display interface: how the program runs,
// and whether a "Mont" order finds a window to bring forward.

#include "app/evenements_application.hpp"
#include "app/lancement.hpp"

#include <gtest/gtest.h>

using namespace veldarix;
using namespace veldarix::app;

namespace {

class evenements_essai final : public evenements_application {
  public:
    void montre_fenetre_principale() override {}
    void affiche_erreur(const QString&) override {}
    void execute_fichier_etat(const QString&) override {}
    void execute_fichier_etat_avec_confirmation(const QString&) override {}
    void fichier_lancement(const QString&) override {}
    void quitte_par_timer() override {}
};

class EvenementsApplication : public ::testing::Test {
  protected:
    void TearDown() override {
        lancement_reel = enum_lancement::aucun;
        stade_lancement = enum_stade_lancement::avant;
    }
    evenements_essai evenements;
};

} // namespace

TEST_F(EvenementsApplication, EachLaunchModeGivesTheServerItsFrame) {
    using enum enum_lancement;
    using serveur::cadre_execution;
    const std::pair<enum_lancement, cadre_execution> cas[] = {
        {aucun, cadre_execution::autre},
        {ligne_commande, cadre_execution::ligne_commande},
        {serveur_seul, cadre_execution::autre},
        {previsualisation, cadre_execution::autre},
        {toutes_fonctions, cadre_execution::interface_complete},
        {fichier, cadre_execution::fichier_au_lancement},
        {rapport_erreur, cadre_execution::autre},
        {rapport_illisible, cadre_execution::autre},
    };
    for (const auto& [mode, cadre] : cas) {
        lancement_reel = mode;
        EXPECT_EQ(evenements.cadre(), cadre) << static_cast<int>(mode);
    }
}

// A handed-over error on screen takes the order too: it opens the interface of the preferred mode. So does
// the server window while it is being set up, from the moment the server alone answers, before its window
// is begun: the order runs on the main thread once it is. The full interface shows its window anyway.
TEST_F(EvenementsApplication, TheWindowIsReadyOnceTheFullInterfaceTheServerWindowOrAReportIsUp) {
    using enum enum_stade_lancement;
    for (const auto mode : {enum_lancement::toutes_fonctions, enum_lancement::serveur_seul}) {
        lancement_reel = mode;
        for (const auto stade : {avant, en_cours, splash, toutes_fonctions, serveur_seul_en_cours,
                                 fenetre_serveur, quitter, rapport_erreur}) {
            stade_lancement = stade;
            const bool serveur_seul_qui_repond = stade == en_cours && mode == enum_lancement::serveur_seul;
            EXPECT_EQ(evenements.fenetre_prete(),
                      stade == toutes_fonctions || stade == serveur_seul_en_cours ||
                          stade == fenetre_serveur || stade == rapport_erreur || serveur_seul_qui_repond)
                << static_cast<int>(mode) << ' ' << static_cast<int>(stade);
        }
    }
}
