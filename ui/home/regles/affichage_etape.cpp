/*
 * Turns the message, page address and arrow state left by a pane into what the window displays; on
 * a first step the navigation hint takes the link's place.
 */
#include "ui/home/regles/affichage_etape.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix::accueil {

affichage_etape affichage(const QString& message, const QString& url_savoir_plus, std::int64_t fleches) {
    affichage_etape a;
    if (fleches == 1) {
        a.texte = message + bibliotheque::eol(2) + indication_navigation;
    } else {
        a.texte = message;
        a.lien_visible = !url_savoir_plus.isEmpty();
    }
    // State 1 enables only the next arrow, 2 both, 3 only the previous one and 0 neither; outside
    // 0 to 3 both optionals stay empty.
    if (fleches >= 0 && fleches <= 3) {
        a.moins_actif = fleches == 2 || fleches == 3;
        a.plus_actif = fleches == 1 || fleches == 2;
    }
    return a;
}

} // namespace veldarix::accueil
