// The step between rows in error (no wrap, a beep at either end), the widening of the row-number
// column, and the export-format area: a fractional body size read whatever the locale, the controls of
// the text and graphic formats, the whole body size the RTF and HTML exports carry.
#include "ui/column/navigation_erreurs.hpp"
#include "ui/column/zone_format.hpp"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

using namespace veldarix::colonne;

TEST(NavigationErreurs, PasSansBoucler) {
    EXPECT_FALSE(navigue_erreurs(0, -1, +1));
    EXPECT_EQ(navigue_erreurs(12, -1, +1), (pas_erreur{0, false}));
    EXPECT_EQ(navigue_erreurs(12, -1, -1), (pas_erreur{11, false}));
    EXPECT_EQ(navigue_erreurs(12, 11, +1), (pas_erreur{11, true}));
    EXPECT_EQ(navigue_erreurs(12, 0, -1), (pas_erreur{0, true}));
    EXPECT_EQ(navigue_erreurs(12, 4, -1), (pas_erreur{3, false}));
    EXPECT_EQ(texte_position_erreur(2, 12), "3/12");
}

TEST(NavigationErreurs, ColonneDesNumeros) {
    EXPECT_EQ(elargissements_numeros(0, 99), 0);
    EXPECT_EQ(elargissements_numeros(99, 100), 1);
    EXPECT_EQ(elargissements_numeros(100, 999), 0);
    EXPECT_EQ(elargissements_numeros(0, 10'000), 3);
    EXPECT_EQ(elargissements_numeros(0, 5'000'000'000), 8);
}

TEST(ZoneFormat, CorpsFractionnaireQuelleQueSoitLaLocale) {
    // The user's locale reads a point, while the create-one pane writes a comma.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::English);
    for (const QString& corps : {QStringLiteral("12,5"), QStringLiteral("36,05"), QStringLiteral("36.05")}) {
        const vue_zone_format vue = vue_a_l_affichage(corps, "C39T36N", 36.05, "RTF tableau");
        EXPECT_EQ(vue.label_presse_papier, QString::fromUtf16(u"Format d'export en presse-papier\u00A0:"));
        EXPECT_FALSE(vue.popup_format);
        EXPECT_TRUE(vue.lien_corps_fractionnaire);
        EXPECT_FALSE(vue.lien_police_corps);
        EXPECT_TRUE(vue.popup_protection_texte && vue.lien_protection);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(ZoneFormat, CorpsEntier) {
    const vue_zone_format rtf = vue_a_l_affichage("36,00", "C39T36N", 36.0, "RTF tableau");
    EXPECT_EQ(rtf.label_presse_papier, "Format d'export en presse-papier");
    EXPECT_TRUE(rtf.popup_format && rtf.lien_police_corps);
    EXPECT_FALSE(rtf.lien_corps_fractionnaire || rtf.popup_protection_texte || rtf.lien_protection);
    EXPECT_EQ(rtf.legende_police_corps, "C39T36N 36 pts");

    vue_zone_format texte = vue_a_l_affichage("36", "C39T36N", 36.0, "format texte");
    EXPECT_FALSE(texte.lien_police_corps);
    EXPECT_TRUE(texte.popup_protection_texte && texte.lien_protection);
    suit_format(texte, "HTML paragraphes");
    EXPECT_TRUE(texte.lien_police_corps);
    EXPECT_FALSE(texte.popup_protection_texte);
}

TEST(ZoneFormat, CorpsTransmisArrondi) {
    EXPECT_EQ(texte_corps(30.998), "31");
    EXPECT_EQ(texte_corps(10.9), "11");
    EXPECT_TRUE(message_police_corps("C39T36N", 30.998)
                    .contains(QString::fromUtf16(u"«\u00A0C39T36N\u00A0» en corps 31 pts.")));
    EXPECT_TRUE(
        message_corps_fractionnaire("12,5").startsWith("Le corps actuellement sélectionné - 12,5 pts - "));
}
