// The symbology and the options that the user chose survive a restart (the preferences file written at
// quit, read at the next start) and a state file (saved, changed, restored).
#include "outils_symbologies.hpp"

#include "foundation/globales_generiques.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "foundation/preferences_textes.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include "tests/support/factices.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

using namespace veldarix;
using namespace veldarix::test;

namespace {

template <class T> T* controle(csp_objectif_options_1D& o, const char* nom) {
    return o.findChild<T*>(QString::fromLatin1(nom));
}

// The preferences in a private folder, bound to the main window as the windowed program binds them;
// the settings of the panes still to come stand in as filler keys, so that a state file holds as many
// entries as a real one.
class PersistanceObjectif : public ::testing::Test {
  protected:
    QTemporaryDir dossier;
    essais::messages_factices messages_vus;

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        preferences::definit_emplacements({dossier.filePath("config"), dossier.filePath("Documents")});
        installe_messages(&messages_vus);
        auto l = shell::liaisons_preferences_fenetre();
        l.participants.push_back([](contexte_parametres, direction_parametres direction) {
            for (int i = 0; i < preferences::nb_minimal_entrees_etat; ++i) {
                const QString clef = QStringLiteral("autres_volets_%1").arg(i);
                if (direction == direction_parametres::exporte)
                    preferences::dictionnaire_parametres[clef] = QStringLiteral("0");
                else
                    preferences::nb_preferences_fi_etat_exportees +=
                        static_cast<std::int64_t>(preferences::dictionnaire_parametres.erase(clef));
            }
        });
        const QString fichier_etat = dossier.filePath("etat.veldarix");
        l.choisit_fichier_a_enregistrer = [fichier_etat](const QString&) {
            return std::optional(fichier_etat);
        };
        preferences::installe_liaisons(std::move(l));
    }
    void TearDown() override {
        preferences::installe_liaisons({});
        installe_messages(nullptr);
        preferences::definit_emplacements({dossier.filePath("retire"), dossier.filePath("retire")});
    }

    // Codabar chosen in the chooser and committed on the way to the options, whose start and stop
    // become "C" and "D", not shown in the legend, with a check character and without quiet zones.
    static void choisit_codabar_cd(fenetre_objectif& f) {
        chemin_menu choix({"choisir par famille", "Codabar"});
        clic(f.codage().bt_codage());
        clic(f.codage().lien_objectif_options());
        ASSERT_EQ(transcription_partage::numero_codage_appli, 14);
        auto& o = f.options();
        const globales_generiques::changement_interne_en_cours sans_effet_attendu;
        controle<QComboBox>(o, "popup_start_stop_codabar")->setCurrentText("CD");
        controle<QComboBox>(o, "popup_start_stop")->setCurrentIndex(1);
        controle<QCheckBox>(o, "cb_controle")->setChecked(true);
        controle<QCheckBox>(o, "cb_reserves")->setChecked(false);
    }

    static void attend_codabar_cd(fenetre_objectif& f) {
        EXPECT_EQ(transcription_partage::numero_codage_appli, 14);
        EXPECT_EQ(f.codage().tf_codage(), "Codabar");
        auto& o = f.options();
        EXPECT_EQ(o.popup_start_stop_codabar(), U"CD");
        EXPECT_EQ(o.popup_start_stop(), 1);
        EXPECT_TRUE(o.cb_controle());
        EXPECT_FALSE(o.cb_reserves());
        EXPECT_EQ(o.mention_objectif_eol_saisi(),
                  "Codage Codabar\nsans réserves d'initialisation\navec ajout d'un caractère de contrôle "
                  "extériorisé\navec start C et stop D non légendés");
        EXPECT_TRUE(o.findChild<QWidget*>("popup_start_stop_codabar")->isVisibleTo(&o));
    }
};

} // namespace

TEST_F(PersistanceObjectif, LeChoixSurvitAUnRedemarrage) {
    {
        fenetre_objectif f;
        choisit_codabar_cd(f);
        preferences::exporte_preferences();
    }
    ASSERT_EQ(transcription_partage::numero_codage_appli, 1) << "the next start begins from scratch";
    fenetre_objectif suivante;
    EXPECT_EQ(suivante.codage().tf_codage(), "Ean 13");
    ASSERT_TRUE(preferences::importe_preferences());
    suivante.w().maj_depuis(mot_maj::pref);
    attend_codabar_cd(suivante);
}

TEST_F(PersistanceObjectif, LeChoixSurvitAUnFichierEtat) {
    fenetre_objectif f;
    choisit_codabar_cd(f);
    preferences::exporte_fichier_etat();
    ASSERT_TRUE(QFile::exists(dossier.filePath("etat.veldarix")));
    // Another symbology and other options, then the state file back.
    f.w().montrer(shell::contenu::objectif_codage, 0);
    chemin_menu choix({"choisir par nom", "PZN"});
    clic(f.codage().bt_codage());
    f.w().montrer(shell::contenu::objectif_options, 0);
    ASSERT_EQ(transcription_partage::numero_codage_appli, 19);
    clic(f.options().findChild<QWidget*>("cb_reserves"));
    messages_vus.montres.clear();
    ASSERT_TRUE(preferences::importe_fichier_etat(dossier.filePath("etat.veldarix")));
    EXPECT_EQ(messages_vus.montres, QStringList{preferences::textes::etat_total});
    attend_codabar_cd(f);
}

TEST(QuitterObjectif, LeQuitterValideEnSilenceLaLigneAffichee) {
    fenetre_objectif f;
    std::int64_t numero_enregistre = 0;
    shell::application_fenetree::liaisons l;
    l.exporte_preferences = [&] { numero_enregistre = transcription_partage::numero_codage_appli; };
    shell::application_fenetree application(std::move(l));
    struct cas {
        QStringList chemin;
        std::int64_t attendu;
    };
    // "Ean 14" on show keeps the symbology in force, without a word; "Code 39" is committed.
    for (const cas& c : {cas{{"choisir par nom", "Ean 14"}, 1}, cas{{"choisir par nom", "Code 39"}, 3}}) {
        chemin_menu choix(c.chemin);
        clic(f.codage().bt_codage());
        reponse_alerte aucune{QString()};
        EXPECT_TRUE(application.accepte_quitter());
        EXPECT_FALSE(aucune.fait());
        EXPECT_EQ(numero_enregistre, c.attendu);
    }
}
