/*
 * Holds two plain pointers through which lower layers reach the shell; both start null and are
 * returned as they are, so a caller must test the result before using it.
 */
#include "foundation/interfaces_shell.hpp"

namespace veldarix {

namespace {
interface_application* application_enregistree = nullptr;
interface_formation* formation_enregistree = nullptr;
} // namespace

interface_application* application_en_place() {
    return application_enregistree;
}
interface_formation* formation_en_place() {
    return formation_enregistree;
}
void installe_application(interface_application* application) {
    application_enregistree = application;
}
void installe_formation(interface_formation* formation) {
    formation_enregistree = formation;
}

} // namespace veldarix
