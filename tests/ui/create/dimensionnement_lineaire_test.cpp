// The linear sizing: the worked examples of the sizing of linear barcodes (body size and X
// dimension), the operator's consent beyond the X limits, the answers when no count exists, and a
// property over every starting resolution of the resolution pop-up and every nominal body: a count
// found always leaves a real body of a whole number of printer dots per module.

#include "ui/create/dimensionnement_lineaire.hpp"
#include "ui/create/echelles_hauteurs.hpp"
#include "ui/create/tables_codage.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/common/popup_resolution.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace veldarix;
using namespace veldarix::creer_un;

namespace {

// Checks that sizing a linear barcode lands on a whole number of printer dots per module, and what
// is answered when it cannot. The helpers build a context and a starting state, and
// dimensionne_lineaire turns these and a word into an outcome: a new state plus a possible
// question, message, beep, trace or switch to layout software. A question ends the call undecided;
// the caller runs it again from the same starting state with the answer filled in. Worked examples
// come first, then the texts and refusals, then a sweep over many combinations that checks the
// rule itself.
constexpr auto bureau = logiciel_impression::traitement_de_texte;
// Layout software takes fractional bodies, so a dot count need not give a whole one. Code 39 at
// 201 dots per inch shows the difference: here it gets 2 dots and body 35.8209, while office
// software gets no count at all.
constexpr auto pao = logiciel_impression::graphique_ou_pao;

// The defaults are office software and no legend. The flag gs1_en_c128 is not set here, so a test
// that needs it must set it on the result before building a state.
contexte_taille contexte(std::int64_t numero, double ppp, logiciel_impression logiciel = bureau,
                         std::int64_t legende = 0) {
    contexte_taille c;
    c.numero_codage = numero;
    c.ligne_legende = legende;
    c.logiciel = logiciel;
    c.resolution.points_par_pouce = ppp;
    return c;
}

// The bodies are stored under the family of the context's symbology: corps_reel_ean_upc for number
// 1, corps_reel_1D for number 3. The state must therefore be read back with a context of the same
// family. The real body may lie off the dot grid; snapping it is the job of the code under test.
etat_taille etat_avec(const contexte_taille& c, std::int64_t nominal, double reel, std::int64_t statut = 0) {
    etat_taille e;
    definit_corps_nominal(e, famille_de(c), nominal);
    definit_corps_reel(e, famille_de(c), longueur::points(reel));
    e.largeur_x_statut = statut;
    return e;
}

// Reads the body through the context, so that one check serves whichever family holds it.
double reel(const issue_taille& issue, const contexte_taille& c) {
    return corps_reel(issue.etat, c).en_points();
}

// Rounding hides any fractional part, so this tells which count was chosen but not that the body
// sits exactly on it. The sweep at the end checks exactness separately, to 1e-9.
std::int64_t points(const issue_taille& issue, const contexte_taille& c) {
    return std::llround(points_par_module(issue.etat, c));
}

// Answers yes to whatever is asked, both the consent to an X outside the limits and the trial of
// layout software, and returns the outcome that has no question left. Tests about a question or a
// refusal call dimensionne_lineaire directly instead.
issue_taille en_acceptant_tout(const etat_taille& e, const contexte_taille& c, mot_taille mot) {
    return jusqu_a_decision([&](const reponses_taille& r) { return dimensionne_lineaire(e, c, mot, r); },
                            [](const question_taille&) { return true; });
}

} // namespace

// One row per worked example: symbology, resolution, software, bodies and status before, word, and
// what the sizing gives (count, body, X in mils, status, result).
struct exemple_lineaire {
    const char* source;
    std::int64_t numero;
    double ppp;
    logiciel_impression logiciel;
    std::int64_t nominal;
    double reel_avant;
    // -1 is an X below the minimum, 0 within the limits, 1 above the maximum.
    std::int64_t statut_avant;
    mot_taille mot;
    // Independent of nb_points: a body that is already whole succeeds with no count, because there
    // was nothing to size.
    bool resultat;
    std::int64_t nb_points; // 0: no count found
    // Equal to reel_avant when no count is found, since the body must then stay untouched.
    double reel_apres;
    // Not compared when nb_points is 0; those rows just carry 0.
    double largeur_x_mils;
    std::int64_t statut_apres;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const exemple_lineaire& x, std::ostream* os) {
    *os << x.source;
}

