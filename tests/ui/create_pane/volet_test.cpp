// The create-one pane as the user meets it: its controls at their places and in their tab order, the
// datum typed and transcribed with the Coder button into the font string, the drawing and the sizes,
// the error alert with its faulty character selected, and the sizing choices of the pane.
#include "outils_volet.hpp"

#include "ui/common/champs_saisie.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/common/texte_des_popups.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/create/etat_taille.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/symbologies/csp_objectif_options_1D.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>
#include <optional>
#include <vector>

namespace essais_creer_un {
namespace {

using namespace veldarix;
namespace sf = w_sorties_fonctions;

// What of its place a control measured against the font in use keeps (ajuste_ligne_impression,
// ajuste_lien_apropos_police): its left edge, its right edge, or only its row.
enum class mesure { aucune, garde_gauche, garde_droite, garde_rangee };

// Where a control is expected and how strictly. With the default measure the test picks the
// comparison from the widget's class: labels and check boxes may be larger than the rectangle,
// other controls must match it exactly.
struct place_controle {
    const char* nom;
    QRect rect; // in the pane's coordinates, in the tests' own DejaVu Sans
    mesure mesuree = mesure::aucune;
};

// The places of the layout, the three that their Open handlers move at their new places.
const place_controle places[] = {
    {"gb_police_corps", {12, 220, 530, 112}},
    {"popup_legende", {92, 246, 396, 20}},
    {"bt_hauteur", {92, 273, 15, 22}},
    {"tf_police", {160, 273, 110, 22}, mesure::garde_gauche},
    {"tf_facteur", {422, 273, 52, 22}},
    {"bt_grandeur", {93, 300, 14, 22}},
    {"tf_corps", {160, 300, 77, 22}},
    {"tf_largeur_x", {422, 300, 43, 22}},
    {"popup_unite_largeur_x", {467, 299, 64, 20}},
    {"label_police", {110, 273, 45, 20}},
    {"label_corps", {111, 300, 45, 20}},
    {"label_sc", {494, 273, 37, 20}},
    {"popup_logiciel", {173, 192, 157, 20}, mesure::garde_gauche},
    {"popup_resolution", {520, 192, 76, 20}, mesure::garde_droite},
    {"cb_details", {550, 253, 71, 22}},
    {"lien_couleur", {553, 286, 59, 20}},
    {"bt_coder", {544, 360, 86, 20}},
    {"bt_enregistrer_restaurer", {109, 360, 199, 22}},
    {"bt_aide", {20, 360, 77, 22}},
    {"label_prescriptions", {20, 335, 614, 16}},
    {"label_ppp", {601, 192, 30, 20}},
    {"tf_entree_mono", {12, 138, 614, 22}},
    {"ta_entree_multi", {12, 131, 614, 44}},

    {"lien_objectif_codage", {499, 40, 126, 20}},
    {"lien_objectif_options", {490, 65, 135, 20}},
    {"lien_apropos_police", {274, 273, 15, 20}, mesure::garde_rangee},
    {"label_largeur_x_hors_standard", {296, 295, 122, 36}},
};

// Works in two passes: first the named controls are counted, then the ones listed in places are
// compared with their rectangles. Finding a control does not depend on its being visible, so the
// fields and pop-ups that EAN-13 keeps hidden are covered as well.
TEST_F(VoletCreerUn, ControlsStandAtTheirPlaces) {
    csp_creer_un& v = volet();
    EXPECT_EQ(v.size(), QSize(640, 400));
    // Each lookup adds 1 when the control exists and 0 when it does not, so a missing or renamed
    // one leaves the total below the 43 names listed.
    int nombre = 0;
    for (const char* nom : {"gb_police_corps",
                            "popup_legende",
                            "bt_hauteur",
                            "tf_police",
                            "tf_facteur",
                            "bt_grandeur",
                            "tf_corps",
                            "tf_largeur_x",
                            "popup_unite_largeur_x",
                            "label_hauteur",
                            "label_grandeur",
                            "label_facteur",
                            "label_pourcent",
                            "label_largeur_x",
                            "label_police",
                            "label_corps",
                            "label_legende",
                            "label_sc",
                            "label_entree",
                            "popup_logiciel",
                            "popup_resolution",
                            "cb_details",
                            "lien_couleur",
                            "bt_coder",
                            "bt_enregistrer_restaurer",
                            "bt_aide",
                            "label_titre",
                            "label_objectif",
                            "label_prescriptions",
                            "label_logiciel",
                            "label_resolution",
                            "label_ppp",
                            "tf_entree_mono",
                            "lien_objectif_options",
                            "lien_objectif_codage",
                            "lien_caracteres_acceptables",
                            "pw_police_w_main",
                            "lien_apropos_police",
                            "lien_apropos_logiciel",
                            "ta_entree_multi",
                            "popup_ean128",
                            "label_ean128",
                            "label_largeur_x_hors_standard"})
        nombre += v.findChild<QWidget*>(QString::fromLatin1(nom)) != nullptr;
    EXPECT_EQ(nombre, 43);
    for (const place_controle& p : places) {
        auto* c = v.findChild<QWidget*>(QString::fromLatin1(p.nom));
        ASSERT_NE(c, nullptr) << p.nom;
        // Mapped to the pane because the expected rectangles use the pane's coordinates, while a
        // control's own position is relative to its parent.
        const QRect rect(c->mapTo(&v, QPoint(0, 0)), c->size());
        // Labels, links and the check box widen to their text in the interface font; the printing row
        // and the font field are measured against it.
        if (p.mesuree != mesure::aucune) {
            // The row is checked for the three measured kinds alike; garde_rangee stops here,
            // since neither of its side edges is fixed.
            EXPECT_EQ(rect.top(), p.rect.top()) << p.nom;
            EXPECT_EQ(rect.height(), p.rect.height()) << p.nom;
            if (p.mesuree == mesure::garde_gauche) {
                EXPECT_EQ(rect.left(), p.rect.left()) << p.nom;
            }
            if (p.mesuree == mesure::garde_droite) {
                // QRect counts the right edge as left + width - 1, on both sides of the
                // comparison: the resolution pop-up at 520, 76 wide, must end at 595 however wide
                // it has become.
                EXPECT_EQ(rect.right(), p.rect.right()) << p.nom;
            }
        } else if (qobject_cast<QLabel*>(c) || qobject_cast<QCheckBox*>(c)) {
            EXPECT_EQ(rect.top(), p.rect.top()) << p.nom;
            EXPECT_EQ(rect.height(), p.rect.height()) << p.nom;
            // Text may push the control outwards on either side, but it must still cover the place
            // laid out for it.
            EXPECT_TRUE(rect.contains(p.rect)) << p.nom;
        } else {
            EXPECT_EQ(rect, p.rect) << p.nom;
        }
    }
    EXPECT_EQ(v.popup_resolution_->currentText(), "300");
    EXPECT_EQ(v.popup_resolution_->count(), 15);
    // The number kept by the pop-up is checked apart from the text of its row, since the two are
    // held separately.
    EXPECT_EQ(v.popup_resolution_->valeur, 300);
    EXPECT_EQ(v.popup_unite_largeur_x->currentText(), "mm");
    EXPECT_EQ(v.popup_logiciel->count(), 3);
    EXPECT_EQ(v.popup_ean128->itemData(1).toString(), "C128");
    EXPECT_TRUE(v.bt_coder->isDefault());
}

// Where the interface font runs wider than the layout's: the software and GS1-128 size pop-ups show
// their longest rows whole in the room their arrows leave, and no caption passes the pane's margin or
// touches its neighbour on the printing row, on the GS1-128 row or beside the font field.
TEST_F(VoletCreerUn, WiderTextsStillClearTheirNeighbours) {
    const csp_creer_un& v = volet();
    // Gives the horizontal span of the caption as painted, not of the widget around it, with an
    // exclusive end. A right-aligned label at 110, 45 wide, with a caption of 30 pixels ends at
    // 155 and so starts at 155 - 30 = 125; other captions start at the left edge. A caption wider
    // than its widget therefore shows up as a span that reaches outside it.
    const auto texte = [&v](const QWidget* c, const QString& caption) {
        const QRect rect(c->mapTo(&v, QPoint(0, 0)), c->size());
        const int largeur = c->fontMetrics().horizontalAdvance(caption);
        const auto* label = qobject_cast<const QLabel*>(c);
        const int debut =
            label && label->alignment().testFlag(Qt::AlignRight) ? rect.right() + 1 - largeur : rect.left();
        return std::pair{debut, debut + largeur};
    };
    // The full width of a control, with the same exclusive end as texte, so that both kinds of
    // span can be mixed in one row.
    const auto boite = [&v](const QWidget* c) {
        return std::pair{c->mapTo(&v, QPoint(0, 0)).x(), c->mapTo(&v, QPoint(c->width(), 0)).x()};
    };
    // The pane's margin, at its left, then each row from left to right, then the pane's right edge.
    const std::pair<int, int> marge{0, 11};
    // An empty span at the right edge: the last item of a row has to end before it.
    const std::pair<int, int> bord{v.width(), v.width()};
    // Compares each span's end with the next one's start. The comparison is strict, so spans that
    // merely touch fail: after the margin, which ends at 11, the first caption may start at 12 at
    // the earliest. Writing i + 1 < size avoids subtracting from an unsigned size.
    const auto degage = [](std::initializer_list<std::pair<int, int>> rangee, const char* quelle) {
        const std::vector<std::pair<int, int>> r(rangee);
        for (std::size_t i = 0; i + 1 < r.size(); ++i)
            EXPECT_LT(r[i].second, r[i + 1].first) << quelle << ", after control " << i;
    };

    choisit_codage(1);
    // The rows that are cut come back as text, so an empty string means that all fit, and a
    // failure prints the ones that do not.
    EXPECT_EQ(test::lignes_coupees(*v.popup_logiciel).toStdString(), "");
    degage({marge, texte(v.label_logiciel, v.label_logiciel->text()),
            texte(v.lien_apropos_logiciel, v.lien_apropos_logiciel->text()), boite(v.popup_logiciel),
            texte(v.label_resolution, v.label_resolution->text()), boite(v.popup_resolution_),
            texte(v.label_ppp, v.label_ppp->text()), bord},
           "printing row");
    ASSERT_TRUE(v.lien_apropos_police->isVisible());
    const auto lien = texte(v.lien_apropos_police, v.lien_apropos_police->text());
    // Both ends are exclusive, so these differences are the real gaps: at least 4 pixels on either
    // side of the link.
    EXPECT_GE(lien.first - boite(v.tf_police_).second, 4);
    EXPECT_GE(texte(v.label_facteur, v.label_facteur->text()).first - lien.second, 4) << "Facteur de taille";

    // Symbology 12 brings up the GS1-128 size pop-up, which has to be visible before its row is
    // measured.
    choisit_codage(12);
    ASSERT_TRUE(v.popup_ean128->isVisible());
    EXPECT_EQ(test::lignes_coupees(*v.popup_ean128).toStdString(), "");
    degage({marge, texte(v.label_ean128, v.label_ean128->text()), boite(v.popup_ean128), bord},
           "GS1-128 row");
}

TEST_F(VoletCreerUn, TabGoesThroughTheControlsInOrder) {
    csp_creer_un& v = volet();
    // Twelve digits enable Coder for EAN-13. With an empty field the button is disabled, the walk
    // below would step over it and the expected list would not match.
    tape("123456789012");
    QStringList vus;
    QWidget* w = v.tf_entree_mono;
    w->setFocus();
    // Thirteen rounds for the thirteen names expected. The name is noted before the focus moves
    // on, so where the last move leads is not checked.
    for (int i = 0; i < 13; ++i) {
        vus << QApplication::focusWidget()->objectName();
        // The chain is followed by hand instead of sending Tab keys, because the input field keeps
        // a tab as data and the walk would never leave it.
        QWidget* suivant = QApplication::focusWidget()->nextInFocusChain();
        // Steps over whatever a Tab key could not reach. The chain is circular and the starting
        // field qualifies itself, so the loop ends.
        while (!(suivant->focusPolicy() & Qt::TabFocus) || !suivant->isVisible() || !suivant->isEnabled())
            suivant = suivant->nextInFocusChain();
        suivant->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(vus,
              (QStringList{"tf_entree_mono", "popup_logiciel", "popup_resolution", "popup_legende",
                           "tf_police", "tf_facteur", "tf_corps", "tf_largeur_x", "popup_unite_largeur_x",
                           "cb_details", "bt_coder", "bt_enregistrer_restaurer", "bt_aide"}));
    // The one-line field takes a tab as data.
    v.tf_entree_mono->setFocus();
    // The expected text is a lone tab, so the key has to replace the twelve digits typed earlier
    // and not add to them: they must be selected when it arrives.
    QTest::keyClick(v.tf_entree_mono, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v.tf_entree_mono);
    EXPECT_EQ(v.tf_entree_mono->text(), "\t");
}

TEST_F(VoletCreerUn, CoderTranscribesDrawsAndSelectsTheResult) {
    // The font has to be registered and active before the "police" word goes out, since the pane
    // is expected to find it installed right after that word.
    active_police("EanT36L");
    f->w.maj_depuis(mot_maj::police);
    // Asks for drawing in the barcode font; TearDown unchecks the box again because the output
    // window outlives the test.
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    csp_creer_un& v = volet();
    EXPECT_EQ(v.tf_police(), "EanT36L");
    EXPECT_TRUE(v.police_courante_installee());
    tape("123456789012");
    ASSERT_TRUE(v.bt_coder->isEnabled());
    clic_coder();
    EXPECT_FALSE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty());
    // The thirteenth digit is the EAN check digit. The digits in odd places sum to 1+3+5+7+9+1 =
    // 26, those in even places to 2+4+6+8+0+2 = 22, weighted by 3 to 66; 26 + 66 = 92, and 8 more
    // reach the next multiple of ten.
    EXPECT_EQ(w_details::instance().tf_reel()->text(), "1234567890128");
    EXPECT_EQ(w_details::instance().tf_checksum()->text(), "8");
    EXPECT_TRUE(dessin_code_barres::cb_selectionne);
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, 1) << "drawn in the barcode font";
    EXPECT_TRUE(v.label_prescriptions->text().contains("EanT36L"));
    EXPECT_TRUE(v.label_prescriptions->text().contains("corps " + v.tf_corps->text()));
    EXPECT_FALSE(w_sortie_locale().cc_sortie()->findChildren<QLineEdit*>().isEmpty());

