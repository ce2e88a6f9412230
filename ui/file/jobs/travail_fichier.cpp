#include "ui/file/jobs/travail_fichier.hpp"

#include "ui/file/jobs/messages_travaux.hpp"

#include <algorithm>
#include <cmath>

namespace veldarix {

void travail_fichier::recommence() {
    prochain_reveil_ = 0;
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
                jauge_.affiche_ok(texte_exception());
        } catch (...) {
            // Nothing more can be done for this job; the hand-over below still unlocks the panes.
        }
    }
    fini_ = true;
    jauge_.lance_timer_final();
}

QString travail_fichier::texte_exception() const {
    return messages_travaux::erreur_inattendue;
}

void travail_fichier::progresse(std::int64_t valeur) {
    // Written only when it changes: each write of a value the main thread reads costs about as much as
    // reading a record, and a whole file moves it a hundred times.
    if (jauge_.valeur.load(std::memory_order_relaxed) != valeur)
        jauge_.valeur = valeur;
    if (valeur < prochain_reveil_)
        return;
    jauge_.execute_ou_non_timer_graphique(0, false);
    // The first count of the next whole percentage (one count later at worst, from rounding).
    const std::int64_t maximum = jauge_.maximum;
    const std::int64_t suivant = calcule_pourcentage(valeur, maximum, 0) + 1;
    prochain_reveil_ = std::max<std::int64_t>(
        valeur + 1, static_cast<std::int64_t>(
                        std::ceil(static_cast<double>(suivant) * static_cast<double>(maximum) / 100.0)));
}

void travail_fichier::arreter_pour_quitter() {
    quitte_ = true;
    jauge_.arreter();
}

} // namespace veldarix
