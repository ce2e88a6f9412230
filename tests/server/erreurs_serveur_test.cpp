/*
 * Checks how an error text becomes either a message to show at once or a stamped entry in the
 * deposit file, and what the display step then passes on. Most tests send "boum" through
 * serveur_erreur_contextualise_enregistre_si_necessaire and look at both outcomes: the returned
 * string, whose first character tells its kind, and the deposit. The report type, launch mode,
 * blocking flag and reason texts that steer the choice are process-wide, so the fixture sets them
 * before each test. A recorder installed in place of an interface collects what would be
 * displayed.
 */
#include "foundation/preferences_emplacements.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include <gtest/gtest.h>

using namespace veldarix;

using namespace veldarix::serveur;

namespace {

class ErreursServeur : public ::testing::Test {
  protected:
    void SetUp() override {
        veldarix::preferences::definit_emplacements({dossier.path() + "/prefs", dossier.path() + "/docs"});
        ASSERT_TRUE(QDir().mkpath(dossier.path() + "/prefs"));
        installe_evenements(&releve);
        serveur_en_erreur_bloquante = false;
        serveur_rapport_type = enum_rapport_serveur::liste_decompte;
        releve.definit_cadre(cadre_execution::autre);
        definit_serveur_erreur_dossier({});
        definit_serveur_erreur_sous_dossier({});
    }
    // The recorder is a member and dies with the fixture, so the global pointer to it has to be
    // cleared here first.
    void TearDown() override {
        installe_evenements(nullptr);
        veldarix::preferences::definit_emplacements({});
        serveur_en_erreur_bloquante = false;
        serveur_rapport_type = enum_rapport_serveur::liste_decompte;
    }
    // Gives an empty string both for an absent file and for an empty one, which lets the tests
    // read "empty" as "nothing was deposited".
    QString depot() const {
        QFile fichier(dossier.path() + "/prefs/" + nom_fichier_erreurs_depot);
        return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
    }
    QTemporaryDir dossier;
    evenements_sans_interface releve;
};

} // namespace

TEST(HorodatageErreur, FirstDayTimeWithoutLeadingZerosAndHeader) {
    // Hours, minutes and seconds are not padded: 9:05:03 reads "9h 5mn 3s". Only the first of the
    // month takes "er", and the second argument chooses the ending of the line.
    EXPECT_EQ(ligne_horodatage(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 3)), false),
              "@1er mars 2026 - 9h 5mn 3s - Serveur 6.1 par scrutation de dossier");
    EXPECT_EQ(ligne_horodatage(QDateTime(QDate(2026, 12, 25), QTime(0, 0, 0)), true),
              QString::fromUtf8("@25 décembre 2026 - 0h 0mn 0s - Serveur 6.1 en ligne de commande"));
}

TEST_F(ErreursServeur, ReportRuleByTypeLaunchModeAndBlocking) {
    using enum enum_rapport_serveur;
    using enum cadre_execution;
    struct Cas {
        enum_rapport_serveur type;
        cadre_execution lancement;
        bool bloquant;
        const char* debut; // "" for an empty result; "@" for an entry
        bool depose;
    };
    // With no blocking error, fenetre_simple gives a message whose letter follows the launch mode,
    // S, D or L. A file at launch gets a message even under liste_decompte. The last row differs
    // from the first only by the blocking flag, which turns the message into a deposited entry.
    const Cas cas[] = {
        {fenetre_simple, autre, false, "Sboum", false},
        {liste_decompte, fichier_au_lancement, false, "Dboum", false},
        {fenetre_simple, ligne_commande, false, "Lboum", false},
        {journal_seul, autre, false, "", true},
        {liste_decompte, autre, false, "@", true},
        {fenetre_simple, autre, true, "@", true},
    };
    for (const auto& c : cas) {
        // Without this removal, the entry left by the journal_seul row would satisfy the deposit
        // check of the rows after it.
        QFile::remove(dossier.path() + "/prefs/" + nom_fichier_erreurs_depot);
        serveur_rapport_type = c.type;
        releve.definit_cadre(c.lancement);
        serveur_en_erreur_bloquante = c.bloquant;
        const QString resultat = serveur_erreur_contextualise_enregistre_si_necessaire("boum");
        // Each string starts with "", so startsWith would accept any result here; an expected
        // empty result needs its own check.
        if (QString(c.debut).isEmpty()) {
            EXPECT_TRUE(resultat.isEmpty());
        } else {
            EXPECT_TRUE(resultat.startsWith(c.debut)) << resultat.toStdString();
        }
        EXPECT_EQ(!depot().isEmpty(), c.depose);
        if (c.depose) {
            // The blocking row ends with "boum" too: SetUp emptied both reason texts, so no
            // reasons follow the message.
            EXPECT_TRUE(depot().startsWith("@") && depot().endsWith("\nboum\n")) << depot().toStdString();
        }
    }
}

