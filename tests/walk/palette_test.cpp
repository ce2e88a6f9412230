// Every text of every pane and window readable against what is drawn behind it, whatever the desktop's
// palette: a dark one (a dark GTK theme, a KDE dark colour scheme) as well as a light one. The desktop's
// palette is on the application before the program starts, as a platform theme puts it there; then each
// pane and window is shown, pictured in build/captures/palette/<palette>/, and each text's contrast read
// in the picture: the ink of the text against the colour most of its area shows.
#include "nom_de_cas.hpp"
#include "tests/support/captures.hpp"
#include "tests/support/contraste.hpp"
#include "ui/common/label_centre.hpp"
#include "vues_programme.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>

#include <iostream>
#include <string>
#include <vector>

using namespace veldarix;
using veldarix::promenade::vue;

namespace {

// Normal text wants 4.5:1 (WCAG AA); a disabled control is greyed on purpose and left out.
constexpr double contraste_minimal = 4.5;

enum class bureau { clair, sombre };

const char* nom(bureau b) {
    return b == bureau::clair ? "clair" : "sombre";
}

// A desktop's palette: the style's own light one, or a dark one as KDE's Breeze Dark and GTK's Adwaita
// dark give Qt (light texts over dark windows and fields).
QPalette palette_bureau(bureau b) {
    if (b == bureau::clair)
        return QApplication::style()->standardPalette();
    QPalette p;
    const auto pose = [&p](QPalette::ColorRole role, QRgb couleur) {
        p.setColor(QPalette::All, role, QColor::fromRgb(couleur));
    };
    pose(QPalette::Window, 0x31363B);
    pose(QPalette::WindowText, 0xFCFCFC);
    pose(QPalette::Base, 0x1B1E20);
    pose(QPalette::AlternateBase, 0x232629);
    pose(QPalette::Text, 0xFCFCFC);
    pose(QPalette::PlaceholderText, 0xA1A9B1);
    pose(QPalette::Button, 0x31363B);
    pose(QPalette::ButtonText, 0xFCFCFC);
    pose(QPalette::BrightText, 0xFFFFFF);
    pose(QPalette::Light, 0x464D54);
    pose(QPalette::Midlight, 0x3A4045);
    pose(QPalette::Mid, 0x2B3034);
    pose(QPalette::Dark, 0x1E2124);
    pose(QPalette::Shadow, 0x000000);
    pose(QPalette::Highlight, 0x3DAEE9);
    pose(QPalette::HighlightedText, 0xFCFCFC);
    pose(QPalette::Link, 0x1D99F3);
    pose(QPalette::LinkVisited, 0x9B59B6);
    pose(QPalette::ToolTipBase, 0x31363B);
    pose(QPalette::ToolTipText, 0xFCFCFC);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor::fromRgb(0x6E7175));
    return p;
}

struct cas {
    bureau palette;
    vue v;
};

void PrintTo(const cas& c, std::ostream* sortie) {
    *sortie << nom(c.palette) << '_' << c.v.nom;
}

std::vector<cas> tous_les_cas() {
    std::vector<cas> tous;
    for (const bureau b : {bureau::clair, bureau::sombre})
        for (const vue& v : promenade::toutes_les_vues())
            tous.push_back({b, v});
    return tous;
}

// A text on screen: the control that shows it and the area of the window's picture it is drawn in.
struct texte_montre {
    QString controle;
    QString texte;
    QRect zone;
};

// The area of a control, in the window's picture, that is not hidden by its parents' edges.
QRect dans_la_fenetre(const QWidget& controle, const QWidget& fenetre, const QRect& zone) {
    const QRect visible = controle.visibleRegion().boundingRect().intersected(zone);
    return visible.isEmpty() ? QRect() : QRect(controle.mapTo(&fenetre, visible.topLeft()), visible.size());
}

void ajoute(std::vector<texte_montre>& textes, const QWidget& controle, const QWidget& fenetre,
            const QString& texte, const QRect& zone) {
    if (texte.trimmed().isEmpty())
        return;
    const QRect place = dans_la_fenetre(controle, fenetre, zone);
    // Too small an area holds no readable line.
    if (place.height() < 6 || place.width() < 4)
        return;
    const QString appellation = controle.objectName().isEmpty()
                                    ? QString::fromLatin1(controle.metaObject()->className())
                                    : controle.objectName();
    textes.push_back({appellation, texte.simplified().left(40), place});
}

// The cells of a list or a tree that show now.
void ajoute_cellules(std::vector<texte_montre>& textes, const QAbstractItemView& vue, const QWidget& fenetre,
                     const QModelIndex& parent) {
    const QAbstractItemModel* modele = vue.model();
    if (modele == nullptr)
        return;
    for (int ligne = 0; ligne < modele->rowCount(parent); ++ligne)
        for (int colonne = 0; colonne < modele->columnCount(parent); ++colonne) {
            const QModelIndex index = modele->index(ligne, colonne, parent);
            const QRect cellule = vue.visualRect(index).intersected(vue.viewport()->rect());
            if (cellule.isEmpty())
                continue;
            ajoute(textes, *vue.viewport(), fenetre, index.data().toString(), cellule.adjusted(1, 1, -1, -1));
            if (colonne == 0 && modele->hasChildren(index))
                ajoute_cellules(textes, vue, fenetre, index);
        }
}

