// The font-name tables of the create-one pane, symbology by symbology: family head, legend list,
// legend letter of each row the pop-up offers, nominal bodies; and the rule that holds them
// together, that every name the pane can compose is one of the fonts the font engine makes.

#include "ui/create/tables_codage.hpp"

#include "fonts/familles_polices.hpp"

#include <gtest/gtest.h>

using namespace veldarix;
using namespace veldarix::creer_un;

namespace {

struct ligne_codage {
    std::int64_t numero;
    bool c128;
    const char* tete;
    liste_legende liste;
    QStringList lettres; // the letter of each row the pop-up offers ("" for a placeholder row)
};

const std::vector<ligne_codage> codages{
    // head and letters: the per-symbology table of the pane's data model; lists: the table by symbology
    // of the per-symbology options.
    {1, false, "Ean", liste_legende::quatre_lignes, {"N", "L", "R", "G"}},
    {2, false, "Ean", liste_legende::quatre_lignes, {"N", "L", "R", "G"}},
    {3, false, "C39", liste_legende::deux_lignes, {"N", "L"}},
    {4, false, "Upc", liste_legende::factice, {"", "L"}},
    {5, false, "Upc", liste_legende::factice, {"", "L"}},
    {6, false, "S25", liste_legende::deux_lignes, {"N", "L"}},
    {7, false, "E25", liste_legende::deux_lignes, {"N", "L"}},
    {8, false, "C128", liste_legende::peut_etre_ajoutee, {"N"}},
    {9, false, "C128", liste_legende::deux_lignes, {"N", "A"}},
    {10, false, "C128", liste_legende::deux_lignes, {"N", "B"}},
    {11, false, "C128", liste_legende::deux_lignes, {"N", "C"}},
    {12, false, "Ean128", liste_legende::doit_etre_ajoutee, {"N"}},
    {12, true, "C128", liste_legende::doit_etre_ajoutee, {"N"}},
    {13, false, "Itf", liste_legende::doit_etre_ajoutee, {"N"}},
    {14, false, "Cod", liste_legende::deux_lignes, {"N", "L"}},
    {15, false, "Msi", liste_legende::deux_lignes, {"N", "L"}},
    {16, false, "E25", liste_legende::deux_lignes, {"N", "L"}},
    {17, false, "C39", liste_legende::factice, {"", "L"}},
    // CIP HR's row 0 is the placeholder "factice": its table letter "N" is never selected.
    {18, false, "E25", liste_legende::factice, {"", "L"}},
    {19, false, "C39", liste_legende::doit_etre_ajoutee, {"N"}},
    {20, false, "Ean", liste_legende::quatre_lignes, {"N", "L", "R", "G"}},
    {21, false, "C39", liste_legende::doit_etre_ajoutee, {"N"}},
    {22, false, "Msi", liste_legende::doit_etre_ajoutee, {"N"}},
    {23, false, "C128", liste_legende::deux_lignes, {"N", "C"}},
};

std::string nom_ligne(const ligne_codage& c) {
    return std::to_string(c.numero) + (c.c128 ? " C128" : "");
}

// The rows the pop-up can select: a placeholder row 0 never is.
std::vector<std::int64_t> lignes_selectionnables(liste_legende liste) {
    std::vector<std::int64_t> lignes;
    for (std::int64_t i = liste == liste_legende::factice ? 1 : 0; i < lignes_liste_legende(liste).size();
         ++i)
        lignes.push_back(i);
    return lignes;
}

} // namespace

TEST(TablesCodage, TeteListeEtLettresParCodage) {
    for (const ligne_codage& c : codages) {
        SCOPED_TRACE(nom_ligne(c));
        EXPECT_EQ(entete_nom_polices(c.numero, c.c128), c.tete);
        EXPECT_EQ(liste_legende_du_codage(c.numero, c.c128), c.liste);
        ASSERT_EQ(lignes_liste_legende(c.liste).size(), c.lettres.size());
        for (std::int64_t ligne = 0; ligne < c.lettres.size(); ++ligne)
            EXPECT_EQ(suffixe_legende(c.numero, c.c128, ligne), c.lettres[ligne]) << "row " << ligne;
    }
}