    // A new character throws the result away.
    QTest::mouseClick(v.tf_entree_mono, Qt::LeftButton);
    // Clicking into the field is enough to take the selection off the result; the string itself is
    // checked after a key has changed the datum.
    EXPECT_FALSE(dessin_code_barres::cb_selectionne);
    QTest::keyClick(v.tf_entree_mono, Qt::Key_3);
    EXPECT_TRUE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty());
    // Once the result is thrown away the details go out of use too, which shows as a disabled
    // field.
    EXPECT_FALSE(w_details::instance().tf_reel()->isEnabled());
}

TEST_F(VoletCreerUn, AWrongCharacterIsSelectedAfterTheAlert) {
    csp_creer_un& v = volet();
    tape("12345678901A");
    ASSERT_TRUE(v.bt_coder->isEnabled()) << "the rule counts characters, not digits";
    // Set up before the click because the alert opens and is answered within it: fait() is read as
    // soon as the click returns.
    test::reponse_alerte ok("OK");
    clic_coder();
    EXPECT_TRUE(ok.fait());
    EXPECT_TRUE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty());
    EXPECT_EQ(v.tf_entree_mono->selectedText(), "A");
    // Positions count from zero, so the twelfth character, the letter, is at 11.
    EXPECT_EQ(v.tf_entree_mono->selectionStart(), 11);
    EXPECT_FALSE(w_details::instance().tf_reel()->isEnabled());
}

