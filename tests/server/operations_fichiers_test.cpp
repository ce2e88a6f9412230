/*
 * Checks the file operations behind an answer and behind a refused request: writing under a
 * temporary name, renaming to the final one, deleting, and moving a bad instruction file to the
 * error folder. Each test works on real files in its own temporary folder, named to the server
 * code by an environment variable. The checks bear on what is left on disk, content, mode and kind
 * of file, and on the message and the blocking flag when a file is refused.
 */
#include "server/dossiers_serveur.hpp"
#include "server/operations_fichiers.hpp"
#include "server/serveur_etat.hpp"
#include "tests/support/contenu_fichier.hpp"
#include "tests/support/droits_fichiers.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace veldarix::serveur;
using veldarix::essais::mode_de;

namespace {

// Replaces what the file held and creates no missing folder. A failed ASSERT returns from this
// helper only.
void ecrit(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

class OperationsFichiers : public ::testing::Test {
  protected:
    void SetUp() override {
        // The variable belongs to the whole process and names a folder that goes away with the
        // fixture, so TearDown unsets it.
        qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8());
        serveur_en_erreur_bloquante = false;
    }
    void TearDown() override {
        qunsetenv("VELDARIX_SHARED_DIR");
        serveur_en_erreur_bloquante = false;
    }
    QString chemin(const QString& nom) const { return QDir(partage.path()).filePath(nom); }
    QTemporaryDir partage;
};

} // namespace

TEST_F(OperationsFichiers, MissingFilesCountAsDone) {
    // Deleting an absent file succeeds, since the name is already free. Renaming one fails, as
    // nothing can take the new name.
    EXPECT_TRUE(serveur_multi_delete(chemin("absent"), 0));
    EXPECT_FALSE(serveur_multi_rename(chemin("absent"), "autre", 0));
}

TEST_F(OperationsFichiers, WritePutsTheMarkBeforeTheTextReadableByAllWritableByNone) {
    // The code chooses only the leading mark; the bytes of the text are written as given. With
    // code 2 the file is FF FE 61 62 63, so "abc" is not widened to two bytes a character. Codes 0
    // and 1 put no mark.
    const struct {
        std::int64_t code;
        QByteArray marque;
    } cas[] = {{3, "\xEF\xBB\xBF"}, {2, "\xFF\xFE"}, {-2, "\xFE\xFF"}, {0, ""}, {1, ""}};
    for (const auto& c : cas) {
        // The same name serves for each code, so every write after the first also has to replace
        // the previous file.
        ASSERT_TRUE(serveur_multi_write(chemin(".Pre_1.txt"), c.code, "abc", 0));
        EXPECT_EQ(contenu(chemin(".Pre_1.txt")), c.marque + "abc");
        EXPECT_EQ(mode_de(chemin(".Pre_1.txt")), 0644u);
    }
}

TEST_F(OperationsFichiers, WriteReplacesALinkInsteadOfFollowingIt) {
    ecrit(chemin("cible"), "intact");
    // Opening the temporary name through this link would overwrite "cible". The link itself must
    // be replaced by a plain file.
    ASSERT_TRUE(QFile::link(chemin("cible"), chemin(".Pre_2.txt")));
    ASSERT_TRUE(serveur_multi_write(chemin(".Pre_2.txt"), 0, "résultat", 0));
    EXPECT_EQ(contenu(chemin("cible")), QByteArray("intact"));
    EXPECT_FALSE(QFileInfo(chemin(".Pre_2.txt")).isSymLink());
}

TEST_F(OperationsFichiers, RenameGivesTheFinalName) {
    ecrit(chemin(".Pre_3.txt"), "x");
    // The final name is already taken, and the rename must replace that file. The new name is
    // passed without a folder, unlike the old one.
    ecrit(chemin("Result_3.txt"), "ancien");
    ASSERT_TRUE(serveur_multi_rename(chemin(".Pre_3.txt"), "Result_3.txt", 100));
    EXPECT_EQ(contenu(chemin("Result_3.txt")), QByteArray("x"));
    EXPECT_FALSE(QFileInfo::exists(chemin(".Pre_3.txt")));
}

