/*
 * Runs the commands of the manual font menu: menu_manuel_traite picks one from its code, and the
 * helpers ask or warn through messages() where needed before they hand the name lists to the font
 * engine together with the pane's report. When droits_polices returns 2, an install aimed at the
 * computer folders is redirected to the user's or cancelled, and an uninstall that involves
 * computer-side fonts is put to the user in a narrower form or refused. The uninstall commands can
 * rewrite the selection they receive, so the caller must not count on it afterwards.
 */
#include "ui/fonts/regles/actions_manuelles.hpp"

#include "fonts/dossiers_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "foundation/bibliotheque_texte.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/site_web.hpp"
#include "ui/fonts/regles/appels_moteur_polices.hpp"

#include <QCoreApplication>
#include <QUrl>

namespace veldarix::polices_manu {

namespace {

using namespace polices_fonctions;

const QString seules_polices_utilisateur =
    QStringLiteral(u"Veldarix n'étant pas exécuté dans une session d'administration, seules les polices "
                   u"situées en dossier utilisateur peuvent être désinstallées.");

QString question_une_police_utilisateur() {
    return QStringLiteral(u"Veldarix n'étant pas exécuté dans une session d'administration, seule la police "
                          u"située en dossier utilisateur peut être désinstallée.") +
           bibliotheque::eol(2) +
           QStringLiteral(u"Désinstaller la police Veldarix susceptible de l\u2019être\u00a0?");
}

// The pane is busy for the engine's work, and idle again however it ends (the engine giving up
// included): an install ends through the pane's receiver, at once or when the engine's verification
// ends; an uninstall here, when the engine returns.
class occupation {
  public:
    occupation(interface_volet_manuel& volet, std::int64_t n, bool fin_par_le_moteur)
        : volet_(volet), fin_par_le_moteur_(fin_par_le_moteur) {
        volet_.definit_occupation(n);
        // The busy state shows before the engine starts.
        QCoreApplication::processEvents();
    }
    // Written as a destructor so that it also runs when an exception unwinds through the engine
    // call; after an install it leaves the pane busy, for the receiver to free.
    ~occupation() {
        if (!fin_par_le_moteur_)
            volet_.definit_occupation(0);
    }
    occupation(const occupation&) = delete;
    occupation& operator=(const occupation&) = delete;

