/*
 * Decides first and acts later: planning changes no font, and execute_plan_police_courante turns
 * the finished plan into engine calls. The two-argument form only supplies the active list, read
 * again when needed, to the three-argument one, which holds the rules.
 */
#include "ui/fonts/regles/police_courante.hpp"

#include "fonts/polices_actives.hpp"
#include "ui/fonts/regles/appels_moteur_polices.hpp"

namespace veldarix::polices_auto {

using namespace polices_fonctions;

plan_police_courante planifie_police_courante(const demande_police_courante& demande,
                                              const politiques_polices& politiques) {
    // Two empty names count as unchanged in the plan, so they do not cost a new reading of the
    // list.
    if (demande.tf_police.isEmpty() && !demande.nom.isEmpty())
        maj_t_polices_actives();
    return planifie_police_courante(demande, politiques, t_noms_polices_actives());
}

plan_police_courante planifie_police_courante(const demande_police_courante& demande,
                                              const politiques_polices& politiques,
                                              const QStringList& actives) {
    plan_police_courante plan;
    if (demande.nom.compare(demande.tf_police, Qt::CaseInsensitive) == 0) {
        plan.inchangee = true;
        return plan;
    }
    plan.trouvee = actives.contains(demande.nom, Qt::CaseInsensitive);
    std::int64_t statut = statut_aucune_installation;
    if (demande.tf_police.isEmpty()) {
        statut = politiques.statut_lancement;
    } else {
        // The removal depends neither on trouvee nor on the check box: the previous font goes even
        // when the new one is already active and nothing gets installed.
        if (politiques.statut_fonctionnement_desinstaller && demande.police_courante_installee)
            plan.a_desinstaller = demande.tf_police;
        if (demande.case_police_cochee)
            statut = politiques.statut_fonctionnement_installer;
    }
    // With a during-use folder of 4, the box ticked and the name not active, the plan installs
    // into 4; with the box unticked, statut stays at 8 and a_installer stays empty.
    if (statut != statut_aucune_installation && !plan.trouvee) {
        plan.a_installer = demande.nom;
        plan.statut = static_cast<enum_polices_statut>(statut);
    }
    return plan;
}

void execute_plan_police_courante(const plan_police_courante& plan) {
    if (!plan.a_desinstaller.isEmpty())
        appels_moteur_polices::desinstalle_police_courante(plan.a_desinstaller, !plan.a_installer.isEmpty());
    if (!plan.a_installer.isEmpty())
        appels_moteur_polices::installe_police_courante(plan.a_installer, plan.statut);
}

} // namespace veldarix::polices_auto
