// The alerts and questions where the window they belong to stands, on the road of a person, under no window
// manager and under those of the desktops people use (openbox, metacity, xfwm4, KWin): each opens centred on
// that window, inside the available area, with the keyboard, and once answered gives the keyboard back to
// that window. Each road is walked several times, all in one start, their panes' tabs clicked in turn: a
// place worked out of a frame read at the wrong moment, or a keyboard asked for before the window manager has
// given it, goes wrong one time in a few.
// - the create-one pane, a datum whose check digit is wrong and Return ("Coder"), ten times: the alert on the
//   main window, the keyboard back in the pane, where the next Return codes again;
// - the output window's box "affichage par police code-barres", the font not installed: the question on the
//   output window, answered by Escape, five times;
// - the table preview of a file of more than 64 columns: its alert (the display limited to the first 64) on
//   the preview; answered by Return, the keyboard is back in the preview, so that the next Return presses
//   its "Transcrire": the result file's dialog comes with the keyboard. Three times;
// - the automatic font pane, the program unable to write the computer's font folder (mounted read-only for
//   it alone, which needs root): the choice of installing the current font in "dossier Veldarix ordinateur"
//   is refused in a question on the main window, answered by Return ("Ne pas installer"), five times.
// The pictures of the first showing of each road are written under captures/app/alertes_en_place.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QImage>
#include <QPoint>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The computer's font folder, which the program cannot write.
const QString polices_ordinateur = QStringLiteral("/usr/local/share/fonts");

// The tabs open, in the strip's order: the create-one pane's, the file pane's, the automatic font pane's.
constexpr std::size_t onglets_ouverts = 3;
constexpr std::size_t onglet_fichier = 1;
constexpr std::size_t onglet_polices = 2;

class alertes_en_place : public sous_chaque_gestionnaire<programme_sur_bureau> {
  protected:
    xcb_window_t principale = 0;
    xcb_window_t sortie = 0;

    // The program started on the create-one pane, the computer's font folder read-only for it where the
    // test runs as root: the main window and the output window beside it. False when they do not come.
    bool demarre() {
        // EAN-13, whose check digit is 1; the data file's columns delimited by tabulations, the first one
        // transcribed, the preview ticked.
        const QByteArray precedents = reglages(
            2, "2,4,8",
            "<unique_tf_entree_mono>4006381333932</unique_tf_entree_mono>\n"
            "<transcrire_fichier_popup_delimiteur_origine>1</transcrire_fichier_popup_delimiteur_origine>\n"
            "<transcrire_fichier_tf_numero_colonne>1</transcrire_fichier_tf_numero_colonne>\n"
            "<transcrire_fichier_cb_previsualiser>True</transcrire_fichier_cb_previsualiser>\n");
        if (::geteuid() == 0) {
            ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0.prefs"), precedents);
            // In a mount namespace of its own, where the computer's font folder is read-only: the program
            // runs as root, which may write it anywhere else.
            const QString lecture_seule = QStringLiteral(
                R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@")");
            demarre_sur_affichage(programme, QStringLiteral("unshare"),
                                  {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                                   lecture_seule, QStringLiteral("sh"), polices_ordinateur,
                                   QStringLiteral(VELDARIX_EXECUTABLE)});
            if (!programme.waitForStarted(5000))
                return false;
        } else {
            demarre_avec(precedents);
        }
        return releve_fenetres(2);
    }

    // The main window, and the output window when that many are on screen. False when they do not come.
    bool releve_fenetres(std::size_t nombre) {
        principale = sortie = 0;
        for (const bureau_x11::fenetre& f : attend_fenetres(nombre))
            (f.titre == titre_principale ? principale : sortie) = f.client;
        return principale != 0 && (nombre == 1 || sortie != 0);
    }

    // The pane of that tab shown, with that many windows of the program on screen. The main window is given
    // the keyboard first: inactive, it draws its tabs' close boxes, by which they are found, greyed.
    void montre_volet(std::size_t onglet, std::size_t nombre) {
        donne_clavier(principale);
        const bool deja_en_echec = ::testing::Test::HasFailure();
        clique_onglet(principale, onglet, onglets_ouverts);
        if (!deja_en_echec && ::testing::Test::HasFailure())
            photographie("alertes_en_place", "sans_onglets");
        ASSERT_TRUE(releve_fenetres(nombre)) << "the pane's windows did not come; " << ecran();
    }

