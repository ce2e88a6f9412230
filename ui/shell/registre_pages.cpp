/*
 * Keeps one process-wide table from content number to pane factory; creation looks there first and
 * falls back to page_provisoire.
 */
#include "ui/shell/registre_pages.hpp"

#include "ui/shell/page_provisoire.hpp"

#include <map>

namespace veldarix::shell {
namespace {

std::map<std::int64_t, fabrique_page>& fabriques() {
    // Built at the first call, so registering does not depend on static initialisation order.
    static std::map<std::int64_t, fabrique_page> toutes;
    return toutes;
}

} // namespace

void enregistre_page(std::int64_t contenu, fabrique_page fabrique) {
    // A second registration for a number replaces the first.
    fabriques()[contenu] = std::move(fabrique);
}

void oublie_pages_enregistrees() {
    fabriques().clear();
}

classe_page* cree_page(std::int64_t contenu, QWidget* parent) {
    if (const auto trouvee = fabriques().find(contenu); trouvee != fabriques().end()) {
        return trouvee->second(parent);
    }
    return new page_provisoire(contenu, parent);
}

} // namespace veldarix::shell
