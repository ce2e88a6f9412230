// A launch that only looks whether a server holds the session (one that will not serve, an instant command
// line that fails, "-q") takes the session's lock, shared, for an instant and lets it go at once; only a
// server holds it exclusive. Beside such looks, made here without a pause by another process's thread as a
// busy client's launches would make them, no look passes for a holder: "-q" finds no server where none runs
// (status 0, nothing said), and a server starts, serves and is stopped by "-q". So too beside a look that
// lasts: a launch held in the middle of its look (a loaded machine, Ctrl+Z), which a server starting
// meanwhile waits for, marked as starting.

#include "serveur_sans_fenetre.hpp"

#include <QDir>

#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

class sonde_de_session : public serveur_sans_fenetre {
  protected:
    std::atomic<bool> fini{false};
    std::thread sonde;

    // Looks at the session's lock file without a pause until the end of the test, as session_teste does:
    // the shared lock asked without waiting, and let go at once when taken.
    void SetUp() override {
        prepare_dossiers();
        const QByteArray chemin = QFile::encodeName(verrou_session());
        const int fichier = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(fichier, 0);
        ::close(fichier);
        sonde = std::thread([this, chemin] {
            while (!fini) {
                const int descripteur = ::open(chemin.constData(), O_RDWR | O_CLOEXEC);
                if (descripteur >= 0) {
                    ::flock(descripteur, LOCK_SH | LOCK_NB);
                    ::close(descripteur);
                }
            }
        });
    }

    void TearDown() override {
        fini = true;
        if (sonde.joinable())
            sonde.join();
    }
};

TEST_F(sonde_de_session, aucune_sonde_ne_passe_pour_un_serveur) {
    constexpr int essais = 10;
    int en_echec = 0;
    std::string erreurs;
    for (int essai = 0; essai < essais; ++essai) {
        const issue_processus arret = lance({QStringLiteral("-q")});
        if (arret.code != 0 || !arret.erreurs.isEmpty()) {
            ++en_echec;
            erreurs += std::to_string(arret.code) + ": " + arret.erreurs.toStdString() + '\n';
        }
    }
    EXPECT_EQ(en_echec, 0) << "\"-q\" found a server where none runs, of " << essais << '\n' << erreurs;

    QProcess serveur;
    ASSERT_NO_FATAL_FAILURE(demarre_serveur(serveur));
    depose(QStringLiteral("requete.txt"), requete(1, "A"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_1.txt")), QByteArray("*A*"));
    arrete_par_ordre(serveur);
}

// A launch that will not serve ("-w" without a display) held just after its look has taken the lock: "-q"
// finds no server. "-o" started meanwhile counts as starting while it waits for the look to be over, so that
// a "-q" then waits for it and stops it once it serves.
class regard_retenu : public serveur_sans_fenetre {
  protected:
    // Whether a launch holds the mark of its start: the starting lock, which "-q" asks exclusive.
    bool demarrage_en_cours() const {
        const int d = ::open(
            QFile::encodeName(partage() + QStringLiteral("/.org.veldarix.Veldarix.veldarix_6.1_0.start.tmp"))
                .constData(),
            O_RDONLY | O_CLOEXEC);
        const bool tenu = d >= 0 && ::flock(d, LOCK_EX | LOCK_NB) != 0;
        if (d >= 0) {
            ::close(d);
        }
        return tenu;
    }
};

TEST_F(regard_retenu, ne_passe_pas_pour_un_serveur) {
    QByteArray reglages(288, '\0');
    reglages[0] = 5;
    reglages[16] = 5;
    ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages);
    // The lock file as a server before leaves it: the look takes its lock.
    ecrit(verrou_session(), {});
    const QString temoin = racine.filePath(QStringLiteral("regard_retenu"));
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_RENDEZ_VOUS"),
                             QStringLiteral("flock:.veldarix_6.1_0.tmp$:") + temoin);
    QProcess regard;
    demarre(regard, {QStringLiteral("-w")});
    variables_en_plus.clear();
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(temoin); })) << "the look was never held";

    const issue_processus sans_serveur = lance({QStringLiteral("-q")});
    EXPECT_EQ(sans_serveur.code, 0) << sans_serveur.erreurs.toStdString();
    EXPECT_EQ(sans_serveur.erreurs, QByteArray());

    QProcess serveur;
    demarre(serveur, {QStringLiteral("-o")});
    ASSERT_TRUE(attend([&] { return demarrage_en_cours(); })) << "\"-o\" is not marked as starting";
    QProcess arret;
    demarre(arret, {QStringLiteral("-q")});
    ASSERT_TRUE(QFile::remove(temoin));
    EXPECT_TRUE(regard.waitForFinished(20000));
    EXPECT_EQ(regard.exitCode(), 1);
    // Its 30 s wait for a launch still starting, and a margin.
    ASSERT_TRUE(arret.waitForFinished(60000));
    EXPECT_EQ(arret.exitCode(), 0) << arret.readAllStandardError().toStdString();
    ASSERT_TRUE(serveur.waitForFinished(20000)) << "the server runs on";
    EXPECT_EQ(serveur.exitCode(), 0) << serveur.readAllStandardError().toStdString();
    EXPECT_FALSE(verrou_pris());
}

} // namespace
