// The orders of launches outside a server's namespaces reach it: a server in a PID namespace of its own
// (a container, a sandbox), a server or a launch kept from the machine's boot id. "-q" ends with status 0
// once the server has ended on its order, without SIGTERM; the orders to show the window, to restore a
// state file and to show an error are carried out (the windowless server says each on its standard
// error), and none is removed as an order for another server. A server in a time namespace of its own
// counts its start otherwise than the launches outside: it removes their orders unread, and "-q" says that
// its order was removed, not that the server took it, before it stops the server by SIGTERM.
// The namespaces are made with unshare (util-linux) as root: elsewhere the rows say so and skip.

#include "app/ordres_au_serveur.hpp"
#include "autre_compte.hpp"
#include "nom_de_cas.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/ordres_internes.hpp"

#include <optional>
#include <ostream>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

enum class lieu {
    espace_de_processus,         // the server in a PID namespace of its own, with its own /proc
    amorcage_cache_au_serveur,   // the server's /proc/sys/kernel/random/boot_id reads empty
    amorcage_cache_au_lancement, // the launch's does
    espace_de_temps,             // the server in a time namespace of its own
};

// The order: "-q", "-z" (an error report that the server shows), or the orders of a launch that asks for
// the server's window or for a state file, left by the launches' own code from this process.
enum class ordre { arret, erreur, fenetre, etat };

struct cas_espace {
    const char* nom;
    lieu ou;
    ordre quoi;
};

void PrintTo(const cas_espace& c, std::ostream* flux) {
    *flux << c.nom;
}

const cas_espace espaces[] = {
    {"espace_pid_arret", lieu::espace_de_processus, ordre::arret},
    {"espace_pid_erreur", lieu::espace_de_processus, ordre::erreur},
    {"espace_pid_fenetre", lieu::espace_de_processus, ordre::fenetre},
    {"espace_pid_etat", lieu::espace_de_processus, ordre::etat},
    {"amorcage_serveur_arret", lieu::amorcage_cache_au_serveur, ordre::arret},
    {"amorcage_serveur_erreur", lieu::amorcage_cache_au_serveur, ordre::erreur},
    {"amorcage_serveur_fenetre", lieu::amorcage_cache_au_serveur, ordre::fenetre},
    {"amorcage_lancement_arret", lieu::amorcage_cache_au_lancement, ordre::arret},
    {"amorcage_lancement_erreur", lieu::amorcage_cache_au_lancement, ordre::erreur},
    {"espace_temps_arret", lieu::espace_de_temps, ordre::arret},
};

// The program and its first arguments that run a program in that place.
QStringList dans(lieu ou) {
    switch (ou) {
    case lieu::espace_de_processus:
        return {QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--mount-proc"),
                QStringLiteral("--kill-child")};
    case lieu::amorcage_cache_au_serveur:
    case lieu::amorcage_cache_au_lancement:
        return {
            QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("/bin/sh"),
            QStringLiteral("-c"),
            QStringLiteral(R"(mount --bind /dev/null /proc/sys/kernel/random/boot_id && exec "$0" "$@")")};
    case lieu::espace_de_temps:
        return {QStringLiteral("unshare"), QStringLiteral("--time"), QStringLiteral("--boottime"),
                QStringLiteral("86400"), QStringLiteral("--kill-child")};
    }
    return {};
}

// Why a program cannot be run in that place here; empty when it can.
std::string sans_espace(lieu ou) {
    if (::geteuid() != 0) {
        return "the namespaces are made with unshare, which only root may use here";
    }
    QProcess essai;
    const QStringList lanceur = dans(ou);
    essai.start(lanceur.first(), lanceur.mid(1) + QStringList{QStringLiteral("/bin/true")});
    if (!essai.waitForFinished(10000) || essai.exitStatus() != QProcess::NormalExit ||
        essai.exitCode() != 0) {
        return "this machine does not allow " + lanceur.join(u' ').toStdString() + ": " +
               essai.readAllStandardError().toStdString();
    }
    return {};
}

class serveur_dans_un_espace : public autre_compte_test, public ::testing::WithParamInterface<cas_espace> {
  protected:
    void TearDown() override {
        qunsetenv("VELDARIX_SHARED_DIR");
        if (configuration_de_l_essai_) {
            qputenv("XDG_CONFIG_HOME", *configuration_de_l_essai_);
        }
    }

