/*
 * Holds two process-wide settings, the site root and the function that opens addresses, each
 * behind its own mutex. Page addresses are built from the current root, and lance_html_racine_site
 * passes them to the installed opener through ouvre_adresse.
 */
#include "foundation/site_web.hpp"

#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace veldarix::bibliotheque {
namespace {

// With "/" at the end; an empty text gives the default.
QString racine_normalisee(const QString& racine) {
    QString valeur = racine.trimmed();
    if (valeur.isEmpty()) {
        return QString::fromLatin1(racine_site_par_defaut);
    }
    if (!valeur.endsWith(u'/')) {
        valeur += u'/';
    }
    return valeur;
}

std::mutex verrou_racine;
// Set during static initialisation; an unset variable reads as empty and so gives the default.
// definit_racine_site later replaces this value, and an empty setting then brings back the
// default, not the environment's root.
QString racine_courante = racine_normalisee(qEnvironmentVariable(variable_racine_site));

std::mutex verrou_ouvreur;
ouvreur_adresse ouvreur_courant;

} // namespace

QString www_local_heberge() {
    const std::lock_guard verrou(verrou_racine);
    return racine_courante;
}

void definit_racine_site(const QString& racine) {
    const QString valeur = racine_normalisee(racine);
    const std::lock_guard verrou(verrou_racine);
    racine_courante = valeur;
}

QString adresse_page_site(const QString& page) {
    if (page.isEmpty()) {
        return www_local_heberge();
    }
    // Only a "?" ahead of the first "#" counts as a query: "aide?x=1#y" becomes
    // "aide?x=1&lg=fr#y", and "aide#y" becomes "aide?lg=fr#y".
    QStringList parties = page.split(u'#');
    parties.first() += parties.first().contains(u'?') ? QStringLiteral("&lg=fr") : QStringLiteral("?lg=fr");
    return www_local_heberge() + parties.join(u'#');
}

void definit_ouvreur_adresse(ouvreur_adresse ouvreur) {
    const std::lock_guard verrou(verrou_ouvreur);
    ouvreur_courant = std::move(ouvreur);
}

ouvreur_adresse ouvreur_adresse_installe() {
    const std::lock_guard verrou(verrou_ouvreur);
    return ouvreur_courant;
}

bool ouvre_adresse(const QUrl& adresse) {
    // The opener is copied under the lock and called after its release, so it may itself replace
    // the opener without a deadlock, and the copy outlives such a replacement.
    ouvreur_adresse ouvreur;
    {
        const std::lock_guard verrou(verrou_ouvreur);
        ouvreur = ouvreur_courant;
    }
    return ouvreur && ouvreur(adresse);
}

void lance_html_racine_site(const QString& page) {
    ouvre_adresse(QUrl(adresse_page_site(page), QUrl::TolerantMode));
}

} // namespace veldarix::bibliotheque
