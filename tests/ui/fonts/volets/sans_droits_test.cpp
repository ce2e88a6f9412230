// The font panes run by an ordinary user: a computer font folder that belongs to the superuser and
// holds two fonts, then the panes' program (enfant/) started as the user "nobody" through setpriv when
// the tests run as root (an ordinary user runs it as it stands, the folder made read-only). Its own
// test results decide.
#include "environnement_polices.hpp"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::essais_polices {

class SansDroitsOrdinateur : public EnvironnementPolices {};

TEST_F(SansDroitsOrdinateur, PanesAskAndFallBackAsTheUserWithoutTheRight) {
    place_police("C39T24L", ordinateur());
    place_police("C39T30L", ordinateur());
    // The user can reach the folder but not write in it.
    ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(chemin("ordinateur")).constData(), 0755), 0);
    const bool superutilisateur = ::geteuid() == 0;
    if (!superutilisateur) {
        ASSERT_EQ(::chmod(QFile::encodeName(ordinateur()).constData(), 0555), 0);
    }

    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELDARIX_ESSAI_ORDINATEUR", ordinateur());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", "1");
    env.insert("TMPDIR", "/tmp");
    enfant.setProcessEnvironment(env);
    enfant.setWorkingDirectory("/tmp");
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    if (superutilisateur)
        enfant.start("setpriv",
                     {"--reuid=65534", "--regid=65534", "--clear-groups", "--", ESSAI_SANS_DROITS});
    else
        enfant.start(ESSAI_SANS_DROITS, {});
    ASSERT_TRUE(enfant.waitForStarted(10000));
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QByteArray sortie = enfant.readAll();
    ::chmod(QFile::encodeName(ordinateur()).constData(), 0755);
    EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 7 tests.")) << sortie.toStdString();
}

} // namespace veldarix::essais_polices
