// Every text of every pane and window shows whole in the place the layout gives it, whatever sans-serif
// family the desktop prefers: the layouts were drawn for one font, and another runs wider (DejaVu Sans)
// or taller (Noto Sans). Each pane and window is shown as the user brings it, and each text's lines laid
// out in its control as Qt draws them: no line wider than its room, no ink above or below it, no row of a
// pop-up under its arrow; and no text, grown to the font, closer to the window's edges than the layout
// keeps its other controls.
#include "nom_de_cas.hpp"
#include "tests/support/texte_entier.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/texte_des_popups.hpp"
#include "ui/home/controles_accueil.hpp"
#include "vues_programme.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace veldarix;
using veldarix::promenade::vue;

namespace {

// The menus size themselves to their items: the panes, the secondary windows and the alert.
std::vector<vue> vues_a_places_fixes() {
    std::vector<vue> vues;
    for (vue& v : promenade::toutes_les_vues())
        if (v.nom.rfind("menu_", 0) != 0)
            vues.push_back(std::move(v));
    return vues;
}

// The texts of the window's controls that do not show whole, one line each.
QStringList textes_coupes(const QWidget& fenetre) {
    QStringList coupes;
    const auto note = [&](const QWidget& c, const QString& texte, const QString& probleme) {
        if (!probleme.isEmpty())
            coupes << QStringLiteral("%1 \"%2\" in %3 %4px: %5")
                          .arg(c.objectName().isEmpty() ? QString::fromLatin1(c.metaObject()->className())
                                                        : c.objectName(),
                               texte.simplified().left(40), QFontInfo(c.font()).family())
                          .arg(c.font().pixelSize())
                          .arg(probleme);
    };
    for (const QWidget* c : fenetre.findChildren<QWidget*>()) {
        if (c->window() != &fenetre || !c->isVisibleTo(&fenetre))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(c)) {
            const bool simple = label->textFormat() == Qt::PlainText ||
                                (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            if (simple && !label->text().isEmpty()) {
                const ::testing::AssertionResult entier = test::montre_tout_son_texte(*label);
                note(*c, label->text(), entier ? QString() : QString::fromUtf8(entier.message()));
            }
        } else if (const auto* dessine = dynamic_cast<const label_centre*>(c)) {
            if (!dessine->Text.isEmpty()) {
                const ::testing::AssertionResult entier = test::montre_tout_son_texte(*dessine);
                note(*c, dessine->Text, entier ? QString() : QString::fromUtf8(entier.message()));
            }
        } else if (qobject_cast<const QCheckBox*>(c) != nullptr ||
                   qobject_cast<const QRadioButton*>(c) != nullptr) {
            const auto* bouton = qobject_cast<const QAbstractButton*>(c);
            if (bouton->text().isEmpty())
                continue;
            const int indicateur = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                                   c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
            note(*c, bouton->text(),
                 test::ecart_du_texte(c->fontMetrics(), c->rect().adjusted(indicateur, 0, 0, 0),
                                      int(Qt::AlignLeft | Qt::AlignVCenter), bouton->text().remove(u'&')));
        } else if (const auto* bouton = qobject_cast<const QPushButton*>(c)) {
            if (bouton->text().isEmpty())
                continue;
            // Its caption, centred, may run over the margins inside its frame; its menu's arrow takes its own
            // room.
            QRect place = c->rect();
            if (bouton->menu() != nullptr) {
                QStyleOptionButton option;
                option.initFrom(bouton);
                option.features = QStyleOptionButton::HasMenu;
                place.setRight(place.right() -
                               c->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, c));
            }
            note(*c, bouton->text(),
                 test::ecart_du_texte(c->fontMetrics(), place, int(Qt::AlignCenter),
                                      bouton->text().remove(u'&')));
        } else if (const auto* popup = qobject_cast<const QComboBox*>(c);
                   popup != nullptr && qobject_cast<const popup_elide*>(c) == nullptr) {
            // The row it shows, in the room its arrow leaves (one that elides a longer row shows it is cut).
            const int largeur = c->fontMetrics().horizontalAdvance(popup->currentText());
            if (const int place = test::place_du_texte(*popup); largeur > place)
                note(*c, popup->currentText(),
                     QStringLiteral("its row needs %1 px where its arrow leaves %2").arg(largeur).arg(place));
        } else if (const auto* groupe = qobject_cast<const QGroupBox*>(c)) {
            if (groupe->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(groupe);
            option.text = groupe->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect titre =
                c->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, c);
            if (titre.right() > c->rect().right())
                note(*c, groupe->title(),
                     QStringLiteral("its title ends at %1 in a box %2 px wide")
                         .arg(titre.right())
                         .arg(c->width()));
        }
    }
    return coupes;
}

// What a control draws across the window, from its first column to its last, and which of those two edges
// stand where the layout put them whatever the font: a label's text as laid out in it, its left end
// anchored when it is aligned left, its right end when aligned right; a drawn label its text within its
// margins, from its left; a check box from its indicator, anchored, to the end of its text; any other
// control its whole frame.
struct etendue_controle {
    int gauche = 0;
    int droite = 0;
    bool gauche_ancree = true;
    bool droite_ancree = true;
};

