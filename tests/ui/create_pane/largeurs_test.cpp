// The sizes the output window shows are the sizes the fonts print. For every symbology, with each
// legend row it offers, at three bodies (the one it starts at, two size steps up, and for the linear
// families a fractional body of layout software): the width field is the sum of the font's own
// advances, read from the font file, at the body the pane prescribes, within the tenth of a
// millimetre it shows; for ITF-14 and GS1-128, whose heights come from size tables, the height field
// is the height of the bars and bearers the font draws.
#include "outils_volet.hpp"

#include "police_freetype.hpp"
#include "tables_glyphes.hpp"

#include "transcription/transcription_partage.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/create/tables_codage.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <limits>
#include <map>
#include <memory>

namespace essais_creer_un {
namespace {

using namespace veldarix;
namespace sf = w_sorties_fonctions;

struct cas_codage {
    std::int64_t codage;
    const char* donnee;
};

// One datum per symbology, and the EAN and UPC add-ons, whose widths the module model counts.
const cas_codage codages[] = {
    {1, "400638133393"},   {1, "590123412345712"}, {2, "9638507"},
    {3, "ABC-1234"},       {4, "03600029145"},     {4, "03600029145290000"},
    {5, "123456"},         {5, "12345612"},        {6, "1234"},
    {7, "123456"},         {8, "ABC123456def"},    {9, "HELLO 123"},
    {10, "Hello, World!"}, {11, "12345678"},       {12, "(01)03453120000011"},
    {13, "1234567890123"}, {14, "40156"},          {15, "1234567"},
    {16, "12345"},         {17, "123456"},         {18, "123456"},
    {19, "123456"},        {20, "2-07-036822-X"},  {21, "012345676"},
    {22, "1234566"},       {23, "340093000001"},
};

// Whatever the sizing asks on the way (an X beyond the standard, a try with layout software), the
// first button answers: the check reads the sizes the pane ends with.
class accepte_les_alertes {
  public:
    accepte_les_alertes() {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [] {
            w_alerte& alerte = w_alerte::instance();
            if (alerte.isVisible() && alerte.bt_un()->isVisible())
                alerte.bt_un()->click();
        });
        minuterie_.start();
    }

  private:
    QTimer minuterie_;
};

// The generated font files, opened once.
const police_freetype& fichier_police(const QString& nom) {
    static std::map<QString, std::unique_ptr<police_freetype>> ouvertes;
    auto& p = ouvertes[nom];
    if (!p)
        p = std::make_unique<police_freetype>(tables_glyphes::dossier_polices_generees() + "/" + nom +
                                              ".ttf");
    return *p;
}

struct encre {
    double largeur_mm = 0; // the widest line's advances
    double hauteur_mm = 0; // from the lowest to the highest ink of the glyphs
};

encre imprimee(const QString& police, const QString& chaine, double corps) {
    const police_freetype& ft = fichier_police(police);
    const double unites_par_em = ft.face()->units_per_EM;
    long plus_large = 0;
    long bas = std::numeric_limits<long>::max(), haut = std::numeric_limits<long>::min();
    for (const QString& ligne : chaine.split(u'\n')) {
        long avances = 0;
        for (const char32_t c : ligne.toStdU32String()) {
            const FT_UInt index = ft.index_unicode(c);
            EXPECT_NE(index, 0u) << "U+" << std::hex << unsigned(c);
            avances += ft.avance(index);
            const FT_BBox boite = ft.boite(index);
            if (boite.yMax > boite.yMin) {
                bas = std::min<long>(bas, boite.yMin);
                haut = std::max<long>(haut, boite.yMax);
            }
        }
        plus_large = std::max(plus_large, avances);
    }
    const double mm_par_unite = corps / unites_par_em * 25.4 / 72;
    return {double(plus_large) * mm_par_unite, haut > bas ? double(haut - bas) * mm_par_unite : 0};
}

double valeur(const QLineEdit& champ) {
    return champ.text().replace(u',', u'.').toDouble();
}

class LargeursImprimees : public VoletCreerUn {
  protected:
    // The barcode in the pane's current font, typed and coded, drawn in the output window; then the
    // shown sizes against the font's.
    void verifie(const cas_codage& c, const char* corps_choisi) {
        csp_creer_un& v = volet();
        const QString police = v.tf_police();
        SCOPED_TRACE(QStringLiteral("%1 %2, %3 at %4 (%5)%6")
                         .arg(c.codage)
                         .arg(QLatin1String(c.donnee), police, v.tf_corps->text(),
                              QLatin1String(corps_choisi),
                              transcription_partage::options_1D().cb_reserves() ? " with quiet zones" : "")
                         .toStdString());
        active_police(police);
        f->w.maj_depuis(mot_maj::police);
        tape(QString::fromLatin1(c.donnee));
        clic_coder();
        ASSERT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb);
        // The body set in the target software: the whole one shown for office software, the real one
        // for layout software.
        const double corps = v.popup_logiciel->currentIndex() == 2 ? v.corps_reel() : valeur(*v.tf_corps);
        const encre e = imprimee(police, dessin_code_barres::chaine_cb_a_dessiner, corps);
        const cl_cc_sortie& cc = *w_sortie_locale().cc_sortie();
        EXPECT_NEAR(valeur(*cc.tf_largeur()), e.largeur_mm, 0.05 + 1e-9)
            << "shown " << cc.tf_largeur()->text().toStdString() << " mm, printed " << e.largeur_mm << " mm";
        if (c.codage == 12 || c.codage == 13) {
            EXPECT_NEAR(valeur(*cc.tf_hauteur()), e.hauteur_mm, 0.1)
                << "shown " << cc.tf_hauteur()->text().toStdString() << " mm, printed " << e.hauteur_mm
                << " mm";
        }
    }

