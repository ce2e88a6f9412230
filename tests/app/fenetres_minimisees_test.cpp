// A secondary window minimised under a real window manager (openbox), as its title bar's button or a task
// bar asks: openbox takes the main window and the program's other windows along (they float in front of
// the main window, transient for it), and each stays in the window manager's window list, minimised, so
// that its entry there, the main window's or a new start of the program brings the program back, every
// window where it stood. Without a window manager nothing minimises a window (the windows staying in place
// is in fenetres_en_place). The pictures of each step are written under captures/app/minimisees.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {

enum class secondaire { autoformation, sortie, sortie_flottante, details, documentation };

// What brings the program back: the main window's entry in the window list (a task bar asks the window
// manager to activate it), the minimised window's own entry, or a new start of the program.
enum class retour { entree_principale, propre_entree, nouveau_lancement };

struct cas_minimise {
    secondaire fenetre;
    retour par;
};

void PrintTo(const cas_minimise& c, std::ostream* os) {
    static const char* const fenetres[] = {"formation", "sortie", "flottante", "details", "documentation"};
    static const char* const retours[] = {"principale", "entree", "lancement"};
    *os << fenetres[static_cast<int>(c.fenetre)] << '_' << retours[static_cast<int>(c.par)];
}

QString titre_de(secondaire f) {
    const QString sortie = QStringLiteral(u"  Information à imprimer - Veldarix");
    switch (f) {
    case secondaire::autoformation:
        return QStringLiteral("Autoformation - Veldarix");
    case secondaire::sortie:
        return sortie;
    case secondaire::sortie_flottante:
        return sortie + QStringLiteral(" - flottant");
    case secondaire::details:
        return QStringLiteral(u"Détails de la transcription - Veldarix");
    case secondaire::documentation:
        return QStringLiteral("Documentation - Veldarix Serveur");
    }
    return {};
}

const cas_minimise cas_minimises[] = {
    {secondaire::autoformation, retour::entree_principale},
    {secondaire::autoformation, retour::propre_entree},
    {secondaire::autoformation, retour::nouveau_lancement},
    {secondaire::sortie, retour::entree_principale},
    {secondaire::sortie, retour::propre_entree},
    {secondaire::sortie, retour::nouveau_lancement},
    {secondaire::sortie_flottante, retour::entree_principale},
    {secondaire::sortie_flottante, retour::propre_entree},
    {secondaire::sortie_flottante, retour::nouveau_lancement},
    {secondaire::details, retour::entree_principale},
    {secondaire::details, retour::propre_entree},
    {secondaire::details, retour::nouveau_lancement},
    {secondaire::documentation, retour::entree_principale},
    {secondaire::documentation, retour::propre_entree},
    {secondaire::documentation, retour::nouveau_lancement},
};

class fenetres_minimisees : public programme_sur_bureau, public ::testing::WithParamInterface<cas_minimise> {
  protected:
    gestionnaire sous() const override { return gestionnaire::openbox; }

    void photographie(const char* etape) { programme_sur_bureau::photographie("minimisees", etape); }

    xcb_window_t principale = 0;
    // The program's windows on screen before the minimise, each with its frame.
    std::map<QString, QRect> places;

    // Top of the pane, which fills the lowest 400 pixels of the main window.
    int haut_volet() const { return rect_client(principale).height() - 400; }

    // Clicked or typed until the window of that title comes; 0 when it does not.
    xcb_window_t ouvre(const QString& titre, const std::function<void()>& geste) {
        for (int essai = 0; essai < 10 && !titree(titre); ++essai) {
            geste();
            attend([&] { return titree(titre).has_value(); }, 3000);
        }
        return attend_titree(titre);
    }

    // Starts the program with the pane from which the case's window opens, and opens it as the user does.
    xcb_window_t ouvre_la_fenetre() {
        const secondaire f = GetParam().fenetre;
        demarre_avec(f == secondaire::documentation ? reglages(6, "0,1,2,6") : reglages(2, "0,1,2"));
        principale = attend_titree(titre_principale);
        // On the create-one pane the output window comes beside the main window once the start is over:
        // until then a new start of the program is not answered.
        if (principale == 0 ||
            (f != secondaire::documentation && attend_titree(titre_de(secondaire::sortie)) == 0))
            return 0;
        switch (f) {
        case secondaire::autoformation:
            return ouvre(titre_de(f), [&] {
                donne_clavier(principale);
                touche(QStringLiteral("ctrl+question"));
            });
        case secondaire::sortie:
            return attend_titree(titre_de(f));
        case secondaire::sortie_flottante: {
            // The box "fenêtre flottant au-dessus de tous les logiciels" of the ordinary output window,
            // 363 pixels below its top: the floating one takes its place.
            const xcb_window_t ordinaire = attend_titree(titre_de(secondaire::sortie));
            return ouvre(titre_de(f), [&] { clique(ordinaire, {100, 363}); });
        }
        case secondaire::details:
            return ouvre(titre_de(f), [&] { clique(principale, {558, haut_volet() + 264}); });
        case secondaire::documentation:
            // "Un serveur ? À quoi ça sert ?" on the server settings pane: a click on the splash ends it.
            return ouvre(titre_de(f), [&] { clique(principale, {44, haut_volet() + 59}); });
        }
        return 0;
    }

