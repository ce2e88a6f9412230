// The Coder rule of each of the 23 symbologies, at the lengths that bound it, and what the pane does
// with each update word.

#include "ui/create/regles_saisie.hpp"

#include "tests/support/options_factices.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace veldarix::creer_un;

namespace {

struct regle_coder {
    std::int64_t numero;
    const char* options;     // "pzn8", "isbn saisie" or ""
    std::set<int> longueurs; // the lengths that enable Coder, among 0 to 25
    bool toujours;
};

const std::vector<regle_coder> regles{
    {1, "", {12, 13, 14, 15, 17, 18}, false},
    {2, "", {7, 8, 9, 10, 12, 13}, false},
    {3, "", {}, true},
    {4, "", {11, 12, 13, 14, 16, 17}, false},
    {5, "", {6, 7, 8, 9, 11, 12}, false},
    {6, "", {}, true},
    {7, "", {}, true},
    {8, "", {}, true},
    {9, "", {}, true},
    {10, "", {}, true},
    {11, "", {}, true},
    {12, "", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, false},
    {13, "", {13, 14}, false},
    {14, "", {}, true},
    {15, "", {}, true},
    {16, "", {}, true},
    {17, "", {6, 7, 12, 13}, false},
    {18, "", {6, 7}, false},
    {19, "", {6, 7, 8, 9, 10, 11, 12}, false},
    {19, "pzn8", {7, 8, 9, 10, 11, 12, 13}, false},
    {20, "", {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, false},
    {20, "isbn saisie", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, false},
    {21, "", {6, 9, 10}, false},
    {22, "", {6, 7, 8}, false},
    {23, "", {12, 13}, false},
};

} // namespace

TEST(RegleCoder, LongueursAccepteesEtRefuseesDesVingtTroisCodages) {
    veldarix::essais::options_factices options;
    for (const regle_coder& r : regles) {
        options.pzn = r.options == std::string("pzn8") ? U"8" : U"7";
        options.isbn = r.options == std::string("isbn saisie") ? U"" : U"978";
        for (int n = 0; n <= 25; ++n) {
            // Letters count as well as digits: the characters are the transcription's business.
            const QString texte(n, u'A');
            const bool attendu = r.toujours || r.longueurs.contains(n);
            EXPECT_EQ(coder_actif(r.numero, texte, options), attendu)
                << "symbology " << r.numero << " " << r.options << " length " << n;
        }
    }
    // A number that names no symbology has no rule.
    EXPECT_TRUE(coder_actif(0, "", options));
    EXPECT_TRUE(coder_actif(24, "", options));
}

TEST(RegleCoder, CasParticuliers) {
    veldarix::essais::options_factices options;
    // ITF-14 in groups, spaces and no-break spaces left out.
    EXPECT_TRUE(coder_actif(13, "1 2345 67890123\u00A04", options));
    EXPECT_FALSE(coder_actif(13, "1 2345 67890123\u00A04X", options));
    // A row tag "979" is a heading too.
    options.isbn = U"979";
    EXPECT_TRUE(coder_actif(20, "123456789", options));
    // Characters, not UTF-16 units: twelve characters outside the basic plane are twelve.
    QString hors_plan;
    for (int i = 0; i < 12; ++i)
        hors_plan += QString::fromUcs4(U"\U0001F600", 1);
    EXPECT_TRUE(coder_actif(1, hors_plan, options));
    // Every other symbology counts spaces.
    EXPECT_TRUE(coder_actif(18, "1234567", options));
    EXPECT_FALSE(coder_actif(18, "123 4567", options));
}

TEST(MiseAJour, EtapesParMot) {
    struct cas {
        const char* mot;
        bool raz;
        std::optional<QString> options;
        bool coder;
        std::optional<mot_taille> taille;
        bool police;
        bool prescription;
    };
    const cas table[] = {
        {"init", false, QString(), true, mot_taille::init, false, false},
        {"pref", true, QString(), true, mot_taille::pref, false, false},
        {"ETAT", true, QString(), true, mot_taille::etat, false, false},
        {"codage", true, QString("codage"), true, mot_taille::codage, false, false},
        {"popup_ean128", false, QString(), false, mot_taille::pref, false, false},
        {"options", true, QString("options"), false, std::nullopt, false, false},
        {"formation", false, std::nullopt, false, std::nullopt, false, true},
        {"police", false, std::nullopt, false, std::nullopt, true, false},
        {"quit", false, std::nullopt, false, std::nullopt, false, false},
        {"saisie", false, std::nullopt, false, std::nullopt, false, false},
    };
    for (const cas& c : table) {
        const etapes_mise_a_jour e = etapes_de_mise_a_jour(c.mot);
        SCOPED_TRACE(c.mot);
        EXPECT_EQ(e.raz_transcription, c.raz);
        EXPECT_EQ(e.options_codage, c.options);
        EXPECT_EQ(e.bouton_coder, c.coder);
        EXPECT_EQ(e.dimensionnement, c.taille);
        EXPECT_EQ(e.police, c.police);
        EXPECT_EQ(e.prescription, c.prescription);
    }
}
