#pragma once
// The entry points of the server windows for the rest of the interface (the main window's menus, and
// the server set-up panes):
// - serveur::serveur_lance_doc_html(anchor)            online server documentation
// (documentation_en_ligne.hpp)
// - w_serveur_documentation::instance().montre(n, "lien")  the documentation window at page n
// - serveur::serveur_ouvre_dossiers()                  the server folders, with the "Attention !" alert
// - serveur::serveur_fi_paths_transmet(folder)         the path files' list and its copy
// (dossiers_operateur.hpp)
// - serveur::montre_historique_erreurs()               the error list window in its history layout
// - serveur::serveur_import_export_preferences_serveur("export")  the settings file, with its alert
// - volet_serveur_parametrer                           what the server settings pane offers the documentation
// installe_fenetres_serveur() puts these in place of the shell's stand-ins, with the server's
// displays and the start-up's server windows.

namespace veldarix::fenetres_serveur {

// The server's displays (error windows, operator window, unblocking), the start-up's server windows
// (command line, preview, server-only window, error report), the "Serveur" menu's folders and error
// history, and the documentation window among the secondary windows that the main window hides and
// shows with itself. Before the windowed program starts.
void installe_fenetres_serveur();

} // namespace veldarix::fenetres_serveur
