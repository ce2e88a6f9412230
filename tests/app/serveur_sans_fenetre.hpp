#pragma once
// "-o" run as a daemon against the temporary folders of processus_veldarix: its start, the files
// dropped as a client drops them, its standard error read as it comes, and its stop.

#include "processus_veldarix.hpp"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

// A request in UTF-8 for Code 39 with its start and stop shown: one datum.
inline QByteArray requete(int numero, const char* donnee) {
    return "\xC2\xA7Veldarix\n" + QByteArray::number(numero) + "\nP0300*\n" + donnee;
}

// Faults of the preloaded library PANNES_APPELS_SYSTEME that take the kernel's watch of folders away, as
// from an account that has used up its share: no inotify instance left, no watch left.
inline constexpr const char* sans_instance = "inotify_init1:24";   // EMFILE
inline constexpr const char* sans_veille = "inotify_add_watch:28"; // ENOSPC

// The system's text for an errno, in the language that the server takes from the environment.
inline std::string raison_du_systeme(int erreur) {
    const locale_t langue = ::newlocale(LC_ALL_MASK, "", nullptr);
    if (langue == nullptr) {
        return std::strerror(erreur);
    }
    std::string texte = ::strerror_l(erreur, langue);
    ::freelocale(langue);
    return texte;
}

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

    QString verrou_session() const {
        return partage() + QStringLiteral("/.org.veldarix.Veldarix.veldarix_6.1_0.tmp");
    }

    // Whether some process holds the session's lock (the test's own lock file by default), as a launch looks:
    // shared, which only a holder refuses, and which no server taking the lock meanwhile takes for a holder.
    bool verrou_pris(const QString& verrou = {}) const {
        const int d = ::open(QFile::encodeName(verrou.isEmpty() ? verrou_session() : verrou).constData(),
                             O_RDONLY | O_CLOEXEC);
        const bool pris = d >= 0 && ::flock(d, LOCK_SH | LOCK_NB) != 0;
        if (d >= 0) {
            ::close(d);
        }
        return pris;
    }

    QString erreurs() const { return serveur() + QStringLiteral("/Errors"); }

    // The server's error history: the log and the entries not merged into it yet.
    QByteArray historique() const {
        return lit(preferences() + QStringLiteral("/Veldarix_Server_Errors.txt")) +
               lit(preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt"));
    }

    // The processor time that the process has used so far, in user and in system mode.
    static std::chrono::milliseconds temps_processeur(qint64 pid) {
        const QByteArray etat = lit(QStringLiteral("/proc/%1/stat").arg(pid));
        // The fields after the program's name, which ends at the last ")": the state, ... utime, stime.
        const QList<QByteArray> champs = etat.mid(etat.lastIndexOf(')') + 2).split(' ');
        const qint64 tics = champs.value(11).toLongLong() + champs.value(12).toLongLong();
        return std::chrono::milliseconds(tics * 1000 / ::sysconf(_SC_CLK_TCK));
    }

    // Until the end of the 5 s window, reads the server's standard error; meanwhile, from the processor
    // time it had used before (`avant`), the server uses a few percent of one processor at most (below
    // `plafond`).
    void peu_de_processeur(QProcess& serveur, std::chrono::milliseconds avant, const QDeadlineTimer& fenetre,
                           std::chrono::milliseconds plafond = std::chrono::milliseconds(250)) {
        while (!fenetre.hasExpired()) {
            serveur.waitForReadyRead(static_cast<int>(fenetre.remainingTime()));
            erreurs_recues += serveur.readAllStandardError();
        }
        const auto consomme = temps_processeur(serveur.processId()) - avant;
        RecordProperty("ms_de_processeur_en_5_s", static_cast<int>(consomme.count()));
        EXPECT_LT(consomme, plafond) << consomme.count() << " ms in 5 s";
    }

    // A request that the server cannot take, dropped under that name: it stays there, its reason is
    // said once on the server's standard error, and meanwhile, over 5 s, the server uses a few percent
    // of one processor at most (trying it again without a pause would take all of one) and answers
    // a request dropped meanwhile. Then the server is stopped: its history tells the reason once too.
    void laissee_sans_occuper_un_processeur(QProcess& serveur, const QString& nom, const char* raison) {
        EXPECT_THAT(attend_erreurs(serveur, raison).toStdString(), ::testing::HasSubstr(raison));
        const auto avant = temps_processeur(serveur.processId());
        const QDeadlineTimer fenetre(5000);
        depose(QStringLiteral("libre.txt"), requete(6, "B"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_6.txt")), QByteArray("*B*"));
        peu_de_processeur(serveur, avant, fenetre);
        EXPECT_EQ(erreurs_recues.count(raison), 1) << erreurs_recues.toStdString();
        EXPECT_TRUE(QFileInfo::exists(instructions() + u'/' + nom));
        arrete_par_ordre(serveur);
        EXPECT_EQ(historique().count(raison), 1) << historique().toStdString();
    }

    QByteArray erreurs_recues;
};
