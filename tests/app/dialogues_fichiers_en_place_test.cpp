// The file and folder dialogs where the window they belong to stands, under a real window manager (openbox)
// and under none: with the main window moved to the lower right of the screen as soon as it shows (where it
// stays while the program starts), each dialog opens centred on it, inside the available area, and a save
// dialog's own question (replace the existing file?) opens centred on the dialog. The dialogs: the state
// files' (Fichier > Enregistrer l'état du logiciel sous… and Restaurer un état enregistré du logiciel…), the
// data file of "Transcrire un fichier", the file of "Créer un fichier", the instruction file of Serveur >
// Exécuter un fichier d'instructions, and the folder of a font saved as a file, which belongs to no window
// (it is modal to the whole program): asked for by the output window's font question, it centres on the main
// window, the window the user works in. The pictures of each step are written under
// captures/app/dialogues_en_place. Once cancelled, each gives the keyboard back to the window it came from.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

enum class dialogue {
    etat_enregistre,
    etat_restaure,
    donnees_a_transcrire,
    fichier_a_creer,
    instructions_a_executer,
    dossier_des_polices,
};

struct cas_dialogue {
    const char* nom;
    dialogue d;
    // For a save dialog, the name of a file that exists, typed in it: the dialog asks whether to replace it.
    const char* existant = nullptr;
};

void PrintTo(const cas_dialogue& c, std::ostream* os) {
    *os << c.nom;
}

const cas_dialogue dialogues[] = {
    {"etat_enregistre", dialogue::etat_enregistre, "existant.veldarix"},
    {"etat_restaure", dialogue::etat_restaure},
    {"donnees", dialogue::donnees_a_transcrire},
    {"fichier_a_creer", dialogue::fichier_a_creer, "existant.txt"},
    {"instructions", dialogue::instructions_a_executer},
    {"dossier_polices", dialogue::dossier_des_polices},
};

