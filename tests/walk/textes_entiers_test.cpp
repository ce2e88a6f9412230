// Every text of every pane and window shows whole in the place the layout gives it, whatever sans-serif
// family the desktop prefers: the layouts were drawn for one font, and another runs wider (DejaVu Sans)
// or taller (Noto Sans). Each pane and window is shown as the user brings it, and each text's lines laid
// out in its control as Qt draws them: no line wider than its room, and no ink above or below it.
#include "nom_de_cas.hpp"
#include "tests/support/texte_entier.hpp"
#include "ui/common/label_centre.hpp"
#include "vues_programme.hpp"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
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

class TextesEntiers : public promenade::ExamenDesVues, public ::testing::WithParamInterface<vue> {
  protected:
    void examine(QWidget& fenetre) override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre)) << GetParam().nom;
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
