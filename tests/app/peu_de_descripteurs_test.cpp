// A server whose process may open too few files at once (ulimit -n) to serve says so and ends at once,
// rather than run deaf to requests and to "-q"; with enough, it serves, and stops on "-q" as on a
// signal. Whatever fails while it starts, the stop signals, held back meanwhile, still reach it.

#include "serveur_sans_fenetre.hpp"

#include <gmock/gmock.h>

#include <csignal>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* trop_peu = "ne peut ouvrir que";

struct limite_essayee {
    int descripteurs;
    bool sert;
    int signal; // what stops a server that serves: 0 for "-q", or the signal
};

class peu_de_descripteurs : public serveur_sans_fenetre {};

TEST_F(peu_de_descripteurs, sert_ou_dit_ce_qui_lui_manque) {
    const limite_essayee table[] = {
        {6, false, 0}, {8, false, 0},       {10, false, 0},       {63, false, 0},
        {64, true, 0}, {64, true, SIGTERM}, {1024, true, SIGINT},
    };
    int numero = 0;
    for (const limite_essayee& l : table) {
        SCOPED_TRACE("ulimit -n " + std::to_string(l.descripteurs) + ", signal " + std::to_string(l.signal));
        erreurs_recues.clear();
        lanceur = {QStringLiteral("prlimit"), QStringLiteral("--nofile=%1:%1").arg(l.descripteurs),
                   QStringLiteral("--")};
        QProcess serveur;
        demarre(serveur, {QStringLiteral("-o")});
        // Only the server runs under the limit.
        lanceur.clear();
        ASSERT_TRUE(serveur.waitForStarted(5000));
        if (!l.sert) {
            EXPECT_TRUE(serveur.waitForFinished(20000));
            erreurs_recues = serveur.readAllStandardError();
            EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(serveur.exitCode(), 1);
            EXPECT_EQ(erreurs_recues.count(trop_peu), 1) << erreurs_recues.toStdString();
            EXPECT_THAT(erreurs_recues.toStdString(),
                        HasSubstr(trop_peu + (' ' + std::to_string(l.descripteurs) + ' ')));
            EXPECT_THAT(erreurs_recues.toStdString(), Not(HasSubstr("serveur démarré")));
            continue;
        }
        ASSERT_THAT(attend_erreurs(serveur, "serveur démarré").toStdString(), HasSubstr("serveur démarré"));
        ++numero;
        depose(QStringLiteral("r%1.txt").arg(numero), requete(numero, "A"));
        const QString resultat = resultats() + QStringLiteral("/Result_%1.txt").arg(numero);
        EXPECT_EQ(attend_fichier(resultat), QByteArray("*A*"));
        QFile::remove(resultat);
        if (l.signal == 0) {
            arrete_par_ordre(serveur);
        } else {
            ASSERT_EQ(::kill(static_cast<pid_t>(serveur.processId()), l.signal), 0);
            attend_fin(serveur);
        }
        EXPECT_EQ(erreurs_recues.count(trop_peu), 0) << erreurs_recues.toStdString();
    }
}

// Without the pipe through which a stop signal asks for a clean quit (no descriptor left, or the system's
// table of open files full), the server says so once, and a stop signal still ends it.
TEST_F(peu_de_descripteurs, sans_tube_un_signal_l_arrete_encore) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), QStringLiteral("pipe2:24"));
        QProcess serveur;
        demarre_serveur(serveur);
        variables_en_plus.clear();
        constexpr const char* sans_arret_propre = "s'arrêter proprement";
        EXPECT_THAT(attend_erreurs(serveur, sans_arret_propre).toStdString(), HasSubstr(sans_arret_propre));
        ASSERT_EQ(::kill(static_cast<pid_t>(serveur.processId()), signal), 0);
        EXPECT_TRUE(serveur.waitForFinished(10000));
        erreurs_recues += serveur.readAllStandardError();
        EXPECT_EQ(erreurs_recues.count(sans_arret_propre), 1) << erreurs_recues.toStdString();
    }
}

} // namespace
