// The quit key, Ctrl+Q, typed in whichever window of the program is in front: the main window, the
// output windows, the details, the self-training window, the table preview, the server's windows, and
// the window of a server started alone. Each time it is the program's own quit that runs (the panes
// asked, the settings written, the server stopped), as with Fichier > Quitter. A question on screen is
// answered first: the key does nothing in it.
#include "nom_de_cas.hpp"
#include "programme_demarre.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/file/csp_trans_fichier.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/w_details.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/server/w_serveur_erreur_simple.hpp"
#include "ui/server/w_serveur_erreurs_liste.hpp"
#include "ui/server/w_serveur_seul.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/programme_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace veldarix;

namespace {

struct fenetre_devant {
    const char* nom;
    // The server alone (veldarix -o) rather than every function.
    bool serveur_seul;
    // Shows the window, as the user brings it.
    std::function<QWidget&()> montre;
};

void PrintTo(const fenetre_devant& f, std::ostream* sortie) {
    *sortie << f.nom;
}

QWidget& montre(QWidget& fenetre) {
    fenetre.show();
    return fenetre;
}

shell::w_main& principale() {
    return *shell::w_main::courante();
}

const fenetre_devant fenetres[] = {
    {"principale", false, []() -> QWidget& { return principale(); }},
    {"sortie", false, []() -> QWidget& { return montre(w_sortie_locale()); }},
    {"sortie_flottante", false, []() -> QWidget& { return montre(w_sortie_globale()); }},
    {"details", false, []() -> QWidget& { return montre(w_details::instance()); }},
    {"autoformation", false,
     []() -> QWidget& {
         shell::w_formation().montrer();
         return shell::w_formation().fenetre();
     }},
    {"previsualisation", false,
     []() -> QWidget& {
         return montre(
             principale().page_de<csp_trans_fichier>(shell::contenu::trans_fichier)->previsualisation());
     }},
    {"documentation_serveur", false,
     []() -> QWidget& { return montre(w_serveur_documentation::instance()); }},
    {"historique_erreurs", false, []() -> QWidget& { return montre(w_serveur_erreurs_liste::instance()); }},
    {"erreur_serveur", false, []() -> QWidget& { return montre(w_serveur_erreur_simple::instance()); }},
    {"serveur_seul", true,
     []() -> QWidget& {
         w_serveur_seul::instance().restore_depuis_minimisee();
         return w_serveur_seul::instance();
     }},
};

class QuitterAuClavier : public promenade::ProgrammeDemarre {
  protected:
    // The window in front, the key typed where the keyboard is in it.
    static void tape_quitter(QWidget& fenetre) {
        fenetre.raise();
        fenetre.activateWindow();
        // The application's active window itself: isActiveWindow() also says yes for a tool window
        // while another window of the program is in front.
        ASSERT_TRUE(test::attend([&fenetre] { return QApplication::activeWindow() == &fenetre; }));
        QWidget* focus = fenetre.focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &fenetre, Qt::Key_Q, Qt::ControlModifier);
    }
};

class QuitterDepuisChaqueFenetre : public QuitterAuClavier,
                                   public ::testing::WithParamInterface<fenetre_devant> {};

TEST_P(QuitterDepuisChaqueFenetre, LeProgrammeQuitte) {
    const fenetre_devant& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(demarre(f.serveur_seul));
    QWidget& fenetre = f.montre();
    ASSERT_NO_FATAL_FAILURE(tape_quitter(fenetre));
    EXPECT_TRUE(programme->quitte_acceptee());
    EXPECT_FALSE(fenetre.isVisible()) << "the windows closed";
    EXPECT_EQ(alertes.textes(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Fenetres, QuitterDepuisChaqueFenetre, ::testing::ValuesIn(fenetres), nom_de_cas{});

TEST_F(QuitterAuClavier, UneQuestionAffichee) {
    ASSERT_NO_FATAL_FAILURE(demarre(false));
    alertes.choix = [this](const test::repondeur_alertes::alerte&) {
        tape_quitter(w_alerte::instance());
        EXPECT_FALSE(programme->quitte_acceptee()) << "the question is answered first";
        return QStringLiteral("OK");
    };
    w_alerte::instance().message(QStringLiteral("Une question en attente."));
    EXPECT_EQ(alertes.textes(), QStringList{"Une question en attente."});
    EXPECT_FALSE(programme->quitte_acceptee());
}

} // namespace
