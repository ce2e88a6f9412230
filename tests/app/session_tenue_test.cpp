// Every launch meets the session of its server folder held by whatever may hold it, on every kind of
// display. A launch whose order would reach no Veldarix server of its account says so, naming the holder,
// and ends with status 1; so does a launch that asks for a window of a server of its account that runs
// without any, naming that server and how to stop it, in an alert of its own too where it has a display.
// None ends with status 0 having done nothing, every one that does shows its effect, and none aborts. The
// launches run under an ordinary account (setpriv), which knows another account's processes only by what
// the system shows every account.

#include "affichages_inutilisables.hpp"
#include "autre_compte.hpp"
#include "bureau_x11.hpp"
#include "tests/support/captures.hpp"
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
    bool veldarix;       // a Veldarix server, started as "veldarix -o"
    bool dossiers_a_lui; // with a home, configuration and runtime folder of its own account
    bool fenetres;       // on the live display, its window out of sight; else without a display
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
    void tient_la_session(QProcess& processus, const detenteur& d, const QString& vivant) {
        QProcessEnvironment env = d.dossiers_a_lui ? autre_compte_env_ : sans_affichage_;
        if (d.fenetres) {
            env.insert(QStringLiteral("DISPLAY"), vivant);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        processus.setProcessEnvironment(env);
        processus.start(d.programme.first(), d.programme.mid(1));
        ASSERT_TRUE(processus.waitForStarted(5000)) << d.quoi;
        if (d.veldarix && !d.fenetres) {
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
    const QString etat = racine.filePath(QStringLiteral("etat.veldarix"));
    ecrit(etat, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix>\n</veldarix>\n");

    QProcess xvfb;
    const QString vivant = demarre_xvfb(xvfb);
    ASSERT_FALSE(vivant.isEmpty());
    const bureau_x11 bureau(vivant);
    ASSERT_TRUE(bureau.connecte());
    const QString captures = veldarix::test::dossier_captures() + QStringLiteral("/session_tenue");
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
        {"nothing", {}, {}, false, false, false},
        {"a Veldarix server of this account without a display",
         ce_compte + QStringList{veldarix, QStringLiteral("-o")},
         {},
         true,
         false,
         false},
        {"a Veldarix server of this account with its window",
         ce_compte + QStringList{veldarix, QStringLiteral("-o")},
         {},
         true,
         false,
         true},
        {"a Veldarix server of another account",
         {veldarix, QStringLiteral("-o")},
         QStringLiteral("le serveur Veldarix (processus %1) d'un autre compte (uid 0)"),
         true,
         true,
         false},
        {"flock of another account",
         autre + QStringList{QStringLiteral("flock"), QStringLiteral("-x"), verrou_session(),
                             QStringLiteral("cat")},
         QStringLiteral("le processus %1 («\u00A0flock\u00A0») d'un autre compte (uid 65534)"), false, false,
         false},
        // flock locks the shell's descriptor and ends; cat, which the shell becomes, keeps the lock.
        {"a lock left by a process that ended",
         {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
          QStringLiteral(R"(exec 9<>"$1" && flock -x 9 && exec cat)"), QStringLiteral("sh"),
          verrou_session()},
         QStringLiteral("un processus inconnu"),
         false,
         false,
         false},
    };
    const QStringList formes[] = {{},
                                  {QStringLiteral("-o")},
                                  {QStringLiteral("-w")},
                                  {QStringLiteral("-a")},
                                  {QStringLiteral("-r")},
                                  {QStringLiteral("-q")},
                                  {QStringLiteral("-p"), demande},
                                  {etat}};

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
                    tient_la_session(tenant, d, vivant);
                }
                const bool affichage_vivant = a.x == vivant;
                const QString option = forme.value(0);
                const bool instantane = option == u"-p";
                const bool arret = option == u"-q";
                // What the launch asks of a running Veldarix of its account: to show its window, or to
                // restore the state file, which shows it too. Without a display, "-o" asks nothing: it
                // would start a server of its own.
                const bool demande_fenetre = !instantane && !arret && (option != u"-o" || affichage_vivant);
                const bool serveur_de_ce_compte = d.veldarix && d.decrit.isEmpty();
                // Its window is out of sight until the launch asks for it.
                if (serveur_de_ce_compte && d.fenetres) {
                    EXPECT_TRUE(bureau.fenetres_visibles(tenant.processId()).empty());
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
                // The alert that the launch shows on a display: looked at, then closed from its close box.
                const bool alerte =
                    serveur_de_ce_compte && !d.fenetres && demande_fenetre && affichage_vivant;
                if (alerte) {
                    std::vector<bureau_x11::fenetre> vues;
                    EXPECT_TRUE(attend([&] {
                        vues = bureau.fenetres_visibles(lancement.processId());
                        return !vues.empty() || lancement.state() == QProcess::NotRunning;
                    }));
                    EXPECT_EQ(vues.size(), 1u) << "an alert of its own";
                    if (!vues.empty()) {
                        EXPECT_TRUE(attend([&] { return bureau.peinte(vues.front().rect_client); }))
                            << "it is drawn";
                        const QString nom = option.isEmpty()          ? QStringLiteral("simple")
                                            : option.startsWith(u'-') ? option.mid(1)
                                                                      : QStringLiteral("etat");
                        bureau.photographie(captures + QStringLiteral("/alerte_%1.png").arg(nom));
                        bureau.demande_fermeture(vues.front().client);
                    }
                }
                ASSERT_TRUE(lancement.state() == QProcess::NotRunning || lancement.waitForFinished(20000));
                const int code = lancement.exitStatus() == QProcess::NormalExit ? lancement.exitCode() : -1;
                const std::string erreurs = lancement.readAllStandardError().toStdString();
                std::cout << d.quoi << " | " << a.quoi << " | " << ligne.toStdString() << " | "
                          << (a_pris ? "ran" : std::to_string(code)) << " | " << duree.elapsed() << " ms\n";
                EXPECT_EQ(lancement.exitStatus(), QProcess::NormalExit) << erreurs;
                EXPECT_TRUE(code == 0 || code == 1) << code << ' ' << erreurs;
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
                } else if (serveur_de_ce_compte && arret) {
                    EXPECT_EQ(code, 0) << erreurs;
                    EXPECT_TRUE(tenant.waitForFinished(20000)) << "the server quit";
                } else if (serveur_de_ce_compte && !demande_fenetre) {
                    EXPECT_EQ(code, 1) << erreurs;
                    EXPECT_THAT(erreurs,
                                HasSubstr(QStringLiteral("un autre serveur Veldarix (processus %1) tient "
                                                         "déjà la session")
                                              .arg(tenant.processId())
                                              .toStdString()));
                } else if (serveur_de_ce_compte && d.fenetres) {
                    // It takes the order, and its window comes on screen.
                    EXPECT_EQ(code, 0) << erreurs;
                    EXPECT_TRUE(attend([&] { return !QFileInfo::exists(ordre_en_attente()); }));
                    EXPECT_TRUE(attend([&] { return !bureau.fenetres_visibles(tenant.processId()).empty(); }))
                        << "its window is on screen";
                } else if (serveur_de_ce_compte) {
                    // It has no window to show: the launch says so, with the server and how to stop it.
                    EXPECT_EQ(code, 1) << erreurs;
                    EXPECT_THAT(erreurs, HasSubstr(QStringLiteral("(processus %1) fonctionne sans affichage")
                                                       .arg(tenant.processId())
                                                       .toStdString()));
                    EXPECT_THAT(erreurs, HasSubstr("«\u00A0veldarix -q\u00A0»"));
                    EXPECT_FALSE(QFileInfo::exists(ordre_en_attente())) << "no order is left for it";
                    EXPECT_EQ(tenant.state(), QProcess::Running);
                } else if (code == 1) {
                    EXPECT_FALSE(erreurs.empty()) << "the launch says why";
                } else if (!a_pris) {
                    EXPECT_EQ(option, u"-q") << "only the order to quit has nothing to do";
                }
                QFile::remove(ordre_en_attente());
                // A window shown stays so: the next launch meets a server whose window is out of sight again.
                if (d.fenetres && tenant.state() != QProcess::NotRunning) {
                    tenant.terminate();
                    EXPECT_TRUE(tenant.waitForFinished(20000));
                }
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
