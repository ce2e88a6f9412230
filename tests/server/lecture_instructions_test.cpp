// The reader of an instruction file is told the file's size at opening, and stops asking for more once
// that much has come: whatever the size it is told, it gives the whole file, and nothing else.
#include "server/lecture_instructions.hpp"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace veldarix::serveur;

namespace {

// Everything the reader gives of the file, with that size said at opening.
std::string lu(const QByteArray& contenu, std::uint64_t taille_dite) {
    QTemporaryFile fichier;
    EXPECT_TRUE(fichier.open());
    fichier.write(contenu);
    fichier.flush();
    const int d = ::open(QFile::encodeName(fichier.fileName()).constData(), O_RDONLY | O_CLOEXEC);
    lecteur_instructions lecteur(d, taille_dite);
    std::string tout = lecteur.reste_depuis(0);
    EXPECT_EQ(lecteur.octets_lus(), static_cast<std::uint64_t>(contenu.size()));
    EXPECT_FALSE(lecteur.en_erreur());
    ::close(d);
    return tout;
}

} // namespace

TEST(LectureInstructions, TheWholeFileWhateverTheSizeSaidAtOpening) {
    const QByteArray petit = "\xC2\xA7Veldarix\n7\nP0100\n400638133393";
    QByteArray grand = petit;
    while (grand.size() < 300 * 1024) {
        grand += "\n400638133393";
    }
    const struct {
        const char* cas;
        QByteArray contenu;
        std::uint64_t taille_dite;
    } cas[] = {
        {"small, its size", petit, static_cast<std::uint64_t>(petit.size())},
        {"small, grown since", petit, 10},
        {"small, shrunk since", petit, 1000},
        {"small, size zero", petit, 0},
        {"larger than a buffer, its size", grand, static_cast<std::uint64_t>(grand.size())},
        {"larger than a buffer, grown since", grand, 64 * 1024},
        {"exactly a buffer", grand.left(64 * 1024), 64 * 1024},
        {"empty", QByteArray(), 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_EQ(lu(c.contenu, c.taille_dite), c.contenu.toStdString());
    }
}

TEST(LectureInstructions, TheLinesOfAFileReadToTheEnd) {
    QTemporaryFile fichier;
    ASSERT_TRUE(fichier.open());
    const QByteArray contenu = "\xC2\xA7Veldarix\r\n7\r\nP0100\r\n400638133393\r\n\r\nx";
    fichier.write(contenu);
    fichier.flush();
    const int d = ::open(QFile::encodeName(fichier.fileName()).constData(), O_RDONLY | O_CLOEXEC);
    lecteur_instructions lecteur(d, static_cast<std::uint64_t>(contenu.size()));
    const entete_instructions* entete = entete_de(lecteur.premiers_octets());
    ASSERT_NE(entete, nullptr);
    ASSERT_TRUE(lecteur.commence_lignes(*entete));
    EXPECT_EQ(lecteur.fin_de_ligne(), QStringLiteral("\r\n"));
    QStringList lignes;
    lecteur_instructions::ligne ligne;
    while (lecteur.ligne_suivante(ligne)) {
        lignes << ligne.texte;
    }
    ::close(d);
    EXPECT_EQ(lignes, (QStringList{"7", "P0100", "400638133393", "", "x"}));
}
