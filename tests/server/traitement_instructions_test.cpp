/*
 * Drives the server's instruction handling from end to end: a test drops a file into a temporary
 * instructions folder, passes its path and an origin to serveur_traite_fi_tous, then checks the
 * returned message, the bytes under the results folder and what became of the request. The fixture
 * points the shared directory at a fresh temporary one and installs a recorder for interface
 * events, which stands in for a window. Expected answers come from the transcriber called directly
 * or from bytes written out by hand, so file reading, line cutting and encoding are what is being
 * compared. The origin matters throughout: origine_scrutation takes a handled request out of the
 * folder, while origine_operateur leaves it there, which lets some tests submit one file
 * repeatedly.
 */
#include "foundation/codage_texte.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/reservation_numero.hpp"
#include "server/serveur_etat.hpp"
#include "server/traitement_instructions.hpp"
#include "tests/support/contenu_fichier.hpp"
#include "tests/support/droits_fichiers.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <sys/xattr.h>
#include <thread>

using namespace veldarix;

using namespace veldarix::serveur;

namespace {

// Bytes written by hand, so that the expected results do not lean on the codecs under test.
QByteArray utf16(const QString& texte, bool petit_boutiste) {
    // No byte order mark is added; callers that want one put FF FE or FE FF in front themselves.
    QByteArray octets;
    for (const QChar c : texte) {
        const char fort = static_cast<char>(c.unicode() >> 8);
        const char faible = static_cast<char>(c.unicode() & 0xFF);
        // U+00A7 becomes A7 00 in little endian and 00 A7 in big endian.
        octets.append(petit_boutiste ? faible : fort).append(petit_boutiste ? fort : faible);
    }
    return octets;
}

// Gives the answer expected for one datum, error text included. An invalid datum therefore needs
// no special case in the tests, but simplified errors must stay on here to match what the server
// writes.
QString police_une_ligne(int numero_codage, const QString& donnee) {
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = numero_codage;
    t.init_erreurs_simplifiees = true;
    t.transcrit(veldarix::texte{donnee.toStdU32String(), veldarix::encodage_texte::unicode});
    return QString::fromStdU32String(t.retour_chaine_resultat);
}

// GoogleTest builds a new fixture object for each test, so folders and recorded events start
// empty, whereas the globals and the environment variable outlive it and have to be reset by hand.
class Traitement : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must precede the folder lookups below, which are meant to land inside the temporary
        // directory. depose creates no folder, so those must exist by the end of SetUp.
        qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8());
        installe_evenements(&releve);
        // A process-wide flag: a value left by one test would otherwise show up in the assertions
        // of the next.
        serveur_en_erreur_bloquante = false;
        serveur_rapport_type = enum_rapport_serveur::liste_decompte;
        releve.definit_fenetre_prete(false);
        instructions = QDir(serveur_fi_dossier_instructions(mode_localisation::traite));
        resultats = QDir(serveur_fi_dossier_resultats(mode_localisation::traite));
        erreurs = QDir(serveur_fi_dossier_erreurs(mode_localisation::traite));
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies just after this, so the global pointer
        // to it has to be dropped first.
        installe_evenements(nullptr);
        serveur_en_erreur_bloquante = false;
        qunsetenv("VELDARIX_SHARED_DIR");
    }
    // Replaces a file of the same name, as opening write-only truncates it. The QFile closes on
    // return, so the bytes are on disk before the caller hands the path to the server.
    QString depose(const QString& nom, const QByteArray& octets) {
        const QString chemin = instructions.filePath(nom);
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
        return chemin;
    }
    QTemporaryDir partage;
    evenements_sans_interface releve;
    QDir instructions, resultats, erreurs;
};

// C2 A7 is the section sign in UTF-8. The V that follows is no hexadecimal digit, so the escape
// ends where it should.
const QByteArray entete_utf8("\xC2\xA7Veldarix");

} // namespace

