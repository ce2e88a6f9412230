/*
 * Works out the next size of a symbol when its size, bar height, legend or symbology changes.
 * Functions take the current state by const reference, change a copy and hand it back in an
 * issue_taille, so the caller's state is untouched until it adopts the result. Two families step
 * through constant tables held here, and the others are passed on to dimensionne_lineaire. Height
 * and legend changes first pick a nominal body from the lists of corps_nominal_possibles, then
 * scale the real body by the same ratio, and go back through maj_dimensionnement when office
 * software needs a whole body.
 */
#include "ui/create/echelles_hauteurs.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/create/dimensionnement_lineaire.hpp"
#include "ui/create/tables_codage.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace veldarix::creer_un {

namespace {

// One step of the ITF ladder. The three values move together: the X width in mils is the body
// divided by 3, and the factor is that width in percent of 40 mils. For 96, X is 32 mils and the
// factor is 32 / 40 = 80 %. A new row must keep both relations, since nothing computes them.
struct echelon_itf {
    std::int64_t corps;
    double largeur_x_mils;
    double facteur;
};
// Ascending order matters: the plus and minus words take the neighbouring row, and the first and
// last rows are where they stop. Steps are not even, as 75 to 84 is 9 points and the later ones
// are 12.
constexpr std::array<echelon_itf, 7> echelle_itf{{
    {75, 25, 62.5},
    {84, 28, 70},
    {96, 32, 80},
    {108, 36, 90},
    {120, 40, 100},
    {132, 44, 110},
    {144, 48, 120},
}};
// An index into the table above, not a body: inserting a row before 120 means raising it.
constexpr std::size_t itf_par_defaut = 4; // 120, the standard 40-mil module

// GS1-128 nominal bodies 56 to 60, each used at its own body only, and their size factors.
constexpr std::array<std::pair<std::int64_t, double>, 5> echelle_gs1_128{{
    {56, 25},
    {57, 30},
    {58, 40},
    {59, 50},
    {60, 60},
}};
// This body must stay out of echelle_gs1_128, because being absent from that table and equal to 90
// is how the sizing recognises the variable range.
constexpr std::int64_t gs1_128_variable = 90; // set at any whole body from 59 to 108
constexpr std::int64_t gs1_128_reel_mini = 59;
constexpr std::int64_t gs1_128_reel_maxi = 108;

// These words ask for the size to be computed again at the current step. Other words, such as
// precodage and hauteur, make both ladders return the state as it came, because their bodies are
// whole already and need no rounding.
bool mot_de_mise_a_jour(mot_taille mot) {
    return mot == mot_taille::init || mot == mot_taille::pref || mot == mot_taille::etat ||
           mot == mot_taille::codage;
}

// The refusal path: the state goes back unchanged and resultat is not set here. Callers pass 1 for
// nb_bips when the move runs into an end or has no list to move in, and leave 0 when the word
// simply does not apply.
issue_taille sans_effet(const etat_taille& etat, std::int64_t nb_bips = 0) {
    issue_taille issue;
    issue.etat = etat;
    issue.nb_bips = nb_bips;
    return issue;
}

// The end both ladders share: within the standard by construction, every display refreshed.
issue_taille fin_d_echelle(etat_taille etat) {
    issue_taille issue;
    // A status of 1 or -1 may remain from a linear sizing done earlier with the same state, so it
    // is cleared here.
    etat.largeur_x_statut = 0;
    issue.etat = etat;
    issue.resultat = true;
    issue.largeur_x_a_afficher = true;
    issue.a_reafficher = true;
    return issue;
}

bool contient(const std::vector<std::int64_t>& liste, std::int64_t corps) {
    return std::ranges::find(liste, corps) != liste.end();
}

// The element of the list nearest to the body, the smaller on a tie.
std::int64_t le_plus_proche(const std::vector<std::int64_t>& liste, std::int64_t corps) {
    // The list must not be empty, as the result of min_element is dereferenced at once; callers
    // test that first. With 24 and 36 in the list, a body of 30 is 6 away from both and gives 24,
    // whatever the order of the list.
    return *std::ranges::min_element(liste, [corps](std::int64_t a, std::int64_t b) {
        const std::int64_t ea = std::abs(a - corps);
        const std::int64_t eb = std::abs(b - corps);
        return ea != eb ? ea < eb : a < b;
    });
}

// A new nominal body, the real body keeping its ratio to it (the module stays as wide); office
// software then wants a whole body.
issue_taille change_de_nominal(etat_taille etat, const contexte_taille& contexte, std::int64_t avant) {
    // The state received already holds the new nominal body, while its real body still belongs to
    // the old one; avant is that old nominal body and must not be zero, since it divides. A real
    // body of 45 on a nominal 36 becomes 45 * 48 / 36 = 60 when the nominal goes to 48.
    const famille_taille famille = famille_de(contexte);
    const std::int64_t apres = corps_nominal(etat, famille);
    issue_taille issue;
    issue.resultat = true;
    // With the same nominal body the real one is left exactly as it is, even if fractional, and no
    // sizing runs. The state is still returned, because the caller may have changed the legend
    // index in it.
    if (apres != avant) {
        definit_corps_reel(etat, famille,
                           corps_reel(etat, famille) * static_cast<double>(apres) /
                               static_cast<double>(avant));
        // Layout software accepts the fractional body that the ratio may give, so it skips this
        // step.
        if (est_bureautique(contexte.logiciel)) {
            // No answers are passed on, so the sizing runs with the default ones. For the two
            // ladders precodage has no effect and the state comes back as sent, which is why
            // resultat has to be set afterwards.
            issue = maj_dimensionnement(etat, contexte, mot_taille::precodage);
            // What the body became is kept whatever the precodage answered.
            issue.resultat = true;
            return issue;
        }
    }
    issue.etat = etat;
    return issue;
}

// Family lists of the same length correspond place by place; an index past the end takes the last.
std::int64_t a_la_place(const std::vector<std::int64_t>& liste, std::size_t place) {
    // The list must not be empty: size() - 1 is unsigned and would wrap round to a huge index.
    // Place 4 in a list of three gives the element at index 2.
    return liste[std::min(place, liste.size() - 1)];
}

} // namespace