TEST_F(VoletCreerUn, ReturnPressesCoderAndTheBlankQuestionCanCancel) {
    csp_creer_un& v = volet();
    // Symbology 3 keeps Coder enabled on an empty field, which is what lets the click further down
    // reach the question about a blank barcode. With EAN-13 the button would be disabled there.
    choisit_codage(3);
    tape("ABC");
    QTest::keyClick(v.tf_entree_mono, Qt::Key_Return);
    EXPECT_FALSE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty());
    const QString avant = dessin_code_barres::chaine_cb_a_dessiner;
    v.definir_tf_entree_text(QString());
    test::reponse_alerte annuler("Annuler");
    clic_coder();
    EXPECT_TRUE(annuler.fait());
    EXPECT_TRUE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty())
        << "emptying the field cleared it already";
}

TEST_F(VoletCreerUn, CoderFollowsTheLengthRuleOfTheSymbology) {
    csp_creer_un& v = volet();
    // Sixteen characters are refused and the seventeenth is accepted. The extra digit is sent with
    // keyClicks, since tape would empty the field first.
    tape("1234567890123456");
    EXPECT_FALSE(v.bt_coder->isEnabled());
    QTest::keyClicks(v.tf_entree_mono, "7");
    EXPECT_TRUE(v.bt_coder->isEnabled());
    choisit_codage(13);
    // Eighteen characters, of which 14 are digits (1 + 3 + 3 + 3 + 4) and four are blanks, one of
    // them a no-break space. Coder must be enabled although the datum is longer than 14 characters
    // as typed.
    tape(QString::fromUtf8("1 234 567\u00A0890 1234"));
    EXPECT_TRUE(v.bt_coder->isEnabled());
    choisit_codage(12);
    // The boundary for symbology 12 lies between two and three characters.
    tape("12");
    EXPECT_FALSE(v.bt_coder->isEnabled());
    QTest::keyClicks(v.tf_entree_mono, "3");
    EXPECT_TRUE(v.bt_coder->isEnabled());
}

