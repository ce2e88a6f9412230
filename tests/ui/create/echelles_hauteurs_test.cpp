// Size dispatch, the ITF-14 and GS1-128 ladders, the height arrows and the legend: the worked
// examples of the size dispatch, ladders, heights and legend, and the rule that after any change of
// symbology or legend the current font is one that exists.

#include "ui/create/affichage_taille.hpp"
#include "ui/create/echelles_hauteurs.hpp"
#include "ui/create/vue_codage.hpp"

#include "fonts/familles_polices.hpp"
#include "foundation/bibliotheque_texte.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace veldarix;
using namespace veldarix::creer_un;

namespace {

contexte_taille contexte_echelle(std::int64_t numero, std::int64_t legende = 0, bool c128 = false,
                                 logiciel_impression logiciel = logiciel_impression::traitement_de_texte) {
    contexte_taille c;
    c.numero_codage = numero;
    c.ligne_legende = legende;
    c.gs1_en_c128 = c128;
    c.logiciel = logiciel;
    return c;
}

etat_taille itf(std::int64_t nominal) {
    etat_taille e;
    e.corps_nominal_ITF = nominal;
    return e;
}

etat_taille gs1(std::int64_t nominal, std::int64_t reel) {
    etat_taille e;
    e.corps_nominal_GS1_128 = nominal;
    e.corps_reel_GS1_128 = reel;
    return e;
}

// The pane's part of a change of symbology, with the sizing word "codage" at its end.
issue_taille change_de_codage(const etat_taille& etat, contexte_taille vers) {
    const vue_codage vue = vue_du_codage(vers.numero_codage, vers.gs1_en_c128, {});
    vers.ligne_legende = ligne_legende_retenue(vue.legende, etat.indice_legende);
    const issue_taille legende = vue.legende_suit_le_codage ? maj_legende_f_codage(etat, vers)
                                                            : accorde_corps_a_la_legende(etat, vers);
    if (legende.passe_en_pao)
        vers.logiciel = logiciel_impression::graphique_ou_pao;
    return jusqu_a_decision(
        [&](const reponses_taille& r) {
            return maj_dimensionnement(legende.etat, vers, mot_taille::codage, r);
        },
        [](const question_taille&) { return true; });
}

} // namespace

struct echelon {
    const char* source;
    std::int64_t numero;
    etat_taille avant;
    mot_taille mot;
    bool resultat;
    std::int64_t bips;
    std::int64_t nominal_apres;
    double reel_apres;
    double facteur_apres;
    double largeur_x_mils;
};

void PrintTo(const echelon& x, std::ostream* os) {
    *os << x.source;
}

class Echelles : public testing::TestWithParam<echelon> {};

