#include "foundation/site_web.hpp"

#include <QStringList>

#include <mutex>

namespace veldarix::bibliotheque {
namespace {

std::mutex verrou_racine;
QString racine_courante = QString::fromLatin1(racine_site_par_defaut);

} // namespace

QString www_local_heberge() {
    const std::lock_guard verrou(verrou_racine);
    return racine_courante;
}

void definit_racine_site(const QString& racine) {
    QString valeur = racine.trimmed();
    if (valeur.isEmpty()) {
        valeur = QString::fromLatin1(racine_site_par_defaut);
    } else if (!valeur.endsWith(u'/')) {
        valeur += u'/';
    }
    const std::lock_guard verrou(verrou_racine);
    racine_courante = valeur;
}

QString adresse_page_site(const QString& page) {
    if (page.isEmpty()) {
        return www_local_heberge();
    }
    QStringList parties = page.split(u'#');
    parties.first() += parties.first().contains(u'?') ? QStringLiteral("&lg=fr") : QStringLiteral("?lg=fr");
    return www_local_heberge() + parties.join(u'#');
}

} // namespace veldarix::bibliotheque
