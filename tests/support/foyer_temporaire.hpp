#pragma once
// Qt's own fontconfig setup is read once, at the first font: before the application object exists,
// HOME, the XDG folders and the fontconfig configuration point into a temporary folder, so that no
// cache or setting outside it is read or written. The interface font is DejaVu Sans, whatever the
// machine's own choice: pictures compare. A run that names a fontconfig configuration (FONTCONFIG_FILE,
// as the runs under each desktop's sans-serif family do) keeps the fonts and the family it prefers, and
// the settings it reads; the cache is still written inside. Font folders of the test may be added to
// fontconfig's.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace veldarix::essais_polices {

inline bool prepare_foyer_temporaire(const QTemporaryDir& racine, const QStringList& dossiers_polices = {}) {
    if (!racine.isValid())
        return false;
    qputenv("HOME", QFile::encodeName(racine.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(racine.filePath("cache")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(racine.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(racine.filePath("data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(racine.path()));
    QFile conf(racine.filePath("fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return false;
    // The cache folder comes first: fontconfig writes into the first it may.
    QString contenu = "<cachedir>" + racine.filePath("cache/fontconfig") + "</cachedir>";
    for (const QString& dossier : dossiers_polices)
        contenu += "<dir>" + dossier + "</dir>";
    const QString donnee = qEnvironmentVariable("FONTCONFIG_FILE");
    if (donnee.isEmpty())
        contenu +=
            QStringLiteral("<dir>/usr/share/fonts/truetype/dejavu</dir><alias><family>Sans Serif</family>"
                           "<prefer><family>DejaVu Sans</family></prefer></alias>");
    else
        contenu += "<include ignore_missing=\"no\">" + QFileInfo(donnee).absoluteFilePath() + "</include>";
    conf.write(("<?xml version=\"1.0\"?>\n<fontconfig>" + contenu + "</fontconfig>\n").toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
    return true;
}

} // namespace veldarix::essais_polices
