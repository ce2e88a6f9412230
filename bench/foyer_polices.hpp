#pragma once
// The font benchmarks' temporary setup: HOME and the XDG folders in a temporary folder, a private
// fontconfig configuration that reads only its user and computer font folders, and the font engine
// pointed at them with the given rights level. Made before Qt reads any font; nothing outside the
// temporary folder changes.
#include "fonts/dossiers_polices.hpp"
#include "fonts/polices_actives.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace veldarix::bench {

struct foyer_polices {
    QTemporaryDir racine;
    QString utilisateur = racine.filePath("home/.local/share/fonts");
    QString ordinateur = racine.filePath("ordinateur");

    explicit foyer_polices(std::int64_t droits) {
        const QString home = racine.filePath("home");
        QDir().mkpath(utilisateur);
        QDir().mkpath(ordinateur);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/.cache"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(racine.path()));
        QFile conf(racine.filePath("fonts.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write(("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + utilisateur + "</dir><dir>" + ordinateur +
                    "</dir><cachedir>" + home + "/.cache/fontconfig</cachedir></fontconfig>\n")
                       .toUtf8());
        conf.close();
        qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
        polices_fonctions::definit_emplacements_polices(ordinateur, utilisateur);
        polices_fonctions::definit_droits_polices(droits);
        polices_fonctions::configuration_a_reconstruire();
        polices_fonctions::maj_t_polices_actives();
    }
};

} // namespace veldarix::bench