// An error that cannot go into the history (a read-only home, a file in the deposit's place) is shown as a
// message of its own, since the history window would show nothing of it: the entry it would have been,
// its time and a blocking error's reasons included, after its origin letter.
TEST_F(ErreursServeur, AnErrorTheHistoryCannotTakeIsShownAsAMessageWithItsTime) {
    const QString chemin = dossier.path() + "/prefs/" + nom_fichier_erreurs_depot;
    // A folder cannot be opened for writing by any account, root included, so the deposit fails
    // whoever runs the test. The inner folder also keeps a plain rmdir from clearing the way.
    ASSERT_TRUE(QDir().mkpath(chemin + "/occupe"));
    // The clock is the real one, so the stamp is matched by shape: "er" is optional, and the
    // unpadded times take one digit or more.
    const QString entree = QStringLiteral(
        "S@\\d+(er)? \\S+ \\d{4} - \\d+h \\d+mn \\d+s - Serveur 6\\.1 par scrutation de dossier\n");
    const struct {
        const char* quoi;
        bool bloquant;
        bool notice;   // logged whatever the report type, rather than told by its rule
        QString suite; // the pattern of what follows the stamp line
    } cas[] = {
        {"an ordinary error", false, false, "boum"},
        {"a blocking error", true, false,
         QString::fromUtf8("boum\nRaison\\(s\\) potentielle\\(s\\)\u00A0:\ndossier")},
        {"a notice", false, true, "boum"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        releve.efface();
        serveur_en_erreur_bloquante = c.bloquant;
        // Set again for each row because reporting an error uses the text up. The rows that are
        // not blocking must leave it out of their message.
        definit_serveur_erreur_dossier("dossier");
        if (c.notice) {
            // A notice reaches the recorder by this call alone, whereas an error is first turned
            // into a string that the caller must hand to the display.
            serveur_journalise("boum");
        } else {
            serveur_erreur_affiche_si_non_vierge(
                serveur_erreur_contextualise_enregistre_si_necessaire("boum"));
        }
        const QStringList vus = releve.releve();
        // Exactly one message per row: a second would mean that the same error was told twice. The
        // assertion also guards the access to vus[0].
        ASSERT_EQ(vus.size(), 1);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern("erreur " + entree + c.suite))
                        .match(vus[0])
                        .hasMatch())
            << vus[0].toStdString();
    }
}

TEST_F(ErreursServeur, ReasonsBlockOnlyWhenBlockingAndTextsAreConsumed) {
    serveur_en_erreur_bloquante = true;
    definit_serveur_erreur_dossier("dossier");
    definit_serveur_erreur_sous_dossier("sous-dossier");
    const QString entree = serveur_erreur_contextualise_enregistre_si_necessaire("boum");
    // The returned entry has no final newline; the one seen in the deposit is added when it is
    // stored.
    EXPECT_TRUE(
        entree.endsWith(QString::fromUtf8("\nboum\nRaison(s) potentielle(s)\u00A0:\ndossier\nsous-dossier")));
    EXPECT_TRUE(serveur_erreur_dossier().isEmpty());
    EXPECT_TRUE(serveur_erreur_sous_dossier().isEmpty());
    // The blocking flag is still set, but the first call emptied both texts, so this entry must
    // end at its message. The deposit then holds two stamps, as the second entry is appended.
    serveur_erreur_contextualise_enregistre_si_necessaire("encore");
    EXPECT_EQ(depot().count(QChar(u'@')), 2);
    EXPECT_TRUE(depot().endsWith("\nencore\n"));
}

TEST_F(ErreursServeur, DisplayDispatch) {
    serveur_erreur_affiche_si_non_vierge({});
    serveur_erreur_affiche_si_non_vierge("@entrée");
    serveur_erreur_affiche_si_non_vierge("Sseul");
    // The empty text leaves no trace, and the other two arrive whole, with their first character
    // still in place.
    EXPECT_EQ(releve.releve(), (QStringList{QString::fromUtf8("erreur @entrée"), "erreur Sseul"}));
}

TEST_F(ErreursServeur, MessageLinesBeginningWithAtCannotStartAnotherEntry) {
    const QString entree = serveur_erreur_contextualise_enregistre_si_necessaire(
        "@faux titre\nLe fichier «\u00A0x\u00A0»\n@encore");
    // A space goes before an @ that starts a line, because such a line would be read as the stamp
    // of a new entry. The middle line is left as it was.
    EXPECT_TRUE(entree.endsWith("\n @faux titre\nLe fichier «\u00A0x\u00A0»\n @encore"))
        << entree.toStdString();
    const QStringList lignes = depot().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(
        std::count_if(lignes.begin(), lignes.end(), [](const QString& l) { return l.startsWith(u'@'); }), 1)
        << "one entry, one stamp line";

    // Read back as the error list reads it, in text mode, which drops every CR.
    serveur_erreur_contextualise_enregistre_si_necessaire("nom\n\r@faux titre\r\n\r\r@encore");
    // Text mode turns "\n\r@faux titre" into "\n@faux titre", so an @ that sat behind one or more
    // CRs would land at the start of a line. The space has to be put in for those as well.
    QFile relu(dossier.path() + "/prefs/" + nom_fichier_erreurs_depot);
    ASSERT_TRUE(relu.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lues = QString::fromUtf8(relu.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The deposit still holds the first entry of this test, hence two stamps and not one.
    EXPECT_EQ(std::count_if(lues.begin(), lues.end(), [](const QString& l) { return l.startsWith(u'@'); }), 2)
        << "two entries, two stamp lines";
}
