// Pictures of the output window for several symbologies, sizes and states, written into
// captures/output/ for a look by eye: the barcode at true size, the millimetre fields, the captions
// whole, the wheel in the font check box's place, the automatic-font layout.

#include "outils_sortie.hpp"

#include "fonts/polices_actives.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QLabel>
#include <QTest>

namespace essais_sortie {

namespace {

using namespace veldarix;
namespace dessin = dessin_code_barres;
namespace sf = w_sorties_fonctions;

struct cas_capture {
    const char* nom;
    std::int64_t codage;
    const char* donnee;
    const char* s; // the symbology's parameter
    const char* police;
    double corps;
    double facteur;
    bool police_cb; // the font check box ticked
    bool installee; // the font active
    bool flottante; // the floating window
    std::int64_t onglet;
    // A default QSize is -1 by -1 and counts as empty, so {} skips the resize.
    QSize taille; // empty: the design size
};

// Some rows go in pairs that differ in little but the font's presence: "ean13_legende_60" and
// "police_absente_ean13_60" share data, body and factor, so their pictures can be compared side by
// side.
const cas_capture captures[] = {
    {"ean13_36", 1, "400638133393", "", "EanT36N", 36, 100, true, true, false, 2, {}},
    {"ean13_legende_60", 1, "978207036822", "", "EanT60L", 60, 166.7, true, true, false, 2, {}},
    {"upca_48", 4, "03600029145", "", "UpcT48L", 48, 136.8, true, true, true, 2, {}},
    {"code39_24", 3, "VELDARIX-39", "*", "C39T24L", 24, 100, true, true, false, 2, {}},
    {"code128_72", 8, "ABC123456def", "", "C128T72N", 72, 100, true, true, false, 8, {}},
    {"itf14_96", 13, "1234567890123", "", "ItfT96N", 96, 100, true, true, false, 2, {520, 430}},
    {"gs1_128_90",
     12,
     "(01)0345312000001(17)251231",
     "",
     "Ean128T90N",
     90,
     100,
     true,
     true,
     true,
     2,
     {700, 430}},
    {"texte_simple", 3, "VELDARIX-39", "*", "C39T24L", 24, 100, false, true, false, 2, {}},
    {"police_absente", 3, "VELDARIX-39", "*", "C39T30L", 30, 100, true, false, false, 2, {}},
    {"police_absente_ean13_60", 1, "978207036822", "", "EanT60L", 60, 166.7, true, false, false, 2, {}},
    {"police_absente_code128_72", 8, "ABC123456def", "", "C128T72N", 72, 100, true, false, true, 2, {}},
};

void PrintTo(const cas_capture& c, std::ostream* os) {
    *os << c.nom;
}

class CapturesSortie : public Sortie, public ::testing::WithParamInterface<cas_capture> {
  protected:
    // The symbology number is global and outlives the test; without this reset the last row's
    // value would reach the tests that follow.
    void TearDown() override {
        transcription_partage::numero_codage_appli = 1;
        Sortie::TearDown();
    }
};

TEST_P(CapturesSortie, Window) {
    const cas_capture& c = GetParam();
    if (c.installee) {
        enregistre_police(c.police);
        polices_fonctions::t_noms_polices_actives() << c.police;
    }
    hote.pane.nom_police = c.police;
    hote.pane.corps = c.corps;
    hote.pane.facteur = c.facteur;
    // The last letter of the font's name decides the caption: "EanT60L" gives 1, "EanT36N" gives
    // 0.
    hote.pane.legende = QString(c.police).endsWith('L') ? 1 : 0;
    hote.pane.installee = c.installee;
    transcription_partage::numero_codage_appli = c.codage;
    dessin::chaine_cb_a_dessiner = transcrit(c.codage, c.donnee, false, 0, c.s).chaine;
    // Both windows get the same settings, because the one to be captured is chosen only afterwards
    // by the floating flag.
    for (cl_w_sortie* w : {&w_sortie_locale(), &w_sortie_globale()}) {
        w->cc_sortie()->cb_police_cb()->setChecked(c.police_cb);
        if (!c.taille.isEmpty())
            w->resize(c.taille);
    }
    // The flag comes before the showing, and w_sortie_courante() is asked after it, so that the
    // window shown is the one captured.
    sf::w_sortie_flottant_global = c.flottante;
    sf::w_sortie_montrer(c.onglet);
    sf::w_sortie_adapte_mention_checkbox_police();
    sf::w_sortie_dimensionne_dessine_sortie();
    sf::w_sortie_selectionner_cb();
    cl_w_sortie& w = sf::w_sortie_courante();
    ASSERT_TRUE(w.isVisible());
    // The stand-in for a missing font stays inside the window; a barcode font keeps its true size.
    if (sf::w_sortie_type_dessin_sortie == sf::dessin_police_absente) {
        EXPECT_LE(dessin::sortie_largeur, w.canvas_cb()->width());
        EXPECT_LE(dessin::sortie_hauteur, w.canvas_cb()->height());
    }
    // Every caption is whole in its label.
    for (QLabel* label : w.cc_sortie()->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    // The row's name goes into the file name, so two rows with one name would overwrite each
    // other's picture.
    EXPECT_TRUE(enregistre_capture(w.grab().toImage(), QString("sortie_%1").arg(c.nom)));
}

INSTANTIATE_TEST_SUITE_P(Sortie, CapturesSortie, ::testing::ValuesIn(captures),
                         [](const auto& info) { return std::string(info.param.nom); });

// The stand-in text follows the window made narrower by the user.
TEST_F(Sortie, TheMissingFontStandInFollowsTheWindowsWidth) {
    hote.pane.nom_police = "EanT36N";
    hote.pane.corps = 36;
    hote.pane.installee = false;
    dessin::chaine_cb_a_dessiner = transcrit(1, "400638133393", false, 0, "").chaine;
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    sf::w_sortie_montrer(2);
    sf::w_sortie_dimensionne_dessine_sortie();
    ASSERT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_absente);
    // Kept in a local, since the next drawing overwrites the shared width.
    const std::int64_t avant = dessin::sortie_largeur;
    w_sortie_locale().resize(220, w_sortie_locale().height());
    // The new drawing follows the resize through the event loop, so the condition is polled
    // instead of read once.
    QTRY_VERIFY(dessin::sortie_largeur <= w_sortie_locale().canvas_cb()->width());
    // Fitting is not enough: the width must really shrink, so the text has to be wider at first
    // than the narrowed canvas.
    EXPECT_LT(dessin::sortie_largeur, avant);
    EXPECT_TRUE(enregistre_capture(w_sortie_locale().grab().toImage(), "sortie_police_absente_etroite"));
}

TEST_F(Sortie, WindowWaitingForTheFontEngine) {
    hote.pane.nom_police = "C39T24L";
    dessin::chaine_cb_a_dessiner = "*ABC*";
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    sf::w_sortie_dimensionne_dessine_sortie();
    sf::w_sortie_montrer(2);
    // The interface is made inactive last, once the window is drawn and shown, so the picture has
    // the waiting state over a complete layout.
    sf::w_sortie_interface_active(false, true);
    EXPECT_TRUE(enregistre_capture(w_sortie_locale().grab().toImage(), "sortie_attente_police"));
}

} // namespace
} // namespace essais_sortie
