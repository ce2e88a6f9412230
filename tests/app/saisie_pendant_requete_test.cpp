// The start-up's version check holds back the operator's input while the site has not answered, so that
// it resumes on the state it left; the server's error window, which opens by itself meanwhile and acts on
// nothing that check resumes on, still answers: its "Afficher" menu opens and closes from the keyboard,
// and a click on "Fermer" closes it, with a window manager and without.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>

namespace {

// In the single error window: its "Fermer" button and the middle of its "Afficher" menu button.
constexpr QPoint fermer_erreur(428, 254);
constexpr QPoint afficher_erreur(345, 255);

// What the start-up waits for a silent site, in milliseconds.
constexpr qint64 attente_du_site_ms = 2000;

using saisie_pendant_requete = sous_chaque_gestionnaire<programme_sur_bureau>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, saisie_pendant_requete, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

TEST_P(saisie_pendant_requete, erreur_repond_pendant_la_verification) {
    // A site that takes the request and never answers it.
    QTcpServer site_muet;
    ASSERT_TRUE(site_muet.listen(QHostAddress::LocalHost));
    racine_site = QStringLiteral("http://127.0.0.1:%1/").arg(site_muet.serverPort());
    erreurs_en_message_simple();
    demarre_avec(reglages(4, "0,1,4"));
    ASSERT_TRUE(site_muet.waitForNewConnection(30000)) << "no version check";
    QElapsedTimer depuis_la_demande;
    depuis_la_demande.start();
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();

    ASSERT_TRUE(attend([this] { return QDir(instructions()).exists(); }, 30000));
    depose_instruction_erronee(QStringLiteral("erronee.txt"));
    xcb_window_t erreur = 0;
    ASSERT_TRUE(attend([&] { return (erreur = nouvelle_parmi(visibles(), {debut.front().client})) != 0; }))
        << "no error window";
    const qint64 clic_ms = depuis_la_demande.elapsed();
    clique(erreur, afficher_erreur);
    EXPECT_TRUE(attend([&] { return bureau->popup_ouvert(programme.processId()); }))
        << "the \"Afficher\" menu did not open";
    touche(QStringLiteral("Escape"));
    EXPECT_TRUE(attend([&] { return !bureau->popup_ouvert(programme.processId()); }))
        << "Escape did not close the menu";
    clique(erreur, fermer_erreur);
    EXPECT_TRUE(attend([&] { return nouvelle_parmi(visibles(), {debut.front().client}) == 0; }))
        << "the click on \"Fermer\" was not taken";
    if (clic_ms >= attente_du_site_ms)
        GTEST_SKIP() << "the click came " << clic_ms << " ms after the request, once the check had given up";
}

} // namespace