class dialogues_en_place : public programme_sur_bureau,
                           public ::testing::WithParamInterface<std::tuple<gestionnaire, cas_dialogue>> {
  protected:
    gestionnaire sous() const override { return std::get<0>(GetParam()); }
    const cas_dialogue& cas() const { return std::get<1>(GetParam()); }
    void photographie(const char* etape) { programme_sur_bureau::photographie("dialogues_en_place", etape); }

    // The program started on the pane the dialog comes from: the windows it shows first, the main window
    // first; empty when they do not come.
    std::vector<xcb_window_t> demarre_pour_le_cas() {
        std::size_t nombre = 1;
        switch (cas().d) {
        case dialogue::etat_enregistre:
        case dialogue::etat_restaure:
        case dialogue::instructions_a_executer:
            demarre_avec(reglages(0, "0"));
            break;
        case dialogue::donnees_a_transcrire:
            demarre_avec(reglages(4, "0,1,4"));
            break;
        case dialogue::fichier_a_creer:
            // Three rows of EAN-13 from 400638133393 on.
            demarre_avec(reglages(5, "0,1,5",
                                  "<creer_fichier_tf_gauche>400638</creer_fichier_tf_gauche>\n"
                                  "<creer_fichier_tf_variable>133393</creer_fichier_tf_variable>\n"
                                  "<creer_fichier_tf_increment>1</creer_fichier_tf_increment>\n"
                                  "<creer_fichier_tf_nb_lignes>3</creer_fichier_tf_nb_lignes>\n"));
            break;
        case dialogue::dossier_des_polices:
            // The create-one pane with its datum, and the output window beside the main window.
            demarre_avec(
                reglages(2, "0,1,2", "<unique_tf_entree_mono>400638133393</unique_tf_entree_mono>\n"));
            nombre = 2;
            break;
        }
        std::vector<xcb_window_t> vues;
        for (const bureau_x11::fenetre& f : attend_fenetres(nombre))
            (f.titre == titre_principale ? vues.insert(vues.begin(), f.client)
                                         : vues.insert(vues.end(), f.client));
        return vues.size() == nombre ? vues : std::vector<xcb_window_t>();
    }

    // Whether the main window stands in the lower right quarter of the available area.
    bool en_bas_a_droite(xcb_window_t principale) const {
        const QRect zone = bureau->zone_disponible();
        const QRect client = rect_client(principale);
        return client.left() > zone.center().x() && client.top() > zone.center().y();
    }

    // The main window dragged to the lower right of the available area as soon as it shows drawn, as a
    // person moves it while the program starts; whether it stands there.
    bool deplacee_en_bas_a_droite(xcb_window_t principale) const {
        if (!attend([&] { return bureau->peinte(rect_client(principale)); }))
            return false;
        laisse_faire_le_gestionnaire();
        const QRect zone = bureau->zone_disponible();
        const std::optional<bureau_x11::fenetre> vue = titree(titre_principale);
        if (!vue)
            return false;
        const QPoint coin =
            zone.bottomRight() - QPoint(vue->rect_cadre.width(), vue->rect_cadre.height()) - QPoint(20, 20);
        xdotool({QStringLiteral("windowmove"), QString::number(principale), QString::number(coin.x()),
                 QString::number(coin.y())});
        return attend([&] { return en_bas_a_droite(principale); });
    }

    // The case's dialog, opened as a person opens it, the windows on screen being those known; 0 when it
    // does not come with the keyboard. Each way is tried until the dialog comes: the menus and the panes'
    // buttons wait for the end of the splash.
    xcb_window_t ouvre_dialogue(const std::vector<xcb_window_t>& connues) {
        const xcb_window_t principale = connues.front();
        if (cas().d == dialogue::donnees_a_transcrire)
            return ouvre_dialogue_fichier(principale);
        if (cas().d == dialogue::dossier_des_polices)
            return ouvre_dossier_des_polices(connues);
        xcb_window_t ouvert = 0;
        const auto vu = [&] {
            ouvert = nouvelle_parmi(visibles(), connues);
            return ouvert != 0 && bureau->focus() == ouvert;
        };
        jusqu_a_ce_que(vu, [&] {
            if (nouvelle_parmi(visibles(), connues) == 0) {
                switch (cas().d) {
                case dialogue::etat_enregistre:
                    menu_de(principale,
                            {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
                    break;
                case dialogue::etat_restaure:
                    menu_de(principale, {QStringLiteral("Down"), QStringLiteral("Down"),
                                         QStringLiteral("Down"), QStringLiteral("Return")});
                    break;
                case dialogue::instructions_a_executer:
                    // Serveur's last item.
                    menu_de(principale,
                            {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
                             QStringLiteral("Up"), QStringLiteral("Return")});
                    break;
                default:
                    // "Créer un fichier", the pane's main button.
                    donne_clavier(principale);
                    touche(QStringLiteral("Return"));
                    break;
                }
            }
        });
        return vu() ? ouvert : 0;
    }

    // The output window's box "affichage par police code-barres" clicked, the font not being installed: the
    // question offers, in the menu of its button "Installer" (the control after the one that has the
    // keyboard), to save the font as a file, which asks for a folder.
    xcb_window_t ouvre_dossier_des_polices(const std::vector<xcb_window_t>& connues) {
        const xcb_window_t sortie = connues.back();
        xcb_window_t question = 0;
        const auto question_vue = [&] {
            question = nouvelle_parmi(visibles(), connues);
            return question != 0 && bureau->focus() == question;
        };
        jusqu_a_ce_que(question_vue, [&] {
            if (nouvelle_parmi(visibles(), connues) == 0)
                clique(sortie, {14, rect_client(sortie).height() - 89});
        });
        if (!question_vue())
            return 0;
        touche(QStringLiteral("Tab"));
        touche(QStringLiteral("space"));
        if (!attend([&] { return bureau->popup_ouvert(programme.processId()); }, 5000))
            return 0;
        touche(QStringLiteral("Up"));
        touche(QStringLiteral("Return"));
        std::vector<xcb_window_t> avant = connues;
        avant.push_back(question);
        xcb_window_t ouvert = 0;
        attend([&] {
            ouvert = nouvelle_parmi(visibles(), avant);
            return ouvert != 0 && bureau->focus() == ouvert;
        });
        return ouvert;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, dialogues_en_place,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(dialogues)),
                         veldarix::nom_de_cas{});

TEST_P(dialogues_en_place, centre_sur_sa_fenetre) {
    std::vector<xcb_window_t> connues = demarre_pour_le_cas();
    ASSERT_FALSE(connues.empty()) << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = connues.front();
    ASSERT_TRUE(deplacee_en_bas_a_droite(principale)) << "the main window did not move; " << ecran();

    const xcb_window_t dialogue = ouvre_dialogue(connues);
    ASSERT_NE(dialogue, 0u) << "the dialog did not open with the keyboard; " << ecran();
    // Moved while the program started, the main window stays where the user put it.
    EXPECT_TRUE(en_bas_a_droite(principale)) << "the main window went back; " << ecran();
    EXPECT_TRUE(centree_sur(dialogue, principale));
    photographie("dialogue");

    if (cas().existant != nullptr) {
        const QString existant = racine.filePath(QLatin1String(cas().existant));
        ecrit(existant, "");
        choisit_chemin(dialogue, existant);
        connues.push_back(dialogue);
        xcb_window_t question = 0;
        ASSERT_TRUE(attend([&] { return (question = nouvelle_parmi(visibles(), connues)) != 0; }))
            << "no question on a file that exists; " << ecran();
        EXPECT_TRUE(centree_sur(question, dialogue));
        photographie("question");
        // "Non": the dialog stays, and is cancelled.
        touche(QStringLiteral("Escape"));
        ASSERT_TRUE(attend([&] { return rect_client(question).isEmpty() && bureau->focus() == dialogue; }))
            << "the question did not give the keyboard back to the dialog; " << ecran();
    }
    touche(QStringLiteral("Escape"));
    EXPECT_TRUE(attend([&] { return rect_client(dialogue).isEmpty(); })) << "the dialog stayed; " << ecran();
    // The keyboard goes back to the window the dialog came from: the output window, whose question asked
    // for the folder, or the main window.
    const xcb_window_t origine = cas().d == dialogue::dossier_des_polices ? connues.at(1) : principale;
    EXPECT_TRUE(attend([&] { return bureau->focus() == origine; }))
        << "the keyboard went to window " << bureau->focus() << ", not to window " << origine
        << " the dialog came from; " << ecran();
}

} // namespace
