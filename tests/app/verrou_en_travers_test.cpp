// A lock in the way of a launch that starts, held by another process longer than the instant a look lasts:
// the session's lock held shared (another account's "flock -s", a look stopped by Ctrl+Z), or the mark of a
// launch still starting held exclusive ("flock -x"). The launch waits as it waits for a look, and within a
// few seconds says on standard error which process holds which lock file; a stop signal then ends it at
// once, as a stop ends it at that moment of its start (status 0, and "serveur arrêté" for a server without
// a display; an instant command line ends by the signal, as it always has), having taken nothing. Where the
// lock is let go instead, the launch goes on and serves. "-q" meanwhile, which cannot tell whether a launch
// starts, names what holds the mark.

#include "nom_de_cas.hpp"
#include "serveur_sans_fenetre.hpp"

#include <QElapsedTimer>

#include <csignal>
#include <iostream>
#include <ostream>

namespace {

using ::testing::HasSubstr;

// Which lock is in the way, and how the other process holds it.
enum class verrou { session_partagee, demarrage_exclusif };

struct lancement_retenu {
    const char* nom;
    verrou en_travers;
    const char* option;
    bool affichage;
    // The server settings of an earlier run (every function preferred); none: a first start, whose settings
    // only the program on Qt reads.
    bool reglages;
    // The other process lets go of the lock after the launch said why it waits, instead of a SIGTERM.
    bool lache;
    // How the launch ends on SIGTERM: by the signal (an instant command line), or with status 0, saying
    // this last (nothing where empty).
    bool tue_par_le_signal;
    const char* dit_a_l_arret;
};

void PrintTo(const lancement_retenu& l, std::ostream* flux) {
    *flux << l.nom;
}

// What a server without a display says as a stop ends it.
const char* const arrete = "serveur arrêté";

const lancement_retenu lancements[] = {
    // Taken by the executable before Qt is loaded.
    {"o_session", verrou::session_partagee, "-o", false, true, false, false, arrete},
    {"o_demarrage", verrou::demarrage_exclusif, "-o", false, true, false, false, arrete},
    {"a_demarrage_affichage", verrou::demarrage_exclusif, "-a", true, true, false, false, ""},
    {"o_demarrage_lache", verrou::demarrage_exclusif, "-o", false, true, true, false, ""},
    // Taken by the program on Qt: a first start, the windowed program, a command line that fails with a
    // display and marks itself before it starts the launch that shows its report.
    {"o_session_premier_lancement", verrou::session_partagee, "-o", false, false, false, false, arrete},
    {"a_session_affichage", verrou::session_partagee, "-a", true, true, false, false, ""},
    {"x_demarrage_affichage", verrou::demarrage_exclusif, "-x", true, true, false, true, ""},
};

class verrou_en_travers : public serveur_sans_fenetre {
  protected:
    void SetUp() override {
        prepare_dossiers();
        // The lock files as launches before left them: every account can lock them.
        for (const QString& chemin : {verrou_session(), verrou_demarrage()}) {
            const int d = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            ASSERT_GE(d, 0);
            ::fchmod(d, 0666);
            ::close(d);
        }
    }

    void TearDown() override {
        tenant.closeWriteChannel();
        for (QProcess* processus : {&lancement, &tenant}) {
            if (processus->state() != QProcess::NotRunning && !processus->waitForFinished(10000)) {
                processus->kill();
                processus->waitForFinished(10000);
            }
        }
    }

    QString verrou_demarrage() const {
        return partage() + QStringLiteral("/.org.veldarix.Veldarix.veldarix_6.1_0.start.tmp");
    }

    void ecrit_reglages() const {
        QByteArray reglages(288, '\0');
        reglages[0] = 5;
        reglages[16] = 5;
        ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages);
    }

    // Whether the lock of that file refuses this sort of lock.
    static bool refuse(const QString& chemin, int sorte) {
        const int d = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
        const bool refuse = d >= 0 && ::flock(d, sorte | LOCK_NB) != 0;
        if (d >= 0) {
            ::close(d);
        }
        return refuse;
    }

    // flock holds the lock as long as cat, its command, reads its standard input.
    void tient(verrou v) {
        const bool session = v == verrou::session_partagee;
        fichier_tenu = session ? verrou_session() : verrou_demarrage();
        tenant.start(QStringLiteral("flock"), {session ? QStringLiteral("-s") : QStringLiteral("-x"),
                                               fichier_tenu, QStringLiteral("cat")});
        ASSERT_TRUE(tenant.waitForStarted(5000));
        ASSERT_TRUE(attend([&] { return refuse(fichier_tenu, LOCK_EX); })) << "flock never held the lock";
    }

    // How the launches name the holder: its process and its program.
    QString tenant_decrit() const {
        return QStringLiteral("le processus %1 («\u00A0%2\u00A0») de ce compte")
            .arg(tenant.processId())
            .arg(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(tenant.processId())));
    }

    QString fichier_tenu;
    QProcess tenant;
    QProcess lancement;
};

