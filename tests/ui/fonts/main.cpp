// Qt's own fontconfig setup is read once, at the first font: before the application object exists,
// HOME, the XDG folders and the fontconfig configuration point into a temporary folder, so that no
// cache or setting outside it is read or written. Widgets run on the offscreen platform.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir racine;
    if (!racine.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(racine.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(racine.filePath("cache")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(racine.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(racine.filePath("data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(racine.path()));
    QFile conf(racine.filePath("fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return 1;
    // DejaVu Sans is the interface font, whatever the machine's own choice: pictures compare.
    conf.write(("<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
                racine.filePath("cache/fontconfig") +
                "</cachedir><alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer>"
                "</alias></fontconfig>\n")
                   .toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
