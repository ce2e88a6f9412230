#pragma once
// The automatic policies as the create-one pane and the output window use them: the three values of
// the automatic font pane (volet_polices_auto, found on content 8 through the main window), and the
// call that makes the current barcode font available when the create-one pane composes a new name:
// the plan (what to remove, what to install, in which folder) and its carrying out by the font engine.
//
// The create-one pane, on each new name:
//   plan = planifie_police_courante({nom, tf_police, police_courante_installee, case cochee}, politiques);
//   show the name; if (!plan.travail()) police_courante_installee = plan.trouvee;
//   else { show the wheel, disable the pane; execute_plan_police_courante(plan); }
// and, on the update word "police" that the engine sends at the end, reads the active list again.

#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace veldarix::polices_auto {

// The policies: the folder status (3 to 6) to install the current font in at launch and during use, 8
// for no install; whether the previous current font is removed when another replaces it.
struct politiques_polices {
    std::int64_t statut_lancement = polices_fonctions::statut_aucune_installation;
    std::int64_t statut_fonctionnement_installer = polices_fonctions::statut_aucune_installation;
    bool statut_fonctionnement_desinstaller = false;
};

struct demande_police_courante {
    QString nom;                            // the name just composed
    QString tf_police;                      // the name shown so far, empty before the first display
    bool police_courante_installee = false; // the name shown so far is active
    bool case_police_cochee = false;        // the output window's font check box is ticked
};

struct plan_police_courante {
    bool inchangee = false; // the same name (letter case aside): nothing at all happens
    bool trouvee = false;   // the new name is in the active font list
    QString a_desinstaller; // the previous current font, or empty
    QString a_installer;    // the new name, or empty
    polices_fonctions::enum_polices_statut statut = polices_fonctions::statut_aucune_installation;
    bool travail() const { return !a_desinstaller.isEmpty() || !a_installer.isEmpty(); }
};

// The plan from the active font list as it stands: at the first display the list is read again
// first, the launch policy applies and nothing is removed; later, the during-use policies apply, the
// install only while the output window's font check box is ticked.
plan_police_courante planifie_police_courante(const demande_police_courante& demande,
                                              const politiques_polices& politiques);
// The pure part: the same from a given active list.
plan_police_courante planifie_police_courante(const demande_police_courante& demande,
                                              const politiques_polices& politiques,
                                              const QStringList& actives);

// Removes, then installs, as planned, without alerts; the engine ends with "police" through the update
// broadcast.
void execute_plan_police_courante(const plan_police_courante& plan);

} // namespace veldarix::polices_auto

namespace veldarix {

// The automatic font pane as its readers see it.
class volet_polices_auto {
  public:
    virtual ~volet_polices_auto() = default;
    virtual polices_auto::politiques_polices politiques() const = 0;
    // The create-one pane copies each new name of its current font here.
    virtual void definit_police_courante(const QString& nom) = 0;
};

} // namespace veldarix
