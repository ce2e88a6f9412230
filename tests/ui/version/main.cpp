// Widget tests need a QApplication; they run on the offscreen platform. Every request goes to a
// server of the test on 127.0.0.1, straight, whatever proxy the environment names, through the build
// tree's network module (not beside this executable); the site root points at a closed local port
// until a test sets its own.
#include "foundation/site_web.hpp"
#include "ui/version/requete_http.hpp"

#include <QApplication>
#include <QNetworkProxy>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    veldarix::definit_module_reseau(QStringLiteral(MODULE_RESEAU_CONSTRUCTION));
    veldarix::bibliotheque::definit_racine_site("http://127.0.0.1:9/");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
