// The server settings pane driven as a user does: the launch mode and the report type saved in the
// server settings file that the server reads back, the refusal of the instant row, the explanations
// only while the self-training window shows, the links, and its self-training steps.

#include "app/lancement.hpp"
#include "outils_volets_serveur.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/shell/formation.hpp"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <utility>

#include <gmock/gmock.h>

namespace veldarix::test {
namespace {

using app::enum_lancement;
using ::testing::HasSubstr;

class csp_serveur_parametrer_test : public ::testing::Test {
  protected:
    csp_serveur_parametrer_test() {
        app::lancement_selon_preferences_operateur = enum_lancement::previsualisation;
        serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_permanente;
        f = std::make_unique<fenetre_serveur>();
        f->w().montrer(shell::contenu::serveur_parametrer, 0);
    }
    ~csp_serveur_parametrer_test() override {
        f.reset();
        app::lancement_selon_preferences_operateur = enum_lancement::aucun;
        serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_decompte;
    }
    serveur_programmer::csp_serveur_parametrer& p() { return f->parametrer(); }
    QString preferences() const { return f->racine.filePath(QStringLiteral("preferences")); }
    // The two values as the server reads them from its settings file.
    std::pair<std::int64_t, std::int64_t> relus() {
        const auto rapport = serveur::serveur_rapport_type.load();
        std::int64_t lancement = 0;
        EXPECT_TRUE(serveur::importe_reglages_serveur(preferences(), lancement));
        const auto relu = static_cast<std::int64_t>(serveur::serveur_rapport_type.load());
        serveur::serveur_rapport_type = rapport;
        return {lancement, relu};
    }
    // Chooses a row as the pop-up's list does.
    static void choisit(QComboBox* popup, int rang) {
        popup->setCurrentIndex(rang);
        emit popup->activated(rang);
    }

    std::unique_ptr<fenetre_serveur> f;
};

TEST_F(csp_serveur_parametrer_test, ouvre_sur_les_valeurs_en_memoire_et_en_image) {
    EXPECT_EQ(p().popup_prochain_lancement()->currentIndex(), 1);
    EXPECT_EQ(p().popup_erreur_hors_transcription()->currentIndex(), 1);
    EXPECT_EQ(p().popup_prochain_lancement()->count(), 4);
    EXPECT_FALSE(QFileInfo::exists(preferences())); // opening saves nothing
    capture(f->w(), QStringLiteral("csp_serveur_parametrer"));
}

TEST_F(csp_serveur_parametrer_test, chaque_choix_est_enregistre_et_relu_par_le_serveur) {
    choisit(p().popup_prochain_lancement(), 2);
    EXPECT_EQ(app::lancement_selon_preferences_operateur.load(), enum_lancement::serveur_seul);
    EXPECT_EQ(QFileInfo(preferences() + u'/' + QString::fromLatin1(serveur::nom_fichier_reglages)).size(),
              serveur::taille_fichier_reglages);
    EXPECT_EQ(relus(), (std::pair<std::int64_t, std::int64_t>{2, 1}));
    choisit(p().popup_erreur_hors_transcription(), 3);
    EXPECT_EQ(serveur::serveur_rapport_type.load(), serveur::enum_rapport_serveur::fenetre_simple);
    EXPECT_EQ(relus(), (std::pair<std::int64_t, std::int64_t>{2, 3}));
    choisit(p().popup_prochain_lancement(), 0);
    EXPECT_EQ(relus(), (std::pair<std::int64_t, std::int64_t>{5, 3}));
}

TEST_F(csp_serveur_parametrer_test, le_serveur_instantane_est_refuse_et_le_mode_en_vigueur_revient) {
    alerte_repondue refus(QStringLiteral("OK"), QStringLiteral("message_refus_instantane"));
    choisit(p().popup_prochain_lancement(), 3);
    EXPECT_THAT(refus.texte.toStdString(), HasSubstr("ne résultera pas du choix de ce menu"));
    EXPECT_EQ(p().popup_prochain_lancement()->currentIndex(), 1);
    EXPECT_EQ(app::lancement_selon_preferences_operateur.load(), enum_lancement::previsualisation);
    // The row put back is handled as a choice of it: saved again.
    EXPECT_EQ(relus().first, 3);
}

TEST_F(csp_serveur_parametrer_test, avec_l_autoformation_chaque_choix_s_explique) {
    shell::w_formation().fenetre().show();
    {
        alerte_repondue explication(QStringLiteral("OK"), QStringLiteral("message_explication_lancement"));
        choisit(p().popup_prochain_lancement(), 2);
        EXPECT_THAT(explication.texte.toStdString(), HasSubstr("nouvelle fois"));
        EXPECT_THAT(explication.texte.toStdString(), ::testing::Not(HasSubstr("dock")));
    }
    {
        alerte_repondue explication(QStringLiteral("OK"));
        choisit(p().popup_erreur_hors_transcription(), 0);
        EXPECT_THAT(explication.texte.toStdString(), HasSubstr("fenêtre à fermeture temporisée"));
    }
    shell::w_formation().fenetre().hide();
}

TEST_F(csp_serveur_parametrer_test, liens_et_etapes) {
    // The documentation window shows its page 2 and points the walkthrough at the link of that page.
    clic(p().lien_2_comment_ca_fonctionne());
    EXPECT_TRUE(w_serveur_documentation::instance().isVisible());
    EXPECT_EQ(p().stade_formation(), 2);
    w_serveur_documentation::instance().hide();
    clic(p().lien_programmer_un_client());
    EXPECT_EQ(f->w().contenu_courant, shell::contenu::serveur_programmer);

    EXPECT_EQ(p().nombre_etapes(), 11);
    p().maj_formation(QString());
    for (int i = 1; i <= 10; ++i) {
        p().maj_formation(QStringLiteral("+"));
        EXPECT_EQ(p().stade_formation(), i);
    }
    // Neither the dock nor a key held at launch: starting Veldarix again brings its window back.
    EXPECT_THAT(p().messages_formation()[4].toStdString(), HasSubstr("nouvelle fois"));
    EXPECT_THAT(p().messages_formation()[4].toStdString(), ::testing::Not(HasSubstr("CTRL")));
}

// The links take no keyboard: Shift+Tab from the first pop-up and Tab from Aide pass them by.
TEST_F(csp_serveur_parametrer_test, liens_hors_du_clavier) {
    QApplication::setActiveWindow(&f->w());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f->w()));
    const std::pair<QWidget*, Qt::Key> departs[] = {{p().popup_prochain_lancement(), Qt::Key_Backtab},
                                                    {p().bt_aide(), Qt::Key_Tab}};
    for (const auto& [depart, touche] : departs) {
        depart->setFocus(Qt::TabFocusReason);
        QTest::keyClick(depart, touche);
        const QWidget* focalise = QApplication::focusWidget();
        ASSERT_NE(focalise, nullptr);
        EXPECT_EQ(qobject_cast<const label_lien*>(focalise), nullptr) << focalise->objectName().toStdString();
    }
}

} // namespace
} // namespace veldarix::test
