#pragma once
// The 8-second countdowns of the server windows, counted in timer ticks (not read from a clock: a
// tick that a busy main thread delays makes the countdown longer). Each tick adds the timer's period;
// the gauge shows the share of the 8 seconds as a real value from 0 to 100, and the tick that reaches
// 8 seconds ends the countdown without ever showing 100.

#include <cstdint>
#include <optional>

class QProgressBar;

namespace veldarix::fenetres_serveur {

// The gauges hold hundredths of the 0-100 scale, so 1.25 and 98.75 show as they are.
inline constexpr int echelle_jauge = 100;
void prepare_jauge(QProgressBar& jauge);
void definit_jauge(QProgressBar& jauge, double valeur);
double valeur_jauge(const QProgressBar& jauge);

class compte_a_rebours {
  public:
    explicit compte_a_rebours(std::int64_t periode_ms, std::int64_t duree_ms = 8000)
        : periode_ms_(periode_ms), duree_ms_(duree_ms) {}

    // One tick: the gauge's new value, or none when the countdown is over.
    std::optional<double> avance() {
        cumul_ += periode_ms_;
        if (cumul_ >= duree_ms_) {
            return std::nullopt;
        }
        return static_cast<double>(cumul_) * 100 / static_cast<double>(duree_ms_);
    }
    void remet_a_zero() { cumul_ = 0; }
    std::int64_t cumul() const { return cumul_; }
    std::int64_t periode_ms() const { return periode_ms_; }

  private:
    std::int64_t periode_ms_;
    std::int64_t duree_ms_;
    std::int64_t cumul_ = 0;
};

} // namespace veldarix::fenetres_serveur
