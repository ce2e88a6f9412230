// The keyboard when a pane comes, in the real program on a screen of its own, under openbox and under no
// window manager: the create-one pane shown with its datum and the keyboard in its field, then
// - Fichier > Transcrire ou enrichir… from the keyboard and Return: the file dialog of "Transcrire un
//   fichier" opens, with the keyboard (no link followed out of the pane);
// - Ctrl+I, then 7, 7 and Tab typed on the about pane, a click on it back to the create-one pane, and the
//   quit: the datum written with the settings is the one the user typed, nothing more.
// And, under no window manager and those of the desktops, in one start on the create-one pane, where no
// control has the keyboard: each pane whose Return pushes a main button reached from the keyboard (Alt+F,
// arrows, Return), then Return: "Transcrire un fichier" opens its file dialog, "Coder" its alert on the
// datum's letter, "Créer un fichier" its alert on the empty fields, each with the keyboard; Escape closes it.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"
#include "tests/support/impression_qt.hpp"

namespace {

const QString datum = QStringLiteral("400638133393");

class clavier_des_volets : public sous_chaque_gestionnaire<programme_sur_bureau> {
  protected:
    // The program on the create-one pane with the datum; the keyboard put in the field by a click. The
    // main window; 0 when it does not come.
    xcb_window_t demarre_dans_le_champ() {
        demarre_avec(
            reglages(2, "0,1,2", "<unique_tf_entree_mono>" + datum.toUtf8() + "</unique_tf_entree_mono>\n"));
        // The main window and the output window beside it.
        const std::vector<bureau_x11::fenetre> debut = attend_fenetres(2);
        for (const bureau_x11::fenetre& f : debut) {
            if (f.titre != QStringLiteral("Veldarix"))
                continue;
            // The pane fills the lowest 400 pixels of the window; the field is 138 pixels down it.
            clique(f.client, {300, rect_client(f.client).height() - 400 + 149});
            EXPECT_TRUE(attend([&] { return bureau->focus() == f.client; }));
            return f.client;
        }
        ADD_FAILURE() << "no main window; " << programme.readAllStandardError().toStdString();
        return 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, clavier_des_volets, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

TEST_P(clavier_des_volets, entree_apres_le_menu_pousse_transcrire) {
    const xcb_window_t principale = demarre_dans_le_champ();
    ASSERT_NE(principale, 0u);
    std::vector<xcb_window_t> connues;
    for (const bureau_x11::fenetre& f : visibles())
        connues.push_back(f.client);
    // Fichier opened from the keyboard shows its first item, "Transcrire ou enrichir un fichier existant",
    // chosen.
    const qint64 pid = programme.processId();
    touche(QStringLiteral("alt+f"));
    ASSERT_TRUE(attend([&] { return bureau->popup_ouvert(pid); })) << "the menu did not open";
    touche(QStringLiteral("Return"));
    ASSERT_TRUE(attend([&] { return !bureau->popup_ouvert(pid); })) << "the menu did not close";
    photographie("clavier", "volet_fichier");
    touche(QStringLiteral("Return"));
    xcb_window_t dialogue = 0;
    EXPECT_TRUE(attend([&] {
        dialogue = nouvelle_parmi(visibles(), connues);
        return dialogue != 0 && bureau->focus() == dialogue;
    })) << "no file dialog with the keyboard (window "
        << dialogue << ", the keyboard in " << bureau->focus() << ")";
    photographie("clavier", "dialogue");
}

TEST_P(clavier_des_volets, rien_de_tape_sur_a_propos_n_arrive_au_champ) {
    const xcb_window_t principale = demarre_dans_le_champ();
    ASSERT_NE(principale, 0u);
    // The about pane takes the create-one pane's place: the output window goes, and comes back with it.
    touche(QStringLiteral("ctrl+i"));
    ASSERT_TRUE(attend([&] { return visibles().size() == 1; })) << "the about pane did not come";
    for (const char* t : {"7", "7", "Tab"})
        touche(QLatin1String(t));
    photographie("clavier", "a_propos");
    clique(principale, {300, rect_client(principale).height() - 200});
    ASSERT_TRUE(attend([&] { return visibles().size() == 2; })) << "the create-one pane did not come back";
    photographie("clavier", "retour");
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(principale)});
    touche(QStringLiteral("ctrl+q"));
    ASSERT_TRUE(programme.waitForFinished(30000)) << "the program did not quit";
    EXPECT_EQ(reglage_ecrit(QStringLiteral("unique_tf_entree_mono")), datum);
}

class menus_au_clavier : public programme_sur_bureau, public ::testing::WithParamInterface<gestionnaire> {
  protected:
    gestionnaire sous() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, menus_au_clavier, ::testing::ValuesIn(gestionnaires_des_bureaux),
                         veldarix::nom_de_cas{});

TEST_P(menus_au_clavier, entree_pousse_le_bouton_principal) {
    // An EAN-13 of twelve characters, one a letter: "Coder" is enabled, and says what is wrong. The output
    // window comes with the create-one pane once the splash has ended: the menus then answer at once.
    demarre_avec(reglages(2, "0,1,2", "<unique_tf_entree_mono>12345678901A</unique_tf_entree_mono>\n"));
    const xcb_window_t principale = attend_titree(QStringLiteral("Veldarix"));
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    ASSERT_NE(attend_titree(titre_sortie), 0u) << "the create-one pane did not come; " << ecran();
    const struct {
        const char* volet;
        QStringList touches; // from "Fichier", open on its first item
        bool avec_sortie;    // the pane comes with the output window
    } chemins[] = {
        {"fichier", {"Return"}, false},
        {"creer_un", {"Right", "Right", "Down", "Down", "Return"}, true},
        {"creer_fichier", {"Down", "Return"}, false},
    };
    for (const auto& chemin : chemins) {
        SCOPED_TRACE(chemin.volet);
        ASSERT_TRUE(menu_de(principale, chemin.touches)) << "the menu did not open; " << ecran();
        if (chemin.avec_sortie)
            ASSERT_NE(attend_titree(titre_sortie), 0u) << "the pane did not come; " << ecran();
        else
            ASSERT_TRUE(absente(titre_sortie)) << ecran();
        laisse_faire_le_gestionnaire();
        std::vector<xcb_window_t> connues;
        for (const bureau_x11::fenetre& f : visibles())
            connues.push_back(f.client);
        photographie("menus_au_clavier", chemin.volet);
        touche(QStringLiteral("Return"));
        xcb_window_t venue = 0;
        EXPECT_TRUE(attend([&] {
            venue = nouvelle_parmi(visibles(), connues);
            return venue != 0 && bureau->focus() == venue;
        })) << "Return pushed no main button: no window with the keyboard; "
            << ecran();
        if (venue == 0)
            continue;
        EXPECT_TRUE(bureau->attend_peinture({venue})) << ecran();
        photographie("menus_au_clavier", (std::string(chemin.volet) + "_pousse").c_str());
        touche(QStringLiteral("Escape"));
        ASSERT_TRUE(attend([&] { return nouvelle_parmi(visibles(), connues) == 0; }))
            << "Escape did not close it; " << ecran();
    }
}

} // namespace