TEST_P(Echelles, Cas) {
    const echelon& x = GetParam();
    SCOPED_TRACE(x.source);
    const contexte_taille c = contexte_echelle(x.numero);
    const issue_taille issue = maj_dimensionnement(x.avant, c, x.mot);
    EXPECT_EQ(issue.resultat, x.resultat);
    EXPECT_EQ(issue.nb_bips, x.bips);
    EXPECT_EQ(corps_nominal(issue.etat, c), x.nominal_apres);
    EXPECT_EQ(corps_reel(issue.etat, c).en_points(), x.reel_apres);
    if (x.resultat) {
        EXPECT_NEAR(issue.etat.facteur_taille, x.facteur_apres, 1e-9);
        EXPECT_NEAR(issue.etat.largeur_x.en_mils(), x.largeur_x_mils, 5e-3);
        EXPECT_EQ(issue.etat.largeur_x_statut, 0);
        EXPECT_TRUE(issue.largeur_x_a_afficher && issue.a_reafficher);
    } else {
        EXPECT_FALSE(issue.a_reafficher);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taille, Echelles,
    testing::Values(
        echelon{"ITF-14 at 120, +: 132, X 44 mils, factor 110", 13, itf(120), mot_taille::plus, true, 0, 132,
                132, 110, 44},
        echelon{"ITF-14 at 144, +: beep", 13, itf(144), mot_taille::plus, false, 1, 144, 144, 0, 0},
        echelon{"ITF-14 at 75, -: beep", 13, itf(75), mot_taille::moins, false, 1, 75, 75, 0, 0},
        echelon{"ITF-14 at 100, +: 120", 13, itf(100), mot_taille::plus, true, 0, 120, 120, 100, 40},
        echelon{"ITF-14 at 100, -: 120", 13, itf(100), mot_taille::moins, true, 0, 120, 120, 100, 40},
        echelon{"ITF-14 at 100, codage: 120, X 40 mils, factor 100", 13, itf(100), mot_taille::codage, true,
                0, 120, 120, 100, 40},
        echelon{"ITF-14 answers init like the other update words", 13, itf(84), mot_taille::init, true, 0, 84,
                84, 70, 28},
        echelon{"ITF-14, a word it does not know", 13, itf(84), mot_taille::resolution, false, 0, 84, 84, 0,
                0},
        echelon{"GS1-128 at 60, +: 90 set at 59, factor 65.56, X 25.81 mils", 12, gs1(60, 60),
                mot_taille::plus, true, 0, 90, 59, 5900 / 90.0, 25.81},
        echelon{"GS1-128 at 90/59, -: 60 at 60, factor 60", 12, gs1(90, 59), mot_taille::moins, true, 0, 60,
                60, 60, 23.622},
        echelon{"GS1-128 at 90/108, +: beep", 12, gs1(90, 108), mot_taille::plus, false, 1, 90, 108, 0, 0},
        echelon{"GS1-128 at 56, -: beep", 12, gs1(56, 56), mot_taille::moins, false, 1, 56, 56, 0, 0},
        echelon{"GS1-128 at 57, +: 58", 12, gs1(57, 57), mot_taille::plus, true, 0, 58, 58, 40, 15.748},
        echelon{"GS1-128 at 90/80, -: 90/79", 12, gs1(90, 80), mot_taille::moins, true, 0, 90, 79,
                7900 / 90.0, 34.558},
        echelon{"GS1-128 off its ladder, +: nothing, no beep", 12, gs1(70, 70), mot_taille::plus, false, 0,
                70, 70, 0, 0},
        echelon{"GS1-128 answers init like the other update words", 12, gs1(58, 58), mot_taille::init, true,
                0, 58, 58, 40, 15.748}),
    [](const testing::TestParamInfo<echelon>& info) { return "cas_" + std::to_string(info.index); });

TEST(Echelles, LeDispatchSuitLaTeteDeFamille) {
    // GS1-128 in the Code 128 fonts is sized like the other linear symbologies.
    const etat_taille e;
    const issue_taille lineaire =
        maj_dimensionnement(e, contexte_echelle(12, 0, true), mot_taille::resolution);
    EXPECT_TRUE(lineaire.resultat);
    EXPECT_FALSE(maj_dimensionnement(e, contexte_echelle(12), mot_taille::resolution).resultat);
    EXPECT_FALSE(maj_dimensionnement(e, contexte_echelle(13), mot_taille::resolution).resultat);
}

TEST(Hauteurs, ExemplesDuChangementDeHauteur) {
    // Code 39 with legend, nominal 36 (list 24, 30, 36, 48, …), real 45: nominal 48, real 60.
    contexte_taille c39 = contexte_echelle(3, 1);
    etat_taille e;
    e.corps_nominal_1D = 36;
    e.corps_reel_1D = longueur::points(45);
    issue_taille issue = change_hauteur(e, c39, mot_hauteur::plus);
    EXPECT_TRUE(issue.resultat);
    EXPECT_EQ(issue.etat.corps_nominal_1D, 48);
    EXPECT_EQ(issue.etat.corps_reel_1D, longueur::points(60));
    EXPECT_FALSE(issue.message);
    EXPECT_TRUE(issue.a_reafficher);

    // EAN-13 from no legend to the standard legend at 18/18: 30/30.
    etat_taille ean;
    ean.corps_nominal_ean_upc = 18;
    ean.corps_reel_ean_upc = longueur::points(18);
    issue = change_hauteur(ean, contexte_echelle(1, 1), mot_hauteur::avec_legende);
    EXPECT_EQ(issue.etat.corps_nominal_ean_upc, 30);
    EXPECT_EQ(issue.etat.corps_reel_ean_upc, longueur::points(30));
    issue = change_hauteur(issue.etat, contexte_echelle(1, 0), mot_hauteur::sans_legende);
    EXPECT_EQ(issue.etat.corps_nominal_ean_upc, 18);

    // The ends of the list beep.
    ean.corps_nominal_ean_upc = 72;
    ean.corps_reel_ean_upc = longueur::points(72);
    issue = change_hauteur(ean, contexte_echelle(1, 0), mot_hauteur::plus);
    EXPECT_EQ(issue.nb_bips, 1);
    EXPECT_EQ(issue.etat.corps_nominal_ean_upc, 72);
    ean.corps_nominal_ean_upc = 18;
    EXPECT_EQ(change_hauteur(ean, contexte_echelle(1, 0), mot_hauteur::moins).nb_bips, 1);
}

TEST(Hauteurs, UnCorpsFractionnaireEstRedimensionneOuAnnule) {
    // Office software at 812.8: 36/31.0039 (7 dots) up to 48 gives 41.34, not whole; a whole body
    // is searched for nominal 48 and found.
    contexte_taille c = contexte_echelle(3, 1);
    c.resolution.points_par_pouce = 812.8;
    etat_taille e;
    e.corps_nominal_1D = 36;
    e.corps_reel_1D = longueur::points(36.0 * 7 * 300 / (812.8 * 3));
    const issue_taille issue =
        jusqu_a_decision([&](const reponses_taille& r) { return change_hauteur(e, c, mot_hauteur::plus, r); },
                         [](const question_taille&) { return true; });
    EXPECT_TRUE(issue.resultat);
    EXPECT_EQ(issue.etat.corps_nominal_1D, 48);
    EXPECT_TRUE(bibliotheque::is_that_double_a_quasi_integer(issue.etat.corps_reel_1D.en_points()));

    // At 201 no whole body exists: the change is undone, the sizing's message stays.
    c.resolution.points_par_pouce = 201;
    const issue_taille annule = change_hauteur(e, c, mot_hauteur::plus);
    EXPECT_FALSE(annule.resultat);
    EXPECT_EQ(annule.etat.corps_nominal_1D, 36);
    EXPECT_EQ(annule.etat.corps_reel_1D, e.corps_reel_1D);
    ASSERT_TRUE(annule.message);
    EXPECT_TRUE(annule.message->texte.contains("ce changement de hauteur"));
    EXPECT_FALSE(annule.a_reafficher);
}

TEST(Legende, ChoixDeLaLigne) {
    EXPECT_EQ(suite_du_choix_de_legende(2, 0), suite_legende::sans_legende);
    EXPECT_EQ(suite_du_choix_de_legende(0, 1), suite_legende::avec_legende);
    // EAN-13 from "automatique, standard" to "automatique, renforcée": the same bodies, another font.
    EXPECT_EQ(suite_du_choix_de_legende(1, 3), suite_legende::recharge_police);
}

TEST(Legende, DeCode39SansLegendeACip39) {
    // Code 39 without legend at 12, then CIP 39 whose legend is forced on: nominal 24, real doubled.
    etat_taille e;
    e.indice_legende = 0;
    e.corps_nominal_1D = 12;
    e.corps_reel_1D = longueur::points(12.5);
    contexte_taille cip = contexte_echelle(17, 1, false, logiciel_impression::graphique_ou_pao);
    issue_taille issue = maj_legende_f_codage(e, cip);
    EXPECT_EQ(issue.etat.corps_nominal_1D, 24);
    EXPECT_EQ(issue.etat.corps_reel_1D, longueur::points(25));
    EXPECT_EQ(issue.etat.indice_legende, 1);
    EXPECT_FALSE(issue.a_reafficher);

    // With office software a fractional body then asks for a whole one ("precodage").
    cip.logiciel = logiciel_impression::traitement_de_texte;
    issue = maj_legende_f_codage(e, cip);
    EXPECT_EQ(issue.etat.corps_nominal_1D, 24);
    EXPECT_TRUE(bibliotheque::is_that_double_a_quasi_integer(issue.etat.corps_reel_1D.en_points()));
    EXPECT_TRUE(issue.resultat);
}

TEST(Legende, UnRetourAEan13NeNommeJamaisUnePoliceAbsente) {
    // EAN-13 with a legend at 30, then Code 39, its legend off, then EAN-13 again: EanT30N does not
    // exist (EAN without legend starts at 18, 24, 36); the nearest body of that list is taken.
    etat_taille e;
    e.corps_nominal_ean_upc = 30;
    e.corps_reel_ean_upc = longueur::points(30);
    e.indice_legende = 1;
    issue_taille issue = change_de_codage(e, contexte_echelle(3));
    ASSERT_TRUE(issue.resultat);
    issue = change_hauteur(issue.etat, contexte_echelle(3, 0), mot_hauteur::sans_legende);
    issue.etat.indice_legende = 0;
    issue = change_de_codage(issue.etat, contexte_echelle(1));
    const contexte_taille ean = contexte_echelle(1, 0);
    EXPECT_EQ(issue.etat.corps_nominal_ean_upc, 24);
    EXPECT_EQ(issue.etat.corps_reel_ean_upc, longueur::points(24));
    EXPECT_EQ(affichage(issue.etat, ean).police, "EanT24N");
}

TEST(Legende, Gs1128EnPolicesCode128ApresUnCode39Legende) {
    // The Code 128 fonts of GS1-128 share the linear bodies; Code 39 with legend left 84 there.
    etat_taille e;
    e.corps_nominal_1D = 84;
    e.corps_reel_1D = longueur::points(84);
    e.indice_legende = 1;
    const issue_taille issue = change_de_codage(e, contexte_echelle(12, 0, true));
    EXPECT_EQ(issue.etat.corps_nominal_1D, 72);
    EXPECT_EQ(issue.etat.indice_legende, 0);
    EXPECT_EQ(affichage(issue.etat, contexte_echelle(12, 0, true)).police, "C128T72N");
}

TEST(Legende, ItfEtGs1128GardentLeursCorps) {
    etat_taille e;
    e.indice_legende = 2;
    const issue_taille issue = change_de_codage(e, contexte_echelle(13));
    EXPECT_EQ(issue.etat.indice_legende, 0);
    EXPECT_EQ(issue.etat.corps_nominal_ITF, 120);
    EXPECT_EQ(issue.etat.corps_nominal_1D, 36);
    EXPECT_EQ(issue.etat.corps_nominal_ean_upc, 36);
}

// Whatever bodies earlier symbologies left in a family and whatever legend was in force, a change
// to any symbology names a font that exists.
TEST(Legende, ApresToutChangementDeCodageLaPoliceExiste) {
    struct codage {
        std::int64_t numero;
        bool c128;
    };
    std::vector<codage> codages;
    for (std::int64_t n = 1; n <= 23; ++n)
        codages.push_back({n, false});
    codages.push_back({12, true});
    for (const codage& vers : codages) {
        const famille_taille famille = famille_de(vers.numero, vers.c128);
        std::set<std::int64_t> laisses;
        for (const codage& autre : codages)
            if (famille_de(autre.numero, autre.c128) == famille)
                for (const std::int64_t legende : {0, 1})
                    for (const std::int64_t corps :
                         corps_nominal_possibles(autre.numero, autre.c128, legende))
                        laisses.insert(corps);
        for (const std::int64_t corps : laisses)
            for (const std::int64_t indice : {0, 1, 2, 3}) {
                etat_taille e;
                e.indice_legende = indice;
                definit_corps_nominal(e, famille, corps);
                definit_corps_reel(e, famille, longueur::points(static_cast<double>(corps)));
                contexte_taille c = contexte_echelle(vers.numero, 0, vers.c128);
                const issue_taille issue = change_de_codage(e, c);
                c.ligne_legende = issue.etat.indice_legende;
                const QString nom = affichage(issue.etat, c).police;
                EXPECT_TRUE(polices_fonctions::est_police_code_barres(nom))
                    << "to " << vers.numero << (vers.c128 ? " C128" : "") << " from body " << corps
                    << " legend " << indice << ": " << nom.toStdString();
            }
    }
}
