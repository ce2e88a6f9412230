// The windows the program shows beside the one the user types in, and the keyboard, under no window manager
// and under those of the desktops people use (openbox, metacity, xfwm4, KWin), each from the create-one
// pane with its output window on screen:
// - the details window, ticked by "Détails", is a companion: it comes without the keyboard, which stays in
//   the main window, where the keys typed next go (a space unticks the box and ticks it again); so again
//   each time the pane comes back by Ctrl+PgUp and Ctrl+PgDn, and a datum typed then is the one coded;
// - the self-training window, come by Aide > Mode d'autoformation, is a companion too: the keyboard stays in
//   the main window, whose menus still open by Alt+F;
// - the error history, asked for by Serveur > Ouvrir l'historique des erreurs, takes the keyboard (the
//   output window, which stays on screen, never takes it) and shows drawn, and gives it back to the main
//   window once closed by its "Fermer" button; several times, since the window managers answer in their own
//   time.
// The pictures of each step are written under captures/app/compagnes_clavier.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

namespace {

const QString titre_details = QStringLiteral(u"Détails de la transcription - Veldarix");
const QString titre_formation = QStringLiteral("Autoformation - Veldarix");
const QString titre_historique = QStringLiteral("Veldarix Serveur");
const char* const datum = "400638133393";

// The history's "Fermer" button, in the layout it opens in when asked for.
constexpr QPoint fermer_historique(589, 404);

class compagnes_et_clavier : public programme_sur_bureau, public ::testing::WithParamInterface<gestionnaire> {
  protected:
    gestionnaire sous() const override { return GetParam(); }
    void photographie(const char* etape) { programme_sur_bureau::photographie("compagnes_clavier", etape); }

    // The program on the create-one pane, with its output window: the main window, once both are on
    // screen; 0 otherwise.
    xcb_window_t demarre_sur_creer_un() {
        demarre_avec(reglages(2, "0,1,2"));
        if (attend_fenetres(2).size() != 2)
            return 0;
        sortie = attend_titree(titre_sortie);
        return attend_titree(titre_principale);
    }

    // Whether the keyboard is in that window once the window manager has done what it was asked, and still
    // is once it has done what it was asked meanwhile (a window manager may give it to a window that comes
    // as it frames it, or once the program has raised it).
    ::testing::AssertionResult clavier_dans(xcb_window_t fenetre, const char* laquelle) const {
        for (int fois = 0; fois < 2; ++fois) {
            laisse_faire_le_gestionnaire();
            if (!attend([&] { return bureau->focus() == fenetre; }, 10000))
                return ::testing::AssertionFailure()
                       << "the keyboard is not in the " << laquelle << "; " << ecran();
        }
        return ::testing::AssertionSuccess();
    }

    // "Détails", at the right of the pane, which fills the lowest 400 pixels of the main window.
    void clique_details(xcb_window_t principale) const {
        clique(principale, {560, rect_client(principale).height() - 400 + 264});
    }

