// The font check box of the output container: ticking it draws the result in its barcode font, and
// installs that font when it is missing (in the folder that the automatic font policy names, or
// where the user chooses); unticking it may uninstall the font. While the font engine works, the
// output window and the create-one pane wait; the engine ends every order with the update word
// "police", which gives them back.

#include "fonts/desinstallation_polices.hpp"
#include "fonts/dossiers_polices.hpp"
#include "fonts/enregistrement_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "foundation/bibliotheque_texte.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <algorithm>
#include <array>

namespace veldarix {

namespace {

using namespace polices_fonctions;
using namespace w_sorties_fonctions;

const std::array<QString, 7> items_installation = {
    QStringLiteral("Installer la police en dossier Veldarix ordinateur"),
    QStringLiteral("Installer la police en dossier Veldarix utilisateur"),
    QStringLiteral("Installer la police en dossier ordinateur"),
    QStringLiteral("Installer la police en dossier utilisateur"),
    QStringLiteral(u"Installer automatiquement les polices de la fenêtre "
                   u"«\u00a0Information\u00a0à\u00a0imprimer\u00a0»"),
    QStringLiteral(u"Installer la police «\u00a0manuellement\u00a0» par Veldarix"),
    QStringLiteral("Enregistrer la police en tant que fichier"),
};

const QString phrase_droits_utilisateur = QStringLiteral(
    u"Veldarix ne peut réaliser cette installation que dans les dossiers «\u00a0utilisateur\u00a0» car "
    u"vous ne disposez pas du droit d'administration des dossiers «\u00a0ordinateur\u00a0».");
// Said when the rights are not known yet and the item asks for a computer folder.
const QString phrase_droits_inconnus = QStringLiteral(
    u"Veldarix ne peut pas réaliser lui-même cette installation car vous ne disposez pas du droit "
    u"d'administration, mais vous pouvez choisir "
    u"«\u00a0Enregistrer\u00a0la\u00a0police\u00a0en\u00a0tant\u00a0que\u00a0fichier\u00a0» et "
    u"réaliser cette installation en double-cliquant sur le fichier enregistré.");

// What an item of the proposal does at a rights level.
enum class action_installation { installer, refus_a, refus_b, pane_auto, pane_manu, enregistrer, redemander };

struct reponse_proposition {
    action_installation action = action_installation::redemander;
    enum_polices_statut statut = statut_indetermine;
};

// The folders that the user may write: all four at level 4, the user side at level 2; with the
// rights not known yet, the user side too, and the computer side is refused.
reponse_proposition decide(const QString& reponse, std::int64_t droits) {
    const auto index =
        std::find(items_installation.begin(), items_installation.end(), reponse) - items_installation.begin();
    switch (index) {
    case 0:
        return droits == 4 ? reponse_proposition{action_installation::installer, statut_ordinateur_veldarix}
                           : reponse_proposition{action_installation::refus_a};
    case 1:
        return {action_installation::installer, statut_utilisateur_veldarix};
    case 2:
        if (droits == 4)
            return {action_installation::installer, statut_ordinateur};
        return {droits == 2 ? action_installation::refus_a : action_installation::refus_b};
    case 3:
        return {action_installation::installer, statut_utilisateur};
    case 4:
        return {action_installation::pane_auto};
    case 5:
        return {action_installation::pane_manu};
    case 6:
        return {action_installation::enregistrer};
    default:
        return {};
    }
}

void relabel_et_redessine() {
    w_sortie_adapte_mention_checkbox_police();
    w_sortie_dimensionne_dessine_sortie();
}

void desactive_pour_le_moteur() {
    sortie::creer_un().definir_interface_active(false);
    w_sortie_interface_active(false, true);
}

} // namespace

void cl_cc_sortie::inverse_cb_police() {
    QCheckBox* globale = w_sortie_globale().cc_sortie()->cb_police_cb();
    QCheckBox* locale = w_sortie_locale().cc_sortie()->cb_police_cb();
    QCheckBox* courante = w_sortie_flottant_global ? globale : locale;
    QCheckBox* autre = w_sortie_flottant_global ? locale : globale;
    courante->setChecked(!courante->isChecked());
    autre->setChecked(courante->isChecked());
}

bool cl_cc_sortie::clic_sur_cb_police() {
    // While an alert is open, and while the engine works on an order of this box (its caption stays
    // pressable), the press changes nothing.
    if (w_alerte::instance().isVisible() || en_attente())
        return true;
    fenetre_.show();
    fenetre_.raise();
    inverse_cb_police();
    const bool coche = w_sortie_globale().cc_sortie()->cb_police_cb()->isChecked();
    const interface_creer_un& pane = sortie::creer_un();
    const interface_hote_sortie& hote = sortie::hote();
    if (!coche) {
        if (hote.statut_fonctionnement_desinstaller() && pane.police_courante_installee()) {
            desactive_pour_le_moteur();
            desinstalle_police(pane.police(), rapport_silencieux());
        } else {
            relabel_et_redessine();
        }
    } else if (pane.police_courante_installee()) {
        relabel_et_redessine();
    } else if (const std::int64_t statut = hote.statut_fonctionnement_installer();
               statut != statut_aucune_installation) {
        desactive_pour_le_moteur();
        installe_police(pane.police(), enum_polices_statut(statut), rapport_silencieux());
    } else {
        propose_installation();
    }
    return true;
}

void cl_cc_sortie::propose_installation() {
    const QString police = sortie::creer_un().police();
    const std::int64_t droits = droits_polices();
    QString texte =
        QStringLiteral(u"Pour afficher un code-barres, vous devez d'abord installer la police\u00a0:") +
        bibliotheque::eol(2) + QStringLiteral("    ") + police + bibliotheque::eol(2) +
        QStringLiteral(u"sur cet ordinateur\u00a0!");
    if (droits == 2)
        texte += bibliotheque::eol(2) + phrase_droits_utilisateur;
    const QStringList items(items_installation.begin(), items_installation.end());
    w_alerte& alerte = w_alerte::instance();
    for (;;) {
        const QString reponse =
            alerte.proposition_menu_bouton(texte, QStringLiteral("Installer"), items,
                                           QStringLiteral("Annuler"), QStringLiteral("w_sortie_police"));
        if (reponse.isEmpty() || reponse == QLatin1String("Annuler")) {
            relabel_et_redessine();
            return;
        }
        const reponse_proposition choix = decide(reponse, droits);
        switch (choix.action) {
        case action_installation::installer:
            desactive_pour_le_moteur();
            installe_police(police, choix.statut, rapport_silencieux());
            return;
        case action_installation::refus_a:
        case action_installation::refus_b:
            alerte.message((choix.action == action_installation::refus_a ? phrase_droits_utilisateur
                                                                         : phrase_droits_inconnus) +
                               bibliotheque::eol(2) + QStringLiteral("Renouvellez votre choix !"),
                           QString(), 0);
            break;
        case action_installation::pane_auto:
        case action_installation::pane_manu:
            inverse_cb_police();
            relabel_et_redessine();
            sortie::hote().montrer(choix.action == action_installation::pane_auto ? 8 : 7, 1);
            return;
        case action_installation::enregistrer:
            enregistre_polices({police}, rapport_alertes());
            inverse_cb_police();
            relabel_et_redessine();
            return;
        case action_installation::redemander:
            break;
        }
    }
}

} // namespace veldarix