class ExemplesLineaires : public testing::TestWithParam<exemple_lineaire> {};

// The row's software is used for the checks too, so a row whose sizing switches to layout software
// would need its own handling.
TEST_P(ExemplesLineaires, Cas) {
    const exemple_lineaire& x = GetParam();
    SCOPED_TRACE(x.source);
    const contexte_taille c = contexte(x.numero, x.ppp, x.logiciel);
    const etat_taille avant = etat_avec(c, x.nominal, x.reel_avant, x.statut_avant);
    const issue_taille issue = en_acceptant_tout(avant, c, x.mot);
    EXPECT_EQ(issue.resultat, x.resultat);
    // The expected bodies are written to four decimals, hence half a unit of the last one. 31.0039
    // stands for 36 × 7 / 8.128 = 31.003937.
    EXPECT_NEAR(reel(issue, c), x.reel_apres, 5e-5);
    EXPECT_EQ(issue.etat.largeur_x_statut, x.statut_apres);
    EXPECT_EQ(issue.largeur_x_a_afficher, x.nb_points > 0);
    if (x.nb_points > 0) {
        EXPECT_EQ(points(issue, c), x.nb_points);
        EXPECT_NEAR(issue.etat.largeur_x.en_mils(), x.largeur_x_mils, 5e-3);
    }
}

// At 300 dots per inch and nominal 36, one dot is worth 9 points of body for symbology 1 and 12
// for symbology 3, which gives most counts by hand: 63 points are 7 dots, and + leads to 8 dots,
// body 72. The tie row starts at 42 / 12 = 3.5 dots, halfway between 3 and 4. Test names use the
// row index because GoogleTest accepts no spaces or punctuation there, so inserting a row renames
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Taille, ExemplesLineaires,
    testing::Values(
        exemple_lineaire{"EAN-13 36/36 at 300: 4 dots, 13.33 mils", 1, 300, bureau, 36, 36, 0,
                         mot_taille::init, true, 4, 36, 13.333, 0},
        exemple_lineaire{"EAN-13 36/36 at 300, +: 5 dots, 16.67 mils, body 45", 1, 300, bureau, 36, 36, 0,
                         mot_taille::plus, true, 5, 45, 16.667, 0},
        exemple_lineaire{"EAN-13 at 300, + from 7 dots accepted: 8 dots, 26.67 mils above 26, status 1", 1,
                         300, bureau, 36, 63, 0, mot_taille::plus, true, 8, 72, 26.667, 1},
        exemple_lineaire{"EAN-13 at 300, + from 8 dots with status 1: no new question", 1, 300, bureau, 36,
                         72, 1, mot_taille::plus, true, 9, 81, 30, 1},
        exemple_lineaire{"EAN at 300: a snap on 3 dots, 10 mils below 10.4, status -1 silently", 1, 300,
                         bureau, 36, 27, 0, mot_taille::pref, true, 3, 27, 10, -1},
        exemple_lineaire{"Code 39 at 200: 1 dot is 5 mils, below 7.5", 3, 200, bureau, 36, 18, 0,
                         mot_taille::etat, true, 1, 18, 5, -1},
        exemple_lineaire{"Code 39 at 200, + from 1 dot: 2 dots, 10 mils, within the limits", 3, 200, bureau,
                         36, 18, -1, mot_taille::plus, true, 2, 36, 10, 0},
        exemple_lineaire{"Code 39 36 at 812.8, office: 7 dots, body 31.0039 stored unrounded", 3, 812.8,
                         bureau, 36, 36, 0, mot_taille::resolution, true, 7, 31.0039, 8.612, 0},
        exemple_lineaire{"At 300, + from 60 dots: beyond 200 mils, nothing", 3, 300, bureau, 36, 720, 0,
                         mot_taille::plus, false, 0, 720, 0, 0},
        exemple_lineaire{"- from 1 dot: nothing", 3, 300, bureau, 36, 12, 0, mot_taille::moins, false, 0, 12,
                         0, 0},
        exemple_lineaire{"entier on a whole body: nothing to size", 3, 300, bureau, 36, 36, 0,
                         mot_taille::entier, true, 0, 36, 0, 0},
        exemple_lineaire{"precodage on a whole body: nothing to size", 3, 812.8, bureau, 36, 36, 0,
                         mot_taille::precodage, true, 0, 36, 0, 0},
        exemple_lineaire{"A tie between the two candidates picks the lower count", 3, 300, pao, 36, 42, 0,
                         mot_taille::codage, true, 3, 36, 10, 0},
        exemple_lineaire{"Layout software at 201: the nearest count, fractional body", 3, 201, pao, 36, 36, 0,
                         mot_taille::codage, true, 2, 35.8209, 9.950, 0}),
    [](const testing::TestParamInfo<exemple_lineaire>& info) { return "cas_" + std::to_string(info.index); });

