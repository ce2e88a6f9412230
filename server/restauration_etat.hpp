#pragma once
// A state file handed to the running instance (received by an internal instruction, or opened and
// dropped by the operator): the operator is asked before it is restored.

#include <QString>

namespace veldarix {
class interface_messages;
}

namespace veldarix::serveur {

// The question asked for the file: fenetre_au_premier_plan tells whether a window of the program is
// brought forward (otherwise the question first says how the program runs).
QString question_restauration_etat(const QString& fichier, bool fenetre_au_premier_plan);

// Asks (OK / Annuler, "Annuler" by default) and restores the state on OK. Main thread.
void serveur_execute_fi_etat_avec_confirmation(const QString& fichier, bool fenetre_au_premier_plan,
                                               veldarix::interface_messages& messages);

} // namespace veldarix::serveur