// The context serves to choose the family, and beyond that it matters to the linear sizing alone,
// as do the answers. The two ladders depend on nothing but the state and the word, and never ask a
// question.
issue_taille maj_dimensionnement(const etat_taille& etat, const contexte_taille& contexte, mot_taille mot,
                                 const reponses_taille& reponses) {
    const QString tete = entete_nom_polices(contexte.numero_codage, contexte.gs1_en_c128);
    if (tete.compare(QLatin1String("ITF"), Qt::CaseInsensitive) == 0)
        return dimensionne_itf(etat, mot);
    if (tete.compare(QLatin1String("Ean128"), Qt::CaseInsensitive) == 0)
        return dimensionne_gs1_128(etat, mot);
    return dimensionne_lineaire(etat, contexte, mot, reponses);
}

issue_taille dimensionne_itf(const etat_taille& etat, mot_taille mot) {
    // The body is looked up by value, so a state read from elsewhere may hold one that is not on
    // the ladder. It then starts from the default row: a plus, a minus or an update word all bring
    // it to 120, with no search for the nearest step.
    const auto place = std::ranges::find(echelle_itf, etat.corps_nominal_ITF, &echelon_itf::corps);
    const bool sur_l_echelle = place != echelle_itf.end();
    const echelon_itf* echelon = sur_l_echelle ? &*place : &echelle_itf[itf_par_defaut];
    if (mot == mot_taille::plus || mot == mot_taille::moins) {
        if (sur_l_echelle) {
            // The end is tested before the neighbour is taken, since place + 1 or place - 1 would
            // otherwise fall outside the table. From 108 a plus gives 120, 40 mils and 100 %; from
            // 144 it changes nothing and returns one beep.
            const bool bout =
                mot == mot_taille::plus ? place + 1 == echelle_itf.end() : place == echelle_itf.begin();
            if (bout)
                return sans_effet(etat, 1);
            echelon = mot == mot_taille::plus ? &*(place + 1) : &*(place - 1);
        }
    } else if (!mot_de_mise_a_jour(mot)) {
        return sans_effet(etat);
    }
    etat_taille nouvel = etat;
    // The body, the width and the factor are taken from the same row so that they cannot disagree.
    // There is no real body to write: corps_reel derives it from the nominal one for this family.
    nouvel.corps_nominal_ITF = echelon->corps;
    nouvel.largeur_x = longueur::mils(echelon->largeur_x_mils);
    nouvel.facteur_taille = echelon->facteur;
    return fin_d_echelle(nouvel);
}

