// The gauge worker's core with a worker that really runs on a thread; the main thread is the test's
// own loop over a queue of posted calls, and the questions are answered by a script. This file also runs
// under ThreadSanitizer (label tsan), so it needs no widget.
#include "tests/support/factices.hpp"
#include "ui/common/jauge_noyau.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace veldarix;
using essais::fil_factice;
using essais::messages_factices;
using namespace std::chrono_literals;

namespace {

class JaugeNoyau : public ::testing::Test {
  protected:
    JaugeNoyau() : jauge(fil, messages, [this](const QString& f) { dossiers_ouverts.push_back(f); }) {
        jauge.sur_timer = [this](std::int64_t p) { pourcentages.push_back(p); };
    }
    bool attend_fin() {
        return fil.pompe_jusqua([this] { return !jauge.run_en_cours(); });
    }

    fil_factice fil;
    messages_factices messages;
    std::vector<QString> dossiers_ouverts;
    std::vector<std::int64_t> pourcentages;
    jauge_noyau jauge;
};

} // namespace

TEST(Pourcentage, CalculTronque) {
    struct cas {
        std::int64_t valeur, maximum, precedent, attendu;
    };
    const cas table[] = {
        {37, 100, 0, 37},
        {1, 3, 0, 33},
        {2, 3, 0, 66},
        {200, 200, 5, 100},
        {300, 200, 0, 150},
        {0, 200, 9, 0},
        {5, total_non_compte, 42, 42},
        {5, 0, 7, 7},
        {5, -3, 7, 7}, // no total: unchanged, never a division by zero
        {total_non_compte - 1, total_non_compte - 1, 0, 100},
    };
    for (const auto& c : table)
        EXPECT_EQ(calcule_pourcentage(c.valeur, c.maximum, c.precedent), c.attendu)
            << c.valeur << "/" << c.maximum;
}

TEST(Pourcentage, ReveilSurChangementDuPourcentage) {
    compteur_reveil reveil;
    int reveils = 0;
    for (std::int64_t i = 1; i <= 200; ++i)
        reveils += reveil.appel(0, calcule_pourcentage(i, 200, 0));
    EXPECT_EQ(reveils, 100); // at 1, 2, ... 100 %
    // The memory outlives the job: a new job at 0 % wakes once, then not again at 0 %.
    EXPECT_TRUE(reveil.appel(0, 0));
    EXPECT_FALSE(reveil.appel(0, 0));

    compteur_reveil tous_les_trois;
    std::vector<int> appels;
    for (int i = 1; i <= 9; ++i)
        if (tous_les_trois.appel(3, 0))
            appels.push_back(i);
    EXPECT_EQ(appels, std::vector<int>({3, 6, 9}));
    compteur_reveil chaque;
    EXPECT_TRUE(chaque.appel(1, 0));
    EXPECT_TRUE(chaque.appel(1, 0));
}

TEST(Pourcentage, RegulationAttendToutesLesNPlusDeuxFois) {
    auto attentes = [](std::int64_t n, int appels) {
        compteur_regulation regulation;
        std::vector<int> resultat;
        for (int i = 1; i <= appels; ++i)
            if (regulation.doit_attendre(n))
                resultat.push_back(i);
        return resultat;
    };
    EXPECT_EQ(attentes(1, 9), std::vector<int>({3, 6, 9}));
    EXPECT_EQ(attentes(100, 204), std::vector<int>({102, 204}));
    EXPECT_EQ(attentes(-1, 3), std::vector<int>({1, 2, 3}));
}

TEST_F(JaugeNoyau, ProgressionRegroupeeJusquaCent) {
    jauge.maximum = 1000;
    jauge.Run = [this] {
        for (int i = 1; i <= 1000; ++i) {
            jauge.valeur = i;
            jauge.execute_ou_non_timer_graphique(0, false);
        }
        jauge.lance_timer_final();
    };
    jauge.commencer();
    ASSERT_TRUE(attend_fin());
    ASSERT_FALSE(pourcentages.empty());
    EXPECT_EQ(pourcentages.back(), 100);
    EXPECT_LE(pourcentages.size(), 101u); // wakes are coalesced: at most one firing per percent
    EXPECT_TRUE(std::is_sorted(pourcentages.begin(), pourcentages.end()));
}

TEST_F(JaugeNoyau, QuestionsEtReponses) {
    QString reponses[4];
    jauge.Run = [&] {
        jauge.affiche_annuler_poursuivre("Ligne trop longue, poursuivre ?");
        reponses[0] = jauge.reponse();
        jauge.affiche_ok_annuler("Remplacer le fichier ?");
        reponses[1] = jauge.reponse();
        jauge.affiche_ok("Terminé.");
        reponses[2] = jauge.reponse();
        jauge.affiche_ok_visu("Fichier écrit.", "/tmp/dossier/resultat.txt");
        reponses[3] = jauge.reponse();
        jauge.lance_timer_final();
    };
    messages.reponse = "Poursuivre";
    jauge.commencer();
    ASSERT_TRUE(fil.pompe_jusqua([&] { return messages.montres.size() == 1; }));
    messages.reponse = ""; // Escape on the OK/Cancel question
    ASSERT_TRUE(fil.pompe_jusqua([&] { return messages.montres.size() == 2; }));
    messages.reponse = "Ouvrir le dossier du fichier obtenu";
    ASSERT_TRUE(attend_fin());
    EXPECT_EQ(reponses[0], "Poursuivre");
    EXPECT_EQ(reponses[1], "Annuler");
    EXPECT_EQ(reponses[2], "OK");
    EXPECT_EQ(reponses[3], "OK");
    EXPECT_EQ(dossiers_ouverts, std::vector<QString>({"/tmp/dossier/resultat.txt"}));
}

