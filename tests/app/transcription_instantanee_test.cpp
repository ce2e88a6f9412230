// The instant command-line forms "-s", "-f" and "-c", run through the real executable.

#include "foundation/codage_texte.hpp"
#include "processus_veldarix.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Adds nothing of its own to processus_veldarix. The tests start the executable through lance,
// then judge its exit code, its two output streams and the files left in its folders.
class transcription_instantanee : public processus_veldarix {};

const QByteArray erreur_nombre = "Erreur : nombre de paramètres de la ligne de commande invalide";
const QByteArray erreur_encodage = "Erreur : paramètre d'encodage de la ligne de commande invalide";
const QByteArray erreur_fin_ligne = "Erreur : paramètre fin de ligne de la ligne de commande invalide";
// C2 A0 is the no-break space in UTF-8, which looks like an ordinary space on screen. Expected
// outputs are compared byte for byte, so a plain space here would make those comparisons fail.
const QByteArray erreur_parametre = "Erreur\xC2\xA0: paramètre de transcription invalide";

// The conversion keeps the length, so the zero bytes of UTF-16 output are compared too instead of
// ending the string.
std::string octets(const QByteArray& a) {
    return a.toStdString();
}

using veldarix::codage::encodage;

// Decodes the UTF-8 message to a QString, then lets ajoute_encode append it in the wanted encoding
// to an empty string. No byte order mark is added.
QByteArray en_8_bits(const QByteArray& utf8, encodage e) {
    std::string resultat;
    veldarix::codage::ajoute_encode(resultat, QString::fromUtf8(utf8), e);
    return QByteArray::fromStdString(resultat);
}

