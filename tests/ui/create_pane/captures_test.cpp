// Pictures of the create-one pane and its output window for each size family, at two printer
// resolutions, with a result transcribed and drawn in its generated barcode font: for a look by eye.
#include "outils_volet.hpp"

#include "tests/nom_de_cas.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"

#include <QCheckBox>
#include <QLineEdit>

namespace essais_creer_un {
namespace {

using namespace veldarix;

struct cas_capture {
    const char* nom;
    std::int64_t codage;
    const char* donnee;
    const char* resolution; // the row chosen in the resolution pop-up
};

void PrintTo(const cas_capture& c, std::ostream* os) {
    *os << c.nom << "_" << c.resolution;
}

class CaptureVolet : public VoletCreerUn, public ::testing::WithParamInterface<cas_capture> {};

TEST_P(CaptureVolet, PaneAndOutput) {
    const cas_capture& c = GetParam();
    csp_creer_un& v = volet();
    choisit_codage(c.codage);
    const int ligne = v.popup_resolution_->findText(QString::fromLatin1(c.resolution));
    ASSERT_GE(ligne, 0);
    if (v.popup_resolution_->isVisible()) {
        // An unusual resolution for office software brings the advice to prefer layout software.
        const test::reponse_alerte conseil("OK");
        v.popup_resolution_->setCurrentIndex(ligne);
    }
    active_police(v.tf_police());
    f->w.maj_depuis(mot_maj::police);
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    tape(QString::fromLatin1(c.donnee));
    clic_coder();
    EXPECT_FALSE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty()) << c.nom;
    EXPECT_TRUE(v.label_prescriptions->text().contains(v.tf_police())) << c.nom;
    const QString nom = QStringLiteral("%1_%2").arg(QLatin1String(c.nom), QLatin1String(c.resolution));
    EXPECT_TRUE(enregistre_capture(f->w.grab().toImage(), "volet_" + nom));
    EXPECT_TRUE(enregistre_capture(w_sortie_locale().grab().toImage(), "sortie_" + nom));
}

const cas_capture cas[] = {
    {"ean13", 1, "978294019900", "300"},
    {"ean13", 1, "978294019900", "600"},
    {"code39", 3, "VELDARIX-42", "300"},
    {"code39", 3, "VELDARIX-42", "1200"},
    {"code128c", 11, "12345678", "300"},
    {"code128c", 11, "12345678", "812,8"},
    {"gs1_128", 12, "(01)03453120000011", "300"},
    {"itf14", 13, "1234567890123", "300"},
    {"upca", 4, "03600029145", "300"},
    {"upca", 4, "03600029145", "2400"},
};

INSTANTIATE_TEST_SUITE_P(Familles, CaptureVolet, ::testing::ValuesIn(cas), veldarix::nom_de_cas{});

} // namespace
} // namespace essais_creer_un
