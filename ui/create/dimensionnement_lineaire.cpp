/*
 * Turns a sizing request into a whole number of printer dots per module, then derives the X
 * dimension, the real body and, for EAN and UPC, the size factor from that count.
 * dimensionne_lineaire chooses by word between plain rounding, a step in one direction and a
 * search both ways; applique_nb_points then checks the X limits and builds the new state. The
 * functions keep nothing between calls: state and context come in as constants and the outcome
 * goes back in an issue_taille. When the operator must decide, that outcome holds a question and
 * the old state, and the sizing has to be called again with the answer in reponses.
 */
#include "ui/create/dimensionnement_lineaire.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/create/affichage_taille.hpp"

#include <cmath>

namespace veldarix::creer_un {

namespace {

// Beyond this X a larger body no longer needs whole dots: the upward search stops there.
constexpr longueur plafond_recherche = longueur::mils(200);

const QString resolution_traditionnelle = QStringLiteral(
    "Une résolution plus traditionnelle permettrait probablement de dépasser cette limite\u00A0!");
// Closes the refusals met with office software, where moving to layout software is a second way
// out besides the resolution.
const QString resolution_ou_pao = QStringLiteral(
    "Une résolution plus traditionnelle ou un logiciel de PAO permettraient probablement de dépasser cette "
    "limite\u00A0!");

// The words whose limit crossings are asked of the operator; the update words accept them.
bool demande_accord(mot_taille mot) {
    switch (mot) {
    case mot_taille::plus:
    case mot_taille::moins:
    case mot_taille::entier:
    case mot_taille::resolution:
    case mot_taille::hauteur:
        return true;
    default:
        return false;
    }
}

// An empty key and no beep, unlike the messages of the arrows.
message_alerte sans_clef(const QString& texte) {
    return {texte, {}, 0};
}

// Carries the incoming state untouched, so a caller that stores it changes nothing. It also serves
// as the base for questions and for outcomes that only refresh the display.
issue_taille refus(const etat_taille& etat) {
    issue_taille issue;
    issue.etat = etat;
    return issue;
}

// Stores n dots, after asking the operator when the word asks and X crosses a limit not yet accepted.
issue_taille applique_nb_points(std::int64_t n, const etat_taille& etat, const contexte_taille& contexte,
                                mot_taille mot, const reponses_taille& reponses) {
    const constantes_lineaires k = constantes_du_codage(contexte.numero_codage);
    const longueur x = largeur_x_pour_points(n, contexte);
    // Remembers which limit has been crossed with acceptance: negative for the minimum, 1 or more
    // for the maximum, 0 for none.
    std::int64_t statut = etat.largeur_x_statut;
    // An empty return means carry on, a value means stop with that outcome. It updates statut only
    // once the crossing is accepted, by the operator or silently for the other words.
    const auto hors_limite = [&](bool maxi, longueur limite,
                                 bool deja_accepte) -> std::optional<issue_taille> {
        if (deja_accepte)
            return std::nullopt;
        if (demande_accord(mot)) {
            // No answer yet is different from a no: the first returns the question, the second a
            // bare refusal.
            if (!reponses.accord_x) {
                issue_taille issue = refus(etat);
                issue.question = question_taille{question_taille::nature::accord_x,
                                                 texte_accord_x(mot, maxi, x, limite, contexte.unite)};
                return issue;
            }
            if (!*reponses.accord_x)
                return refus(etat);
        }
        statut = maxi ? 1 : -1;
        return std::nullopt;
    };
    // For EAN at 300 dots per inch, 3 dots make 10 mils, under the 10.4 minimum, and 8 dots make
    // 26.67, over the 26 maximum. Acceptance holds for one side only, and coming back within the
    // limits resets it to 0, so the next crossing is asked again.
    std::optional<issue_taille> arret;
    if (x < k.largeur_x_mini)
        arret = hors_limite(false, k.largeur_x_mini, statut < 0);
    else if (k.largeur_x_maxi && x > *k.largeur_x_maxi)
        arret = hors_limite(true, *k.largeur_x_maxi, statut >= 1);
    else
        statut = 0;
    if (arret)
        return *arret;

    issue_taille issue;
    issue.resultat = true;
    issue.etat = etat;
    // The body is computed from the incoming state, whose nominal body is the reference, and
    // stored under the family that the context selects.
    definit_corps_reel(issue.etat, famille_de(contexte), corps_pour_points(n, etat, contexte));
    issue.etat.largeur_x = x;
    issue.etat.largeur_x_statut = statut;
    // Other families keep the factor they came with.
    if (famille_de(contexte) == famille_taille::ean_upc)
        issue.etat.facteur_taille = facteur_taille_ean_upc(x);
    issue.largeur_x_a_afficher = true;
    issue.a_reafficher = true;
    return issue;
}

// The arrows found no further count: why, or a beep.
issue_taille pas_sans_suite(const etat_taille& etat, const contexte_taille& contexte, mot_taille mot) {
    issue_taille issue = refus(etat);
    const double r = corps_reel(etat, contexte).en_points();
    const double n = static_cast<double>(corps_nominal(etat, contexte));
    const bool bureautique = est_bureautique(contexte.logiciel);
    const QString sens = mot == mot_taille::plus ? QStringLiteral("grands") : QStringLiteral("petits");
    const QString clef = mot == mot_taille::plus ? QStringLiteral("+_out") : QStringLiteral("-_out");
    // At or below the nominal body the minus arrow only beeps. This test comes first so that
    // neither explanation below is shown in that case.
    if (mot == mot_taille::moins && r <= n) {
        issue.nb_bips = 1;
    } else if (mot == mot_taille::plus && r > 10 * n) {
        // Above ten times the nominal body, for example 250 points for a nominal 24, the operator
        // is told that larger bodies will do without a whole dot count.
        issue.message =
            message_alerte{QStringLiteral("En pratique, toute valeur de corps supérieure à ") +
                               texte_corps(corps_reel(etat, contexte), contexte.logiciel) +
                               QStringLiteral(" points sera acceptable, les micro-défauts devenant "
                                              "alors négligeables  !"),
                           clef, 1};
    } else if (bureautique) {
        issue.message = message_alerte{
            QStringLiteral("Dans la résolution courante, un logiciel bureautique qui n'accepte que les corps "
                           "entiers ne permet pas d'obtenir de plus ") +
                sens + QStringLiteral(" code-barres.\r\r") + resolution_ou_pao,
            clef, 1};
    } else {
        issue.message = message_alerte{
            QStringLiteral("La résolution courante ne permet pas d'obtenir de plus ") + sens +
                QStringLiteral(" code-barres.") + bibliotheque::eol(2) + resolution_traditionnelle,
            clef, 1};
    }
    return issue;
}

QString message_resolution_pao() {
    return QStringLiteral(
               "La résolution choisie ne peut pas fournir des code-barres sans micro-défauts.\r\r"
               "Rappel : la présence de micro-défauts rend plus difficile la lecture du code-barre, "
               "elle ne la rend pas systématiquement impossible. De plus, par principe, si la lecture "
               "est obtenue, elle le sera sans erreur.") +
           bibliotheque::eol(2) + resolution_traditionnelle;
}

// The search found no count: what each word makes of it.
issue_taille recherche_sans_suite(const etat_taille& etat, const contexte_taille& contexte, mot_taille mot,
                                  const reponses_taille& reponses) {
    // Starts as a refusal; the cases below add a message, a question or a display refresh, and
    // only precodage turns it into a success.
    issue_taille issue = refus(etat);
    switch (mot) {
    case mot_taille::hauteur:
        issue.message =
            sans_clef(QStringLiteral("Dans la résolution courante, un logiciel bureautique qui n'accepte "
                                     "que les corps entiers ne permet pas ce changement de hauteur.\r\r") +
                      resolution_ou_pao);
        return issue;
    // Succeeds without asking: the body is kept and the caller is told to select layout software,
    // which does not need a whole body.
    case mot_taille::precodage:
        issue.resultat = true;
        issue.passe_en_pao = true;
        issue.a_reafficher = true;
        return issue;
    // The operator is just choosing office software, so the advice offers only another resolution;
    // popup_logiciel_Change puts the former software back.
    case mot_taille::entier:
        issue.message = sans_clef(
            QStringLiteral(
                "Le choix d'un logiciel bureautique n'est pas ici possible car la résolution courante "
                "nécessite des corps fractionnaires pour obtenir des code-barres sans micro-défauts.") +
            bibliotheque::eol(2) + resolution_traditionnelle);
        return issue;
    case mot_taille::resolution: {
        if (!est_bureautique(contexte.logiciel)) {
            issue.message = sans_clef(message_resolution_pao());
            return issue;
        }
        // Asked only with office software in force, since layout software may still accept a count
        // whose body is fractional.
        if (!reponses.essayer_pao) {
            issue.question = question_taille{
                question_taille::nature::essayer_pao,
                QStringLiteral(
                    "La résolution choisie ne peut pas fournir des code-barres sans micro-défauts\u00A0dans "
                    "un logiciel bureautique qui n'accepte que les corps entiers.\r\rVoulez-vous essayer "
                    "avec un logiciel de PAO\u00A0ou annuler le choix d'une nouvelle résolution\u00A0?")};
            return issue;
        }
        if (!*reponses.essayer_pao)
            return issue;
        // The retry works on a copy of the context. The original answers go along, because the
        // count found may in turn cross an X limit and need accord_x.
        contexte_taille en_pao = contexte;
        en_pao.logiciel = logiciel_impression::graphique_ou_pao;
        const std::int64_t n = nb_points_le_plus_proche(etat, en_pao);
        // The recursion is one level deep: with layout software the resolution case returns its
        // message before it reads an answer, hence the empty ones.
        issue_taille suite = n >= 1 ? applique_nb_points(n, etat, en_pao, mot, reponses)
                                    : recherche_sans_suite(etat, en_pao, mot, {});
        // Tells the caller about the change of software, which so far exists only in the local
        // copy.
        suite.passe_en_pao = true;
        return suite;
    }
    case mot_taille::codage:
        issue.trace = QStringLiteral("erreur en maj_dimensionnement_1D : comment = codage");
        // The body stays in force, but the font name and body shown must be the new symbology's.
        issue.a_reafficher = true;
        // Still a failure for the caller, although the display is refreshed.
        return issue;
    default:
        return issue;
    }
}

} // namespace

// At 300 dots per inch the nominal module is 4 dots, or 13.33 mils, for EAN and UPC, and 3 dots,
// or 10 mils, for the others. The others have no maximum, so the upper limit test is skipped for
// them.
constantes_lineaires constantes_du_codage(std::int64_t numero_codage) {
    if (famille_de(numero_codage, false) == famille_taille::ean_upc)
        return {4, longueur::mils(10.4), longueur::mils(26)};
    return {3, longueur::mils(7.5), std::nullopt};
}

// Left unrounded so that callers can tell how far the body is from a whole count. An EAN font at
// twice its nominal body and 600 dots per inch gives 4 × 2 × 600 ÷ 300 = 16.
double points_par_module(const etat_taille& etat, const contexte_taille& contexte) {
    const double p = static_cast<double>(constantes_du_codage(contexte.numero_codage).nb_points_nominal);
    const double diviseur = static_cast<double>(corps_nominal(etat, contexte) * 300);
    return p * corps_reel(etat, contexte).en_points() * contexte.resolution.points_par_pouce / diviseur;
}

// The inverse of points_par_module: 16 dots for EAN at 600 dots per inch give N × 16 × 300 ÷ (600
// × 4), twice the nominal body again. The resolution must not be zero.
longueur corps_pour_points(std::int64_t n, const etat_taille& etat, const contexte_taille& contexte) {
    const double p = static_cast<double>(constantes_du_codage(contexte.numero_codage).nb_points_nominal);
    const double numerateur = static_cast<double>(corps_nominal(etat, contexte) * n * 300);
    return longueur::points(numerateur / (contexte.resolution.points_par_pouce * p));
}

// Depends on the count and the resolution alone, not on the font or its body: 6 dots at 600 dots
// per inch are 10 mils.
longueur largeur_x_pour_points(std::int64_t n, const contexte_taille& contexte) {
    return longueur::points_imprimante(static_cast<double>(n), contexte.resolution);
}

bool nb_points_acceptable(std::int64_t n, const etat_taille& etat, const contexte_taille& contexte) {
    if (n < 1)
        return false;
    // With a nominal body of 30 and p = 3, 600 dots per inch give 5 points of body per dot, so
    // each count suits office software; at 203, one dot needs 14.78 points and is turned down.
    return !est_bureautique(contexte.logiciel) ||
           bibliotheque::is_that_double_a_quasi_integer(corps_pour_points(n, etat, contexte).en_points());
}

// The start itself is not tested; the first candidate is depart + pas. A caller that wants a count
// included must start one step before it.
std::int64_t nb_points_suivant(std::int64_t depart, std::int64_t pas, const etat_taille& etat,
                               const contexte_taille& contexte) {
    // The loop has no condition of its own: going up, X grows until it passes the ceiling, and
    // going down, n reaches 0. pas must therefore not be 0.
    for (std::int64_t n = depart + pas;; n += pas) {
        // At 600 dots per inch the ceiling of 200 mils is 120 dots, so the search gives up at 121.
        if (pas > 0 && largeur_x_pour_points(n, contexte) > plafond_recherche)
            return 0;
        // Below 1 dot there is nothing, also when the search starts below it.
        if (n <= 0)
            return 0;
        if (nb_points_acceptable(n, etat, contexte))
            return n;
    }
}

std::int64_t nb_points_le_plus_proche(const etat_taille& etat, const contexte_taille& contexte) {
    const double t = points_par_module(etat, contexte);
    const double r = corps_reel(etat, contexte).en_points();
    const std::int64_t arrondi = std::llround(t);
    // The body in force already fits, so its count is kept without being ranked against the X
    // limits; applique_nb_points still checks them.
    if (bibliotheque::is_that_double_an_integer(t) && est_bureautique(contexte.logiciel) &&
        bibliotheque::is_that_double_a_quasi_integer(r))
        return arrondi;

    // The whole part of t, taken from the rounded value: 5.6 rounds to 6 and gives 5, 5.2 gives 5
    // directly. The upward search then begins at 6 and the downward one at 5, so no count is
    // missed or tried twice. When t is exactly 5, the downward search tries 5 itself first.
    const std::int64_t plancher = t < static_cast<double>(arrondi) ? arrondi - 1 : arrondi;
    const std::int64_t haut = nb_points_suivant(plancher, +1, etat, contexte);
    const std::int64_t bas = nb_points_suivant(plancher + 1, -1, etat, contexte);
    const constantes_lineaires k = constantes_du_codage(contexte.numero_codage);

    // Candidates beyond a limit not yet accepted rank below those within it.
    int classe_haut = 3;
    // Units rank the upper candidate and tens the lower one: 1 for none, 2 for beyond its limit, 3
    // for usable. The sum then names the pair without ambiguity.
    if (haut == 0)
        classe_haut = 1;
    else if (k.largeur_x_maxi && largeur_x_pour_points(haut, contexte) > *k.largeur_x_maxi &&
             etat.largeur_x_statut < 1)
        classe_haut = 2;
    int classe_bas = 30;
    if (bas == 0)
        classe_bas = 10;
    else if (largeur_x_pour_points(bas, contexte) < k.largeur_x_mini && etat.largeur_x_statut >= 0)
        classe_bas = 20;

    // 23, for example, is a lower count under the minimum with a usable upper one, so the upper
    // wins. A lone candidate is returned even beyond its limit (12 or 21), which leaves the
    // decision to applique_nb_points.
    switch (classe_haut + classe_bas) {
    case 11:
        return 0;
    case 12:
    case 13:
    case 23:
        return haut;
    case 21:
    case 31:
    case 32:
        return bas;
    // Only 22 and 33 arrive here, so both counts exist and their bodies can be compared.
    default: {
        // Equal classes: the nearer body, the lower count on a tie.
        const double ecart_haut = corps_pour_points(haut, etat, contexte).en_points() - r;
        const double ecart_bas = r - corps_pour_points(bas, etat, contexte).en_points();
        // With a body of 30 between candidates of 29 and 32, the gaps are 1 and 2, and the lower
        // count is returned.
        return ecart_bas > ecart_haut ? haut : bas;
    }
    }
}

QString texte_accord_x(mot_taille mot, bool maxi, longueur largeur_x, longueur limite,
                       unite_largeur_x unite) {
    // X and the limit are rounded away from each other, so that the two never look equal.
    const QString vers_x = maxi ? QStringLiteral("+") : QStringLiteral("-");
    // For EAN at 300 dots per inch, 8 dots are 0.6773 mm against a limit of 0.6604: the text shows
    // 0.678 and 0.660.
    const QString vers_limite = maxi ? QStringLiteral("-") : QStringLiteral("+");
    QString texte_x;
    QString texte_limite;
    QString texte_unite;
    if (unite == unite_largeur_x::mm) {
        texte_x = texte_decimal(largeur_x.en_mm(), 3, vers_x);
        texte_limite = texte_decimal(limite.en_mm(), 3, vers_limite);
        texte_unite = QStringLiteral(" mm");
    } else {
        texte_x = texte_decimal(largeur_x.en_mils(), 2, vers_x);
        texte_limite = texte_decimal(limite.en_mils(), 2, vers_limite);
        texte_unite = QStringLiteral(" mill");
    }
    QString changement;
    // The default wording serves the arrows and the height change, the other words whose crossings
    // are asked.
    switch (mot) {
    case mot_taille::resolution:
        changement = QStringLiteral("de résolution d'impression ");
        break;
    case mot_taille::entier:
        changement = QStringLiteral("pour un type de logiciel n'acceptant que les corps entiers ");
        break;
    default:
        changement = QStringLiteral("de grandeur ");
        break;
    }
    QString texte =
        QStringLiteral("Ce changement ") + changement +
        QStringLiteral("va amener une largeur élémentaire «\u00A0X\u00A0» de ") + texte_x + texte_unite +
        QStringLiteral(" alors que la ") +
        (maxi ? QStringLiteral("valeur maximum ") : QStringLiteral("valeur minimum ")) +
        QStringLiteral("est de ") + texte_limite + texte_unite + QStringLiteral(" dans ce codage.") +
        bibliotheque::eol(2) +
        QStringLiteral("Voulez-vous franchir cette limite pour obtenir un code-barre hors standard et "
                       "peut-être illisible par un lecteur classique");
    // Refusing here also gives up the office software, so the question names that consequence and
    // adds the advice on resolution.
    if (mot == mot_taille::entier)
        return texte + QStringLiteral(" ou annuler le choix d'un logiciel bureautique\u00A0?") +
               bibliotheque::eol(2) + resolution_traditionnelle;
    return texte + QStringLiteral("\u00A0?");
}

// Each path ends in one of four ways: a count applied, a failed step explained, a failed search
// handled by word, or a refresh of the displays alone.
issue_taille dimensionne_lineaire(const etat_taille& etat, const contexte_taille& contexte, mot_taille mot,
                                  const reponses_taille& reponses) {
    const double t = points_par_module(etat, contexte);
    const bool reel_entier = bibliotheque::is_that_double_an_integer(corps_reel(etat, contexte).en_points());
    switch (mot) {
    case mot_taille::init:
    case mot_taille::pref:
    case mot_taille::etat: {
        // The count the body stands nearest to, at least the nominal one.
        std::int64_t n = std::llround(t);
        // Reached when t is under 0.5, for example 0.4. A count of 0 would give a body and an X of
        // zero, so the nominal count takes its place.
        if (n == 0)
            n = constantes_du_codage(contexte.numero_codage).nb_points_nominal;
        return applique_nb_points(n, etat, contexte, mot, reponses);
    }
    case mot_taille::plus:
    case mot_taille::moins: {
        // Steps from the rounded count: for t = 5.6 the plus arrow tries 7 first and the minus
        // arrow 5. Office software may skip several counts before one gives a whole body.
        const std::int64_t n =
            nb_points_suivant(std::llround(t), mot == mot_taille::plus ? 1 : -1, etat, contexte);
        return n >= 1 ? applique_nb_points(n, etat, contexte, mot, reponses)
                      : pas_sans_suite(etat, contexte, mot);
    }
    case mot_taille::precodage:
    case mot_taille::entier:
        // A body that is already whole suits office software as it stands, so it is not resized;
        // otherwise these words share the search of the cases below.
        if (reel_entier)
            break;
        [[fallthrough]];
    case mot_taille::codage:
    case mot_taille::resolution:
    case mot_taille::hauteur: {
        // The symbology, resolution or height may have changed under the body, so the nearest
        // count is sought on both sides instead of in one direction.
        const std::int64_t n = nb_points_le_plus_proche(etat, contexte);
        return n >= 1 ? applique_nb_points(n, etat, contexte, mot, reponses)
                      : recherche_sans_suite(etat, contexte, mot, reponses);
    }
    case mot_taille::autre:
        break;
    }
    // Nothing to size: the displays only.
    issue_taille issue = refus(etat);
    // Counts as a success with the state unchanged, so popup_logiciel_Change, for one, keeps the
    // new choice.
    issue.resultat = true;
    issue.a_reafficher = true;
    return issue;
}

} // namespace veldarix::creer_un
