#pragma once
// The root of the product's web site, a setting, and the addresses of its pages; the one slot
// through which the program opens an address (a page in the browser, a folder in the file manager).

#include <QString>
#include <QUrl>

#include <functional>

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

// How an address reaches the desktop: its default programs in the windowed program (never through
// a shell), a recorder in tests. True when it was handed over.
using ouvreur_adresse = std::function<bool(const QUrl& adresse)>;
// The slot; an empty opener empties it.
void definit_ouvreur_adresse(ouvreur_adresse ouvreur);
ouvreur_adresse ouvreur_adresse_installe();
// Opens the address through the slot; false when nothing is installed (nothing opens).
bool ouvre_adresse(const QUrl& adresse);

// Opens the site root followed by the page, with the French language asked (see adresse_page_site).
void lance_html_racine_site(const QString& page);

} // namespace veldarix::bibliotheque
