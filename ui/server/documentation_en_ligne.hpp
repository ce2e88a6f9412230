#pragma once
// The online server documentation: the page "utiliser/serveur.html" of the product's site, at an
// anchor when one is given ("sommaire", "usage", "principes", "plus_loin"), opened in the user's
// browser through the site address helper. Every place that offers the server documentation calls
// this (the server windows, and the server set-up panes). Main thread.

#include <QString>

namespace veldarix::serveur {

// "utiliser/serveur.html", followed by "#" and the anchor when there is one.
QString page_doc_html(const QString& ancre);

void serveur_lance_doc_html(const QString& ancre = {});

} // namespace veldarix::serveur
