// The example instruction file, byte for byte, and its writing: whole or not at all, open to every
// client, never seen half-written by the server's scanning.

#include "ui/server_setup/exemples/fichier_instructions_exemple.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace veldarix::serveur_programmer;

namespace {

// The two fixed values become the second and third lines of the file, "1" and "P0100"; a test
// varies only the encoding, the line end and the data.
saisies_exemple saisies(QString encodage, QString tag, QStringList lignes) {
    return {std::move(encodage), std::move(tag), QStringLiteral("1"), QStringLiteral("P0100"),
            std::move(lignes)};
}

// Builds the string byte by byte because a literal turned into std::string would stop at its first
// zero byte, and the UTF-16 cases are full of them.
std::string octets(std::initializer_list<int> valeurs) {
    std::string s;
    for (const int v : valeurs) {
        s += static_cast<char>(v);
    }
    return s;
}

TEST(FichierInstructionsExemple, Utf8WithItsMarkAndNoLineEndAfterTheLastDatum) {
    // EF BB BF is the UTF-8 mark and C2 A7 the § that opens the first line. The tag "10" puts an
    // LF between lines, and the file stops right after "123".
    EXPECT_EQ(
        octets_fichier_instructions(saisies(QStringLiteral(u"Unicode UTF-8 avec entête"), "10", {"123"})),
        "\xEF\xBB\xBF\xC2\xA7Veldarix\n1\nP0100\n123");
}

TEST(FichierInstructionsExemple, EncodingsAndLineEnds) {
    struct cas {
        QString encodage;
        QString tag;
        std::string debut;
        std::string fin;
    };
    // The tag gives the line end as character codes: "10" is LF, "1310" is CR LF, "2028" and
    // "2029" are the Unicode separators U+2028 and U+2029. These are encoded like the rest of the
    // text, so U+2029 becomes 29 20 in little-endian order. The "b" after E2 80 A8 is a literal of
    // its own because the compiler would otherwise read it as one more hexadecimal digit of \xA8.
    for (const cas& c : std::initializer_list<cas>{
             {QStringLiteral(u"Unicode UTF-16 BigEndian avec entête"), "10", octets({0xFE, 0xFF, 0x00, 0xA7}),
              octets({0, '\n', 0, 'b'})},
             {QStringLiteral(u"Unicode UTF-16 LittleEndian (Windows et MacOS Intel et ARM) sans entête"),
              "2029", octets({0xA7, 0x00}), octets({0x29, 0x20, 'b', 0})},
             {"Mac Roman", "1310", octets({0xA4, 'V'}), "\r\n\r\nb"},
             {"Windows Latin 1", "1310", octets({0xA7, 'V'}), "\r\n\r\nb"},
             {QStringLiteral(u"Unicode UTF-8 sans entête"), "2028", octets({0xC2, 0xA7}),
              "\xE2\x80\xA8\xE2\x80\xA8"
              "b"},
             {QStringLiteral(u"Unicode UTF-8 sans entête"), "13", octets({0xC2, 0xA7}), "a\r\rb"},
         }) {
        // The empty middle line must survive, hence two line ends in a row before "b".
        const std::string fichier = octets_fichier_instructions(saisies(c.encodage, c.tag, {"a", "", "b"}));
        EXPECT_TRUE(fichier.starts_with(c.debut)) << c.encodage.toStdString();
        EXPECT_TRUE(fichier.ends_with(c.fin)) << c.encodage.toStdString() << " " << c.tag.toStdString();
    }
}

TEST(FichierInstructionsExemple, TheSuccessMessageMentionsAByteEditorOnlyAfterAMark) {
    EXPECT_TRUE(message_fichier_enregistre(true).contains(u"éditeur d'octets."));
    EXPECT_FALSE(message_fichier_enregistre(false).contains(u"octets"));
    EXPECT_TRUE(
        message_fichier_enregistre(false).contains(u"éditeur de texte.\n\nCe suffixe « .veldarix\u00A0»"));
}

// Each test gets its own temporary folder, removed with the fixture, so the folder listings below
// see only what that test made.
class EcritureExemple : public ::testing::Test {
  protected:
    QTemporaryDir dossier;
    QString chemin() const { return dossier.filePath("instructions.veldarix"); }
};

TEST_F(EcritureExemple, ReplacesALongerFileWholeAndOpensItToEveryClient) {
    {
        // With 4096 bytes in place, a write over the old content without truncation would leave
        // x's after "abc". The block closes the file before it is replaced.
        QFile ancien(chemin());
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write(QByteArray(4096, 'x'));
    }
    // A mask of 022 would turn 0666 into 0644, so the mode checked below cannot come from file
    // creation alone. The mask belongs to the whole process: it is put back before the first
    // ASSERT, which could leave the test early.
    const mode_t masque = ::umask(022);
    const bool ecrit = ecrit_fichier_instructions(chemin(), "abc");
    ::umask(masque);
    ASSERT_TRUE(ecrit);
    QFile fichier(chemin());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), "abc");
    struct stat etat {};
    ASSERT_EQ(::stat(chemin().toLocal8Bit().constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0666u);
    // Hidden files are listed too, so that a temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"instructions.veldarix"});
}

// A folder of the chosen name cannot be replaced by the file: the writing fails and leaves nothing of
// its own behind.
TEST_F(EcritureExemple, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
    // One call makes both the folder that takes the file's name and a subfolder in it, which shows
    // afterwards that the content was not touched.
    ASSERT_TRUE(QDir(dossier.path()).mkpath("instructions.veldarix/dedans"));
    EXPECT_FALSE(ecrit_fichier_instructions(chemin(), "new"));
    EXPECT_TRUE(QDir(chemin()).exists("dedans"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"instructions.veldarix"});
}

} // namespace
