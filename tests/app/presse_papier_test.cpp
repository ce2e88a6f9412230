// "-c" on a real X display (a private Xvfb): the results stay in the clipboard after the command
// has returned, until another program takes it.

#include "processus_veldarix.hpp"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class presse_papier : public processus_veldarix {
  protected:
    QProcess xvfb;
    QString affichage;

    void SetUp() override {
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/Xvfb"))) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        // Xvfb picks a free display and writes its number on descriptor 1.
        xvfb.start(QStringLiteral("/usr/bin/Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb.waitForStarted(5000));
        const QDeadlineTimer limite(10000);
        QByteArray numero;
        while (!numero.contains('\n') && !limite.hasExpired()) {
            xvfb.waitForReadyRead(100);
            numero += xvfb.readAllStandardOutput();
        }
        ASSERT_TRUE(numero.contains('\n'));
        affichage = u':' + QString::fromLatin1(numero.trimmed());
    }

    void TearDown() override {
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
    }

    QProcessEnvironment environnement_affichage() const {
        QProcessEnvironment env = environnement();
        env.insert(QStringLiteral("DISPLAY"), affichage);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    issue_processus lance_sur_affichage(const QString& programme, const QStringList& arguments) const {
        QProcess processus;
        processus.setProcessEnvironment(environnement_affichage());
        processus.start(programme, arguments);
        processus.closeWriteChannel();
        EXPECT_TRUE(processus.waitForFinished(20000));
        return {processus.exitCode(), processus.readAllStandardOutput(), processus.readAllStandardError()};
    }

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
