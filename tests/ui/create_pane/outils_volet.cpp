/*
 * Puts process-wide state into a known condition before a test, builds a fresh main window on the
 * create-one pane, and gives the tests user-like ways to drive it. The symbology number, the
 * drawing string, the active font names and the launch stage are globals that outlive the window,
 * so SetUp writes them before constructing it. TearDown hides the alert, details and output
 * windows before the main window goes. The helpers act on that window through update words and
 * through mouse and key events.
 */
#include "outils_volet.hpp"
#include "tests/support/captures.hpp"

#include "tables_glyphes.hpp"

#include "app/lancement.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/globales_generiques.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/installation_sortie.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/symbologies/volets_objectif.hpp"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPushButton>
#include <QSet>

namespace essais_creer_un {

using namespace veldarix;

void VoletCreerUn::SetUpTestSuite() {
    enregistre_volets_objectif();
    enregistre_volet_creer_un();
    installe_fenetres_sortie();
}

void VoletCreerUn::SetUp() {
    namespace sf = w_sorties_fonctions;
    sortie::definir_hote(nullptr);
    sf::w_sortie_flottant_global = false;
    dessin_code_barres::cb_selectionne = false;
    dessin_code_barres::chaine_cb_a_dessiner.clear();
    polices_fonctions::t_noms_polices_actives().clear();
    globales_generiques::Changement_interne = 0;
    transcription_partage::numero_codage_appli = 1;
    app::stade_lancement = app::enum_stade_lancement::toutes_fonctions;
    f = std::make_unique<test::fenetre_principale>();
    f->w.montrer(shell::contenu::creer_un, 0);
}

void VoletCreerUn::TearDown() {
    w_alerte::instance().hide();
    w_details::instance().hide();
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(false);
    w_sorties_fonctions::w_sortie_cacher();
    f.reset();
    w_sorties_fonctions::w_sortie_is_visible = false;
    dessin_code_barres::cb_selectionne = false;
    app::stade_lancement = app::enum_stade_lancement::avant;
}

csp_creer_un& VoletCreerUn::volet() const {
    return *f->w.page_de<csp_creer_un>(shell::contenu::creer_un);
}

void VoletCreerUn::choisit_codage(std::int64_t numero) {
    // The number is written before either update is sent, so that the panes refreshed by them read
    // the new symbology.
    transcription_partage::numero_codage_appli = numero;
    // The chooser shows the new symbology, whose name the options pane's summary repeats.
    f->w.page(shell::contenu::objectif_codage)->maj_depuis(mot_maj::init);
    // Sent last, once the chooser's page is up to date.
    f->w.maj_depuis(mot_maj::codage);
}

void VoletCreerUn::tape(const QString& texte) {
    QWidget* champ = volet().tf_entree();
    QTest::mouseClick(champ, Qt::LeftButton);
    // Clearing the field first makes an empty text meaningful: keyClicks of nothing would
    // otherwise leave the previous datum.
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
}

void VoletCreerUn::clic_coder() {
    QTest::mouseClick(volet().bt_coder, Qt::LeftButton);
}

void VoletCreerUn::active_police(const QString& nom) {
    // Lasts for the whole run, as does a font registered with the application, whereas SetUp
    // empties the active names; hence two separate checks.
    static QSet<QString> enregistrees;
    if (!enregistrees.contains(nom)) {
        QFile fichier(tables_glyphes::dossier_polices_generees() + "/" + nom + ".ttf");
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom.toStdString();
        ASSERT_GE(QFontDatabase::addApplicationFontFromData(fichier.readAll()), 0);
        // Recorded after the load has succeeded, so a failed load is tried again at the next call.
        enregistrees.insert(nom);
    }
    if (!polices_fonctions::t_noms_polices_actives().contains(nom))
        polices_fonctions::t_noms_polices_actives() << nom;
}

bool enregistre_capture(const QImage& image, const QString& nom) {
    return image.save(veldarix::test::chemin_capture(nom));
}

} // namespace essais_creer_un
