/*
 * Holds the application's bindings in one object, which installe_liaisons replaces as a whole and
 * liaisons lends by reference.
 */
#include "foundation/preferences_liaisons.hpp"

namespace veldarix::preferences {

namespace {
liaisons_application en_place;
} // namespace

const liaisons_application& liaisons() {
    return en_place;
}

void installe_liaisons(liaisons_application nouvelles) {
    en_place = std::move(nouvelles);
}

} // namespace veldarix::preferences
