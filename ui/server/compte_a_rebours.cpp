/*
 * Keeps a gauge's real value in a progress bar that holds only integers.
 */
#include "ui/server/compte_a_rebours.hpp"

#include <QProgressBar>

#include <cmath>

namespace veldarix::fenetres_serveur {

void prepare_jauge(QProgressBar& jauge) {
    jauge.setRange(0, 100 * echelle_jauge);
    jauge.setValue(0);
    jauge.setTextVisible(false);
}

void definit_jauge(QProgressBar& jauge, double valeur) {
    // Rounds where the cast alone would truncate: 1.25 is stored as 125.
    jauge.setValue(static_cast<int>(std::lround(valeur * echelle_jauge)));
}

double valeur_jauge(const QProgressBar& jauge) {
    return static_cast<double>(jauge.value()) / echelle_jauge;
}

} // namespace veldarix::fenetres_serveur
