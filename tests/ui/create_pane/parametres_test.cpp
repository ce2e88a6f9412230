// The pane's settings ("unique_*") survive a restart (the preferences file written at quit, read at
// the next start) and a state file; a state file with values out of range or not numbers loads
// without a crash, every size family's bodies and the legend row brought back into range.
#include "outils_volet.hpp"

#include "foundation/interface_messages.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/create/etat_taille.hpp"
#include "ui/create/tables_codage.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include "tests/support/factices.hpp"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace essais_creer_un {
namespace {

using namespace veldarix;

struct valeur_fixture {
    const char* clef;
    const char* valeur;
};

class ParametresCreerUn : public VoletCreerUn {
  protected:
    QTemporaryDir dossier;
    essais::messages_factices messages_vus;

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        preferences::definit_emplacements({dossier.filePath("config"), dossier.filePath("Documents")});
        installe_messages(&messages_vus);
        auto l = shell::liaisons_preferences_fenetre();
        // The settings of the panes still to come stand in as filler keys, so that a state file holds
        // as many entries as a real one.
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
        VoletCreerUn::SetUp();
    }
    void TearDown() override {
        VoletCreerUn::TearDown();
        preferences::installe_liaisons({});
        installe_messages(nullptr);
        preferences::definit_emplacements({dossier.filePath("retire"), dossier.filePath("retire")});
    }

    // Code 39 datum, legend row 0, layout software, 600 dpi, two sizes up, unit mil.
    void regle_le_volet() {
        csp_creer_un& v = volet();
        choisit_codage(3);
        tape("AB-12");
        v.popup_legende->setCurrentIndex(0);
        v.popup_logiciel->setCurrentIndex(2);
        v.popup_resolution_->setCurrentIndex(v.popup_resolution_->findText("600"));
        QTest::mouseClick(v.bt_grandeur, Qt::LeftButton, {}, QPoint(7, 3));
        QTest::mouseClick(v.bt_grandeur, Qt::LeftButton, {}, QPoint(7, 3));
        v.popup_unite_largeur_x->setCurrentIndex(1);
    }
    // Sets these elements of the state file in place.
    void modifie_fichier_etat(const std::vector<valeur_fixture>& valeurs) {
        QFile fichier(dossier.filePath("etat.veldarix"));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(fichier.readAll());
        fichier.close();
        for (const valeur_fixture& v : valeurs) {
            const QString clef = QString::fromLatin1(v.clef);
            const QRegularExpression element("<" + clef + ">[^<]*</" + clef + ">");
            ASSERT_TRUE(xml.contains(element)) << v.clef;
            xml.replace(element, "<" + clef + ">" + QString::fromUtf8(v.valeur) + "</" + clef + ">");
        }
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(xml.toUtf8());
    }

    struct releve {
        QString saisie, police, corps, largeur_x;
        int legende, logiciel, unite;
        double resolution;
        bool operator==(const releve&) const = default;
    };
    releve releve_du_volet() const {
        const csp_creer_un& v = volet();
        return {v.tf_entree_mono->text(),
                v.tf_police(),
                v.tf_corps->text(),
                v.tf_largeur_x->text(),
                v.popup_legende->currentIndex(),
                v.popup_logiciel->currentIndex(),
                v.popup_unite_largeur_x->currentIndex(),
                v.popup_resolution_->valeur};
    }
};

TEST_F(ParametresCreerUn, TheSettingsSurviveARestart) {
    regle_le_volet();
    const releve avant = releve_du_volet();
    ASSERT_EQ(avant.police.left(4), "C39T");
    preferences::exporte_preferences();
    f.reset();
    transcription_partage::numero_codage_appli = 1;
    f = std::make_unique<test::fenetre_principale>();
    ASSERT_TRUE(preferences::importe_preferences());
    f->w.maj_depuis(mot_maj::pref);
    EXPECT_EQ(transcription_partage::numero_codage_appli, 3);
    EXPECT_EQ(releve_du_volet(), avant);
}

