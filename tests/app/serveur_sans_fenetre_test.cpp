// "-o" on a machine without a display: the server runs as a daemon, answers instruction files,
// and stops on "-q" from another process or on SIGTERM, releasing its session.

#include "processus_veldarix.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>

namespace {

using ::testing::HasSubstr;

class serveur_sans_fenetre : public processus_veldarix {
  protected:
    // Starts "-o" and waits for its start line.
    void demarre_serveur(QProcess& serveur) {
        demarre(serveur, {QStringLiteral("-o")});
        ASSERT_TRUE(serveur.waitForStarted(5000));
        ASSERT_THAT(attend_erreurs(serveur, "serveur démarré").toStdString(),
                    HasSubstr("serveur démarré sans fenêtre"));
    }

    // Drops an instruction file as a client does: written under a name the scan skips, then renamed.
    void depose(const QString& nom, const QByteArray& contenu) {
        ecrit(instructions() + QStringLiteral("/_") + nom, contenu);
        ASSERT_TRUE(QFile::rename(instructions() + QStringLiteral("/_") + nom, instructions() + u'/' + nom));
    }

    // Reads the server's standard error until the text shows (or 10 s have passed).
    static QByteArray attend_erreurs(QProcess& serveur, const char* texte) {
        QByteArray erreurs;
        const QDeadlineTimer limite(10000);
        while (!erreurs.contains(texte) && !limite.hasExpired()) {
            serveur.waitForReadyRead(100);
            erreurs += serveur.readAllStandardError();
        }
        return erreurs;
    }

    static QByteArray attend_fichier(const QString& chemin) {
        const QDeadlineTimer limite(10000);
        while (!QFileInfo::exists(chemin) && !limite.hasExpired()) {
            QThread::msleep(20);
        }
        return lit(chemin);
    }

    static void attend_fin(QProcess& serveur) {
        ASSERT_TRUE(serveur.waitForFinished(10000));
        EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(serveur.exitCode(), 0);
        EXPECT_THAT(serveur.readAllStandardError().toStdString(), HasSubstr("serveur arrêté"));
    }
};

TEST_F(serveur_sans_fenetre, repond_aux_instructions_et_s_arrete_sur_ordre) {
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("client.txt"), "\xC2\xA7Veldarix\n7\nP0300*\nAB\nCD");
    depose(QStringLiteral("client16.txt"),
           "\xFF\xFE" + utf16le(QStringLiteral("\u00A7Veldarix\r\n8\r\nP0300*\r\nX")));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*AB*\n*CD*"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_8.txt")),
              "\xFF\xFE" + utf16le(QStringLiteral("*X*")));

    // A second server on the same folder does not start.
    const issue_processus second = lance({QStringLiteral("-o")});
    EXPECT_EQ(second.code, 1);

    // A plain start hands "show yourself" to the server, which has no window to show, and quits.
    EXPECT_EQ(lance({}).code, 0);
    EXPECT_THAT(attend_erreurs(serveur, "aucune fenêtre à montrer").toStdString(),
                HasSubstr("aucune fenêtre à montrer"));

    // An instant command line still runs beside the server.
    const issue_processus client = lance({QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                                          QStringLiteral("P0300*"), QStringLiteral("Z")});
    EXPECT_EQ(client.sortie, QByteArray("*Z*"));

    const issue_processus arret = lance({QStringLiteral("-q")});
    EXPECT_EQ(arret.code, 0);
    attend_fin(serveur);

    // The session was released: a new server takes it.
    QProcess suivant;
    demarre_serveur(suivant);
    suivant.terminate();
    attend_fin(suivant);
}

TEST_F(serveur_sans_fenetre, erreur_d_une_ligne_de_commande_confiee_au_serveur) {
    QProcess serveur;
    demarre_serveur(serveur);
    const issue_processus client = lance({QStringLiteral("-zz")});
    EXPECT_EQ(client.code, 1);
    // The server receives the stamped report and, without a window, writes it to standard error.
    EXPECT_THAT(attend_erreurs(serveur, "-zz").toStdString(), HasSubstr("Serveur 6.1 en ligne de commande"));
    EXPECT_FALSE(QFileInfo::exists(preferences() + QStringLiteral("/erreur.txt")));
    serveur.terminate();
    attend_fin(serveur);
}

} // namespace