    void fleche_grandeur(bool haut, int fois = 1) {
        for (int i = 0; i < fois; ++i)
            QTest::mouseClick(volet().bt_grandeur, Qt::LeftButton, {}, QPoint(7, haut ? 3 : 18));
    }

    // The body the pane starts at, two steps up, then layout software a step up, or down a ladder to
    // its smallest fonts.
    void trois_corps(const cas_codage& c) {
        csp_creer_un& v = volet();
        v.popup_logiciel->setCurrentIndex(0);
        verifie(c, "start");
        fleche_grandeur(true, 2);
        verifie(c, "two steps up");
        if (v.popup_logiciel->isVisible()) {
            v.popup_logiciel->setCurrentIndex(2);
            fleche_grandeur(true);
            verifie(c, "layout software, one step up");
            v.popup_logiciel->setCurrentIndex(0);
            fleche_grandeur(false, 3);
        } else {
            fleche_grandeur(false, 36);
            verifie(c, "down the ladder");
        }
    }
};

TEST_F(LargeursImprimees, EverySymbologyLegendAndBodyShowsThePrintedWidth) {
    const accepte_les_alertes alertes;
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    csp_creer_un& v = volet();
    auto* reserves = f->w.page(shell::contenu::objectif_options)->findChild<QCheckBox*>("cb_reserves");
    ASSERT_NE(reserves, nullptr);
    for (const cas_codage& c : codages) {
        choisit_codage(c.codage);
        // With and without quiet zones where the symbology leaves them to the user.
        const int choix_reserves = reserves->isEnabled() && !reserves->isHidden() ? 2 : 1;
        for (int q = 0; q < choix_reserves; ++q) {
            if (choix_reserves == 2)
                reserves->setChecked(q == 1);
            // Every row of a legend pop-up the user may choose from (not the forced legend of UPC or
            // CIP, whose pop-up shows its one real row).
            const bool au_choix =
                creer_un::liste_legende_active(creer_un::liste_legende_du_codage(c.codage, false));
            const int legendes = au_choix ? v.popup_legende->count() : 1;
            for (int legende = 0; legende < legendes; ++legende) {
                if (au_choix)
                    v.popup_legende->setCurrentIndex(legende);
                trois_corps(c);
            }
        }
    }
    // GS1-128 set in the Code 128 fonts.
    choisit_codage(12);
    v.popup_ean128->setCurrentIndex(1);
    ASSERT_TRUE(v.tf_police().startsWith("C128T"));
    trois_corps({12, "(01)03453120000011"});
}

} // namespace
} // namespace essais_creer_un