    // The alert or question that what is done brings, the windows on screen being those known: on screen
    // above the window it belongs to, with the keyboard, centred on it inside the available area. The
    // alert; 0 when it does not come.
    xcb_window_t attend_alerte(const std::vector<xcb_window_t>& connues, xcb_window_t proprietaire,
                               const std::string& etape) {
        SCOPED_TRACE(etape);
        xcb_window_t alerte = 0;
        const auto vue = [&] {
            alerte = nouvelle_parmi(visibles(), connues);
            return alerte != 0 && bureau->focus() == alerte;
        };
        if (!attend(vue)) {
            photographie("alertes_en_place", ("sans alerte " + etape).c_str());
            ADD_FAILURE() << "no alert with the keyboard; " << ecran();
            return 0;
        }
        EXPECT_TRUE(attend([&] { return bureau->au_dessus(alerte, proprietaire); }))
            << "the alert stays under its window; " << ecran();
        const ::testing::AssertionResult centree = centree_sur(alerte, proprietaire);
        EXPECT_TRUE(centree);
        if (etape.ends_with(" 1") || !centree)
            photographie("alertes_en_place", etape.c_str());
        return alerte;
    }

    // The alert answered by that key: it goes, and the keyboard is back in the window it belongs to.
    void repond(xcb_window_t alerte, xcb_window_t proprietaire, const char* touche_reponse) {
        touche(QLatin1String(touche_reponse));
        ASSERT_TRUE(attend([&] { return rect_client(alerte).isEmpty(); })) << "the alert stayed; " << ecran();
        EXPECT_TRUE(attend([&] { return bureau->focus() == proprietaire; }))
            << "the keyboard went to window " << bureau->focus() << ", not to window " << proprietaire
            << " the alert came from; " << ecran();
    }

    // The create-one pane's field clicked, then, ten times, Return: "Coder" refuses the datum in an alert on
    // the main window, and Return answers it, the keyboard back in the field.
    void donnee_erronee() {
        // The pane fills the lowest 400 pixels of the window; the field is 138 pixels down it.
        clique(principale, {300, rect_client(principale).height() - 400 + 149});
        ASSERT_TRUE(attend([&] { return bureau->focus() == principale; })) << "the field took no keyboard";
        for (int fois = 1; fois <= 10; ++fois) {
            touche(QStringLiteral("Return"));
            const xcb_window_t alerte =
                attend_alerte({principale, sortie}, principale, "donnee " + std::to_string(fois));
            ASSERT_NE(alerte, 0u);
            ASSERT_NO_FATAL_FAILURE(repond(alerte, principale, "Return"));
        }
    }

    // The output window's font box, and the screen around it.
    QPoint case_police() const { return {14, rect_client(sortie).height() - 89}; }
    QImage case_police_a_l_ecran() const {
        const QRect client = rect_client(sortie);
        return bureau->ecran().copy(QRect(client.topLeft() + case_police() - QPoint(8, 8), QSize(17, 17)));
    }

    // The output window's font box clicked, five times: the question on the output window, answered by
    // Escape; answered, the box stays ticked, and is unticked again. Each click comes once the window manager
    // has handled what came before, and the next one once the box is drawn unticked, as a user sees it: a
    // click that came while the window manager still handled the one before was lost (KWin).
    void question_police() {
        for (int fois = 1; fois <= 5; ++fois) {
            laisse_faire_le_gestionnaire();
            clique(sortie, case_police());
            const xcb_window_t question =
                attend_alerte({principale, sortie}, sortie, "question " + std::to_string(fois));
            ASSERT_NE(question, 0u);
            ASSERT_NO_FATAL_FAILURE(repond(question, sortie, "Escape"));
            laisse_faire_le_gestionnaire();
            // The box as the program draws it now: on a busy machine, the screen could still show it
            // unticked.
            ASSERT_TRUE(bureau->attend_peinture({sortie})) << ecran();
            const QImage cochee = case_police_a_l_ecran();
            clique(sortie, case_police());
            ASSERT_TRUE(attend([&] { return case_police_a_l_ecran() != cochee; }))
                << "the box was not drawn unticked; " << ecran();
        }
    }

