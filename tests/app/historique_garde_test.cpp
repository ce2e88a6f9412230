// The server's error history keeps only the kept count of entries once the program has quit, by whatever
// road it quits and whether or not an error window is on screen then; and while no server collects them,
// the deposited errors stay bounded too. A rewrite of the history that a kill cut short leaves nothing
// behind once a server has started again.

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

// A process killed while it rewrote the history or the deposit leaves the temporary it wrote: a server
// that starts removes those, the history's and the deposit's own, and nothing else of the folder.
TEST_F(historique_garde, temporaires_d_une_reecriture_interrompue_retires_au_demarrage) {
    enum class genre { fichier, dossier, lien };
    struct entree_essayee {
        const char* nom;
        genre g;
        bool retiree;
    };
    const entree_essayee table[] = {
        {".Veldarix_Server_Errors.txt.Ab3xYz", genre::fichier, true},
        {".Veldarix_Server_New_Errors.txt.000000", genre::fichier, true},
        {".Veldarix_Server_Errors.txt.Ab3xY", genre::fichier, false},
        {".Veldarix_Server_Errors.txt.Ab3xYz7", genre::fichier, false},
        {"Veldarix_Server_Errors.txt.Ab3xYz", genre::fichier, false},
        // The temporary of another file, which another instance may be writing now.
        {".Veldarix_6.1_0_server.prefs.Ab3xYz", genre::fichier, false},
        {".Veldarix_Server_Errors.txt.dossie", genre::dossier, false},
        {".Veldarix_Server_Errors.txt.lienxx", genre::lien, false},
    };
    const auto chemin = [this](const entree_essayee& e) {
        return preferences() + u'/' + QString::fromLatin1(e.nom);
    };
    // A link is there even while it leads nowhere.
    const auto present = [](const QString& c) { return QFileInfo(c).isSymLink() || QFileInfo::exists(c); };
    const QByteArray historique_d_avant = "@avant\nUne entrée d'une session précédente.\n";
    ecrit(preferences() + QStringLiteral("/Veldarix_Server_Errors.txt"), historique_d_avant);
    for (const entree_essayee& e : table) {
        switch (e.g) {
        case genre::fichier:
            ecrit(chemin(e), "@moitié d'une réécriture");
            break;
        case genre::dossier:
            ASSERT_TRUE(QDir().mkpath(chemin(e)));
            break;
        case genre::lien:
            ASSERT_TRUE(QFile::link(QStringLiteral("Veldarix_Server_Errors.txt"), chemin(e)));
            break;
        }
    }
    QProcess serveur;
    demarre_serveur(serveur);
    for (const entree_essayee& e : table) {
        if (e.retiree) {
            EXPECT_TRUE(attend([&] { return !present(chemin(e)); })) << e.nom;
        }
    }
    for (const entree_essayee& e : table) {
        EXPECT_EQ(present(chemin(e)), !e.retiree) << e.nom;
    }
    arrete_par_ordre(serveur);
    EXPECT_TRUE(historique().startsWith(historique_d_avant)) << historique().toStdString();
}

} // namespace