// The position is the pair of nominal body n and real body r. Going up it runs (56, 56) to (60,
// 60), then (90, 59) to (90, 108), and minus follows the same path back. The real body drops from
// 60 to 59 at the junction, yet the symbol widens, from a factor of 60 to 59 * 100 / 90, about
// 65.6.
issue_taille dimensionne_gs1_128(const etat_taille& etat, mot_taille mot) {
    std::int64_t n = etat.corps_nominal_GS1_128;
    std::int64_t r = etat.corps_reel_GS1_128;
    // This position belongs to the body before the move and only tells which part of the path the
    // state is on.
    const auto place = std::ranges::find(echelle_gs1_128, n, &std::pair<std::int64_t, double>::first);
    const bool fixe = place != echelle_gs1_128.end();
    if (mot == mot_taille::plus) {
        if (fixe && n < echelle_gs1_128.back().first) {
            // Adding one reaches the next row because the fixed bodies are consecutive whole
            // numbers. Both values are set, so a fixed body is used at its own size after a move
            // even if the real one differed.
            n = r = n + 1;
        } else if (fixe) {
            n = gs1_128_variable;
            r = gs1_128_reel_mini;
        } else if (n == gs1_128_variable && r < gs1_128_reel_maxi) {
            ++r;
        } else {
            // The beep marks the top of the path. A nominal body that is neither fixed nor 90 has
            // no position on it, and is refused silently, here as for minus.
            return sans_effet(etat, n == gs1_128_variable ? 1 : 0);
        }
    } else if (mot == mot_taille::moins) {
        if (fixe && n > echelle_gs1_128.front().first) {
            n = r = n - 1;
        } else if (n == gs1_128_variable && r > gs1_128_reel_mini) {
            --r;
        } else if (n == gs1_128_variable) {
            // At the bottom of the variable range the move leaves nominal 90 for the last fixed
            // body: (90, 59) becomes (60, 60), the exact reverse of the step up.
            n = r = echelle_gs1_128.back().first;
        } else {
            return sans_effet(etat, fixe ? 1 : 0);
        }
    } else if (!mot_de_mise_a_jour(mot)) {
        return sans_effet(etat);
    }
    etat_taille nouvel = etat;
    nouvel.corps_nominal_GS1_128 = n;
    nouvel.corps_reel_GS1_128 = r;
    // The table is searched again because n may have changed since the first search. A fixed body
    // takes its factor from its row; at 90 the factor follows the real body, so 90 gives 100 and
    // 108 gives 120. Dividing by 2.54 turns a percentage of a millimetre into mils: 100 gives
    // about 39.37 mils, which is 1 mm.
    const auto echelon = std::ranges::find(echelle_gs1_128, n, &std::pair<std::int64_t, double>::first);
    if (echelon != echelle_gs1_128.end())
        nouvel.facteur_taille = echelon->second;
    else if (n == gs1_128_variable)
        nouvel.facteur_taille = static_cast<double>(r * 100) / 90.0;
    // The factor is X in percent of a millimetre.
    nouvel.largeur_x = longueur::mils(nouvel.facteur_taille / 2.54);
    return fin_d_echelle(nouvel);
}

