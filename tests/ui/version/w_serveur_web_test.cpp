// The web request window against a server of the test on 127.0.0.1: the body of each kind of reply,
// the time-out, a refused connection, the window that comes up after a second for a slow reply and
// goes the moment the reply arrives, and the operator's input held back meanwhile.
#include "tests/support/captures.hpp"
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
    // Slow enough that the window, due after a second, comes first also on a busy machine; the reply
    // is taken long before the time-out of 5 s.
    serveur_local serveur;
    serveur.par_defaut = {reponse_http(200, "version = 7.2"), 2500};

    // Meanwhile the operator clicks a button of another window and types into it: nothing happens.
    QWidget autre;
    auto* bouton = new QPushButton("Quitter", &autre);
    autre.show();
    int clics = 0;
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    QTimer::singleShot(300, [&] {
        QTest::mouseClick(bouton, Qt::LeftButton);
        QTest::keyClick(bouton, Qt::Key_Space);
    });

    // What the window shows when it comes up.
    QElapsedTimer chrono;
    qint64 apparue_ms = -1;
    bool visible = false;
    bool attente = false;
    int barre = -1;
    QObject::connect(&fenetre(), &w_serveur_web::affiche, &autre, [&] {
        apparue_ms = chrono.elapsed();
        visible = fenetre().isVisible();
        attente =
            QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        barre = fenetre().pg_serveur_web()->value();
        QDir().mkpath(test::dossier_captures() + QStringLiteral("/version"));
        fenetre().grab().save(test::dossier_captures() + QStringLiteral("/version/w_serveur_web.png"));
    });

    QSignalSpy affichages(&fenetre(), &w_serveur_web::affiche);
    chrono.start();
    EXPECT_EQ(fenetre().get(serveur.racine() + page, true, 5), "version = 7.2");
    // Qt's ordinary timers, the site's and the window's, may fire up to 5 % early.
    EXPECT_GE(chrono.elapsed(), 2375);
    EXPECT_LT(chrono.elapsed(), 5000) << "the reply waited for the time-out";
    EXPECT_EQ(affichages.count(), 1);
    EXPECT_GE(apparue_ms, 950) << "the window came before its second";
    EXPECT_TRUE(visible);
    EXPECT_TRUE(attente);
    EXPECT_EQ(fenetre().pg_serveur_web()->maximum(), 300);
    // The bar counts sixtieths of a second from the request's start: the window comes at 950 ms at the
    // earliest, which Qt's millisecond clock may count as 949.
    EXPECT_GE(barre, 949 * 60 / 1000);
    EXPECT_LE(barre, apparue_ms * 60 / 1000 + 1);
    EXPECT_FALSE(fenetre().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(fenetre().label_message()->text(),
              "Acquisition Internet en cours\u00A0! Merci de patienter\u00A0!");

    // After the request the window's input is the operator's again.
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
}
