// An X server left without a client resets (Xvfb and a bare Xorg do, unless told not to), and refuses the
// connections that come meanwhile: any helper program that ends can leave it so. A start that meets it
// is on a display all the same: it asks again, and keeps the display from resetting under it until Qt
// holds its own connection. Its window opens.

#include "affichage_relais.hpp"
#include "processus_sur_affichage.hpp"

namespace {

using affichage_reinitialise = processus_sur_affichage;

TEST_F(affichage_reinitialise, le_lancement_ouvre_sa_fenetre) {
    const affichage_relais relais(affichage, affichage_relais::humeur::reinitialise_sans_client);
    ASSERT_FALSE(relais.nom().isEmpty());
    // The program on the display that resets; the test's own tools on the real one behind it.
    variables_en_plus.insert(QStringLiteral("DISPLAY"), relais.nom());
    variables_en_plus.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess programme;
    demarre(programme, {QStringLiteral("-w")});
    ASSERT_TRUE(programme.waitForStarted(5000));
    const QString pid = QString::number(programme.processId());
    const auto montree = [&] {
        return !xdotool(
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid})
                    .isEmpty();
    };
    EXPECT_TRUE(attend([&] { return programme.waitForFinished(20) || montree(); }) && montree())
        << programme.readAllStandardError().toStdString();
    EXPECT_EQ(relais.refusees(), 1) << "only the start's first connection came during a reset";
    // The launch-mode window waits for the operator's choice: nothing more to see.
    programme.kill();
    programme.waitForFinished(10000);
}

} // namespace