// The current nominal body is located in the source list and the new one is read from the target
// list. The arrows use one list for both and shift the place by one; a legend change uses two
// lists and keeps the place. The legend index in the state is not written here, so the caller has
// to update it.
issue_taille change_hauteur(const etat_taille& etat, const contexte_taille& contexte, mot_hauteur mot,
                            const reponses_taille& reponses) {
    const std::int64_t numero = contexte.numero_codage;
    const bool c128 = contexte.gs1_en_c128;
    const std::int64_t legende = contexte.ligne_legende;
    std::vector<std::int64_t> source;
    std::vector<std::int64_t> cible;
    switch (mot) {
    case mot_hauteur::avec_legende:
        // Index 1 stands for a legend of whichever kind, so the row really selected does not
        // matter for these two words. It counts for the arrows, which stay within the list of the
        // legend shown.
        source = corps_nominal_possibles(numero, c128, 0);
        cible = corps_nominal_possibles(numero, c128, 1);
        break;
    case mot_hauteur::sans_legende:
        source = corps_nominal_possibles(numero, c128, 1);
        cible = corps_nominal_possibles(numero, c128, 0);
        break;
    case mot_hauteur::plus:
    case mot_hauteur::moins:
        source = cible = corps_nominal_possibles(numero, c128, legende);
        break;
    }
    // Without bodies on both sides there is nothing to move to. Returning here also protects
    // a_la_place, which needs a list with at least one element.
    if (source.empty() || cible.empty())
        return sans_effet(etat, 1);

    const famille_taille famille = famille_de(contexte);
    const std::int64_t avant = corps_nominal(etat, famille);
    const auto trouve = std::ranges::find(source, avant);
    // A nominal body missing from the source list counts as being at the first place. A plus then
    // takes the second body, and a minus is refused.
    std::size_t place = trouve == source.end() ? 0 : static_cast<std::size_t>(trouve - source.begin());
    if (mot == mot_hauteur::plus) {
        if (place + 1 >= cible.size())
            return sans_effet(etat, 1);
        ++place;
    } else if (mot == mot_hauteur::moins) {
        // The place is unsigned, so it must be tested before it is decremented, or it would wrap
        // round.
        if (place == 0)
            return sans_effet(etat, 1);
        --place;
    }
    // The clamp matters for a legend change, where the target list may be shorter than the source.
    // After an arrow the place is already within the list.
    const std::int64_t apres = a_la_place(cible, place);
    etat_taille nouvel = etat;
    definit_corps_nominal(nouvel, famille, apres);
    // The ratio is applied to the real body of the original state, so the nominal body just
    // written does not disturb it. Real 30 on nominal 24 becomes 45 when the nominal goes to 36.
    // The old nominal body divides, so it must not be zero.
    definit_corps_reel(nouvel, famille,
                       corps_reel(etat, famille) * static_cast<double>(apres) / static_cast<double>(avant));

    // The two ladders have real bodies in whole points, so it is the EAN/UPC and linear families
    // that can need this further sizing. A body that is already whole is accepted without it.
    if (est_bureautique(contexte.logiciel) &&
        !bibliotheque::is_that_double_an_integer(corps_reel(nouvel, famille).en_points())) {
        // The sizing receives the moved state and may refuse it or ask the operator something. In
        // both cases the original state is put back, so the caller can start the same move again
        // from there with the answers filled in.
        issue_taille issue = maj_dimensionnement(nouvel, contexte, mot_taille::hauteur, reponses);
        if (issue.question || !issue.resultat) {
            // Undone completely (or not done yet); the sizing's own message stays.
            issue.etat = etat;
            issue.largeur_x_a_afficher = issue.a_reafficher = false;
        }
        return issue;
    }
    // The display of X is not requested on this path: the nominal and real bodies changed in the
    // same proportion, so the module is as wide as before.
    issue_taille issue;
    issue.resultat = true;
    issue.etat = nouvel;
    issue.a_reafficher = true;
    return issue;
}

