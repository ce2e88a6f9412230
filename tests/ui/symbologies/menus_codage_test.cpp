// The chooser menu's trees and its one choice rule: the shape of each sub-menu, and that every leaf of
// every sub-menu leads to the row it names.
#include "ui/symbologies/catalogue_codages.hpp"
#include "ui/symbologies/menus_codage.hpp"

#include "tests/support/impression_qt.hpp"

#include <gtest/gtest.h>

#include <QSet>

using namespace veldarix::objectif;

namespace {

// Totals for everything below one node, at any depth; the node itself is in neither count.
struct comptes {
    int titres = 0;
    int feuilles = 0;
};

// Walks the tree by recursion and adds up the totals of each branch. A menu holding one leaf and
// one heading with two leaves gives titres 1 and feuilles 3.
comptes compte(const element_menu& e) {
    comptes c;
    for (const auto& sous : e.elements) {
        if (sous.est_feuille()) {
            ++c.feuilles;
        } else {
            // The heading is counted here because the recursive call leaves out the node it is
            // given.
            ++c.titres;
            const comptes s = compte(sous);
            c.titres += s.titres;
            c.feuilles += s.feuilles;
        }
    }
    return c;
}

// Appends the leaves in menu order, depth first, without clearing sortie. The pointers lead into
// the elements of e, so the tree must outlive the list and stay unchanged while the list is in
// use.
void feuilles(const element_menu& e, std::vector<const element_menu*>& sortie) {
    for (const auto& sous : e.elements) {
        if (sous.est_feuille())
            sortie.push_back(&sous);
        else
            feuilles(sous, sortie);
    }
}

// Applies position_choisie to the leaf's text and tag, then reads the name at that row of the
// catalogue. The test is on whether there is a position, not on its value, so row 0 counts as a
// choice; an empty string means no choice.
QString nom_choisi(const element_menu& feuille) {
    const auto position = position_choisie(feuille.texte, feuille.etiquette);
    return position ? catalogue()[static_cast<std::size_t>(*position)].nom : QString();
}

// Looks among the direct elements and returns the first match, so a repeated text hides the later
// ones. The result is a reference into e: callers keep the menu in a local variable, since a
// reference into a temporary menu would dangle.
const element_menu& sous(const element_menu& e, const QString& texte) {
    for (const auto& s : e.elements)
        if (s.texte == texte)
            return s;
    throw std::out_of_range(texte.toStdString());
}

} // namespace

TEST(MenuCodage, QuatreSousMenusDansLOrdre) {
    const element_menu racine = menu_codage();
    EXPECT_TRUE(racine.texte.isEmpty());
    // Stops here on a wrong size, because the loop reads elements 0 to 3.
    ASSERT_EQ(racine.elements.size(), 4u);
    const char* titres[] = {"choisir par nom", "choisir par famille", "choisir par usage",
                            "choisir par mot-clef"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(racine.elements[i].texte, titres[i]);
        EXPECT_TRUE(racine.elements[i].etiquette.isEmpty());
    }
}

TEST(MenuCodage, FormeDeChaqueSousMenu) {
    struct attendu {
        element_menu menu;
        int titres, feuilles;
    };
    // Leaves are counted, not distinct names: the 24 rows give 25 leaves by family because one row
    // stands under two headings. By keyword, 48 leaves lie directly in the menu and 105 below its
    // 30 headings; 48 + 30 makes the 78 direct elements checked further down.
    const attendu cas[] = {{sous_menu_nom(), 0, 24},
                           {sous_menu_famille(), 6, 25},
                           {sous_menu_usage(), 31, 35}, // 7 fields of use and 24 headings below them
                           {sous_menu_recherche(), 30, 48 + 105}};
    for (const auto& c : cas) {
        const comptes n = compte(c.menu);
        EXPECT_EQ(n.titres, c.titres) << c.menu.texte.toStdString();
        EXPECT_EQ(n.feuilles, c.feuilles) << c.menu.texte.toStdString();
    }
    EXPECT_EQ(sous_menu_usage().elements.size(), 7u);
    EXPECT_EQ(sous_menu_recherche().elements.size(), 78u);
}

TEST(MenuCodage, ParNomTrieAvecLaCasse) {
    QStringList noms;
    for (const auto& f : sous_menu_nom().elements)
        noms << f.texte;
    // Characters are compared by code, capitals before small letters: "ITF 14" precedes "Italian
    // Pharmacode" because T sorts before t, and "Ean 128 - GS1 128" precedes "Ean 13" because 2
    // sorts before 3.
    EXPECT_EQ(noms, QStringList({"APB",
                                 "CIP 128",
                                 "CIP 39",
                                 "CIP HR",
                                 "Codabar",
                                 "Code 128 jeu A seulement",
                                 "Code 128 jeu B seulement",
                                 "Code 128 jeu C seulement",
                                 "Code 128 jeux A, B et C optimisés",
                                 "Code 2/5 entrelacé",
                                 "Code 2/5 non entrelacé",
                                 "Code 39",
                                 "Code S",
                                 "Ean 128 - GS1 128",
                                 "Ean 13",
                                 "Ean 14",
                                 "Ean 8",
                                 "ISBN",
                                 "ITF 14",
                                 "Italian Pharmacode",
                                 "MSI",
                                 "PZN",
                                 "Upc-A",
                                 "Upc-E"}));
}