    // The window moved by the user some 24 pixels toward the middle of the screen; then every window of
    // the program on screen is where it stands.
    void deplace(xcb_window_t fenetre) {
        const std::optional<bureau_x11::fenetre> vue = titree(titre_de(GetParam().fenetre));
        ASSERT_TRUE(vue) << ecran();
        const QPoint milieu = bureau->zone_disponible().center();
        const QPoint avant = vue->rect_client.topLeft();
        const QPoint vers(avant.x() + (vue->rect_cadre.center().x() < milieu.x() ? 24 : -24),
                          avant.y() + (vue->rect_cadre.center().y() < milieu.y() ? 24 : -24));
        xdotool({QStringLiteral("windowmove"), QString::number(fenetre), QString::number(vers.x()),
                 QString::number(vers.y())});
        ASSERT_TRUE(attend([&] { return rect_client(fenetre).topLeft() != avant; })) << ecran();
        laisse_faire_le_gestionnaire();
        for (const bureau_x11::fenetre& f : visibles())
            places[f.titre] = f.rect_cadre;
    }

    // The program's windows that are not in the window list, minimised, and how they are there.
    std::string hors_de_la_liste() const {
        const std::vector<bureau_x11::entree> liste = bureau->liste_des_fenetres(programme.processId());
        std::string ecarts;
        for (const auto& [titre, cadre] : places) {
            const auto entree = std::find_if(liste.begin(), liste.end(),
                                             [&](const bureau_x11::entree& e) { return e.titre == titre; });
            if (entree == liste.end())
                ecarts += '"' + titre.toStdString() + "\" is not in the window list. ";
            else if (!entree->minimisee)
                ecarts += '"' + titre.toStdString() + "\" is in the window list, not minimised. ";
        }
        return ecarts;
    }

    // The windows that are not where they stood, and where they are; empty when every one is in place.
    std::string deplacees() const {
        std::string ecarts;
        for (const auto& [titre, cadre] : places)
            if (const QRect vu = cadre_de(titre); vu != cadre)
                ecarts += '"' + titre.toStdString() + "\" framed at " +
                          (vu.isEmpty() ? "nowhere" : en_texte(vu)) + ", it stood at " + en_texte(cadre) +
                          ". ";
        return ecarts;
    }

    // The window list, for the message of a failed check.
    std::string liste() const {
        std::string texte_liste = "window list:";
        for (const bureau_x11::entree& e : bureau->liste_des_fenetres(programme.processId()))
            texte_liste += " \"" + e.titre.toStdString() + (e.minimisee ? "\" minimised" : "\"");
        return texte_liste;
    }

    // The entry of that window in the window list, as a task bar activates it; false when it has none.
    bool active_son_entree(const QString& titre) const {
        for (const bureau_x11::entree& e : bureau->liste_des_fenetres(programme.processId()))
            if (e.titre == titre) {
                xdotool({QStringLiteral("windowactivate"), QString::number(e.client)});
                return true;
            }
        return false;
    }
};

INSTANTIATE_TEST_SUITE_P(Openbox, fenetres_minimisees, ::testing::ValuesIn(cas_minimises),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_minimisees, le_programme_revient_par_chaque_chemin) {
    const xcb_window_t fenetre = ouvre_la_fenetre();
    ASSERT_NE(fenetre, 0u) << "the window did not open; " << ecran() << ' '
                           << programme.readAllStandardError().toStdString();
    ASSERT_NO_FATAL_FAILURE(deplace(fenetre));
    photographie("avant");

    xdotool({QStringLiteral("windowminimize"), QString::number(fenetre)});
    EXPECT_TRUE(attend([this] { return visibles().empty(); })) << "still on screen: " << ecran();
    laisse_faire_le_gestionnaire();
    photographie("minimisees");
    EXPECT_TRUE(attend([this] { return hors_de_la_liste().empty(); })) << hors_de_la_liste();

    switch (GetParam().par) {
    case retour::entree_principale:
        EXPECT_TRUE(active_son_entree(titre_principale)) << "the main window has no entry";
        break;
    case retour::propre_entree:
        EXPECT_TRUE(active_son_entree(titre_de(GetParam().fenetre))) << "the window has no entry";
        break;
    case retour::nouveau_lancement: {
        const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
        EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
        break;
    }
    }
    EXPECT_TRUE(attend([this] { return deplacees().empty(); })) << deplacees() << ecran() << "; " << liste();
    laisse_faire_le_gestionnaire();
    EXPECT_EQ(deplacees(), "") << ecran();
    photographie("revenues");
}

} // namespace
