/*
 * Checks how the server's shared folder and its subfolders are located, created or refused. An
 * environment variable moves the shared location into a temporary folder, so each test starts with
 * no main folder there. The mode passed in decides whether a missing folder is created and whether
 * a failure leaves a text to show. The tests then compare the returned path, the error text and
 * what really stands on disk, including permissions and file contents.
 */
#include "server/dossiers_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "tests/support/contenu_fichier.hpp"
#include "tests/support/droits_fichiers.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace veldarix::serveur;
using veldarix::essais::mode_de;

namespace {

// Makes an empty file, often to occupy the place of a folder. The parent must exist; a failed
// assertion here leaves this helper, not the calling test.
void cree_fichier(const QString& chemin) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
}

class DossiersServeur : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8());
        // The accented letter makes the path's bytes differ from one encoding to another.
        definit_chemin_executable("/opt/Veldarix é/bin/veldarix");
    }
    void TearDown() override { qunsetenv("VELDARIX_SHARED_DIR"); }
    // Computes the expected path without creating it.
    QString principal() const { return QDir(partage.path()).filePath("Veldarix_Server"); }
    QTemporaryDir partage;
};

} // namespace

TEST_F(DossiersServeur, ScanNeverCreates) {
    EXPECT_TRUE(serveur_fi_dossier(mode_localisation::scan).isEmpty());
    EXPECT_TRUE(serveur_fi_dossier_instructions(mode_localisation::scan).isEmpty());
    // An empty answer is not enough: scanning must also leave the disk untouched.
    EXPECT_FALSE(QFileInfo::exists(principal()));
}

TEST_F(DossiersServeur, CreationWritesThePathAndVersionFiles) {
    EXPECT_EQ(serveur_fi_dossier(mode_localisation::traite), principal());
    const QDir d(principal());
    // Creating the main folder does not create its subfolders; they come with the calls below.
    EXPECT_FALSE(d.exists("Instructions"));
    EXPECT_EQ(mode_de(principal()), 01777u) << "open to all, sticky";
    EXPECT_EQ(contenu(d.filePath("Veldarix.version")), QByteArray("6.1.0"));
    EXPECT_EQ(contenu(d.filePath("Veldarix.path_u8")), QByteArray("/opt/Veldarix é/bin/veldarix"));
    // In Mac Roman "é" is the single byte 8E.
    EXPECT_EQ(contenu(d.filePath("Veldarix.path_mac")), QByteArray("/opt/Veldarix \x8E/bin/veldarix"));
    const QByteArray u16 = contenu(d.filePath("Veldarix.path_u16"));
    // The byte order mark FF FE, then "/" as 2F 00. The explicit length keeps the final zero byte,
    // where a plain C string would stop.
    EXPECT_EQ(u16.left(4), QByteArray("\xFF\xFE/\0", 4));
    // The path has 28 UTF-16 units, "é" counting for one, so the file holds 2 + 56 = 58 bytes.
    EXPECT_EQ(u16.size(), 2 + 2 * 28);
    for (const char* nom :
         {"Veldarix.version", "Veldarix.path_mac", "Veldarix.path_u8", "Veldarix.path_u16"}) {
        EXPECT_EQ(mode_de(d.filePath(nom)), 0644u) << nom;
    }

    EXPECT_EQ(serveur_fi_dossier_instructions(mode_localisation::traite), d.filePath("Instructions"));
    EXPECT_EQ(serveur_fi_fichier_resultat("12"), d.filePath("Results/Result_12.txt"));
    // An empty report means that all is in place; this call also makes the Errors folder.
    EXPECT_TRUE(serveur_verifie_cree_dossiers().isEmpty());
    EXPECT_TRUE(d.exists("Errors"));
    EXPECT_EQ(mode_de(d.filePath("Instructions")), 01777u);
    EXPECT_EQ(mode_de(d.filePath("Results")), 0777u) << "every client removes its answers";
    EXPECT_EQ(mode_de(d.filePath("Errors")), 0777u);
}

TEST_F(DossiersServeur, AFileInPlaceOfTheMainFolder) {
    cree_fichier(principal());
    const QString texte = QString::fromUtf8(
        "Le dossier principal du serveur est en réalité un fichier et non un répertoire\u00A0!");
    struct Cas {
        mode_localisation mode;
        bool texte_attendu;
    };
    // The order matters: "open" comes after two modes that leave a text, so it also proves that an
    // old text is cleared.
    for (const Cas c : {Cas{mode_localisation::scan, false}, Cas{mode_localisation::traite, true},
                        Cas{mode_localisation::operateur, true}, Cas{mode_localisation::open, false}}) {
        EXPECT_TRUE(serveur_fi_dossier(c.mode).isEmpty());
        EXPECT_EQ(serveur_erreur_dossier(), c.texte_attendu ? texte : QString());
    }
}

