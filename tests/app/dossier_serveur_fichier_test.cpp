// "-o" when a plain file stands where the server folder goes: the server says what is wrong, in its history
// and on its standard error, never that it started on an empty path, and waits for its folder; once the
// folder is there it answers, and "-q" stops it meanwhile.

#include "serveur_sans_fenetre.hpp"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class dossier_serveur_fichier : public serveur_sans_fenetre {};

TEST_F(dossier_serveur_fichier, le_serveur_le_dit_et_attend_son_dossier) {
    ecrit(serveur(), "un fichier à la place du dossier");
    QProcess processus;
    demarre(processus, {QStringLiteral("-o")});
    ASSERT_TRUE(processus.waitForStarted(5000));
    const char* pourquoi = "Le dossier principal du serveur est en réalité un fichier et non un répertoire";
    const std::string dit = attend_erreurs(processus, pourquoi).toStdString();
    EXPECT_THAT(dit, HasSubstr(pourquoi));
    EXPECT_THAT(dit, Not(HasSubstr("dossier «\u00A0\u00A0»")));
    EXPECT_THAT(dit, HasSubstr(QFile::encodeName(serveur()).toStdString()));
    ASSERT_EQ(processus.state(), QProcess::Running) << dit;

    // The folder comes: the server answers in it.
    ASSERT_TRUE(QFile::remove(serveur()));
    ASSERT_TRUE(QDir().mkpath(instructions()));
    depose(QStringLiteral("client.txt"), requete(21, "AB"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_21.txt")), QByteArray("*AB*"));
    arrete_par_ordre(processus);
    EXPECT_EQ(erreurs_recues.count(pourquoi), 1);
    EXPECT_THAT(historique().toStdString(), HasSubstr(pourquoi));
}

// With windows or without, the server says why it waits, and "-q" stops it though no order can be left in
// a server folder that is not there.
TEST_F(dossier_serveur_fichier, le_serveur_qui_attend_le_dit_et_s_arrete_sur_ordre) {
    const char* pourquoi = "Le dossier principal du serveur est en réalité un fichier et non un répertoire";
    ecrit(serveur(), "un fichier à la place du dossier");
    for (const bool fenetres : {false, true}) {
        SCOPED_TRACE(fenetres ? "with windows" : "without windows");
        const qsizetype dits = historique().count(pourquoi);
        // Its windows on the offscreen platform.
        affichage = fenetres ? QStringLiteral(":0") : QString();
        QProcess processus;
        demarre(processus, {QStringLiteral("-o")});
        ASSERT_TRUE(processus.waitForStarted(5000));
        erreurs_recues.clear();
        EXPECT_THAT(attend_erreurs(processus, pourquoi).toStdString(), HasSubstr(pourquoi));
        EXPECT_TRUE(attend([&] { return historique().count(pourquoi) > dits; }))
            << historique().toStdString();
        affichage.clear();
        const issue_processus arret = lance({QStringLiteral("-q")});
        EXPECT_EQ(arret.code, 0) << arret.erreurs.toStdString();
        EXPECT_TRUE(processus.waitForFinished(20000));
        EXPECT_EQ(processus.exitStatus(), QProcess::NormalExit);
    }
}

} // namespace
