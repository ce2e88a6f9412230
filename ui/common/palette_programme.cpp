#include "ui/common/palette_programme.hpp"

#include <QApplication>
#include <QToolTip>

namespace veldarix {

QPalette palette_programme() {
    // Black texts over the windows' light grey and white fields, the controls' shades around the grey of
    // the buttons, as the program's windows are drawn; a disabled control greyed. The selection blue
    // reads both under white text (a selected row) and under black (the output window's highlighted
    // barcode).
    const QColor fenetre(0xF1, 0xF1, 0xF1);
    const QColor bouton(0xEF, 0xEF, 0xEF);
    const QColor ombre_bouton = bouton.darker(150);

    QPalette p;
    const auto pose = [&p](QPalette::ColorRole role, const QColor& couleur) {
        p.setColor(QPalette::All, role, couleur);
    };
    pose(QPalette::Window, fenetre);
    pose(QPalette::WindowText, Qt::black);
    pose(QPalette::Base, Qt::white);
    pose(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    pose(QPalette::Text, Qt::black);
    QColor indication(Qt::black);
    indication.setAlpha(128);
    pose(QPalette::PlaceholderText, indication);
    pose(QPalette::BrightText, Qt::white);
    pose(QPalette::Button, bouton);
    pose(QPalette::ButtonText, Qt::black);
    pose(QPalette::Light, bouton.lighter(150));
    pose(QPalette::Mid, bouton.darker(130));
    pose(QPalette::Midlight, bouton.darker(130).lighter(110));
    pose(QPalette::Dark, ombre_bouton);
    pose(QPalette::Shadow, ombre_bouton.darker(135));
    pose(QPalette::Highlight, QColor(0x2A, 0x7B, 0xB0));
    pose(QPalette::HighlightedText, Qt::white);
    pose(QPalette::Link, QColor(0x00, 0x00, 0x80));
    pose(QPalette::LinkVisited, QColor(0x00, 0x00, 0x80));
    pose(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    pose(QPalette::ToolTipText, Qt::black);

    const QColor grise(0xBE, 0xBE, 0xBE);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grise);
    p.setColor(QPalette::Disabled, QPalette::Base, bouton);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(0xD1, 0xD1, 0xD1).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, ombre_bouton.darker(135).lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return p;
}

void installe_palette_programme() {
    const QPalette p = palette_programme();
    QApplication::setPalette(p);
    QToolTip::setPalette(p);
}

} // namespace veldarix
