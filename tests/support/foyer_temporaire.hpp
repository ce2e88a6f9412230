#pragma once
// Qt's own fontconfig setup is read once, at the first font: before the application object exists,
// HOME, the XDG folders and the fontconfig configuration point into a temporary folder, so that no
// cache or setting outside it is read or written. The interface font is DejaVu Sans, whatever the
// machine's own choice: pictures compare. Font folders of the test may be added to fontconfig's.
#include <QByteArray>
#include <QFile>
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
    QString dossiers = QStringLiteral("<dir>/usr/share/fonts/truetype/dejavu</dir>");
    for (const QString& dossier : dossiers_polices)
        dossiers += "<dir>" + dossier + "</dir>";
    conf.write(("<?xml version=\"1.0\"?>\n<fontconfig>" + dossiers + "<cachedir>" +
                racine.filePath("cache/fontconfig") +
                "</cachedir><alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer>"
                "</alias></fontconfig>\n")
                   .toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
    return true;
}

} // namespace veldarix::essais_polices
