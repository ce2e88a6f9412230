/*
 * Puts the output module's global state and both windows back to a known start, and prepares the
 * fonts and font strings that the output tests draw. The fixtures run the reset before and after a
 * test, because the windows, the drawing state and the list of active fonts outlive a fixture
 * object. Drawing in a font goes from registration with Qt, through the pane's settings and a
 * transcription, to one sizing call.
 */
#include "outils_sortie.hpp"
#include "tests/support/captures.hpp"

#include "fonts/polices_actives.hpp"
#include "foundation/globales_generiques.hpp"
#include "tables_glyphes.hpp"
#include "transcription/transcription_bibliotheque.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/roue_progression.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSet>

namespace essais_sortie {

using namespace veldarix;

void reinitialise_sortie() {
    namespace sf = w_sorties_fonctions;
    namespace dessin = dessin_code_barres;
    for (cl_w_sortie* w : {&w_sortie_locale(), &w_sortie_globale()}) {
        w->hide();
        // Must run while w_sortie_onglet_courant still holds the last layout: zeroing it first
        // would leave the controls container shifted for the next test.
        if (sf::w_sortie_onglet_courant == 8)
            w->deplace_cc_sortie(-sf::difference_dispositions);
        w->setGeometry(100, 100, cl_w_sortie::largeur_dessin, cl_w_sortie::hauteur_dessin);
        w->cc_sortie()->cb_police_cb()->setChecked(false);
        w->cc_sortie()->interface_active(true, false);
        w->canvas_cb()->setEnabled(false);
        w->definir_controle_encadre(nullptr);
    }
    sf::w_sortie_flottant_global = false;
    sf::w_sortie_is_visible = false;
    sf::w_sortie_onglet_courant = 0;
    sf::w_sorties_positionnees = false;
    sf::w_sortie_type_dessin_sortie = sf::dessin_aucun;
    dessin::chaine_cb_a_dessiner.clear();
    dessin::cb_selectionne = false;
    dessin::sortie_hauteur = dessin::sortie_largeur = dessin::sortie_nb_lignes = 0;
    dessin::place_du_dessin = QSize();
    dessin::dessin_a_draguer = QImage();
    dessin::type_contenu.clear();
    polices_fonctions::t_noms_polices_actives().clear();
    // Comes after the clearing above, so that the windows are redrawn from the empty state.
    sf::w_sortie_dimensionne_dessine_sortie();
    sf::w_sortie_adapte_mention_checkbox_police();
    globales_generiques::Changement_interne = 0;
}

void Sortie::SetUp() {
    sortie::definir_hote(&hote);
    reinitialise_sortie();
}

void Sortie::TearDown() {
    w_alerte::instance().hide();
    reinitialise_sortie();
    // Unregistered last, since the reset still calls the module; hote is a fixture member, so a
    // pointer kept longer would dangle.
    sortie::definir_hote(nullptr);
}

void SortieEnPolice::TearDown() {
    transcription_partage::numero_codage_appli = 1;
    Sortie::TearDown();
}

void SortieEnPolice::dessine_en_police(const char* police, double corps, double facteur, std::int64_t codage,
                                       const char* donnee) {
    enregistre_police(police);
    hote.pane.nom_police = police;
    hote.pane.corps = corps;
    hote.pane.facteur = facteur;
    transcription_partage::numero_codage_appli = codage;
    dessin_code_barres::chaine_cb_a_dessiner = transcrit(codage, donnee).chaine;
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    w_sorties_fonctions::w_sortie_dimensionne_dessine_sortie();
}

// A name is stored only after success, so a font that failed is tried again. A failing ASSERT
// leaves just this function; the caller goes on.
void enregistre_police(const QString& nom) {
    static QSet<QString> enregistrees;
    if (enregistrees.contains(nom))
        return;
    QFile fichier(tables_glyphes::dossier_polices_generees() + "/" + nom + ".ttf");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom.toStdString();
    ASSERT_GE(QFontDatabase::addApplicationFontFromData(fichier.readAll()), 0);
    enregistrees.insert(nom);
}

// A non-zero code fails the test without stopping it, and the strings are still returned; l, c and
// p are dropped.
transcription transcrit(std::int64_t symbologie, const char* donnee, bool q, std::int64_t n, const char* s) {
    texte d = texte::depuis_utf8(donnee);
    std::u32string speciale = depuis_utf8(s), f, r, l, c;
    std::int64_t p = 0;
    const std::int64_t code =
        transcription_bibliotheque::VeldarixBasic(symbologie, d, q, n, speciale, f, r, l, c, p);
    EXPECT_EQ(code, 0) << donnee;
    return {QString::fromStdU32String(f), r};
}

bool enregistre_capture(const QImage& image, const QString& nom) {
    return image.save(veldarix::test::chemin_capture(nom));
}

} // namespace essais_sortie
