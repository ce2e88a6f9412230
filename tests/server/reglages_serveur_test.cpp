/*
 * Checks how the server's settings are read from a fixed-size binary file and written back to it.
 * Test images of the file are built in memory and put in a temporary folder, then the import or
 * the export runs and both the file and the live settings are compared with expected values. Those
 * settings are globals shared by the whole process, plus a launch mode that the calls update
 * through their argument, so the fixture resets them before a test, and tests that loop over cases
 * repeat the reset themselves. An export depends on the import before it, which fixes what counts
 * as changed here.
 */
#include "foundation/mutex_multi_try.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace veldarix;

using namespace veldarix::serveur;

namespace {

// Builds the image of a settings file: five 64-bit integers in native byte order, then zeros up to
// the requested size. The command-line flag is the fifth, at byte 32, after a slot left at zero.
// The size must be at least 40, or the copy would overrun the array.
QByteArray fichier_reglages(std::int64_t lancement, std::int64_t rapport, std::int64_t gardees,
                            std::int64_t ligne_commande, int taille = 288) {
    QByteArray octets(taille, '\0');
    const std::int64_t valeurs[] = {lancement, rapport, gardees, 0, ligne_commande};
    std::memcpy(octets.data(), valeurs, sizeof valeurs);
    return octets;
}

class ReglagesServeur : public ::testing::Test {
  protected:
    // Also called by hand inside tests to start a new case. It resets the settings only: files
    // already in the folder stay there.
    void SetUp() override {
        // The lock that an export takes lives in the runtime folder: one of the test's own.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution.path()));
        lancement = 0;
        serveur_rapport_type = enum_rapport_serveur::liste_decompte;
        serveur_nb_erreurs_gardees = 5;
        serveur_afficher_ligne_commande = 0;
    }
    void TearDown() override {
        // A null array means the variable was not set at all, which differs from set but empty, so
        // it is removed again rather than set to an empty value.
        if (execution_avant.isNull()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", execution_avant);
        }
    }
    // Replaces any earlier content; the file is closed on return, so an import that follows sees
    // all the bytes.
    void ecrit(const char* nom, const QByteArray& octets) {
        QFile fichier(QDir(dossier.path()).filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    std::int64_t rapport() const { return static_cast<std::int64_t>(serveur_rapport_type.load()); }
    // A missing file and an empty one both give an empty array.
    QByteArray lit() const {
        QFile fichier(QDir(dossier.path()).filePath(nom_fichier_reglages));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    QTemporaryDir dossier;
    QTemporaryDir execution;
    // Read while the fixture is built, before SetUp changes the variable, so repeated calls to
    // SetUp cannot overwrite the saved value.
    const QByteArray execution_avant = qgetenv("XDG_RUNTIME_DIR");
    std::int64_t lancement = 0; // the preferred launch mode that the file carries
};

} // namespace

TEST_F(ReglagesServeur, NoFileChangesNothing) {
    // Differs from the 5 of SetUp, so a fallback to defaults would show.
    serveur_nb_erreurs_gardees = 7;
    EXPECT_FALSE(importe_reglages_serveur(dossier.path(), lancement));
    EXPECT_EQ(serveur_nb_erreurs_gardees, 7);
    EXPECT_FALSE(importe_reglages_serveur(dossier.path() + "/absent", lancement));
}

// An out-of-range count or flag is replaced and the rest kept: 150 or -1 becomes 5, a flag of 7
// becomes 0. A launch mode of 4, a report type of 4, or a size of 289 or 0 bytes refuses the whole
// file.
TEST_F(ReglagesServeur, ImportAcceptsReplacesOrRefuses) {
    struct Cas {
        QByteArray octets;
        bool accepte;
        std::int64_t lancement, rapport, gardees, ligne_commande;
    };
    const Cas cas[] = {
        {fichier_reglages(5, 2, 12, 1), true, 5, 2, 12, 1},
        {fichier_reglages(2, 0, 150, 0), true, 2, 0, 5, 0},
        {fichier_reglages(3, 3, -1, 7), true, 3, 3, 5, 0},
        {fichier_reglages(4, 1, 12, 1), false, 0, 0, 5, 0},
        {fichier_reglages(5, 4, 12, 1), false, 0, 0, 5, 0},
        {fichier_reglages(5, 2, 12, 1, 289), false, 0, 0, 5, 0},
        {QByteArray(), false, 0, 0, 5, 0},
    };
    for (const auto& c : cas) {
        SetUp();
        // Neither a default nor a value of the table: the 5 expected after a refusal proves that
        // the import itself put the default back, unlike when no file exists.
        serveur_nb_erreurs_gardees = 9;
        ecrit(nom_fichier_reglages, c.octets);
        EXPECT_EQ(importe_reglages_serveur(dossier.path(), lancement), c.accepte);
        EXPECT_EQ(lancement, c.lancement);
        EXPECT_EQ(rapport(), c.rapport);
        EXPECT_EQ(serveur_nb_erreurs_gardees, c.gardees);
        EXPECT_EQ(serveur_afficher_ligne_commande, c.ligne_commande);
    }
}

TEST_F(ReglagesServeur, LegacyFilesAreReadNewestFirst) {
    // Mode 5 and report type 1 are acceptable values, so it is the name that keeps this file from
    // being read.
    ecrit("Veldarix_5_02_server.prefs", fichier_reglages(5, 1, 1, 1));
    EXPECT_FALSE(importe_reglages_serveur(dossier.path(), lancement));
    ecrit("Veldarix_5_1_server.prefs", fichier_reglages(2, 2, 20, 0));
    EXPECT_TRUE(importe_reglages_serveur(dossier.path(), lancement));
    EXPECT_EQ(serveur_nb_erreurs_gardees, 20);
    // 5_11 must win over 5_1, although plain text order would put "5_1_" after "5_11" because the
    // underscore sorts after the digits.
    ecrit("Veldarix_5_11_server.prefs", fichier_reglages(3, 1, 30, 0));
    EXPECT_TRUE(importe_reglages_serveur(dossier.path(), lancement));
    EXPECT_EQ(serveur_nb_erreurs_gardees, 30);
    EXPECT_TRUE(QFile::exists(QDir(dossier.path()).filePath("Veldarix_5_11_server.prefs")));
}

TEST_F(ReglagesServeur, ExportWritesTheFullLayoutAndReadsBack) {
    lancement = 5;
    serveur_rapport_type = enum_rapport_serveur::journal_seul;
    serveur_nb_erreurs_gardees = 12;
    serveur_afficher_ligne_commande = 1;
    // Nothing has created this subfolder: the export has to.
    const QString sous_dossier = dossier.path() + "/prefs";
    ASSERT_TRUE(exporte_reglages_serveur(sous_dossier, lancement));
    QFile fichier(QDir(sous_dossier).filePath(nom_fichier_reglages));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_EQ(octets, fichier_reglages(5, 2, 12, 1));
    // Wipes the live settings, so the values checked below can only come from the file.
    SetUp();
    EXPECT_TRUE(importe_reglages_serveur(sous_dossier, lancement));
    EXPECT_EQ(lancement, 5);
    EXPECT_EQ(serveur_nb_erreurs_gardees, 12);
    EXPECT_EQ(QDir(sous_dossier).entryList(QDir::Files), QStringList{nom_fichier_reglages});
}

// Two instances of the user: this one read the file, another one wrote it since (a "-c" instance's
// "Ne plus afficher aux prochains lancements", say). An export writes only what changed here, over
// the file as it is now, and takes in what the other one chose.
TEST_F(ReglagesServeur, AnExportKeepsWhatAnotherInstanceWroteMeanwhile) {
    struct valeurs {
        std::int64_t lancement, rapport, gardees, ligne_commande;
    };
    const struct {
        const char* quoi;
        // In order: what this instance imported, what the other one wrote since, the live values
        // here at export, and the result. In the first case the flag is 1, 0, 1: unchanged here,
        // so the other's 0 stays. The report type is 0, 0, 2: changed here, so 2 is written.
        valeurs lu, ecrit_ailleurs, ici, attendu;
        // The last case sets 289, a size the import refuses, so nothing of that file is merged.
        int taille_ailleurs = 288;
    } cas[] = {
        {"the command line no longer shown, the report type changed here",
         {5, 0, 5, 1},
         {5, 0, 5, 0},
         {5, 2, 5, 1},
         {5, 2, 5, 0}},
        {"launch mode and kept count chosen there, the command line here",
         {5, 0, 5, 0},
         {3, 0, 12, 0},
         {5, 0, 5, 1},
         {3, 0, 12, 1}},
        {"the same setting changed on both sides: the later write wins",
         {5, 0, 5, 0},
         {5, 3, 5, 0},
         {5, 1, 5, 0},
         {5, 1, 5, 0}},
        {"a damaged file meanwhile: everything is written from here",
         {5, 0, 5, 1},
         {3, 3, 9, 0},
         {2, 1, 5, 1},
         {2, 1, 5, 1},
         289},
    };
    for (const auto& c : cas) {
        SetUp();
        ecrit(nom_fichier_reglages,
              fichier_reglages(c.lu.lancement, c.lu.rapport, c.lu.gardees, c.lu.ligne_commande));
        // Must come before the other instance's write: it gives the export the values to compare
        // the live ones with.
        ASSERT_TRUE(importe_reglages_serveur(dossier.path(), lancement)) << c.quoi;
        ecrit(nom_fichier_reglages,
              fichier_reglages(c.ecrit_ailleurs.lancement, c.ecrit_ailleurs.rapport, c.ecrit_ailleurs.gardees,
                               c.ecrit_ailleurs.ligne_commande, c.taille_ailleurs));
        lancement = c.ici.lancement;
        serveur_rapport_type = static_cast<enum_rapport_serveur>(c.ici.rapport);
        serveur_nb_erreurs_gardees = c.ici.gardees;
        serveur_afficher_ligne_commande = c.ici.ligne_commande;

        ASSERT_TRUE(exporte_reglages_serveur(dossier.path(), lancement)) << c.quoi;
        EXPECT_EQ(lit(), fichier_reglages(c.attendu.lancement, c.attendu.rapport, c.attendu.gardees,
                                          c.attendu.ligne_commande))
            << c.quoi;
        // The merge also reaches the live settings: in the second case the launch mode goes from 5
        // to 3 here.
        EXPECT_EQ(lancement, c.attendu.lancement) << c.quoi;
        EXPECT_EQ(rapport(), c.attendu.rapport) << c.quoi;
        EXPECT_EQ(serveur_nb_erreurs_gardees, c.attendu.gardees) << c.quoi;
        EXPECT_EQ(serveur_afficher_ligne_commande, c.attendu.ligne_commande) << c.quoi;
    }
}

// The file is written under a lock that every instance of the user takes: while another one holds
// it, an export waits a little, then gives up and says so rather than write over it.
TEST_F(ReglagesServeur, AnExportWaitsForTheLockOfTheOtherInstances) {
    // A second lock object of the same name, in this same process, is enough to play the other
    // instance.
    veldarix::mutex_multi_try autre(QString::fromLatin1(nom_mutex_reglages));
    ASSERT_TRUE(autre.TryEnterProgressif(1));
    lancement = 5;
    EXPECT_FALSE(exporte_reglages_serveur(dossier.path(), lancement));
    EXPECT_TRUE(lit().isEmpty());
    autre.Leave();
    // The failed attempt must not make the launch mode count as saved: this export still writes
    // the 5.
    EXPECT_TRUE(exporte_reglages_serveur(dossier.path(), lancement));
    EXPECT_EQ(lit(), fichier_reglages(5, 0, 5, 0));
}