// Every text the window shows, in an enabled control: labels, drawn labels, links, buttons, check
// boxes, fields, text areas, pop-up menus, group titles, list cells, the menu bar's captions and a
// menu's items.
std::vector<texte_montre> textes_montres(const QWidget& fenetre) {
    std::vector<texte_montre> textes;
    // A menu's items (a separator has no text, a disabled item is greyed on purpose).
    if (const auto* menu = qobject_cast<const QMenu*>(&fenetre)) {
        for (QAction* item : menu->actions())
            if (item->isVisible() && item->isEnabled())
                ajoute(textes, fenetre, fenetre, item->text().remove(u'&'), menu->actionGeometry(item));
    }
    for (const QWidget* c : fenetre.findChildren<QWidget*>()) {
        if (c->window() != &fenetre || !c->isVisibleTo(&fenetre) || !c->isEnabled())
            continue;
        const QRect r = c->rect();
        if (const auto* label = qobject_cast<const QLabel*>(c)) {
            ajoute(textes, *c, fenetre, label->text(), label->contentsRect());
        } else if (const auto* dessine = dynamic_cast<const label_centre*>(c)) {
            ajoute(textes, *c, fenetre, dessine->Text, r);
        } else if (qobject_cast<const QCheckBox*>(c) != nullptr ||
                   qobject_cast<const QRadioButton*>(c) != nullptr) {
            const int indicateur = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                                   c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
            ajoute(textes, *c, fenetre, qobject_cast<const QAbstractButton*>(c)->text(),
                   r.adjusted(indicateur, 0, 0, 0));
        } else if (const auto* bouton = qobject_cast<const QAbstractButton*>(c)) {
            ajoute(textes, *c, fenetre, bouton->text(), r.adjusted(4, 4, -4, -4));
        } else if (const auto* champ = qobject_cast<const QLineEdit*>(c)) {
            ajoute(textes, *c, fenetre, champ->displayText(), r.adjusted(3, 3, -3, -3));
        } else if (const auto* zone = qobject_cast<const QPlainTextEdit*>(c)) {
            ajoute(textes, *zone->viewport(), fenetre, zone->toPlainText(),
                   zone->viewport()->rect().adjusted(2, 2, -2, -2));
        } else if (const auto* riche = qobject_cast<const QTextEdit*>(c)) {
            ajoute(textes, *riche->viewport(), fenetre, riche->toPlainText(),
                   riche->viewport()->rect().adjusted(2, 2, -2, -2));
        } else if (const auto* popup = qobject_cast<const QComboBox*>(c)) {
            ajoute(textes, *c, fenetre, popup->currentText(), r.adjusted(3, 3, -22, -3));
        } else if (const auto* groupe = qobject_cast<const QGroupBox*>(c)) {
            ajoute(textes, *c, fenetre, groupe->title(),
                   QRect(0, 0, r.width(), groupe->fontMetrics().height() + 2));
        } else if (const auto* liste = qobject_cast<const QAbstractItemView*>(c)) {
            ajoute_cellules(textes, *liste, fenetre, liste->rootIndex());
        } else if (const auto* barre = qobject_cast<const QMenuBar*>(c)) {
            for (QAction* menu : barre->actions())
                if (menu->isVisible() && menu->isEnabled())
                    ajoute(textes, *c, fenetre, menu->text().remove(u'&'), barre->actionGeometry(menu));
        }
    }
    return textes;
}

class ContrasteDesTextes : public promenade::ExamenDesVues, public ::testing::WithParamInterface<cas> {
  protected:
    void SetUp() override {
        // The desktop's palette is there before the program, as a platform theme sets it.
        QApplication::setPalette(palette_bureau(GetParam().palette));
        ExamenDesVues::SetUp();
    }
    void TearDown() override {
        ExamenDesVues::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Pictures the window, reads the contrast of each of its texts, and writes the picture (and, when a
    // text is not readable, the picture with those texts framed in red).
    void examine(QWidget& fenetre) override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre)) << GetParam().v.nom;
        const QImage image = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        const QString dossier =
            test::dossier_captures() + u'/' + QString::fromLatin1(nom(GetParam().palette));
        ASSERT_TRUE(QDir().mkpath(dossier));
        const QString base = dossier + u'/' + QString::fromStdString(GetParam().v.nom);
        EXPECT_TRUE(image.save(base + QStringLiteral(".png")));

        const std::vector<texte_montre> textes = textes_montres(fenetre);
        EXPECT_FALSE(textes.empty()) << "no text found in " << GetParam().v.nom;
        QImage echecs = image;
        QPainter cadres(&echecs);
        cadres.setPen(QPen(Qt::red, 2));
        int illisibles = 0;
        double pire = 21.0;
        for (const texte_montre& t : textes) {
            const test::lecture_contraste lu = test::lit_contraste(image, t.zone);
            pire = std::min(pire, lu.rapport);
            if (lu.rapport < contraste_minimal) {
                ++illisibles;
                cadres.drawRect(t.zone);
            }
            EXPECT_GE(lu.rapport, contraste_minimal)
                << t.controle.toStdString() << " \"" << t.texte.toStdString() << "\": ink "
                << lu.encre.name().toStdString() << " on " << lu.fond.name().toStdString();
        }
        cadres.end();
        if (illisibles > 0) {
            EXPECT_TRUE(echecs.save(base + QStringLiteral("_illisibles.png")));
        }
        std::cout << "[ contraste ] " << nom(GetParam().palette) << ' ' << GetParam().v.nom << ": "
                  << textes.size() << " texts, " << illisibles << " below " << contraste_minimal
                  << ":1, lowest " << pire << ":1\n";
    }
};

TEST_P(ContrasteDesTextes, ChaqueTexteSeLitSurSonFond) {
    montre_et_examine(GetParam().v);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrasteDesTextes, ::testing::ValuesIn(tous_les_cas()), nom_de_cas{});

} // namespace
