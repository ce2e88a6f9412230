// The links and the keyboard: a link, of either kind (a page or a window opened on release, an
// explanation note opened on the press), is a label and takes no focus. Tab goes from the control before
// it to the control after it and Shift+Tab back; a click works it and leaves the keyboard where it was;
// Space, Return and Enter typed beside it never work it. Its text stays its accessible name.
#include "nom_de_cas.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/w_post_it.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace veldarix;

namespace {

struct cas_lien {
    const char* nom;
    bool note;
};

void PrintTo(const cas_lien& c, std::ostream* sortie) {
    *sortie << c.nom;
}

const cas_lien cas[] = {{"Lien", false}, {"Note", true}};

// A field, the link, a button: the link stands between two controls that take the focus.
class LienHorsDuClavier : public ::testing::TestWithParam<cas_lien> {
  protected:
    void SetUp() override {
        auto* disposition = new QVBoxLayout(&panneau);
        avant = new QLineEdit;
        lien = GetParam().note ? new label_post_it(note_a_la_souris()) : new label_lien;
        lien->setText(QStringLiteral("Caractères acceptables"));
        apres = new QPushButton(QStringLiteral("Coder"));
        for (QWidget* w : std::initializer_list<QWidget*>{avant, lien, apres})
            disposition->addWidget(w);
        QObject::connect(lien, &label_lien::MouseDown, [this] { signaux << "MouseDown"; });
        QObject::connect(lien, &label_lien::Action, [this] { signaux << "Action"; });
        panneau.show();
        QApplication::setActiveWindow(&panneau);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panneau));
        avant->setFocus();
    }
    void TearDown() override {
        note_a_la_souris().fermer();
        QApplication::processEvents();
    }

    QWidget panneau;
    QLineEdit* avant = nullptr;
    label_lien* lien = nullptr;
    QPushButton* apres = nullptr;
    QStringList signaux;
};

} // namespace

TEST_P(LienHorsDuClavier, TabLePasseEtLesTouchesNeLeFontPas) {
    EXPECT_EQ(lien->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(avant, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), apres);
    QTest::keyClick(apres, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), avant);
    for (const Qt::Key touche : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(avant, touche);
    EXPECT_EQ(signaux, QStringList()) << "the keys worked the link";
}

TEST_P(LienHorsDuClavier, LeClicLeFaitEtLaisseLeClavier) {
    QTest::mouseClick(lien, Qt::LeftButton, {}, QPoint(4, lien->height() / 2));
    EXPECT_EQ(signaux, (QStringList{"MouseDown", "Action"}));
    EXPECT_EQ(QApplication::focusWidget(), avant);
}

TEST_P(LienHorsDuClavier, SonTexteEstSonNomAccessible) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(lien);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), lien->text());
}

INSTANTIATE_TEST_SUITE_P(Liens, LienHorsDuClavier, ::testing::ValuesIn(cas), nom_de_cas{});
