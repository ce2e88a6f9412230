/*
 * Plays the beeps in a blocking loop: three of them hold the caller for at least 0.9 s, the last
 * pause included.
 */
#include "foundation/widgets/bip.hpp"

#include <QApplication>

#include <chrono>
#include <thread>

namespace veldarix::bibliotheque {

void bip(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        QApplication::beep();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

} // namespace veldarix::bibliotheque
