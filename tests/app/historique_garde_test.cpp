// The server's error history keeps only the kept count of entries once the program has quit, by whatever
// road it quits and whether or not an error window is on screen then; and while no server collects them,
// the deposited errors stay bounded too.

#include "serveur_sans_fenetre.hpp"

#include <QDir>

#include <gmock/gmock.h>

#include <csignal>

namespace {

struct route_de_sortie {
    const char* nom;
    bool avec_fenetres; // the windowed server (offscreen), or the daemon
    int signal;         // 0: the order to quit, "-q"
};

class historique_garde : public serveur_sans_fenetre {
  protected:
    // Entries of the history: each begins with a stamp line, "@" first.
    qsizetype entrees() const {
        qsizetype n = 0;
        for (const QByteArray& ligne : historique().split('\n')) {
            n += ligne.startsWith('@') ? 1 : 0;
        }
        return n;
    }

    // Report type 2 (logged only: no window ever shows them), 5 errors kept, the server alone preferred.
    void reglages_journal_seul() {
        QByteArray reglages(288, '\0');
        reglages[0] = 3;
        reglages[8] = 2;
        reglages[16] = 5;
        ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages);
    }
};

TEST_F(historique_garde, garde_son_compte_a_chaque_sortie) {
    const route_de_sortie routes[] = {
        {"daemon, -q", false, 0},          {"daemon, SIGTERM", false, SIGTERM},
        {"windows, -q", true, 0},          {"windows, SIGTERM", true, SIGTERM},
        {"windows, SIGINT", true, SIGINT}, {"windows, SIGHUP", true, SIGHUP},
    };
    for (const route_de_sortie& r : routes) {
        SCOPED_TRACE(r.nom);
        QFile::remove(preferences() + QStringLiteral("/Veldarix_Server_Errors.txt"));
        QFile::remove(preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt"));
        QDir(erreurs()).removeRecursively();
        reglages_journal_seul();
        affichage = r.avec_fenetres ? QStringLiteral(":veldarix-essai") : QString();
        QProcess serveur;
        demarre(serveur, {QStringLiteral("-o")});
        ASSERT_TRUE(serveur.waitForStarted(5000));
        ASSERT_TRUE(attend([&] { return QFileInfo::exists(instructions()); }));
        // One after the other, so that the last is the newest entry.
        for (int i = 1; i <= 7; ++i) {
            depose(QStringLiteral("mauvais%1.txt").arg(i), "sans entête");
            ASSERT_TRUE(attend([&] { return entrees() >= i; })) << historique().toStdString();
        }
        if (r.signal == 0) {
            EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
        } else {
            ASSERT_EQ(::kill(static_cast<pid_t>(serveur.processId()), r.signal), 0);
        }
        ASSERT_TRUE(serveur.waitForFinished(20000));
        EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(entrees(), 5) << historique().toStdString();
        EXPECT_THAT(historique().toStdString(), ::testing::HasSubstr("mauvais7.txt")) << "the newest stay";
    }
}

} // namespace
