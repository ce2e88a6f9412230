// "-c" on a real X display (a private Xvfb): the results stay in the clipboard after the command
// has returned, until another program takes it.

#include "processus_sur_affichage.hpp"

#include <QThread>

#include <gtest/gtest.h>

namespace {

class presse_papier : public processus_sur_affichage {
  protected:
    QByteArray lit_presse_papier() const {
        return lance_sur_affichage(QStringLiteral(OUTIL_PRESSE_PAPIER), {}).sortie;
    }
};

TEST_F(presse_papier, resultats_gardes_apres_la_commande_jusqu_a_un_autre_programme) {
    const issue_processus issue = lance_sur_affichage(
        QStringLiteral(VELDARIX_EXECUTABLE), {QStringLiteral("-c"), QStringLiteral("P0300*"),
                                              QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B")});
    ASSERT_EQ(issue.code, 0) << issue.erreurs.toStdString();
    const QByteArray texte = lit_presse_papier();
    EXPECT_TRUE(texte.startsWith("*A*\nErreur")) << texte.toStdString();
    EXPECT_TRUE(texte.endsWith("\n*B*")) << texte.toStdString();

    // Another program takes the clipboard: its text is the one read from then on.
    QProcess autre;
    autre.setProcessEnvironment(environnement_affichage());
    autre.start(QStringLiteral(OUTIL_PRESSE_PAPIER), {QStringLiteral("autre")});
    ASSERT_TRUE(autre.waitForReadyRead(10000));
    EXPECT_EQ(lit_presse_papier(), QByteArray("autre"));
    autre.kill();
    autre.waitForFinished(5000);
}

TEST_F(presse_papier, echec_d_une_ligne_de_commande_vide_le_presse_papier) {
    ASSERT_EQ(lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE),
                                  {QStringLiteral("-c"), QStringLiteral("P0300*"), QStringLiteral("A")})
                  .code,
              0);
    ASSERT_EQ(lit_presse_papier(), QByteArray("*A*"));
    const issue_processus issue =
        lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {QStringLiteral("-zz")});
    EXPECT_EQ(issue.code, 1);
    EXPECT_EQ(lit_presse_papier(), QByteArray());
}

} // namespace
