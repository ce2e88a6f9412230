#include "ui/file/jobs/travail_fichier.hpp"

#include "ui/file/jobs/messages_travaux.hpp"

namespace veldarix {

void travail_fichier::recommence() {
    fini_ = false;
    exception_ = false;
    quitte_ = false;
}

void travail_fichier::execute() {
    try {
        deroule();
    } catch (...) {
        exception_ = true;
        try {
            abandonne();
            if (!quitte_)
                jauge_.affiche_ok(messages_travaux::erreur_inattendue);
        } catch (...) {
            // Nothing more can be done for this job; the hand-over below still unlocks the panes.
        }
    }
    fini_ = true;
    jauge_.lance_timer_final();
}

void travail_fichier::arreter_pour_quitter() {
    quitte_ = true;
    jauge_.arreter();
}

} // namespace veldarix