// Code 39 has an X of 10 mils at its nominal body, so 812.8 dots per inch give 8.128 dots per
// module. One dot is then worth 36 / 8.128 = 4.4291 points: 6 dots make 26.57, not whole, and 7
// make 31.0039, near enough to 31 to be accepted.
TEST(DimensionnementLineaire, DotsPerModuleBodiesAndX) {
    const contexte_taille c = contexte(3, 812.8);
    const etat_taille e = etat_avec(c, 36, 36);
    EXPECT_DOUBLE_EQ(points_par_module(e, c), 8.128);
    // Counts 1 to 6 give no whole body for office software; 7 does.
    for (std::int64_t n = 1; n <= 6; ++n)
        EXPECT_FALSE(nb_points_acceptable(n, e, c)) << n;
    EXPECT_TRUE(nb_points_acceptable(7, e, c));
    EXPECT_NEAR(corps_pour_points(7, e, c).en_points(), 31.0039, 5e-5);
    // 4 dots at 300 per inch are 13.333 mils, or 0.3387 mm.
    EXPECT_NEAR(largeur_x_pour_points(4, contexte(1, 300)).en_mm(), 0.339, 5e-4);
}

// 63 points are 7 dots, and one more makes 26.667 mils, above the maximum of 26. In the text X is
// rounded up (0.6773 to 0,678) and the limit down (0.6604 to 0,660), so that the two figures can't
// look equal when the limit is crossed.
TEST(DimensionnementLineaire, AuDelaDuMaximumLOperateurDecide) {
    const contexte_taille c = contexte(1, 300);
    const etat_taille sept = etat_avec(c, 36, 63);
    const issue_taille question = dimensionne_lineaire(sept, c, mot_taille::plus);
    ASSERT_TRUE(question.question);
    EXPECT_EQ(question.question->sorte, question_taille::nature::accord_x);
    EXPECT_EQ(
        question.question->texte,
        "Ce changement de grandeur va amener une largeur élémentaire «\u00A0X\u00A0» de 0,678 mm alors que "
        "la valeur maximum est de 0,660 mm dans ce codage.\n\nVoulez-vous franchir cette limite pour "
        "obtenir un code-barre hors standard et peut-être illisible par un lecteur classique\u00A0?");
    // An explicit false is a refusal, unlike an answer left out, which brings the question back.
    // Refusing must leave body and status as they were, with nothing to redraw.
    const issue_taille refus = dimensionne_lineaire(sept, c, mot_taille::plus, {.accord_x = false});
    EXPECT_FALSE(refus.resultat);
    EXPECT_FALSE(refus.question);
    EXPECT_EQ(refus.etat.corps_reel_ean_upc, longueur::points(63));
    EXPECT_EQ(refus.etat.largeur_x_statut, 0);
    EXPECT_FALSE(refus.a_reafficher);
}

// The word chooses how the sentence opens and whether a way out is added at the end: entier also
// offers to cancel the office software. The false argument goes with the minimum wording. Lengths
// show two decimals in mils and three in millimetres.
TEST(DimensionnementLineaire, TexteDeLAccordEnMilsEtPourLeLogicielBureautique) {
    EXPECT_EQ(texte_accord_x(mot_taille::resolution, false, longueur::mils(5), longueur::mils(7.5),
                             unite_largeur_x::mil),
              "Ce changement de résolution d'impression va amener une largeur élémentaire «\u00A0X\u00A0» "
              "de 5,00 mill alors que la valeur minimum est de 7,50 mill dans ce codage.\n\nVoulez-vous "
              "franchir cette limite pour obtenir un code-barre hors standard et peut-être illisible par "
              "un lecteur classique\u00A0?");
    // X and the limit rounded away from each other.
    EXPECT_EQ(
        texte_accord_x(mot_taille::entier, false, longueur::mils(10.0), longueur::mils(10.4),
                       unite_largeur_x::mm),
        "Ce changement pour un type de logiciel n'acceptant que les corps entiers va amener une largeur "
        "élémentaire «\u00A0X\u00A0» de 0,254 mm alors que la valeur minimum est de 0,265 mm dans ce "
        "codage.\n\nVoulez-vous franchir cette limite pour obtenir un code-barre hors standard et "
        "peut-être illisible par un lecteur classique ou annuler le choix d'un logiciel "
        "bureautique\u00A0?\n\nUne résolution plus traditionnelle permettrait probablement de dépasser "
        "cette limite\u00A0!");
}