    // Leaves the order as a launch does, from this process, outside the server's namespaces, with the
    // folders of the test's launches.
    QString laisse(veldarix::serveur::ordre_interne quoi, const QString& argument = {}) {
        configuration_de_l_essai_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("VELDARIX_SHARED_DIR", QFile::encodeName(partage()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration()));
        return veldarix::app::ecrit_instruction_interne(quoi, veldarix::serveur::mode_localisation::open,
                                                        argument);
    }

  private:
    std::optional<QByteArray> configuration_de_l_essai_;
};

INSTANTIATE_TEST_SUITE_P(Cas, serveur_dans_un_espace, ::testing::ValuesIn(espaces), veldarix::nom_de_cas{});

TEST_P(serveur_dans_un_espace, les_ordres_du_dehors_lui_parviennent) {
    const cas_espace& c = GetParam();
    if (const std::string raison = sans_espace(c.ou); !raison.empty()) {
        GTEST_SKIP() << raison;
    }
    const bool lancement_cache = c.ou == lieu::amorcage_cache_au_lancement;
    QProcess processus;
    lanceur = lancement_cache ? QStringList() : dans(c.ou);
    demarre_serveur(processus);
    lanceur = lancement_cache ? dans(c.ou) : QStringList();
    ASSERT_EQ(processus.state(), QProcess::Running);

    switch (c.quoi) {
    case ordre::arret: {
        const issue_processus arret = lance({QStringLiteral("-q")});
        EXPECT_EQ(arret.code, 0) << arret.erreurs.toStdString();
        EXPECT_FALSE(verrou_pris()) << "\"-q\" ended while its server still held the session";
        if (c.ou == lieu::espace_de_temps) {
            EXPECT_THAT(arret.erreurs.toStdString(), HasSubstr("arrêté par le signal SIGTERM"));
            EXPECT_THAT(arret.erreurs.toStdString(), HasSubstr("a été retiré"));
            EXPECT_THAT(arret.erreurs.toStdString(), Not(HasSubstr("a pris l'ordre")));
        } else {
            EXPECT_THAT(arret.erreurs.toStdString(), Not(HasSubstr("SIGTERM")));
        }
        break;
    }
    case ordre::erreur: {
        const issue_processus lancement = lance({QStringLiteral("-z")});
        EXPECT_EQ(lancement.code, 1);
        // The report of the launch, which the server shows in its place.
        const char* rapport = " -z\nmais n'a pas pu être interprété";
        EXPECT_THAT(attend_erreurs(processus, rapport).toStdString(), HasSubstr(rapport))
            << lancement.erreurs.toStdString();
        break;
    }
    case ordre::fenetre:
        EXPECT_EQ(laisse(veldarix::serveur::ordre_interne::montre), QString());
        EXPECT_THAT(attend_erreurs(processus, "aucune fenêtre à montrer").toStdString(),
                    HasSubstr("aucune fenêtre à montrer"));
        break;
    case ordre::etat: {
        const QString etat = racine.filePath(QStringLiteral("etat.veldarix"));
        EXPECT_EQ(laisse(veldarix::serveur::ordre_interne::etat, etat), QString());
        const std::string attendu = "«\u00A0" + etat.toStdString() + "\u00A0» ne peut pas être restauré";
        EXPECT_THAT(attend_erreurs(processus, attendu.c_str()).toStdString(), HasSubstr(attendu));
        break;
    }
    }
    lanceur.clear();
    if (c.quoi != ordre::arret) {
        lance({QStringLiteral("-q")});
    }
    EXPECT_TRUE(processus.waitForFinished(20000)) << "the server runs on";
    EXPECT_EQ(processus.exitStatus(), QProcess::NormalExit);
    erreurs_recues += processus.readAllStandardError();
    if (c.ou != lieu::espace_de_temps) {
        EXPECT_THAT(erreurs_recues.toStdString(), Not(HasSubstr("ne s'adresse pas à ce serveur")));
    }
    EXPECT_THAT(erreurs_recues.toStdString(), HasSubstr("serveur arrêté"));
    if (processus.state() != QProcess::NotRunning) {
        processus.kill();
        processus.waitForFinished(10000);
    }
}

} // namespace
