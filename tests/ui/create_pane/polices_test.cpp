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
#include "ui/common/fleches_haut_bas.hpp"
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

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QPushButton>

namespace essais_creer_un {
namespace {

using namespace veldarix;
namespace pf = polices_fonctions;
namespace sf = w_sorties_fonctions;

// The automatic font pane: its policies (by default, install a new current font into the user font
// folder during use, nothing at launch), and the names the create-one pane mirrors into it.
polices_auto::politiques_polices politiques_essai;

class volet_polices_auto_essai : public shell::classe_page,
                                 public volet_polices_auto,
                                 public interface_polices_auto {
  public:
    using classe_page::classe_page;
    polices_auto::politiques_polices politiques() const override { return politiques_essai; }
    void definit_police_courante(const QString& nom) override { noms << nom; }
    std::int64_t statut_fonctionnement_installer() const override {
        return politiques_essai.statut_fonctionnement_installer;
    }
    bool statut_fonctionnement_desinstaller() const override {
        return politiques_essai.statut_fonctionnement_desinstaller;
    }
    QStringList noms;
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
        politiques_essai = {pf::statut_aucune_installation, pf::statut_utilisateur, false};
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
        // The installed files go with the temporary HOME: the application forgets them, so that the
        // next tests draw with the fonts they register themselves.
        for (const QFileInfo& police : QDir(utilisateur()).entryInfoList({"*.ttf"}, QDir::Files))
            moteur.retire_police_application(police.absoluteFilePath());
        EnvironnementPolices::TearDown();
    }
    csp_creer_un& volet() const { return *f->w.page_de<csp_creer_un>(shell::contenu::creer_un); }
    volet_polices_auto_essai& volet_auto() const {
        return *f->w.page_de<volet_polices_auto_essai>(shell::contenu::polices_auto);
    }
    static QString mention_police() { return w_sortie_locale().cc_sortie()->label_police()->text(); }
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

TEST_F(PoliceCreerUn, TheAutomaticPaneShowsEachNewCurrentFont) {
    csp_creer_un& v = volet();
    ASSERT_EQ(v.tf_police(), "EanT36L");
    EXPECT_EQ(volet_auto().noms, QStringList{"EanT36L"});
    choisit_codage(3);
    attend_fin_verification();
    EXPECT_EQ(volet_auto().noms, (QStringList{"EanT36L", "C39T36L"}));
    QTest::mouseClick(v.bt_hauteur, Qt::LeftButton, {}, QPoint(7, 3));
    attend_fin_verification();
    ASSERT_NE(v.tf_police(), "C39T36L") << "the up arrow takes the next height";
    EXPECT_EQ(volet_auto().noms.last(), v.tf_police());
}

TEST_F(PoliceCreerUn, TheLaunchPolicyInstallsTheFirstFont) {
    f.reset();
    politiques_essai.statut_lancement = pf::statut_utilisateur;
    f = std::make_unique<test::fenetre_principale>();
    attend_fin_verification();
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/EanT36L.ttf"));
    EXPECT_TRUE(volet().police_courante_installee());
    EXPECT_TRUE(volet().interface_active());
}

// The output window hears "police" whenever the current font changes, with or without the engine:
// its font mention follows whether the new font is active.
TEST_F(PoliceCreerUn, TheOutputWindowFollowsEveryNewFont) {
    politiques_essai.statut_fonctionnement_installer = pf::statut_aucune_installation;
    choisit_codage(3);
    EXPECT_FALSE(volet().police_courante_installee());
    EXPECT_EQ(mention_police(), texte_police_indisponible);
    pf::t_noms_polices_actives() << "EanT36L";
    choisit_codage(1);
    EXPECT_TRUE(volet().police_courante_installee());
    EXPECT_EQ(mention_police(), texte_police_disponible);
}

TEST_F(PoliceCreerUn, TheEnginesEndRelabelsTheOutputWindow) {
    sf::w_sortie_maj_depuis(mot_maj::police);
    ASSERT_EQ(mention_police(), texte_police_indisponible) << "EanT36L is not active";
    choisit_codage(3);
    attend_fin_verification();
    EXPECT_EQ(mention_police(), texte_police_disponible);
    EXPECT_TRUE(w_sortie_locale().cc_sortie()->cb_police_cb()->isEnabled());
}

} // namespace
} // namespace essais_creer_un