  private:
    interface_volet_manuel& volet_;
    bool fin_par_le_moteur_;
};

void installe(std::int64_t code, const selection_polices& selection, interface_volet_manuel& volet) {
    enum_polices_statut statut = statut_cible(code);
    // Limited rights matter only for the two computer targets; the user targets go straight to the
    // engine. The redirection keeps the kind of folder: installer_ordinateur becomes
    // statut_utilisateur, and installer_ordinateur_veldarix becomes statut_utilisateur_veldarix.
    if ((code == installer_ordinateur || code == installer_ordinateur_veldarix) && droits_polices() == 2) {
        const QString reponse = messages().proposition_multi_boutons(
            QStringLiteral(
                u"L'installation de polices en dossier ordinateur nécessite que Veldarix soit "
                u"exécuté dans une session disposant du droit d'administration, ce qui n'est pas "
                u"actuellement le cas\u00a0:\n- soit choisissez d'installer les polices Veldarix en "
                u"dossier utilisateur (elles ne seront utilisables que par cet utilisateur)\u00a0;\n"
                u"- soit annulez et relancez Veldarix dans une session d'administration\u00a0;\n- soit "
                u"annulez, puis, par ce même menu, enregistrez les polices en tant que fichiers, "
                u"ouvrez le dossier des polices ordinateur, glissez-y les fichiers enregistrés puis "
                u"choisissez un compte d'administrateur."),
            QStringLiteral("Annuler"),
            QStringLiteral("Installer les polices Veldarix en dossier utilisateur"), QString(), QString());
        // The answer is compared with a button's caption, so this text must stay identical to the
        // one passed above. Leaving here, before occupation is built, means the pane is never
        // shown busy.
        if (reponse == u"Annuler")
            return;
        statut = code == installer_ordinateur ? statut_utilisateur : statut_utilisateur_veldarix;
    }
    // The count is of the fonts not yet installed, the only ones sent to the engine. Passing true
    // leaves the return to idle to the pane's receiver, since verification may go on after this
    // function returns.
    occupation occupe(volet, selection.t_noms_polices_non_installees.size(), true);
    appels_moteur_polices::installe_manu(selection.t_noms_polices_non_installees, statut, volet.rapport());
}

// With user rights the computer-side fonts stay: asks whether to go on with the user-side ones (u of
// them); false when nothing is to be done.
bool accepte_cote_utilisateur(std::int64_t u, bool compte_dans_question) {
    // Both callers have already dealt with u = 0. For u = 3 the question says "les 3 polices" with
    // the count and "les polices" without it; a single font has its own wording.
    if (u == 1)
        return messages().proposition_ok_annuler(question_une_police_utilisateur(), false, QString(), 0);
    return messages().proposition_ok_annuler(
        seules_polices_utilisateur + bibliotheque::eol(2) + QStringLiteral(u"Désinstaller les ") +
            (compte_dans_question ? QString::number(u) + u' ' : QString()) +
            QStringLiteral(u"polices Veldarix susceptibles de l'être\u00a0?"),
        false, QString(), 0);
}

void desinstalle(const selection_polices& selection, std::int64_t n, interface_volet_manuel& volet) {
    // Must be a named object: a temporary would be destroyed at the end of its own statement, and
    // the pane would be idle before the engine started.
    occupation occupe(volet, n, false);
    appels_moteur_polices::desinstalle_manu(selection.t_noms_polices_installees,
                                            selection.t_statuts_polices_installees, selection.nb_ordi,
                                            selection.nb_util, volet.rapport());
}

void desinstalle_selection(selection_polices& s, interface_volet_manuel& volet) {
    const std::int64_t cote_ordinateur = s.nb_ordi + s.nb_ordi_Veldarix;
    const std::int64_t u = s.nb_util + s.nb_util_Veldarix;
    std::int64_t n = cote_ordinateur + u;
    // With limited rights, 2 computer-side and 3 user-side fonts lead to a question about 3, the
    // removal of the 2 from the lists, and n = 3. With no user-side font the command stops, and
    // with no computer-side one no question is asked here.
    if (droits_polices() == 2) {
        if (u == 0) {
            messages().message(seules_polices_utilisateur + bibliotheque::eol(2) +
                                   QStringLiteral(u"L'opération est abandonnée\u00a0!"),
                               QString(), 0);
            return;
        }
        if (cote_ordinateur > 0) {
            if (!accepte_cote_utilisateur(u, true))
                return;
            // Goes backwards because a removal shifts the later entries down: going forwards would
            // skip the entry after each one removed. Names and statuses are parallel lists, so
            // both lose the same index.
            for (qsizetype i = s.t_noms_polices_installees.size() - 1; i >= 0; --i) {
                const auto statut = s.t_statuts_polices_installees[std::size_t(i)];
                if (statut == statut_ordinateur || statut == statut_ordinateur_veldarix) {
                    s.t_noms_polices_installees.removeAt(i);
                    s.t_statuts_polices_installees.erase(s.t_statuts_polices_installees.begin() + i);
                }
            }
            s.nb_ordi = s.nb_ordi_Veldarix = 0;
        }
        n = u;
    }
    desinstalle(s, n, volet);
}

// What the user had selected does not matter here: the lists and the four counts are emptied, then
// filled anew, and the totals are computed from the result.
void desinstalle_tout(selection_polices& s, interface_volet_manuel& volet) {
    s.t_noms_polices_installees.clear();
    s.t_statuts_polices_installees.clear();
    s.nb_ordi = s.nb_util = s.nb_ordi_Veldarix = s.nb_util_Veldarix = 0;
    ajoute_polices_aux_tableaux(s.t_noms_polices_installees, s.t_statuts_polices_installees, s.nb_ordi,
                                s.nb_util, s.nb_ordi_Veldarix, s.nb_util_Veldarix, -1);
    const std::int64_t cote_ordinateur = s.nb_ordi + s.nb_ordi_Veldarix;
    const std::int64_t u = s.nb_util + s.nb_util_Veldarix;
    if (cote_ordinateur + u == 0) {
        messages().message(
            QStringLiteral(u"Il n'y a aucune police Veldarix susceptible d'être désinstallée\u00a0!"),
            QString(), 0);
        return;
    }
    // One plain question is enough when the rights suffice or when no computer-side font is
    // installed. With limited rights, 4 user-side and 0 computer-side fonts take this path; 4 and
    // 1 go on to the narrower question below.
    if (droits_polices() != 2 || cote_ordinateur == 0) {
        if (messages().proposition_ok_annuler(
                QStringLiteral(u"Désinstaller toutes les polices Veldarix\u00a0?"), false, QString(), 0))
            desinstalle(s, cote_ordinateur + u, volet);
        return;
    }
    if (u == 0) {
        messages().message(
            QStringLiteral(u"Cette opération nécessite que Veldarix soit exécuté dans une session "
                           u"disposant des droits d'administration, ce qui n'est pas actuellement "
                           u"le cas.\n\nCette opération est abandonnée\u00a0!"),
            QString(), 0);
        return;
    }
    if (!accepte_cote_utilisateur(u, false))
        return;
    s.nb_ordi = s.nb_ordi_Veldarix = 0;
    desinstalle(s, u, volet);
}

// Each case prepares the folder and the message to show if its path comes back empty, and one test
// at the end chooses between them. The default case stands for voir_utilisateur_veldarix, the only
// other code menu_manuel_traite sends here.
void voir_dossier_polices(std::int64_t code) {
    QString dossier;
    QString refus;
    switch (code) {
    case voir_ordinateur:
        dossier = fi_dossier_polices_ordinateur();
        refus = QStringLiteral(u"Pour une raison indéterminée, le dossier des polices de la bibliothèque "
                               u"ordinateur est inaccessible.\n\nL'opération est abandonnée.");
        break;
    case voir_ordinateur_veldarix:
        dossier = fi_dossier_polices_ordinateur_Veldarix();
        refus = QStringLiteral(
            u"Pour créer un sous-dossier Veldarix dans le dossier des polices de l'ordinateur, "
            u"lancez Veldarix dans une session d'administration.\n\nVous pouvez aussi "
            u"enregistrer les polices code-barres en tant que fichiers et les installer à "
            u"votre convenance et par vos propres moyens.");
        break;
    case voir_utilisateur:
        dossier = fi_dossier_polices_utilisateur();
        refus = QStringLiteral(u"Pour une raison indéterminée, le dossier des polices de la bibliothèque "
                               u"utilisateur est inaccessible.\n\nL'opération est abandonnée.");
        break;
    default:
        dossier = fi_dossier_polices_utilisateur_Veldarix();
        refus = QStringLiteral(u"Pour une raison indéterminée, le sous-dossier Veldarix de la bibliothèque "
                               u"utilisateur est inaccessible.\n\nL'opération est abandonnée.");
        break;
    }
    if (dossier.isEmpty())
        messages().message(refus, QString(), 0);
    else
        bibliotheque::ouvre_adresse(QUrl::fromLocalFile(dossier));
}

void explique(const interface_volet_manuel& volet) {
    if (volet.texte_popup_lister_par() == u"noms") {
        messages().message(
            QStringLiteral(u"Parce que vous devez d'abord sélectionner une ou plusieurs polices."), QString(),
            0);
        return;
    }
    messages().message(
        QStringLiteral(
            u"Parce que vous devez d'abord déployer la liste des polices code-barres :\n- soit en "
            u"cliquant sur les lignes commençant par un triangle\u00a0;\n- soit en choisissant un "
            u"affichage différent par le menu au-dessus de cette liste\u00a0;\npuis sélectionner une ou "
            u"plusieurs polices."),
        QString(), 0);
}

} // namespace

// Any code other than the first three gives statut_utilisateur_veldarix, an unrelated one
// included, so callers must pass one of the four install codes.
enum_polices_statut statut_cible(std::int64_t code) {
    switch (code) {
    case installer_ordinateur:
        return statut_ordinateur;
    case installer_ordinateur_veldarix:
        return statut_ordinateur_veldarix;
    case installer_utilisateur:
        return statut_utilisateur;
    default:
        return statut_utilisateur_veldarix;
    }
}

void menu_manuel_traite(std::int64_t code, selection_polices& selection, interface_volet_manuel& volet) {
    switch (code) {
    case installer_ordinateur:
    case installer_ordinateur_veldarix:
    case installer_utilisateur:
    case installer_utilisateur_veldarix:
        installe(code, selection, volet);
        break;
    case voir_ordinateur:
    case voir_ordinateur_veldarix:
    case voir_utilisateur:
    case voir_utilisateur_veldarix:
        voir_dossier_polices(code);
        break;
    case desinstaller_selection:
        desinstalle_selection(selection, volet);
        break;
    case enregistrer_fichiers:
        // Saving takes its own list of names, separate from the installed and not installed ones,
        // and the pane is not marked busy here.
        appels_moteur_polices::enregistre(selection.t_noms_polices_selectionnees, volet.rapport());
        break;
    case expliquer:
        explique(volet);
        break;
    case desinstaller_tout:
        desinstalle_tout(selection, volet);
        break;
    case deselectionner_tout:
        // Deselecting is left to the pane, which lists the fonts again; the selection object is
        // not edited here.
        volet.lister_selon_popup();
        break;
    default:
        break;
    }
}

} // namespace veldarix::polices_manu
