// Example command lines: the words of each mode, the escapes of the data items, and a line that a
// POSIX shell splits into exactly the words it shows.

#include "ui/server_setup/exemples/lignes_commande_exemple.hpp"

#include <QProcess>

#include <gtest/gtest.h>

using namespace veldarix::serveur_programmer;

namespace {

// The defaults appear in the expected lines as MR and 10, so most tests need to give only the
// data.
saisies_exemple saisies(QStringList lignes, QString encodage = QStringLiteral("Mac Roman"),
                        QString tag = QStringLiteral("10")) {
    return {std::move(encodage), std::move(tag), QStringLiteral("1"), QStringLiteral("P0100"),
            std::move(lignes)};
}

// The words a POSIX shell gives the program for the line.
QStringList mots_du_shell(const QString& ligne) {
    // The line is pasted unquoted into the script, so the shell applies its own splitting, quoting
    // and expansion before f receives the words. f prints a zero byte after each one: no shell
    // word can contain it, so spaces and line feeds inside a word come through intact.
    QProcess sh;
    sh.start("/bin/sh", {"-c", "f() { for mot in \"$@\"; do printf '%s\\0' \"$mot\"; done; }; f " + ligne});
    EXPECT_TRUE(sh.waitForFinished());
    QStringList mots = QString::fromUtf8(sh.readAllStandardOutput()).split(QChar(0));
    // The output ends with a zero byte, so the split yields one empty piece too many.
    mots.removeLast();
    return mots;
}

TEST(LignesCommandeExemple, EachModeWritesItsWords) {
    // The modes carry less and less: 'f' has the number, the encoding and the tag, 's' drops the
    // number, and 'c' keeps only P0100 and the data.
    const auto s = saisies({"123"});
    EXPECT_EQ(ligne_transcription('f', s), "-f 1 MR 10 P0100 123");
    EXPECT_EQ(ligne_transcription('s', s), "-s MR 10 P0100 123");
    EXPECT_EQ(ligne_transcription('c', s), "-c P0100 123");
    // With 'c' neither the encoding nor the tag shows, whatever they are; 's' gives the encoding
    // as a short code.
    const auto unicode =
        saisies({"1"}, QStringLiteral(u"Unicode UTF-16 BigEndian avec entête"), QStringLiteral("1310"));
    EXPECT_EQ(ligne_transcription('c', unicode), "-c P0100 1");
    EXPECT_EQ(ligne_transcription('s', unicode), "-s U61B 1310 P0100 1");
}

TEST(LignesCommandeExemple, DataLinesBecomeSingleWords) {
    struct cas {
        QString ligne;
        QString element;
    };
    // Control characters, the space and the double quote become § and their decimal code on two
    // digits, so a tab gives §09. The bounds are tested closely: 31 is escaped, while 33 ("!") and
    // 127 stay bare. A § already typed is not escaped again, and an empty line becomes a lone § so
    // that its word does not vanish from the command.
    for (const cas& c : std::initializer_list<cas>{
             {"ab c", QStringLiteral(u"ab§32c")},
             {"a\"b", QStringLiteral(u"a§34b")},
             {"\t", QStringLiteral(u"§09")},
             {QString(QChar(0)), QStringLiteral(u"§00")},
             {QString(QChar(31)), QStringLiteral(u"§31")},
             {"!", "!"},
             {"", QStringLiteral(u"§")},
             {QStringLiteral(u"§13é"), QStringLiteral(u"§13é")},
             {QString(QChar(127)), QString(QChar(127))},
         }) {
        EXPECT_EQ(element_donnee(c.ligne), c.element) << c.ligne.toStdString();
    }
    EXPECT_EQ(ligne_transcription('c', saisies({"12", "", "34"})), QStringLiteral(u"-c P0100 12 § 34"));
}

TEST(LignesCommandeExemple, AShellReadsBackTheWordsAsShown) {
    // Each entry but the last holds a character that the shell would expand, split on or treat as
    // a quote or comment if it were left bare.
    const QStringList lignes{
        "$HOME", "a`id`b", "x;y", "it's", "*", "~", "#1", "a|b&c", "(x)", "\\n", QStringLiteral(u"é§13")};
    const QString ligne = ligne_transcription('s', saisies(lignes));
    QStringList attendus{"-s", "MR", "10", "P0100"};
    for (const QString& l : lignes) {
        // The shell must give back the escaped form of each datum, not the text typed; quoting is
        // a separate layer over the § escapes.
        attendus << element_donnee(l);
    }
    EXPECT_EQ(mots_du_shell(ligne), attendus);
    EXPECT_TRUE(ligne.contains(u"é§13")) << "characters the shell never reads stay bare";

    // A path, unlike a datum, keeps its spaces instead of turning them into §32, so quoting alone
    // must hold it together as one word, apostrophe and $1 included.
    const QString chemin = QStringLiteral("/tmp/dossier à moi/l'instruction $1.veldarix");
    EXPECT_EQ(mots_du_shell(ligne_fichier(chemin)), (QStringList{"-p", chemin}));
    // A path with nothing special in it gets no quotes.
    EXPECT_EQ(ligne_fichier("/tmp/a.veldarix"), "-p /tmp/a.veldarix");
}

TEST(LignesCommandeExemple, MessagesShowTheLineBetweenEmptyLines) {
    // Only the destination wording depends on the mode; the line itself stands between empty
    // lines.
    const QString message = message_ligne_transcription('f', "-f 1");
    EXPECT_TRUE(message.contains(
        u"avec sortie vers un fichier du sous-dossier «\u00A0Results\u00A0»\u00A0:\n\n-f 1\n\n"
        u"ont été transférés"));
    EXPECT_TRUE(message_ligne_transcription('c', "x").contains(u"vers le presse-papier\u00A0:\n\nx\n\n"));
    EXPECT_TRUE(message_ligne_fichier("-p x").contains(u"sélectionné\u00A0:\n\n-p x\n\nont été"));
}

} // namespace
