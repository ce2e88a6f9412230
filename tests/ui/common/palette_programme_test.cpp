// The program's palette: whole (every role of every colour group set, so nothing of the desktop's comes
// in), each text role readable on the background it is drawn on, and, once installed over a dark
// desktop palette, the one the application and its new controls take.
#include "tests/support/contraste.hpp"
#include "ui/common/palette_programme.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <gtest/gtest.h>

#include <string>

using namespace veldarix;

namespace {

constexpr QPalette::ColorGroup groupes[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

TEST(PaletteProgramme, ChaqueRoleDeChaqueGroupeEstPose) {
    const QPalette p = palette_programme();
    for (const QPalette::ColorGroup groupe : groupes)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole) {
                EXPECT_TRUE(p.isBrushSet(groupe, QPalette::ColorRole(role)))
                    << "group " << groupe << " role " << role;
            }
}

struct paire {
    const char* nom;
    QPalette::ColorRole texte;
    QPalette::ColorRole fond;
};

void PrintTo(const paire& p, std::ostream* sortie) {
    *sortie << p.nom;
}

class TexteSurFond : public ::testing::TestWithParam<paire> {};

TEST_P(TexteSurFond, SeLitEnGroupeActifEtInactif) {
    const QPalette p = palette_programme();
    for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        const double r =
            test::rapport_contraste(p.color(groupe, GetParam().texte), p.color(groupe, GetParam().fond));
        EXPECT_GE(r, 4.5) << "group " << groupe;
    }
}

constexpr paire paires[] = {
    {"fenetre", QPalette::WindowText, QPalette::Window},
    {"champ", QPalette::Text, QPalette::Base},
    {"liste_alternee", QPalette::Text, QPalette::AlternateBase},
    {"bouton", QPalette::ButtonText, QPalette::Button},
    {"selection", QPalette::HighlightedText, QPalette::Highlight},
    // The output window draws its barcode in black over the selection colour while it is dragged.
    {"noir_sur_selection", QPalette::WindowText, QPalette::Highlight},
    {"bulle", QPalette::ToolTipText, QPalette::ToolTipBase},
    {"lien", QPalette::Link, QPalette::Window},
};

INSTANTIATE_TEST_SUITE_P(Paires, TexteSurFond, ::testing::ValuesIn(paires),
                         [](const ::testing::TestParamInfo<paire>& info) {
                             return std::string(info.param.nom);
                         });

// A desktop's dark palette, for the application and for the labels and fields in particular, as a
// platform theme may give.
QPalette sombre() {
    QPalette p(QColor(0xFC, 0xFC, 0xFC), QColor(0x31, 0x36, 0x3B));
    p.setColor(QPalette::Base, QColor(0x1B, 0x1E, 0x20));
    p.setColor(QPalette::Text, QColor(0xFC, 0xFC, 0xFC));
    return p;
}

TEST(PaletteProgramme, InstalleeSurUnBureauSombreElleSeuleCompte) {
    QApplication::setPalette(sombre());
    QApplication::setPalette(sombre(), "QLabel");
    QApplication::setPalette(sombre(), "QLineEdit");
    installe_palette_programme();
    const QPalette attendue = palette_programme();
    QLabel label(QStringLiteral("Hauteur"));
    QLineEdit champ(QStringLiteral("400638133393"));
    for (const QPalette::ColorGroup groupe : groupes)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto r = QPalette::ColorRole(role);
            EXPECT_EQ(QApplication::palette().color(groupe, r), attendue.color(groupe, r))
                << groupe << ' ' << role;
            EXPECT_EQ(label.palette().color(groupe, r), attendue.color(groupe, r)) << groupe << ' ' << role;
            EXPECT_EQ(champ.palette().color(groupe, r), attendue.color(groupe, r)) << groupe << ' ' << role;
        }
    QApplication::setPalette(QApplication::style()->standardPalette());
}

} // namespace