TEST(TablesCodage, CorpsNominauxDesPolices) {
    // The table of nominal bodies of the linear sizing, for the legend rows each pop-up can select.
    const std::vector<std::int64_t> ean_avec{30, 36, 48, 60, 72, 84};
    const std::vector<std::int64_t> ean_sans{18, 24, 36, 48, 60, 72};
    const std::vector<std::int64_t> lineaire_avec{24, 30, 36, 48, 60, 72, 84};
    const std::vector<std::int64_t> lineaire_sans{12, 18, 24, 36, 48, 60, 72};
    for (const ligne_codage& c : codages) {
        SCOPED_TRACE(nom_ligne(c));
        for (const std::int64_t ligne : lignes_selectionnables(c.liste)) {
            std::vector<std::int64_t> attendus;
            if (c.numero == 13)
                attendus = {75, 84, 96, 108, 120, 132, 144};
            else if (c.numero == 12)
                attendus = c.c128 ? lineaire_sans : std::vector<std::int64_t>{56, 57, 58, 59, 60, 90};
            else if (c.numero == 4 || c.numero == 5)
                attendus = ean_avec;
            else if (c.numero == 1 || c.numero == 2 || c.numero == 20)
                attendus = ligne > 0 ? ean_avec : ean_sans;
            else
                attendus = ligne > 0 ? lineaire_avec : lineaire_sans;
            EXPECT_EQ(corps_nominal_possibles(c.numero, c.c128, ligne), attendus) << "row " << ligne;
        }
    }
}

TEST(TablesCodage, ToutNomComposableEstUnePoliceExistante) {
    for (const ligne_codage& c : codages)
        for (const std::int64_t ligne : lignes_selectionnables(c.liste))
            for (const std::int64_t corps : corps_nominal_possibles(c.numero, c.c128, ligne)) {
                const QString nom = nom_police_courante(c.numero, c.c128, corps, ligne);
                EXPECT_TRUE(polices_fonctions::est_police_code_barres(nom))
                    << nom_ligne(c) << " row " << ligne << ": " << nom.toStdString();
            }
}

TEST(TablesCodage, ExemplesDeNoms) {
    EXPECT_EQ(nom_police_courante(1, false, 36, 0), "EanT36N");
    EXPECT_EQ(nom_police_courante(1, false, 36, 3), "EanT36G");
    EXPECT_EQ(nom_police_courante(17, false, 36, 1), "C39T36L");
    EXPECT_EQ(nom_police_courante(13, false, 120, 0), "ItfT120N");
    EXPECT_EQ(nom_police_courante(12, false, 90, 0), "Ean128T90N");
    EXPECT_EQ(nom_police_courante(10, false, 48, 1), "C128T48B");
}

TEST(TablesCodage, LigneRetenueToujoursDansLaListe) {
    struct cas {
        liste_legende liste;
        std::int64_t indice;
        std::int64_t ligne;
    };
    const cas table[] = {
        {liste_legende::quatre_lignes, 2, 2},
        // An index that no pop-up has (a state file) selects the nearest row.
        {liste_legende::quatre_lignes, 9, 3},
        {liste_legende::quatre_lignes, -4, 0},
        {liste_legende::deux_lignes, 0, 0},
        {liste_legende::deux_lignes, 1, 1},
        {liste_legende::deux_lignes, 3, 1},
        {liste_legende::deux_lignes, -1, 1},
        {liste_legende::factice, 0, 1},
        {liste_legende::peut_etre_ajoutee, 3, 0},
        {liste_legende::doit_etre_ajoutee, 1, 0},
    };
    for (const cas& c : table) {
        EXPECT_EQ(ligne_legende_retenue(c.liste, c.indice), c.ligne)
            << static_cast<int>(c.liste) << " index " << c.indice;
    }
    EXPECT_FALSE(liste_legende_active(liste_legende::factice));
    EXPECT_TRUE(liste_legende_active(liste_legende::doit_etre_ajoutee));
    EXPECT_EQ(suffixe_legende(1, false, 7), "");
    EXPECT_EQ(suffixe_legende(3, false, -1), "");
}