TEST(MenuCodage, ParFamilleEtParUsage) {
    const element_menu famille = sous_menu_famille();
    EXPECT_TRUE(sous(famille, "Codabar").est_feuille());
    for (const char* titre : {"Code 128", "Codes 2/5", "Code 39", "Ean", "MSI", "Upc"})
        EXPECT_FALSE(sous(famille, titre).est_feuille()) << titre;
    // The family heading and one of its leaves have the same text, so the outer call searches
    // inside the heading that the inner call found.
    EXPECT_EQ(sous(sous(famille, "Code 39"), "Code 39").texte, "Code 39");
    EXPECT_EQ(sous(sous(famille, "Ean"), "Ean 128 - GS1 128").texte,
              sous(sous(famille, "Code 128"), "Ean 128 - GS1 128").texte);

    const element_menu usage = sous_menu_usage();
    const auto& ordonnances = sous(usage, "ordonnances médicales françaises, sécurisées ou non");
    ASSERT_EQ(ordonnances.elements.size(), 1u);
    EXPECT_TRUE(ordonnances.elements[0].est_feuille());
    const auto& francais = sous(sous(usage, "médicaments"), "français");
    EXPECT_EQ(francais.elements.size(), 4u);
    EXPECT_EQ(francais.elements[3].texte, QStringLiteral("étiquettes «\u00A0Sécurité Sociale\u00A0»"));
    EXPECT_EQ(usage.elements[0].elements[0].texte, QStringLiteral("mise en \u0153uvre simplifiée"));
    for (const char* acl : {"ACL 7", "ACL 128", "ACL 13"})
        EXPECT_FALSE(sous(sous(usage, "parapharmacie française"), acl).est_feuille());

    // 21 names reached, "Code S", "Code 128 jeu A seulement" and "MSI" left out.
    std::vector<const element_menu*> f;
    feuilles(usage, f);
    QSet<QString> noms;
    for (const auto* e : f)
        noms.insert(e->texte);
    EXPECT_EQ(noms.size(), 21);
    for (const char* absent : {"Code S", "Code 128 jeu A seulement", "MSI"})
        EXPECT_FALSE(noms.contains(absent)) << absent;
}

TEST(MenuCodage, ChaqueFeuilleMeneASonNom) {
    // The range is bound to a member of the returned menu, which keeps a temporary menu alive
    // through the loop, so the pointers gathered in f stay valid.
    for (const auto& sous_menu : menu_codage().elements) {
        std::vector<const element_menu*> f;
        feuilles(sous_menu, f);
        QSet<QString> atteints;
        for (const auto* feuille : f) {
            const QString nom = nom_choisi(*feuille);
            ASSERT_FALSE(nom.isEmpty()) << feuille->texte.toStdString();
            // A leaf shows the name it leads to, or (keyword leaves) its keyword with the name as tag.
            EXPECT_TRUE(feuille->texte == nom || feuille->etiquette == nom) << feuille->texte.toStdString();
            atteints.insert(nom);
        }
        // A lower count means that some row of the catalogue can no longer be reached from this
        // sub-menu.
        EXPECT_EQ(atteints.size(), sous_menu.texte == "choisir par usage" ? 21 : 24)
            << sous_menu.texte.toStdString();
    }
}

TEST(MenuCodage, RegleDuChoix) {
    struct cas {
        const char* texte;
        const char* etiquette;
        const char* nom; // empty: no choice
    };
    // "EAN 14" is not a catalogue name, because its capitals differ, so the tag "Ean 14" decides.
    // "GTIN" with "Ean 15" finds neither and gives no choice.
    const cas table[] = {
        {"EAN 14", "Ean 14", "Ean 14"}, // keyword leaf: the tag
        {"0305 JIS X", "ISBN", "ISBN"}, {"S Code", "Code S", "Code S"},
        {"APB", "APB", "APB"},    // the keyword is itself a name
        {"Ean 13", "", "Ean 13"}, // name, family and usage leaves carry no tag
        {"Upc-A", "Upc-A", "Upc-A"},    {"choisir par nom", "", ""}, // neither text nor tag is a name
        {"GTIN", "Ean 15", ""},         {"ean 13", "", ""},          // letter case counts
    };
    for (const auto& c : table) {
        const auto position = position_choisie(QString::fromUtf8(c.texte), QString::fromUtf8(c.etiquette));
        if (*c.nom == 0) {
            EXPECT_FALSE(position) << c.texte;
        } else {
            ASSERT_TRUE(position) << c.texte;
            EXPECT_EQ(catalogue()[static_cast<std::size_t>(*position)].nom, QString::fromUtf8(c.nom));
        }
    }
}

TEST(MenuCodage, TitresDeMotsClefs) {
    const element_menu recherche = sous_menu_recherche();
    const auto& titre = sous(recherche, "63-300-9 Z");
    QStringList noms;
    for (const auto& f : titre.elements) {
        noms << f.texte;
        EXPECT_EQ(f.etiquette, f.texte);
    }
    // A heading keeps repeated rows: "Upc-A" stands twice, so the leaf totals can exceed the
    // number of names.
    EXPECT_EQ(noms, QStringList({"Ean 13", "Ean 8", "Upc-A", "Upc-A"}));
    EXPECT_EQ(sous(recherche, "128").elements.size(), 5u);
    const auto& feuille = sous(recherche, "0305 JIS X");
    // Here the keyword itself is the leaf: its text is no row name, and the tag carries the row.
    EXPECT_TRUE(feuille.est_feuille());
    EXPECT_EQ(feuille.etiquette, "ISBN");
    EXPECT_FALSE(sous(recherche, "CIP 7").est_feuille());
}
