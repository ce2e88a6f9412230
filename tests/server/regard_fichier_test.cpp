// The look taken at a client's file before its claim: once the file is claimed, the engine reads on
// through the descriptor of the look, from where the look stopped, only while the claimed name still
// leads to the file that the look opened.
#include "server/regard_fichier.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace veldarix::serveur;

namespace {

class RegardFichier : public ::testing::Test {
  protected:
    QByteArray chemin(const char* nom) const { return QFile::encodeName(dossier.filePath(nom)); }
    void ecrit(const char* nom, const QByteArray& octets) const {
        QFile fichier(dossier.filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    QTemporaryDir dossier;
};

// Larger than one buffer of the reader, so that the reading goes on after the look's first read.
QByteArray requete(const QByteArray& donnee) {
    QByteArray octets = "\xC2\xA7Veldarix\n7\nP0100";
    while (octets.size() < 200 * 1024) {
        octets += '\n' + donnee;
    }
    return octets;
}

} // namespace

TEST_F(RegardFichier, TheClaimedFileIsReadOnFromTheLook) {
    const QByteArray octets = requete("400638133393");
    ecrit("a.txt", octets);
    regard_fichier regard(chemin("a.txt"));
    EXPECT_FALSE(regard.ouvert_en_ecriture());
    EXPECT_EQ(regard.huit_premiers_octets(), octets.left(8));
    ASSERT_EQ(std::rename(chemin("a.txt").constData(), chemin(".reclame").constData()), 0);

    const auto ouvert = regard.reprend_sous(chemin(".reclame"));
    ASSERT_TRUE(ouvert.has_value());
    EXPECT_EQ(ouvert->etat.st_size, octets.size());
    EXPECT_EQ(ouvert->lecteur.reste_depuis(0), octets.toStdString());
    EXPECT_FALSE(ouvert->lecteur.en_erreur());
}

TEST_F(RegardFichier, NothingToReadOnWhenTheNameLeadsElsewhereOrNothingWasOpened) {
    ecrit("a.txt", requete("1"));
    regard_fichier regard(chemin("a.txt"));
    EXPECT_FALSE(regard.ouvert_en_ecriture());
    // Its client replaced it between the look and the claim: the claimed name bears the new file.
    ecrit("_b.txt", requete("2"));
    ASSERT_EQ(std::rename(chemin("_b.txt").constData(), chemin("a.txt").constData()), 0);
    ASSERT_EQ(std::rename(chemin("a.txt").constData(), chemin(".reclame").constData()), 0);
    EXPECT_FALSE(regard.reprend_sous(chemin(".reclame")).has_value());
    EXPECT_FALSE(regard.reprend_sous(chemin("absent")).has_value());

    regard_fichier sans_question(chemin(".reclame"));
    EXPECT_FALSE(sans_question.reprend_sous(chemin(".reclame")).has_value());
}
