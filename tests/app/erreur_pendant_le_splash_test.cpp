// The server's single error window of a request answered as the main window opens on its start-up splash,
// under openbox and under no window manager: it comes centred on the main window, not at the centre of the
// screen. A request waiting in the Instructions folder at the start is answered at once; openbox, stopped
// until the error window is made (as on a loaded desktop), keeps the main window waiting for its frame,
// while the splash waits for it to be drawn.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QDir>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using erreur_pendant_le_splash = sous_chaque_gestionnaire<programme_sur_bureau>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, erreur_pendant_le_splash, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

TEST_P(erreur_pendant_le_splash, centree_sur_la_fenetre_principale) {
    erreurs_en_message_simple();
    ASSERT_TRUE(QDir().mkpath(instructions()));
    depose_instruction_erronee(QStringLiteral("erronee.txt"));
    if (avec_gestionnaire()) {
        ASSERT_EQ(::kill(static_cast<pid_t>(gestionnaire_fenetres.processId()), SIGSTOP), 0);
    }
    demarre_avec(reglages(4, "0,1,4"));
    if (avec_gestionnaire()) {
        const bool faite = attend(
            [this] { return bureau->a_cree(programme.processId(), QStringLiteral("Veldarix Serveur")); },
            30000);
        ASSERT_EQ(::kill(static_cast<pid_t>(gestionnaire_fenetres.processId()), SIGCONT), 0);
        ASSERT_TRUE(faite) << "no error window; " << programme.readAllStandardError().toStdString();
    }
    ASSERT_EQ(attend_fenetres(2).size(), 2u) << programme.readAllStandardError().toStdString();
    const std::optional<bureau_x11::fenetre> principale = titree(QStringLiteral("Veldarix"));
    const std::optional<bureau_x11::fenetre> erreur = titree(QStringLiteral("Veldarix Serveur"));
    ASSERT_TRUE(principale && erreur) << ecran();
    // The picture once the error window is drawn: it is mapped before the panes, built meanwhile, let it be.
    EXPECT_TRUE(bureau->attend_peinture({erreur->client}, 100, 20000)) << ecran();
    photographie("splash", "erreur");
    // Centred by the program (halved and truncated) on the main window's client area: within a pixel of
    // it, or as much higher as the title bar the main window got once placed.
    const QPoint ecart = erreur->rect_client.center() - principale->rect_client.center();
    const int barre = principale->rect_client.top() - principale->rect_cadre.top();
    EXPECT_TRUE(std::abs(ecart.x()) <= 1 && ecart.y() <= 1 && ecart.y() >= -barre - 1)
        << "error at " << en_texte(erreur->rect_client) << ", main window at "
        << en_texte(principale->rect_client) << " under a title bar of " << barre << " pixels";
}

} // namespace
