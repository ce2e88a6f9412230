/*
 * Adds up running intervals in microseconds and words the total in French. start clears the total,
 * stop adds the time since the origin, and restart moves the origin while keeping the total. stop
 * leaves the origin in place, so restart must come before the next interval is measured.
 */
#include "foundation/chronometre.hpp"

#include "foundation/bibliotheque_texte.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace veldarix {

double chronometre::microsecondes_monotones() {
    const auto depuis = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(depuis).count());
}

chronometre::chronometre(horloge maintenant) : maintenant_(std::move(maintenant)) {}

void chronometre::start() {
    cumul_ = 0;
    origine_ = maintenant_();
}

void chronometre::stop() {
    cumul_ += maintenant_() - origine_;
}

void chronometre::restart() {
    origine_ = maintenant_();
}

QString chronometre::heure_minute_seconde() {
    // Reading the time ends an interval too, under the same rule as stop.
    stop();
    return texte_duree(cumul_ / 1e6);
}

QString chronometre::texte_duree(double secondes) {
    double s = secondes;
    std::int64_t h = 0;
    std::int64_t m = 0;
    if (s > 60) { // exactly 60 s stays in seconds; from a minute up, the fraction is dropped
        m = static_cast<std::int64_t>(std::floor(s / 60));
        s = static_cast<double>(static_cast<std::int64_t>(s) % 60);
    }
    // As with seconds, exactly 60 stays in the smaller unit. 7325 s makes 122 minutes and 5 s,
    // then "2 heures, 2 minutes et 5,0 secondes".
    if (m > 60) {
        h = m / 60;
        m %= 60;
    }
    QString texte;
    if (h > 0) {
        texte += QString::number(h) + QStringLiteral(" heure") + (h > 1 ? QStringLiteral("s") : QString());
    }
    if (m > 0) {
        if (!texte.isEmpty()) {
            texte += QStringLiteral(", ");
        }
        texte += QString::number(m) + QStringLiteral(" minute") + (m > 1 ? QStringLiteral("s") : QString());
    }
    if (!texte.isEmpty()) {
        texte += QStringLiteral(" et ");
    }
    // Keeps a very short duration from being rounded down to zero.
    if (s > 0 && s < 0.1) {
        s = 0.1;
    }
    return texte + bibliotheque::str_format(s, 1, QStringLiteral("=")) + QStringLiteral(" seconde") +
           (s > 1 ? QStringLiteral("s") : QString());
}

} // namespace veldarix
