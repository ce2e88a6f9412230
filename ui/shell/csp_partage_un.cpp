/*
 * Builds the explanatory notes about the current symbology and barcode font, and opens the manual
 * font pane on that font. The text builders work only from their arguments, while the functions
 * without arguments gather those values from the main window's panes and the application's
 * symbology number. The notes are then shown through one replaceable set of window functions, a
 * tooltip until another is installed.
 */
#include "ui/shell/csp_partage_un.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QCursor>
#include <QRegularExpression>
#include <QToolTip>

namespace veldarix::shell::csp_partage_un {
namespace {

const QString entete_echappement =
    QStringLiteral("Obtention des caractères non affichables par saisie d'expressions symboliques\u00A0:");
const QString ligne_0_31 =
    QStringLiteral("- caractères d'ordre Ascii 0 à 31, saisis sous la forme §00 à §31");
const QString ligne_127 = QStringLiteral("- caractère d'ordre Ascii 127, saisi sous la forme §§7");
const QString lignes_fnc[] = {
    QStringLiteral("- caractère de fonction FNC1, saisi sous la forme §§1 ou Ü"),
    QStringLiteral("- caractère de fonction FNC2, saisi sous la forme §§2 ou Å"),
    QStringLiteral("- caractère de fonction FNC3, saisi sous la forme §§3 ou Ä"),
    QStringLiteral("- caractère de fonction FNC4, saisi sous la forme §§4 ou Ñ"),
};
const QString separateur_gs1 = QStringLiteral(
    "Cependant, dans le cas où un couple identifiant-valeur de longueur indéfinie est suivi d'un autre "
    "couple identifiant-valeur, une parenthèse ouvrante ou un caractère FNC1\u00A0(sous forme Ü) devra "
    "séparer "
    "ces deux couples en marquant la fin de la longueur indéfinie. Cette possibilité peut aussi être "
    "utilisée "
    "entre une donnée de longueur fixe et l'identifiant suivant, par exemple pour reproduire un modèle "
    "existant "
    "qui ne fait pas l'économie de ce FNC1 facultatif.\nLa présence des caractères FNC1 dans l'information "
    "réellement codée peut être observée par le bouton «\u00A0Montrer\u00A0les\u00A0détails\u00A0».\n\nLes "
    "parenthèses "
    "ouvrantes et fermantes ainsi que les espaces qui formatent la légende sont systématiquement retirés par "
    "la transcription, à moins qu'ils ne soient précédés du caractère §, ce dernier n'étant jamais introduit "
    "dans le symbole.");

const QString police_debut = QStringLiteral(
    "La police courante de Veldarix est déterminée par les choix du codage, de la légende et de la taille du "
    "code-barres.\n\nSon installation est nécessaire à la visualisation du code-barres et de ses dimensions "
    "dans "
    "la fenêtre «\u00A0Information\u00A0à\u00A0imprimer\u00A0», ainsi qu'au transfert de cette information à "
    "imprimer "
    "sous "
    "forme de texte formaté dans le document de mise en page.");
const QString police_suite = QStringLiteral(
    "Son installation est également nécessaire à l'obtention d'un code-barres dans le document de mise en "
    "page "
    "et dans l'impression PDF ou papier.\n\nCette installation peut être réalisée par Veldarix - sous "
    "réserve "
    "d'exécution dans une session disposant d'un droit à le faire\u00A0- ou par tout autre moyen, après que "
    "Veldarix ait enregistré cette police sous forme de fichier de police indépendant.\n\nSon "
    "nom\u00A0«\u00A0");
// Closes the quotation opened at the end of `police_suite`: the font's name goes between the two,
// so these texts only read correctly when joined in that order.
const QString police_composition = QStringLiteral("\u00A0» est composé de manière logique\u00A0:");
// Ends each item of the name's composition except the last, which closes the sentence with a full
// stop.
const QString fin_item = QStringLiteral("\u00A0;\r");

// Builds the escape syntax paragraph, set apart from the text before it by a double line end. The
// two flags choose the control character lines; the function character lines are always present.
QString bloc_echappement(bool avec_0_31, bool avec_127) {
    QString bloc = bibliotheque::eol(2) + entete_echappement;
    if (avec_0_31) {
        bloc += bibliotheque::eol(1) + ligne_0_31;
    }
    if (avec_127) {
        bloc += bibliotheque::eol(1) + ligne_127;
    }
    for (const QString& ligne : lignes_fnc) {
        bloc += bibliotheque::eol(1) + ligne;
    }
    return bloc;
}

// The single holder of the note functions, built on first use, so that it is ready whenever
// another file first asks for it. It returns a modifiable reference, through which
// `installe_fenetre_note` replaces the content. The tooltip ignores the width and does not follow
// the pointer.
fenetre_note& note_installee() {
    static fenetre_note note{
        [](const QString& texte, int) { QToolTip::showText(QCursor::pos(), texte); },
        [] {},
        [] { QToolTip::hideText(); },
    };
    return note;
}

} // namespace

note caracteres_acceptables(const QString& contenu, std::int64_t numero_codage) {
    // The pair comes first in the pattern: "\r\n" is then taken as one line end, where trying "\r"
    // first would turn it into two. The expression is static, so it is compiled once.
    static const QRegularExpression fins_de_ligne(QStringLiteral("\r\n|\r|\n"));
    QString texte = contenu;
    texte.replace(fins_de_ligne, bibliotheque::eol(1));
    // Picks what follows the pane's own text, and the width. Symbology 8 gets both control
    // character lines, 9 only the one for 0 to 31, 10 only the one for 127. Number 12 gets the
    // separator rule in a note 560 pixels wide, and 20 only a wider note. Any other number, 11 for
    // example, shows the text alone at the default width.
    switch (numero_codage) {
    case 8:
        return {texte + bloc_echappement(true, true), 0};
    case 9:
        return {texte + bloc_echappement(true, false), 0};
    case 10:
        return {texte + bloc_echappement(false, true), 0};
    case 12:
        return {texte + u' ' + separateur_gs1, 560};
    case 20:
        return {texte, 660};
    default:
        return {texte, 0};
    }
}

// Explains the font's name piece by piece, in the order of its parts. For "C128T24C" the items are
// C128 for the symbology, T for the technology, 24 for the nominal size and C for the legend. The
// pieces come from separate fields and are not cut out of `tf_police`, so the caller must supply
// values that belong to the same font.
QString post_it_police(const police_courante& p) {
    QString texte = police_debut + bibliotheque::eol(2) + police_suite + p.tf_police + police_composition +
                    bibliotheque::eol(1);
    texte += QStringLiteral("- ") + p.entete + QStringLiteral(" pour ") + QStringLiteral("Codage").toLower() +
             u' ' + p.nom_codage + fin_item;
    texte += QStringLiteral("- T pour technologie TrueType/OpenType") + fin_item;
    // These two symbologies have standardised dimensions, so the nominal size is explained as the
    // way to reach one of them; for the others it is the size to use when neither resolution nor
    // dimension is imposed.
    const bool dimensions_standard = p.numero_codage == 12 || p.numero_codage == 13;
    texte += QStringLiteral("- ") + QString::number(p.corps_nominal) +
             QStringLiteral(" en tant que corps nominal ") +
             (dimensions_standard
                  ? QStringLiteral(
                        "(la taille à affecter à cette police, en points, pour obtenir une des dimensions "
                        "standardisées)")
                  : QStringLiteral("(la taille à affecter à cette police, en points, lorsque la résolution "
                                   "d'impression n'est pas connue et qu'aucune consigne de dimension n'est "
                                   "applicable)")) +
             fin_item;
    // A selected row that the suffixes do not cover gives no suffix rather than a read out of range.
    const QString suffixe = p.index_legende >= 0 && p.index_legende < p.legendes_possibles.size()
                                ? p.legendes_possibles[static_cast<qsizetype>(p.index_legende)]
                                : QString();
    // Exact comparison with the legend pop-up's texts: if one of these three is reworded there, it
    // must be reworded here, or the note would describe it as a kind of legend.
    const bool sans_legende = p.texte_legende == u"sans" ||
                              p.texte_legende == u"doit être ajoutée à l'aide d'une police classique" ||
                              p.texte_legende == u"peut être ajoutée à l'aide d'une police classique";
    // The legend's text loses its commas to read as part of the sentence: "automatique, réduite"
    // gives "légende automatique réduite".
    texte += QStringLiteral("- ") + suffixe + QStringLiteral(" pour ") +
             (sans_legende ? QStringLiteral("absence de légende")
                           : QStringLiteral("Légende").toLower() + u' ' +
                                 bibliotheque::Replace_OK(p.texte_legende, QStringLiteral(","), QString())) +
             u'.';
    return texte;
}

// Shows a note even without a main window or symbology pane: the content text is then empty, and
// only what the symbology number adds remains.
void montre_caracteres_acceptables() {
    const w_main* fenetre = w_main::courante();
    const auto* codage =
        fenetre != nullptr ? fenetre->page_de<volet_objectif_codage>(contenu::objectif_codage) : nullptr;
    const note n = caracteres_acceptables(codage != nullptr ? codage->ta_contenu() : QString(),
                                          transcription_partage::numero_codage_appli);
    w_post_it().montre(n.texte, n.largeur);
}

// Unlike the characters note, this one needs both panes, as the font's name and its explanation
// come from them; if either is absent, nothing is shown.
void post_it_police() {
    const w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    const auto* creer = fenetre->page_de<volet_creer_un>(contenu::creer_un);
    const auto* codage = fenetre->page_de<volet_objectif_codage>(contenu::objectif_codage);
    if (creer == nullptr || codage == nullptr) {
        return;
    }
    // The values are matched to the fields of `police_courante` by order alone. The nominal size
    // and the symbology number are neighbours of the same type, so swapping them would compile and
    // give a wrong note.
    w_post_it().montre(post_it_police({creer->tf_police(), creer->entete_nom_polices(), codage->tf_codage(),
                                       creer->corps_nominal(), transcription_partage::numero_codage_appli,
                                       creer->legendes_possibles(), creer->popup_legende_index(),
                                       creer->popup_legende_texte()}),
                       0);
}

// The current font is selected before the pane is shown. If the create-one pane is absent there is
// no font to select, but the manual font pane is still asked for.
void afficher_polices_manu() {
    w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    const auto* creer = fenetre->page_de<volet_creer_un>(contenu::creer_un);
    if (auto* manuel = fenetre->page_de<volet_polices_manu>(contenu::polices_manu);
        manuel != nullptr && creer != nullptr) {
        manuel->affiche_polices_avec_une_selectionnee(creer->tf_police());
    }
    fenetre->montrer(contenu::polices_manu, 1);
}

// Replaces the three functions together. All three should be filled, since calling an empty
// `std::function` throws.
void installe_fenetre_note(fenetre_note note) {
    note_installee() = std::move(note);
}

// The reference is to the holder itself, so one kept from before an installation reaches the newly
// installed functions.
const fenetre_note& w_post_it() {
    return note_installee();
}

} // namespace veldarix::shell::csp_partage_un
