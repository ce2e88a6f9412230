// The single server error window: its title by origin letter and the message without it, an error
// replaced in place, the placement on the operator window or the screen, "Fermer" hiding it or
// ending an error-report instance, and the close box that a window manager draws anyway doing the same,
// the caption of its menu button clear of the button's arrow; and the routing of texts between the two
// error windows, from the main thread and from another thread (the latest text wins, shown once).
#include "app/lancement.hpp"
#include "outils_serveur.hpp"
#include "outils_shell.hpp"
#include "server/session.hpp"
#include "tests/support/case_de_fermeture.hpp"
#include "tests/support/texte_entier.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/bouton_menu.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <thread>
#include <vector>

using namespace veldarix;

namespace {

class ErreurSimple : public test::EnvironnementServeur {
  protected:
    w_serveur_erreur_simple& fenetre() { return w_serveur_erreur_simple::instance(); }
    QString message() { return fenetre().label_message_justifie_centre()->Text; }
};

} // namespace

TEST(TitreErreurSimple, ByTheFirstCharacterCapitalsOnly) {
    const QString fichier = QStringLiteral("Veldarix\nErreur en exécution de fichier");
    const QString ligne = QStringLiteral("Veldarix Serveur\nErreur en ligne de commande");
    const QString scrutation = QStringLiteral("Veldarix Serveur\nErreur en scrutation de dossier");
    const std::pair<const char*, QString> cas[] = {
        {"Dboum", fichier},    {"Lboum", ligne},  {"Sboum", scrutation}, {"dboum", scrutation},
        {"lboum", scrutation}, {"X", scrutation}, {"", scrutation}};
    for (const auto& [texte, titre] : cas) {
        EXPECT_EQ(titre_erreur_simple(QString::fromUtf8(texte)), titre) << texte;
    }
}

TEST_F(ErreurSimple, ShowsTheMessageWithoutItsLetterAndReplacesItInPlace) {
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::fenetre_simple;
    serveur::affiche_erreur_en_fenetre(
        depose_erreur(QStringLiteral("Le fichier «\u00A0a.txt\u00A0» n'a pas pu être "
                                     "interprété\u00A0!\nCe n'est\u00A0:\n- ni un "
                                     "fichier d'état\u00A0;")));
    ASSERT_TRUE(fenetre().isVisible());
    EXPECT_FALSE(w_serveur_erreurs_liste::existe())
        << "report type 3 logs nothing and uses the single window";
    EXPECT_EQ(fenetre().label_titre()->text(),
              QStringLiteral("Veldarix Serveur\nErreur en scrutation de dossier"));
    EXPECT_TRUE(message().startsWith(QStringLiteral("Le fichier «\u00A0a.txt")));
    EXPECT_EQ(fenetre().label_titre()->geometry(), QRect(96, 30, 381, 43)) << "centred on the logo's middle";
    EXPECT_TRUE(test::montre_tout_son_texte(*fenetre().label_titre()))
        << "in whatever font the desktop prefers";
    test::enregistre(fenetre(), QStringLiteral("erreur_simple_scrutation"));

    fenetre().move(5, 7);
    const QPoint place = fenetre().pos();
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Dle fichier ouvert est vide."));
    EXPECT_EQ(fenetre().pos(), place) << "not moved";
    EXPECT_EQ(fenetre().label_titre()->text(), QStringLiteral("Veldarix\nErreur en exécution de fichier"));
    EXPECT_TRUE(test::montre_tout_son_texte(*fenetre().label_titre()));
    EXPECT_EQ(message(), QStringLiteral("le fichier ouvert est vide."));
    test::enregistre(fenetre(), QStringLiteral("erreur_simple_fichier"));
    serveur::affiche_erreur_en_fenetre(QStringLiteral("LLa commande «\u00A0-z\u00A0» est inconnue."));
    EXPECT_EQ(fenetre().label_titre()->text(),
              QStringLiteral("Veldarix Serveur\nErreur en ligne de commande"));
    test::enregistre(fenetre(), QStringLiteral("erreur_simple_ligne_commande"));
    serveur::affiche_erreur_en_fenetre(QStringLiteral("S"));
    EXPECT_TRUE(message().isEmpty());
}

