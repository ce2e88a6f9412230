#include "ui/shell/formation.hpp"

#include "ui/shell/formation_provisoire.hpp"

namespace veldarix::shell {
namespace {

std::function<std::unique_ptr<interface_w_formation>()>& fabrique() {
    static std::function<std::unique_ptr<interface_w_formation>()> installee;
    return installee;
}

// Never destroyed: a window must not outlive the application object, and this one lives as long as
// the program; the system takes it back at exit.
interface_w_formation*& fenetre() {
    static interface_w_formation* existante = nullptr;
    return existante;
}

} // namespace

interface_w_formation& w_formation() {
    if (fenetre() == nullptr) {
        fenetre() = fabrique() ? fabrique()().release() : new formation_provisoire;
    }
    return *fenetre();
}

bool w_formation_existe() {
    return fenetre() != nullptr;
}

void installe_fabrique_w_formation(std::function<std::unique_ptr<interface_w_formation>()> nouvelle) {
    fabrique() = std::move(nouvelle);
}

} // namespace veldarix::shell