TEST_F(VoletCreerUn, EachSymbologyShowsItsControlsAndAFontThatExists) {
    csp_creer_un& v = volet();
    // Symbology 13 is sized by a factor, so the resolution pop-up is hidden and the factor field
    // shown.
    choisit_codage(13);
    EXPECT_FALSE(v.popup_resolution_->isVisible());
    EXPECT_TRUE(v.tf_facteur->isVisible());
    EXPECT_EQ(v.tf_police(), "ItfT120N");
    EXPECT_FALSE(v.tf_corps->text().isEmpty()) << "the ladder answers the first words too";
    choisit_codage(12);
    EXPECT_TRUE(v.popup_ean128->isVisible());
    EXPECT_EQ(v.tf_police(), "Ean128T90N");
    // Row 1 carries the data "C128": choosing it leaves the Ean128T fonts for the C128T ones, and
    // the resolution becomes a setting again.
    v.popup_ean128->setCurrentIndex(1);
    EXPECT_TRUE(v.popup_resolution_->isVisible());
    EXPECT_TRUE(v.tf_police().startsWith("C128T"));
    // EAN-13 with a legend at 30, Code 39 without legend, then EAN-13 again: never a font that no
    // family has.
    choisit_codage(1);
    // A click at y 18 falls in the lower half of the 22 pixel high arrows and steps the height
    // down. Five clicks at most, so that arrows that do not respond end in the assertion below and
    // not in an endless loop.
    v.popup_legende->setCurrentIndex(1);
    for (int i = 0; i < 5 && v.corps_nominal() > 30; ++i)
        QTest::mouseClick(v.bt_hauteur, Qt::LeftButton, {}, QPoint(7, 18));
    ASSERT_EQ(v.tf_police(), "EanT30L");
    choisit_codage(3);
    // The legend is turned off while another symbology is current. Back on EAN-13, keeping body 30
    // together with that choice would give EanT30N, so the pane has to settle on another body.
    v.popup_legende->setCurrentIndex(0);
    choisit_codage(1);
    EXPECT_NE(v.tf_police(), "EanT30N");
    EXPECT_TRUE(v.tf_police().startsWith("EanT"));
}