TEST_F(DossiersServeur, ReportJoinsTheSubfolderTextsInOrder) {
    // The main folder must exist first, as the two blocking files are created inside it.
    ASSERT_FALSE(serveur_fi_dossier(mode_localisation::traite).isEmpty());
    cree_fichier(QDir(principal()).filePath("Instructions"));
    cree_fichier(QDir(principal()).filePath("Errors"));
    // One obstacle does not stop the check: both are reported, one per line, instructions before
    // errors.
    EXPECT_EQ(serveur_verifie_cree_dossiers(),
              QString::fromUtf8(
                  "Le dossier des instructions est en réalité un fichier et non un répertoire\u00A0!\n"
                  "Le dossier des erreurs est en réalité un fichier et non un répertoire\u00A0!"));
}

TEST_F(DossiersServeur, ALinkIsNeverTakenForAFolder) {
    QTemporaryDir ailleurs;
    ASSERT_TRUE(QFile::link(ailleurs.path(), principal()));
    EXPECT_TRUE(serveur_fi_dossier(mode_localisation::traite).isEmpty());
    // The link's target is a real folder, so this proves that nothing was written through it.
    EXPECT_TRUE(QDir(ailleurs.path()).isEmpty());
}

TEST_F(DossiersServeur, WhatStandsInPlaceOfResultsDecidesWhetherItIsUsed) {
    QTemporaryDir ailleurs;
    const QString resultats = QDir(principal()).filePath("Results");
    const struct {
        const char* ce_qui_est_la;
        std::function<void()> prepare;
        const char* texte; // empty: Results is used
    } cas[] = {
        {"nothing: created", [] {}, ""},
        {"a folder", [&] { QDir().mkpath(resultats); }, ""},
        {"a file", [&] { cree_fichier(resultats); },
         "Le dossier des résultats est en réalité un fichier et non un répertoire\u00A0!"},
        {"a link to a folder", [&] { QFile::link(ailleurs.path(), resultats); },
         "Le dossier des résultats est en réalité un alias (lien symbolique), que Veldarix ne suit "
         "pas\u00A0!"},
        {"a link to nothing", [&] { QFile::link(QDir(ailleurs.path()).filePath("absent"), resultats); },
         "Le dossier des résultats est en réalité un alias (lien symbolique), que Veldarix ne suit "
         "pas\u00A0!"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ce_qui_est_la);
        // Clears the previous case: the first call removes a folder, the second a file or a link.
        QDir(resultats).removeRecursively();
        QFile::remove(resultats);
        // Recreates the main folder if needed, before prepare puts something inside it.
        ASSERT_EQ(serveur_fi_dossier(mode_localisation::traite), principal());
        c.prepare();
        const QString texte = QString::fromUtf8(c.texte);
        const QString trouve = serveur_fi_dossier_resultats(mode_localisation::traite);
        EXPECT_EQ(serveur_erreur_sous_dossier(), texte);
        if (texte.isEmpty()) {
            EXPECT_EQ(trouve, resultats);
            // isDir() follows links, so isSymLink() is needed to tell a real folder from a link to
            // one.
            EXPECT_TRUE(QFileInfo(resultats).isDir() && !QFileInfo(resultats).isSymLink());
        }
    }
    // Holds for both link cases: neither the linked folder nor the absent target has received
    // anything.
    EXPECT_TRUE(QDir(ailleurs.path()).isEmpty());
}

TEST_F(DossiersServeur, PathListForClientProgrammers) {
    const QStringList lignes = serveur_fi_paths_liste("/srv/x").split('\n');
    // Must be an assertion that stops the test, since the lines below index up to 9.
    ASSERT_EQ(lignes.size(), 10);
    EXPECT_EQ(lignes[0],
              QString::fromUtf8("Chemins des fichiers «\u00A0Veldarix.path_...\u00A0», selon codage "
                                "interne de chacun de ces fichiers :"));
    EXPECT_EQ(lignes[3], "/srv/x/Veldarix.path_mac");
    EXPECT_EQ(lignes[9], "/srv/x/Veldarix.path_u16");
}
