/*
 * Supplies the guided-tour steps for the output windows and registers them on a page of the main
 * window. Two parallel arrays drive it: one picks seven widgets out of a given output window, the
 * other holds the French text for each, and the index alone ties a widget to its text. The
 * registering function walks both arrays and adds each step twice, once for the ordinary window
 * and once for the floating one, with the same text. Pages other than page 2 of the main window
 * get one step fewer.
 */
#include "ui/output/formation_sortie.hpp"

#include "ui/common/label_lien.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/w_main.hpp"

namespace veldarix::w_sorties_fonctions {

namespace {

// The control of a window that each step frames, in the order of the messages.
std::array<QWidget*, 7> controles(const cl_w_sortie& w) {
    const cl_cc_sortie& cc = *w.cc_sortie();
    // Index i here must describe the same control as message i, so reorder both arrays together.
    // The two check boxes are represented by their captions, whose start they lie over. A missing
    // entry would still compile and leave a null pointer at the end.
    return {w.canvas_cb(),       cc.tf_hauteur(),        cc.tf_largeur(),       cc.label_police(),
            cc.label_change_w(), cc.lien_polices_manu(), cc.lien_polices_auto()};
}

} // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid
// and later calls cost nothing.
const std::array<QString, 7>& messages_formation_sortie() {
    static const std::array<QString, 7> messages = {
        QStringLiteral(
            u"Après transcription, cette zone affichera le résultat obtenu, c'est à dire le texte qui "
            u"devra être imprimé par la police code-barres pour obtenir le code-barres.\r\rSi cette "
            u"police est installée sur le poste, il sera possible de visualiser un code-barres "
            u"dimensionné, sinon le résultat ne sera visualisable que sous forme d'un texte "
            u"traditionnel.\r\rCe résultat devra être transféré par copier-coller ou glisser-déposer "
            u"dans le logiciel qui réalisera l'impression : traitement de texte, logiciel de dessin, "
            u"tableur, base de données, etc…"),
        QStringLiteral(
            u"Une fois un code-barres affiché, ce champ fournit, en millimètres, la hauteur de ce "
            u"code-barres.\r\rPour dimensionner un bloc texte correspondant dans un logiciel de PAO, "
            u"prévoyez d'augmenter un peu cette valeur pour tenir compte de la marge d'habillage."),
        QStringLiteral(
            u"Une fois un code-barres affiché, ce champ fournit, en millimètres, la largeur de ce "
            u"code-barres.\r\rPour dimensionner un bloc texte correspondant dans un logiciel de PAO, "
            u"prévoyez d'augmenter un peu cette valeur pour tenir compte de la marge d'habillage."),
        QStringLiteral(u"Pour autant que la police code-barres nécessaire soit installée sur l'ordinateur, "
                       u"activer cette case à cocher visualisera le résultat sous forme de code-barres "
                       u"dimensionné plutôt que sous forme de texte."),
        QStringLiteral(
            u"Cette case à cocher permet de faire flotter cette fenêtre au dessus de tous les logiciels "
            u"pour faciliter le glisser-déposer du résultat."),
        QStringLiteral(
            u"Ce lien amène à un onglet qui permet d'installer une ou plusieurs polices code-barres, de "
            u"les désinstaller, de les exporter en fichier ou d'ouvrir le dossier des polices de "
            u"l'ordinateur."),
        QStringLiteral(
            u"Ce lien amène à un onglet qui permet de paramétrer l'installation et la désisntallation "
            u"automatique des polices code-barres utilisées par cette fenêtre\u00a0:\n- au lancement "
            u"de Veldarix\u00a0;\n- pendant la création d'un code-barres\u00a0;\n- à la fermeture de "
            u"Veldarix."),
    };
    return messages;
}

void w_sortie_ajout_controles_formation(shell::classe_page& page) {
    const shell::w_main* w_main = shell::w_main::courante();
    // Pages are compared by address. Without a main window this is false, and the page gets the
    // shorter series.
    const bool creer_un = w_main && w_main->page(2) == &page;
    cl_w_sortie& locale = w_sortie_locale();
    // These calls create the two windows, hidden, if nothing has used them yet.
    cl_w_sortie& globale = w_sortie_globale();
    const auto controles_locale = controles(locale);
    const auto controles_globale = controles(globale);
    // Six steps stop at index 5, the link to the manual font pane, and drop index 6, the link to
    // the automatic one. The optional step therefore has to stay last in both arrays.
    const std::size_t etapes = creer_un ? 7 : 6;
    for (std::size_t i = 0; i < etapes; ++i) {
        // Step 0, for example, adds the ordinary window's canvas, then the floating window's, both
        // with message 0; seven steps make fourteen calls.
        page.ajout_controle_formation(controles_locale[i], messages_formation_sortie()[i], QString(),
                                      &locale);
        // The last argument is the window that holds the control, so it must change along with the
        // array.
        page.ajout_controle_formation(controles_globale[i], messages_formation_sortie()[i], QString(),
                                      &globale);
    }
}

} // namespace veldarix::w_sorties_fonctions
