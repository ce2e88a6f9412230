// The windows that open by themselves (a server error, in the single error window or in the error list, the
// question of a state file handed over) and the
// alert the server's single error window raises, under a real window manager (openbox) and under none,
// whatever window the user has open: each comes above every window of the program. A question or an alert
// takes the keyboard and gives it back once answered; a server error leaves it in the window the user
// types in, so that a key meant for that window never answers the error. The error window, kept above the
// others, never ends up under the main window.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <vector>

namespace {

// The window that opens by itself.
enum class spontanee {
    erreur_simple, // a file in the Instructions folder that is no instruction file
    question_etat, // a second start hands over a state file
    liste_erreurs, // such a file, with the server's errors shown in its error list
};

// The window the user has open when it comes, besides the main window.
enum class ouverte {
    principale_seule,
    apercu,           // the table preview of a file transcription
    autoformation,    // the self-training window, which leaves the keyboard in the main window
    dialogue_fichier, // the file dialog of "Transcrire un fichier"
    erreur_simple,    // the single error window of an earlier server error
};

struct cas_empilement {
    gestionnaire g;
    spontanee s;
    ouverte o;
};

void PrintTo(const cas_empilement& c, std::ostream* os) {
    static const char* const noms_spontanees[] = {"erreur", "question", "liste"};
    static const char* const noms_ouvertes[] = {"principale", "apercu", "formation", "dialogue", "erreur"};
    PrintTo(c.g, os);
    *os << ' ' << noms_spontanees[static_cast<int>(c.s)] << ' ' << noms_ouvertes[static_cast<int>(c.o)];
}

// Every window that opens by itself × every window that may be open × openbox and none. The question
// with the preview open is left out: the file job waiting on the preview decides when it comes. An error
// list and an earlier single error window are never both shown: one setting chooses between them.
std::vector<cas_empilement> cas_empilements() {
    std::vector<cas_empilement> cas;
    for (const gestionnaire g : tous_les_gestionnaires)
        for (const spontanee s :
             {spontanee::erreur_simple, spontanee::question_etat, spontanee::liste_erreurs})
            for (const ouverte o : {ouverte::principale_seule, ouverte::apercu, ouverte::autoformation,
                                    ouverte::dialogue_fichier, ouverte::erreur_simple})
                if (!(s != spontanee::question_etat && o == ouverte::erreur_simple) &&
                    !(s == spontanee::question_etat && o == ouverte::apercu))
                    cas.push_back({g, s, o});
    return cas;
}

// In the single error window: its "Fermer" button and the middle of its "Afficher" menu button.
constexpr QPoint fermer_erreur(428, 254);
// The error list's "Fermer" button.
constexpr QPoint fermer_liste(589, 404);
constexpr QPoint afficher_erreur(345, 255);

class empilement : public programme_sur_bureau {
  protected:
    // The process that shows the windows looked at: the program started, or the one it started.
    qint64 pid_montre = 0;

    std::vector<bureau_x11::fenetre> fenetres() const {
        return bureau->fenetres_visibles(pid_montre != 0 ? pid_montre : programme.processId());
    }

    QString donnees() const { return racine.filePath(QStringLiteral("donnees.csv")); }

    // The program's window that came after those known, once it is on screen (framed where a window
    // manager frames); 0 when none comes.
    xcb_window_t nouvelle(const std::vector<xcb_window_t>& connues) const {
        xcb_window_t vue = 0;
        attend([&] { return (vue = nouvelle_parmi(fenetres(), connues)) != 0; }, 30000);
        return vue;
    }

    std::vector<xcb_window_t> clients() const {
        std::vector<xcb_window_t> ids;
        for (const bureau_x11::fenetre& f : fenetres())
            ids.push_back(f.client);
        return ids;
    }

    // Whether the window is the top one of the program's windows on screen.
    bool en_haut(xcb_window_t fenetre) const {
        const std::vector<bureau_x11::fenetre> vues = fenetres();
        return !vues.empty() && vues.back().client == fenetre;
    }

    // What the screen shows, for the message of a failed check: the windows, with their client areas, from
    // the bottom of the stack to its top, and where the keyboard is.
    std::string ecran() const {
        QString texte = QStringLiteral("stack (bottom to top):");
        for (const bureau_x11::fenetre& f : fenetres())
            texte += QStringLiteral(" %1 \"%2\" at %3,%4 %5x%6")
                         .arg(f.client)
                         .arg(f.titre)
                         .arg(f.rect_client.x())
                         .arg(f.rect_client.y())
                         .arg(f.rect_client.width())
                         .arg(f.rect_client.height());
        return (texte + QStringLiteral("; keyboard in %1").arg(bureau->focus())).toStdString();
    }
};

class fenetres_d_elles_memes : public empilement, public ::testing::WithParamInterface<cas_empilement> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }
};

