/*
 * Checks that the full set of 141 fonts can be installed for the user and taken out again in one
 * go, with matching counters, messages and folders. The steps build on each other: the names,
 * statuses and counts gathered after the install are what the uninstall works from.
 */
#include "environnement_polices.hpp"

#include "fonts/desinstallation_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"

#include <gmock/gmock.h>

using namespace veldarix::polices_fonctions;

namespace veldarix::essais_polices {

class ToutesPolices : public EnvironnementPolices {};

// The whole round: every font in, its status from fontconfig, the uninstall-all collection, every font out.
TEST_F(ToutesPolices, InstallCollectAndUninstallAll141) {
    // The exact counts below need a clean start, so a font already present stops the test here.
    const QStringList toutes = toutes_les_polices();
    for (const QString& nom : toutes)
        ASSERT_EQ(retourne_statut_police(nom), statut_non_installee) << nom.toStdString();

    installe_polices(toutes, statut_utilisateur, ui.manu);
    EXPECT_FALSE(installation_en_cours().verification_en_attente);
    EXPECT_EQ(installation_en_cours().ipst_nb_succes, 141);
    EXPECT_EQ(ui.barre.valeur(), 141);
    EXPECT_EQ(ui.polices_application.size(), 141);
    for (const QString& nom : toutes)
        EXPECT_EQ(retourne_statut_police(nom), statut_utilisateur) << nom.toStdString();

    definit_droits_polices(2);
    QStringList noms;
    std::vector<enum_polices_statut> statuts;
    std::int64_t o = 0, u = 0, ov = 0, uv = 0;
    ajoute_polices_aux_tableaux(noms, statuts, o, u, ov, uv, -1);
    EXPECT_EQ(noms, toutes) << "table order, C128T24A to UpcT84L";
    // Only the second counter moves, as all 141 fonts were installed with statut_utilisateur.
    EXPECT_EQ(std::vector<std::int64_t>({o, u, ov, uv}), std::vector<std::int64_t>({0, 141, 0, 0}));
    EXPECT_EQ(statuts, std::vector<enum_polices_statut>(141, statut_utilisateur));

    // Emptied so that the journal check below sees nothing from the install.
    ui.journal.clear();
    ui.barre.definir_valeur(0);
    desinstalle_polices_selon_tableaux(noms, statuts, o, u, ui.manu);
    EXPECT_EQ(noms.size(), 141);
    EXPECT_THAT(ui.journal, ::testing::ElementsAre("police")) << "no message when every font went";
    // The files are kept: they leave the user's folder and 141 turn up in the folder of
    // uninstalled fonts.
    EXPECT_TRUE(QDir(utilisateur()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QDir(dossier_polices_desinstallees()).entryList(QDir::Files).size(), 141);
    maj_t_polices_actives();
    EXPECT_TRUE(t_noms_polices_actives().isEmpty());
}

} // namespace veldarix::essais_polices
