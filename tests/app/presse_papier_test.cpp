// "-c" on a real X display (a private Xvfb): the results stay in the clipboard after the command
// has returned, until another program takes it; the process that keeps them is a daemon.

#include "presse_papier_sur_affichage.hpp"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using presse_papier = presse_papier_sur_affichage;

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

// The keeper holds nothing of the command that started it: not its working folder (a mount it would keep
// busy), not a descriptor it inherited (a pipe its caller reads to the end), and no session of its own
// to lead (it could take a terminal).
TEST_F(presse_papier, le_gardien_est_un_demon) {
    const QString temoin = racine.filePath(QStringLiteral("temoin"));
    ecrit(temoin, "descripteur hérité");
    const int descripteur = ::open(QFile::encodeName(temoin).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descripteur, 0);
    QProcess commande;
    commande.setChildProcessModifier([descripteur] { ::dup2(descripteur, 9); });
    demarre_sur_affichage(commande, QStringLiteral(VELDARIX_EXECUTABLE),
                          {QStringLiteral("-c"), QStringLiteral("P0300*"), QStringLiteral("A")});
    ASSERT_TRUE(commande.waitForFinished(20000));
    ::close(descripteur);
    ASSERT_EQ(commande.exitCode(), 0) << commande.readAllStandardError().toStdString();

    const pid_t pid = gardien();
    ASSERT_GT(pid, 0);
    const QString processus = QStringLiteral("/proc/%1").arg(pid);
    EXPECT_EQ(QFileInfo(processus + QStringLiteral("/cwd")).symLinkTarget().toStdString(), "/");
    const QString fichier_temoin = QFileInfo(temoin).canonicalFilePath();
    for (const QFileInfo& tenu : QDir(processus + QStringLiteral("/fd"))
                                     .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        EXPECT_NE(tenu.symLinkTarget().toStdString(), fichier_temoin.toStdString())
            << "descriptor " << tenu.fileName().toStdString();
    }
    const pid_t session = ::getsid(pid);
    EXPECT_NE(session, pid) << "a session leader";
    EXPECT_NE(session, ::getsid(0));
    EXPECT_EQ(lit_presse_papier(), QByteArray("*A*"));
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
