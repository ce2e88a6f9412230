// The start-up as a client program meets it: instruction files named on the command line, paths
// that cannot be used, the single options, the error hand-over and the server settings file.

#include "processus_veldarix.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Both paths lie in the preferences folder. The tests put a file there before a run, or look at
// what a run has left there.
class demarrage : public processus_veldarix {
  protected:
    QString reglages() const { return preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"); }
    QString relance() const { return preferences() + QStringLiteral("/erreur.txt"); }
};

// Copies the bytes by length, so the matchers compare them exactly and a failure prints them as
// text.
std::string octets(const QByteArray& a) {
    return a.toStdString();
}

// The second line of an instruction names its result file: 41 gives Result_41.txt. Each data line
// then gives one output line, so AB and CD become *AB* and *CD*.
TEST_F(demarrage, instruction_par_chemin_avec_espaces_echappes_ou_non) {
    const QString dossier = racine.filePath(QStringLiteral("mes instructions"));
    ecrit(dossier + QStringLiteral("/demande 1.txt"), "\xC2\xA7Veldarix\n41\nP0300*\nAB\nCD");
    issue_processus issue = lance({QStringLiteral("-p"), dossier + QStringLiteral("/demande 1.txt")});
    EXPECT_EQ(issue.code, 0) << issue.erreurs.toStdString();
    EXPECT_EQ(octets(lit(resultats() + QStringLiteral("/Result_41.txt"))), "*AB*\n*CD*");

    // The same form with CRLF line ends: no carriage return may be left in the number, which would
    // change the result's name, or in the data.
    ecrit(dossier + QStringLiteral("/demande 2.txt"), "\xC2\xA7Veldarix\r\n42\r\nP0300*\r\nEF");
    QString echappe = dossier + QStringLiteral("/demande 2.txt");
    // The backslashes become part of the argument, and no file has that name on disk. The run
    // succeeds only if the program takes them out, and the capital -P must work as -p does.
    echappe.replace(u' ', QStringLiteral("\\ "));
    issue = lance({QStringLiteral("-P"), echappe});
    EXPECT_EQ(issue.code, 0) << issue.erreurs.toStdString();
    EXPECT_EQ(octets(lit(resultats() + QStringLiteral("/Result_42.txt"))), "*EF*");
}

// The file exists and can be read, but its content is not an instruction. The refusal must name
// the file, say that it came from the command line, and leave no result.
TEST_F(demarrage, instruction_par_chemin_refusee_rapportee) {
    const QString fichier = racine.filePath(QStringLiteral("pas une instruction.txt"));
    ecrit(fichier, "rien");
    const issue_processus issue = lance({QStringLiteral("-p"), fichier});
    EXPECT_EQ(issue.code, 1);
    EXPECT_THAT(octets(issue.erreurs), HasSubstr("pas une instruction.txt"));
    EXPECT_THAT(octets(issue.erreurs), HasSubstr("transmis par ligne de commande"));
    EXPECT_TRUE(QDir(resultats()).entryList(QDir::Files).isEmpty());
}

TEST_F(demarrage, chemins_inutilisables) {
    const QString dossier = racine.filePath(QStringLiteral("un dossier"));
    QDir().mkpath(dossier);
    // Two links that must be told apart: this one leads to a real folder and is reported as an
    // alias, while the next one's target is never created, so it is reported as no file at all.
    QFile::link(dossier, racine.filePath(QStringLiteral("lien")));
    QFile::link(racine.filePath(QStringLiteral("disparu.txt")),
                racine.filePath(QStringLiteral("lien casse")));
    // Opening a pipe to read waits for a writer: it must be refused, never opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(racine.filePath(QStringLiteral("tube.txt"))).constData(), 0666), 0);
    // The expected text is only a part of the message, searched for in standard error.
    struct cas {
        QStringList arguments;
        QString attendu;
    };
    // The wording follows the form of the call: a lone path is "ce paramètre", a path after -p is
    // "la seconde partie", and -p with nothing after it could not be interpreted.
    const cas table[] = {
        {{dossier},
         QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:\n") + dossier +
             QStringLiteral("\nmais ce paramètre est le chemin d'un dossier et non d'un fichier.")},
        {{QStringLiteral("-p"), dossier},
         QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n -p ") +
             dossier +
             QStringLiteral("\nmais la seconde partie est le chemin d'un dossier et non d'un fichier.")},
        {{QStringLiteral("-p"), racine.filePath(QStringLiteral("absent.txt"))},
         QStringLiteral("\nmais la seconde partie n'est pas le chemin d'un fichier.")},
        {{racine.filePath(QStringLiteral("lien"))},
         QStringLiteral("\nmais ce paramètre est le chemin d'un alias, non d'un fichier.")},
        {{QStringLiteral("-p"), racine.filePath(QStringLiteral("lien casse"))},
         QStringLiteral("\nmais la seconde partie n'est pas le chemin d'un fichier.")},
        {{QStringLiteral("-p"), racine.filePath(QStringLiteral("tube.txt"))},
         QStringLiteral("\nmais la seconde partie est le chemin d'un alias, non d'un fichier.")},
        {{QStringLiteral("-p")}, QStringLiteral(" -p\nmais n'a pas pu être interprété\u00A0!")},
    };
    for (const cas& c : table) {
        const issue_processus issue = lance(c.arguments);
        EXPECT_EQ(issue.code, 1) << c.arguments.join(u' ').toStdString();
        EXPECT_THAT(octets(issue.erreurs), HasSubstr(c.attendu.toStdString()));
        // The explanation goes to standard error only, so a caller that reads standard output for
        // a result gets nothing.
        EXPECT_THAT(octets(issue.sortie), IsEmpty());
    }
    // Nothing was executed: no server folder but the one the checks may have made, no results.
    EXPECT_TRUE(QDir(resultats()).entryList(QDir::Files).isEmpty());
}

// Exit code 0 and silence would not show an order left behind for a server that does not exist, so
// the instruction folder is checked too.
TEST_F(demarrage, arret_sans_serveur_ne_fait_rien) {
    const issue_processus issue = lance({QStringLiteral("-Q")});
    EXPECT_EQ(issue.code, 0);
    EXPECT_THAT(octets(issue.erreurs), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(instructions() + QStringLiteral("/Veldarix_instruction_interne.txt")));
}

// The three runs share one hand-over file path, so their order matters: absent, then empty, then
// filled. Each run that finds the file must delete it, or the next step would start from a stale
// one.
TEST_F(demarrage, reprise_du_rapport_d_erreur) {
    // No hand-over file: a silent quit.
    issue_processus issue = lance({QStringLiteral("-@")});
    EXPECT_EQ(issue.code, 0);
    EXPECT_THAT(octets(issue.erreurs), IsEmpty());

    // An empty one is deleted, and the instance quits silently too.
    ecrit(relance(), "");
    issue = lance({QStringLiteral("-@")});
    EXPECT_EQ(issue.code, 0);
    EXPECT_FALSE(QFileInfo::exists(relance()));

    // A report of several lines arrives unchanged; with no display it goes to standard error.
    const QByteArray rapport = "@1 mars 2026 - Serveur 6.1\nPremière ligne accentuée\u00A0!\r\nfin";
    ecrit(relance(), rapport);
    issue = lance({QStringLiteral("-@")});
    // Code 1 marks a report that was passed on, where the two silent cases give 0. The report
    // mixes LF, CRLF, accents and a no-break space, so finding it whole shows that no byte was
    // converted.
    EXPECT_EQ(issue.code, 1);
    EXPECT_THAT(octets(issue.erreurs), HasSubstr(octets(rapport)));
    EXPECT_FALSE(QFileInfo::exists(relance()));
}

TEST_F(demarrage, premiere_ligne_de_commande_cree_les_reglages_par_defaut) {
    // Without this check, a settings file already there would let the test pass though the run had
    // created nothing.
    ASSERT_FALSE(QFileInfo::exists(reglages()));
    const issue_processus issue = lance({QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                                         QStringLiteral("P0300*"), QStringLiteral("A")});
    EXPECT_EQ(issue.code, 0) << issue.erreurs.toStdString();
    EXPECT_EQ(octets(issue.sortie), "*A*");
    const QByteArray fichier = lit(reglages());
    // Asserted, not just expected, because the next line indexes the array, which must not be
    // empty.
    ASSERT_EQ(fichier.size(), 288);
    EXPECT_EQ(fichier[0], 5); // the full interface is the preferred mode
}

TEST_F(demarrage, reglages_endommages_mis_de_cote_et_remplaces) {
    // One byte longer than the 288 of a sound file, and all zeros, so its first byte also differs
    // from the default 5.
    const QByteArray endommage(289, '\0');
    ecrit(reglages(), endommage);
    const QStringList ligne{QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                            QStringLiteral("P0300*"), QStringLiteral("A")};
    issue_processus issue = lance(ligne);
    // Damaged settings do not stop the work: the barcode is still produced with code 0, and the
    // damage is only reported on standard error.
    EXPECT_EQ(issue.code, 0) << issue.erreurs.toStdString();
    EXPECT_EQ(octets(issue.sortie), "*A*");
    EXPECT_THAT(octets(issue.erreurs), HasSubstr("endommagé"));

    // The defaults replace it; the damaged file is kept beside it under another name.
    const QByteArray fichier = lit(reglages());
    ASSERT_EQ(fichier.size(), 288);
    EXPECT_EQ(fichier[0], 5);
    // The pattern matches the new settings file as well as the one set aside, hence the count of
    // 2. A count of 1 would mean that the damaged file was lost.
    const QStringList mis_de_cote =
        QDir(preferences()).entryList({QStringLiteral("Veldarix_6.1_0_server*")}, QDir::Files);
    ASSERT_EQ(mis_de_cote.size(), 2) << mis_de_cote.join(u' ').toStdString();
    for (const QString& nom : mis_de_cote) {
        if (nom != QStringLiteral("Veldarix_6.1_0_server.prefs")) {
            // The file set aside must hold the damaged bytes unchanged, and the message must give
            // its new name so that the user can find it.
            EXPECT_EQ(lit(preferences() + u'/' + nom), endommage);
            EXPECT_THAT(octets(issue.erreurs), HasSubstr(nom.toStdString()));
        }
    }

    // Said once: the next call finds sound settings.
    issue = lance(ligne);
    EXPECT_EQ(issue.code, 0);
    // Silence here shows that the replacement written by the first run is accepted when read back.
    EXPECT_THAT(octets(issue.erreurs), IsEmpty());
}

TEST_F(demarrage, interface_sans_affichage_dit_pourquoi_et_echoue) {
    // Each option gets a run of its own. Code 1 tells the caller that no window came, and the
    // message gives the reason.
    for (const char* option : {"-a", "-w"}) {
        const issue_processus issue = lance({QString::fromLatin1(option)});
        EXPECT_EQ(issue.code, 1) << option;
        EXPECT_THAT(octets(issue.erreurs), HasSubstr("demande un affichage")) << option;
    }
}

} // namespace
