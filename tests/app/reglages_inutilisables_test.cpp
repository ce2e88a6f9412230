// Server settings that can be neither read nor written (a file in the place of the preferences folder),
// on a real X display: a command line opens the full interface instead, whose alert says that the
// settings could not be imported and the command line was ignored; once the alert is answered, the
// server of the full interface runs. A command line that asked for a result says so on standard error
// too, and ends with status 1 however the interface ends: a calling script never takes it for a success.
// While that interface holds the session, a later command line has no interface of its own to say so:
// it is carried out, with a display or without.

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

    // Makes the settings unusable and starts a command line on the display ("-s" by default), which opens
    // the full interface with its alert; answers the alert.
    void ouvre_l_interface_complete(QProcess& programme,
                                    const QStringList& ligne = {QStringLiteral("-s"), QStringLiteral("U8"),
                                                                QStringLiteral("10"), QStringLiteral("P0100"),
                                                                QStringLiteral("400638133393")}) {
        if (!QFileInfo(preferences()).isFile()) {
            ecrit(preferences(), "un fichier à la place du dossier");
        }
        demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE), ligne);
        ASSERT_TRUE(programme.waitForStarted(5000));
        // The main window and, above it, the alert, which has the keyboard: Return answers its "OK".
        ASSERT_TRUE(attend(
            [&] { return fenetres_visibles() == 2 || programme.state() == QProcess::NotRunning; }, 30000));
        ASSERT_EQ(programme.state(), QProcess::Running) << programme.readAllStandardError().toStdString();
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(attend([&] { return fenetres_visibles() == 1; }, 30000));
    }
};

const QString alerte_ligne_de_commande = QStringLiteral(
    "Veldarix\u00A0: Veldarix n'a pas pu importer au lancement les paramètres de sa fonction serveur.\n\n"
    "Des paramètres par défaut ont été appliqués à la fonction serveur pour la session courante.\n\n"
    "Les paramètres de la ligne de commande ont été ignorés.\n");

TEST_F(reglages_inutilisables, la_ligne_de_commande_ouvre_l_interface_complete_qui_le_dit) {
    const QString instruction = racine.filePath(QStringLiteral("demande.txt"));
    ecrit(instruction, "\xC2\xA7Veldarix\n13\nP0300*\nAB");
    struct cas {
        const char* quoi;
        QStringList ligne;
        int code;       // once the interface has ended
        QString erreur; // all that standard error says
    };
    const cas table[] = {
        {"a transcription to standard output",
         {QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"), QStringLiteral("P0100"),
          QStringLiteral("400638133393")},
         1,
         alerte_ligne_de_commande},
        {"an instruction file given alone",
         {instruction},
         1,
         QStringLiteral(
             "Veldarix\u00A0: Veldarix n'a pas pu importer au lancement les paramètres de sa "
             "fonction serveur.\n\nDes paramètres par défaut ont été appliqués à la fonction "
             "serveur pour la session courante.\n\nLe fichier en lancement n'a pas été exécuté.\n")},
        {"an option that only chooses how the program runs", {QStringLiteral("-a")}, 0, {}},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        QProcess programme;
        ASSERT_NO_FATAL_FAILURE(ouvre_l_interface_complete(programme, c.ligne));

        const QString resultat = resultats() + QStringLiteral("/Result_7.txt");
        QFile::remove(resultat);
        ecrit(instructions() + QStringLiteral("/_client.txt"), "\xC2\xA7Veldarix\n7\nP0300*\nAB");
        ASSERT_TRUE(QFile::rename(instructions() + QStringLiteral("/_client.txt"),
                                  instructions() + QStringLiteral("/client.txt")));
        ASSERT_TRUE(attend([&] { return QFileInfo::exists(resultat); }, 30000));
        EXPECT_EQ(lit(resultat), QByteArray("*AB*"));

        // An order to quit would be a command line, ignored as well: the end of the session ends it.
        programme.terminate();
        ASSERT_TRUE(programme.waitForFinished(20000));
        EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programme.exitCode(), c.code);
        EXPECT_EQ(programme.readAllStandardOutput(), QByteArray()) << "the command line was ignored";
        EXPECT_EQ(programme.readAllStandardError().toStdString(), c.erreur.toStdString());
        EXPECT_FALSE(QFileInfo::exists(resultats() + QStringLiteral("/Result_13.txt")));
    }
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
    EXPECT_EQ(interface.exitCode(), 1) << "its own command line was set aside";
}

} // namespace
