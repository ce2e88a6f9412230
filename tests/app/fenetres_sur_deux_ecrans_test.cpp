// Two monitors side by side, as RandR makes them of one wide screen, under a real window manager (openbox)
// and under none, at scale 1 and 2: with the main window moved onto the second monitor, each kind of window
// the program places comes wholly on that monitor, the one of the window it belongs to; then that monitor is
// removed while the windows stand on it, and each comes back wholly onto the remaining one. The pictures of
// each step are written under captures/app/ecrans.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QFileInfo>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each monitor is half of the screen, wide enough at scale 2 for the main window and the output window side
// by side; the main window opens on the first, the primary one.
constexpr int largeur_moniteur = 2560;
constexpr int hauteur_moniteur = 1600;
const QRect moniteur_gauche(0, 0, largeur_moniteur, hauteur_moniteur);
const QRect moniteur_droit(largeur_moniteur, 0, largeur_moniteur, hauteur_moniteur);

struct cas_deux_ecrans {
    gestionnaire g;
    int echelle;
};

void PrintTo(const cas_deux_ecrans& c, std::ostream* os) {
    PrintTo(c.g, os);
    *os << " x" << c.echelle;
}

// A window the program opens, as a person opens it; it closes again, or stays for the monitor's removal.
struct genre_fenetre {
    const char* nom;
    std::function<xcb_window_t()> ouvre;
    std::function<void(xcb_window_t)> ferme;
};

