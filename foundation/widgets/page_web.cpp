#include "foundation/widgets/page_web.hpp"

#include "foundation/site_web.hpp"

#include <QDesktopServices>

namespace veldarix::bibliotheque {
namespace {

ouvreur_adresse& ouvreur_courant() {
    static ouvreur_adresse ouvreur;
    return ouvreur;
}

} // namespace

void definit_ouvreur_adresse(ouvreur_adresse ouvreur) {
    ouvreur_courant() = std::move(ouvreur);
}

void lance_html_racine_site(const QString& page) {
    const QUrl adresse(adresse_page_site(page), QUrl::TolerantMode);
    if (ouvreur_courant()) {
        ouvreur_courant()(adresse);
    } else {
        QDesktopServices::openUrl(adresse);
    }
}

} // namespace veldarix::bibliotheque
