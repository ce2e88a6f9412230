// "veldarix -q" that cannot stop its server, here because a launch still holds the starting lock of the
// server folder once the 30 s that "-q" waits for it are over (a launch stopped by Ctrl+Z while it starts),
// says why on standard error and ends with status 1 within its bound, and quits without a window: it starts
// nothing that would show the report, makes nothing, touches no clipboard and asks nothing of the display,
// which may not answer (an X server stopped by SIGSTOP).

#include "nom_de_cas.hpp"
#include "processus_sur_affichage.hpp"

#include <QDir>

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <ostream>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct affichage_de_l_arret {
    const char* nom;
    bool gele; // the X server stopped by SIGSTOP: it takes connections and answers nothing
};

void PrintTo(const affichage_de_l_arret& a, std::ostream* flux) {
    *flux << a.nom;
}

const affichage_de_l_arret affichages[] = {{"vivant", false}, {"gele", true}};

class arret_en_echec : public processus_sur_affichage,
                       public ::testing::WithParamInterface<affichage_de_l_arret> {
  protected:
    QProcess presse_papier;

    void TearDown() override {
        if (xvfb.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(xvfb.processId()), SIGCONT);
        presse_papier.kill();
        presse_papier.waitForFinished(5000);
        processus_sur_affichage::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(Affichages, arret_en_echec, ::testing::ValuesIn(affichages), veldarix::nom_de_cas{});

TEST_P(arret_en_echec, dit_pourquoi_et_ne_lance_rien) {
    prepare_dossiers();
    // A launch still starting on the folder, for good: the starting lock held, shared, as a launch holds it.
    const QByteArray demarrage =
        QFile::encodeName(partage() + QStringLiteral("/.org.veldarix.Veldarix.veldarix_6.1_0.start.tmp"));
    const int verrou = ::open(demarrage.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(verrou, 0);
    ASSERT_EQ(::flock(verrou, LOCK_SH), 0);
    if (GetParam().gele) {
        ASSERT_EQ(::kill(static_cast<pid_t>(xvfb.processId()), SIGSTOP), 0);
    } else {
        presse_papier.setProcessEnvironment(environnement_affichage());
        presse_papier.start(QStringLiteral(OUTIL_PRESSE_PAPIER), {QStringLiteral("avant")});
        ASSERT_TRUE(presse_papier.waitForReadyRead(10000)) << "the clipboard was not taken";
    }

    QProcess arret;
    demarre_sur_affichage(arret, QStringLiteral(VELDARIX_EXECUTABLE), {QStringLiteral("-q")});
    // Its 30 s wait for the launch, and a margin for a busy machine.
    const bool fini = arret.waitForFinished(60000);
    if (!fini) {
        arret.kill();
        arret.waitForFinished(5000);
    }
    ::close(verrou);
    ASSERT_TRUE(fini) << "\"-q\" did not end within its bound";
    EXPECT_EQ(arret.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(arret.exitCode(), 1);
    EXPECT_THAT(arret.readAllStandardError().toStdString(),
                ::testing::HasSubstr("un lancement de Veldarix démarre encore sur ce dossier serveur"));
    // No report handed over to a launch that shows it, nor written in the history.
    EXPECT_EQ(QDir(configuration()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList())
        << "made in the configuration folder";
    if (!GetParam().gele) {
        EXPECT_EQ(lance_sur_affichage(QStringLiteral(OUTIL_PRESSE_PAPIER), {}).sortie, QByteArray("avant"))
            << "the clipboard was changed";
    }
}

} // namespace
