// The secondary windows and the file dialogs as a person uses them, under a real window manager (openbox)
// and under none, the dialog of the result file that the table preview opens among them: each opens above
// the window it belongs to (the main window, or the server-only window)
// with the keyboard (the self-training window, a companion, leaves it in the main window), takes it when
// clicked into, closes with its button, its close box or, where no window manager draws that box, a key,
// gives the keyboard back to that window once closed (so that the next key typed, Ctrl+Q say, is not lost
// on the root window), and opens so again.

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

const fenetre_secondaire fenetres[] = {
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
            for (int essai = 0; essai < 10 && !dialogue_vu(); ++essai) {
                clique(apercu, {578, 430});
                attend(dialogue_vu, 3000);
            }
            return ouverte;
        }
        // Where the link is in the window: the pane fills the lowest 400 pixels of the main window. The
        // link (or the shortcut) is tried until the window comes: a click on the splash ends it, and the
        // menus wait for its end.
        for (int essai = 0; essai < 10 && !vue(); ++essai) {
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
            attend(vue, 3000);
        }
        return ouverte;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, fenetres_secondaires,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(fenetres)),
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

// A question opened from a secondary window: the output window's box "affichage par police code-barres",
// its font not installed, asks whether to install it. The question opens above the output window with the
// keyboard; Escape answers it, and the keyboard is back in the output window.
using question_de_la_sortie = sous_chaque_gestionnaire<programme_sur_bureau>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, question_de_la_sortie, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

TEST_P(question_de_la_sortie, prend_le_clavier_puis_le_rend) {
    demarre_avec(reglages(2, "0,1,2"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(2);
    ASSERT_EQ(debut.size(), 2u) << programme.readAllStandardError().toStdString();
    xcb_window_t principale = 0;
    xcb_window_t sortie = 0;
    for (const bureau_x11::fenetre& f : debut)
        (f.titre == QStringLiteral("Veldarix") ? principale : sortie) = f.client;
    ASSERT_NE(principale, 0u);
    // The box stands 89 pixels above the lower edge of the window, at its left.
    clique(sortie, {14, rect_client(sortie).height() - 89});
    xcb_window_t question = 0;
    ASSERT_TRUE(attend([&] {
        return (question = nouvelle_parmi(visibles(), {principale, sortie})) != 0;
    })) << "no question";
    EXPECT_TRUE(attend([&] { return bureau->au_dessus(question, sortie) && bureau->focus() == question; }))
        << "opened " << (bureau->au_dessus(question, sortie) ? "above" : "under")
        << " the output window, the keyboard in window " << bureau->focus();
    photographie("clavier", "question");
    touche(QStringLiteral("Escape"));
    ASSERT_TRUE(attend([&] { return visibles().size() == 2; })) << "the question did not close";
    EXPECT_TRUE(attend([&] { return bureau->focus() == sortie; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the output window";
}

} // namespace
