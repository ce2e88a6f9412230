/*
 * Runs the removal of installed fonts at quit against real font files in temporary folders. A test
 * places fonts on the computer and user sides, sets a rights level, calls desinstalle_tout, then
 * compares the counters, the files left on disk and what a recording window was told. The
 * collector that fills the name and status arrays is also called directly, since its counts differ
 * from those kept for the window. The last test leaves fonts aside and measures how long the
 * window stays up.
 */
#include "environnement_polices.hpp"

#include "fonts/desinstallation_quitter.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/fenetre_polices.hpp"
#include "fonts/polices_actives.hpp"

#include <QFileInfo>

#include <gmock/gmock.h>

#include <chrono>

using namespace veldarix::polices_fonctions;
using namespace std::chrono_literals;

namespace veldarix::essais_polices {

// Keeps the last value of each call instead of drawing. montree only grows, so a test can tell a
// window shown and hidden again from one never shown, which visible alone cannot.
class fenetre_enregistree : public interface_fenetre_polices {
  public:
    double valeur() const override { return valeur_; }
    void definir_valeur(double v) override { valeur_ = v; }
    void definir_maximum(double m) override { maximum_ = m; }
    void affiche_texte(const QString& t) override { texte = t; }
    void montrer_amodale(std::int64_t placement) override {
        visible = true;
        ++montree;
        this->placement = placement;
    }
    void cacher() override { visible = false; }
    double valeur_ = 0, maximum_ = 0;
    QString texte;
    bool visible = false;
    int montree = 0;
    std::int64_t placement = 0;
};

class DesinstallationQuitter : public EnvironnementPolices {
  protected:
    // The base SetUp goes first because it sets up the folders and rights level 4 that the tests
    // start from. The first duration is the minimum display time; zero spares the other tests the
    // wait.
    void SetUp() override {
        EnvironnementPolices::SetUp();
        quitter.definit_durees(0ms, 5ms);
    }
    // 3 fonts on the computer side (one in its product folder), 2 on the user side (one in its product
    // folder).
    void installe_des_deux_cotes() {
        place_police("C39T24L", ordinateur());
        place_police("C39T30L", ordinateur());
        place_police("C39T36L", ordinateur() + "/Veldarix");
        place_police("C39T48L", utilisateur());
        place_police("C39T60L", utilisateur() + "/Veldarix");
        // Outside both install targets, though fontconfig scans it: this font must stay out of the
        // counts and survive any removal.
        place_police("C39T72L", ailleurs());
        // Refreshed only after the files are in place, because a font missing from the active list
        // counts as not installed.
        maj_t_polices_actives();
    }
    fenetre_enregistree fenetre;
    // Declared after fenetre, which it is given at construction, so it is also destroyed before
    // it.
    desinstallation_quitter quitter{fenetre};
};

TEST_F(DesinstallationQuitter, CollectorsCountByRightsLevel) {
    installe_des_deux_cotes();
    const struct {
        std::int64_t droits;
        qsizetype collectees;
        // The counters and the list part ways at level 2: all five fonts are counted (2 + 1 + 1 +
        // 1), but only the two on the user side are collected. At level 0 nothing is counted or
        // collected.
        std::int64_t ordi, util, ordi_v, util_v;
    } cas[] = {{4, 5, 2, 1, 1, 1}, {2, 2, 2, 1, 1, 1}, {0, 0, 0, 0, 0, 0}};
    for (const auto& c : cas) {
        definit_droits_polices(c.droits);
        // The arrays start with one entry to show that the collector appends; hence the + 1 in the
        // size check below.
        QStringList noms{"deja"};
        std::vector<enum_polices_statut> statuts{statut_ailleurs};
        std::int64_t o = 0, u = 0, ov = 0, uv = 0;
        // The last argument is a group filter: -1 takes all groups, while the calls further down
        // pass a group number.
        ajoute_polices_aux_tableaux(noms, statuts, o, u, ov, uv, -1);
        EXPECT_EQ(noms.size(), c.collectees + 1) << c.droits;
        EXPECT_EQ(statuts.size(), size_t(noms.size()));
        EXPECT_EQ(noms.first(), "deja") << "earlier entries stay first";
        EXPECT_EQ(std::vector<std::int64_t>({o, u, ov, uv}),
                  std::vector<std::int64_t>({c.ordi, c.util, c.ordi_v, c.util_v}))
            << c.droits;
    }
    definit_droits_polices(4);
    QStringList noms;
    std::vector<enum_polices_statut> statuts;
    std::int64_t o = 0, u = 0, ov = 0, uv = 0;
    ajoute_polices_aux_tableaux(noms, statuts, o, u, ov, uv, 3);
    ajoute_polices_aux_tableaux(noms, statuts, o, u, ov, uv, 7);
    EXPECT_TRUE(noms.isEmpty()) << "Code 39 is group 1; group 7 does not exist";
}

TEST_F(DesinstallationQuitter, UserRightsRemoveOnlyTheUserSide) {
    installe_des_deux_cotes();
    definit_droits_polices(2);
    quitter.desinstalle_tout(false);
    EXPECT_EQ(fenetre.maximum_, 2);
    EXPECT_EQ(fenetre.valeur_, 2);
    // Unlike the collector, which still counts computer fonts at level 2, the quit counters leave
    // them out, so the maximum above is 2 and not 5.
    EXPECT_EQ(quitter.nb_ordi + quitter.nb_ordi_Veldarix, 0);
    EXPECT_EQ(quitter.t_noms, QStringList({"C39T48L", "C39T60L"}));
    EXPECT_TRUE(QFileInfo::exists(ordinateur() + "/C39T24L.ttf"));
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/C39T48L.ttf"));
    // Shown once and hidden again by the time desinstalle_tout returns, so the call covers the
    // whole life of the window.
    EXPECT_EQ(fenetre.montree, 1);
    EXPECT_EQ(fenetre.placement, 1);
    EXPECT_FALSE(fenetre.visible);
    EXPECT_EQ(fenetre.texte,
              desinstallation_quitter::texte_label(desinstallation_quitter::message_quitter()));
    EXPECT_TRUE(ui.messages().isEmpty()) << "no alert at quit";
}

TEST_F(DesinstallationQuitter, AdministratorRightsRemoveEverything) {
    installe_des_deux_cotes();
    // Rights level 4 comes from SetUp. The maximum is then 3 computer fonts plus 2 user fonts.
    quitter.desinstalle_tout(false);
    EXPECT_EQ(fenetre.maximum_, 5);
    EXPECT_EQ(quitter.t_noms.size(), 5);
    maj_t_polices_actives();
    EXPECT_EQ(t_noms_polices_actives(), QStringList({"C39T72L"}));
}

TEST_F(DesinstallationQuitter, NothingToRemoveShowsNothing) {
    const struct {
        std::int64_t droits;
        bool computer_only;
    } cas[] = {{4, false}, {0, true}, {2, true}};
    // The order of the cases matters: level 4 runs while no font is installed. CodT24L is placed
    // afterwards, and since levels 0 and 2 may not remove it, it is still there at the end.
    for (const auto& c : cas) {
        if (c.computer_only) {
            place_police("CodT24L", ordinateur());
            maj_t_polices_actives();
        }
        definit_droits_polices(c.droits);
        quitter.desinstalle_tout(false);
        // montree is not reset between rounds, so zero here covers the earlier rounds too.
        EXPECT_EQ(fenetre.montree, 0) << c.droits;
    }
    EXPECT_TRUE(QFileInfo::exists(ordinateur() + "/CodT24L.ttf"));
}

TEST_F(DesinstallationQuitter, CurrentFontStaysWhenAsked) {
    installe_des_deux_cotes();
    // The current font is one of the five, the one in the user's product folder. Keeping it takes
    // that counter from 1 to 0 and the maximum from 5 to 4.
    ui.police_courante_ = "C39T60L";
    quitter.desinstalle_tout(true);
    EXPECT_EQ(quitter.nb_util_Veldarix, 0);
    EXPECT_EQ(fenetre.maximum_, 4);
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/Veldarix/C39T60L.ttf"));
    // The current font alone: nothing left to do.
    quitter.desinstalle_tout(true);
    EXPECT_EQ(fenetre.montree, 1);
}

TEST_F(DesinstallationQuitter, WindowStaysForTheMinimumThenHides) {
    quitter.definit_durees(300ms, 20ms);
    // Read before initie_tempo sets the deadline, so the measured time cannot come out shorter
    // than the 300 ms minimum.
    const auto debut = std::chrono::steady_clock::now();
    quitter.initie_tempo();
    fenetre.montrer_amodale(1);
    quitter.cache_apres_tempo();
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_GE(duree, 300ms);
    // The upper bound leaves 200 ms for the polling step and a busy machine.
    EXPECT_LT(duree, 300ms + 200ms);
    EXPECT_FALSE(fenetre.visible);
    EXPECT_FALSE(quitter.tempo_en_cours());
    // A deadline already past hides at once.
    fenetre.montrer_amodale(1);
    quitter.cache_apres_tempo();
    EXPECT_FALSE(fenetre.visible);
}

} // namespace veldarix::essais_polices
