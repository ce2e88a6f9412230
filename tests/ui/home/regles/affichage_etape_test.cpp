// What the self-training window shows of a step, by arrow state.
#include "ui/home/regles/affichage_etape.hpp"

#include <gtest/gtest.h>

using namespace veldarix::accueil;

TEST(AffichageEtape, SelonLesFleches) {
    const QString page = QStringLiteral("page.html");
    // First step of a pane with further steps: the hint after a blank line, no link even with a page.
    const affichage_etape premiere = affichage(QStringLiteral("Le volet"), page, 1);
    EXPECT_EQ(premiere.texte, QString::fromUtf8("Le volet\n\nNaviguez avec les flèches ci-dessous\u00A0!"));
    EXPECT_FALSE(premiere.lien_visible);
    EXPECT_EQ(premiere.moins_actif, false);
    EXPECT_EQ(premiere.plus_actif, true);

    struct attendu {
        std::int64_t fleches;
        bool moins, plus;
    };
    for (const attendu& a : {attendu{0, false, false}, attendu{2, true, true}, attendu{3, true, false}}) {
        const affichage_etape e = affichage(QStringLiteral("Le bouton"), page, a.fleches);
        EXPECT_EQ(e.texte, QStringLiteral("Le bouton")) << a.fleches;
        EXPECT_TRUE(e.lien_visible) << a.fleches;
        EXPECT_EQ(e.moins_actif, a.moins) << a.fleches;
        EXPECT_EQ(e.plus_actif, a.plus) << a.fleches;
        EXPECT_FALSE(affichage(QStringLiteral("Le bouton"), QString(), a.fleches).lien_visible)
            << "no page, no link";
    }
    // Another state leaves the arrows alone.
    const affichage_etape autre = affichage(QStringLiteral("x"), QString(), 7);
    EXPECT_FALSE(autre.moins_actif);
    EXPECT_FALSE(autre.plus_actif);
}