// Row 0 is tested first, so choosing no legend gives sans_legende even if none was in force. Going
// from 0 to 2 gives avec_legende, and from 2 to 3 recharge_police, since the nominal body does not
// depend on which legend is shown.
suite_legende suite_du_choix_de_legende(std::int64_t indice_avant, std::int64_t ligne_choisie) {
    if (ligne_choisie == 0)
        return suite_legende::sans_legende;
    return indice_avant == 0 ? suite_legende::avec_legende : suite_legende::recharge_police;
}

issue_taille maj_legende_f_codage(const etat_taille& etat, const contexte_taille& contexte) {
    const std::int64_t ligne = contexte.ligne_legende;
    const std::vector<std::int64_t> possibles =
        corps_nominal_possibles(contexte.numero_codage, contexte.gs1_en_c128, ligne);
    const famille_taille famille = famille_de(contexte);
    const bool ean_upc = famille == famille_taille::ean_upc;
    const std::int64_t avant = corps_nominal(etat, famille);
    etat_taille nouvel = etat;
    // A nominal body that the new fonts already have is kept, even when a legend appears or
    // disappears. The 12-point shift is for bodies that do not exist in the new list.
    if (!possibles.empty() && !contient(possibles, avant)) {
        std::int64_t corps = avant;
        // One place along the lists: a legend adds 12 points, EAN's 24 without legend becomes 30.
        if (ligne > 0) {
            // The shift applies when the previous symbology had no legend. A body of 36 becomes
            // 48, and an EAN 12 would become 24, so it is turned into 30. If the shifted body is
            // not in the list, the first one is taken.
            if (etat.indice_legende == 0) {
                const std::int64_t g = ean_upc && avant + 12 == 24 ? 30 : avant + 12;
                corps = contient(possibles, g) ? g : possibles.front();
            }
            // This also catches a 24 that did not come from the shift: one kept because a legend
            // was already in force, or the first body of the list.
            if (ean_upc && corps == 24)
                corps = 30;
        } else if (etat.indice_legende >= 1) {
            // The reverse shift, for a legend that goes away: 48 becomes 36, and an EAN 24 becomes
            // 18 instead of 12. Without a legend before or after, neither branch runs and the
            // nearest body is used below.
            const std::int64_t g = ean_upc && avant - 12 == 12 ? 18 : avant - 12;
            corps = contient(possibles, g) ? g : possibles.front();
            if (ean_upc && corps == 12)
                corps = 18;
        }
        // The legend in force before may not have been this family's last one: no font would have
        // the body that the previous symbology left.
        if (!contient(possibles, corps))
            corps = le_plus_proche(possibles, corps);
        definit_corps_nominal(nouvel, famille, corps);
    }
    // The branches above read the previous row from the original state; the new row is written to
    // the copy, and is recorded even if the body did not change or no list exists.
    nouvel.indice_legende = ligne;
    // The body from before the change is passed so that the real body can be scaled from it.
    return change_de_nominal(nouvel, contexte, avant);
}

// Unlike maj_legende_f_codage, this never shifts by 12 points or looks at the previous legend row:
// a missing body goes straight to the nearest one. An empty list leaves the nominal body alone,
// but the legend index is still updated.
issue_taille accorde_corps_a_la_legende(const etat_taille& etat, const contexte_taille& contexte) {
    const std::vector<std::int64_t> possibles =
        corps_nominal_possibles(contexte.numero_codage, contexte.gs1_en_c128, contexte.ligne_legende);
    const famille_taille famille = famille_de(contexte);
    const std::int64_t avant = corps_nominal(etat, famille);
    etat_taille nouvel = etat;
    nouvel.indice_legende = contexte.ligne_legende;
    if (!possibles.empty() && !contient(possibles, avant))
        definit_corps_nominal(nouvel, famille, le_plus_proche(possibles, avant));
    return change_de_nominal(nouvel, contexte, avant);
}

} // namespace veldarix::creer_un
