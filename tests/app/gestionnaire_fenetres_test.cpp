// The windowed program on a screen of its own, under a real window manager (openbox) and under none, as a
// person uses it with the mouse and the keyboard: every window opens with its frame, title bar included,
// in the available area, so that it can be dragged by its title, on large and small screens, when the
// window manager is slow to answer, and without one although one has left its traces; the table preview
// window, which greys the main window, opens above it with the keyboard, stays above it when the main
// window is clicked and when it shows again, and gives the keyboard back to it once closed; once an alert
// is answered, the keyboard is back in the window that had it; a state file handed over while an alert is
// open is asked for and restored once the alert is closed.

#include "apparitions_x11.hpp"
#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>
#include <vector>

// Found by argument-dependent lookup, in the namespace of bureau_x11.
void PrintTo(bureau_x11::temoin t, std::ostream* os) {
    *os << (t == bureau_x11::temoin::disparu ? "temoin_disparu" : "temoin_muet");
}

namespace {

// The program on a screen of its own, with what the tests of its frames and its preview do there.
class programme_a_l_ecran : public programme_sur_bureau {
  protected:
    QString donnees() const { return racine.filePath(QStringLiteral("donnees.csv")); }

    // The windows of the start (the main window and, for the create-one pane shown first, the output
    // window beside it), then the self-training window opened from the keyboard (Ctrl+?) beside them.
    std::vector<bureau_x11::fenetre> ouvre_les_trois_fenetres() {
        demarre_avec(reglages(2, "0,1,2"));
        std::vector<bureau_x11::fenetre> vues = attend_fenetres(2);
        EXPECT_EQ(vues.size(), 2u) << programme.readAllStandardError().toStdString();
        const auto principale = std::find_if(vues.begin(), vues.end(), [](const bureau_x11::fenetre& f) {
            return f.titre == QStringLiteral("Veldarix");
        });
        if (principale == vues.end())
            return {};
        xdotool(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(principale->client)});
        touche(QStringLiteral("ctrl+question"));
        vues = attend_fenetres(3);
        EXPECT_EQ(vues.size(), 3u) << "the self-training window did not open";
        return vues;
    }

    // Whether every frame lies in the available area; else what is out of it.
    ::testing::AssertionResult dans_la_zone(const std::vector<bureau_x11::fenetre>& vues) const {
        const QRect zone = bureau->zone_disponible();
        ::testing::AssertionResult resultat = ::testing::AssertionSuccess();
        for (const bureau_x11::fenetre& f : vues)
            if (!zone.contains(f.rect_cadre))
                resultat = ::testing::AssertionFailure()
                           << resultat.message() << '"' << f.titre.toStdString() << "\" framed at "
                           << en_texte(f.rect_cadre) << ", out of " << en_texte(zone) << ". ";
        return resultat;
    }
};

using sous_gestionnaire = sous_chaque_gestionnaire<programme_a_l_ecran>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, sous_gestionnaire, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

class sur_ecran : public programme_a_l_ecran, public ::testing::WithParamInterface<cas_ecran> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }
    const char* taille_ecran() const override { return GetParam().taille; }
};

INSTANTIATE_TEST_SUITE_P(Ecrans, sur_ecran,
                         ::testing::Values(cas_ecran{gestionnaire::aucun, grand_ecran},
                                           cas_ecran{gestionnaire::openbox, grand_ecran},
                                           cas_ecran{gestionnaire::openbox, "1280x800"},
                                           cas_ecran{gestionnaire::openbox, "1024x768"},
                                           cas_ecran{gestionnaire::aucun, "1024x768"}),
                         veldarix::nom_de_cas{});

TEST_P(sur_ecran, les_cadres_des_fenetres_sont_dans_la_zone_disponible) {
    const std::vector<bureau_x11::fenetre> vues = ouvre_les_trois_fenetres();
    ASSERT_EQ(vues.size(), 3u);
    EXPECT_TRUE(dans_la_zone(vues));
}

// openbox stopped while the program starts, as on a loaded desktop, and answering only once the splash
// has ended and the first content is on screen: each window is placed again in the frame it then gets.
class gestionnaire_en_retard : public programme_a_l_ecran {
  protected:
    gestionnaire sous() const override { return gestionnaire::openbox; }
};