    // Whether the error history shows its list, empty, in white: a window mapped but not drawn yet shows
    // what was under it.
    bool liste_dessinee(xcb_window_t historique) const {
        const QImage image = bureau->ecran();
        const QRect liste = QRect(100, 150, 400, 200).translated(rect_client(historique).topLeft());
        for (int y = liste.top(); y <= liste.bottom(); y += 10)
            for (int x = liste.left(); x <= liste.right(); x += 10)
                if (!image.valid(x, y) || image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    xcb_window_t sortie = 0;
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, compagnes_et_clavier, ::testing::ValuesIn(gestionnaires_des_bureaux),
                         veldarix::nom_de_cas{});

TEST_P(compagnes_et_clavier, les_details_laissent_le_clavier) {
    const xcb_window_t principale = demarre_sur_creer_un();
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    ASSERT_NE(sortie, 0u) << ecran();

    clique_details(principale);
    const xcb_window_t details = attend_titree(titre_details);
    ASSERT_NE(details, 0u) << "the details window did not come; " << ecran();
    EXPECT_TRUE(clavier_dans(principale, "main window as the details window comes"));
    photographie("details");

    // The box has the keyboard in the main window: a space unticks it, another ticks it again. Shown again,
    // the details window is the same window: whether it takes the keyboard even for a moment is heard.
    touche(QStringLiteral("space"));
    EXPECT_TRUE(absente(titre_details)) << "a space typed did not untick \"Détails\"; " << ecran();
    bureau->ecoute_clavier(details);
    touche(QStringLiteral("space"));
    ASSERT_NE(attend_titree(titre_details), 0u) << "a space typed did not tick \"Détails\"; " << ecran();
    EXPECT_TRUE(clavier_dans(principale, "main window as the details window comes again"));

    for (int fois = 0; fois < 2; ++fois) {
        touche(QStringLiteral("ctrl+Prior"));
        ASSERT_TRUE(absente(titre_details)) << "the pane did not go; " << ecran();
        touche(QStringLiteral("ctrl+Next"));
        ASSERT_NE(attend_titree(titre_details), 0u)
            << "the details did not come back with the pane; " << ecran();
        EXPECT_TRUE(clavier_dans(principale, "main window as the pane comes back"));
    }
    EXPECT_FALSE(bureau->a_pris_le_clavier(details)) << "the details window took the keyboard";
    photographie("revenus");

    // Tab goes to "Information à coder", the pane's first control, as the pane comes.
    touche(QStringLiteral("Tab"));
    xdotool({QStringLiteral("type"), QLatin1String(datum)});
    touche(QStringLiteral("Return"));
    EXPECT_TRUE(clavier_dans(principale, "main window after \"Coder\""));
    photographie("code");
    programme.terminate();
    ASSERT_TRUE(programme.waitForFinished(30000)) << "the program did not quit";
    EXPECT_EQ(reglage_ecrit(QStringLiteral("unique_tf_entree_mono")), QLatin1String(datum));
}

TEST_P(compagnes_et_clavier, l_autoformation_laisse_le_clavier) {
    const xcb_window_t principale = demarre_sur_creer_un();
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    const qint64 pid = programme.processId();

    // Shown again, it is the same window: from the second time on, whether it takes the keyboard even for a
    // moment is heard.
    xcb_window_t formation = 0;
    for (int fois = 0; fois < 3; ++fois) {
        if (formation != 0)
            bureau->ecoute_clavier(formation);
        // Aide > Mode d'autoformation, tried until the window comes: the menus wait for the end of the
        // splash.
        xcb_window_t venue = 0;
        jusqu_a_ce_que([&] { return (venue = attend_titree(titre_formation, 0)) != 0; },
                       [&] {
                           menu_de(principale, {QStringLiteral("Right"), QStringLiteral("Right"),
                                                QStringLiteral("Right"), QStringLiteral("Right"),
                                                QStringLiteral("Right"), QStringLiteral("Return")});
                       });
        ASSERT_NE(venue, 0u) << "the self-training window did not come; " << ecran();
        EXPECT_TRUE(clavier_dans(principale, "main window as the self-training window comes"));
        if (formation == venue) {
            EXPECT_FALSE(bureau->a_pris_le_clavier(formation))
                << "the self-training window took the keyboard";
        }
        formation = venue;
        if (fois == 0)
            photographie("autoformation");

        // The menus answer the keyboard, with no click on the main window first.
        touche(QStringLiteral("alt+f"));
        EXPECT_TRUE(attend([&] { return bureau->popup_ouvert(pid); }, 5000))
            << "Alt+F opened no menu; " << ecran();
        touche(QStringLiteral("Escape"));
        ASSERT_TRUE(attend([&] { return !bureau->popup_ouvert(pid); })) << "the menu did not close";

        // Aide > Mode d'autoformation again puts it away.
        menu_de(principale, {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
                             QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Return")});
        ASSERT_TRUE(absente(titre_formation)) << "the self-training window stayed; " << ecran();
    }
}

TEST_P(compagnes_et_clavier, l_historique_prend_le_clavier) {
    const xcb_window_t principale = demarre_sur_creer_un();
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    ASSERT_NE(sortie, 0u) << ecran();
    bureau->ecoute_clavier(sortie);

    for (int fois = 0; fois < 3; ++fois) {
        // Serveur > Ouvrir l'historique des erreurs, tried until the window comes: the menus wait for the end
        // of the splash.
        xcb_window_t historique = 0;
        jusqu_a_ce_que([&] { return (historique = attend_titree(titre_historique, 0)) != 0; },
                       [&] {
                           menu_de(principale,
                                   {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
                                    QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                                    QStringLiteral("Return")});
                       });
        ASSERT_NE(historique, 0u) << "the error history did not come; " << ecran();
        EXPECT_TRUE(clavier_dans(historique, "error history"));
        EXPECT_FALSE(bureau->a_pris_le_clavier(sortie)) << "the output window took the keyboard";
        EXPECT_TRUE(attend([&] { return liste_dessinee(historique); })) << "the error history is not drawn";
        if (fois == 0)
            photographie("historique");

        clique(historique, fermer_historique);
        ASSERT_TRUE(absente(titre_historique)) << "the error history did not close; " << ecran();
        EXPECT_TRUE(clavier_dans(principale, "main window once the error history is closed"));
    }
}

} // namespace
