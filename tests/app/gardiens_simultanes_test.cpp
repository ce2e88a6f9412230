// "-c" started several at once on one display: each keeper ends as soon as it no longer owns the
// clipboard, whether another of them or another program took it, and at any moment of its start; the
// one that owns it serves its text until then.

#include "presse_papier_sur_affichage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class gardiens_simultanes : public presse_papier_sur_affichage, public ::testing::WithParamInterface<int> {};

TEST_P(gardiens_simultanes, chaque_gardien_finit_des_qu_il_perd_le_presse_papier) {
    const int nombre = GetParam();
    std::vector<std::unique_ptr<QProcess>> commandes;
    QList<QByteArray> textes;
    for (int i = 0; i < nombre; ++i) {
        textes.append("*A" + QByteArray::number(i) + '*');
        commandes.push_back(std::make_unique<QProcess>());
        demarre_sur_affichage(*commandes.back(), QStringLiteral(VELDARIX_EXECUTABLE),
                              {QStringLiteral("-c"), QStringLiteral("P0300*"), QStringLiteral("A%1").arg(i)});
    }
    for (const std::unique_ptr<QProcess>& commande : commandes) {
        ASSERT_TRUE(commande->waitForFinished(20000));
        EXPECT_EQ(commande->exitCode(), 0) << commande->readAllStandardError().toStdString();
    }

    // The keepers that lost the clipboard to another one end; the owner's serves its text.
    EXPECT_TRUE(attend([this] { return gardiens().size() == 1; }))
        << gardiens().size() << " keepers of " << nombre;
    const QByteArray texte = lit_presse_papier();
    EXPECT_TRUE(textes.contains(texte)) << texte.toStdString();

    // Another program takes the clipboard: no keeper is left.
    QProcess autre;
    autre.setProcessEnvironment(environnement_affichage());
    autre.start(QStringLiteral(OUTIL_PRESSE_PAPIER), {QStringLiteral("autre")});
    ASSERT_TRUE(autre.waitForReadyRead(10000));
    EXPECT_TRUE(attend([this] { return gardiens().isEmpty(); }))
        << gardiens().size() << " keepers of " << nombre;
    EXPECT_EQ(lit_presse_papier(), QByteArray("autre"));
    autre.kill();
    autre.waitForFinished(5000);
}

INSTANTIATE_TEST_SUITE_P(commandes, gardiens_simultanes, ::testing::Values(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "a_" + std::to_string(info.param);
                         });

} // namespace