INSTANTIATE_TEST_SUITE_P(Cas, fenetres_d_elles_memes, ::testing::ValuesIn(cas_empilements()),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_d_elles_memes, au_dessus_le_clavier_ou_il_doit_etre) {
    const cas_empilement& c = GetParam();
    const QString etat = racine.filePath(QStringLiteral("etat.veldarix"));
    ecrit(etat, reglages(4, "0,1,4"));
    ecrit(donnees(), "123\n456\n");
    if (c.s == spontanee::liste_erreurs)
        erreurs_en_liste();
    else
        erreurs_en_message_simple();
    demarre_avec(reglages(
        4, "0,1,4", "<transcrire_fichier_cb_previsualiser>True</transcrire_fichier_cb_previsualiser>\n"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = debut.front().client;
    ASSERT_TRUE(attend([&] { return bureau->focus() == principale; })) << ecran();

    // The window the user has open, and where the keyboard is then.
    xcb_window_t ouverte_ici = 0;
    xcb_window_t clavier = principale;
    switch (c.o) {
    case ouverte::principale_seule:
        break;
    case ouverte::apercu:
        ouverte_ici = clavier = ouvre_apercu(principale, donnees());
        break;
    case ouverte::dialogue_fichier:
        ouverte_ici = clavier = ouvre_dialogue_fichier(principale);
        break;
    case ouverte::autoformation:
        jusqu_a_ce_que([&] { return (ouverte_ici = seule_autre(principale)) != 0; },
                       [&] { touche(QStringLiteral("ctrl+question")); });
        break;
    case ouverte::erreur_simple:
        ASSERT_TRUE(attend([this] { return QDir(instructions()).exists(); }, 30000));
        depose_instruction_erronee(QStringLiteral("premier.txt"));
        ouverte_ici = nouvelle({principale});
        break;
    }
    if (c.o != ouverte::principale_seule) {
        ASSERT_NE(ouverte_ici, 0u) << "the window of the case did not open; " << ecran();
    }
    EXPECT_TRUE(attend([&] { return bureau->focus() == clavier; }))
        << "with the window of the case open, the keyboard is not in window " << clavier << "; " << ecran();
    const std::vector<xcb_window_t> avant = clients();

    // The window that opens by itself, once the program has taken what brings it.
    ASSERT_TRUE(attend([this] { return QDir(instructions()).exists(); }, 30000));
    if (c.s != spontanee::question_etat) {
        depose_instruction_erronee(QStringLiteral("second.txt"));
    } else {
        const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {etat});
        EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
    }
    ASSERT_TRUE(attend([&] { return QDir(instructions()).entryList(QDir::Files | QDir::Hidden).isEmpty(); }))
        << "the program did not take it";

    // A dialog open holds it until closed: Escape, in the dialog that has the keyboard, closes it, and the
    // keyboard goes back to the main window.
    if (c.o == ouverte::apercu || c.o == ouverte::dialogue_fichier) {
        touche(QStringLiteral("Escape"));
        ASSERT_TRUE(attend([&] {
            const std::vector<xcb_window_t> ids = clients();
            return std::find(ids.begin(), ids.end(), ouverte_ici) == ids.end();
        })) << "Escape did not close the window of the case; "
            << ecran();
        clavier = principale;
    }

    std::vector<xcb_window_t> connues = avant;
    if (c.o == ouverte::dialogue_fichier || c.o == ouverte::apercu)
        std::erase(connues, ouverte_ici);
    const xcb_window_t venue = nouvelle(connues);
    ASSERT_NE(venue, 0u) << "nothing came; " << ecran();
    const bool question = c.s == spontanee::question_etat;
    const xcb_window_t clavier_attendu = question ? venue : clavier;
    EXPECT_TRUE(attend([&] { return en_haut(venue) && bureau->focus() == clavier_attendu; }))
        << "it came " << (en_haut(venue) ? "on top" : "not on top") << ", the keyboard expected in window "
        << clavier_attendu << "; " << ecran();

    // The question cancelled from the keyboard, an error closed with its button: the keyboard is back
    // where it was, and no error window is left under the main window.
    if (question)
        touche(QStringLiteral("Escape"));
    else
        clique(venue, c.s == spontanee::liste_erreurs ? fermer_liste : fermer_erreur);
    ASSERT_TRUE(attend([&] {
        const std::vector<xcb_window_t> ids = clients();
        return std::find(ids.begin(), ids.end(), venue) == ids.end();
    })) << "it did not close; "
        << ecran();
    EXPECT_TRUE(attend([&] { return bureau->focus() == clavier; }))
        << "once it closed, the keyboard is not back in window " << clavier << "; " << ecran();
    if (c.o == ouverte::erreur_simple) {
        EXPECT_TRUE(attend([&] { return bureau->au_dessus(ouverte_ici, principale); }))
            << "the error window ended up under the main window; " << ecran();
    }
}

// With a server error on screen, the file dialog the user opens from the main window comes above the
// error window with the keyboard; cancelled, it gives the keyboard back to the main window, and the error
// window is still above the main window.
using dialogue_devant_l_erreur = sous_chaque_gestionnaire<empilement>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, dialogue_devant_l_erreur, ::testing::ValuesIn(tous_les_gestionnaires),
                         veldarix::nom_de_cas{});