// An error that the history cannot take is the single window's, which shows its message alone (it comes when
// the error does), a blocking error's reasons included: the list reads the history, which would show nothing
// of it.
TEST_F(ErreurSimple, AnErrorTheHistoryCannotTakeShowsItsMessageAndItsReasons) {
    ASSERT_TRUE(QDir().mkpath(fichier_prefs(serveur::nom_fichier_erreurs_depot) + QStringLiteral("/occupe")));
    serveur::serveur_en_erreur_bloquante = true;
    serveur::definit_serveur_erreur_dossier(QStringLiteral("Le dossier des résultats manque."));
    serveur::affiche_erreur_en_fenetre(depose_erreur(QStringLiteral("Le serveur est bloqué.")));
    ASSERT_TRUE(w_serveur_erreur_simple::existe() && fenetre().isVisible());
    EXPECT_FALSE(w_serveur_erreurs_liste::existe() && w_serveur_erreurs_liste::instance().isVisible());
    EXPECT_EQ(fenetre().label_titre()->text(),
              QStringLiteral("Veldarix Serveur\nErreur en scrutation de dossier"));
    EXPECT_EQ(message(), QStringLiteral("Le serveur est bloqué.\nRaison(s) potentielle(s)\u00A0:\n"
                                        "Le dossier des résultats manque."));
    // The history window, asked for, still offers the unblocking.
    serveur::montre_historique_erreurs();
    QTRY_VERIFY(w_serveur_erreurs_liste::existe() && w_serveur_erreurs_liste::instance().isVisible());
    EXPECT_TRUE(w_serveur_erreurs_liste::instance().bt_debloquer()->isVisible());
}

TEST_F(ErreurSimple, PlacedOnTheOperatorWindowOrTheScreenAndClosedByFermer) {
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Sun"));
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect cadre = fenetre().geometry();
    EXPECT_EQ(cadre.left(), static_cast<int>(zone.left() + (zone.width() - cadre.width()) / 2.0));
    EXPECT_EQ(cadre.top(), static_cast<int>(zone.top() + (zone.height() - cadre.height()) / 2.0));
    QTest::mouseClick(fenetre().bt_fermer(), Qt::LeftButton);
    EXPECT_FALSE(fenetre().isVisible());

    test::application_enregistree application;
    QWidget operateur;
    operateur.setGeometry(0, 0, 300, 200);
    operateur.show();
    application.app->definit_w_affichee(&operateur);
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Sdeux"));
    EXPECT_EQ(fenetre().geometry().left(), operateur.geometry().left() + (300 - 480) / 2);
    EXPECT_LT(fenetre().geometry().left(), 0) << "centred afresh even partly off the screen";
    QTest::keyClick(&fenetre(), Qt::Key_Return);
    EXPECT_FALSE(fenetre().isVisible()) << "Return presses Fermer";
    EXPECT_FALSE(application.quitte());

    app::lancement_reel = app::enum_lancement::rapport_erreur;
    application.app->definit_w_affichee(nullptr);
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Ltrois"));
    fenetre().close();
    EXPECT_TRUE(fenetre().isVisible()) << "no close box";
    QTest::mouseClick(fenetre().bt_fermer(), Qt::LeftButton);
    EXPECT_TRUE(application.quitte()) << "closing the report ends an error-report instance";
}

// The close box that a window manager draws though the window asks for none (openbox) does what "Fermer"
// does, once the close has returned: it hides the window, or ends an error-report instance.
TEST_F(ErreurSimple, TheCloseBoxDoesWhatFermerDoes) {
    const auto case_de_fermeture = [this] {
        EXPECT_FALSE(test::presse_la_case_de_fermeture(fenetre())) << "the window hides itself, never closed";
    };
    test::application_enregistree application;
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Sun"));
    case_de_fermeture();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fenetre().isVisible(); }));
    EXPECT_FALSE(application.quitte());

    app::lancement_reel = app::enum_lancement::rapport_erreur;
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Ldeux"));
    case_de_fermeture();
    EXPECT_TRUE(QTest::qWaitFor([&application] { return application.quitte(); }));
}

// The window of a start that can never hold the session names the lock file's path: read whole, wrapped
// within the message's width.
TEST_F(ErreurSimple, ThePathOfTheSessionLockIsReadWhole) {
    qputenv("VELDARIX_SHARED_DIR", partage.filePath(QStringLiteral("Documents")).toUtf8());
    ASSERT_TRUE(QDir().mkpath(serveur::chemin_verrou_session()));
    const QString obstacle = serveur::serveur_obstacle_session();
    ASSERT_TRUE(obstacle.contains(QDir::toNativeSeparators(serveur::chemin_verrou_session())))
        << obstacle.toStdString();
    serveur::affiche_erreur_en_fenetre(QStringLiteral("S") + obstacle);
    ASSERT_TRUE(fenetre().isVisible());
    EXPECT_TRUE(test::montre_tout_son_texte(*fenetre().label_message_justifie_centre()));
    test::enregistre(fenetre(), QStringLiteral("erreur_simple_chemin_long"));
}

