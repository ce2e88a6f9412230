// The current font on demand: a symbology whose font is not active is installed by the automatic
// policy into the user font folder of a private HOME, registered with the running application, and
// the result is then drawn in that very font; the pane waits behind its wheel meanwhile and comes back
// at the engine's end word, also when the engine gives up.
#include "environnement_polices.hpp"
#include "outils_shell.hpp"

#include "app/lancement.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/globales_generiques.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/common/roue_progression.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/create/csp_creer_un.hpp"
#include "ui/fonts/hote_polices_qt.hpp"
#include "ui/fonts/regles/police_courante.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/installation_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/symbologies/volets_objectif.hpp"

#include <QFileInfo>
#include <QFontInfo>
#include <QPushButton>

namespace essais_creer_un {
namespace {

using namespace veldarix;
namespace pf = polices_fonctions;
namespace sf = w_sorties_fonctions;

// The automatic font pane's policies: install a new current font into the user font folder. It keeps
// the current font's name that the create-one pane gives it.
class volet_polices_auto_essai : public shell::classe_page,
                                 public interface_polices_auto,
                                 public volet_polices_auto {
  public:
    using classe_page::classe_page;
    std::int64_t statut_fonctionnement_installer() const override { return pf::statut_utilisateur; }
    bool statut_fonctionnement_desinstaller() const override { return false; }
    polices_auto::politiques_polices politiques() const override { return {}; }
    void definit_police_courante(const QString& nom) override { police_courante = nom; }
    QString police_courante;
};

// The engine's host as the windowed program has it: fonts go into the application's database and
// the end of every order is broadcast by the main window.
class hote_moteur : public hote_polices_qt {
  public:
    void maj_depuis(mot_maj mot) override {
        ++fins;
        if (shell::w_main* w = shell::w_main::courante())
            w->maj_depuis(mot);
    }
    int fins = 0;
};

class PoliceCreerUn : public essais_polices::EnvironnementPolices {
  protected:
    void SetUp() override {
        EnvironnementPolices::SetUp();
        pf::definit_hote(&moteur);
        enregistre_volets_objectif();
        enregistre_volet_creer_un();
        shell::enregistre_page(shell::contenu::polices_auto,
                               [](QWidget* parent) { return new volet_polices_auto_essai(parent); });
        installe_fenetres_sortie();
        sortie::definir_hote(nullptr);
        dessin_code_barres::cb_selectionne = false;
        globales_generiques::Changement_interne = 0;
        transcription_partage::numero_codage_appli = 1;
        app::stade_lancement = app::enum_stade_lancement::toutes_fonctions;
        f = std::make_unique<test::fenetre_principale>();
        f->w.montrer(shell::contenu::creer_un, 0);
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    }
    void TearDown() override {
        w_alerte::instance().hide();
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(false);
        sf::w_sortie_cacher();
        f.reset();
        shell::oublie_pages_enregistrees();
        dessin_code_barres::cb_selectionne = false;
        app::stade_lancement = app::enum_stade_lancement::avant;
        EnvironnementPolices::TearDown();
    }
    csp_creer_un& volet() const { return *f->w.page_de<csp_creer_un>(shell::contenu::creer_un); }
    volet_polices_auto_essai& automatique() const {
        return *f->w.page_de<volet_polices_auto_essai>(shell::contenu::polices_auto);
    }
    void choisit_codage(std::int64_t numero) {
        transcription_partage::numero_codage_appli = numero;
        f->w.maj_depuis(mot_maj::codage);
    }

    hote_moteur moteur;
    std::unique_ptr<test::fenetre_principale> f;
};

TEST_F(PoliceCreerUn, AFirstUseInstallsTheFontAndDrawsInIt) {
    csp_creer_un& v = volet();
    ASSERT_FALSE(v.police_courante_installee());
    choisit_codage(3);
    ASSERT_EQ(v.tf_police(), "C39T36L");
    attend_fin_verification();
    EXPECT_GE(moteur.fins, 1);
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/C39T36L.ttf"));
    EXPECT_TRUE(v.interface_active());
    EXPECT_FALSE(v.pw_police_w_main->isVisible());
    EXPECT_TRUE(v.police_courante_installee());

    QTest::mouseClick(v.tf_entree_mono, Qt::LeftButton);
    QTest::keyClicks(v.tf_entree_mono, "ABC");
    QTest::mouseClick(v.bt_coder, Qt::LeftButton);
    ASSERT_FALSE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty());
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, 1);
    EXPECT_EQ(QFontInfo(dessin_code_barres::police_du_type(1)).family(), "C39T36L")
        << "the real font, no fallback";
}

TEST_F(PoliceCreerUn, TheAutomaticPaneShowsEachNewCurrentFont) {
    EXPECT_EQ(automatique().police_courante, "EanT36L") << "the font of the start";
    choisit_codage(3);
    attend_fin_verification();
    EXPECT_EQ(automatique().police_courante, "C39T36L");
}

TEST_F(PoliceCreerUn, AnInstallationTheEngineGivesUpGivesThePaneBack) {
    refus_ecriture << utilisateur();
    csp_creer_un& v = volet();
    choisit_codage(3);
    attend_fin_verification();
    EXPECT_GE(moteur.fins, 1);
    EXPECT_TRUE(v.interface_active());
    EXPECT_FALSE(v.pw_police_w_main->isVisible());
    EXPECT_FALSE(v.police_courante_installee());
    EXPECT_TRUE(v.bt_coder->isEnabled());
}

} // namespace
} // namespace essais_creer_un
