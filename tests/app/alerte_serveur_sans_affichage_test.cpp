// A start of the program on a desktop while a server of the same account runs without a display (as a
// service): that server has no window to show, so the start says so in an alert of its own, on a small
// screen too, with a window manager and without; the keyboard closes it, and the start ends with status 1.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"
#include "tests/support/captures.hpp"

#include <QDeadlineTimer>

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

class alerte_serveur_sans_affichage : public programme_sur_bureau {
  protected:
    const char* taille_ecran() const override { return "800x600"; }
};

using alerte_serveur_sans_affichage_sous = sous_chaque_gestionnaire<alerte_serveur_sans_affichage>;

TEST_P(alerte_serveur_sans_affichage_sous, dite_et_fermee_au_clavier) {
    // The server of a service: no display named.
    QProcess serveur;
    demarre(serveur, {QStringLiteral("-o")});
    ASSERT_TRUE(serveur.waitForStarted(5000));
    QByteArray dit;
    const QDeadlineTimer limite(20000);
    while (!dit.contains("serveur démarré") && !limite.hasExpired()) {
        serveur.waitForReadyRead(100);
        dit += serveur.readAllStandardError();
    }
    ASSERT_THAT(dit.toStdString(), HasSubstr("serveur démarré sans fenêtre"));

    demarre_avec({});
    const std::vector<bureau_x11::fenetre> vues = attend_fenetres(1);
    ASSERT_EQ(vues.size(), 1u) << "the alert, and no other window";
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(vues.front().rect_cadre)) << "on the screen whole";
    EXPECT_TRUE(bureau->attend_peinture({vues.front().client})) << "it is drawn";
    const QString captures =
        veldarix::test::dossier_captures() + QStringLiteral("/alerte_serveur_sans_affichage");
    bureau->photographie(captures + (avec_gestionnaire() ? QStringLiteral("/openbox.png")
                                                         : QStringLiteral("/sans_gestionnaire.png")));
    EXPECT_TRUE(attend([&] { return bureau->focus() == vues.front().client; })) << "it has the keyboard";
    touche(QStringLiteral("Return"));
    ASSERT_TRUE(programme.waitForFinished(20000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 1);
    EXPECT_THAT(programme.readAllStandardError().toStdString(),
                HasSubstr(QStringLiteral("(processus %1) fonctionne sans affichage")
                              .arg(serveur.processId())
                              .toStdString()));

    // The server goes on, untouched.
    EXPECT_EQ(serveur.state(), QProcess::Running);
    serveur.terminate();
    EXPECT_TRUE(serveur.waitForFinished(20000));
}

INSTANTIATE_TEST_SUITE_P(Gestionnaires, alerte_serveur_sans_affichage_sous,
                         ::testing::ValuesIn(tous_les_gestionnaires), veldarix::nom_de_cas{});

} // namespace
