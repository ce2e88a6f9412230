// Server settings that can be neither read nor written (a file in the place of the preferences folder),
// on a real X display: a command line opens the full interface instead, whose alert says that the
// settings could not be imported and the command line was ignored; once the alert is answered, the
// server of the full interface runs.

#include "processus_sur_affichage.hpp"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <functional>

namespace {

class reglages_inutilisables : public processus_sur_affichage {
  protected:
    static bool attend(const std::function<bool()>& condition) {
        const QDeadlineTimer limite(30000);
        while (!condition() && !limite.hasExpired()) {
            QThread::msleep(50);
        }
        return condition();
    }
    qsizetype fenetres_visibles() const {
        const QByteArray fenetres = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QStringLiteral("^Veldarix$")});
        return fenetres.isEmpty() ? 0 : fenetres.count('\n') + 1;
    }
};

TEST_F(reglages_inutilisables, la_ligne_de_commande_ouvre_l_interface_complete_qui_le_dit) {
    ecrit(preferences(), "un fichier à la place du dossier");
    QProcess programme;
    demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE),
                          {QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                           QStringLiteral("P0100"), QStringLiteral("400638133393")});
    ASSERT_TRUE(programme.waitForStarted(5000));
    // The main window and, above it, the alert, which has the keyboard: Return answers its "OK".
    ASSERT_TRUE(
        attend([&] { return fenetres_visibles() == 2 || programme.state() == QProcess::NotRunning; }));
    ASSERT_EQ(programme.state(), QProcess::Running) << programme.readAllStandardError().toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(attend([&] { return fenetres_visibles() == 1; }));

    const QString resultat = resultats() + QStringLiteral("/Result_7.txt");
    ecrit(instructions() + QStringLiteral("/_client.txt"), "\xC2\xA7Veldarix\n7\nP0300*\nAB");
    ASSERT_TRUE(QFile::rename(instructions() + QStringLiteral("/_client.txt"),
                              instructions() + QStringLiteral("/client.txt")));
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(resultat); }));
    EXPECT_EQ(lit(resultat), QByteArray("*AB*"));

    // An order to quit would be a command line, ignored as well: the end of the session ends it.
    programme.terminate();
    ASSERT_TRUE(programme.waitForFinished(20000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0);
    EXPECT_EQ(programme.readAllStandardOutput(), QByteArray()) << "the command line was ignored";
    EXPECT_EQ(programme.readAllStandardError().toStdString(), "");
}

} // namespace