TEST_F(Traitement, Utf16LittleEndianWithMarkAndCrLf) {
    const QString ean = police_une_ligne(1, "400638133393");
    const QString upc = police_une_ligne(1, "978020137962");
    // Line by line: header, process number, transcription parameter, then one datum per line. The
    // 12 of the second line reappears in the name Result_12.txt.
    const QString requete = QString::fromUtf8("§Veldarix\r\n12\r\nP0100\r\n400638133393\r\n978020137962");
    const QString chemin = depose("a.txt", QByteArray("\xFF\xFE") + utf16(requete, true));
    EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_scrutation), QString());
    EXPECT_EQ(contenu(resultats.filePath("Result_12.txt")),
              QByteArray("\xFF\xFE") + utf16(ean + "\r\n" + upc, true));
    EXPECT_FALSE(QFileInfo::exists(chemin));
    EXPECT_EQ(veldarix::essais::mode_de(resultats.filePath("Result_12.txt")), 0644u)
        << "readable by every client, changed by none";

    // A final line end makes one more, empty, result line.
    depose("b.txt", QByteArray("\xFF\xFE") + utf16(requete + "\r\n", true));
    // Same process number as before: the new answer replaces the earlier one and is not appended
    // to it.
    EXPECT_EQ(serveur_traite_fi_tous(instructions.filePath("b.txt"), origine_scrutation), QString());
    EXPECT_EQ(contenu(resultats.filePath("Result_12.txt")),
              QByteArray("\xFF\xFE") + utf16(ean + "\r\n" + upc + "\r\n", true));
    // The temporary's name begins with a dot, so without QDir::Hidden this list would be empty
    // whatever was left behind.
    EXPECT_TRUE(resultats.entryList(QDir::Files | QDir::Hidden).filter(".Pre").isEmpty());
}

// A default ACL on Results, not the umask, bounds the mode of the files created there: this one
// would leave the answer to its owner alone.
TEST_F(Traitement, AnswersStayReadableByAllUnderADefaultAclOfResults) {
    // user::rw- group::--- other::---, as the kernel stores it.
    const std::uint16_t acl[] = {2, 0,      0x01,   6,    0xFFFF, 0xFFFF, 0x04,
                                 0, 0xFFFF, 0xFFFF, 0x20, 0,      0xFFFF, 0xFFFF};
    // The array is 28 bytes long: a version in the first four, then three entries of eight, each
    // made of a tag, its permissions and an identifier of all ones, since these tags name no
    // particular user or group.
    if (::lsetxattr(QFile::encodeName(resultats.path()).constData(), "system.posix_acl_default", acl,
                    sizeof acl, 0) != 0) {
        // File systems without ACL support refuse the attribute; the mode rule cannot be observed
        // there, so the test is skipped and does not fail.
        GTEST_SKIP() << "no ACL on this file system";
    }
    const QString chemin = depose("a.txt", entete_utf8 + "\n12\nP0100\n400638133393");
    EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_scrutation), QString());
    ASSERT_TRUE(resultats.exists("Result_12.txt"));
    EXPECT_EQ(veldarix::essais::mode_de(resultats.filePath("Result_12.txt")), 0644u);
}

// The end of the first line is also the separator written between answers: the first case mixes CR
// LF, LF and CR among its data, yet its answer holds CR LF alone.
TEST_F(Traitement, LineEndsOfTheFirstLineDecideTheCutting) {
    const QString e1 = police_une_ligne(1, "400638133393");
    struct Cas {
        QByteArray fichier;
        QByteArray attendu;
    };
    const QByteArray ean = e1.toUtf8();
    // The UTF-8 form of U+2028 is E2 80 A8. The literal is broken before the digit 1 because a
    // hexadecimal escape takes in every hexadecimal digit that follows it.
    const Cas cas[] = {
        // CR LF: lone CR and LF cut too.
        {entete_utf8 + "\r\n1\r\nP0100\r\n400638133393\n400638133393\r400638133393",
         ean + "\r\n" + ean + "\r\n" + ean},
        // LF: a CR stays inside the datum (and makes it invalid).
        {entete_utf8 + "\n1\nP0100\n400638133393\n\n400638133393", ean + "\n\n" + ean},
        // U+2028 only.
        {entete_utf8 + "\xE2\x80\xA8"
                       "1\xE2\x80\xA8P0100\xE2\x80\xA8"
                       "400638133393\n",
         police_une_ligne(1, "400638133393\n").toUtf8()},
        // A mark written back, CR alone.
        {"\xEF\xBB\xBF" + entete_utf8 + "\r1\rP0100\r400638133393", "\xEF\xBB\xBF" + ean},
    };
    for (const auto& c : cas) {
        const QString chemin = depose("f.txt", c.fichier);
        EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_operateur), QString());
        EXPECT_EQ(contenu(resultats.filePath("Result_1.txt")), c.attendu);
        EXPECT_TRUE(QFileInfo::exists(chemin)) << "origin 3 leaves the file in place";
    }
}

