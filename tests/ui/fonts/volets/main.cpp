// The font panes' window tests: the program's application object, in a temporary home, on the
// offscreen platform at scale 1.
#include "tests/support/foyer_temporaire.hpp"
#include "ui/shell/application_qt.hpp"

#include <QFontDatabase>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QTemporaryDir racine;
    if (!veldarix::essais_polices::prepare_foyer_temporaire(racine))
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    veldarix::shell::application_qt application(argc, argv);
    // Qt reads its fonts now, from this home's configuration; each test then points fontconfig at its
    // own font folders, which only the font engine reads.
    QFontDatabase::families();
    return RUN_ALL_TESTS();
}
