#include "foundation/mutex_multi_try.hpp"
#include "tests/support/droits_fichiers.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

using veldarix::mutex_multi_try;

namespace {

const QString nom = QStringLiteral("Mutex_serveur_depot_erreur");

double millisecondes_depuis(std::chrono::steady_clock::time_point debut) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

// Another process that enters the mutex, says so through a pipe, and holds it until it is told
// to leave (through another pipe) or is killed.
class autre_processus {
  public:
    explicit autre_processus(const QString& dossier) {
        int entree[2];
        int sortie[2];
        EXPECT_EQ(::pipe(entree), 0);
        EXPECT_EQ(::pipe(sortie), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(entree[0]);
            ::close(sortie[1]);
            mutex_multi_try m(nom, dossier);
            const char entre = m.TryEnterProgressif(1) ? '1' : '0';
            (void)!::write(entree[1], &entre, 1);
            char ordre = 0;
            (void)!::read(sortie[0], &ordre, 1);
            m.Leave();
            ::pause();
            ::_exit(0);
        }
        ::close(entree[1]);
        ::close(sortie[0]);
        ordre_ = sortie[1];
        char entre = 0;
        EXPECT_EQ(::read(entree[0], &entre, 1), 1);
        EXPECT_EQ(entre, '1');
        ::close(entree[0]);
    }
    ~autre_processus() {
        tue();
        ::close(ordre_);
    }
    void quitte() { (void)!::write(ordre_, "q", 1); }
    void tue() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
    int ordre_ = -1;
};

TEST(mutex_multi_try, libre_il_est_pris_a_la_premiere_tentative) {
    QTemporaryDir dossier;
    mutex_multi_try m(nom, dossier.path());
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_TRUE(m.TryEnterProgressif(200));
    EXPECT_LT(millisecondes_depuis(debut), 100);
    m.Leave();
    EXPECT_FALSE(m.TryEnterProgressif(0));
    EXPECT_FALSE(m.TryEnterConstant(0, 5));
}

// The bounded retries fail in about n(n + 1) / 2 ms; a killed holder frees the mutex.
TEST(mutex_multi_try, tenu_par_un_autre_processus_puis_libere_par_sa_mort) {
    QTemporaryDir dossier;
    autre_processus detenteur(dossier.path());
    mutex_multi_try m(nom, dossier.path());
    auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(m.TryEnterProgressif(1));
    EXPECT_GE(millisecondes_depuis(debut), 1);
    debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(m.TryEnterProgressif(20));
    const double duree = millisecondes_depuis(debut);
    EXPECT_GE(duree, 210);
    EXPECT_LT(duree, 2000);
    debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(m.TryEnterConstant(4, 25));
    EXPECT_GE(millisecondes_depuis(debut), 100);

    detenteur.tue();
    EXPECT_TRUE(m.TryEnterProgressif(1));
}

// Held for the first 100 ms: attempt 15 starts after 105 ms of sleep.
TEST(mutex_multi_try, pris_des_que_l_autre_le_quitte) {
    QTemporaryDir dossier;
    autre_processus detenteur(dossier.path());
    mutex_multi_try m(nom, dossier.path());
    const auto debut = std::chrono::steady_clock::now();
    std::thread liberation([&detenteur] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        detenteur.quitte();
    });
    EXPECT_TRUE(m.TryEnterProgressif(200));
    const double duree = millisecondes_depuis(debut);
    liberation.join();
    EXPECT_GE(duree, 100);
    EXPECT_LT(duree, 1500);
}

// Two objects of one process exclude each other too (the server thread and the main thread).
TEST(mutex_multi_try, exclut_aussi_dans_le_meme_processus) {
    QTemporaryDir dossier;
    mutex_multi_try premier(nom, dossier.path());
    mutex_multi_try second(nom, dossier.path());
    ASSERT_TRUE(premier.TryEnterProgressif(1));
    EXPECT_FALSE(second.TryEnterProgressif(1));
    premier.Leave();
    EXPECT_TRUE(second.TryEnterProgressif(1));
}

TEST(mutex_multi_try, refuse_un_dossier_que_d_autres_peuvent_ecrire) {
    QTemporaryDir dossier;
    ASSERT_TRUE(
        QFile::setPermissions(dossier.path(), QFile::permissions(dossier.path()) | QFile::WriteOther));
    mutex_multi_try m(nom, dossier.path());
    EXPECT_FALSE(m.TryEnterProgressif(1));
    mutex_multi_try absent(nom, dossier.filePath("absent"));
    EXPECT_FALSE(absent.TryEnterProgressif(1));
    mutex_multi_try hors_dossier("../evasion", QDir::tempPath());
    EXPECT_FALSE(hors_dossier.TryEnterProgressif(1));
}

} // namespace

namespace {

// Sets environment variables for the life of the object, then puts back what was there.
class environnement_temporaire {
  public:
    void definit(const char* variable, const QByteArray& valeur) {
        avant_.emplace_back(variable, qEnvironmentVariableIsSet(variable), qgetenv(variable));
        qputenv(variable, valeur);
    }
    ~environnement_temporaire() {
        for (auto it = avant_.rbegin(); it != avant_.rend(); ++it) {
            const auto& [variable, defini, valeur] = *it;
            defini ? qputenv(variable, valeur) : qunsetenv(variable);
        }
    }

  private:
    std::vector<std::tuple<const char*, bool, QByteArray>> avant_;
};

} // namespace

// Without a session's runtime folder, the private folder of the temporary folder; when its name is
// not the user's alone (open to others here; another account's folder in the process tests), a
// private one in the user's cache folder, so that the locks still work.
TEST(mutex_multi_try, dossier_par_defaut_a_l_utilisateur_seul) {
    QTemporaryDir racine;
    environnement_temporaire env;
    env.definit("XDG_RUNTIME_DIR", QByteArray());
    env.definit("TMPDIR", QFile::encodeName(racine.filePath("tmp")));
    env.definit("XDG_CACHE_HOME", QFile::encodeName(racine.filePath("cache")));
    ASSERT_TRUE(QDir().mkpath(racine.filePath("tmp")));
    const QString temporaire = racine.filePath(QStringLiteral("tmp/veldarix-runtime-%1").arg(::geteuid()));
    EXPECT_EQ(mutex_multi_try::dossier_par_defaut(), temporaire);
    EXPECT_EQ(veldarix::essais::mode_de(temporaire), 0700u);

    ASSERT_TRUE(QFile::setPermissions(temporaire, QFile::permissions(temporaire) | QFile::WriteOther));
    const QString prive = mutex_multi_try::dossier_par_defaut();
    EXPECT_EQ(prive, racine.filePath(QStringLiteral("cache/veldarix-runtime")));
    mutex_multi_try m(nom, prive);
    EXPECT_TRUE(m.TryEnterProgressif(1));

    // A runtime folder that others may write into is passed over the same way.
    env.definit("XDG_RUNTIME_DIR", QFile::encodeName(temporaire));
    EXPECT_EQ(mutex_multi_try::dossier_par_defaut(), prive);
}