TEST_F(Traitement, EightBitAndBigEndianHeaders) {
    const QString e1 = police_une_ligne(1, "400638133393");
    // One byte stands for the section sign in both eight-bit headers, A7 in Latin-1 and A4 in Mac
    // Roman, and that byte alone tells the two encodings apart.
    depose("w.txt", QByteArray("\xA7Veldarix\n5\nP0100\n400638133393"));
    EXPECT_EQ(serveur_traite_fi_tous(instructions.filePath("w.txt"), origine_scrutation), QString());
    EXPECT_EQ(contenu(resultats.filePath("Result_5.txt")), e1.toLatin1());
    depose("m.txt", QByteArray("\xA4Veldarix\n6\nP0100\n400638133393"));
    EXPECT_EQ(serveur_traite_fi_tous(instructions.filePath("m.txt"), origine_scrutation), QString());
    // Checks only that a Mac Roman request is answered; its content is compared in
    // MacRomanDataIsTranscribedAsUnicode.
    EXPECT_FALSE(contenu(resultats.filePath("Result_6.txt")).isEmpty());
    depose("be.txt",
           QByteArray("\xFE\xFF") + utf16(QString::fromUtf8("§Veldarix\n7\nP0100\n400638133393"), false));
    EXPECT_EQ(serveur_traite_fi_tous(instructions.filePath("be.txt"), origine_scrutation), QString());
    EXPECT_EQ(contenu(resultats.filePath("Result_7.txt")), QByteArray("\xFE\xFF") + utf16(e1, false));
}

TEST_F(Traitement, ProcessNumbersAndRefusedParameter) {
    depose("a.txt", entete_utf8 + "\n007\nP0100\n400638133393");
    // The test origin returns the process number in place of an empty string, without its leading
    // zeros: 007 gives 7.
    EXPECT_EQ(serveur_traite_fi_tous(instructions.filePath("a.txt"), origine_essai), QString("7"));
    // Leading digits are enough for a process number, so 12abc counts as 12. The lower-case p
    // makes the parameter invalid, which is no reason to reject the file: the request is still
    // answered, line by line.
    depose("b.txt", entete_utf8 + "\n12abc\np0100\n400638133393\n\nx");
    EXPECT_EQ(serveur_traite_fi_tous(instructions.filePath("b.txt"), origine_scrutation), QString());
    const QByteArray refus = QString::fromUtf8("Erreur\u00A0: paramètre de transcription invalide").toUtf8();
    // Three data lines, the middle one empty: the error replaces each datum, while the empty line
    // stays empty and keeps the others in position.
    EXPECT_EQ(contenu(resultats.filePath("Result_12.txt")), refus + "\n\n" + refus);
    // Zero, a negative number, no digit at all and a ten-digit number. From the second value on,
    // the errors folder already holds a c.txt, so the move must also succeed when the name is
    // taken.
    for (const char* mauvais : {"0", "-3", "abc", "1000000000"}) {
        depose("c.txt", entete_utf8 + "\n" + mauvais + "\nP0100\n1");
        const QString message = serveur_traite_fi_tous(instructions.filePath("c.txt"), origine_scrutation);
        EXPECT_TRUE(message.contains("ne présente pas un numéro de process correct")) << mauvais;
        EXPECT_TRUE(erreurs.exists("c.txt"));
        EXPECT_FALSE(instructions.exists("c.txt"));
    }
}