TEST_F(gestionnaire_en_retard, les_cadres_sont_places_quand_il_repond) {
    ASSERT_EQ(::kill(static_cast<pid_t>(gestionnaire_fenetres.processId()), SIGSTOP), 0);
    demarre_avec(reglages(2, "0,1,2"));
    const bool contenu_montre = attend(
        [this] {
            return bureau->a_cree(programme.processId(),
                                  QStringLiteral(u"  Information à imprimer - Veldarix"));
        },
        30000);
    ASSERT_EQ(::kill(static_cast<pid_t>(gestionnaire_fenetres.processId()), SIGCONT), 0);
    ASSERT_TRUE(contenu_montre) << programme.readAllStandardError().toStdString();
    std::vector<bureau_x11::fenetre> vues = attend_fenetres(2);
    ASSERT_EQ(vues.size(), 2u);
    EXPECT_TRUE(attend([&] { return dans_la_zone(vues = visibles()); }, 10000))
        << dans_la_zone(vues).message();
    // Where it goes when the window manager answers at once: its title bar at the top of the area.
    for (const bureau_x11::fenetre& f : vues) {
        if (f.titre == QStringLiteral("Veldarix")) {
            EXPECT_EQ(f.rect_cadre.top(), bureau->zone_disponible().top()) << en_texte(f.rect_cadre);
        }
    }
}

// No window manager runs, but one has left its traces on the root window: no window waits for a frame that
// nobody will draw, none is asked for.
class traces_de_gestionnaire : public programme_a_l_ecran,
                               public ::testing::WithParamInterface<bureau_x11::temoin> {
  protected:
    gestionnaire sous() const override { return gestionnaire::aucun; }

    void SetUp() override {
        programme_a_l_ecran::SetUp();
        if (HasFatalFailure())
            return;
        bureau->laisse_traces_de_gestionnaire(GetParam());
        bureau->ecoute_demandes_de_cadre();
    }
};

INSTANTIATE_TEST_SUITE_P(Traces, traces_de_gestionnaire,
                         ::testing::Values(bureau_x11::temoin::disparu, bureau_x11::temoin::muet),
                         veldarix::nom_de_cas{});

TEST_P(traces_de_gestionnaire, aucun_cadre_n_est_attendu) {
    const std::vector<bureau_x11::fenetre> vues = ouvre_les_trois_fenetres();
    ASSERT_EQ(vues.size(), 3u);
    EXPECT_TRUE(dans_la_zone(vues));
    EXPECT_EQ(bureau->demandes_de_cadre(), 0);
}

// The preview window greys the main window: it opens above it with the keyboard, stays above it when the
// main window is clicked, and opens so again; once it is closed, the keyboard is back in the main window.
TEST_P(sous_gestionnaire, l_apercu_reste_au_dessus_de_la_fenetre_principale) {
    ecrit(donnees(), "123\n456\n");
    demarre_avec(reglages(
        4, "0,1,4", "<transcrire_fichier_cb_previsualiser>True</transcrire_fichier_cb_previsualiser>\n"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = debut.front().client;

    const xcb_window_t fenetre_apercu = ouvre_apercu(principale, donnees());
    ASSERT_NE(fenetre_apercu, 0u) << "no preview window";
    EXPECT_TRUE(attend([&] { return bureau->au_dessus(fenetre_apercu, principale); }));
    EXPECT_TRUE(attend([&] { return bureau->focus() == fenetre_apercu; }))
        << "the preview opened without the keyboard, which went to window " << bureau->focus();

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
    const xcb_window_t seconde = ouvre_apercu(principale, donnees());
    ASSERT_NE(seconde, 0u) << "no preview window the second time";
    EXPECT_TRUE(attend([&] { return bureau->au_dessus(seconde, principale); }))
        << "the preview shown again opened under the main window";
    EXPECT_TRUE(attend([&] { return bureau->focus() == seconde; }))
        << "the preview shown again opened without the keyboard, which went to window " << bureau->focus();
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
                vue = nouvelle_parmi(visibles(), connues);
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
    const xcb_window_t dialogue = suivante();
    ASSERT_NE(dialogue, 0u) << "no file dialog";
    const QString sauve = racine.filePath(QStringLiteral("sauve.veldarix"));
    choisit_chemin(dialogue, sauve);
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