TEST(DimensionnementLineaire, ReponsesDesFlechesSansCompte) {
    // 720 points at nominal 36 is beyond 10 × 36: the message quotes the body shown.
    const contexte_taille c300 = contexte(3, 300);
    // 720 points are 60 dots; a 61st would make X 203.3 mils, past the 200 where the search stops.
    issue_taille issue = dimensionne_lineaire(etat_avec(c300, 36, 720), c300, mot_taille::plus);
    ASSERT_TRUE(issue.message);
    EXPECT_EQ(issue.message->texte,
              "En pratique, toute valeur de corps supérieure à 720 points sera acceptable, les "
              "micro-défauts devenant alors négligeables  !");
    EXPECT_EQ(issue.message->clef, "+_out");
    EXPECT_EQ(issue.message->nb_bips, 1);

    // Office software at 812.8 with nominal 36: 7 dots is the only whole body below 200 mils.
    const contexte_taille c812 = contexte(3, 812.8);
    // The body is 36 × 7 / 8.128 in full, the value an earlier sizing would have stored, so the
    // search starts exactly on 7 dots.
    issue = dimensionne_lineaire(etat_avec(c812, 36, 31.00393700787402), c812, mot_taille::plus);
    ASSERT_TRUE(issue.message);
    EXPECT_EQ(issue.message->texte,
              "Dans la résolution courante, un logiciel bureautique qui n'accepte que les corps entiers ne "
              "permet pas d'obtenir de plus grands code-barres.\r\rUne résolution plus traditionnelle ou un "
              "logiciel de PAO permettraient probablement de dépasser cette limite\u00A0!");
    EXPECT_EQ(issue.message->clef, "+_out");

    // Nominal 24: only 127 dots, body 375 above the nominal.
    issue = dimensionne_lineaire(etat_avec(c812, 24, 375), c812, mot_taille::moins);
    ASSERT_TRUE(issue.message);
    EXPECT_TRUE(issue.message->texte.contains("de plus petits code-barres.\r\r"));
    EXPECT_EQ(issue.message->clef, "-_out");

    // Layout software at 72 dots per inch: 1 dot is body 50 above nominal 36.
    const contexte_taille c72 = contexte(3, 72, pao);
    // 72 dots per inch give 0.72 dot at the nominal body, so a single dot needs 36 / 0.72 = 50
    // points. The text no longer suggests layout software, since it is already in use.
    issue = dimensionne_lineaire(etat_avec(c72, 36, 50), c72, mot_taille::moins);
    ASSERT_TRUE(issue.message);
    EXPECT_EQ(issue.message->texte,
              "La résolution courante ne permet pas d'obtenir de plus petits code-barres.\n\nUne "
              "résolution plus traditionnelle permettrait probablement de dépasser cette limite\u00A0!");

    // At or below the nominal body, one beep.
    issue = dimensionne_lineaire(etat_avec(c300, 36, 12), c300, mot_taille::moins);
    EXPECT_FALSE(issue.message);
    EXPECT_EQ(issue.nb_bips, 1);
    EXPECT_FALSE(issue.resultat);
}

// 0.5 point is 0.5 / 12 = 0.04 dot. A downward search that stopped only on reaching exactly zero
// would start past its end, so the test also guards against a hang.
TEST(DimensionnementLineaire, MoinsDepuisMoinsDUnPointNeBouclePas) {
    // A body far below its nominal one (a state file) rounds to 0 dots: there is nothing below.
    const contexte_taille c = contexte(3, 300, pao);
    const issue_taille issue = dimensionne_lineaire(etat_avec(c, 36, 0.5), c, mot_taille::moins);
    EXPECT_FALSE(issue.resultat);
    EXPECT_EQ(issue.nb_bips, 1);
}

