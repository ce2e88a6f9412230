/*
 * Keeps two process-wide pointers to the shell's interfaces, null until set and replaced by each
 * later call; the objects are not owned here, so whoever registers one manages its lifetime.
 */
#include "ui/common/interfaces_shell.hpp"

namespace veldarix::shell {

namespace {
interface_application* application_enregistree = nullptr;
interface_formation* formation_enregistree = nullptr;
} // namespace

interface_application* application() {
    return application_enregistree;
}
interface_formation* formation() {
    return formation_enregistree;
}
void definir_application(interface_application* application) {
    application_enregistree = application;
}
void definir_formation(interface_formation* formation) {
    formation_enregistree = formation;
}

} // namespace veldarix::shell