// A start-up on ITF-14 or GS1-128: the first update word, "init", sizes the barcode on its ladder and
// the pane shows it at once, before any other word.
TEST_F(VoletCreerUn, StartingOnALadderSymbologyShowsItsSizes) {
    // The symbology number and the texts expected in the Police, Corps and factor fields, the same
    // texts being reused for the prescription.
    struct cas {
        std::int64_t codage;
        const char* police;
        const char* corps;
        const char* facteur;
    };
    for (const cas& c : {cas{13, "ItfT120N", "120", "100"}, cas{12, "Ean128T90N", "90", "100"}}) {
        SCOPED_TRACE(c.police);
        // The old window goes first and the number is set while none exists, so that the new
        // window meets the symbology in its first update. Using choisit_codage would send the
        // "codage" word and hide a pane that sizes itself too late.
        f.reset();
        transcription_partage::numero_codage_appli = c.codage;
        f = std::make_unique<test::fenetre_principale>();
        f->w.montrer(shell::contenu::creer_un, 0);
        const csp_creer_un& v = volet();
        EXPECT_EQ(v.tf_police(), c.police);
        EXPECT_EQ(v.tf_corps->text(), c.corps);
        EXPECT_EQ(v.tf_facteur->text(), c.facteur);
        EXPECT_FALSE(v.tf_largeur_x->text().isEmpty());
        // The advice must repeat the three fields. For symbology 13 it names a factor of 100 %,
        // the font ItfT120N and body 120, with a no-break space before the exclamation mark.
        EXPECT_EQ(v.label_prescriptions->text(),
                  QStringLiteral(
                      u"Pour obtenir un facteur de taille de %1 %, utilisez la police %2 en corps %3\u00A0!")
                      .arg(QLatin1String(c.facteur), QLatin1String(c.police), QLatin1String(c.corps)));
    }
}