TEST_F(JaugeNoyau, LeLienNOuvreRienQuandOnRepondOk) {
    jauge.Run = [&] {
        jauge.affiche_ok_visu("Fichier écrit.", "/tmp/f.txt");
        jauge.lance_timer_final();
    };
    messages.reponse = "OK";
    jauge.commencer();
    ASSERT_TRUE(attend_fin());
    EXPECT_TRUE(dossiers_ouverts.empty());
}

TEST_F(JaugeNoyau, UneQuestionAttendQueLAlerteAfficheeSoitFermee) {
    messages.alerte_a_l_ecran = true;
    messages.reponse = "Poursuivre";
    jauge.Run = [&] {
        jauge.affiche_annuler_poursuivre("?");
        jauge.lance_timer_final();
    };
    jauge.commencer();
    fil.pompe_jusqua([] { return false; }, 60ms);
    EXPECT_TRUE(messages.montres.empty());
    EXPECT_TRUE(jauge.run_en_cours());
    messages.alerte_a_l_ecran = false;
    ASSERT_TRUE(attend_fin());
    EXPECT_EQ(messages.montres.size(), 1);
}

TEST_F(JaugeNoyau, UnArretFinitSurLePourcentageAtteint) {
    jauge.maximum = 100;
    std::atomic<bool> au_37{false};
    jauge.Run = [&] {
        for (int i = 1; i <= 100 && !jauge.arret_premature_demande; ++i) {
            jauge.valeur = i;
            jauge.execute_ou_non_timer_graphique(0, false);
            if (i == 37) {
                au_37 = true;
                while (!jauge.arret_premature_demande)
                    std::this_thread::sleep_for(100us);
            }
        }
        jauge.lance_timer_final();
    };
    jauge.commencer();
    ASSERT_TRUE(fil.pompe_jusqua([&] { return au_37.load(); }));
    jauge.arret_premature_demande = true; // the pane's cancel button
    ASSERT_TRUE(attend_fin());
    EXPECT_EQ(pourcentages.back(), 37);
}

TEST_F(JaugeNoyau, UnNouveauDepartAnnuleEtJointLeTravailEnCours) {
    std::atomic<int> jobs{0};
    std::atomic<bool> premier_annule{false};
    QString reponse_premier = "pas encore";
    jauge.Run = [&] {
        if (jobs.fetch_add(1) == 0) {
            // Left waiting for an answer that never comes.
            jauge.affiche_annuler_poursuivre("Poursuivre ?");
            reponse_premier = jauge.reponse();
            premier_annule = jauge.arret_premature_demande.load();
            jauge.affiche_ok("encore une question, après l'annulation");
            return;
        }
        jauge.lance_timer_final();
    };
    jauge.commencer();
    std::this_thread::sleep_for(20ms); // the first worker posts its question; nobody answers it
    jauge.commencer();
    EXPECT_EQ(reponse_premier, "");
    EXPECT_TRUE(premier_annule);
    EXPECT_FALSE(jauge.arret_premature_demande); // cleared for the new job
    ASSERT_TRUE(attend_fin());
    EXPECT_EQ(jobs, 2);
    EXPECT_EQ(pourcentages.back(), 100);
    EXPECT_TRUE(messages.montres.empty()); // the stale question was never shown
}

TEST_F(JaugeNoyau, ArreterAttendLaFinDuTravail) {
    std::atomic<bool> fini{false};
    jauge.Run = [&] {
        while (!jauge.arret_premature_demande)
            jauge.execute_ou_non_regulation_vitesse(-1, 2);
        fini = true;
    };
    jauge.commencer();
    std::this_thread::sleep_for(10ms);
    jauge.arreter();
    EXPECT_TRUE(fini);
    EXPECT_FALSE(jauge.run_en_cours());
}

TEST_F(JaugeNoyau, LeChronometreExclutLAttenteDeLaReponse) {
    jauge.Run = [&] {
        jauge.affiche_ok("Attente");
        jauge.lance_timer_final();
    };
    const auto debut = std::chrono::steady_clock::now();
    jauge.commencer();
    std::this_thread::sleep_for(300ms); // the user reads the message
    ASSERT_TRUE(attend_fin());
    const std::chrono::duration<double> en_tout = std::chrono::steady_clock::now() - debut;
    // Said to the tenth of a second (",1 seconde", the shortest it says, on an idle machine): the work around
    // the question, however long a loaded machine makes it, but never the 0.3 s wait.
    const QString duree = jauge.duree_de_travail();
    const double secondes = duree.section(' ', 0, 0).replace(',', '.').toDouble();
    EXPECT_LE(secondes, std::max(0.1, en_tout.count() - 0.25)) << duree.toStdString();
}
