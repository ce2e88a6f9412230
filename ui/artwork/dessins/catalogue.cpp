// The list of the families of pictures; a new family is one more line here.
#include "ui/artwork/dessins/dessin.hpp"

namespace veldarix::images {

std::vector<dessin> catalogue() {
    std::vector<dessin> tous;
    for (auto famille : {dessins_icone, dessins_onglets, dessins_codages, dessins_apropos}) {
        for (dessin& d : famille()) {
            tous.push_back(std::move(d));
        }
    }
    return tous;
}

} // namespace veldarix::images
