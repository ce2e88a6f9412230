// Every window of the program keeps its place on a high-density screen, as a person meets it under a real
// window manager (openbox) and under none: the desktop scaled by Qt's own factor (QT_SCALE_FACTOR) or by
// the X resources' Xft.dpi, at 1, 1.25, 1.5 and 2. Each window (the output window, ordinary then
// floating, the details, documentation and self-training windows, the server's error list) first opens
// inside the screen, then stays within a few device pixels of that place as it is hidden and shown again
// five times, as the main window does meanwhile, and as it is minimised and restored by the window manager.
// The pictures of each step are written under captures/app/echelle.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QDir>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class voie { qt, xft };

struct echelle {
    const char* nom;
    double facteur;
    voie par;
};

struct cas_echelle {
    gestionnaire g;
    echelle e;
};

void PrintTo(const cas_echelle& c, std::ostream* os) {
    PrintTo(c.g, os);
    *os << ' ' << c.e.nom;
}

std::vector<cas_echelle> cas_echelles() {
    const echelle echelles[] = {
        {"1", 1, voie::qt},     {"1_25_qt", 1.25, voie::qt},   {"1_5_qt", 1.5, voie::qt},
        {"2_qt", 2, voie::qt},  {"1_25_xft", 1.25, voie::xft}, {"1_5_xft", 1.5, voie::xft},
        {"2_xft", 2, voie::xft}};
    std::vector<cas_echelle> cas;
    for (const gestionnaire g : tous_les_gestionnaires)
        for (const echelle& e : echelles)
            cas.push_back({g, e});
    return cas;
}

// What a window of the program is shown again by, and hidden by.
struct fenetre_suivie {
    const char* nom;
    QString titre;
    std::function<void()> montre;
    std::function<void()> cache;
};

// A place kept within this many device pixels: the conversions between the X server's pixels and Qt's
// logical ones round at a fractional scale.
constexpr int ecart_admis = 4;

bool proches(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= ecart_admis && std::abs(a.top() - b.top()) <= ecart_admis &&
           std::abs(a.width() - b.width()) <= ecart_admis && std::abs(a.height() - b.height()) <= ecart_admis;
}

constexpr int cycles = 5;

