#include "app/limite_fichiers_ouverts.hpp"

#include <sys/resource.h>

namespace veldarix::app {
namespace {

// About three times the most that the windowed program and its server were seen to hold at once (22):
// a burst of requests, the error history and the font library open together stay below it.
constexpr rlim_t fichiers_necessaires = 64;

} // namespace

QString fichiers_ouverts_insuffisants() {
    rlimit limite{};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur >= fichiers_necessaires) {
        return {};
    }
    return QStringLiteral("ce processus ne peut ouvrir que %1 fichiers à la fois (limite «\u00A0ulimit "
                          "-n\u00A0») et Veldarix en demande au moins %2\u00A0; Veldarix ne démarre pas.")
        .arg(limite.rlim_cur)
        .arg(fichiers_necessaires);
}

} // namespace veldarix::app
