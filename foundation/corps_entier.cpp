#include "foundation/corps_entier.hpp"

#include <algorithm>
#include <cmath>

namespace veldarix {

std::int64_t corps_entier(double corps_reel) noexcept {
    if (std::isnan(corps_reel)) {
        return 0;
    }
    constexpr double plus_grand = 9007199254740992.0; // 2^53: twice the result still fits
    // floor(x + 0.5) would round 0.49999999999999994 up: compare the exact fraction instead.
    const double plancher = std::floor(corps_reel);
    const double arrondi = corps_reel - plancher >= 0.5 ? plancher + 1.0 : plancher;
    return static_cast<std::int64_t>(std::clamp(arrondi, -plus_grand, plus_grand));
}

} // namespace veldarix
