// The output window and the keyboard, under no window manager and under those of the desktops people use
// (openbox, metacity, xfwm4), which differ here:
// - the output window comes with the create-one pane as a companion, and leaves the keyboard in the main
//   window: a fresh start in expert mode, Code-barres > Créer un code à barres, then Tab, a datum typed and
//   "Coder", and Ctrl+C copies its font string; Tab, a second datum typed over the first and Return code
//   it, and Ctrl+C copies it; the pane left and come back by Ctrl+PgUp and Ctrl+PgDn: the keyboard is still
//   in the main window, the output window never took it, and Tab, a third datum and Return code that one;
//   the datum written with the settings is the last one typed; the state's save dialog, which a task bar
//   asks the window manager to minimise and its entry brings back at once, cancelled by Escape, leaves the
//   main window on screen with the keyboard, its menus answering Alt+F;
// - the box "fenêtre flottant au-dessus de tous les logiciels" ticked in the output window shows the floating
//   one in its place, with the keyboard; minimised at a task bar's request and brought back by its entry, it
//   has the keyboard again; unticked there, the box brings the ordinary one back, with the keyboard.
// The pictures of each step are written under captures/app/sortie_clavier.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

namespace {

const QString titre_flottante = titre_sortie + QStringLiteral(" - flottant");
const char* const datums[] = {"400638133393", "978020137962", "123456789012"};

class sortie_et_clavier : public programme_sur_bureau, public ::testing::WithParamInterface<gestionnaire> {
  protected:
    gestionnaire sous() const override { return GetParam(); }
    void photographie(const char* etape) { programme_sur_bureau::photographie("sortie_clavier", etape); }

