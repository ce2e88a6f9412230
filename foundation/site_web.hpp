#pragma once
// The root of the product's web site, a setting, and the addresses of its pages.

#include <QString>

namespace veldarix::bibliotheque {

inline constexpr char racine_site_par_defaut[] = "https://veldarix.example/";
// The environment variable that sets the site root for the run (a private mirror, or a test's local
// server), in place of the default.
inline constexpr char variable_racine_site[] = "VELDARIX_SITE_ROOT";

// The site root, ending with "/"; until the setting is applied, the environment's or the default.
QString www_local_heberge();
// Applies the setting; "/" is added when missing, and an empty text restores the default.
void definit_racine_site(const QString& racine);

// The site root followed by the page, with the French language asked ("lg=fr" added to the query,
// before any anchor); an empty page gives the root alone.
QString adresse_page_site(const QString& page);

} // namespace veldarix::bibliotheque
