// The version check as values: version texts as numbers whatever the locale, the reply's grammar,
// what a reply changes (the announcement at start-up, the last version observed) and what the pane
// shows.
#include "foundation/site_web.hpp"
#include "ui/version/verification_version.hpp"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace veldarix::verification_version;

namespace {

// The user's locale writes numbers with a comma: the version texts must read the same.
class LocaleFrancaise : public ::testing::Test {
  protected:
    void SetUp() override {
        // With a null argument setlocale only reports the current locale. Its result points to
        // storage that a later call may overwrite, so the name is copied into avant_ before the
        // next line changes the locale.
        avant_ = std::setlocale(LC_ALL, nullptr);
        // Where this locale is not installed the call fails and leaves the C locale as it was; the
        // tests then run with the French QLocale alone.
        std::setlocale(LC_ALL, "fr_FR.UTF-8"); // where the machine has it
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void TearDown() override {
        std::setlocale(LC_ALL, avant_.c_str());
        QLocale::setDefault(QLocale::c());
    }
    std::string avant_;
};

} // namespace

TEST_F(LocaleFrancaise, VersionEnNombre) {
    // The text is read as a decimal number, not as dotted parts, so "6.10" equals 6.1. A text with
    // no digits after the point, "7" or "7.beta", reads as 7.0099, which places it above 7.00 and
    // just below 7.01. A trailing line end is ignored.
    const std::pair<const char*, double> cas[] = {
        {"6.1", 6.1}, {"7", 7.0099}, {"7.beta", 7.0099}, {"7.01", 7.01}, {"6.10", 6.1}, {"7.2\r\n", 7.2},
    };
    for (const auto& [texte, valeur] : cas)
        EXPECT_DOUBLE_EQ(string_to_num_betacompatible(texte), valeur) << texte;
    // The running version that a fresh state carries; the cases of the later tests count as newer
    // or not against this 6.1.
    EXPECT_DOUBLE_EQ(etat_version{}.version_executee, 6.1);
}

TEST(VerificationVersion, AdresseDeLaDemande) {
    veldarix::bibliotheque::definit_racine_site("http://127.0.0.1:8080/site/");
    EXPECT_EQ(adresse_verification(),
              "http://127.0.0.1:8080/site/serveur/version.html?cp=veldarix&plateforme=linux");
    // The site root outlives the test, so the closed port set in main is put back. The check above
    // is an EXPECT, which does not end the test, so this line runs even when it fails.
    veldarix::bibliotheque::definit_racine_site("http://127.0.0.1:9/");
}

TEST(VerificationVersion, GrammaireDeLaReponse) {
    // Only the shape of the line is judged here: "abc" is accepted as a piece and a line end stays
    // in it, while one space too many or a no-break space gives nullopt. The literal holding \xA0
    // before 7 is split in two because a hexadecimal escape would otherwise take the 7 as another
    // digit.
    const struct {
        QByteArray corps;
        std::optional<QString> piece;
    } cas[] = {
        {"version = 7.2", "7.2"},
        {"version = 7.2\r\n", "7.2\r\n"},
        {"version = 7", "7"},
        {" version = 7.2", std::nullopt},
        {"version  = 7.2", std::nullopt},
        {"version = 7.2 ", std::nullopt},
        {"Version = 7.2", std::nullopt},
        {"version \xA0= 7", std::nullopt},
        {"version\xA0=\xA0"
         "7",
         std::nullopt},
        {"version=7.2", std::nullopt},
        {"<html><body>Portail</body></html>", std::nullopt},
        {"version = abc", "abc"},
        {"version = \xE9t\xE9", QStringLiteral("été")}, // Windows-1252
    };
    for (const auto& c : cas)
        EXPECT_EQ(piece_version(c.corps), c.piece) << c.corps.toStdString();
}

TEST_F(LocaleFrancaise, CeQuUneReponseChange) {
    const struct {
        const char* nom;
        double derniere_avant;
        // When set, a version is announced only if it exceeds the last one observed, and a last
        // value of 0 announces nothing: 7.2 after 0 or 7.2 stays silent, 7.3 after 7.2 is told.
        bool une_fois;
        bool interface_prete;
        QByteArray corps;
        // 0 stands for a reply that gave no usable version; the text shown is then "?" and the
        // last version observed keeps its earlier value.
        double v;
        const char* affichee;
        bool prevenir;
        // A readable version replaces the earlier value even when it is older: 5.4 takes the place
        // of 6.1.
        double derniere_apres;
    } cas[] = {
        {"newer at start-up, told every time", 0, false, false, "version = 7.2", 7.2, "7.2", true, 7.2},
        {"newer at start-up, line end", 0, false, false, "version = 7.2\r\n", 7.2, "7.2", true, 7.2},
        {"current at start-up", 0, false, false, "version = 6.1", 6.1, "6.1", false, 6.1},
        {"older at start-up", 6.1, false, false, "version = 5.4", 5.4, "5.4", false, 5.4},
        {"once, nothing observed yet", 0, true, false, "version = 7.2", 7.2, "7.2", false, 7.2},
        {"once, already observed", 7.2, true, false, "version = 7.2", 7.2, "7.2", false, 7.2},
        {"once, newer than observed", 7.2, true, false, "version = 7.3", 7.3, "7.3", true, 7.3},
        {"every time, already observed", 7.2, false, false, "version = 7.2", 7.2, "7.2", true, 7.2},
        {"6.1 whole is no newer version", 0, false, false, "version = 6.1.0", 6.1, "6.1.0", false, 6.1},
        {"first read with the tab shown", 6.1, false, true, "version = 7.2", 7.2, "7.2", false, 7.2},
        {"no number", 7.2, true, false, "version = abc", 0, "?", false, 7.2},
        {"zero", 7.2, true, false, "version = 0", 0, "?", false, 7.2},
        {"negative", 7.2, true, false, "version = -3", 0, "?", false, 7.2},
        {"not finite", 7.2, true, false, "version = inf", 0, "?", false, 7.2},
        {"too large to be real", 7.2, true, false, "version = 99999999999999999999", 0, "?", false, 7.2},
        {"an error page", 7.2, true, false, "<html>Not found</html>", 0, "?", false, 7.2},
        {"a space too many", 7.2, true, false, "version = 7.3 ", 0, "?", false, 7.2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        etat_version etat;
        etat.derniere_version_disponible_observee = c.derniere_avant;
        // The fourth argument matters for an empty reply, which SansReponse covers; each body here
        // has content, so it stays false.
        applique_reponse(etat, c.corps, c.interface_prete, false, c.une_fois);
        EXPECT_DOUBLE_EQ(etat.version_disponible_numerique, c.v);
        EXPECT_EQ(etat.version_disponible_affichee, c.affichee);
        EXPECT_EQ(etat.prevenir_version_web, c.prevenir);
        EXPECT_DOUBLE_EQ(etat.derniere_version_disponible_observee, c.derniere_apres);
    }
}

TEST(VerificationVersion, SansReponse) {
    // At start-up with the Version tab first, the next showing says "no connection" without waiting
    // again, and the one after asks again.
    etat_version etat;
    // A value that no reply in this test gives before the last check on it, so a missing reply
    // that overwrote it would show.
    etat.derniere_version_disponible_observee = 6.5;
    applique_reponse(etat, {}, false, true, false);
    // -1 marks a request that went unanswered, distinct from the 0 of a fresh state: it holds back
    // the next request until leve_marque_sans_reponse clears it. That call returns true only when
    // there was a mark to clear, hence false the second time.
    EXPECT_EQ(etat.version_disponible_numerique, -1);
    EXPECT_FALSE(demande_utile(etat));
    EXPECT_EQ(affichage(etat).message, message_sans_connexion);
    EXPECT_TRUE(leve_marque_sans_reponse(etat));
    EXPECT_TRUE(demande_utile(etat));
    EXPECT_FALSE(leve_marque_sans_reponse(etat));
    EXPECT_EQ(etat.derniere_version_disponible_observee, 6.5);

    // Another first content, or the interface up: nothing changes.
    for (const bool prete : {false, true}) {
        // The loop value is passed twice: false, false is a start-up on another content, true,
        // true the Version tab with the interface up. Neither leaves the mark, so the state stays
        // at 0 and a request remains useful.
        etat_version autre;
        applique_reponse(autre, {}, prete, prete, false);
        EXPECT_EQ(autre.version_disponible_numerique, 0);
        EXPECT_TRUE(demande_utile(autre));
    }

    // Once a version is held no request is sent again.
    applique_reponse(etat, "version = 7.2", true, false, false);
    EXPECT_FALSE(demande_utile(etat));
}

// Before the interface is up the wait is short, 2 s, and no window may show; afterwards it is 5 s
// with the window allowed.
TEST(VerificationVersion, DelaiEtFenetreSelonLeStade) {
    EXPECT_FALSE(parametres_selon_stade(false).montrer);
    EXPECT_EQ(parametres_selon_stade(false).delai_secondes, 2);
    EXPECT_TRUE(parametres_selon_stade(true).montrer);
    EXPECT_EQ(parametres_selon_stade(true).delai_secondes, 5);
}

TEST(VerificationVersion, CeQueMontreLePanneau) {
    const struct {
        double v;
        const char* titre;
        QString message;
        bool telecharger;
        bool avantages;
    } cas[] = {
        {0, "Versions du logiciel", message_sans_connexion, true, false},
        {-1, "Versions du logiciel", message_sans_connexion, true, false},
        {6.1, "Versions du logiciel", message_a_jour, false, false},
        {6.1099, "Nouvelle version disponible !", message_mise_a_jour, true, true},
        {7.2, "Nouvelle version disponible !", message_mise_a_jour, true, true},
    };
    for (const auto& c : cas) {
        etat_version etat;
        // Only the number is set, and the running version keeps its default of 6.1, so 6.1099
        // already counts as newer. Without a version, 0 or -1, the download link is still offered
        // but not the one for the advantages.
        etat.version_disponible_numerique = c.v;
        const affichage_version vue = affichage(etat);
        EXPECT_EQ(vue.titre, c.titre) << c.v;
        EXPECT_EQ(vue.message, c.message) << c.v;
        EXPECT_EQ(vue.lien_telecharger, c.telecharger) << c.v;
        EXPECT_EQ(vue.lien_les_avantages, c.avantages) << c.v;
        // The version shown comes from the state's text, not from its number, so it stays "?" even
        // for 7.2.
        EXPECT_EQ(vue.version_disponible, "?");
    }
    EXPECT_TRUE(message_mise_a_jour.startsWith(
        "La mise à jour vers cette nouvelle version est gratuite et recommandée."));
}