    // Whether the keyboard is in that window once the window manager has done what it was asked.
    ::testing::AssertionResult clavier_dans(xcb_window_t fenetre, const char* laquelle) const {
        laisse_faire_le_gestionnaire();
        if (attend([&] { return bureau->focus() == fenetre; }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the keyboard is not in the " << laquelle << "; " << ecran();
    }

    // The box "fenêtre flottant au-dessus de tous les logiciels", 66 pixels above the lower edge of either
    // output window, at its left, clicked.
    void bascule(xcb_window_t sortie) const { clique(sortie, {14, rect_client(sortie).height() - 66}); }

    // Tab to "Information à coder", the datum typed and Return, then Ctrl+C: the clipboard, as another
    // program reads it, comes to hold the datum's font string, as the command line transcribes it with the
    // options of a fresh start (EAN-13, with the marks of its quiet zones).
    ::testing::AssertionResult code_et_copie(const char* donnee) const {
        touche(QStringLiteral("Tab"));
        xdotool({QStringLiteral("type"), QLatin1String(donnee)});
        touche(QStringLiteral("Return"));
        touche(QStringLiteral("ctrl+c"));
        const QByteArray attendue = lance({QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                                           QStringLiteral("P0110"), QLatin1String(donnee)})
                                        .sortie;
        QByteArray copiee;
        const auto copiee_attendue = [&] {
            copiee = lance_sur_affichage(QStringLiteral(OUTIL_PRESSE_PAPIER), {}).sortie;
            return copiee == attendue;
        };
        if (!attendue.isEmpty() && attend(copiee_attendue, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "with " << donnee << " typed, Ctrl+C copied \"" << copiee.toStdString() << "\", not \""
               << attendue.toStdString() << "\"; " << ecran();
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, sortie_et_clavier, ::testing::ValuesIn(gestionnaires_des_bureaux),
                         veldarix::nom_de_cas{});

TEST_P(sortie_et_clavier, vient_sans_prendre_le_clavier) {
    demarre_avec(reglages(0, "0"));
    const xcb_window_t principale = attend_titree(titre_principale);
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();

    // Code-barres > Créer un code à barres, tried until the output window comes: the menus wait for the end
    // of the splash.
    xcb_window_t sortie = 0;
    jusqu_a_ce_que([&] { return (sortie = attend_titree(titre_sortie, 0)) != 0; },
                   [&] {
                       menu_de(principale,
                               {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                                QStringLiteral("Down"), QStringLiteral("Return")});
                   });
    ASSERT_NE(sortie, 0u) << "the output window did not come; " << ecran();
    EXPECT_TRUE(clavier_dans(principale, "main window as the output window comes"));
    bureau->ecoute_clavier(sortie);
    photographie("venue");
    // Tab goes to "Information à coder", the pane's first control (as the pane comes, none has the keyboard).
    EXPECT_TRUE(code_et_copie(datums[0]));
    EXPECT_TRUE(clavier_dans(principale, "main window after \"Coder\""));
    photographie("codee");
    // After "Coder" the result is selected and no control has the keyboard: Tab goes to the field again.
    EXPECT_TRUE(code_et_copie(datums[1]));
    photographie("seconde");

    touche(QStringLiteral("ctrl+Prior"));
    ASSERT_TRUE(absente(titre_sortie)) << "the pane did not go; " << ecran();
    touche(QStringLiteral("ctrl+Next"));
    ASSERT_NE(attend_titree(titre_sortie), 0u) << "the pane did not come back; " << ecran();
    EXPECT_TRUE(clavier_dans(principale, "main window as the output window comes back"));
    photographie("revenue");
    EXPECT_TRUE(code_et_copie(datums[2]));
    photographie("troisieme");

    EXPECT_FALSE(bureau->a_pris_le_clavier(sortie)) << "the output window took the keyboard";

    // Fichier > Enregistrer l'état: its dialog, which a task bar asks the window manager to minimise (the
    // program goes along, or xfwm4 refuses) and the dialog's entry brings back as soon as the window manager
    // has done so; cancelled by Escape, the main window is on screen with the keyboard and its menus answer.
    ASSERT_TRUE(
        menu_de(principale, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}))
        << ecran();
    const std::vector<xcb_window_t> connues = {principale, sortie};
    xcb_window_t dialogue = 0;
    ASSERT_TRUE(attend([&] {
        return (dialogue = nouvelle_parmi(visibles(), connues)) != 0 && bureau->focus() == dialogue;
    })) << "the dialog did not open with the keyboard; "
        << ecran();
    laisse_faire_le_gestionnaire();
    photographie("dialogue");
    if (avec_gestionnaire()) {
        bureau->demande_minimisation(dialogue);
        laisse_faire_le_gestionnaire();
        bureau->demande_activation(dialogue);
        const auto revenus = [&] {
            return !rect_client(dialogue).isEmpty() && !rect_client(principale).isEmpty();
        };
        EXPECT_TRUE(attend(revenus)) << "the dialog and the main window did not come back; " << ecran();
        EXPECT_TRUE(clavier_dans(dialogue, "dialog brought back"));
        EXPECT_TRUE(attend(revenus)) << "the dialog or the main window left again; " << ecran();
        photographie("dialogue_revenu");
    }
    touche(QStringLiteral("Escape"));
    EXPECT_TRUE(attend([&] { return rect_client(dialogue).isEmpty(); })) << "the dialog stayed; " << ecran();
    EXPECT_TRUE(attend([&] { return !rect_client(principale).isEmpty(); }))
        << "the main window is not on screen; " << ecran();
    EXPECT_TRUE(clavier_dans(principale, "main window after the dialog"));
    touche(QStringLiteral("alt+f"));
    EXPECT_TRUE(attend([&] { return bureau->popup_ouvert(programme.processId()); }, 3000))
        << "Alt+F opened no menu; " << ecran();
    photographie("menu_apres_dialogue");
    touche(QStringLiteral("Escape"));
    programme.terminate();
    ASSERT_TRUE(programme.waitForFinished(30000)) << "the program did not quit";
    EXPECT_EQ(reglage_ecrit(QStringLiteral("unique_tf_entree_mono")), QLatin1String(datums[2]));
}

TEST_P(sortie_et_clavier, la_jumelle_prend_le_clavier) {
    demarre_avec(reglages(2, "0,1,2"));
    ASSERT_EQ(attend_fenetres(2).size(), 2u) << programme.readAllStandardError().toStdString();
    const xcb_window_t ordinaire = attend_titree(titre_sortie);
    ASSERT_NE(ordinaire, 0u) << ecran();

    bascule(ordinaire);
    const xcb_window_t flottante = attend_titree(titre_flottante);
    ASSERT_NE(flottante, 0u) << "the floating output window did not come; " << ecran();
    ASSERT_TRUE(absente(titre_sortie)) << "the ordinary output window stayed; " << ecran();
    EXPECT_TRUE(clavier_dans(flottante, "floating output window"));
    photographie("flottante");

    // Minimised at a task bar's request, the program going along, and brought back by its entry: the
    // keyboard is in it again, not in the main window that comes back with it. KWin refuses to minimise it.
    if (avec_gestionnaire()) {
        bureau->demande_minimisation(flottante);
        if (attend([&] { return rect_client(flottante).isEmpty(); }, 3000)) {
            laisse_faire_le_gestionnaire();
            bureau->demande_activation(flottante);
            EXPECT_EQ(attend_fenetres(2).size(), 2u) << "the windows did not come back; " << ecran();
            EXPECT_TRUE(clavier_dans(flottante, "floating output window brought back"));
            photographie("flottante_revenue");
        }
    }

    bascule(flottante);
    const xcb_window_t revenue = attend_titree(titre_sortie);
    ASSERT_NE(revenue, 0u) << "the ordinary output window did not come back; " << ecran();
    ASSERT_TRUE(absente(titre_flottante)) << "the floating output window stayed; " << ecran();
    EXPECT_TRUE(clavier_dans(revenue, "ordinary output window"));
    photographie("ordinaire");
}

} // namespace
