#pragma once
// Opening a page of the product's web site in the user's default browser.

#include <QString>
#include <QUrl>

#include <functional>

namespace veldarix::bibliotheque {

// How an address reaches the browser: the desktop's default (QDesktopServices, never a shell)
// unless another is set (tests).
using ouvreur_adresse = std::function<bool(const QUrl& adresse)>;
void definit_ouvreur_adresse(ouvreur_adresse ouvreur);

// Opens the site root followed by the page, with the French language asked (see adresse_page_site).
void lance_html_racine_site(const QString& page);

} // namespace veldarix::bibliotheque
