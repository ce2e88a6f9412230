// The secondary windows and the file dialogs as a person uses them, under a real window manager (openbox)
// and under none, the dialog of the result file that the table preview opens among them: each opens above
// the window it belongs to (the main window, or the server-only window)
// with the keyboard (the self-training window, a companion, leaves it in the main window), takes it when
// clicked into, closes with its button, its close box or, where no window manager draws that box, a key,
// gives the keyboard back to that window once closed (so that the next key typed, Ctrl+Q say, is not lost
// on the root window), and opens so again. And a question opened from a secondary window gives the
// keyboard back to that window.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QFile>

#include <optional>
#include <tuple>

namespace {

enum class ouverture {
    lien_historique,         // "Historique des erreurs" of the server settings pane
    erreur_de_scrutation,    // a file in the Instructions folder that is no instruction file
    lien_documentation,      // "Un serveur ? À quoi ça sert ?" of the server settings pane
    historique_serveur_seul, // "Historique des erreurs" of the server-only window
    raccourci_formation,     // Ctrl+? in the main window
    bouton_transcrire,       // "Transcrire un fichier" of the file transcription pane: the file dialog
    transcrire_apercu,       // "Transcrire" of the table preview: the dialog of the result file
};

struct fenetre_secondaire {
    const char* nom;
    ouverture comment;
    QPoint dedans;                       // a point of the window that a click leaves as it was
    std::optional<QPoint> fermer;        // its "Fermer" button, else its close box
    bool prend_le_clavier = true;        // as it opens
    const char* touche_fermer = nullptr; // a key that closes it, in place of the button or the close box
};

void PrintTo(const fenetre_secondaire& f, std::ostream* os) {
    *os << f.nom;
}

const fenetre_secondaire fenetres_a_ouvrir[] = {
    {"liste", ouverture::lien_historique, {200, 150}, QPoint(589, 404)},
    {"simple", ouverture::erreur_de_scrutation, {200, 150}, QPoint(428, 254), false},
    {"documentation", ouverture::lien_documentation, {200, 150}, std::nullopt},
    {"documentation_echap", ouverture::lien_documentation, {200, 150}, std::nullopt, true, "Escape"},
    {"liste_serveur_seul", ouverture::historique_serveur_seul, {200, 150}, QPoint(589, 404)},
    {"autoformation", ouverture::raccourci_formation, {150, 20}, std::nullopt, false},
    {"dialogue_fichier", ouverture::bouton_transcrire, {5, 5}, std::nullopt},
    {"dialogue_depuis_apercu", ouverture::transcrire_apercu, {5, 5}, std::nullopt},
};

class fenetres_secondaires
    : public programme_sur_bureau,
      public ::testing::WithParamInterface<std::tuple<gestionnaire, fenetre_secondaire>> {
  protected:
    gestionnaire sous() const override { return std::get<0>(GetParam()); }
    const fenetre_secondaire& cas() const { return std::get<1>(GetParam()); }
    int erreurs_deposees = 0;

    // The program started for the case; the window the case's window belongs to, once on screen.
    xcb_window_t demarre_pour_le_cas() {
        if (cas().comment == ouverture::historique_serveur_seul) {
            // A server-only start puts its window away; a second start asks it to show itself.
            demarre_avec({}, {QStringLiteral("-o")});
            if (!attend([this] { return QFile::exists(instructions()); }))
                return 0;
            lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
        } else {
            // The full interface on the server settings (or the file transcription pane), whose server
            // shows its errors one at a time.
            erreurs_en_message_simple();
            if (cas().comment == ouverture::bouton_transcrire)
                demarre_avec(reglages(4, "0,1,4"));
            else if (cas().comment == ouverture::transcrire_apercu)
                demarre_avec(reglages(
                    4, "0,1,4",
                    "<transcrire_fichier_cb_previsualiser>True</transcrire_fichier_cb_previsualiser>\n"));
            else
                demarre_avec(reglages(6, "0,1,6"));
        }
        const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
        return debut.size() == 1 ? debut.front().client : 0;
    }

    // The case's window, opened as the operator opens it; 0 when it does not come.
    xcb_window_t ouvre(xcb_window_t proprietaire) {
        xcb_window_t ouverte = 0;
        const auto vue = [&] { return (ouverte = seule_autre(proprietaire)) != 0; };
        if (cas().comment == ouverture::erreur_de_scrutation) {
            depose_instruction_erronee(QStringLiteral("mauvais%1.txt").arg(++erreurs_deposees));
            attend(vue, 30000);
            return ouverte;
        }
        if (cas().comment == ouverture::transcrire_apercu) {
            const QString donnees = racine.filePath(QStringLiteral("donnees.csv"));
            ecrit(donnees, "123\n456\n");
            const xcb_window_t apercu = ouvre_apercu(proprietaire, donnees);
            if (apercu == 0)
                return 0;
            // "Transcrire", at the right of the preview's bottom row once the file is read (before, the
            // same place holds "Arrêter l'importation", which offers the rows read).
            const auto dialogue_vu = [&] {
                return (ouverte = nouvelle_parmi(visibles(), {proprietaire, apercu})) != 0;
            };
            jusqu_a_ce_que(dialogue_vu, [&] { clique(apercu, {578, 430}); });
            return ouverte;
        }
        // Where the link is in the window: the pane fills the lowest 400 pixels of the main window. The
        // link (or the shortcut) is tried until the window comes: a click on the splash ends it, and the
        // menus wait for its end.
        jusqu_a_ce_que(vue, [&] {
            const QRect client = rect_client(proprietaire);
            const int haut_volet = client.height() - 400;
            switch (cas().comment) {
            case ouverture::raccourci_formation:
                // The shortcut is typed into the main window, whichever window had the keyboard before.
                xdotool(
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(proprietaire)});
                touche(QStringLiteral("ctrl+question"));
                break;
            case ouverture::lien_historique:
                clique(proprietaire, {40, haut_volet + 307});
                break;
            case ouverture::lien_documentation:
                clique(proprietaire, {60, haut_volet + 59});
                break;
            case ouverture::bouton_transcrire:
                clique(proprietaire, {548, haut_volet + 370});
                break;
            default:
                clique(proprietaire, {60, 345});
                break;
            }
        });
        return ouverte;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, fenetres_secondaires,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(fenetres_a_ouvrir)),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_secondaires, ouverte_devant_puis_rend_le_clavier) {
    const xcb_window_t proprietaire = demarre_pour_le_cas();
    ASSERT_NE(proprietaire, 0u) << programme.readAllStandardError().toStdString();

    const xcb_window_t fenetre = ouvre(proprietaire);
    ASSERT_NE(fenetre, 0u) << "the window did not open";
    EXPECT_TRUE(ouverte_devant(fenetre, proprietaire, cas().prend_le_clavier))
        << "opened " << (bureau->au_dessus(fenetre, proprietaire) ? "above" : "under")
        << " the window it belongs to, the keyboard in window " << bureau->focus();
    photographie("secondaires", "ouverte");

    clique(fenetre, cas().dedans);
    EXPECT_TRUE(attend([&] { return bureau->focus() == fenetre; })) << "a click did not give it the keyboard";
    if (cas().touche_fermer)
        touche(QLatin1String(cas().touche_fermer));
    else if (cas().fermer)
        clique(fenetre, *cas().fermer);
    else
        bureau->demande_fermeture(fenetre);
    ASSERT_TRUE(attend([&] { return visibles().size() == 1; })) << "the window did not close";
    EXPECT_TRUE(attend([&] { return bureau->focus() == proprietaire; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the window it belongs to";

    const xcb_window_t encore = ouvre(proprietaire);
    ASSERT_NE(encore, 0u) << "the window did not open again";
    EXPECT_TRUE(ouverte_devant(encore, proprietaire, cas().prend_le_clavier))
        << "opened again " << (bureau->au_dessus(encore, proprietaire) ? "above" : "under")
        << " the window it belongs to, the keyboard in window " << bureau->focus();
}

} // namespace

namespace {

// A question opened from a secondary window, on the road of a person, opens above that window with the
// keyboard; Escape, or Return, answers it, and the keyboard is back in that window. Meanwhile the main
// window never takes it: a window manager gives the keyboard of a window that closes to the window that had
// it last, and may do so after the program has asked for it elsewhere, so a main window activated on the way
// would take it back, as the race goes. The secondary windows:
// - the output window, come by Code-barres > Créer un code à barres from the keyboard (the main window keeps
//   the keyboard); a click on its box "affichage par police code-barres", its font not installed, asks
//   whether to install it;
// - the error history, come by the link of the server settings pane; a letter typed in its field of the
//   errors kept is refused in a message;
// - the list of printer resolutions, modal, come by "Autre..." of the create-one pane's resolution pop-up; a
//   letter typed in its field is refused in a message.
enum class depuis { sortie, historique, resolutions };

struct question_d_une_fenetre {
    const char* nom;
    depuis fenetre;
};

void PrintTo(const question_d_une_fenetre& q, std::ostream* os) {
    *os << q.nom;
}

const question_d_une_fenetre questions[] = {
    {"sortie", depuis::sortie}, {"historique", depuis::historique}, {"resolutions", depuis::resolutions}};

struct reponse {
    const char* touche;
};

void PrintTo(const reponse& r, std::ostream* os) {
    *os << r.touche;
}

const reponse reponses[] = {{"Escape"}, {"Return"}};

class question_secondaire
    : public programme_sur_bureau,
      public ::testing::WithParamInterface<std::tuple<gestionnaire, question_d_une_fenetre, reponse>> {
  protected:
    gestionnaire sous() const override { return std::get<0>(GetParam()); }
    depuis fenetre() const { return std::get<1>(GetParam()).fenetre; }

    // The program started for the case: the windows it shows at first (the main window first).
    std::vector<xcb_window_t> demarre_pour_le_cas() {
        std::size_t nombre = 1;
        switch (fenetre()) {
        case depuis::sortie:
            demarre_avec(reglages(0, "0"));
            break;
        case depuis::historique:
            erreurs_en_message_simple();
            demarre_avec(reglages(6, "0,1,6"));
            break;
        case depuis::resolutions:
            // The create-one pane, with the output window beside the main window.
            demarre_avec(reglages(2, "0,1,2"));
            nombre = 2;
            break;
        }
        std::vector<xcb_window_t> vues;
        for (const bureau_x11::fenetre& f : attend_fenetres(nombre))
            (f.titre == QStringLiteral("Veldarix") ? vues.insert(vues.begin(), f.client)
                                                   : vues.insert(vues.end(), f.client));
        return vues;
    }

    // The case's secondary window, opened from the main window as a person opens it, the ones shown
    // before being those known; 0 when it does not come. The menus and links are tried until it comes: a
    // click on the splash ends it, and the menus wait for its end.
    xcb_window_t ouvre_la_fenetre(const std::vector<xcb_window_t>& connues) {
        const xcb_window_t principale = connues.front();
        xcb_window_t ouverte = 0;
        const auto vue = [&] { return (ouverte = nouvelle_parmi(visibles(), connues)) != 0; };
        const qint64 pid = programme.processId();
        jusqu_a_ce_que(vue, [&] {
            const int haut_volet = rect_client(principale).height() - 400;
            switch (fenetre()) {
            case depuis::sortie:
                menu_de(principale, {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                                     QStringLiteral("Down"), QStringLiteral("Return")});
                break;
            case depuis::historique:
                clique(principale, {40, haut_volet + 307});
                break;
            case depuis::resolutions:
                // "Autre...", the last row of the resolution pop-up.
                clique(principale, {540, haut_volet + 202});
                if (attend([&] { return bureau->popup_ouvert(pid); }, 3000))
                    xdotool({QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("Return")});
                break;
            }
        });
        return ouverte;
    }

    // The question, asked from a control of the secondary window.
    void pose_la_question(xcb_window_t secondaire) {
        switch (fenetre()) {
        case depuis::sortie:
            // The box stands 89 pixels above the lower edge of the window, at its left.
            clique(secondaire, {14, rect_client(secondaire).height() - 89});
            return;
        case depuis::historique:
            // "Garder au plus [..] erreurs", at the left of the bottom row.
            clique(secondaire, {137, 405});
            break;
        case depuis::resolutions:
            clique(secondaire, {224, 50});
            break;
        }
        ASSERT_TRUE(attend([&] { return bureau->focus() == secondaire; })) << "the field took no keyboard";
        touche(QStringLiteral("a"));
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, question_secondaire,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(questions), ::testing::ValuesIn(reponses)),
                         veldarix::nom_de_cas{});

TEST_P(question_secondaire, rend_le_clavier) {
    std::vector<xcb_window_t> connues = demarre_pour_le_cas();
    ASSERT_FALSE(connues.empty()) << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = connues.front();
    const xcb_window_t secondaire = ouvre_la_fenetre(connues);
    ASSERT_NE(secondaire, 0u) << "the secondary window did not open; " << ecran();
    if (fenetre() == depuis::sortie) {
        ASSERT_TRUE(attend([&] { return bureau->focus() == principale; }))
            << "the output window came with the keyboard; " << ecran();
    }
    connues.push_back(secondaire);
    bureau->ecoute_clavier(principale);

    ASSERT_NO_FATAL_FAILURE(pose_la_question(secondaire));
    xcb_window_t question = 0;
    ASSERT_TRUE(attend([&] { return (question = nouvelle_parmi(visibles(), connues)) != 0; }))
        << "no question; " << ecran();
    EXPECT_TRUE(attend([&] {
        return bureau->au_dessus(question, secondaire) && bureau->focus() == question;
    })) << "opened "
        << (bureau->au_dessus(question, secondaire) ? "above" : "under")
        << " its window, the keyboard in window " << bureau->focus();
    photographie("clavier", "question");
    touche(QLatin1String(std::get<2>(GetParam()).touche));
    ASSERT_TRUE(attend([&] { return visibles().size() == connues.size(); })) << "the question did not close";
    EXPECT_TRUE(attend([&] { return bureau->focus() == secondaire; }))
        << "the keyboard went to window " << bureau->focus() << ", not to window " << secondaire
        << " the question came from; " << ecran();
    EXPECT_FALSE(bureau->a_pris_le_clavier(principale)) << "the main window took the keyboard meanwhile";
    photographie("clavier", "rendu");
}

} // namespace
