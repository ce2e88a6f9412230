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
QString racine_courante = racine_normalisee(qEnvironmentVariable(variable_racine_site));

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
    QStringList parties = page.split(u'#');
    parties.first() += parties.first().contains(u'?') ? QStringLiteral("&lg=fr") : QStringLiteral("?lg=fr");
    return www_local_heberge() + parties.join(u'#');
}

} // namespace veldarix::bibliotheque
