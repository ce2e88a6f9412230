/*
 * Checks the XML layer under the preferences: writing the shared dictionary to a file and reading
 * a document back into it. Tests on content write, empty the dictionary and read again, often with
 * xmllint as a second opinion on the syntax. Reading returns the number of entries, 0 when nothing
 * usable is found, or -1 for a well-formed document with another root. Tests on replacement look
 * at permissions and at writes that fail midway, where the earlier file must survive.
 */
#include "foundation/preferences_xml.hpp"

#include "preferences_outils.hpp"

#include <QDirIterator>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace veldarix::preferences::essai {
namespace {

using xml_preferences = preferences_isolees;

// Expects as many entries back as were in the dictionary, so it does not suit keys that the writer
// leaves out.
dictionnaire ecrit_et_relit(const QString& fichier) {
    const dictionnaire ecrites = dictionnaire_parametres;
    EXPECT_TRUE(exporte_xml(fichier));
    // Without this, entries still in memory could pass for entries read from the file.
    dictionnaire_parametres = {};
    EXPECT_EQ(importe_xml_depuis_fichier(fichier), static_cast<std::int64_t>(ecrites.size()));
    return dictionnaire_parametres;
}

TEST_F(xml_preferences, BeginsWithTheBytesTheServerRecognises) {
    dictionnaire_parametres = {{QStringLiteral("main_numero_codage"), QStringLiteral("8")},
                               {QStringLiteral("main_contenu"), QStringLiteral("2")}};
    const QString fichier = chemin(QStringLiteral("etat.veldarix"));
    ASSERT_TRUE(exporte_xml(fichier));
    const QByteArray octets = contenu(fichier);
    EXPECT_TRUE(octets.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix>"));
    // The declaration takes 38 bytes and the opening bracket one, so the root's name starts at
    // offset 39. A line break after the declaration would shift it.
    EXPECT_EQ(octets.mid(39, 8), "veldarix");
    EXPECT_TRUE(octets.contains("<main_numero_codage>8</main_numero_codage>"));
    EXPECT_TRUE(octets.contains("<main_contenu>2</main_contenu>"));
    EXPECT_TRUE(xmllint_accepte(fichier));
}

TEST_F(xml_preferences, ValuesReadBackAsWritten) {
    // Each value is one that XML can alter. A bare carriage return is read back as a line feed
    // unless it is written as a character reference, and ]]> may not stand unescaped in text. The
    // space after \x7f also ends the escape, since b is a hexadecimal digit.
    dictionnaire_parametres = {
        {QStringLiteral("a_vide"), QString()},
        {QStringLiteral("a_balisage"), QStringLiteral("<b>&amp; \"x\" 'y' ]]> </b>")},
        {QStringLiteral("a_lignes"), QStringLiteral("un\rdeux\r\ntrois\nquatre")},
        {QStringLiteral("a_blancs"), QStringLiteral("  \t ")},
        {QStringLiteral("a_accents"), QStringLiteral("Élève « § » 𝄞 € \u00a0!")},
        {QStringLiteral("a_del_au_milieu"), QStringLiteral("a\x7f b")},
    };
    // Kept apart because the round trip empties and refills the shared dictionary.
    const dictionnaire ecrites = dictionnaire_parametres;
    const QString fichier = chemin(QStringLiteral("valeurs.prefs"));
    EXPECT_EQ(ecrit_et_relit(fichier), ecrites);
    EXPECT_TRUE(xmllint_accepte(fichier));
}

TEST_F(xml_preferences, CharactersXmlForbidsAreDroppedSoTheFileStillReads) {
    QString colle = QStringLiteral("av");
    colle += QChar(0x01);
    colle += QStringLiteral("ant");
    colle += QChar(0x1b);
    colle += QChar(0x0c);
    colle += QChar(0xfffe);
    colle += QChar(0xd800); // a lone surrogate
    colle += QStringLiteral("\tfin");
    dictionnaire_parametres = {{QStringLiteral("unique_tf_entree_mono"), colle},
                               {QStringLiteral("main_numero_codage"), QStringLiteral("8")}};
    const QString fichier = chemin(QStringLiteral("colle.prefs"));
    // The round trip expects both entries back, so only the forbidden characters may go, never the
    // whole value. The tab is allowed in XML and stays.
    const dictionnaire relues = ecrit_et_relit(fichier);
    EXPECT_TRUE(xmllint_accepte(fichier));
    EXPECT_EQ(relues.at(QStringLiteral("unique_tf_entree_mono")), QStringLiteral("avant\tfin"));
    EXPECT_EQ(relues.at(QStringLiteral("main_numero_codage")), QStringLiteral("8"));
}

TEST_F(xml_preferences, KeysThatNameNoElementAreLeftOutAndTheRestIsWritten) {
    // An element name cannot be empty, contain a space or begin with a digit, so one of these four
    // keys can be written.
    dictionnaire_parametres = {{QString(), QStringLiteral("x")},
                               {QStringLiteral("mauvaise clef"), QStringLiteral("x")},
                               {QStringLiteral("9commence"), QStringLiteral("x")},
                               {QStringLiteral("main_contenu"), QStringLiteral("2")}};
    const QString fichier = chemin(QStringLiteral("clefs.prefs"));
    ASSERT_TRUE(exporte_xml(fichier));
    EXPECT_TRUE(xmllint_accepte(fichier));
    dictionnaire_parametres = {};
    EXPECT_EQ(importe_xml_depuis_fichier(fichier), 1);
    EXPECT_EQ(dictionnaire_parametres.at(QStringLiteral("main_contenu")), QStringLiteral("2"));
}

TEST_F(xml_preferences, AnEmptyDictionaryWritesADocumentThatReadsAsNoEntry) {
    // SetUp has already emptied the dictionary.
    const QString fichier = chemin(QStringLiteral("vide.prefs"));
    ASSERT_TRUE(exporte_xml(fichier));
    EXPECT_TRUE(xmllint_accepte(fichier));
    EXPECT_EQ(importe_xml_depuis_fichier(fichier), 0);
}

// The entries are compared only when the result is positive; for 0 and -1 the dictionary must be
// empty.
struct cas_lecture {
    const char* nom;
    const char* texte;
    std::int64_t resultat;
    dictionnaire entrees;
};

TEST(xml_lecture, ReadingRules) {
    const QString del = QStringLiteral("\x7f");
    // A document that is not well formed gives 0 even if its root is foreign, and entries complete
    // before the damage are dropped too. A repeated key counts once and its last value wins: a=1,
    // b=2, a=3 gives 2 entries with a at 3. A value of DEL alone reads as empty, but x followed by
    // DEL is kept whole.
    const cas_lecture cas[] = {
        {"empty text", "", 0, {}},
        {"not xml", "main_contenu=2", 0, {}},
        {"truncated", "<?xml version=\"1.0\"?><veldarix><a>1</a><b>2", 0, {}},
        {"mismatched tags", "<veldarix><a>1</b></veldarix>", 0, {}},
        {"foreign root", "<autre><a>1</a></autre>", -1, {}},
        {"root differs in case", "<Veldarix><a>1</a></Veldarix>", -1, {}},
        {"foreign and damaged", "<autre><a>1</autre>", 0, {}},
        {"no children", "<veldarix/>", 0, {}},
        {"only blanks inside", "<veldarix>\n  \n</veldarix>", 0, {}},
        {"empty element and DEL",
         "<veldarix><a/><b></b><c>\x7f</c><d>x\x7f</d></veldarix>",
         4,
         {{"a", ""}, {"b", ""}, {"c", ""}, {"d", "x" + del}}},
        {"twice the same key", "<veldarix><a>1</a><b>2</b><a>3</a></veldarix>", 2, {{"a", "3"}, {"b", "2"}}},
        {"blanks between elements are no entries",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<veldarix>\n  <a> x </a>\n</veldarix>\n",
         1,
         {{"a", " x "}}},
        {"references and CDATA",
         "<veldarix><a>&lt;&#13;&#x41;<![CDATA[<&>]]></a></veldarix>",
         1,
         {{"a", "<\rA<&>"}}},
        {"value is the leading text only",
         "<veldarix><a>t<i>u</i>v</a><b><i>u</i></b></veldarix>",
         2,
         {{"a", "t"}, {"b", ""}}},
        {"attributes ignored", "<veldarix><a x=\"1\">v</a></veldarix>", 1, {{"a", "v"}}},
        {"external entity never fetched",
         "<?xml version=\"1.0\"?><!DOCTYPE veldarix [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
         "<veldarix><a>&e;</a></veldarix>",
         1,
         {{"a", ""}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // This test has no fixture, so the dictionary still holds the previous case's entries
        // until it is emptied here.
        dictionnaire_parametres = {};
        EXPECT_EQ(importe_xml_depuis_string(QString::fromUtf8(c.texte)), c.resultat);
        if (c.resultat > 0)
            EXPECT_EQ(dictionnaire_parametres, c.entrees);
        else
            EXPECT_TRUE(dictionnaire_parametres.empty());
    }
}

TEST_F(xml_preferences, FilesThatCannotBeReadGiveNoEntry) {
    EXPECT_EQ(importe_xml_depuis_fichier(chemin(QStringLiteral("absent.prefs"))), 0);
    // SetUp creates Documents as a folder, so this path exists but cannot be read as a file.
    EXPECT_EQ(importe_xml_depuis_fichier(chemin(QStringLiteral("Documents"))), 0);
    const QString binaire = chemin(QStringLiteral("image.png"));
    // The length is given because the bytes include zeros, which would otherwise end the text
    // early.
    ecrit(binaire, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    EXPECT_EQ(importe_xml_depuis_fichier(binaire), 0);
    const QString vide = chemin(QStringLiteral("vide.prefs"));
    ecrit(vide, {});
    EXPECT_EQ(importe_xml_depuis_fichier(vide), 0);
    EXPECT_TRUE(dictionnaire_parametres.empty());
}

TEST_F(xml_preferences, ALatin1DocumentIsReadInItsDeclaredEncoding) {
    const QString fichier = chemin(QStringLiteral("latin1.prefs"));
    // Here \xe9 is a single byte, é in ISO-8859-1. Followed by t it is not valid UTF-8, so a
    // reader that ignored the declaration could not produce the expected text.
    ecrit(fichier, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><veldarix><a>\xe9t\xe9</a></veldarix>");
    ASSERT_EQ(importe_xml_depuis_fichier(fichier), 1);
    EXPECT_EQ(dictionnaire_parametres.at(QStringLiteral("a")), QStringLiteral("été"));
}

TEST_F(xml_preferences, ReplacesTheEarlierFileWithTheUsersDefaultPermissions) {
    // The mask belongs to the whole process. Fixing it at 022 makes the expected mode independent
    // of the machine: 0666 without 022 is 0644.
    const mode_t masque = umask(022);
    const QString fichier = chemin(QStringLiteral("droits.prefs"));
    dictionnaire_parametres = {{QStringLiteral("a"), QStringLiteral("1")}};
    ASSERT_TRUE(exporte_xml(fichier));
    dictionnaire_parametres = {{QStringLiteral("b"), QStringLiteral("2")}};
    ASSERT_TRUE(exporte_xml(fichier));
    umask(masque);
    struct stat etat {};
    ASSERT_EQ(stat(QFile::encodeName(fichier).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0644u);
    EXPECT_FALSE(contenu(fichier).contains("<a>"));
    EXPECT_TRUE(contenu(fichier).contains("<b>2</b>"));
}

TEST_F(xml_preferences, AReplacedFileKeepsThePermissionsItsOwnerGaveIt) {
    const QString fichier = chemin(QStringLiteral("prive.prefs"));
    dictionnaire_parametres = {{QStringLiteral("a"), QStringLiteral("1")}};
    ASSERT_TRUE(exporte_xml(fichier));
    // Narrower than the default for new files, so the last check fails if the replacement takes
    // the default mode instead of the old file's.
    ASSERT_EQ(chmod(QFile::encodeName(fichier).constData(), 0600), 0);
    ASSERT_TRUE(exporte_xml(fichier));
    struct stat etat {};
    ASSERT_EQ(stat(QFile::encodeName(fichier).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
}

// A full disk in miniature: the file-size limit makes every write past a few bytes fail.
class limite_taille_fichiers {
  public:
    explicit limite_taille_fichiers(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        // Must come before the limit is lowered: by default this signal ends the process, whereas
        // once it is ignored the write just returns an error.
        ancien_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        // Only the soft limit changes. An unprivileged process may raise that again up to the hard
        // limit, which the destructor relies on.
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Undoes the constructor in reverse order, so the signal stays ignored for as long as the low
    // limit holds.
    ~limite_taille_fichiers() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, ancien_signal_);
    }
    // A copy would restore the limit and the signal a second time, possibly in the middle of
    // another object's scope.
    limite_taille_fichiers(const limite_taille_fichiers&) = delete;
    limite_taille_fichiers& operator=(const limite_taille_fichiers&) = delete;

  private:
    rlimit avant_{};
    void (*ancien_signal_)(int);
};

TEST_F(xml_preferences, AnInterruptedWriteLeavesTheEarlierFileWhole) {
    const QString fichier = chemin(QStringLiteral("Veldarix_6.1_0.prefs"));
    dictionnaire_parametres = {{QStringLiteral("main_contenu"), QStringLiteral("2")}};
    ASSERT_TRUE(exporte_xml(fichier));
    const QByteArray avant = contenu(fichier);

    // 4000 characters cannot fit in the 512 bytes allowed below, while the first file is well
    // under that size.
    dictionnaire_parametres = {{QStringLiteral("unique_tf_entree_mono"), QString(4000, u'x')}};
    {
        // The limit applies to each file the process writes, so the scope holds the export alone
        // and ends before the results are examined.
        const limite_taille_fichiers disque_plein(512);
        EXPECT_FALSE(exporte_xml(fichier));
    }
    EXPECT_EQ(contenu(fichier), avant);
    // Hidden files are listed as well, since a temporary file may have a name that begins with a
    // dot. The Documents folder is not a file and does not show.
    const QStringList restants = QDir(racine.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(restants, QStringList{QStringLiteral("Veldarix_6.1_0.prefs")})
        << "no temporary file left behind";
}

TEST_F(xml_preferences, AWriteIntoAMissingFolderFailsQuietly) {
    dictionnaire_parametres = {{QStringLiteral("a"), QStringLiteral("1")}};
    EXPECT_FALSE(exporte_xml(chemin(QStringLiteral("absent/etat.veldarix"))));
    // The target is an existing folder: the write must fail without putting a file in its place.
    // In both cases the return value is the only report, and telling the user is left to the
    // caller.
    EXPECT_FALSE(exporte_xml(chemin(QStringLiteral("Documents"))));
    EXPECT_TRUE(QFileInfo(chemin(QStringLiteral("Documents"))).isDir());
    EXPECT_TRUE(messages_vus.montres.isEmpty());
}

} // namespace
} // namespace veldarix::preferences::essai