    // The automatic font pane's pop-up "Au lancement de Veldarix" set, five times, to install the current
    // font in the computer's product folder: refused in a question on the main window, answered by Return
    // ("Ne pas installer"), which sets the pop-up back to its first row.
    void refus_ordinateur() {
        const qint64 pid = programme.processId();
        for (int fois = 1; fois <= 5; ++fois) {
            // The pop-up stands 174 pixels down the pane, which fills the lowest 400 pixels of the window. It
            // is clicked until it opens: a click on the splash ends it.
            for (int essai = 0; essai < 10 && !bureau->popup_ouvert(pid); ++essai) {
                clique(principale, {320, rect_client(principale).height() - 400 + 186});
                attend([&] { return bureau->popup_ouvert(pid); }, 3000);
            }
            if (!bureau->popup_ouvert(pid)) {
                photographie("alertes_en_place", "sans_popup");
                FAIL() << "the pop-up did not open; " << ecran();
            }
            touche(QStringLiteral("Down"));
            touche(QStringLiteral("Return"));
            const xcb_window_t question =
                attend_alerte({principale, sortie}, principale, "refus " + std::to_string(fois));
            ASSERT_NE(question, 0u);
            ASSERT_NO_FATAL_FAILURE(repond(question, principale, "Return"));
        }
    }

    // Three times: the preview of a file of 70 columns, whose alert comes on the preview; answered by Return,
    // the keyboard is in the preview, and the next Return presses "Transcrire": the result file's dialog
    // comes with the keyboard.
    void apercu_colonnes() {
        // EAN-13 data, which the pane transcribes.
        QByteArray ligne = "400638133393";
        for (int colonne = 2; colonne <= 70; ++colonne)
            ligne += "\t400638133393";
        const QString donnees = racine.filePath(QStringLiteral("colonnes.txt"));
        ecrit(donnees, ligne + '\n' + ligne + '\n');
        for (int fois = 1; fois <= 3; ++fois) {
            const std::string etape = "apercu " + std::to_string(fois);
            const xcb_window_t dialogue = ouvre_dialogue_fichier(principale);
            ASSERT_NE(dialogue, 0u) << "the data file dialog did not come; " << ecran();
            choisit_chemin(dialogue, donnees);
            // The preview and its alert, the smaller of the two.
            xcb_window_t apercu = 0;
            ASSERT_TRUE(attend([&] {
                std::vector<bureau_x11::fenetre> venues;
                for (const bureau_x11::fenetre& f : visibles())
                    if (f.client != principale && f.client != dialogue && f.encadree() == avec_gestionnaire())
                        venues.push_back(f);
                if (venues.size() != 2)
                    return false;
                const bool premiere = venues[0].rect_client.width() > venues[1].rect_client.width();
                apercu = venues[premiere ? 0 : 1].client;
                return true;
            })) << "the preview and its alert did not come; "
                << ecran() << (photographie("alertes_en_place", "sans_alerte"), "");
            const xcb_window_t alerte = attend_alerte({principale, apercu}, apercu, etape);
            ASSERT_NE(alerte, 0u);
            ASSERT_NO_FATAL_FAILURE(repond(alerte, apercu, "Return"));

            touche(QStringLiteral("Return"));
            xcb_window_t resultat = 0;
            ASSERT_TRUE(attend([&] {
                resultat = nouvelle_parmi(visibles(), {principale, apercu});
                return resultat != 0 && bureau->focus() == resultat;
            })) << "Return in the preview did not press \"Transcrire\": no dialog came with the keyboard; "
                << ecran();
            // The result file's dialog left by Escape: the transcription is given up, and the preview goes.
            // Pressed again while the dialog stays: on a busy machine a key may reach the dialog before it
            // reads keys.
            for (int essai = 0; essai < 5 && !rect_client(resultat).isEmpty(); ++essai) {
                touche(QStringLiteral("Escape"));
                attend([&] { return rect_client(resultat).isEmpty(); }, 5000);
            }
            ASSERT_TRUE(attend([&] { return rect_client(apercu).isEmpty(); }, 30000))
                << "the preview stayed; " << ecran();
            ASSERT_TRUE(attend([&] { return visibles().size() == 1; })) << ecran();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, alertes_en_place, ::testing::ValuesIn(gestionnaires_des_bureaux),
                         veldarix::nom_de_cas{});

TEST_P(alertes_en_place, centrees_sur_leur_fenetre_puis_rendent_le_clavier) {
    ASSERT_TRUE(demarre()) << "the program's windows did not come; "
                           << programme.readAllStandardError().toStdString();
    {
        SCOPED_TRACE("the create-one pane");
        donnee_erronee();
        question_police();
    }
    {
        SCOPED_TRACE("the file pane");
        ASSERT_NO_FATAL_FAILURE(montre_volet(onglet_fichier, 1));
        apercu_colonnes();
    }
    if (::geteuid() == 0) {
        SCOPED_TRACE("the automatic font pane");
        ASSERT_NO_FATAL_FAILURE(montre_volet(onglet_polices, 2));
        refus_ordinateur();
    }
}

} // namespace
