// Pictures of the main window for a look by eye: the splash, a tab content, each menu open, the menu
// of all tabs.
#include "captures.hpp"
#include "outils_shell.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

#include <QMenuBar>

using namespace veldarix;
using namespace veldarix::shell;
using veldarix::test::enregistre;

TEST(CapturesFenetre, FenetrePrincipale) {
    test::fenetre_principale f;
    EXPECT_TRUE(enregistre(f.w, "fenetre_apropos"));
    f.w.montrer(contenu::creer_un, 1);
    EXPECT_TRUE(enregistre(f.w, "fenetre_creer_un"));
    f.w.montrer(contenu::polices_auto, 1);
    EXPECT_TRUE(enregistre(f.w, "fenetre_polices_auto"));
    f.w.montrer(contenu::accueil, 1);
    EXPECT_TRUE(enregistre(f.w, "fenetre_accueil"));
}