TEST_F(Traitement, RefusedFilesAndTheirMessages) {
    struct Cas {
        QByteArray octets;
        const char* raison;
    };
    // In order: a space where the first line end belongs; a parameter line with no end, hence no
    // data; plain text; the right first word followed by an unknown one; and XML whose root is in
    // lower case and has no version, unlike the state file accepted in StateFilesByOrigin.
    const Cas cas[] = {
        {entete_utf8 + " 1\nP0100\n1", "ne présente pas une première fin de ligne"},
        {entete_utf8 + "\n1\nP0100", "a été tronqué."},
        {"texte ordinaire sans entête", "ne présente pas un entête de fichier d'instructions valide"},
        {"VeldarixXxxx", "ne présente pas un entête de fichier d'instructions valide"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix></veldarix>",
         "ne présente pas un entête de fichier d'instructions valide"},
    };
    for (const auto& c : cas) {
        const QString chemin = depose("r.txt", c.octets);
        const QString message = serveur_traite_fi_tous(chemin, origine_scrutation);
        EXPECT_TRUE(
            message.startsWith(QString::fromUtf8("Le fichier «\u00A0r.txt\u00A0», trouvé dans le dossier "
                                                 "des instructions, ") +
                               QString::fromUtf8(c.raison)))
            << message.toStdString();
        // The ending tells the user where the file went, and the next assertion confirms that it
        // is there.
        EXPECT_TRUE(message.endsWith(QString::fromUtf8("dossier des fichiers d'instructions erronés.")));
        EXPECT_TRUE(erreurs.exists("r.txt"));
        // A malformed request concerns that file alone and must not put the server into its
        // blocking error state.
        EXPECT_FALSE(serveur_en_erreur_bloquante);
    }
    // For the operator origin the same bytes get another message, which rules out the three kinds
    // of file that could have been opened.
    const QString chemin = depose("t.txt", "texte ordinaire sans entête");
    EXPECT_EQ(
        serveur_traite_fi_tous(chemin, origine_operateur),
        QString::fromUtf8("Le fichier «\u00A0t.txt\u00A0» n'a pas pu être interprété !\nCe n'est :\n- ni un "
                          "fichier d'état\u00A0;\n- ni un fichier d'instructions\u00A0;\n- ni un fichier de "
                          "script\u00A0!"));
}

// An empty file, or one made of zero bytes only, is neither answered nor reported nor moved, so
// the next scan finds it again. A path that does not exist is reported.
TEST_F(Traitement, FilesLeftForALaterPass) {
    const QString vide = depose("vide.txt", {});
    const QString zeros = depose("zeros.txt", QByteArray(8, '\0'));
    EXPECT_EQ(serveur_traite_fi_tous(vide, origine_scrutation), QString());
    EXPECT_EQ(serveur_traite_fi_tous(zeros, origine_scrutation), QString());
    EXPECT_TRUE(QFileInfo::exists(vide));
    EXPECT_TRUE(QFileInfo::exists(zeros));
    EXPECT_TRUE(serveur_traite_fi_tous(instructions.filePath("absent"), origine_operateur)
                    .contains("n'a pas pu être ouvert"));
}

TEST_F(Traitement, InternalInstructions) {
    // With the window not ready, this first request leaves no event: the final list holds a single
    // "montre" although the instruction is submitted twice.
    releve.definit_fenetre_prete(false); // the start-up is still running
    depose("Veldarix_instruction_interne.txt", "VeldarixMont");
    EXPECT_EQ(
        serveur_traite_fi_tous(instructions.filePath("Veldarix_instruction_interne.txt"), origine_scrutation),
        "");
    releve.definit_fenetre_prete(true); // the full interface is up
    depose("Veldarix_instruction_interne.txt", "VeldarixMont");
    serveur_traite_fi_tous(instructions.filePath("Veldarix_instruction_interne.txt"), origine_scrutation);
    // The argument follows the four-letter command with no separator: Etat and then the path, just
    // as Erre is followed by the text to report below.
    depose("Veldarix_instruction_interne.txt", "VeldarixEtat/tmp/état.veldarix");
    serveur_traite_fi_tous(instructions.filePath("Veldarix_instruction_interne.txt"), origine_scrutation);
    depose("Veldarix_instruction_interne.txt", "VeldarixErreSboum");
    serveur_traite_fi_tous(instructions.filePath("Veldarix_instruction_interne.txt"), origine_scrutation);
    depose("Veldarix_instruction_interne.txt", "VeldarixQuit");
    serveur_traite_fi_tous(instructions.filePath("Veldarix_instruction_interne.txt"), origine_scrutation);
    // The recorder keeps events in order of arrival, so this one comparison covers the sequence,
    // the arguments and the absence of any further event.
    EXPECT_EQ(releve.releve(), (QStringList{"montre", QString::fromUtf8("etat /tmp/état.veldarix"),
                                            "erreur Sboum", "quitte"}));
    EXPECT_FALSE(instructions.exists("Veldarix_instruction_interne.txt"));
}