TEST_F(ParametresCreerUn, AStateFileBringsTheSettingsBackButNotTheUnit) {
    regle_le_volet();
    const releve avant = releve_du_volet();
    preferences::exporte_fichier_etat();
    choisit_codage(1);
    tape("12");
    volet().popup_unite_largeur_x->setCurrentIndex(0);
    ASSERT_TRUE(preferences::importe_fichier_etat(dossier.filePath("etat.veldarix")));
    releve attendu = avant;
    attendu.unite = 0;
    const releve apres = releve_du_volet();
    EXPECT_EQ(apres.saisie, attendu.saisie);
    EXPECT_EQ(apres.police, attendu.police);
    EXPECT_EQ(apres.legende, attendu.legende);
    EXPECT_EQ(apres.resolution, attendu.resolution);
    EXPECT_EQ(apres.unite, 0) << "the unit of the X dimension is kept in the preferences file only";
}

// A state file passed on by someone else, its sizes out of range, out of type or not numbers.
const valeur_fixture fixture_hors_bornes[] = {
    {"unique_legende", "9"},
    {"unique_corps_nominal_ean_upc", "37"},
    {"unique_corps_reel_ean_upc", "1000"},
    {"unique_corps_nominal_1D", "0"},
    {"unique_corps_reel_1D", "nan"},
    {"unique_corps_nominal_GS1_128", "99999999999999999999"},
    {"unique_corps_reel_GS1_128", "-4"},
    {"unique_corps_nominal_ITF", "inf"},
};

TEST_F(ParametresCreerUn, AStateFileOutOfRangeLoadsRepaired) {
    preferences::exporte_fichier_etat();
    modifie_fichier_etat({std::begin(fixture_hors_bornes), std::end(fixture_hors_bornes)});
    ASSERT_TRUE(preferences::importe_fichier_etat(dossier.filePath("etat.veldarix")));
    csp_creer_un& v = volet();
    const creer_un::etat_taille& e = v.etat_taille();
    EXPECT_GE(e.indice_legende, 0);
    EXPECT_LE(e.indice_legende, 3);
    // Every family, the current one and the others, gives a font that exists and a usable body.
    for (const std::int64_t codage : {1, 3, 13, 12, 1}) {
        choisit_codage(codage);
        const auto possibles =
            creer_un::corps_nominal_possibles(codage, false, v.popup_legende->currentIndex());
        EXPECT_NE(std::find(possibles.begin(), possibles.end(), v.corps_nominal()), possibles.end())
            << codage;
        EXPECT_TRUE(std::isfinite(v.corps_reel())) << codage;
        EXPECT_GT(v.corps_reel(), 0) << codage;
        EXPECT_LE(v.corps_reel(), 999) << codage;
        EXPECT_FALSE(v.tf_corps->text().isEmpty()) << codage;
    }
}

// Office software at 97 dpi takes no whole body for these symbologies: a legend asked for from there
// is refused, and the Police field keeps the font without a legend while the pop-up shows the legend
// row. Layout software chosen next: the advice names the font and body the fields show.
TEST_F(ParametresCreerUn, ThePrescriptionRepeatsTheFieldsAfterARefusedLegend) {
    const struct {
        std::int64_t codage;
        const char* nominal;
        const char* reel;
        const char* police;
    } cas[] = {
        {3, "60", "61", "C39T60N"},
        {15, "48", "49", "MsiT48N"},
        {14, "36", "37", "CodT36N"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.police);
        choisit_codage(c.codage);
        preferences::exporte_fichier_etat();
        modifie_fichier_etat({{"unique_legende", "0"},
                              {"unique_popup_logiciel", "1"},
                              {"unique_popup_resolution", "97;300;0"},
                              {"unique_corps_nominal_1D", c.nominal},
                              {"unique_corps_reel_1D", c.reel}});
        ASSERT_TRUE(preferences::importe_fichier_etat(dossier.filePath("etat.veldarix")));
        csp_creer_un& v = volet();
        ASSERT_EQ(v.tf_police().toStdString(), c.police);
        ASSERT_EQ(v.popup_logiciel->currentText(), "tableur");
        {
            const test::reponse_alerte annule("Annuler");
            v.popup_legende->setCurrentIndex(1);
        }
        EXPECT_EQ(v.tf_police().toStdString(), c.police) << "the legend was refused";
        EXPECT_EQ(v.popup_legende->currentIndex(), 1);
        v.popup_logiciel->setCurrentIndex(2);
        EXPECT_EQ(v.label_prescriptions->text().toStdString(),
                  QStringLiteral(
                      u"Pour éviter les micro-défauts d'impression, utilisez la police %1 en corps %2\u00A0!")
                      .arg(v.tf_police(), v.tf_corps->text())
                      .toStdString());
    }
}

} // namespace
} // namespace essais_creer_un