// One UTF-8 run supplies the reference text; each other run must then give the same text
// re-encoded, with its mark in front when the code asks for one.
TEST_F(transcription_instantanee, sortie_standard_dans_chaque_encodage_avec_sa_marque) {
    // A font string and a line error with accented letters, in UTF-8 first as the reference.
    const QStringList donnees{QStringLiteral("P0300*"), QStringLiteral("AB"), QStringLiteral("ab")};
    // "AB" is encoded while "ab" is refused by this font, so the output holds both a result and an
    // error message. The accented letters of the message matter: "é" is one byte in Mac Roman and
    // in Windows Latin 1, but not the same byte, so a confusion of the two would show.
    const issue_processus reference =
        lance(QStringList{QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10")} + donnees);
    // The checks on the reference are assertions because every later expectation is computed from
    // this text.
    ASSERT_EQ(reference.code, 0) << reference.erreurs.toStdString();
    const QString texte = QString::fromUtf8(reference.sortie);
    ASSERT_TRUE(texte.startsWith(QStringLiteral("*AB*\nErreur"))) << texte.toStdString();
    ASSERT_TRUE(texte.contains(u'é'));

    struct cas {
        const char* code;
        encodage e;
        QByteArray marque;
    };
    // A final B in the code asks for the mark; U16 is little-endian and U61 big-endian. The
    // lower-case "u8b" here and the "-S" below also check that letter case is ignored in codes and
    // options.
    for (const cas& c : {cas{"MR", encodage::mac_roman, {}}, cas{"WL1", encodage::windows_latin_1, {}},
                         cas{"u8b", encodage::utf8, "\xEF\xBB\xBF"}, cas{"U16", encodage::utf16_le, {}},
                         cas{"U16B", encodage::utf16_le, "\xFF\xFE"}, cas{"U61", encodage::utf16_be, {}},
                         cas{"U61B", encodage::utf16_be, "\xFE\xFF"}}) {
        // The mark goes in first because ajoute_encode appends behind what the string already
        // holds.
        std::string attendu = c.marque.toStdString();
        veldarix::codage::ajoute_encode(attendu, texte, c.e);
        const issue_processus issue = lance(
            QStringList{QStringLiteral("-S"), QString::fromLatin1(c.code), QStringLiteral("10")} + donnees);
        EXPECT_EQ(issue.code, 0) << c.code;
        EXPECT_EQ(octets(issue.sortie), attendu) << c.code;
    }
}

TEST_F(transcription_instantanee, fins_de_ligne_entre_les_resultats_et_pas_apres_le_dernier) {
    // The first three codes are decimal character values, 1310 being 13 followed by 10, while 2028
    // and 2029 are the hexadecimal code points of the Unicode separators.
    const std::pair<const char*, QString> cas[] = {{"10", QStringLiteral("\n")},
                                                   {"13", QStringLiteral("\r")},
                                                   {"1310", QStringLiteral("\r\n")},
                                                   {"2028", QStringLiteral("\u2028")},
                                                   {"2029", QStringLiteral("\u2029")}};
    for (const auto& [code, fin] : cas) {
        const issue_processus issue =
            lance({QStringLiteral("-s"), QStringLiteral("U8"), QString::fromLatin1(code),
                   QStringLiteral("P0300*"), QStringLiteral("A"), QStringLiteral("B")});
        // Equality over the whole output also proves that no separator follows the last result.
        EXPECT_EQ(QString::fromUtf8(issue.sortie), QStringLiteral("*A*") + fin + QStringLiteral("*B*"))
            << code;
    }
}

// With no data after the parameter there is no result, hence no line end, and the output is
// exactly the three bytes of the UTF-8 mark.
TEST_F(transcription_instantanee, sans_donnee_seule_la_marque_est_ecrite) {
    const issue_processus issue =
        lance({QStringLiteral("-s"), QStringLiteral("U8B"), QStringLiteral("10"), QStringLiteral("P0110")});
    EXPECT_EQ(issue.code, 0);
    EXPECT_EQ(octets(issue.sortie), "\xEF\xBB\xBF");
}

// Each data item keeps its own line, even when it is empty or refused, so a client can match the
// nth line with the nth item.
TEST_F(transcription_instantanee, donnees_vides_echappements_et_lignes_en_erreur) {
    // "§32" stands for character 32, so "A§32B" is encoded as A, space, B. The empty item and the
    // lone "§" give empty lines, "a" gives an error line, and "C" is still encoded after it.
    const issue_processus issue = lance({QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                                         QStringLiteral("P0300*"), QStringLiteral("A§32B"), QString(),
                                         QStringLiteral("§"), QStringLiteral("a"), QStringLiteral("C")});
    EXPECT_EQ(issue.code, 0);
    const QStringList lignes = QString::fromUtf8(issue.sortie).split(u'\n');
    // An assertion, since the indexes used below would be out of range on a shorter list.
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_EQ(lignes[0], QStringLiteral("*A_B*")); // the space glyph of Code 39 fonts
    EXPECT_EQ(lignes[1], QString());
    EXPECT_EQ(lignes[2], QString());
    EXPECT_TRUE(lignes[3].startsWith(QStringLiteral("Erreur"))) << lignes[3].toStdString();
    EXPECT_EQ(lignes[4], QStringLiteral("*C*"));
}

// Errors 1 to 4 are answers in the output: the command itself succeeds.
TEST_F(transcription_instantanee, erreurs_de_la_ligne_de_commande_dans_la_sortie) {
    struct cas {
        QStringList items;
        QByteArray attendu;
    };
    // An error of the command line is written once however many data items follow, as with "0D0A"
    // and its two items. A refused parameter is repeated for each item, so P0109 with three items
    // gives three messages joined by U+2029, and P2410 with none still gives one. When the
    // encoding is valid, the message is written in it, with its mark: see the U16B row.
    const cas table[] = {
        {{"-s", "U8", "10"}, erreur_nombre},
        {{"-s", "UTF8", "10", "P0300*", "A"}, erreur_encodage},
        {{"-s", "U8", "0D0A", "P0300*", "A", "B"}, erreur_fin_ligne},
        {{"-s", "U16B", "LF", "P0300*"}, "\xFF\xFE" + utf16le(QString::fromUtf8(erreur_fin_ligne))},
        {{"-s", "U8", "2029", "P0109", "A", "B", "C"},
         erreur_parametre + "\u2029" + erreur_parametre + "\u2029" + erreur_parametre},
        {{"-s", "U8", "10", "P2410"}, erreur_parametre},
        // An 8-bit encoding cannot hold the Unicode separators: the client could not split the lines.
        {{"-s", "MR", "2028", "P0300*", "A", "B"}, en_8_bits(erreur_fin_ligne, encodage::mac_roman)},
        {{"-s", "wl1", "2029", "P0300*", "A"}, en_8_bits(erreur_fin_ligne, encodage::windows_latin_1)},
    };
    for (const cas& c : table) {
        const issue_processus issue = lance(c.items);
        EXPECT_EQ(issue.code, 0) << c.items.join(u' ').toStdString();
        EXPECT_EQ(octets(issue.sortie), octets(c.attendu)) << c.items.join(u' ').toStdString();
        // The message belongs to the answer on standard output, so the error stream must stay
        // empty.
        EXPECT_THAT(octets(issue.erreurs), IsEmpty());
    }
}

TEST_F(transcription_instantanee, fichier_de_resultats_remplace_sans_fichier_temporaire) {
    // Old content at the result's name, which must be replaced and neither kept nor appended to.
    ecrit(resultats() + QStringLiteral("/Result_12.txt"), "ancien");
    // The process number "12.9" loses its fraction and leads to Result_12.txt.
    const issue_processus issue =
        lance({QStringLiteral("-f"), QStringLiteral("12.9"), QStringLiteral("U16B"), QStringLiteral("1310"),
               QStringLiteral("p0300#"), QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(issue.code, 0) << issue.erreurs.toStdString();
    const QString attendu = QStringLiteral("#A#\r\n#B#");
    EXPECT_EQ(lit(resultats() + QStringLiteral("/Result_12.txt")), "\xFF\xFE" + utf16le(attendu));
    // The exact list shows that no visible temporary file remains beside the result.
    EXPECT_EQ(QDir(resultats()).entryList(QDir::Files), QStringList{QStringLiteral("Result_12.txt")});
    // The mask keeps two permission bits, and equality with ReadOther requires the read bit to be
    // set and the write bit to be clear at the same time.
    EXPECT_EQ(QFileInfo(resultats() + QStringLiteral("/Result_12.txt")).permissions() &
                  (QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::ReadOther)
        << "readable by every client, changed by none";
}

TEST_F(transcription_instantanee, fichier_de_resultats_des_erreurs_et_des_formes_vides) {
    struct cas {
        QStringList items;
        QByteArray attendu;
    };
    // The rows all write Result_3.txt in the same folder, so each run must replace what the one
    // before it left. The third row, for instance, must leave only the three bytes of the mark
    // where a longer error message stood.
    const cas table[] = {
        {{"-f", "3", "U8B", "10"}, erreur_nombre},
        {{"-f", "3", "X", "10", "P0300*", "A", "B", "C"}, erreur_encodage},
        {{"-f", "3", "U8B", "10", "P0300*"}, "\xEF\xBB\xBF"},
        {{"-F", "3", "wl1", "10", "P0300*", "A", "C"}, "*A*\n*C*"},
    };
    for (const cas& c : table) {
        const issue_processus issue = lance(c.items);
        EXPECT_EQ(issue.code, 0) << c.items.join(u' ').toStdString();
        EXPECT_EQ(octets(lit(resultats() + QStringLiteral("/Result_3.txt"))), octets(c.attendu))
            << c.items.join(u' ').toStdString();
    }
}

// Without a usable process number there is no file name to answer in. The command therefore fails
// with status 1 and reports on the error stream, unlike the errors of encoding or line end, which
// are written in the result file with status 0.
TEST_F(transcription_instantanee, mauvais_numeros_de_processus_ne_touchent_a_rien) {
    // Zero, a negative number, a ten-digit number, a word and an empty item are all refused.
    for (const char* numero : {"0", "-3", "1000000000", "douze", ""}) {
        const QStringList items{QStringLiteral("-f"), QString::fromLatin1(numero), QStringLiteral("U8"),
                                QStringLiteral("10"), QStringLiteral("P0300*"),    QStringLiteral("A")};
        const issue_processus issue = lance(items);
        EXPECT_EQ(issue.code, 1) << numero;
        EXPECT_THAT(octets(issue.erreurs),
                    HasSubstr("Les paramètres de ligne de commande suivants ont été trouvés"))
            << numero;
        EXPECT_THAT(octets(issue.sortie), IsEmpty());
        // The list is also empty when the folder does not exist, so the check holds whether or not
        // the run created it.
        EXPECT_TRUE(QDir(resultats()).entryList(QDir::Files).isEmpty()) << numero;
    }
}

TEST_F(transcription_instantanee, trop_d_items_sans_option_instantanee_listes_jusqu_a_cinq) {
    // Eight items are given: the report lists the first five, then "etc..." in place of the other
    // three.
    const issue_processus issue =
        lance({QStringLiteral("-x"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
               QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    EXPECT_EQ(issue.code, 1);
    EXPECT_THAT(
        octets(issue.erreurs),
        HasSubstr("trouvés\xC2\xA0:\n   -x\n   2\n   3\n   4\n   5\n   etc...\nmais n'ont pas pu être "
                  "interprétés\xC2\xA0!"));
    // Stamped and logged in the error deposit file of the preferences folder.
    EXPECT_THAT(octets(lit(preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt"))),
                HasSubstr("Serveur 6.1 en ligne de commande\n"));
}

TEST_F(transcription_instantanee, dossier_des_resultats_impossible_rapport_des_six_premiers_items) {
    // The shared documents folder is a file: no server folder can be made in it.
    QDir().mkpath(racine.path());
    // A regular file at this path makes every attempt to create a folder below it fail.
    ecrit(partage(), "pas un dossier");
    const issue_processus issue =
        lance({QStringLiteral("-f"), QStringLiteral("5"), QStringLiteral("U8"), QStringLiteral("10"),
               QStringLiteral("P0300*"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_EQ(issue.code, 1);
    // The report repeats the items up to the first data item, then "..." for the rest. That is six
    // items with "-f", which has a process number, and five with "-s".
    EXPECT_THAT(
        octets(issue.erreurs),
        HasSubstr("Le fichier de résultats correspondant aux paramètres de ligne de commande\xC2\xA0:\n"
                  "-f 5 U8 10 P0300* A ...\nn'a pas pu être créé\xC2\xA0!"));
}

// Results is open to every account, and a folder may stand where "-f" writes, at the result's name or at
// its temporary one: the folder is set aside, as the server sets one aside, and the history says so; the
// result is written all the same, and nothing is left under the temporary name.
TEST_F(transcription_instantanee, dossier_au_nom_du_resultat_mis_de_cote) {
    for (const char* nom : {"Result_5.txt", "Pre_5.txt"}) {
        SCOPED_TRACE(nom);
        // Each pass starts from an empty tree; otherwise the second would also find the folder set
        // aside by the first, and the count of one would fail.
        QDir(racine.path()).removeRecursively();
        const QString genant = resultats() + u'/' + QString::fromLatin1(nom);
        QDir().mkpath(genant);
        // A file inside makes the folder non-empty, and finding it again later proves that the
        // folder was moved with its content, not deleted.
        ecrit(genant + QStringLiteral("/dedans"), "x");
        const issue_processus issue =
            lance({QStringLiteral("-f"), QStringLiteral("5"), QStringLiteral("U8"), QStringLiteral("10"),
                   QStringLiteral("P0300*"), QStringLiteral("A")});
        EXPECT_EQ(issue.code, 0) << octets(issue.erreurs);
        EXPECT_EQ(octets(lit(resultats() + QStringLiteral("/Result_5.txt"))), "*A*");
        EXPECT_FALSE(QFileInfo::exists(resultats() + QStringLiteral("/Pre_5.txt")));
        // The new name begins with a dot, so the folder is listed only with QDir::Hidden.
        const QStringList ecartes =
            QDir(resultats()).entryList({QStringLiteral(".Veldarix_ecarte_*")}, QDir::Dirs | QDir::Hidden);
        EXPECT_EQ(ecartes.size(), 1);
        for (const QString& ecarte : ecartes) {
            EXPECT_TRUE(QFileInfo::exists(resultats() + u'/' + ecarte + QStringLiteral("/dedans")));
        }
        EXPECT_THAT(octets(lit(preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt"))),
                    HasSubstr(octets((QStringLiteral("Le dossier «\u00A0") + QString::fromLatin1(nom) +
                                      QStringLiteral("\u00A0», trouvé dans le dossier des résultats"))
                                         .toUtf8())));
    }
}

TEST_F(transcription_instantanee, dossier_des_resultats_en_lien_dit_pourquoi) {
    // The parent folder must exist before the link is made, and the results folder must not, since
    // QFile::link does not replace an existing entry.
    QDir().mkpath(serveur());
    QDir().mkpath(racine.filePath(QStringLiteral("ailleurs")));
    ASSERT_TRUE(QFile::link(racine.filePath(QStringLiteral("ailleurs")), resultats()));
    const issue_processus issue =
        lance({QStringLiteral("-f"), QStringLiteral("5"), QStringLiteral("U8"), QStringLiteral("10"),
               QStringLiteral("P0300*"), QStringLiteral("A")});
    EXPECT_EQ(issue.code, 1);
    EXPECT_THAT(octets(issue.erreurs), HasSubstr("n'a pas pu être créé"));
    EXPECT_THAT(octets(issue.erreurs), HasSubstr("Le dossier des résultats est en réalité un alias"));
    // The link must not be followed: nothing may be written in the folder it points to.
    EXPECT_TRUE(QDir(racine.filePath(QStringLiteral("ailleurs"))).isEmpty());
}

// A standard output that cannot be written is reported with the system's reason, whether the settings
// file is still to be created (the first launch) or not (a later one, which the executable answers
// without Qt), and the status is 1.
TEST_F(transcription_instantanee, sortie_standard_refusee_est_un_echec_rapporte_avec_sa_raison) {
    struct cas {
        const char* quoi;
        const char* redirection;
        int raison; // errno
    };
    // ">&-" starts the program with descriptor 1 closed, so a write gives EBADF; "/dev/full" opens
    // normally but refuses each write with ENOSPC.
    const cas table[] = {
        {"closed", ">&-", EBADF},
        {"on a full device", ">/dev/full", ENOSPC},
    };
    // The reason is compared with strerror in this process, so the child must use the untranslated
    // messages of the C locale.
    variables_en_plus.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    for (const cas& c : table) {
        // Removed once per redirection and not once per launch: the first launch finds no settings
        // file, and the second finds what the first left.
        QDir(configuration()).removeRecursively();
        for (const char* lancement : {"premier", "suivant"}) {
            SCOPED_TRACE(std::string(c.quoi) + ", " + lancement);
            prepare_dossiers();
            QProcess shell;
            shell.setProcessEnvironment(environnement());
            shell.setWorkingDirectory(racine.path());
            // The executable's path, given after the script, becomes "$0", and exec replaces the
            // shell, so the exit code read below is the program's own. The shell expands the
            // unquoted P0300* against file names, so the working directory must hold none that
            // begins with P0300.
            shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                                    QStringLiteral("exec \"$0\" -s U8 10 P0300* A B ") +
                                                        QString::fromLatin1(c.redirection),
                                                    QStringLiteral(VELDARIX_EXECUTABLE)});
            ASSERT_TRUE(shell.waitForFinished(20000));
            EXPECT_EQ(shell.exitCode(), 1);
            EXPECT_THAT(
                octets(shell.readAllStandardError()),
                HasSubstr(
                    std::string("Le fichier de résultats correspondant aux paramètres de ligne de "
                                "commande\xC2\xA0:\n-s U8 10 P0300* A ...\nn'a pas pu être créé\xC2\xA0!\n"
                                "Raison donnée par le système\xC2\xA0: ") +
                    std::strerror(c.raison) + '.'));
        }
    }
}

TEST_F(transcription_instantanee, presse_papier_sans_affichage_est_un_echec_rapporte) {
    // With "-c" the parameter follows the option directly, with no encoding or line end code.
    const issue_processus issue =
        lance({QStringLiteral("-c"), QStringLiteral("P0300*"), QStringLiteral("A")});
    EXPECT_EQ(issue.code, 1);
    EXPECT_THAT(octets(issue.erreurs), HasSubstr("presse-papier"));
}

TEST_F(transcription_instantanee, premiere_option_inconnue_avec_trois_items) {
    const issue_processus issue =
        lance({QStringLiteral("-k"), QStringLiteral("P0300*"), QStringLiteral("A")});
    EXPECT_EQ(issue.code, 1);
    // Three items fit within the five that the report can list, so the closing sentence comes
    // straight after the last one, without "etc...".
    EXPECT_THAT(octets(issue.erreurs), HasSubstr("   -k\n   P0300*\n   A\nmais n'ont pas pu"));
}

// A long command line is answered by the program on Qt at its first launch (the settings file does not
// exist yet) and by the executable alone afterwards, which cuts the arguments where they stand and writes
// the results by blocks: both give the same bytes, in every encoding, for data of every kind (spaces
// inside an argument, a backslash before the joining space, escapes, characters outside the basic plane
// with and without an escape beside them, empty items, refused data) and trimmed ends.
TEST_F(transcription_instantanee, longue_ligne_memes_octets_sans_qt_qu_avec_qt) {
    QStringList donnees;
    for (int i = 0; i < 3'000; ++i) {
        // The number is padded with zeros to eight digits, so i = 7 gives "400600000007". Each
        // turn adds five items, which makes 15,000 after the loop.
        donnees << QStringLiteral("4006%1").arg(i, 8, 10, QLatin1Char('0')) << QString()
                << QStringLiteral("A\U0001F600§32é a\\") << QStringLiteral("12x \u00A0b\\ c")
                << QStringLiteral("\U0001F600é\u20AC");
    }
    // These items end the command line with no-break spaces, spaces and quotes, as the no-break
    // space before "-s" begins it, so that trimming has work to do at both ends.
    donnees << QStringLiteral("\u00A0\" ") << QStringLiteral(" \"");
    for (const char* code : {"MR", "U8B", "U16B", "U61"}) {
        SCOPED_TRACE(code);
        // The order of the two launches below depends on this removal: the first runs without a
        // settings file, and the second finds the one the first created.
        QDir(configuration()).removeRecursively();
        const QStringList arguments = QStringList{QStringLiteral("\u00A0-s"), QString::fromLatin1(code),
                                                  QStringLiteral("1310"), QStringLiteral("P0800")} +
                                      donnees;
        const issue_processus avec_qt = lance(arguments);
        const issue_processus sans_qt = lance(arguments);
        EXPECT_EQ(avec_qt.code, 0);
        EXPECT_EQ(sans_qt.code, 0);
        // Guards the comparison that follows: two short error messages could be equal too. The
        // 15,001 line ends take at most 60,004 bytes, in UTF-16, so they cannot reach this size
        // without real results.
        EXPECT_GT(avec_qt.sortie.size(), 200'000);
        EXPECT_EQ(octets(sans_qt.sortie), octets(avec_qt.sortie));
    }
}

} // namespace