class lancement_en_attente : public verrou_en_travers,
                             public ::testing::WithParamInterface<lancement_retenu> {};

INSTANTIATE_TEST_SUITE_P(Lancements, lancement_en_attente, ::testing::ValuesIn(lancements),
                         veldarix::nom_de_cas{});

TEST_P(lancement_en_attente, dit_pourquoi_et_s_arrete_sur_signal) {
    const lancement_retenu& l = GetParam();
    if (l.reglages) {
        ecrit_reglages();
    }
    if (l.affichage) {
        affichage = QStringLiteral(":98");
    }
    ASSERT_NO_FATAL_FAILURE(tient(l.en_travers));
    const std::string tenu =
        l.en_travers == verrou::session_partagee
            ? " tient un verrou partagé sur le fichier verrou de la session serveur «\u00A0"
            : " tient un verrou exclusif sur le fichier verrou de démarrage «\u00A0";
    const std::string pourquoi =
        tenant_decrit().toStdString() + tenu + fichier_tenu.toStdString() + "\u00A0»";

    QElapsedTimer duree;
    duree.start();
    demarre(lancement, {QString::fromLatin1(l.option)});
    ASSERT_TRUE(lancement.waitForStarted(5000));
    const QByteArray dit = attend_erreurs(lancement, pourquoi.c_str());
    const qint64 ms_avant_de_dire = duree.elapsed();
    EXPECT_THAT(dit.toStdString(), HasSubstr(pourquoi)) << "nothing said after " << ms_avant_de_dire << " ms";
    ASSERT_EQ(lancement.state(), QProcess::Running) << "the launch did not wait: " << dit.toStdString();

    if (l.lache) {
        tenant.closeWriteChannel();
        EXPECT_THAT(attend_erreurs(lancement, "serveur démarré").toStdString(), HasSubstr("serveur démarré"));
        std::cout << l.nom << " | said why after " << ms_avant_de_dire << " ms\n";
        arrete_par_ordre(lancement);
        return;
    }

    QElapsedTimer arret;
    arret.start();
    ASSERT_EQ(::kill(static_cast<pid_t>(lancement.processId()), SIGTERM), 0);
    const bool fini = lancement.waitForFinished(5000);
    const qint64 ms_avant_la_fin = arret.elapsed();
    if (!fini) {
        // Let go, the lock frees whatever waited for it: how long the launch took then tells.
        tenant.closeWriteChannel();
        ASSERT_TRUE(lancement.waitForFinished(30000));
    }
    erreurs_recues += lancement.readAllStandardError();
    std::cout << l.nom << " | said why after " << ms_avant_de_dire << " ms | ended " << arret.elapsed()
              << " ms after SIGTERM" << (fini ? "" : ", once the lock was let go") << '\n';
    EXPECT_TRUE(fini) << "SIGTERM did not end the launch in 5 s: it ended " << arret.elapsed()
                      << " ms after, once the lock was let go";
    EXPECT_LT(ms_avant_la_fin, 5000);
    if (l.tue_par_le_signal) {
        EXPECT_EQ(lancement.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(lancement.exitCode(), SIGTERM);
    } else {
        EXPECT_EQ(lancement.exitStatus(), QProcess::NormalExit) << erreurs_recues.toStdString();
        EXPECT_EQ(lancement.exitCode(), 0) << erreurs_recues.toStdString();
        const QByteArray fin = erreurs_recues.mid(erreurs_recues.indexOf(QByteArray(pourquoi.c_str())));
        EXPECT_THAT(fin.toStdString(), HasSubstr(l.dit_a_l_arret));
    }
    EXPECT_FALSE(QFileInfo::exists(serveur() + QStringLiteral("/Veldarix.version")))
        << "the launch went further than its wait";
    EXPECT_FALSE(refuse(verrou_session(), LOCK_SH)) << "a server holds the session";
}

// "-q" where no server runs and the mark is held exclusive: it cannot tell whether a launch starts behind
// it, waits as long as it waits for a launch that starts, and then says what holds the mark.
TEST_F(verrou_en_travers, l_arret_nomme_ce_qui_tient_le_demarrage) {
    ecrit_reglages();
    ASSERT_NO_FATAL_FAILURE(tient(verrou::demarrage_exclusif));
    QProcess arret;
    demarre(arret, {QStringLiteral("-q")});
    // Its 30 s wait for a launch still starting, and a margin.
    ASSERT_TRUE(arret.waitForFinished(60000));
    const std::string erreurs = arret.readAllStandardError().toStdString();
    EXPECT_EQ(arret.exitCode(), 1) << erreurs;
    EXPECT_THAT(erreurs, HasSubstr(tenant_decrit().toStdString() +
                                   " tient un verrou exclusif sur le fichier verrou de démarrage «\u00A0" +
                                   verrou_demarrage().toStdString() + "\u00A0»"));
}

} // namespace
