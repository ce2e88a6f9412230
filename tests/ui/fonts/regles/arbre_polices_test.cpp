// The rows of the manual font tree: both listings, what each group opens into, the status texts.
#include "fonts/familles_polices.hpp"
#include "ui/fonts/regles/arbre_polices.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace veldarix::polices_manu;
using ::testing::ElementsAre;

namespace {

// Keeps the order and any doubles, so that both can be checked on the result.
QStringList noms(const std::vector<ligne_police>& polices) {
    QStringList n;
    for (const ligne_police& p : polices)
        n << p.nom;
    return n;
}

// Every font a group opens into, sub-groups included.
void polices_sous(std::int64_t code, std::set<QString>& vues) {
    // Goes down through the sub-groups before taking the group's own fonts. The set absorbs a font
    // reached by several paths. A group that contained itself would make this recurse without end.
    for (const ligne_groupe& g : sous_groupes(code))
        polices_sous(g.code, vues);
    for (const ligne_police& p : polices_de_famille(code))
        vues.insert(p.nom);
}

} // namespace

TEST(ArbrePolices, ListingByNameHoldsTheProgramsFontsFamilyByFamilyInAlphabeticalOrder) {
    const QStringList par_noms = noms(polices_par_noms());
    ASSERT_EQ(par_noms.size(), 141);
    EXPECT_EQ(par_noms.first(), "C128T24A");
    EXPECT_EQ(par_noms.last(), "UpcT84L");
    const QStringList programme = veldarix::polices_fonctions::toutes_les_polices();
    // Sets compare the content regardless of order or doubles; the size is checked above and the
    // order of the families below.
    EXPECT_EQ(std::set<QString>(par_noms.begin(), par_noms.end()),
              std::set<QString>(programme.begin(), programme.end()));
    // The families in order: each one's first font, as the listing meets them.
    QStringList familles;
    // The family is the name without its size: for "C128T24A" the part up to the first capital T
    // is "C128T", and the last letter makes it "C128TA".
    for (const ligne_police& p : polices_par_noms()) {
        const QString famille = p.nom.left(p.nom.indexOf(u'T') + 1) + p.nom.back();
        // Compared with the last family only, so a family split into two places would appear twice
        // and break the expected list.
        if (familles.isEmpty() || familles.last() != famille)
            familles << famille;
    }
    EXPECT_EQ(familles.join(u' '), "C128TA C128TB C128TC C128TN C39TL C39TN CodTL CodTN E25TL E25TN Ean128TN "
                                   "EanTG EanTL EanTN EanTR ItfTN MsiTL MsiTN S25TL S25TN UpcTL");
    // The size held by the row must agree with the digits in its name.
    EXPECT_EQ(polices_par_noms()[8].nom, "C128T30B");
    EXPECT_EQ(polices_par_noms()[8].corps, 30);
}

TEST(ArbrePolices, ListingBySymbologyHas23RowsThatTogetherReachEveryFont) {
    const auto& lignes = lignes_codages();
    ASSERT_EQ(lignes.size(), 23u);
    EXPECT_EQ(lignes.front().titre, "APB");
    EXPECT_EQ(lignes.back().titre, "Upc-E");
    std::set<QString> vues;
    for (const ligne_groupe& l : lignes) {
        // A row must open into sub-groups or fonts, otherwise it would be a dead end in the tree.
        EXPECT_TRUE(!sous_groupes(l.code).empty() || !polices_de_famille(l.code).empty())
            << l.titre.toStdString();
        polices_sous(l.code, vues);
    }
    // As many distinct fonts as the listing by name has rows, even if several symbologies share
    // some.
    EXPECT_EQ(vues.size(), 141u);
}

TEST(ArbrePolices, Ean13OpensIntoItsFourLegendsAndTheLastIntoItsSixSizes) {
    // Found by its title, so the test depends neither on the row's position nor on its code.
    const auto ean13 = std::find_if(lignes_codages().begin(), lignes_codages().end(),
                                    [](const ligne_groupe& l) { return l.titre == "Ean 13"; });
    ASSERT_NE(ean13, lignes_codages().end());
    QStringList titres;
    for (const ligne_groupe& g : sous_groupes(ean13->code))
        titres << g.titre;
    EXPECT_THAT(titres, ElementsAre(u"Ean 13 et 8, légende standard", u"Ean 13 et 8, légende réduite",
                                    u"Ean 13 et 8, légende renforcée", u"Ean 13 et 8, sans légende"));
    // Takes the last of the four legends, the one without text, whose fonts end in N.
    EXPECT_THAT(noms(polices_de_famille(sous_groupes(ean13->code).back().code)),
                ElementsAre("EanT18N", "EanT24N", "EanT36N", "EanT48N", "EanT60N", "EanT72N"));
    // A code can also lead straight to fonts, with no sub-group in between.
    EXPECT_THAT(noms(polices_de_famille(37)), ElementsAre("Ean128T56N", "Ean128T57N", "Ean128T58N",
                                                          "Ean128T59N", "Ean128T60N", "Ean128T90N"));
    EXPECT_TRUE(sous_groupes(37).empty());
    EXPECT_TRUE(polices_de_famille(1).empty());
}

TEST(ArbrePolices, EachStatusHasItsText) {
    // Statuses 1 and 8 give an empty text; "installation indéterminée" belongs to 0 and is not a
    // fallback for the others.
    const std::pair<std::int64_t, const char*> textes[] = {{0, "installation indéterminée"},
                                                           {1, ""},
                                                           {2, "non installée"},
                                                           {3, "dossier ordinateur"},
                                                           {4, "dossier utilisateur"},
                                                           {5, "dossier Veldarix ordinateur"},
                                                           {6, "dossier Veldarix utilisateur"},
                                                           {7, "installation spéciale"},
                                                           {8, ""}};
    for (const auto& [statut, texte] : textes)
        EXPECT_EQ(retourne_string_statut(statut), QString::fromUtf8(texte)) << statut;
}