TEST_F(ErreurSimple, FromAnotherThreadTheLatestTextIsShownOnce) {
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::fenetre_simple;
    std::thread scrutation([] {
        serveur::serveur_erreur_affiche_si_non_vierge(QStringLiteral("Spremière"));
        serveur::serveur_erreur_affiche_si_non_vierge(QStringLiteral("Sseconde"));
    });
    scrutation.join();
    EXPECT_FALSE(w_serveur_erreur_simple::existe()) << "no window touched off the main thread";
    QTRY_VERIFY(w_serveur_erreur_simple::existe() && fenetre().isVisible());
    EXPECT_EQ(message(), QStringLiteral("seconde"));
}

TEST_F(ErreurSimple, TheMenuButtonsCaptionStaysClearOfItsArrow) {
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Sun"));
    const QImage image = fenetre().bt_afficher()->grab().toImage();
    // The columns that hold ink (the caption's or the arrow's) in the button's middle rows.
    std::vector<bool> encre(static_cast<std::size_t>(image.width()));
    for (int x = 0; x < image.width(); ++x)
        for (int y = image.height() / 2 - 6; y <= image.height() / 2 + 6; ++y)
            if (qGray(image.pixel(x, y)) < 96)
                encre[static_cast<std::size_t>(x)] = true;
    // From the right edge: the frame, the arrow, then the gap before the caption's last letter.
    auto x = static_cast<int>(encre.size()) - 3;
    while (x > 0 && !encre[static_cast<std::size_t>(x)])
        --x;
    while (x > 0 && encre[static_cast<std::size_t>(x)])
        --x;
    int ecart = 0;
    for (; x > 0 && !encre[static_cast<std::size_t>(x)]; --x)
        ++ecart;
    EXPECT_GE(ecart, 3);
}

TEST_F(ErreurSimple, MenuButtonOffersTheFoldersAndTheOperatorWindow) {
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Sun"));
    fenetre().move(0, 0);
    test::choix_menu choix{QStringLiteral("Ouvrir le dossier des fichiers d'instructions erronés")};
    QTest::mouseClick(fenetre().bt_afficher(), Qt::LeftButton);
    EXPECT_EQ(choix.position, fenetre().bt_afficher()->mapToGlobal(QPoint(4, 8)));
    EXPECT_EQ(dossiers.ouverts,
              QList<QUrl>{QUrl::fromLocalFile(partage.filePath(QStringLiteral("Veldarix_Server/Errors")))});
}

TEST_F(ErreurSimple, MenuItemShowingTheMainWindowOpensTheOperatorInterfaceOfTheReport) {
    test::application_enregistree application;
    const QString item = QStringLiteral("Afficher la fenêtre principale de Veldarix");

    // A server only: its own window comes back.
    fenetres_lancement_qt fenetres;
    ASSERT_TRUE(fenetres.lance_serveur_seul());
    serveur::affiche_erreur_en_fenetre(QStringLiteral("Sun"));
    {
        test::choix_menu choix{item};
        QTest::mouseClick(fenetre().bt_afficher(), Qt::LeftButton);
        EXPECT_TRUE(choix.trouve);
    }
    EXPECT_TRUE(w_serveur_seul::instance().isVisible());
    EXPECT_EQ(application.app->w_affichee(), &w_serveur_seul::instance());
    w_serveur_seul::ferme_instance();
    application.app->definit_w_affichee(nullptr);

    // An instance started only to show an error report gets the full interface.
    app::lancement_reel = app::enum_lancement::rapport_erreur;
    {
        test::choix_menu choix{item};
        QTest::mouseClick(fenetre().bt_afficher(), Qt::LeftButton);
    }
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::toutes_fonctions);
    ASSERT_NE(shell::w_main::courante(), nullptr);
    EXPECT_TRUE(shell::w_main::courante()->isVisible());
    QTRY_COMPARE(app::stade_lancement.load(), app::enum_stade_lancement::toutes_fonctions);
    delete shell::w_main::courante();
}
