// The font window tests run in a temporary home (foyer_temporaire.hpp), on the offscreen platform.
#include "tests/support/foyer_temporaire.hpp"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir racine;
    if (!veldarix::essais_polices::prepare_foyer_temporaire(racine))
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
