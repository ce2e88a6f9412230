// The windowed program on a screen of its own, under a real window manager (openbox) and under none, as a
// person uses it with the mouse and the keyboard: every window opens with its frame, title bar included,
// in the available area, so that it can be dragged by its title; the table preview window, which greys
// the main window, stays above it when the main window is clicked and when it shows again, and gives the
// keyboard back to it once closed; once an alert is answered, the keyboard is back in the window that had
// it; a state file handed over while an alert is open is asked for and restored once the alert is closed.

#include "apparitions_x11.hpp"
#include "bureau_x11.hpp"
#include "nom_de_cas.hpp"
#include "processus_sur_affichage.hpp"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class gestionnaire { aucun, openbox };

void PrintTo(gestionnaire g, std::ostream* os) {
    *os << (g == gestionnaire::openbox ? "openbox" : "aucun");
}

std::string texte(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The settings of a previous run: the welcome pane no longer shown, the tabs open and the content shown
// first, and more settings.
QByteArray reglages(int contenu, const char* onglets, const QByteArray& autres = {}) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix>\n"
           "<acceuil_cb_ne_pas_afficher_au_demarrage>True</acceuil_cb_ne_pas_afficher_au_demarrage>\n"
           "<main_contenu>" +
           QByteArray::number(contenu) + "</main_contenu>\n<onglets_contenu>" + onglets +
           "</onglets_contenu>\n" + autres + "</veldarix>\n";
}

class sous_gestionnaire : public processus_sur_affichage, public ::testing::WithParamInterface<gestionnaire> {
  protected:
    QProcess openbox;
    std::unique_ptr<bureau_x11> bureau;
    QProcess programme;

    void SetUp() override {
        // Wide enough for the self-training window, the main window and the output window side by side:
        // the main window then opens at the top of the available area.
        ecran_xvfb = QStringLiteral("1920x1200x24");
        processus_sur_affichage::SetUp();
        if (HasFatalFailure())
            return;
        bureau = std::make_unique<bureau_x11>(affichage);
        ASSERT_TRUE(bureau->connecte());
        if (GetParam() == gestionnaire::openbox) {
            prepare_dossiers();
            openbox.setProcessEnvironment(environnement_affichage());
            openbox.start(QStringLiteral("openbox"), {});
            ASSERT_TRUE(openbox.waitForStarted(5000));
            ASSERT_TRUE(attend([this] { return bureau->gestionnaire_en_place(); }))
                << openbox.readAllStandardError().toStdString();
        }
    }

