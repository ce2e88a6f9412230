#pragma once
// The two server actions of the "Serveur" menu that the server windows carry out: showing the
// server folders and showing the error history. The server-windows family installs its own (the
// windowed program always does); until then they do nothing.

#include <functional>

namespace veldarix::shell {

struct actions_serveur {
    // Checks or creates the server folder and its subfolders and opens it in the file manager.
    std::function<void()> ouvre_dossiers;
    // Shows the server error list window in its history layout.
    std::function<void()> montre_historique_erreurs;
};

// The actions in place (never empty: actions that do nothing until others are installed).
const actions_serveur& actions_du_serveur();
void installe_actions_serveur(actions_serveur actions);

} // namespace veldarix::shell
