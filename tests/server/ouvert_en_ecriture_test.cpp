// Whether a writer still holds a client's file open, asked of the kernel through a read lease; and a
// writer that opens the file while the lease is held must not end the server.
#include "server/ouvert_en_ecriture.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace veldarix::serveur;

namespace {

class OuvertEnEcriture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        const int d = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(d, 0);
        ::close(d);
    }
    int ouvre(int drapeaux) const { return ::open(chemin.constData(), drapeaux | O_CLOEXEC); }

    QTemporaryDir dossier;
    const QByteArray chemin = QFile::encodeName(dossier.filePath("demande.txt"));
};

} // namespace

TEST_F(OuvertEnEcriture, TellsWhetherAWriterHoldsTheFile) {
    const int lecture = ouvre(O_RDONLY);
    ASSERT_GE(lecture, 0);
    EXPECT_FALSE(ouvert_en_ecriture(lecture));
    const int ecriture = ouvre(O_WRONLY);
    ASSERT_GE(ecriture, 0);
    EXPECT_TRUE(ouvert_en_ecriture(lecture));
    ::close(ecriture);
    EXPECT_FALSE(ouvert_en_ecriture(lecture));
    ::close(lecture);
}

// The lease of a check is let go at once, so a writer rarely meets it; here a lease that the process
// holds is broken on purpose, as such a writer would break it. The kernel then signals the process,
// which must go on.
TEST_F(OuvertEnEcriture, AWriterBreakingALeaseDoesNotEndTheProcess) {
    const int lecture = ouvre(O_RDONLY);
    ASSERT_GE(lecture, 0);
    ASSERT_FALSE(ouvert_en_ecriture(lecture));

    const int tenu = ouvre(O_RDONLY);
    ASSERT_GE(tenu, 0);
    if (::fcntl(tenu, F_SETLEASE, F_RDLCK) != 0) {
        GTEST_SKIP() << "no lease on this file system";
    }
    // Without waiting for the lease to be let go: the kernel signals the break and refuses the open.
    const int ecrivain = ouvre(O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(ecrivain, -1);
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_EQ(::fcntl(tenu, F_SETLEASE, F_UNLCK), 0);
    ::close(tenu);

    const int ecriture = ouvre(O_WRONLY);
    ASSERT_GE(ecriture, 0);
    EXPECT_TRUE(ouvert_en_ecriture(lecture));
    ::close(ecriture);
    ::close(lecture);
}