TEST_F(Traitement, StateFilesByOrigin) {
    const QString chemin = depose(
        "e.veldarix", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VELDARIX version=\"6.1\"></VELDARIX>");
    // The file must survive this call, as the next line submits it again under the launch origin.
    // The operator's opening is recorded as a confirmation, the launch one is not.
    EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_operateur), QString());
    EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_lancement), QString());
    EXPECT_EQ(releve.releve(), (QStringList{"confirme " + chemin, "lancement " + chemin}));
}

// A folder is no answer: one at the result's name, or at its temporary's, is set aside and the request
// answered.
TEST_F(Traitement, AFolderInTheWayIsSetAside) {
    for (const char* nom : {"Result_3.txt", ".Pre_3.txt"}) {
        // The inner folder keeps the obstacle from being empty, so a plain directory removal could
        // not clear it, and it shows afterwards that the content was kept.
        ASSERT_TRUE(resultats.mkpath(QString::fromLatin1(nom) + "/occupe"));
        const QString chemin = depose("a.txt", entete_utf8 + "\n3\nP0100\n400638133393");
        EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_scrutation), QString()) << nom;
        EXPECT_FALSE(serveur_en_erreur_bloquante) << nom;
        EXPECT_TRUE(QFileInfo(resultats.filePath("Result_3.txt")).isFile()) << nom;
        // Set-aside names begin with a dot, hence the Hidden filter.
        const QStringList ecartes = resultats.entryList({".Veldarix_ecarte_*"}, QDir::Dirs | QDir::Hidden);
        ASSERT_EQ(ecartes.size(), 1) << nom;
        EXPECT_TRUE(QFileInfo::exists(resultats.filePath(ecartes.first() + "/occupe"))) << nom;
        // Both removals prepare the second round: a leftover folder would make the count two, and
        // an old Result_3.txt would pass for a new answer.
        ASSERT_TRUE(QDir(resultats.filePath(ecartes.first())).removeRecursively());
        ASSERT_TRUE(resultats.remove("Result_3.txt"));
    }
}

// Every header row with every first line end it can hold; the bytes are built here by hand.
TEST_F(Traitement, EveryHeaderAndFirstLineEnd) {
    enum class forme { latin1, mac_roman, utf8, utf16_be, utf16_le };
    struct Entete {
        forme f;
        QByteArray marque;
    };
    const Entete entetes[] = {{forme::latin1, {}},   {forme::mac_roman, {}},
                              {forme::utf8, {}},     {forme::utf8, "\xEF\xBB\xBF"},
                              {forme::utf16_be, {}}, {forme::utf16_be, "\xFE\xFF"},
                              {forme::utf16_le, {}}, {forme::utf16_le, "\xFF\xFE"}};
    // Each branch has to yield a QByteArray, since the lambda's return type is deduced from all of
    // them.
    auto encode = [](forme f, const QString& texte) {
        switch (f) {
        case forme::latin1:
            return texte.toLatin1();
        case forme::mac_roman:
            // Swapping one byte is enough because the section sign is the only non-ASCII character
            // in these requests, and Latin-1 and Mac Roman agree on ASCII.
            return texte.toLatin1().replace('\xA7', '\xA4');
        case forme::utf8:
            return texte.toUtf8();
        case forme::utf16_be:
            return utf16(texte, false);
        case forme::utf16_le:
            return utf16(texte, true);
        }
        return QByteArray();
    };
    // A new number for each combination, from 101 to 136, so that no answer can be mistaken for
    // one left by an earlier round.
    int numero = 100;
    for (const auto& e : entetes) {
        QStringList fins = {"\n", "\r", "\r\n"};
        // U+2028 and U+2029 exist in neither eight-bit encoding, so those headers are tried with
        // three line ends and the others with five.
        if (e.f != forme::latin1 && e.f != forme::mac_roman) {
            fins << QString(QChar(0x2028)) << QString(QChar(0x2029));
        }
        for (const QString& fin : fins) {
            ++numero;
            const QString requete = QString::fromUtf8("§Veldarix") + fin + QString::number(numero) + fin +
                                    "P0300*" + fin + "AB" + fin + fin + "CD";
            const QString chemin = depose("e.txt", e.marque + encode(e.f, requete));
            ASSERT_EQ(serveur_traite_fi_tous(chemin, origine_scrutation), QString()) << numero;
            // The answer repeats the mark, encoding and line end of the request. AB, an empty line
            // and CD give *AB*, an empty line and *CD*.
            EXPECT_EQ(contenu(resultats.filePath(QString("Result_%1.txt").arg(numero))),
                      e.marque + encode(e.f, "*AB*" + fin + fin + "*CD*"))
                << numero;
        }
    }
}

