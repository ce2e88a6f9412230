/*
 * Collects the facts of the build from macros and the running system, then formats them as
 * positioned lines of text. construction_en_cours reads the environment, while lignes_apropos
 * works only from the structure it is given, so other builds can be described by filling that
 * structure by hand.
 */
#include "ui/home/regles/textes_apropos.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "server/dossiers_serveur.hpp"

#include <QLocale>
#include <QSysInfo>
#include <QUrl>

namespace veldarix::accueil {
namespace {

// A build given no release date shows when it was made (the build date stays out of the other
// builds, so that they are the same whenever they are made).
QDate date_publication_construite() {
    // Text that is not an ISO date gives an invalid QDate, which lignes_apropos takes as the sign
    // to show the build moment instead.
    return QDate::fromString(QStringLiteral(VELDARIX_DATE_PUBLICATION), Qt::ISODate);
}

QDateTime moment_construction() {
#ifdef VELDARIX_SANS_DATE_PUBLICATION
    // __DATE__ pads a one-digit day with a second space, as in "Oct  5 2026"; simplified() reduces
    // it to one so that "d" matches. The C locale is needed because the month names are English.
    return QLocale::c().toDateTime(QStringLiteral(__DATE__ " " __TIME__).simplified(),
                                   QStringLiteral("MMM d yyyy hh:mm:ss"));
#else
    return {};
#endif
}

} // namespace

construction construction_en_cours() {
    construction c;
    // The version the server announces to client programs, "6.1.0", shown as major.minor.
    c.version = QString::fromLatin1(serveur::version_serveur).section(u'.', 0, 1);
    c.pre_version = VELDARIX_PRE_VERSION;
#ifndef NDEBUG
    c.debug = true;
#endif
    c.date_publication = date_publication_construite();
    c.date_construction = moment_construction();
    c.architecture = QSysInfo::currentCpuArchitecture();
    return c;
}

QString date_du(const QDate& date) {
    return QStringLiteral("du ") + bibliotheque::middle_date(date);
}

QString moment_du(const QDateTime& moment) {
    const QTime heure = moment.time();
    return date_du(moment.date()) +
           QStringLiteral(" à %1h%2'%3").arg(heure.hour()).arg(heure.minute()).arg(heure.second());
}

// A debug pre-release 2 of 6.1 reads "Version 6.1 Beta 2 DEBUG Linux"; a plain release reads
// "Version 6.1 Linux".
std::vector<ligne_apropos> lignes_apropos(const construction& c, bool lancement_en_cours) {
    QString version = QStringLiteral("Version ") + c.version;
    if (c.pre_version > 0) {
        version += QStringLiteral(" Beta ") + QString::number(c.pre_version);
    }
    if (c.debug) {
        version += QStringLiteral(" DEBUG");
    }
    version += QStringLiteral(" Linux");
    std::vector<ligne_apropos> lignes{
        {QStringLiteral("Veldarix"), 45.5, 130},
        {version, 23.4, 200},
        {c.date_publication.isValid() ? date_du(c.date_publication) : moment_du(c.date_construction), 19.5,
         224},
        {QStringLiteral("en exécution sur processeur ") + c.architecture, 19.5, 248},
    };
    if (lancement_en_cours) {
        lignes.push_back({QStringLiteral("Lancement en cours..."), 19.5, 314});
    }
    return lignes;
}

QString adresse_affichee(const QString& racine_site) {
    const QUrl adresse(racine_site);
    // An address written without a scheme has no host for QUrl, so the text is kept as given.
    // Otherwise only host and path remain, without port, query or fragment.
    QString texte = adresse.host().isEmpty() ? racine_site : adresse.host() + adresse.path();
    while (texte.endsWith(u'/')) {
        texte.chop(1);
    }
    return texte;
}

} // namespace veldarix::accueil
