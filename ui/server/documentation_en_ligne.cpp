/*
 * Builds the documentation page's relative address and has the site helper open it.
 */
#include "ui/server/documentation_en_ligne.hpp"

#include "foundation/site_web.hpp"

namespace veldarix::serveur {

QString page_doc_html(const QString& ancre) {
    const QString page = QStringLiteral("utiliser/serveur.html");
    // "usage" gives "utiliser/serveur.html#usage"; an empty anchor adds no "#".
    return ancre.isEmpty() ? page : page + u'#' + ancre;
}

void serveur_lance_doc_html(const QString& ancre) {
    bibliotheque::lance_html_racine_site(page_doc_html(ancre));
}

} // namespace veldarix::serveur
