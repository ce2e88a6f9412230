// The test executables live away from the layout that the program finds beside its own executable
// (build/tests/... has no share/veldarix beside it): every one that reads the font library gives the
// font engine the build tree's resources folder, before its main, as its default.
#include "fonts/reglages_polices.hpp"

namespace {

[[maybe_unused]] const bool ressources_donnees = [] {
    veldarix::polices_fonctions::definit_dossier_ressources(QStringLiteral(VELDARIX_DOSSIER_RESSOURCES));
    return true;
}();

} // namespace
