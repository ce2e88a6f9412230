// "-o" without a display when a plain file stands where the server folder goes: the server says what is
// wrong, in its history and on its standard error, never that it started on an empty path, and waits for
// its folder; once the folder is there it answers.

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

} // namespace
