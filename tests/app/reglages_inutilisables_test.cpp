// Server settings that can be neither read nor written (a file in the place of the preferences folder),
// on a real X display: a command line opens the full interface instead, whose alert says that the
// settings could not be imported and the command line was ignored; once the alert is answered, the
// server of the full interface runs.

#include "processus_sur_affichage.hpp"

#include <QFile>
#include <QFileInfo>

namespace {

class reglages_inutilisables : public processus_sur_affichage {
  protected:
    qsizetype fenetres_visibles() const {
        return processus_sur_affichage::fenetres_visibles(QStringLiteral("^Veldarix$")).size();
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
        attend([&] { return fenetres_visibles() == 2 || programme.state() == QProcess::NotRunning; }, 30000));
    ASSERT_EQ(programme.state(), QProcess::Running) << programme.readAllStandardError().toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(attend([&] { return fenetres_visibles() == 1; }, 30000));

    const QString resultat = resultats() + QStringLiteral("/Result_7.txt");
    ecrit(instructions() + QStringLiteral("/_client.txt"), "\xC2\xA7Veldarix\n7\nP0300*\nAB");
    ASSERT_TRUE(QFile::rename(instructions() + QStringLiteral("/_client.txt"),
                              instructions() + QStringLiteral("/client.txt")));
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(resultat); }, 30000));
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