    void TearDown() override {
        for (QProcess* p : {&programme, &openbox}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(10000))
                    p->kill();
                p->waitForFinished(5000);
            }
        }
        bureau.reset();
        processus_sur_affichage::TearDown();
    }

    bool avec_gestionnaire() const { return GetParam() == gestionnaire::openbox; }

    void demarre_avec(const QByteArray& reglages_precedents) {
        if (!reglages_precedents.isEmpty())
            ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0.prefs"), reglages_precedents);
        demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE), {});
        ASSERT_TRUE(programme.waitForStarted(5000));
    }

    std::vector<bureau_x11::fenetre> visibles() const {
        return bureau->fenetres_visibles(programme.processId());
    }

    // The program's windows once it shows that many, each framed where a window manager frames them.
    std::vector<bureau_x11::fenetre> attend_fenetres(std::size_t nombre) const {
        std::vector<bureau_x11::fenetre> vues;
        attend(
            [&] {
                vues = visibles();
                return vues.size() == nombre &&
                       std::all_of(vues.begin(), vues.end(), [this](const bureau_x11::fenetre& f) {
                           return f.encadree() == avec_gestionnaire();
                       });
            },
            30000);
        return vues;
    }

    // A click at that point of the window's client area.
    void clique(xcb_window_t fenetre, QPoint point) const {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(fenetre),
                 QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    }
    void touche(const QString& touches) const { xdotool({QStringLiteral("key"), touches}); }

    // The program's one window on screen besides the main window (and the one set aside), framed where a
    // window manager frames it; 0 while there is none, or more.
    xcb_window_t seule_autre(xcb_window_t principale, xcb_window_t ecartee = 0) const {
        const std::vector<bureau_x11::fenetre> vues = visibles();
        if (vues.size() != 2)
            return 0;
        for (const bureau_x11::fenetre& f : vues)
            if (f.client != principale && f.client != ecartee && f.encadree() == avec_gestionnaire())
                return f.client;
        return 0;
    }

    QString donnees() const { return racine.filePath(QStringLiteral("donnees.csv")); }

    // Transcrire ou enrichir un fichier existant, "Prévisualiser avec ce codage" ticked, then "Transcrire un
    // fichier" and the data file chosen in the file dialog: the preview window, once shown; 0 when it
    // does not come.
    xcb_window_t ouvre_apercu(xcb_window_t principale) const {
        // The pane fills the lowest 400 pixels of the main window (whose height is its final one once the
        // splash has ended); "Transcrire un fichier" is centred at (548, 370) in it. The button is clicked
        // until the file dialog comes, with the keyboard: a click on the splash ends it.
        xcb_window_t dialogue = 0;
        const auto dialogue_vu = [&] {
            dialogue = seule_autre(principale);
            return dialogue != 0 && bureau->focus() == dialogue;
        };
        for (int essai = 0; essai < 10 && !dialogue_vu(); ++essai) {
            const std::vector<bureau_x11::fenetre> vues = visibles();
            const auto fenetre = std::find_if(vues.begin(), vues.end(), [&](const bureau_x11::fenetre& f) {
                return f.client == principale;
            });
            if (fenetre != vues.end())
                clique(principale, {548, fenetre->rect_client.height() - 30});
            attend(dialogue_vu, 3000);
        }
        if (!dialogue_vu())
            return 0;
        xdotool({QStringLiteral("type"), donnees()});
        touche(QStringLiteral("Return"));
        xcb_window_t montree = 0;
        attend([&] { return (montree = seule_autre(principale, dialogue)) != 0; }, 30000);
        return montree;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, sous_gestionnaire,
                         ::testing::Values(gestionnaire::aucun, gestionnaire::openbox),
                         veldarix::nom_de_cas{});

// The windows of the start (the main window and, for the create-one pane shown first, the output window
// beside it), then the self-training window opened from the keyboard (Ctrl+?) beside them.
TEST_P(sous_gestionnaire, les_cadres_des_fenetres_sont_dans_la_zone_disponible) {
    demarre_avec(reglages(2, "0,1,2"));
    std::vector<bureau_x11::fenetre> vues = attend_fenetres(2);
    ASSERT_EQ(vues.size(), 2u) << programme.readAllStandardError().toStdString();
    const auto principale = std::find_if(vues.begin(), vues.end(), [](const bureau_x11::fenetre& f) {
        return f.titre == QStringLiteral("Veldarix");
    });
    ASSERT_NE(principale, vues.end());
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(principale->client)});
    touche(QStringLiteral("ctrl+question"));
    vues = attend_fenetres(3);
    ASSERT_EQ(vues.size(), 3u) << "the self-training window did not open";

    const QRect zone = bureau->zone_disponible();
    for (const bureau_x11::fenetre& f : vues)
        EXPECT_TRUE(zone.contains(f.rect_cadre)) << '"' << f.titre.toStdString() << "\" framed at "
                                                 << texte(f.rect_cadre) << ", out of " << texte(zone);
}

