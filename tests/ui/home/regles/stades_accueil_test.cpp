// The welcome pane's stages: titles, messages and which controls each one shows or leaves alone.
#include "ui/home/regles/stades_accueil.hpp"

#include <gtest/gtest.h>

using namespace veldarix::accueil;

// Stage 0 is the one whose message depends on the version argument: the "6.1" passed in has to
// come back inside the advice.
TEST(StadesAccueil, Bienvenue) {
    const stade_accueil s = stade(0, QStringLiteral("6.1"));
    EXPECT_EQ(s.titre, QStringLiteral("Bienvenue dans Veldarix"));
    EXPECT_TRUE(
        s.message.startsWith(QStringLiteral("Ce logiciel propose deux modes de fonctionnement.\r\r")));
    // The welcome text ends with two CR, the advice follows at once and names the version.
    EXPECT_TRUE(s.message.contains(QString::fromUtf8(
        "à tout moment.\r\rAvant ce choix, si vous réalisez une mise à jour depuis une version antérieure à "
        "la "
        "version Veldarix 6.1, nous vous conseillons de cliquer le lien «\u00A0Version\u00A05\u00A0» pour")));
    EXPECT_EQ(s.lien_version_5, true);
    EXPECT_EQ(s.boutons_formation_expert, true);
    EXPECT_EQ(s.bt_ok, false);
    EXPECT_EQ(s.supplement_hauteur_message, 50);
    EXPECT_FALSE(s.liens_polices) << "the font links stay as they are";
}

// Stages 1 to 3, one row each, in the order of the fields of attendu. With stage 0 above they show
// that the mode buttons and the OK button exclude each other: stages 0 and 1 offer the choice, 2
// and 3 the OK.
TEST(StadesAccueil, EtatsDesControles) {
    struct attendu {
        std::int64_t n;
        bool version_5, choix, ok;
        int supplement;
        bool polices;
    };
    for (const attendu& a :
         {attendu{1, false, true, false, 0, true}, attendu{2, false, false, true, 50, false},
          attendu{3, false, false, true, 50, false}}) {
        const stade_accueil s = stade(a.n, QStringLiteral("6.1"));
        EXPECT_EQ(s.lien_version_5, a.version_5) << a.n;
        EXPECT_EQ(s.boutons_formation_expert, a.choix) << a.n;
        EXPECT_EQ(s.bt_ok, a.ok) << a.n;
        EXPECT_EQ(s.supplement_hauteur_message, a.supplement) << a.n;
        // Stage 1 is the single stage that sets the font links, and also the one with no extra
        // message height.
        EXPECT_EQ(s.liens_polices, a.polices) << a.n;
    }
}

// The version is left empty here because the parts of the texts compared do not contain it.
TEST(StadesAccueil, TitresEtMessages) {
    EXPECT_EQ(stade(1, {}).titre, QStringLiteral("Bienvenue dans\nla nouvelle version de Veldarix"));
    EXPECT_TRUE(stade(1, {}).message.contains(QStringLiteral("\n\nElle apporte également")));
    // Stage 1 breaks its lines with LF, in the title as in the message, whereas the titles of
    // stages 2 and 3 use CR. The two conventions are kept apart on purpose in these checks, so
    // changing one to the other breaks them.
    EXPECT_FALSE(stade(1, {}).message.contains(u'\r'));
    EXPECT_EQ(stade(2, {}).titre, QStringLiteral("Bienvenue dans\rle mode d'autoformation de Veldarix"));
    EXPECT_TRUE(stade(2, {}).message.contains(QStringLiteral("Il peut être être délaissé")));
    EXPECT_EQ(stade(3, {}).titre, QStringLiteral("Bienvenue dans\rle mode expert de Veldarix"));
    for (std::int64_t n : {2, 3}) {
        EXPECT_TRUE(stade(n, {}).message.endsWith(
            QString::fromUtf8("menu «\u00A0Aide\u00A0:\u00A0Mode\u00A0d'autoformation\u00A0».")));
    }
    // The ending checked next holds three of these five non-breaking spaces; the other two stand
    // earlier in the text.
    EXPECT_EQ(message_page_accueil().count(QChar(0x00A0)), 5);
    EXPECT_TRUE(message_page_accueil().endsWith(QString::fromUtf8("«\u00A0expert\u00A0»\u00A0!")));
}

TEST(StadesAccueil, StadeInconnu) {
    // One number below the range, the first one past stage 3, and one far beyond.
    for (std::int64_t n : {-1, 4, 99}) {
        const stade_accueil s = stade(n, QStringLiteral("6.1"));
        // titre is tested as a condition, not compared with an empty string: an unknown stage has
        // no title at all, which differs from a title without characters.
        EXPECT_FALSE(s.titre);
        EXPECT_TRUE(s.message.isEmpty());
        EXPECT_FALSE(s.lien_version_5 || s.boutons_formation_expert || s.bt_ok ||
                     s.supplement_hauteur_message || s.liens_polices);
    }
}
