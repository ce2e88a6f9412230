// The walk runs the windowed program in a temporary home (preferences, documents and server folder,
// font folders, fontconfig and its cache, temporary files: all inside it), on the offscreen platform
// at scale 1. The program believes it has a display (it opens its windows only then); the name given
// reaches no server, so nothing of the real desktop is used.
#include "app/fenetres/fenetres_programme.hpp"
#include "tests/support/foyer_temporaire.hpp"
#include "ui/shell/application_qt.hpp"
#include "ui/version/requete_http.hpp"

#include <QDir>
#include <QNetworkProxy>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("DISPLAY", ":veldarix-promenade");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("VELDARIX_SHARED_DIR");
    qunsetenv("VELDARIX_SITE_ROOT");
    QTemporaryDir racine;
    if (!veldarix::essais_polices::prepare_foyer_temporaire(
            racine, {racine.filePath("ordinateur/fonts"), racine.filePath("data/fonts")}))
        return 1;
    // The program's own temporary files (a font it uninstalls goes there) stay inside too.
    QDir().mkpath(racine.filePath("tmp"));
    qputenv("TMPDIR", QFile::encodeName(racine.filePath("tmp")));
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    veldarix::shell::application_qt application(argc, argv);
    // Every request goes straight to the test's own server on 127.0.0.1, through the build tree's network
    // module (not beside this executable).
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    veldarix::definit_module_reseau(QStringLiteral(MODULE_RESEAU_CONSTRUCTION));
    veldarix::app::installe_fenetres_programme();
    return RUN_ALL_TESTS();
}
