// The web request window against a server of the test on 127.0.0.1: the body of each kind of reply,
// the time-out, a refused connection, the window that comes up after a second for a slow reply and
// goes the moment the reply arrives, and the operator's input held back meanwhile.
#include "tests/support/serveur_local.hpp"
#include "ui/version/w_serveur_web.hpp"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix;
using veldarix::test::reponse_http;
using veldarix::test::serveur_local;

namespace {

w_serveur_web& fenetre() {
    return w_serveur_web::instance();
}

const QString page = QStringLiteral("serveur/version.html?cp=veldarix&plateforme=linux");

} // namespace

TEST(ServeurWeb, CorpsSelonLaReponse) {
    const struct {
        const char* nom;
        QByteArray reponse;
        QByteArray corps;
    } cas[] = {
        {"current", reponse_http(200, "version = 6.1"), "version = 6.1"},
        {"newer", reponse_http(200, "version = 7.2\r\n"), "version = 7.2\r\n"},
        {"malformed", reponse_http(200, "version  = 7.2"), "version  = 7.2"},
        {"error page", reponse_http(404, "version = 9"), ""},
        {"empty", reponse_http(200, ""), ""},
        {"too large", reponse_http(200, QByteArray(w_serveur_web::taille_maximale + 1, 'v')), ""},
        {"not http", "HTTP/1.1 garbage", ""},
    };
    serveur_local serveur;
    for (const auto& c : cas) {
        serveur.par_defaut = {c.reponse};
        EXPECT_EQ(fenetre().get(serveur.racine() + page, false, 2), c.corps) << c.nom;
    }
    EXPECT_EQ(serveur.lignes_requete.first(),
              "GET /serveur/version.html?cp=veldarix&plateforme=linux HTTP/1.1");
}

TEST(ServeurWeb, UneRedirectionSurLeMemeServeurEstSuivie) {
    serveur_local serveur;
    serveur.par_defaut = {reponse_http(301, "", "Location: /ailleurs\r\n")};
    serveur.par_chemin["/ailleurs"] = {reponse_http(200, "version = 7.2")};
    EXPECT_EQ(fenetre().get(serveur.racine() + page, false, 2), "version = 7.2");
}

TEST(ServeurWeb, SeulesLesAdressesWebSontDemandees) {
    EXPECT_EQ(fenetre().get("file:///etc/hostname", false, 2), "");
    EXPECT_EQ(fenetre().get("pas une adresse", false, 2), "");
}

TEST(ServeurWeb, ConnexionRefusee) {
    quint16 port = 0;
    {
        QTcpServer ferme;
        ferme.listen(QHostAddress::LocalHost, 0);
        port = ferme.serverPort();
    }
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_EQ(fenetre().get(QStringLiteral("http://127.0.0.1:%1/").arg(port) + page, true, 5), "");
    EXPECT_LT(chrono.elapsed(), 1000);
    EXPECT_FALSE(fenetre().isVisible());
}

TEST(ServeurWeb, SansReponseLeDelaiMetFin) {
    serveur_local serveur;
    serveur.par_defaut = {{}, 0, true};
    QSignalSpy affichages(&fenetre(), &w_serveur_web::affiche);
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_EQ(fenetre().get(serveur.racine() + page, false, 2), "");
    EXPECT_GE(chrono.elapsed(), 1900);
    EXPECT_LT(chrono.elapsed(), 3000);
    EXPECT_EQ(affichages.count(), 0); // not allowed: no window
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ServeurWeb, UneReponseRapideNeMontrePasLaFenetre) {
    serveur_local serveur;
    serveur.par_defaut = {reponse_http(200, "version = 7.2"), 200};
    QSignalSpy affichages(&fenetre(), &w_serveur_web::affiche);
    EXPECT_EQ(fenetre().get(serveur.racine() + page, true, 5), "version = 7.2");
    EXPECT_EQ(affichages.count(), 0);
}

TEST(ServeurWeb, UneReponseLenteMontreLaFenetrePuisEstPriseDesQuElleArrive) {
    serveur_local serveur;
    serveur.par_defaut = {reponse_http(200, "version = 7.2"), 1500};

    // Meanwhile the operator clicks a button of another window and types into it: nothing happens.
    QWidget autre;
    auto* bouton = new QPushButton("Quitter", &autre);
    autre.show();
    int clics = 0;
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    bool visible_a_1200 = false;
    bool attente_a_1200 = false;
    int barre_a_1200 = 0;
    QTimer::singleShot(300, [&] {
        QTest::mouseClick(bouton, Qt::LeftButton);
        QTest::keyClick(bouton, Qt::Key_Space);
    });
    QTimer::singleShot(1200, [&] {
        visible_a_1200 = fenetre().isVisible();
        attente_a_1200 =
            QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        barre_a_1200 = fenetre().pg_serveur_web()->value();
        QDir().mkpath(VELDARIX_DOSSIER_CAPTURES "/version");
        fenetre().grab().save(VELDARIX_DOSSIER_CAPTURES "/version/w_serveur_web.png");
    });

    QSignalSpy affichages(&fenetre(), &w_serveur_web::affiche);
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_EQ(fenetre().get(serveur.racine() + page, true, 5), "version = 7.2");
    EXPECT_GE(chrono.elapsed(), 1400);
    EXPECT_LT(chrono.elapsed(), 2500);
    EXPECT_EQ(affichages.count(), 1);
    EXPECT_TRUE(visible_a_1200);
    EXPECT_TRUE(attente_a_1200);
    EXPECT_EQ(fenetre().pg_serveur_web()->maximum(), 300);
    EXPECT_GE(barre_a_1200, 60);
    EXPECT_LE(barre_a_1200, 90);
    EXPECT_FALSE(fenetre().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(fenetre().label_message()->text(),
              "Acquisition Internet en cours\u00A0! Merci de patienter\u00A0!");

    // After the request the window's input is the operator's again.
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
}