// One dot is worth 36 / 2.01 = 17.9104 points. Up to the 40 dots that fit in 200 mils, the closest
// to a whole body is 11 dots at 197.0149, which is still not accepted. The same failed search is
// then run under four words, each with its own answer.
TEST(DimensionnementLineaire, RechercheSansCompteSelonLeMot) {
    // At 201 dots per inch no count gives a whole body with nominal 36 below 200 mils.
    const contexte_taille c = contexte(3, 201);
    // The body must be fractional: precodage and entier return at once on a whole one and would
    // never reach the search.
    const etat_taille e = etat_avec(c, 36, 36.5);

    issue_taille issue = dimensionne_lineaire(e, c, mot_taille::hauteur);
    EXPECT_FALSE(issue.resultat);
    ASSERT_TRUE(issue.message);
    EXPECT_EQ(
        issue.message->texte,
        "Dans la résolution courante, un logiciel bureautique qui n'accepte que les corps entiers ne "
        "permet pas ce changement de hauteur.\r\rUne résolution plus traditionnelle ou un logiciel de PAO "
        "permettraient probablement de dépasser cette limite\u00A0!");
    EXPECT_TRUE(issue.message->clef.isEmpty());
    EXPECT_EQ(issue.message->nb_bips, 0);

    // This word doesn't fail: it gives up office software and keeps 36.5 as it is. No X is shown,
    // as no count was found, but the display must be refreshed for the new software.
    issue = dimensionne_lineaire(e, c, mot_taille::precodage);
    EXPECT_TRUE(issue.resultat);
    EXPECT_TRUE(issue.passe_en_pao);
    EXPECT_EQ(issue.etat.corps_reel_1D, longueur::points(36.5));
    EXPECT_FALSE(issue.largeur_x_a_afficher);
    EXPECT_TRUE(issue.a_reafficher);

    issue = dimensionne_lineaire(e, c, mot_taille::entier);
    EXPECT_FALSE(issue.resultat);
    ASSERT_TRUE(issue.message);
    EXPECT_EQ(issue.message->texte,
              "Le choix d'un logiciel bureautique n'est pas ici possible car la résolution courante "
              "nécessite des corps fractionnaires pour obtenir des code-barres sans micro-défauts.\n\nUne "
              "résolution plus traditionnelle permettrait probablement de dépasser cette limite\u00A0!");

    // The operator sees nothing for this word; the failure is only traced, and the body stays.
    issue = dimensionne_lineaire(e, c, mot_taille::codage);
    EXPECT_FALSE(issue.resultat);
    EXPECT_FALSE(issue.message);
    EXPECT_EQ(issue.trace, "erreur en maj_dimensionnement_1D : comment = codage");
    EXPECT_EQ(issue.etat.corps_reel_1D, longueur::points(36.5));
}

// Unlike entier and precodage, a change of resolution searches even when the body is already
// whole, because the dots under it have changed. With no whole body available, the operator
// chooses between layout software and keeping the old resolution.
TEST(DimensionnementLineaire, NouvelleResolutionSansCorpsEntier) {
    const contexte_taille c = contexte(3, 201);
    const etat_taille e = etat_avec(c, 36, 36);
    const issue_taille question = dimensionne_lineaire(e, c, mot_taille::resolution);
    ASSERT_TRUE(question.question);
    EXPECT_EQ(question.question->sorte, question_taille::nature::essayer_pao);
    EXPECT_EQ(
        question.question->texte,
        "La résolution choisie ne peut pas fournir des code-barres sans micro-défauts\u00A0dans un "
        "logiciel bureautique qui n'accepte que les corps entiers.\r\rVoulez-vous essayer avec un logiciel "
        "de PAO\u00A0ou annuler le choix d'une nouvelle résolution\u00A0?");

    // Cancelling is the operator's own choice, so no message follows it.
    const issue_taille annule = dimensionne_lineaire(e, c, mot_taille::resolution, {.essayer_pao = false});
    EXPECT_FALSE(annule.resultat);
    EXPECT_FALSE(annule.passe_en_pao);
    EXPECT_FALSE(annule.message);

    // The search runs again without the whole-body condition: 2.01 dots go to 2, and the body
    // becomes 36 × 2 / 2.01 = 35.8209.
    const issue_taille en_pao = dimensionne_lineaire(e, c, mot_taille::resolution, {.essayer_pao = true});
    EXPECT_TRUE(en_pao.resultat);
    EXPECT_TRUE(en_pao.passe_en_pao);
    EXPECT_NEAR(en_pao.etat.corps_reel_1D.en_points(), 35.8209, 5e-5);

    // Layout software finds no count only where one dot is already beyond 200 mils.
    const contexte_taille c_pao = contexte(3, 4, pao);
    const issue_taille impossible =
        dimensionne_lineaire(etat_avec(c_pao, 36, 36), c_pao, mot_taille::resolution);
    EXPECT_FALSE(impossible.resultat);
    ASSERT_TRUE(impossible.message);
    EXPECT_EQ(
        impossible.message->texte,
        "La résolution choisie ne peut pas fournir des code-barres sans micro-défauts.\r\rRappel : la "
        "présence de micro-défauts rend plus difficile la lecture du code-barre, elle ne la rend pas "
        "systématiquement impossible. De plus, par principe, si la lecture est obtenue, elle le sera sans "
        "erreur.\n\nUne résolution plus traditionnelle permettrait probablement de dépasser cette "
        "limite\u00A0!");
}