// The preview window greys the main window: it stays above it when the main window is clicked, and when it
// shows again; once it is closed, the keyboard is back in the main window.
TEST_P(sous_gestionnaire, l_apercu_reste_au_dessus_de_la_fenetre_principale) {
    ecrit(donnees(), "123\n456\n");
    demarre_avec(reglages(
        4, "0,1,4", "<transcrire_fichier_cb_previsualiser>True</transcrire_fichier_cb_previsualiser>\n"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = debut.front().client;

    const xcb_window_t fenetre_apercu = ouvre_apercu(principale);
    ASSERT_NE(fenetre_apercu, 0u) << "no preview window";
    EXPECT_TRUE(attend([&] { return bureau->au_dessus(fenetre_apercu, principale); }));

    // A click on the left edge of the main window, which the preview, lower and to the right, leaves
    // uncovered.
    clique(principale, {8, 300});
    if (avec_gestionnaire()) {
        ASSERT_TRUE(bureau->synchronise_gestionnaire());
    }
    EXPECT_TRUE(bureau->au_dessus(fenetre_apercu, principale))
        << "a click on the main window put the preview behind it";

    // "Annuler" (centred at (480, 430) in the window): the keyboard is back in the main window. Then the
    // preview a second time.
    clique(fenetre_apercu, {480, 430});
    ASSERT_TRUE(attend([&] { return visibles().size() == 1; })) << "the preview did not close";
    EXPECT_TRUE(attend([&] { return bureau->focus() == principale; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the main window";
    const xcb_window_t seconde = ouvre_apercu(principale);
    ASSERT_NE(seconde, 0u) << "no preview window the second time";
    EXPECT_TRUE(attend([&] { return bureau->au_dessus(seconde, principale); }))
        << "the preview shown again opened under the main window";
}

// With the create-one pane showing 333, the state is saved from the keyboard (Fichier > Enregistrer l'état
// du logiciel sous…, the file named in the file dialog) and the alert that says so is left open; then a
// second start hands over a state file whose datum is 111. The order waits: the alert keeps the keyboard,
// and once it is answered the restore question comes; OK restores the state, whose datum the quit then
// writes. No dialog is run while it is still open.
TEST_P(sous_gestionnaire, un_etat_confie_pendant_une_alerte_est_restaure_apres_elle) {
    // The state handed over: the preferences written by the quit of a run whose datum is 111 (the start-up
    // measuring switch ends that run once its main window is idle).
    const QString fichier_preferences = preferences() + QStringLiteral("/Veldarix_6.1_0.prefs");
    const QString etat = racine.filePath(QStringLiteral("etat.veldarix"));
    ecrit(fichier_preferences, reglages(2, "0,1,2", "<unique_tf_entree_mono>111</unique_tf_entree_mono>\n"));
    variables_en_plus.insert(QStringLiteral("VELDARIX_MESURE_DEMARRAGE"),
                             racine.filePath(QStringLiteral("mesure")));
    const issue_processus memorise = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
    ASSERT_EQ(memorise.code, 0) << memorise.erreurs.toStdString();
    variables_en_plus.remove(QStringLiteral("VELDARIX_MESURE_DEMARRAGE"));
    ASSERT_TRUE(QFile::rename(fichier_preferences, etat));

    demarre_avec(reglages(2, "0,1,2", "<unique_tf_entree_mono>333</unique_tf_entree_mono>\n"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(2);
    ASSERT_EQ(debut.size(), 2u) << programme.readAllStandardError().toStdString();
    std::vector<xcb_window_t> connues;
    for (const bureau_x11::fenetre& f : debut)
        connues.push_back(f.client);
    // The program's window that comes next, once it has the keyboard; 0 when none comes.
    const auto suivante = [&] {
        xcb_window_t vue = 0;
        attend(
            [&] {
                vue = 0;
                for (const bureau_x11::fenetre& f : visibles())
                    if (std::find(connues.begin(), connues.end(), f.client) == connues.end() &&
                        f.encadree() == avec_gestionnaire())
                        vue = f.client;
                return vue != 0 && bureau->focus() == vue;
            },
            30000);
        connues.push_back(vue);
        return vue;
    };

    const auto principale = std::find_if(debut.begin(), debut.end(), [](const bureau_x11::fenetre& f) {
        return f.titre == QStringLiteral("Veldarix");
    });
    ASSERT_NE(principale, debut.end());
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(principale->client)});
    xdotool({QStringLiteral("key"), QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
             QStringLiteral("Return")});
    ASSERT_NE(suivante(), 0u) << "no file dialog";
    const QString sauve = racine.filePath(QStringLiteral("sauve.veldarix"));
    xdotool({QStringLiteral("type"), sauve});
    touche(QStringLiteral("Return"));
    const xcb_window_t alerte = suivante();
    ASSERT_NE(alerte, 0u) << "no alert with the keyboard";
    EXPECT_TRUE(QFileInfo::exists(sauve));
    apparitions_x11 apparitions(affichage, alerte);

    const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {etat});
    EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
    ASSERT_TRUE(attend([&] { return QDir(instructions()).entryList(QDir::Files | QDir::Hidden).isEmpty(); }))
        << "the order was not taken";
    EXPECT_EQ(bureau->focus(), alerte) << "the open alert lost the keyboard";

    // The alert answered, the question comes with the keyboard; OK, then the word that the state is
    // restored.
    for (const char* etape : {"the question", "the word that the state is restored"}) {
        touche(QStringLiteral("Return"));
        ASSERT_TRUE(apparitions.attend(XCB_UNMAP_NOTIFY)) << "the alert did not close before " << etape;
        ASSERT_TRUE(apparitions.attend(XCB_MAP_NOTIFY)) << etape << " did not come";
        ASSERT_TRUE(attend([&] { return bureau->focus() == alerte; }))
            << etape << " came without the keyboard";
    }
    touche(QStringLiteral("Return"));
    EXPECT_TRUE(apparitions.attend(XCB_UNMAP_NOTIFY));

    EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
    ASSERT_TRUE(programme.waitForFinished(20000));
    const QByteArray erreurs = programme.readAllStandardError();
    EXPECT_EQ(programme.exitCode(), 0) << erreurs.toStdString();
    EXPECT_FALSE(erreurs.contains("Recursive")) << erreurs.toStdString();
    EXPECT_TRUE(lit(fichier_preferences).contains("<unique_tf_entree_mono>111<"))
        << lit(fichier_preferences).toStdString();
}

// At the first start, the site announces a newer version: an alert says so over the main window. Once it
// is answered from the keyboard, the keyboard is back in the main window: the next key typed goes there,
// not to the root window.
TEST_P(sous_gestionnaire, apres_une_alerte_le_clavier_revient_a_la_fenetre) {
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost, 0));
    racine_site = QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort());
    demarre_avec({});
    // The start waits for the site's answer with its main window on screen.
    ASSERT_TRUE(site.waitForNewConnection(30000)) << programme.readAllStandardError().toStdString();
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u);
    const xcb_window_t principale = debut.front().client;
    QTcpSocket* client = site.nextPendingConnection();
    QByteArray requete;
    while (!requete.contains("\r\n\r\n") && client->waitForReadyRead(5000))
        requete += client->readAll();
    client->write("HTTP/1.1 200 OK\r\nContent-Length: 13\r\nConnection: close\r\n\r\nversion = 7.0");
    client->waitForBytesWritten(5000);
    client->disconnectFromHost();

    xcb_window_t alerte = 0;
    ASSERT_TRUE(attend(
        [&] {
            alerte = seule_autre(principale);
            return alerte != 0 && bureau->focus() == alerte;
        },
        30000))
        << "no alert with the keyboard";
    touche(QStringLiteral("Return"));
    ASSERT_TRUE(attend([&] { return visibles().size() == 1; })) << "the alert stayed";
    EXPECT_TRUE(attend([&] { return bureau->focus() == principale; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the main window";
}

} // namespace
