// Every launch meets the session of its server folder held by whatever may hold it, on every kind of
// display. A launch whose order would reach no Veldarix server of its account says so, naming the holder,
// and ends with status 1; none ends with status 0 having done nothing, and none aborts. The launches run
// under an ordinary account (setpriv), which knows another account's processes only by what the system
// shows every account.

#include "affichages_inutilisables.hpp"
#include "autre_compte.hpp"
#include "xvfb_prive.hpp"

#include <QElapsedTimer>
#include <QLocalServer>

#include <functional>
#include <iostream>

namespace {

using ::testing::HasSubstr;

// What may hold the session.
struct detenteur {
    const char* quoi;
    QStringList programme; // what keeps the lock; none when nothing holds it
    QString decrit;      // how a launch names it (%1: its process); empty when it reads the launches' orders
    bool veldarix;       // it starts as "veldarix -o" does, with its start line
    bool dossiers_a_lui; // with a home, configuration and runtime folder of its own account
};

struct affichage_essai {
    const char* quoi;
    QString x;       // DISPLAY
    QString wayland; // WAYLAND_DISPLAY
};

class session_tenue : public autre_compte_test {
  protected:
    void SetUp() override {
        autre_compte_test::SetUp();
        EXIGE_UN_AUTRE_COMPTE();
        sert_sous_le_compte_du_serveur();
        // The lock file as the first server made it: every account can lock it.
        const int d =
            ::open(QFile::encodeName(verrou_session()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(d, 0);
        ::fchmod(d, 0666);
        ::close(d);
        sans_affichage_ = environnement();
        // Root's server has a home, configuration and runtime folder of its own; the server folder is shared.
        autre_compte_env_ = sans_affichage_;
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const QString dossier = racine.filePath(QStringLiteral("root_") + QString::fromLatin1(variable));
            ASSERT_TRUE(QDir().mkpath(dossier));
            autre_compte_env_.insert(QString::fromLatin1(variable), dossier);
        }
    }

    QString ordre_en_attente() const {
        return instructions() + QStringLiteral("/Veldarix_instruction_interne.txt");
    }

    // Starts what holds the session, and waits until it holds it.
    void tient_la_session(QProcess& processus, const detenteur& d) {
        processus.setProcessEnvironment(d.dossiers_a_lui ? autre_compte_env_ : sans_affichage_);
        processus.start(d.programme.first(), d.programme.mid(1));
        ASSERT_TRUE(processus.waitForStarted(5000)) << d.quoi;
        if (d.veldarix) {
            erreurs_recues.clear();
            ASSERT_THAT(attend_erreurs(processus, "serveur démarré").toStdString(),
                        HasSubstr("serveur démarré"))
                << d.quoi;
        }
        ASSERT_TRUE(attend([&] { return verrou_pris(); })) << d.quoi;
    }

    // A launch that took the session runs until "-q" stops it.
    void arrete_le_lancement(QProcess& lancement) {
        lance({QStringLiteral("-q")});
        if (!lancement.waitForFinished(20000)) {
            lancement.terminate();
            EXPECT_TRUE(lancement.waitForFinished(10000));
        }
    }

    QProcessEnvironment sans_affichage_;
    QProcessEnvironment autre_compte_env_;
};

TEST_F(session_tenue, aucun_lancement_ne_finit_sans_rien_faire) {
    const QString veldarix = QStringLiteral(VELDARIX_EXECUTABLE);
    const QString demande = racine.filePath(QStringLiteral("demande.txt"));
    ecrit(demande, "\xC2\xA7Veldarix\n13\nP0100\n400638133393");
    const QString resultat = resultats() + QStringLiteral("/Result_13.txt");

    QProcess xvfb;
    const QString vivant = demarre_xvfb(xvfb);
    ASSERT_FALSE(vivant.isEmpty());
    QLocalServer compositeur;
    const QString wayland = ecoute_comme_compositeur(compositeur, racine.filePath(QStringLiteral("runtime")));
    ASSERT_FALSE(wayland.isEmpty());
    const affichage_essai affichages[] = {
        {"none", {}, {}},
        {"dead X", numero_sans_serveur(), {}},
        {"live X", vivant, {}},
        {"Wayland without its platform", {}, wayland},
    };

    const QStringList ce_compte = sous_le_compte(compte_du_serveur);
    const QStringList autre = sous_le_compte(autre_compte);
    const detenteur detenteurs[] = {
        {"nothing", {}, {}, false, false},
        {"a Veldarix server of this account",
         ce_compte + QStringList{veldarix, QStringLiteral("-o")},
         {},
         true,
         false},
        {"a Veldarix server of another account",
         {veldarix, QStringLiteral("-o")},
         QStringLiteral("le serveur Veldarix (processus %1) d'un autre compte (uid 0)"),
         true,
         true},
        {"flock of another account",
         autre + QStringList{QStringLiteral("flock"), QStringLiteral("-x"), verrou_session(),
                             QStringLiteral("cat")},
         QStringLiteral("le processus %1 («\u00A0flock\u00A0») d'un autre compte (uid 65534)"), false, false},
        // flock locks the shell's descriptor and ends; cat, which the shell becomes, keeps the lock.
        {"a lock left by a process that ended",
         {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
          QStringLiteral(R"(exec 9<>"$1" && flock -x 9 && exec cat)"), QStringLiteral("sh"),
          verrou_session()},
         QStringLiteral("un processus inconnu"),
         false,
         false},
    };
    const QStringList formes[] = {{},
                                  {QStringLiteral("-o")},
                                  {QStringLiteral("-w")},
                                  {QStringLiteral("-a")},
                                  {QStringLiteral("-r")},
                                  {QStringLiteral("-q")},
                                  {QStringLiteral("-p"), demande}};

    variables_en_plus.insert(QStringLiteral("QT_QPA_PLATFORM"),
                             QString()); // Qt's own choice, as on a desktop
    for (const detenteur& d : detenteurs) {
        SCOPED_TRACE(d.quoi);
        QProcess tenant;
        for (const affichage_essai& a : affichages) {
            SCOPED_TRACE(a.quoi);
            for (const QStringList& forme : formes) {
                const QString ligne = (QStringList{QStringLiteral("veldarix")} + forme).join(u' ');
                SCOPED_TRACE(ligne.toStdString());
                if (!d.programme.isEmpty() && tenant.state() == QProcess::NotRunning) {
                    tient_la_session(tenant, d);
                }
                affichage = a.x;
                variables_en_plus.insert(QStringLiteral("WAYLAND_DISPLAY"), a.wayland);
                QProcess lancement;
                QElapsedTimer duree;
                duree.start();
                demarre(lancement, forme);
                lancement.closeWriteChannel();
                // Nothing holds the session: the launch takes it, and runs or ends by itself.
                const bool a_pris = d.programme.isEmpty() && attend([&] {
                                        return lancement.waitForFinished(20) ||
                                               lancement.state() == QProcess::NotRunning || verrou_pris();
                                    }) &&
                                    lancement.state() != QProcess::NotRunning;
                if (a_pris) {
                    arrete_le_lancement(lancement);
                }
                ASSERT_TRUE(lancement.state() == QProcess::NotRunning || lancement.waitForFinished(20000));
                const int code = lancement.exitStatus() == QProcess::NormalExit ? lancement.exitCode() : -1;
                const std::string erreurs = lancement.readAllStandardError().toStdString();
                std::cout << d.quoi << " | " << a.quoi << " | " << ligne.toStdString() << " | "
                          << (a_pris ? "ran" : std::to_string(code)) << " | " << duree.elapsed() << " ms\n";
                EXPECT_EQ(lancement.exitStatus(), QProcess::NormalExit) << erreurs;
                EXPECT_TRUE(code == 0 || code == 1) << code << ' ' << erreurs;
                const bool instantane = forme.value(0) == u"-p";
                if (instantane) {
                    EXPECT_EQ(code, 0) << erreurs;
                    EXPECT_TRUE(QFile::remove(resultat)) << "the request was answered";
                } else if (!d.decrit.isEmpty()) {
                    const QString qui =
                        d.decrit.contains(u"%1") ? d.decrit.arg(tenant.processId()) : d.decrit;
                    EXPECT_EQ(code, 1) << erreurs;
                    EXPECT_THAT(erreurs, HasSubstr(qui.toStdString() + " tient"));
                    EXPECT_FALSE(QFileInfo::exists(ordre_en_attente())) << "no order is left for it";
                    EXPECT_EQ(tenant.state(), QProcess::Running);
                } else if (code == 1) {
                    EXPECT_FALSE(erreurs.empty()) << "the launch says why";
                } else if (!d.programme.isEmpty()) {
                    // A server of this account takes the order it was left, or needed none.
                    EXPECT_TRUE(attend([&] { return !QFileInfo::exists(ordre_en_attente()); }));
                    if (forme.value(0) == u"-q") {
                        EXPECT_TRUE(tenant.waitForFinished(20000)) << "the server quit";
                    }
                } else if (!a_pris) {
                    EXPECT_EQ(forme.value(0), u"-q") << "only the order to quit has nothing to do";
                }
                QFile::remove(ordre_en_attente());
            }
        }
        if (tenant.state() != QProcess::NotRunning) {
            if (d.veldarix) {
                tenant.terminate();
            }
            tenant.closeWriteChannel();
            EXPECT_TRUE(tenant.waitForFinished(20000));
        }
    }
}

} // namespace
