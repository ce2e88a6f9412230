/*
 * Checks the error list that takes entries from the deposit file into its rows and into the
 * lasting log. Each test writes the deposit, the log or both by hand in a temporary folder, runs a
 * journal_erreurs on them, then compares rows and files. In both files a line starting with @
 * opens an entry and the lines after it are its message. The number of entries kept is a global
 * that the fixture puts back to 5.
 */
#include "foundation/preferences_emplacements.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/journal_erreurs.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veldarix::serveur;

namespace {

class JournalErreurs : public ::testing::Test {
  protected:
    void SetUp() override {
        veldarix::preferences::definit_emplacements({dossier.path(), dossier.path() + "/docs"});
        serveur_nb_erreurs_gardees = 5;
    }
    void TearDown() override {
        veldarix::preferences::definit_emplacements({});
        serveur_nb_erreurs_gardees = 5;
    }
    // Appends, so a file left by an earlier write grows instead of being replaced. A failed ASSERT
    // leaves only this helper, and the test itself goes on.
    void ecrit(const char* nom, const QByteArray& octets) {
        QFile fichier(QDir(dossier.path()).filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Append));
        fichier.write(octets);
    }
    // An absent file and an empty one both read as empty, so tests that care about the difference
    // also call existe.
    QByteArray lit(const char* nom) {
        QFile fichier(QDir(dossier.path()).filePath(nom));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    bool existe(const char* nom) { return QFile::exists(QDir(dossier.path()).filePath(nom)); }
    QTemporaryDir dossier;
};

// Both bounds are included: entrees(4, 8) gives five entries of two lines each.
QByteArray entrees(int premier, int dernier) {
    QByteArray octets;
    for (int i = premier; i <= dernier; ++i) {
        octets += "@entree " + QByteArray::number(i) + "\nmessage " + QByteArray::number(i) + "\n";
    }
    return octets;
}

} // namespace

TEST_F(JournalErreurs, NothingToLoadCreatesNothing) {
    journal_erreurs journal;
    EXPECT_FALSE(journal.lb_erreurs_maj_reelle());
    EXPECT_TRUE(journal.lignes().isEmpty());
    // The log must not come into being as an empty file just because someone looked.
    EXPECT_FALSE(existe(nom_fichier_erreurs_memo));
}

TEST_F(JournalErreurs, MergeAddsRowsNumbersEntriesAndEmptiesTheDeposit) {
    ecrit(nom_fichier_erreurs_depot, "@un\nm1\n@deux\nm2\n\nm3\n");
    journal_erreurs journal;
    EXPECT_TRUE(journal.lb_erreurs_maj_reelle());
    QVector<std::int64_t> numeros;
    for (const auto& ligne : journal.lignes()) {
        numeros << ligne.numero;
    }
    // Only stamp rows are numbered, the others hold 0. The blank line between m2 and m3 is a row
    // too, while the final newline adds none: six rows in all.
    EXPECT_EQ(numeros, (QVector<std::int64_t>{1, 0, 2, 0, 0, 0}));
    // The row drops the @ that the log keeps.
    EXPECT_EQ(journal.lignes()[2].texte, "deux");
    EXPECT_EQ(lit(nom_fichier_erreurs_memo), QByteArray("@un\nm1\n@deux\nm2\n\nm3\n"));
    EXPECT_FALSE(existe(nom_fichier_erreurs_depot));
}

TEST_F(JournalErreurs, LogLoadsOnceThenOnlyDepositsArrive) {
    // A lone @ still opens an entry, with an empty text and number 1.
    ecrit(nom_fichier_erreurs_memo, "@\nm\n");
    journal_erreurs journal;
    journal.lb_erreurs_maj_demande();
    ASSERT_EQ(journal.lignes().size(), 2);
    EXPECT_EQ(journal.lignes()[0].texte, "");
    EXPECT_EQ(journal.lignes()[0].numero, 1);
    ecrit(nom_fichier_erreurs_depot, "@nouvelle\n");
    journal.lb_erreurs_maj_demande();
    // The two rows already there plus the new one. Reading the log again would have added its rows
    // a second time.
    EXPECT_EQ(journal.lignes().size(), 3);
    EXPECT_EQ(journal.nb_erreurs(), 2);
}

TEST_F(JournalErreurs, PurgeKeepsTheNewestEntries) {
    struct Cas {
        std::int64_t gardees;
        QByteArray attendu;
        bool existe;
    };
    // Each row starts from eight entries, 1 to 3 in the log and 4 to 8 in the deposit. Keeping 5
    // leaves 4 to 8, keeping 8 cuts nothing, and keeping 0 removes the file itself.
    const Cas cas[] = {{5, entrees(4, 8), true}, {0, {}, false}, {8, entrees(1, 8), true}};
    for (const auto& c : cas) {
        // ecrit appends, so the log of the previous row has to go first.
        QFile::remove(QDir(dossier.path()).filePath(nom_fichier_erreurs_memo));
        ecrit(nom_fichier_erreurs_memo, entrees(1, 3));
        ecrit(nom_fichier_erreurs_depot, entrees(4, 8));
        serveur_nb_erreurs_gardees = c.gardees;
        journal_erreurs journal;
        // Called on a new object with nothing loaded: the purge itself has to take in the log and
        // the deposit before it counts.
        journal.purge_surplus_erreurs();
        EXPECT_EQ(existe(nom_fichier_erreurs_memo), c.existe);
        EXPECT_EQ(lit(nom_fichier_erreurs_memo), c.attendu);
    }
}

TEST_F(JournalErreurs, ClearEmptiesTheListAndTheLogThenCountsAgain) {
    ecrit(nom_fichier_erreurs_depot, entrees(1, 2));
    journal_erreurs journal;
    journal.lb_erreurs_maj_reelle();
    journal.supprime_erreurs();
    EXPECT_TRUE(journal.lignes().isEmpty());
    EXPECT_FALSE(existe(nom_fichier_erreurs_memo));
    ecrit(nom_fichier_erreurs_depot, "@apres\n");
    journal.lb_erreurs_maj_reelle();
    // Numbering starts over after a clear; carrying on from the two removed entries would give 3.
    EXPECT_EQ(journal.lignes()[0].numero, 1);
    EXPECT_EQ(lit(nom_fichier_erreurs_memo), QByteArray("@apres\n"));
}
