// A launch that only looks whether a server holds the session (one that will not serve, an instant command
// line that fails, "-q") takes the session's lock for an instant and lets it go at once. Beside such looks,
// made here without a pause by another process's thread as a busy client's launches would make them, no
// look passes for a holder: "-q" finds no server where none runs (status 0, nothing said), and a server
// starts, serves and is stopped by "-q".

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
    // the exclusive lock asked without waiting, and let go at once when taken.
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
                    ::flock(descripteur, LOCK_EX | LOCK_NB);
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

} // namespace