TEST_F(VoletCreerUn, LegendChoicesMoveBetweenTheBodyLists) {
    csp_creer_un& v = volet();
    // The last letter of the font name follows the legend row: N for row 0, L for row 1, R for row
    // 2. The number before it is the nominal body.
    EXPECT_EQ(v.tf_police(), "EanT36L");
    v.popup_legende->setCurrentIndex(2);
    EXPECT_EQ(v.tf_police(), "EanT36R");
    v.popup_legende->setCurrentIndex(0);
    // The letter alone is checked, since the body may have to change: the list without a legend
    // need not contain the current one.
    EXPECT_TRUE(v.tf_police().endsWith("N"));
    EXPECT_EQ(v.indice_legende(), 0);
    choisit_codage(4);
    EXPECT_FALSE(v.popup_legende->isEnabled()) << "UPC-A shows its legend always";
    EXPECT_EQ(v.popup_legende->currentText(), "automatique");
}

TEST_F(VoletCreerUn, SizeArrowsAndUnitChangeTheDisplays) {
    csp_creer_un& v = volet();
    const QString avant = v.tf_corps->text();
    const QString x_avant = v.tf_largeur_x->text();
    // A click at y 3 falls in the upper half of the arrows: one step up in size, which has to move
    // the body and the X dimension together.
    QTest::mouseClick(v.bt_grandeur, Qt::LeftButton, {}, QPoint(7, 3));
    EXPECT_NE(v.tf_corps->text(), avant);
    EXPECT_NE(v.tf_largeur_x->text(), x_avant);
    v.popup_unite_largeur_x->setCurrentIndex(1);
    // Row 1 is mil, and one millimetre is about 39.37 mil: a width such as 0,33 mm reads about 13
    // mil, so the leading "0," disappears.
    EXPECT_FALSE(v.tf_largeur_x->text().contains("0,")) << v.tf_largeur_x->text().toStdString();
    v.popup_logiciel->setCurrentIndex(2);
    EXPECT_TRUE(v.tf_corps->text().contains(",")) << "layout software shows two decimals";
}

TEST_F(VoletCreerUn, TheResultGoesToTheDetailsAndTheAlignedInputs) {
    csp_creer_un& v = volet();
    QTest::mouseClick(v.cb_details, Qt::LeftButton);
    EXPECT_TRUE(w_details::instance().isVisible());
    // The narrower word comes first, to show that it closes the details and leaves the output
    // window open; "tout" then hides that one too.
    v.cacher("w_detail");
    EXPECT_FALSE(w_details::instance().isVisible());
    EXPECT_TRUE(sf::w_sortie_is_visible);
    v.cacher("tout");
    EXPECT_FALSE(sf::w_sortie_is_visible);
}

TEST_F(VoletCreerUn, TheMultiLineFieldCarriesTheDatumAcross) {
    csp_creer_un& v = volet();
    choisit_codage(8);
    EXPECT_EQ(v.tf_entree(), v.tf_entree_mono) << "line ends refused by default";
    // Written by the pane's own setter and not typed, so the datum goes to whichever input field
    // is in use; the change of symbology must then keep it.
    v.definir_tf_entree_text("AB");
    choisit_codage(3);
    EXPECT_EQ(v.tf_entree_mono->text(), "AB");
}

TEST_F(VoletCreerUn, TheTwoOfFiveNoticeOffersTheDetails) {
    csp_creer_un& v = volet();
    choisit_codage(7);
    // Two of five encodes digits in pairs, so an odd count is completed with a leading zero: "123"
    // becomes "0123", and the alert announces it.
    tape("123");
    test::reponse_alerte details(QStringLiteral("Voir détails"));
    clic_coder();
    ASSERT_TRUE(details.fait());
    EXPECT_EQ(details.boutons, (QStringList{"OK", "Voir détails"}));
    EXPECT_TRUE(w_details::instance().isVisible());
    // The window was opened from the alert and not by the check box, which must nevertheless show
    // that it is open.
    EXPECT_TRUE(v.cb_details->isChecked());
    EXPECT_TRUE(dessin_code_barres::cb_selectionne) << "the result stays selected";
    EXPECT_EQ(w_details::instance().tf_reel()->text(), "0123");
}

