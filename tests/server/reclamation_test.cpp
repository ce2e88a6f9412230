// Working names: each one tells its state and its client's name back, whatever its rank or random
// part and whatever the client's name looks like; no other name passes for one, a set-aside folder's
// neither. An entry at a working name is taken for a claim of the server's only where the server could
// have renamed it there.

#include "server/reclamation.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace veldarix::serveur;

TEST(NomDeTravail, ReadsBackTheStateAndTheClientsName) {
    for (const etat_reclame etat : {etat_reclame::en_cours, etat_reclame::repondu}) {
        const QByteArray prefixe =
            etat == etat_reclame::en_cours ? ".Veldarix_en_cours" : ".Veldarix_repondu";
        for (const QByteArray& client : {QByteArray("a.txt"), QByteArray("2_a.txt"), QByteArray("-3_a.txt"),
                                         QByteArray("_"), QByteArray("\xE9t\xE9")}) {
            // The name a claim gives, the one with a random part it takes when a folder it may not move
            // holds the first, and those of the ranks that earlier servers gave.
            for (const QByteArray& nom :
                 {nom_de_travail(etat, client), prefixe + "-x0123456789abcdef_" + client,
                  prefixe + "-2_" + client, prefixe + "-10_" + client, prefixe + "-100_" + client}) {
                const auto lu = lit_nom_de_travail(nom);
                ASSERT_TRUE(lu.has_value()) << nom.toStdString();
                EXPECT_EQ(lu->etat, etat) << nom.toStdString();
                EXPECT_EQ(lu->nom_client, client) << nom.toStdString();
            }
        }
    }
    EXPECT_EQ(nom_de_travail(etat_reclame::en_cours, "a.txt"), QByteArray(".Veldarix_en_cours_a.txt"));
    EXPECT_EQ(nom_de_travail(etat_reclame::repondu, "a.txt"), QByteArray(".Veldarix_repondu_a.txt"));
}

TEST(NomDeTravail, OtherNamesAreNone) {
    for (const char* nom :
         {"a.txt", ".Veldarix_en_cours_", ".Veldarix_en_coursa.txt", ".Veldarix_en_cours-1_a.txt",
          ".Veldarix_en_cours-02_a.txt", ".Veldarix_en_cours-_a.txt", ".Veldarix_en_cours-2a.txt",
          ".Veldarix_repondu-2_", ".Veldarix_repondu-101_a.txt", "_Veldarix_en_cours_a.txt",
          ".Veldarix_ecarte_1", ".Veldarix_ecarte_1_a.txt", ".Veldarix_en_cours-x0123_a.txt",
          ".Veldarix_en_cours-x0123456789ABCDEF_a.txt", ".Veldarix_en_cours-x0123456789abcdeg_a.txt",
          ".Veldarix_en_cours-x0123456789abcdef_"}) {
        EXPECT_FALSE(lit_nom_de_travail(nom).has_value()) << nom;
    }
}

namespace {

constexpr uid_t autre_compte = 65534; // nobody

// Takes from the calling thread alone the privilege that overrides the sticky bit of a folder.
void renonce_a_passer_outre_au_bit_collant() {
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct donnees[2]{};
    ASSERT_EQ(::syscall(SYS_capget, &entete, donnees), 0);
    donnees[CAP_FOWNER / 32].effective &= ~(1U << (CAP_FOWNER % 32));
    ASSERT_EQ(::syscall(SYS_capset, &entete, donnees), 0);
}

} // namespace

// For every owner of the entry and of its folder, with and without the sticky bit, with and without the
// privilege that overrides the bit: the entry may be a claim exactly where the system lets the server
// rename it.
TEST(ReclamePossible, WhereTheSystemLetsTheServerRenameTheEntry) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the entries of another account are made with chown, which only root may use";
    }
    const QTemporaryDir racine;
    int numero = 0;
    for (const uid_t proprietaire_entree : {::geteuid(), autre_compte}) {
        for (const uid_t proprietaire_dossier : {::geteuid(), autre_compte}) {
            for (const mode_t mode : {mode_t{01777}, mode_t{0777}}) {
                for (const bool privilege : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "entry of " << proprietaire_entree << ", folder of "
                                                    << proprietaire_dossier << ", mode " << std::oct << mode
                                                    << (privilege ? ", privileged" : ""));
                    const QByteArray dossier =
                        QFile::encodeName(racine.path()) + '/' + QByteArray::number(++numero);
                    ASSERT_EQ(::mkdir(dossier.constData(), 0700), 0);
                    ASSERT_EQ(::chown(dossier.constData(), proprietaire_dossier, proprietaire_dossier), 0);
                    ASSERT_EQ(::chmod(dossier.constData(), mode), 0);
                    const QByteArray entree = dossier + "/.Veldarix_en_cours_a.txt";
                    const int d = ::open(entree.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                    ASSERT_GE(d, 0);
                    ::close(d);
                    ASSERT_EQ(::chown(entree.constData(), proprietaire_entree, proprietaire_entree), 0);
                    struct stat etat {};
                    ASSERT_EQ(::lstat(entree.constData(), &etat), 0);

                    bool possible = false;
                    bool renomme = false;
                    std::thread([&] {
                        if (!privilege) {
                            renonce_a_passer_outre_au_bit_collant();
                        }
                        possible = reclame_possible(entree, etat);
                        renomme = std::rename(entree.constData(), (dossier + "/a.txt").constData()) == 0;
                    }).join();
                    EXPECT_EQ(possible, renomme);
                }
            }
        }
    }
}