class fenetres_a_l_echelle : public programme_sur_bureau, public ::testing::WithParamInterface<cas_echelle> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }
    double facteur() const { return GetParam().e.facteur; }

    void SetUp() override {
        programme_sur_bureau::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Qt's own factor, else the one of the X resources; none taken from the test's environment.
        variables_en_plus.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QString());
        const bool par_qt = GetParam().e.par == voie::qt;
        variables_en_plus.insert(QStringLiteral("QT_SCALE_FACTOR"),
                                 par_qt ? QString::number(facteur()) : QStringLiteral("1"));
        if (!par_qt) {
            QProcess xrdb;
            xrdb.setProcessEnvironment(environnement_affichage());
            xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge")});
            ASSERT_TRUE(xrdb.waitForStarted(5000)) << "xrdb is not installed";
            xrdb.write(QStringLiteral("Xft.dpi: %1\n").arg(qRound(96 * facteur())).toLatin1());
            xrdb.closeWriteChannel();
            ASSERT_TRUE(xrdb.waitForFinished(10000) && xrdb.exitCode() == 0)
                << xrdb.readAllStandardError().toStdString();
        }
    }

    void photographie(const char* etape) { programme_sur_bureau::photographie("echelle", etape); }

    xcb_window_t principale = 0;

    // A point of the main window's client area given in logical pixels, counted from the pane's top
    // (the pane fills the lowest 400 logical pixels of the main window), in device pixels.
    QPoint dans_le_volet(int x, int y) const {
        const int hauteur = rect_client(principale).height();
        return {qRound(x * facteur()), hauteur - qRound((400 - y) * facteur())};
    }

    void menu(const QStringList& touches) {
        donne_clavier(principale);
        xdotool(QStringList{QStringLiteral("key")} + touches);
    }

    // Done until the window of that title is on screen, or has left it; whether it has.
    bool jusqu_a(const QString& titre, bool montree, const std::function<void()>& geste) {
        return jusqu_a_ce_que([&] { return titree(titre).has_value() == montree; }, geste);
    }

    // Whether the frame of the window of that title is near that place, once it has settled; else where
    // it is.
    ::testing::AssertionResult pres_de(const QString& titre, const QRect& place) const {
        const auto vue = [&] { return cadre_de(titre); };
        if (attend([&] { return proches(vue(), place); }, 5000)) {
            laisse_faire_le_gestionnaire();
            if (proches(vue(), place))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "framed at " << (vue().isEmpty() ? "nowhere" : en_texte(vue())) << ", it stood at "
               << en_texte(place) << "; " << ecran();
    }

    ::testing::AssertionResult dans_l_ecran(const QString& titre) const {
        laisse_faire_le_gestionnaire();
        const QRect zone = bureau->zone_disponible();
        if (const QRect cadre = cadre_de(titre); zone.contains(cadre))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "framed at " << en_texte(cadre_de(titre)) << ", out of "
                                             << en_texte(zone) << "; " << ecran();
    }

    // The window opens inside the screen, then stays where it opened, the main window too, as it is hidden
    // and shown again, and minimised and restored by the window manager (with the main window, which
    // brings it back).
    void garde_sa_place(const fenetre_suivie& f) {
        ASSERT_TRUE(jusqu_a(f.titre, true, f.montre)) << f.nom << " did not open; " << ecran();
        EXPECT_TRUE(dans_l_ecran(f.titre)) << f.nom << " at its first showing";
        laisse_faire_le_gestionnaire();
        const QRect place = cadre_de(f.titre);
        const QRect place_principale = cadre_de(titre_principale);
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            ASSERT_TRUE(jusqu_a(f.titre, false, f.cache)) << f.nom << " did not hide; " << ecran();
            ASSERT_TRUE(jusqu_a(f.titre, true, f.montre)) << f.nom << " did not show again; " << ecran();
            EXPECT_TRUE(pres_de(f.titre, place)) << f.nom << " shown again, cycle " << cycle;
            EXPECT_TRUE(pres_de(titre_principale, place_principale))
                << "the main window, " << f.nom << " shown again, cycle " << cycle;
        }
        if (avec_gestionnaire()) {
            const std::optional<bureau_x11::fenetre> vue = titree(f.titre);
            ASSERT_TRUE(vue) << ecran();
            xdotool({QStringLiteral("windowminimize"), QString::number(vue->client)});
            EXPECT_TRUE(absente(f.titre)) << f.nom << " was not minimised; " << ecran();
            laisse_faire_le_gestionnaire();
            // The main window brought back as a task bar does brings back the windows that went with it;
            // a server window, which does not, is shown again by the program.
            xdotool({QStringLiteral("windowactivate"), QString::number(principale)});
            attend([&] { return titree(f.titre).has_value(); }, 5000);
            EXPECT_TRUE(jusqu_a(f.titre, true, f.montre)) << f.nom << " did not come back; " << ecran();
            EXPECT_TRUE(pres_de(f.titre, place)) << f.nom << " minimised and restored";
            EXPECT_TRUE(pres_de(titre_principale, place_principale))
                << "the main window, " << f.nom << " minimised and restored";
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Echelles, fenetres_a_l_echelle, ::testing::ValuesIn(cas_echelles()),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_a_l_echelle, chacune_garde_sa_place) {
    // The create-one pane first, with the output window beside the main window; the server's errors in
    // its error list.
    erreurs_en_liste();
    demarre_avec(reglages(2, "0,1,2,6"));
    principale = attend_titree(QStringLiteral("Veldarix"));
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    ASSERT_NE(attend_titree(titre_sortie), 0u) << "no output window; " << ecran();
    // The scale is the one asked for: the main window's client area is 640 logical pixels wide.
    EXPECT_NEAR(rect_client(principale).width(), 640 * facteur(), 2) << "the scale did not take";
    photographie("debut");

    // Code-barres > Choisir le codage hides the output window, Code-barres > Créer un code à barres shows
    // it again.
    const auto cree_un = [&] {
        menu({QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Right"),
              QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    };
    const auto choisit_codage = [&] {
        menu({QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Right"),
              QStringLiteral("Return")});
    };
    ASSERT_NO_FATAL_FAILURE(garde_sa_place({"output", titre_sortie, cree_un, choisit_codage}));
    photographie("sortie");

    // The "Détails" box of the create-one pane shows and hides the details window.
    const auto coche_details = [&] { clique(principale, dans_le_volet(558, 264)); };
    ASSERT_NO_FATAL_FAILURE(
        garde_sa_place({"details", QStringLiteral(u"Détails de la transcription - Veldarix"), coche_details,
                        coche_details}));
    photographie("details");
    ASSERT_TRUE(jusqu_a(QStringLiteral(u"Détails de la transcription - Veldarix"), false, coche_details));

    const QString titre_autoformation = QStringLiteral("Autoformation - Veldarix");
    const auto autoformation = [&] { menu({QStringLiteral("ctrl+question")}); };
    ASSERT_NO_FATAL_FAILURE(
        garde_sa_place({"self-training", titre_autoformation, autoformation, autoformation}));
    photographie("autoformation");
    ASSERT_TRUE(jusqu_a(titre_autoformation, false, autoformation));

    // Serveur > Paramétrer la fonction serveur, whose link "Un serveur ? À quoi ça sert ?" opens the
    // documentation; Escape closes it.
    menu({QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
          QStringLiteral("Return")});
    const QString titre_documentation = QStringLiteral("Documentation - Veldarix Serveur");
    const auto ferme_documentation = [&] {
        if (const std::optional<bureau_x11::fenetre> vue = titree(titre_documentation)) {
            donne_clavier(vue->client);
            touche(QStringLiteral("Escape"));
        }
    };
    ASSERT_NO_FATAL_FAILURE(
        garde_sa_place({"documentation", titre_documentation,
                        [&] { clique(principale, dans_le_volet(44, 59)); }, ferme_documentation}));
    photographie("documentation");
    ASSERT_TRUE(jusqu_a(titre_documentation, false, ferme_documentation));

    // The error list comes with the server's first error; Return presses its button "Fermer" (once its
    // time-out's button has been pressed, when shown), and Serveur > Ouvrir l'historique des erreurs shows it
    // again.
    ASSERT_TRUE(attend([this] { return QDir(instructions()).exists(); }, 30000));
    depose_instruction_erronee(QStringLiteral("erronee.txt"));
    const QString titre_erreurs = QStringLiteral("Veldarix Serveur");
    ASSERT_NE(attend_titree(titre_erreurs), 0u) << "no error list; " << ecran();
    ASSERT_NO_FATAL_FAILURE(
        garde_sa_place({"error list", titre_erreurs,
                        [&] {
                            menu({QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Right"),
                                  QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Down"),
                                  QStringLiteral("Down"), QStringLiteral("Return")});
                        },
                        [&] {
                            if (const std::optional<bureau_x11::fenetre> vue = titree(titre_erreurs)) {
                                donne_clavier(vue->client);
                                touche(QStringLiteral("Return"));
                            }
                        }}));
    photographie("erreurs");

    // The box "fenêtre flottant au-dessus de tous les logiciels" of the ordinary output window (its label
    // 363 logical pixels below the window's top): the floating window takes its place.
    ASSERT_TRUE(jusqu_a(titre_sortie, true, cree_un)) << ecran();
    const std::optional<bureau_x11::fenetre> ordinaire = titree(titre_sortie);
    ASSERT_TRUE(ordinaire) << ecran();
    clique(ordinaire->client, {qRound(100 * facteur()), qRound(363 * facteur())});
    const QString titre_flottante = titre_sortie + QStringLiteral(" - flottant");
    ASSERT_NE(attend_titree(titre_flottante), 0u) << "no floating output window; " << ecran();
    ASSERT_NO_FATAL_FAILURE(garde_sa_place({"floating output", titre_flottante, cree_un, choisit_codage}));
    photographie("flottante");
}

} // namespace