TEST_F(OperationsFichiers, RenameLeavesTheFileReadableByAllWritableByNoneWhateverItsModeWas) {
    // The modes go from too narrow (0600) to too wide (0777), and the last also carries the
    // set-user-ID bit. They are set with chmod because the umask would alter a mode given at
    // creation.
    for (const mode_t mode : {0600, 0644, 0666, 0777, 04666}) {
        ecrit(chemin(".Pre_4.txt"), "x");
        ASSERT_EQ(::chmod(QFile::encodeName(chemin(".Pre_4.txt")).constData(), mode), 0);
        ASSERT_TRUE(serveur_multi_rename(chemin(".Pre_4.txt"), "Result_4.txt", 100));
        struct stat etat {};
        ASSERT_EQ(::lstat(QFile::encodeName(chemin("Result_4.txt")).constData(), &etat), 0);
        // The mask 07777 keeps the set-user-ID, set-group-ID and sticky bits in the comparison;
        // with 0777 a surviving 04000 would go unseen.
        EXPECT_EQ(etat.st_mode & 07777, 0644u) << std::oct << mode;
    }
}

TEST_F(OperationsFichiers, WriteReplacesAFileAndFailsOnAFolderInTheWay) {
    // Longer than "neuf" on purpose: writing over it without cutting it would leave the end of the
    // old text.
    ecrit(chemin(".Pre_5.txt"), "un ancien résultat, plus long");
    // With mode 0400 an ordinary owner cannot open the file for writing, but replacing the name
    // only needs rights on the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(chemin(".Pre_5.txt")).constData(), 0400), 0);
    ASSERT_TRUE(serveur_multi_write(chemin(".Pre_5.txt"), 0, "neuf", 0));
    EXPECT_EQ(contenu(chemin(".Pre_5.txt")), QByteArray("neuf"));

    ASSERT_TRUE(QDir(partage.path()).mkdir(".Pre_6.txt"));
    // A folder at the temporary name makes this write fail, and it must still be there afterwards.
    EXPECT_FALSE(serveur_multi_write(chemin(".Pre_6.txt"), 0, "neuf", 0));
    EXPECT_TRUE(QFileInfo(chemin(".Pre_6.txt")).isDir());
}

TEST_F(OperationsFichiers, OpeningsSayHowTheFileCame) {
    // Only the last part of the path is shown, and the tab in it becomes "?", so a control
    // character cannot disturb the message.
    const QString nom = "/x/a\tb.txt";
    EXPECT_EQ(serveur_message_un_fi_erreur(nom, origine_ligne_commande),
              QString::fromUtf8("Le fichier «\u00A0a?b.txt », transmis par ligne de commande, "));
    EXPECT_EQ(serveur_message_un_fi_erreur(nom, origine_lancement),
              QString::fromUtf8("Le fichier «\u00A0a?b.txt \u00A0», désigné par l'opérateur, "));
    EXPECT_EQ(serveur_message_un_fi_erreur(nom, origine_operateur),
              serveur_message_un_fi_erreur(nom, origine_lancement));
    EXPECT_EQ(
        serveur_message_un_fi_erreur(nom, origine_scrutation),
        QString::fromUtf8("Le fichier «\u00A0a?b.txt\u00A0», trouvé dans le dossier des instructions, "));
}

TEST_F(OperationsFichiers, RefusedFileGoesToErrorsReplacingAnOlderOne) {
    // These calls must also leave the folders in place, since ecrit puts files in them straight
    // away.
    const QString erreurs = serveur_fi_dossier_erreurs(mode_localisation::traite);
    ASSERT_FALSE(erreurs.isEmpty());
    const QString instructions = serveur_fi_dossier_instructions(mode_localisation::traite);
    ecrit(QDir(erreurs).filePath("f.txt"), "ancien");
    ecrit(QDir(instructions).filePath("f.txt"), "nouveau");
    // The caller gives only the end of the sentence. The function puts the file's name and origin
    // before it, and what became of the file after it.
    const QString message =
        serveur_transfere_fi_en_erreurs(QDir(instructions).filePath("f.txt"), "a été tronqué.");
    EXPECT_EQ(message,
              QString::fromUtf8("Le fichier «\u00A0f.txt\u00A0», trouvé dans le dossier des instructions, a "
                                "été tronqué.\nIl a été transféré dans le dossier des fichiers "
                                "d'instructions erronés."));
    // The refused file has left the instructions, so the server may go on.
    EXPECT_FALSE(serveur_en_erreur_bloquante);
    EXPECT_EQ(contenu(QDir(erreurs).filePath("f.txt")), QByteArray("nouveau"));
    EXPECT_FALSE(QFileInfo::exists(QDir(instructions).filePath("f.txt")));
}

