#pragma once
// The start-up's windows when a display exists: the command-line window, the launch-mode preview,
// the server-only window put away at start, the handed-over error report, and the full interface
// behind its splash (started by the shell's application object). Also the moves between them: an
// error-report instance or the server-only window giving way to the full interface, and the quit
// asked by a server window. Main thread.

#include "app/fenetres_lancement.hpp"

namespace veldarix::fenetres_serveur {

// The application is quitting: the windows that only hide may now close.
bool application_quitte();
// The operator's quit (as the menu's); nothing without the application object.
void quitte_depuis_operateur();
// Launch mode 5 and the full interface, for an instance that was showing an error report.
void lance_interface_depuis_rapport();
// The server-only window gives way to the full interface in the same process: the server goes on.
void serveur_seul_vers_toutes_fonctions();
// The content that the full interface shows first once its splash ends.
void definit_ecran_initial(std::int64_t contenu);

} // namespace veldarix::fenetres_serveur

namespace veldarix {

class fenetres_lancement_qt : public app::interface_fenetres_lancement {
  public:
    std::optional<bool> montre_ligne_commande(const QString& recue, const QString& decomposee) override;
    std::optional<app::enum_lancement> choisit_lancement() override;
    bool lance_toutes_fonctions(const QString& titre_alerte, const QString& texte_alerte) override;
    bool lance_serveur_seul() override;
    bool montre_rapport(const QString& rapport) override;
};

} // namespace veldarix
