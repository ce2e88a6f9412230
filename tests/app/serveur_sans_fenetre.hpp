#pragma once
// "-o" run as a daemon against the temporary folders of processus_veldarix: its start, the files
// dropped as a client drops them, its standard error read as it comes, and its stop.

#include "processus_veldarix.hpp"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

class serveur_sans_fenetre : public processus_veldarix {
  protected:
    // Starts "-o" and waits for its start line.
    void demarre_serveur(QProcess& serveur) {
        erreurs_recues.clear();
        demarre(serveur, {QStringLiteral("-o")});
        ASSERT_TRUE(serveur.waitForStarted(5000));
        ASSERT_THAT(attend_erreurs(serveur, "serveur démarré").toStdString(),
                    ::testing::HasSubstr("serveur démarré sans fenêtre"));
    }

    // Drops an instruction file as a client does: written under a name the scan skips, then renamed.
    void depose(const QString& nom, const QByteArray& contenu) {
        ecrit(instructions() + QStringLiteral("/_") + nom, contenu);
        ASSERT_TRUE(QFile::rename(instructions() + QStringLiteral("/_") + nom, instructions() + u'/' + nom));
    }

    // Drops a file under a name that may not be valid UTF-8, the same careful way.
    void depose_octets(const QByteArray& nom, const QByteArray& contenu) {
        const QByteArray dossier = QFile::encodeName(instructions());
        ecrit_octets(dossier + "/_" + nom, contenu);
        ASSERT_EQ(::rename((dossier + "/_" + nom).constData(), (dossier + '/' + nom).constData()), 0);
    }

    static void ecrit_octets(const QByteArray& chemin, const QByteArray& contenu) {
        const int d = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        ASSERT_GE(d, 0);
        ASSERT_EQ(::write(d, contenu.constData(), static_cast<size_t>(contenu.size())), contenu.size());
        ::close(d);
    }

    // Reads the server's standard error until the text shows (or 10 s have passed); everything read
    // so far.
    QByteArray attend_erreurs(QProcess& serveur, const char* texte) {
        const QDeadlineTimer limite(10000);
        while (!erreurs_recues.contains(texte) && !limite.hasExpired()) {
            serveur.waitForReadyRead(100);
            erreurs_recues += serveur.readAllStandardError();
        }
        return erreurs_recues;
    }

    template <typename Condition> static bool attend(Condition condition) {
        const QDeadlineTimer limite(20000);
        while (!condition() && !limite.hasExpired()) {
            QThread::msleep(20);
        }
        return condition();
    }

    static QByteArray attend_fichier(const QString& chemin) {
        attend([&] { return QFileInfo::exists(chemin); });
        return lit(chemin);
    }

    void attend_fin(QProcess& serveur) {
        ASSERT_TRUE(serveur.waitForFinished(10000));
        EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(serveur.exitCode(), 0);
        erreurs_recues += serveur.readAllStandardError();
        EXPECT_THAT(erreurs_recues.toStdString(), ::testing::HasSubstr("serveur arrêté"));
    }

    // "-q" from another process: it stops the server (10 s only guard against a hang).
    void arrete_par_ordre(QProcess& serveur) {
        EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
        attend_fin(serveur);
    }

    QString erreurs() const { return serveur() + QStringLiteral("/Errors"); }

    QByteArray erreurs_recues;
};

// A request in UTF-8 for Code 39 with its start and stop shown: one datum.
inline QByteArray requete(int numero, const char* donnee) {
    return "\xC2\xA7Veldarix\n" + QByteArray::number(numero) + "\nP0300*\n" + donnee;
}