// Words are matched whatever their case, and an unknown one maps to autre instead of failing.
TEST(DimensionnementLineaire, MotsDeMiseAJourEtMotsInconnus) {
    EXPECT_EQ(mot_taille_depuis("RESOLUTION"), mot_taille::resolution);
    EXPECT_EQ(mot_taille_depuis("+"), mot_taille::plus);
    EXPECT_EQ(mot_taille_depuis("Init"), mot_taille::init);
    EXPECT_EQ(mot_taille_depuis("quit"), mot_taille::autre);
    // Any other word sizes nothing and redraws.
    const contexte_taille c = contexte(3, 300);
    const issue_taille issue = dimensionne_lineaire(etat_avec(c, 36, 36), c, mot_taille::autre);
    EXPECT_TRUE(issue.resultat);
    EXPECT_TRUE(issue.a_reafficher);
    EXPECT_FALSE(issue.largeur_x_a_afficher);
}

// The property: every resolution of the pop-up's starting list, every family's nominal bodies with
// and without legend, both kinds of software, real bodies on and off the dot grid, every word.
TEST(DimensionnementLineaire, UnCompteTrouveDonneToujoursDesPointsEntiersParModule) {
    struct codage {
        std::int64_t numero;
        bool c128;
    };
    const codage codages[] = {{1, false}, {4, false}, {3, false}, {9, false}, {12, true}};
    const mot_taille mots[] = {mot_taille::init,    mot_taille::codage,    mot_taille::precodage,
                               mot_taille::plus,    mot_taille::moins,     mot_taille::entier,
                               mot_taille::hauteur, mot_taille::resolution};
    // Multiples of the nominal body: the body itself, values well off it on both sides, and 0.999,
    // just short of it, which must not pass for a whole body (0.999 × 36 = 35.964).
    const double rapports[] = {1, 1.37, 0.61, 2.9, 0.999};
    std::int64_t comptes = 0;
    std::int64_t sans_compte = 0;
    for (const QString& texte : veldarix::resolutions_de_depart) {
        const double ppp = bibliotheque::string_to_double(texte);
        for (const codage& cd : codages)
            for (const std::int64_t legende : {0, 1})
                for (const std::int64_t nominal : corps_nominal_possibles(cd.numero, cd.c128, legende))
                    for (const logiciel_impression logiciel : {bureau, pao})
                        for (const double rapport : rapports)
                            for (const mot_taille mot : mots)
                                for (const bool accepte : {true, false}) {
                                    contexte_taille c = contexte(cd.numero, ppp, logiciel, legende);
                                    // Must match the flag given to corps_nominal_possibles above,
                                    // and be set before etat_avec, which derives the family from
                                    // this context.
                                    c.gs1_en_c128 = cd.c128;
                                    const etat_taille e = etat_avec(c, nominal, rapport * nominal);
                                    // The starting state is captured unchanged and sized again
                                    // after each answer, so the outcome depends on the answers
                                    // alone and not on a half-applied earlier pass.
                                    const issue_taille issue = jusqu_a_decision(
                                        [&](const reponses_taille& r) {
                                            return dimensionne_lineaire(e, c, mot, r);
                                        },
                                        [accepte](const question_taille&) { return accepte; });
                                    SCOPED_TRACE(texte.toStdString() + " " + std::to_string(cd.numero) + " " +
                                                 std::to_string(nominal) + " " + std::to_string(rapport) +
                                                 " word " + std::to_string(static_cast<int>(mot)));
                                    ASSERT_FALSE(issue.question);
                                    // When the sizing switches to layout software, its result
                                    // follows that software's rules. Checking it against the
                                    // original context would demand a whole body that was given up
                                    // on purpose.
                                    contexte_taille apres = c;
                                    if (issue.passe_en_pao)
                                        apres.logiciel = pao;
                                    if (issue.largeur_x_a_afficher) {
                                        ++comptes;
                                        const double t = points_par_module(issue.etat, apres);
                                        const std::int64_t n = std::llround(t);
                                        ASSERT_GE(n, 1);
                                        EXPECT_NEAR(t, static_cast<double>(n), 1e-9);
                                        // Exact equality is intended: the stored body must be the
                                        // computed one, not a rounded copy. Office software may
                                        // show 31 while 31.0039 is kept.
                                        EXPECT_EQ(corps_reel(issue.etat, apres),
                                                  corps_pour_points(n, e, apres));
                                        EXPECT_EQ(issue.etat.largeur_x, largeur_x_pour_points(n, apres));
                                        EXPECT_TRUE(issue.resultat);
                                        // init snaps to a dot count without requiring a whole
                                        // body, even for office software, so it is left out of
                                        // this check.
                                        const bool recherche = mot != mot_taille::init;
                                        if (recherche && est_bureautique(apres.logiciel)) {
                                            EXPECT_TRUE(bibliotheque::is_that_double_a_quasi_integer(
                                                corps_reel(issue.etat, apres).en_points()));
                                        }
                                        // What follows holds only for outcomes without a count.
                                        continue;
                                    }
                                    // No count: the body stays, and each word answers in its own way.
                                    EXPECT_EQ(corps_reel(issue.etat, c), corps_reel(e, c));
                                    // Decides what precodage and entier should answer: with a
                                    // whole body there is nothing to size and they succeed.
                                    const bool reel_entier =
                                        bibliotheque::is_that_double_an_integer(rapport * nominal);
                                    switch (mot) {
                                    case mot_taille::init:
                                        // This holds for a refusing operator too: a snap outside
                                        // the X limits sets the status without asking, so consent
                                        // can't be what stops it.
                                        ADD_FAILURE() << "a snap always finds a count";
                                        break;
                                    case mot_taille::precodage:
                                        EXPECT_TRUE(issue.resultat);
                                        // Success without a count has just two causes: the body
                                        // was already whole, or office software was given up.
                                        EXPECT_TRUE(reel_entier || issue.passe_en_pao);
                                        break;
                                    case mot_taille::entier:
                                        EXPECT_EQ(issue.resultat, reel_entier);
                                        // The !accepte here and in the cases below covers an
                                        // operator who refused an X outside the limits: a count
                                        // existed, and the refusal ends the sizing without a
                                        // message.
                                        EXPECT_TRUE(reel_entier || issue.message || !accepte);
                                        break;
                                    case mot_taille::codage:
                                        EXPECT_FALSE(issue.resultat);
                                        EXPECT_TRUE(!issue.trace.isEmpty() || !accepte);
                                        break;
                                    case mot_taille::resolution:
                                        EXPECT_FALSE(issue.resultat);
                                        EXPECT_TRUE(issue.message || !accepte);
                                        // An operator who says yes has already been moved from
                                        // office to layout software by the time this word fails,
                                        // so the switch is reported along with the failure. A
                                        // refusal, or a start in layout software, reports none.
                                        EXPECT_EQ(issue.passe_en_pao, accepte && est_bureautique(logiciel));
                                        break;
                                    // Reached by plus, moins and hauteur. A failure must be
                                    // noticeable, by a message or a single beep, unless the
                                    // operator caused it by refusing.
                                    default:
                                        EXPECT_FALSE(issue.resultat);
                                        EXPECT_TRUE(issue.message || issue.nb_bips == 1 || !accepte);
                                        break;
                                    }
                                    ++sans_compte;
                                }
    }
    // Without these two checks, an empty list or a sizing that only ever took one branch would let
    // the whole sweep pass with half the rules untested.
    EXPECT_GT(comptes, 0);
    EXPECT_GT(sans_compte, 0);
}