TEST_P(dialogue_devant_l_erreur, au_dessus_avec_le_clavier) {
    erreurs_en_message_simple();
    demarre_avec(reglages(4, "0,1,4"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = debut.front().client;
    ASSERT_TRUE(attend([&] { return bureau->focus() == principale; })) << ecran();
    ASSERT_TRUE(attend([this] { return QDir(instructions()).exists(); }, 30000));
    depose_instruction_erronee(QStringLiteral("erronee.txt"));
    const xcb_window_t erreur = nouvelle({principale});
    ASSERT_NE(erreur, 0u) << "no error window; " << ecran();

    const xcb_window_t dialogue = ouvre_dialogue_fichier(principale, {erreur});
    ASSERT_NE(dialogue, 0u) << "the file dialog did not come with the keyboard; " << ecran();
    EXPECT_TRUE(attend([&] { return en_haut(dialogue); })) << "the file dialog came under; " << ecran();

    touche(QStringLiteral("Escape"));
    ASSERT_TRUE(attend([&] { return fenetres().size() == 2; }))
        << "Escape did not close the dialog; " << ecran();
    EXPECT_TRUE(attend([&] {
        return bureau->focus() == principale && bureau->au_dessus(erreur, principale);
    })) << "once the dialog closed; "
        << ecran();
}

// Started to show the report of a command line it cannot understand, in the single error window, with a
// file in place of the server folder: the alert that "Afficher" > "Ouvrir le dossier des fichiers
// d'instructions" raises comes above the error window with the keyboard; once answered from the keyboard,
// the error window has it back and answers a click on "Fermer".
class alerte_de_la_fenetre_d_erreur : public sous_chaque_gestionnaire<empilement> {
  protected:
    void TearDown() override {
        if (pid_montre != 0)
            ::kill(static_cast<pid_t>(pid_montre), SIGTERM);
        empilement::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, alerte_de_la_fenetre_d_erreur,
                         ::testing::ValuesIn(tous_les_gestionnaires), veldarix::nom_de_cas{});

TEST_P(alerte_de_la_fenetre_d_erreur, vient_au_dessus_et_rend_le_clavier) {
    erreurs_en_message_simple();
    prepare_dossiers();
    ecrit(serveur(), "un fichier et non un dossier");
    const issue_processus commande =
        lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {QStringLiteral("-x")});
    EXPECT_EQ(commande.code, 1) << commande.erreurs.toStdString();
    // The report is shown by a Veldarix the command line starts for it.
    QList<QByteArray> montrees;
    ASSERT_TRUE(attend(
        [&] { return !(montrees = fenetres_visibles(QStringLiteral("^Veldarix Serveur$"))).isEmpty(); },
        30000))
        << "no error window";
    pid_montre =
        xdotool({QStringLiteral("getwindowpid"), QString::fromLatin1(montrees.front())}).toLongLong();
    ASSERT_NE(pid_montre, 0);
    const xcb_window_t erreur = nouvelle({});
    ASSERT_NE(erreur, 0u) << ecran();
    ASSERT_TRUE(attend([&] { return bureau->focus() == erreur; })) << ecran();

    clique(erreur, afficher_erreur);
    xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
    const xcb_window_t alerte = nouvelle({erreur});
    ASSERT_NE(alerte, 0u) << "no alert; " << ecran();
    EXPECT_TRUE(attend([&] { return en_haut(alerte) && bureau->focus() == alerte; }))
        << "the alert came " << (en_haut(alerte) ? "on top" : "under the error window") << "; " << ecran();

    touche(QStringLiteral("Return"));
    ASSERT_TRUE(attend([&] { return fenetres().size() == 1; })) << "the alert stayed; " << ecran();
    EXPECT_TRUE(attend([&] { return bureau->focus() == erreur; }))
        << "the keyboard is not back in the error window; " << ecran();
    clique(erreur, fermer_erreur);
    EXPECT_TRUE(attend([&] {
        if (::kill(static_cast<pid_t>(pid_montre), 0) != 0)
            pid_montre = 0;
        return pid_montre == 0;
    })) << "the error window did not answer its \"Fermer\"";
}

} // namespace
