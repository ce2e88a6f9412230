// "-o" where the kernel refuses to watch the Instructions folder (the account has used all its
// inotify instances, or all its watches): the server says once that it looks at the folder now and
// then instead, answers the requests dropped there and obeys "-q".

#include "serveur_sans_fenetre.hpp"

namespace {

using ::testing::HasSubstr;

constexpr const char* sondage = "le serveur le parcourt à intervalles réguliers";

class serveur_sans_inotify : public serveur_sans_fenetre,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(serveur_sans_inotify, repond_et_s_arrete_sur_ordre) {
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), QString::fromLatin1(GetParam()));
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("client.txt"), requete(7, "AB"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*AB*"));
    depose(QStringLiteral("suivant.txt"), requete(8, "CD"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_8.txt")), QByteArray("*CD*"));
    EXPECT_THAT(attend_erreurs(serveur, sondage).toStdString(), HasSubstr(sondage));
    arrete_par_ordre(serveur);
    EXPECT_EQ(erreurs_recues.count(sondage), 1) << erreurs_recues.toStdString();
    EXPECT_EQ(historique().count(sondage), 1) << historique().toStdString();
}

INSTANTIATE_TEST_SUITE_P(appel_refuse, serveur_sans_inotify, ::testing::Values(sans_instance, sans_veille));

} // namespace
