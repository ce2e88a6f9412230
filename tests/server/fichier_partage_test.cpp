// The rename that never replaces, as it goes where the file system has no such rename (a network
// one): a hard link, then the old name removed.

#include "server/fichier_partage.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace veldarix::serveur;

namespace {

bool existe(const QByteArray& chemin) {
    struct stat etat {};
    return ::lstat(chemin.constData(), &etat) == 0;
}

TEST(RenommeParLien, TheOldNameGoesAndANameInUseStays) {
    QTemporaryDir racine;
    const QByteArray dossier = QFile::encodeName(racine.path());
    QFile(racine.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
    QFile(racine.filePath(QStringLiteral("pris.txt"))).open(QIODevice::WriteOnly);
    EXPECT_TRUE(renomme_par_lien(dossier + "/a.txt", dossier + "/b.txt"));
    EXPECT_FALSE(existe(dossier + "/a.txt"));
    EXPECT_TRUE(existe(dossier + "/b.txt"));
    EXPECT_FALSE(renomme_par_lien(dossier + "/b.txt", dossier + "/pris.txt"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_TRUE(existe(dossier + "/b.txt"));
}

// The old name cannot be removed (its folder is closed to the account that renames, while the new
// name's folder is open): the rename fails and the file keeps its old name only, or a pass would take
// it under both. Root removes any name, so the rename runs as "nobody" when the test runs as root.
TEST(RenommeParLien, AnOldNameThatCannotBeRemovedUndoesTheLink) {
    QTemporaryDir racine;
    const QString depart = racine.filePath(QStringLiteral("depart"));
    const QString arrivee = racine.filePath(QStringLiteral("arrivee"));
    ASSERT_TRUE(QDir().mkpath(depart));
    ASSERT_TRUE(QDir().mkpath(arrivee));
    const QByteArray source = QFile::encodeName(depart + QStringLiteral("/demande.txt"));
    const QByteArray destination = QFile::encodeName(arrivee + QStringLiteral("/.demande.txt"));
    const int d = ::open(source.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(d, 0);
    ASSERT_EQ(::fchmod(d, 0666), 0); // whatever the umask: another account may link it
    ::close(d);
    ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(depart).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(arrivee).constData(), 0777), 0);

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        constexpr uid_t personne = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(personne) != 0 || ::setuid(personne) != 0)) {
            ::_exit(2);
        }
        ::_exit(renomme_par_lien(source, destination) ? 1 : 0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ::chmod(QFile::encodeName(depart).constData(), 0755);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0) << "1: the rename said it succeeded; 2: the account could not change";
    EXPECT_TRUE(existe(source));
    EXPECT_FALSE(existe(destination));
}

} // namespace