class fenetres_sur_deux_ecrans : public programme_sur_bureau,
                                 public ::testing::WithParamInterface<cas_deux_ecrans> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }
    const char* taille_ecran() const override { return "5120x1600"; }

    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/usr/bin/xrandr")))
            << "xrandr is missing: its package, x11-xserver-utils, is in deps.txt (./test.sh installs it)";
        programme_sur_bureau::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The left monitor takes the screen's own output, and so is the primary one.
        ASSERT_TRUE(xrandr({QStringLiteral("--setmonitor"), QStringLiteral("gauche"),
                            QStringLiteral("2560/677x1600/423+0+0"), QStringLiteral("screen")}));
        ASSERT_TRUE(xrandr({QStringLiteral("--setmonitor"), QStringLiteral("droite"),
                            QStringLiteral("2560/677x1600/423+2560+0"), QStringLiteral("none")}));
        variables_en_plus.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam().echelle));
    }

    bool xrandr(const QStringList& arguments) const {
        QProcess outil;
        outil.setProcessEnvironment(environnement_affichage());
        outil.start(QStringLiteral("xrandr"), arguments);
        return outil.waitForFinished(10000) && outil.exitStatus() == QProcess::NormalExit &&
               outil.exitCode() == 0;
    }

    void photographie(const char* etape) {
        programme_sur_bureau::photographie("ecrans", QByteArray(etape).replace(' ', '_').constData());
    }

    QString donnees() const { return racine.filePath(QStringLiteral("donnees.csv")); }

    xcb_window_t principale = 0;

    // The frame of a window of the program on screen; empty when it is not.
    QRect cadre(xcb_window_t fenetre) const {
        for (const bureau_x11::fenetre& f : visibles())
            if (f.client == fenetre)
                return f.rect_cadre;
        return {};
    }

    // Whether the window's frame comes wholly on that monitor's available area.
    ::testing::AssertionResult sur(xcb_window_t fenetre, const QRect& moniteur, const char* nom) const {
        const QRect zone = moniteur & bureau->zone_disponible();
        if (attend([&] { return zone.contains(cadre(fenetre)); }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << nom << " framed at " << en_texte(cadre(fenetre))
                                             << ", out of " << en_texte(zone) << "; " << ecran();
    }

    // Top of the pane, which fills the lowest 400 pixels of the main window (in the X server's pixels).
    int haut_volet() const { return rect_client(principale).height() - 400 * GetParam().echelle; }
    QPoint point(int x, int y) const { return QPoint(x, y) * GetParam().echelle; }

    // Clicked or typed until a window besides those on screen comes; 0 when none does. A gesture is made
    // again only once its window has had the time to come on a loaded machine (the documentation window took
    // more than 3 s): made again over a window on its way, the click fell on that window.
    xcb_window_t ouvre_par(const std::function<void()>& geste) const {
        std::vector<xcb_window_t> connues;
        for (const bureau_x11::fenetre& f : visibles())
            connues.push_back(f.client);
        xcb_window_t nouvelle = 0;
        const auto venue = [&] { return (nouvelle = nouvelle_parmi(visibles(), connues)) != 0; };
        jusqu_a_ce_que(venue, [&] { geste(); });
        return nouvelle;
    }

    void menu(const QStringList& touches) const { menu_de(principale, touches); }

    // "Transcrire un fichier", the file transcription pane's main button, pushed by Return in the main
    // window, where no other window of the program can stand in the way.
    xcb_window_t ouvre_dialogue() const {
        return ouvre_par([this] {
            donne_clavier(principale);
            touche(QStringLiteral("Return"));
        });
    }

    // The data file named in the file dialog, once it has the keyboard (on a loaded machine it may show
    // before): the preview comes once the dialog has gone.
    xcb_window_t ouvre_apercu() const {
        const xcb_window_t dialogue = ouvre_dialogue();
        if (dialogue == 0 || !attend([&] { return bureau->focus() == dialogue; }))
            return 0;
        choisit_chemin(dialogue, donnees());
        xcb_window_t apercu = 0;
        attend([&] {
            apercu = nouvelle_parmi(visibles(), {principale, dialogue});
            return apercu != 0 && cadre(dialogue).isEmpty();
        });
        return apercu;
    }

    // A file that is no instruction file dropped into the server's folder: the window of its error.
    xcb_window_t erreur_deposee() const {
        if (!attend([this] { return QFileInfo(instructions()).isDir(); }, 30000))
            return 0;
        return ouvre_par([this] { depose_instruction_erronee(QStringLiteral("erronee.txt")); });
    }

    // Aide > Mode d'autoformation, from the keyboard.
    genre_fenetre autoformation() const {
        return {"self-training window",
                [this] {
                    return ouvre_par([this] {
                        donne_clavier(principale);
                        touche(QStringLiteral("ctrl+question"));
                    });
                },
                {}};
    }

    // The main window, on the file transcription pane, moved by the user onto the right monitor once the
    // program has started: its file dialog, which the pane opens only once the splash is over, has come
    // and gone (until then the program may still be placing its main window where it opened).
    void principale_a_droite() {
        principale = attend_titree(QStringLiteral("Veldarix"));
        ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
        const xcb_window_t dialogue = ouvre_dialogue();
        ASSERT_NE(dialogue, 0u) << "no file dialog; " << ecran();
        // On a loaded machine the dialog may show before it has the keyboard: Escape goes to it until it
        // has gone.
        ASSERT_TRUE(attend([&] {
            if (cadre(dialogue).isEmpty())
                return true;
            donne_clavier(dialogue);
            touche(QStringLiteral("Escape"));
            return false;
        })) << ecran();
        xdotool({QStringLiteral("windowmove"), QString::number(principale),
                 QString::number(largeur_moniteur + 380), QStringLiteral("100")});
        ASSERT_TRUE(sur(principale, moniteur_droit, "the main window moved to the right monitor"));
        laisse_faire_le_gestionnaire();
    }

    // Each window opened with the main window on the right monitor comes there; those that stay come back
    // onto the left one when the right monitor is removed.
    void chacune_sur_l_ecran_de_la_principale(const std::vector<genre_fenetre>& genres) {
        std::vector<std::pair<xcb_window_t, const char*>> restees = {{principale, "the main window"}};
        for (const genre_fenetre& genre : genres) {
            const xcb_window_t fenetre = genre.ouvre();
            if (fenetre == 0) {
                ADD_FAILURE() << "no " << genre.nom << "; " << ecran();
                photographie((std::string("sans ") + genre.nom).c_str());
                continue;
            }
            EXPECT_TRUE(sur(fenetre, moniteur_droit, genre.nom));
            photographie(genre.nom);
            if (genre.ferme) {
                genre.ferme(fenetre);
                EXPECT_TRUE(attend([&] { return cadre(fenetre).isEmpty(); })) << genre.nom << " stayed";
            } else {
                restees.emplace_back(fenetre, genre.nom);
            }
        }
        photographie("avant_retrait");
        ASSERT_TRUE(xrandr({QStringLiteral("--delmonitor"), QStringLiteral("droite")}));
        for (const auto& [fenetre, nom] : restees)
            EXPECT_TRUE(sur(fenetre, moniteur_gauche, nom)) << "once the right monitor was removed";
        photographie("apres_retrait");
    }
};

INSTANTIATE_TEST_SUITE_P(Ecrans, fenetres_sur_deux_ecrans,
                         ::testing::Values(cas_deux_ecrans{gestionnaire::aucun, 1},
                                           cas_deux_ecrans{gestionnaire::openbox, 1},
                                           cas_deux_ecrans{gestionnaire::aucun, 2},
                                           cas_deux_ecrans{gestionnaire::openbox, 2}),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_sur_deux_ecrans, chaque_fenetre_s_ouvre_sur_l_ecran_de_la_principale) {
    // The file transcription pane first, which previews the file chosen; the server's errors in its list.
    erreurs_en_liste();
    ecrit(donnees(), "123\n456\n");
    demarre_avec(reglages(
        4, "0,1,2,4,6", "<transcrire_fichier_cb_previsualiser>True</transcrire_fichier_cb_previsualiser>\n"));
    ASSERT_NO_FATAL_FAILURE(principale_a_droite());

    const auto annule_apercu = [this](xcb_window_t apercu) { clique(apercu, point(480, 430)); };
    const std::vector<genre_fenetre> genres = {
        // Beside the main window the first time, in the middle of the screen after.
        {"table preview", [this] { return ouvre_apercu(); }, annule_apercu},
        {"table preview again", [this] { return ouvre_apercu(); }, annule_apercu},
        // Serveur > Paramétrer la fonction serveur, then "Un serveur ? À quoi ça sert ?".
        {"documentation window",
         [this] {
             menu({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
                   QStringLiteral("Return")});
             return ouvre_par([this] {
                 clique(principale, {point(44, 0).x(), haut_volet() + point(0, 59).y()});
             });
         },
         {}},
        // Code-barres > Créer un code à barres.
        {"output window",
         [this] {
             return ouvre_par([this] {
                 menu({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                       QStringLiteral("Down"), QStringLiteral("Return")});
             });
         },
         {}},
        {"details window",
         [this] {
             return ouvre_par([this] {
                 clique(principale, {point(558, 0).x(), haut_volet() + point(0, 264).y()});
             });
         },
         {}},
        autoformation(),
        {"error list", [this] { return erreur_deposee(); }, {}},
    };
    chacune_sur_l_ecran_de_la_principale(genres);
}

// The server's error, shown alone in its window, above the main window.
TEST_P(fenetres_sur_deux_ecrans, l_erreur_du_serveur_s_ouvre_a_cote_de_la_principale) {
    erreurs_en_message_simple();
    demarre_avec(reglages(4, "0,1,4"));
    ASSERT_NO_FATAL_FAILURE(principale_a_droite());
    // The self-training window first, placed beside the main window: the program has then taken in where the
    // main window stands.
    chacune_sur_l_ecran_de_la_principale({
        autoformation(),
        {"server error", [this] { return erreur_deposee(); }, {}},
    });
}

} // namespace