// Once an alert of the Coder button is answered and the window system has given the main window the
// keyboard back, the keyboard is where a transcription without an alert leaves it: after a success on
// no control of the main window (Space there leaves the pane as it is), the output window's own being
// the drawn result; after an error in the input field.
TEST_F(VoletCreerUn, TheKeyboardAfterTheAlertsOfCoder) {
    // One use of Coder: the options set beforehand, the datum, the button that answers the alert
    // if one is expected, and where the keyboard must end up.
    struct cas {
        const char* nom;
        std::int64_t codage;
        QString donnee;
        bool controle;      // the options pane's check character
        QString fins_ligne; // the options pane's line-end row, when it matters
        QString reponse;    // the button that answers the alert; none without an alert
        bool reussie;       // else the keyboard is in the input field
    };
    // The rows share one window, so what a row leaves behind is the next one's starting point. The
    // check character is therefore set for every row, while the line-end choice, once made, stays
    // for the rows after it. The blank row relies on tape emptying the field, as the previous
    // datum would otherwise still be there.
    const cas table[] = {
        {"two of five, no notice", 7, "1234", false, {}, {}, true},
        {"two of five, even with a check character", 7, "1234", true, {}, "OK", true},
        {"two of five, odd without", 7, "123", false, {}, "OK", true},
        {"line ends removed", 8, "AB\nCD", false, QStringLiteral(u"à supprimer"), "OK", true},
        {"blank barcode", 3, "", false, {}, "OK", true},
        {"wrong character", 1, "12345678901A", false, {}, "OK", false},
    };
    csp_creer_un& v = volet();
    auto* options = f->w.page_de<csp_objectif_options_1D>(shell::contenu::objectif_options);
    ASSERT_NE(options, nullptr);
    auto* controle = options->findChild<QCheckBox*>(QStringLiteral("cb_controle"));
    auto* fins_ligne = options->findChild<QComboBox*>(QStringLiteral("popup_fins_ligne"));
    ASSERT_TRUE(controle && fins_ligne);
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        // The operator types into the main window.
        f->w.activateWindow();
        // Activation is granted by the window system some time after it is asked for, and the
        // application has no focus widget to report until one of its windows is active.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &f->w; }, 5000));
        // The options first: the symbology's broadcast brings the input field they call for.
        controle->setChecked(c.controle);
        if (!c.fins_ligne.isEmpty())
            fins_ligne->setCurrentIndex(fins_ligne->findText(c.fins_ligne));
        choisit_codage(c.codage);
        // Each line end of the datum typed as Return, which starts a line in the multi-line field.
        const QStringList lignes = c.donnee.split(u'\n');
        // Splitting yields at least one part, even for an empty datum, so first() is valid; mid(1)
        // is empty for a datum of one line and the loop does not run.
        tape(lignes.first());
        for (const QString& suite : lignes.mid(1)) {
            QTest::keyClick(v.tf_entree(), Qt::Key_Return);
            QTest::keyClicks(v.tf_entree(), suite);
        }
        // Left empty when no alert is expected. Otherwise it is created before Coder is pressed
        // and stays alive until the end of the row.
        std::optional<test::reponse_alerte> reponse;
        if (!c.reponse.isEmpty())
            reponse.emplace(c.reponse);
        // Return presses Coder, except in the multi-line field, where it starts a line.
        if (v.tf_entree() == v.tf_entree_mono)
            QTest::keyClick(v.tf_entree_mono, Qt::Key_Return);
        else
            clic_coder();
        ASSERT_TRUE(!reponse || reponse->fait());
        // Closing an alert hands activation back asynchronously, so the keyboard cannot be read
        // right after the click.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &f->w; }, 5000))
            << "the active window is "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                             : "none");
        // Lets focus changes still waiting in the event queue take effect before the focus is
        // read.
        QCoreApplication::processEvents();
        QWidget* clavier = QApplication::focusWidget();
        const QString ou = clavier ? clavier->objectName() + " (" + clavier->metaObject()->className() + ")"
                                   : QStringLiteral("nothing");
        if (c.reussie) {
            // No focus widget and the main window itself both mean that none of its controls has
            // the keyboard.
            EXPECT_TRUE(clavier == nullptr || clavier == &f->w) << "the keyboard is on " << ou.toStdString();
            // This is the focus widget the output window remembers for itself, not the
            // application's: it can be the canvas although the main window is the active one.
            EXPECT_EQ(sf::w_sortie_courante().focusWidget(), sf::w_sortie_courante().canvas_cb());
        } else {
            EXPECT_EQ(clavier, v.tf_entree()) << "the keyboard is on " << ou.toStdString();
        }
        // Sent where a real key press would go. On a focused button or link, Space could act and
        // change the content, which the next check would show.
        QTest::keyClick(clavier ? clavier : &f->w, Qt::Key_Space);
        EXPECT_EQ(f->w.contenu_courant, shell::contenu::creer_un);
        // Brings the create-one pane back to the front for the next row, even if the check above
        // has just failed.
        f->w.montrer(shell::contenu::creer_un, 0);
    }
}