// Mac Roman data is read as the characters it stands for, as in the Unicode encodings.
TEST_F(Traitement, MacRomanDataIsTranscribedAsUnicode) {
    // D1 is the em dash in Mac Roman, E2 80 94 in UTF-8. Both literals are split before the B,
    // which is a hexadecimal digit and would be read as part of the escape.
    const QString mac = depose("m.txt", QByteArray("\xA4Veldarix\n1\nP0300*\nA\xD1"
                                                   "B"));
    const QString utf8 = depose("u.txt", entete_utf8 + "\n2\nP0300*\nA\xE2\x80\x94"
                                                       "B");
    EXPECT_EQ(serveur_traite_fi_tous(mac, origine_operateur), QString());
    EXPECT_EQ(serveur_traite_fi_tous(utf8, origine_operateur), QString());
    using veldarix::codage::encodage;
    const QString attendu =
        veldarix::codage::decode(contenu(resultats.filePath("Result_2.txt")).toStdString(), encodage::utf8);
    // Two identical error messages would also compare equal; the leading *A shows that the datum
    // really was transcribed.
    EXPECT_TRUE(attendu.startsWith("*A")) << attendu.toStdString();
    EXPECT_EQ(veldarix::codage::decode(contenu(resultats.filePath("Result_1.txt")).toStdString(),
                                       encodage::mac_roman),
              attendu);
}

// Lines are cut as the file is read, block after block: a request far larger than one block gives
// the same answer, line ends split across blocks included.
TEST_F(Traitement, LargeRequestReadBlockByBlock) {
    for (const bool petit_boutiste : {true, false}) {
        QString requete = QString::fromUtf8("§Veldarix\r\n9\r\nP0300*");
        QString attendu;
        // The pattern of data and line ends repeats every 15 lines, or 84 bytes, for about 224 KB
        // in all, so the ends fall at many different offsets within the blocks.
        for (int i = 0; i < 40000; ++i) {
            const QString donnee = i % 3 == 0 ? QString() : i % 3 == 1 ? "A" : "BC";
            // Each separator begins with CR, so a lone CR never joins a following LF. The first
            // three data, empty, A and BC, give an empty line, *A* and *BC*, joined by CR LF
            // whichever end was read.
            requete += (i % 5 == 0 ? "\r" : "\r\n") + donnee;
            attendu += (i > 0 ? "\r\n" : "") + (donnee.isEmpty() ? QString() : "*" + donnee + "*");
        }
        const QByteArray marque = petit_boutiste ? "\xFF\xFE" : "\xFE\xFF";
        const QString chemin = depose("g.txt", marque + utf16(requete, petit_boutiste));
        EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_operateur), QString());
        EXPECT_EQ(contenu(resultats.filePath("Result_9.txt")), marque + utf16(attendu, petit_boutiste));
    }
}