std::optional<etendue_controle> etendue(const QWidget& c, const QWidget& fenetre) {
    const int origine = c.mapTo(&fenetre, QPoint(0, 0)).x();
    const auto dans_la_fenetre = [origine](int debut, int fin, bool gauche_ancree, bool droite_ancree) {
        return etendue_controle{origine + debut, origine + fin, gauche_ancree, droite_ancree};
    };
    if (const auto* label = qobject_cast<const QLabel*>(&c)) {
        if (label->text().isEmpty())
            return std::nullopt;
        if (!label->pixmap().isNull() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            return dans_la_fenetre(0, c.width() - 1, true, true);
        const int marge = label->margin();
        const QRect place = label->contentsRect().adjusted(marge, marge, -marge, -marge);
        const QRect texte = label->fontMetrics().boundingRect(place, int(label->alignment()), label->text());
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        return dans_la_fenetre(texte.left(), texte.right(), horizontal == Qt::AlignLeft,
                               horizontal == Qt::AlignRight);
    }
    if (const auto* dessine = dynamic_cast<const label_centre*>(&c)) {
        if (dessine->Text.isEmpty())
            return std::nullopt;
        return dans_la_fenetre(dessine->marge, dessine->marge + dessine->largeur_texte() - 1, true, false);
    }
    if (qobject_cast<const QCheckBox*>(&c) != nullptr || qobject_cast<const QRadioButton*>(&c) != nullptr) {
        const auto* bouton = qobject_cast<const QAbstractButton*>(&c);
        const int indicateur = c.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &c) +
                               c.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &c);
        return dans_la_fenetre(
            0, indicateur + c.fontMetrics().horizontalAdvance(bouton->text().remove(u'&')) - 1, true, false);
    }
    if (qobject_cast<const QAbstractButton*>(&c) != nullptr ||
        qobject_cast<const QComboBox*>(&c) != nullptr || qobject_cast<const QGroupBox*>(&c) != nullptr ||
        qobject_cast<const QLineEdit*>(&c) != nullptr)
        return dans_la_fenetre(0, c.width() - 1, true, true);
    return std::nullopt;
}

// The room the panes' layouts keep at the window's edges: a text that keeps that much is clear of them.
constexpr int marge_des_volets = 12;

// The controls of the window that draw closer to its left or right edge than its layout's margin, one line
// each. The margin is the least room the layout leaves between an edge and a control that keeps its place
// whatever the font (an edge that stands where the layout put it), 12 pixels at most; a text grown to the
// font must keep it too. A window with no such edge (a lone centred text) has no margin to keep.
QStringList hors_des_marges(const QWidget& fenetre) {
    std::vector<std::pair<const QWidget*, etendue_controle>> etendues;
    for (const QWidget* c : fenetre.findChildren<QWidget*>())
        if (c->window() == &fenetre && c->isVisibleTo(&fenetre))
            if (const std::optional<etendue_controle> e = etendue(*c, fenetre))
                etendues.emplace_back(c, *e);
    const int bord_droit = fenetre.width() - 1;
    std::optional<int> marge;
    const auto ancre = [&marge](int ecart) { marge = std::min(marge.value_or(marge_des_volets), ecart); };
    for (const auto& [c, e] : etendues) {
        if (e.gauche_ancree)
            ancre(e.gauche);
        if (e.droite_ancree)
            ancre(bord_droit - e.droite);
    }
    QStringList hors;
    for (const auto& [c, e] : etendues) {
        if (marge && (e.gauche < *marge || bord_droit - e.droite < *marge))
            hors << QStringLiteral(
                        "%1 from column %2 to %3 of %4, where the layout keeps %5 px from the edges")
                        .arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                       : c->objectName())
                        .arg(e.gauche)
                        .arg(e.droite)
                        .arg(fenetre.width())
                        .arg(*marge);
    }
    return hors;
}

class TextesEntiers : public promenade::ExamenDesVues, public ::testing::WithParamInterface<vue> {
  protected:
    void examine(QWidget& fenetre) override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre)) << GetParam().nom;
        const QStringList hors = hors_des_marges(fenetre);
        EXPECT_TRUE(hors.isEmpty()) << "controls past the layout's margins in " << GetParam().nom << " with "
                                    << QFontInfo(QApplication::font()).family().toStdString() << ":\n"
                                    << hors.join(u'\n').toStdString();
        const QStringList coupes = textes_coupes(fenetre);
        EXPECT_TRUE(coupes.isEmpty()) << "texts cut in " << GetParam().nom << " with "
                                      << QFontInfo(QApplication::font()).family().toStdString() << ":\n"
                                      << coupes.join(u'\n').toStdString();
    }
};

TEST_P(TextesEntiers, ChaqueTexteTientDansSaPlace) {
    montre_et_examine(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Vues, TextesEntiers, ::testing::ValuesIn(vues_a_places_fixes()), nom_de_cas{});

} // namespace
