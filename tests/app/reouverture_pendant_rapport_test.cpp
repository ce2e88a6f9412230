// A plain start while an instance shows an error handed over to it ("veldarix -@"), under a window
// manager and under none: the second start hands its request over and ends, and the running instance
// opens the interface of the preferred launch mode (the full interface on a fresh installation), the
// report staying on screen.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <algorithm>

namespace {

using reouverture_pendant_rapport = sous_chaque_gestionnaire<programme_sur_bureau>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, reouverture_pendant_rapport,
                         ::testing::ValuesIn(tous_les_gestionnaires), veldarix::nom_de_cas{});

TEST_P(reouverture_pendant_rapport, l_interface_preferee_s_ouvre_et_le_rapport_reste) {
    ecrit(preferences() + QStringLiteral("/erreur.txt"), "Rapport repris d'un mode instantané");
    demarre_avec({}, {QStringLiteral("-@")});
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();
    const bureau_x11::fenetre rapport = debut.front();
    ASSERT_EQ(rapport.titre, QStringLiteral("Veldarix Serveur"));

    const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
    EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();

    const std::vector<bureau_x11::fenetre> vues = attend_fenetres(2);
    const auto titre = [&](const QString& t) {
        return std::any_of(vues.begin(), vues.end(), [&](const bureau_x11::fenetre& f) {
            return f.titre == t && (t != rapport.titre || f.client == rapport.client);
        });
    };
    EXPECT_TRUE(titre(QStringLiteral("Veldarix"))) << "no interface opened";
    EXPECT_TRUE(titre(rapport.titre)) << "the report went";
    EXPECT_EQ(programme.state(), QProcess::Running) << programme.readAllStandardError().toStdString();
}

} // namespace