// No barcode datum is that long: the line is not held, and its answer is the length error.
TEST_F(Traitement, OverlongLineAnsweredWithTheLengthError) {
    veldarix::classe_objet_transcripteur t;
    // The text is taken from the transcriber, so rewording the message does not break this test.
    const QByteArray erreur = QString::fromStdU32String(t.message_erreur_simplifie(1, 0)).toUtf8();
    // The 204800 B characters stand between two ordinary lines, to check that skipping the rest of
    // the long one neither loses C nor shifts its answer.
    const QString chemin =
        depose("l.txt", entete_utf8 + "\n4\nP0300*\nA\n" + QByteArray(200 * 1024, 'B') + "\nC");
    EXPECT_EQ(serveur_traite_fi_tous(chemin, origine_operateur), QString());
    EXPECT_EQ(contenu(resultats.filePath("Result_4.txt")), "*A*\n" + erreur + "\n*C*");
}

// A request waits only while another thread writes the results of its own process number.
TEST_F(Traitement, ARequestWaitsOnlyForItsOwnProcessNumber) {
    const QString six = depose("six.txt", entete_utf8 + "\n6\nP0300*\nA");
    const QString cinq = depose("cinq.txt", entete_utf8 + "\n5\nP0300*\nB");
    // Success is an empty report, so the variable starts with some text; otherwise a thread that
    // never assigned it would pass.
    QString rapport_cinq = QStringLiteral("non traité");
    // Declared outside the block so that it can be joined once the reservation has ended. A join
    // inside would wait for a thread that is itself waiting for number 5.
    std::thread autre;
    {
        const reservation_numero ecrit_ailleurs(5);
        // Runs while number 5 is reserved, on the thread holding it: if reservations were shared
        // between numbers, this call would not return.
        EXPECT_EQ(serveur_traite_fi_tous(six, origine_operateur), QString());
        EXPECT_EQ(contenu(resultats.filePath("Result_6.txt")), QByteArray("*A*"));
        autre = std::thread([&] { rapport_cinq = serveur_traite_fi_tous(cinq, origine_operateur); });
    }
    // Has to come before the report is read, as the other thread writes to it through a reference.
    autre.join();
    EXPECT_EQ(rapport_cinq, QString());
    EXPECT_EQ(contenu(resultats.filePath("Result_5.txt")), QByteArray("*B*"));
}

// Two threads answering requests of the same process number (a test run beside the scanning) each
// write a whole result: never a temporary taken from under the other, never a mixed answer.
TEST_F(Traitement, TwoThreadsOfTheSameNumberEachWriteAWholeResult) {
    QByteArray lignes_a, lignes_b, attendu_a, attendu_b;
    for (int i = 0; i < 20000; ++i) {
        lignes_a += "\nA";
        lignes_b += "\nB";
        attendu_a += (i > 0 ? "\n" : "") + QByteArray("*A*");
        attendu_b += (i > 0 ? "\n" : "") + QByteArray("*B*");
    }
    // Both requests carry number 3 and so aim at the same result file and temporary, while their
    // answers share no line: any mixture would show.
    const QString a = depose("a.txt", entete_utf8 + "\n3\nP0300*" + lignes_a);
    const QString b = depose("b.txt", entete_utf8 + "\n3\nP0300*" + lignes_b);
    // Ten submissions of one file are possible because the operator origin leaves it in place.
    // Each thread fills its own list, so the lists need no lock.
    const auto repete = [](const QString& requete, QStringList& rapports) {
        for (int i = 0; i < 10; ++i)
            rapports << serveur_traite_fi_tous(requete, origine_operateur);
    };
    QStringList rapports_a, rapports_b;
    // std::thread copies its arguments; std::ref makes the reports reach the caller's list.
    std::thread fil_a(repete, a, std::ref(rapports_a));
    repete(b, rapports_b);
    fil_a.join();
    EXPECT_EQ(rapports_a + rapports_b, QStringList(20, QString()));
    const QByteArray resultat = contenu(resultats.filePath("Result_3.txt"));
    // Which thread writes last is not determined, so either answer is accepted, provided it is
    // whole.
    EXPECT_TRUE(resultat == attendu_a || resultat == attendu_b);
    EXPECT_FALSE(resultats.exists(".Pre_3.txt"));
}
