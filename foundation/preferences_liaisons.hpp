#pragma once
// What the preferences need of the application and its windows, which live in the layers above
// foundation. The application installs its own at start-up; until then a pass has no participant,
// nothing is broadcast and no dialog opens.

#include "foundation/mots_protocole.hpp"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace veldarix::preferences {

struct liaisons_application {
    // One import/export call per participant, in pass order: the application object
    // (import_export_specifiques), then the main window, which passes the call on to its panes.
    using participant = std::function<void(contexte_parametres contexte, direction_parametres direction)>;
    std::vector<participant> participants;

    // The main window's update broadcast (maj_depuis).
    std::function<void(mot_maj mot)> maj_depuis;

    // A preferences file of an earlier version was taken over: the home pane opens on its notes
    // about the new version (start stage 1).
    std::function<void()> version_anterieure_reprise;

    // The save dialog for a state file, opened in the remembered current folder with the suggested
    // name followed by the state files' extension; the open dialog for any file, with the prompt.
    // nullopt when cancelled or refused (the dialog has told the user why).
    std::function<std::optional<QString>(const QString& nom_suggere)> choisit_fichier_a_enregistrer;
    std::function<std::optional<QString>(const QString& invite)> choisit_fichier_a_lire;
};

// The bindings in place (every member may be empty).
const liaisons_application& liaisons();
void installe_liaisons(liaisons_application nouvelles);

} // namespace veldarix::preferences
