/*
 * An installed display function records each debug message, so the tests can check its "debug : "
 * prefix, that nothing is shown while the flag is down, and which thread shows it. A separate test
 * follows the counter Changement_interne through nested guards.
 */
#include "foundation/bibliotheque_debug.hpp"
#include "foundation/globales_generiques.hpp"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace veldarix;

using namespace veldarix::bibliotheque;

namespace {

class trace : public testing::Test {
  protected:
    // The function captures this fixture, so TearDown must replace it with an empty one; a later
    // message would otherwise write into a destroyed object.
    void SetUp() override {
        definit_afficheur_debug([this](const QString& texte) {
            montres << texte;
            fils_affichage = QThread::currentThread();
        });
    }
    void TearDown() override { definit_afficheur_debug({}); }

    QStringList montres;
    QThread* fils_affichage = nullptr;
};

TEST_F(trace, drapeau_baisse_rien_n_est_montre) {
    msgdebug("Exception en cp_accueil.import_export_parametres", false);
    // This call takes no flag, and it must stay silent here like the lowered flag above.
    debug_erreur_fichier("bibliotheque : get_read_fichier");
    EXPECT_TRUE(montres.isEmpty());
}

TEST_F(trace, drapeau_leve_montre_le_message) {
    msgdebug("Erreur classe_page.maj_formation", true);
    msgdebug("", true);
    EXPECT_EQ(montres, QStringList({"debug : Erreur classe_page.maj_formation", "debug : "}));
}

// From a worker thread the message is shown by the application's thread, and the worker resumes
// once it has been taken.
TEST_F(trace, depuis_un_fil_le_message_passe_au_fil_principal) {
    int argc = 1;
    char nom[] = "test";
    char* argv[] = {nom, nullptr};
    std::unique_ptr<QCoreApplication> application;
    // Qt allows one application object per process, so an existing one is reused. A new one keeps
    // references to argc and argv, which are therefore declared before it and outlive it.
    if (QCoreApplication::instance() == nullptr) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::atomic<bool> revenu = false;
    std::unique_ptr<QThread> fil(QThread::create([&revenu] {
        msgdebug("depuis le fil", true);
        revenu = true;
    }));
    fil->start();
    // The main thread has to process events here: the worker is held until its message is taken,
    // so calling wait() straight away would block both threads.
    while (!revenu) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    fil->wait();
    EXPECT_EQ(montres, QStringList({"debug : depuis le fil"}));
    EXPECT_EQ(fils_affichage, QCoreApplication::instance()->thread());
}

TEST(globales_generiques, changements_internes_imbriques) {
    using globales_generiques::Changement_interne;
    EXPECT_EQ(Changement_interne, 0);
    {
        // Each guard adds one when built and takes one off when destroyed, so the counter goes 0,
        // 1, 2, 1, 0.
        globales_generiques::changement_interne_en_cours exterieur;
        {
            globales_generiques::changement_interne_en_cours interieur;
            EXPECT_EQ(Changement_interne, 2);
        }
        EXPECT_EQ(Changement_interne, 1); // one lowering is not enough
    }
    EXPECT_EQ(Changement_interne, 0);
}

} // namespace
