// Server settings that can be neither read nor written (a file in the place of the preferences folder),
// on a real X display: a command line opens the full interface instead, whose alert says that the
// settings could not be imported and the command line was ignored; once the alert is answered, the
// server of the full interface runs. While that interface holds the session, a later command line has no
// interface of its own to say so: it is carried out, with a display or without.

#include "processus_sur_affichage.hpp"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

namespace {

class reglages_inutilisables : public processus_sur_affichage {
  protected:
    qsizetype fenetres_visibles() const {
        return processus_sur_affichage::fenetres_visibles(QStringLiteral("^Veldarix$")).size();
    }

    // Makes the settings unusable and starts a command line on the display, which opens the full
    // interface with its alert; answers the alert.
    void ouvre_l_interface_complete(QProcess& programme) {
        ecrit(preferences(), "un fichier à la place du dossier");
        demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE),
                              {QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                               QStringLiteral("P0100"), QStringLiteral("400638133393")});
        ASSERT_TRUE(programme.waitForStarted(5000));
        // The main window and, above it, the alert, which has the keyboard: Return answers its "OK".
        ASSERT_TRUE(attend(
            [&] { return fenetres_visibles() == 2 || programme.state() == QProcess::NotRunning; }, 30000));
        ASSERT_EQ(programme.state(), QProcess::Running) << programme.readAllStandardError().toStdString();
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(attend([&] { return fenetres_visibles() == 1; }, 30000));
    }
};

TEST_F(reglages_inutilisables, la_ligne_de_commande_ouvre_l_interface_complete_qui_le_dit) {
    QProcess programme;
    ASSERT_NO_FATAL_FAILURE(ouvre_l_interface_complete(programme));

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

TEST_F(reglages_inutilisables, avec_la_session_tenue_la_ligne_de_commande_est_executee) {
    QProcess interface;
    ASSERT_NO_FATAL_FAILURE(ouvre_l_interface_complete(interface));
    const QString instruction = racine.filePath(QStringLiteral("demande.txt"));
    ecrit(instruction, "\xC2\xA7Veldarix\n13\nP0300*\nAB");
    struct cas {
        QStringList ligne;
        QByteArray sortie;
        QString resultat; // the result file written, if any
        int code;
        QString dit; // what standard error says, among other things
    };
    const cas table[] = {
        {{QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"), QStringLiteral("P0300*"),
          QStringLiteral("AB")},
         "*AB*",
         {},
         0,
         {}},
        {{QStringLiteral("-f"), QStringLiteral("9"), QStringLiteral("U8"), QStringLiteral("10"),
          QStringLiteral("P0300*"), QStringLiteral("AB")},
         {},
         QStringLiteral("Result_9.txt"),
         0,
         {}},
        {{QStringLiteral("-p"), instruction}, {}, QStringLiteral("Result_13.txt"), 0, {}},
        {{QStringLiteral("-x")}, {}, {}, 1, QStringLiteral("mais n'a pas pu être interprété")},
    };
    for (const cas& c : table) {
        for (const bool avec_affichage : {true, false}) {
            SCOPED_TRACE(c.ligne.join(u' ').toStdString() + (avec_affichage ? " (affichage)" : ""));
            const QString resultat = resultats() + u'/' + c.resultat;
            if (!c.resultat.isEmpty()) {
                QFile::remove(resultat);
            }
            const issue_processus issue =
                avec_affichage ? lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), c.ligne)
                               : lance(c.ligne);
            EXPECT_EQ(issue.code, c.code) << issue.erreurs.toStdString();
            EXPECT_EQ(issue.sortie, c.sortie);
            if (c.dit.isEmpty()) {
                EXPECT_EQ(issue.erreurs.toStdString(), "");
            } else {
                EXPECT_THAT(issue.erreurs.toStdString(), ::testing::HasSubstr(c.dit.toStdString()));
            }
            if (!c.resultat.isEmpty()) {
                EXPECT_EQ(lit(resultat), QByteArray("*AB*"));
            }
        }
    }

    // The order to quit is carried out too: the interface quits, at once or once Return has answered
    // the alert that says that its state could not be saved.
    EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
    ASSERT_TRUE(attend([&] { return interface.waitForFinished(20) || fenetres_visibles() == 2; }, 30000));
    if (interface.state() != QProcess::NotRunning) {
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        // Once it has ended, waitForFinished() answers false.
        ASSERT_TRUE(interface.waitForFinished(20000));
    }
    EXPECT_EQ(interface.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(interface.exitCode(), 0);
}

} // namespace