TEST_F(VoletCreerUn, LinksLeadToTheSymbologyAndTheOptions) {
    csp_creer_un& v = volet();
    QTest::mouseClick(v.lien_objectif_options, Qt::LeftButton);
    EXPECT_EQ(f->w.contenu_courant, shell::contenu::objectif_options);
    // The first link has left the pane, and the second one belongs to it, so the pane must be in
    // front again before the click.
    f->w.montrer(shell::contenu::creer_un, 0);
    QTest::mouseClick(v.lien_objectif_codage, Qt::LeftButton);
    EXPECT_EQ(f->w.contenu_courant, shell::contenu::objectif_codage);
}

TEST_F(VoletCreerUn, WhileAFontIsInstalledThePaneCannotBeLeft) {
    csp_creer_un& v = volet();
    // Puts the pane in its waiting state directly, without starting an installation.
    v.definir_interface_active(false);
    EXPECT_FALSE(v.bt_coder->isEnabled());
    EXPECT_FALSE(v.popup_legende->isEnabled());
    EXPECT_FALSE(v.tf_entree_mono->isEnabled());
    // The request is refused while the pane waits: the current content must stay the same.
    f->w.montrer(shell::contenu::objectif_codage, 0);
    EXPECT_EQ(f->w.contenu_courant, shell::contenu::creer_un);
    // The word broadcast at the end of an installation is what ends the wait.
    f->w.maj_depuis(mot_maj::police);
    EXPECT_TRUE(v.interface_active());
    EXPECT_TRUE(v.tf_entree_mono->isEnabled());
}

// The end of a font installation gives the pane back: Coder and the legend pop-up follow their own
// rules again, they are not simply enabled.
TEST_F(VoletCreerUn, TheEndOfAnInstallationGivesCoderAndTheLegendTheirRules) {
    // The expected states of Coder and of the legend pop-up once the wait is over, for a symbology
    // and a datum.
    struct cas {
        std::int64_t codage;
        const char* donnee;
        bool coder;
        bool legende;
    };
    // The rows separate the two rules. An empty datum disables Coder for symbologies 1 and 4 but
    // not for 3, and four digits are too few for 13. The legend depends on the symbology alone: 4
    // and 17 keep it disabled even when Coder is enabled.
    for (const cas& c :
         {cas{1, "", false, true}, cas{1, "400638133393", true, true}, cas{4, "", false, false},
          cas{4, "03600029145", true, false}, cas{17, "123456", true, false}, cas{3, "", true, true},
          cas{13, "1234", false, true}}) {
        SCOPED_TRACE(testing::Message() << c.codage << " « " << c.donnee << " »");
        csp_creer_un& v = volet();
        choisit_codage(c.codage);
        // Typed before the pane is made to wait, because its input field is then disabled and
        // would take no keys.
        tape(QString::fromLatin1(c.donnee));
        v.definir_interface_active(false);
        f->w.maj_depuis(mot_maj::police);
        ASSERT_TRUE(v.interface_active());
        // Enabling everything at the end of the wait would fail on the rows that expect false here
        // or on the next line.
        EXPECT_EQ(v.bt_coder->isEnabled(), c.coder);
        EXPECT_EQ(v.popup_legende->isEnabled(), c.legende);
        EXPECT_TRUE(v.tf_entree_mono->isEnabled());
    }
}

} // namespace
} // namespace essais_creer_un