TEST_F(OperationsFichiers, RefusedFileThatCannotMoveStaysAndBlocks) {
    const QString principal = serveur_fi_dossier(mode_localisation::traite);
    const QString instructions = serveur_fi_dossier_instructions(mode_localisation::traite);
    // A plain file holds the name of the error folder, so the refused file has nowhere to go.
    ecrit(QDir(principal).filePath("Errors"), "un fichier, pas un dossier");
    ecrit(QDir(instructions).filePath("f.txt"), "x");
    const QString message =
        serveur_transfere_fi_en_erreurs(QDir(instructions).filePath("f.txt"), "est un alias.");
    EXPECT_TRUE(message.endsWith(
        QString::fromUtf8("Cette erreur entraîne le blocage du serveur en scrutation\u00A0!")));
    // The flag has to agree with the message: the refused file is still among the instructions,
    // and the server blocks.
    EXPECT_TRUE(serveur_en_erreur_bloquante);
    EXPECT_TRUE(QFileInfo::exists(QDir(instructions).filePath("f.txt")));
}

// Any account may make a folder at a name of Results at any moment, past the server's look: the answer's
// creation under its temporary name and its rename to its final name set aside a folder they meet there,
// renamed to a name that no pass reads with what it holds, and take the name.
TEST_F(OperationsFichiers, AFolderAtANameOfAnAnswerIsSetAsideWhenMet) {
    // Keeps whatever is written under the user's configuration folder inside the temporary one.
    qputenv("XDG_CONFIG_HOME", QDir(partage.path()).filePath("config").toUtf8());
    const struct {
        const char* nom;
        const char* obstacle;
        // Runs the operation that meets the folder, and returns whether it succeeded. It is called
        // only once the obstacle is in place.
        std::function<bool()> prend_le_nom;
    } table[] = {
        {"creation", ".Pre_7.txt",
         [&] {
             // The result is an open descriptor, negative on failure, which the caller has to
             // close.
             const int d = serveur_multi_cree(QFile::encodeName(chemin(".Pre_7.txt")), 100);
             ::close(d);
             return d >= 0;
         }},
        {"rename", "Result_8.txt",
         [&] {
             ecrit(chemin(".Pre_8.txt"), "x");
             return serveur_multi_rename(chemin(".Pre_8.txt"), "Result_8.txt", 100);
         }},
    };
    for (const auto& cas : table) {
        // The inner folder makes the obstacle non-empty, so rmdir could not clear it, and it
        // serves below as proof that the content survived.
        ASSERT_TRUE(QDir(partage.path()).mkpath(QString::fromLatin1(cas.obstacle) + "/dedans")) << cas.nom;
        EXPECT_TRUE(cas.prend_le_nom()) << cas.nom;
        EXPECT_TRUE(QFileInfo(chemin(cas.obstacle)).isFile()) << cas.nom;
    }
    // The names start with a dot, so they are listed only with QDir::Hidden.
    const QStringList ecartes =
        QDir(partage.path()).entryList({".Veldarix_ecarte_*"}, QDir::Dirs | QDir::Hidden);
    // One for each row: the second folder set aside must get a name of its own beside the first.
    EXPECT_EQ(ecartes.size(), 2) << ecartes.join(' ').toStdString();
    for (const QString& ecarte : ecartes) {
        EXPECT_TRUE(QFileInfo::exists(QDir(partage.path()).filePath(ecarte + "/dedans")))
            << ecarte.toStdString();
    }
    qunsetenv("XDG_CONFIG_HOME");
}
