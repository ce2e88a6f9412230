// The page base on a test pane: the walkthrough's moves and skip rules, the framing in the pane or in
// a secondary window, and the context help.
#include "captures.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/page.hpp"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

interface_w_formation& formation() {
    return w_formation();
}

// A pane of three steps in the pane and one in a secondary window, between steps 2 and 3.
class volet_essai : public classe_page {
  public:
    explicit volet_essai(w_secondaire* secondaire) : secondaire_(secondaire) {
        resize(640, 400);
        bouton = new QPushButton(QStringLiteral("Transcrire"), this);
        bouton->setGeometry(20, 20, 120, 30);
        champ = new QLineEdit(this);
        champ->setGeometry(20, 80, 200, 24);
        externe = new QLineEdit(secondaire);
        externe->setGeometry(10, 10, 100, 24);
        popup = new QComboBox(this);
        popup->setGeometry(20, 140, 160, 24);
    }
    QPushButton* bouton;
    QLineEdit* champ;
    QLineEdit* externe;
    QComboBox* popup;

  protected:
    void Event_init_formation_page(QString& message, QString&) override {
        message = QStringLiteral("Le volet");
    }
    void Event_init_formation_controles() override {
        ajout_controle_formation(bouton, QStringLiteral("Le bouton"), QStringLiteral("a.html"), nullptr);
        ajout_controle_formation(champ, QStringLiteral("Le champ"), QString(), nullptr);
        ajout_controle_formation(externe, QStringLiteral("L'externe"), QString(), secondaire_);
        ajout_controle_formation(popup, QStringLiteral("Le menu"), QString(), nullptr);
    }

  private:
    w_secondaire* secondaire_;
};

struct montage {
    w_secondaire secondaire;
    volet_essai volet{&secondaire};
    montage() {
        volet.Event_Open();
        volet.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&volet));
    }
    std::int64_t bouge(const char* mot) {
        volet.maj_formation(QString::fromLatin1(mot));
        return volet.stade_formation();
    }
};

} // namespace

TEST(Page, VoletSansEtapeDeControle) {
    classe_page vide;
    vide.Event_Open();
    vide.maj_formation(QStringLiteral("+"));
    EXPECT_EQ(formation().fleches, 0);
    EXPECT_EQ(vide.stade_formation(), 0);
    classe_page jamais_ouverte;
    jamais_ouverte.maj_formation(QStringLiteral("+")); // traced, nothing else
    EXPECT_EQ(jamais_ouverte.stade_formation(), 0);
}

TEST(Page, ParcoursEtRegleDeSaut) {
    montage m;
    EXPECT_EQ(m.volet.nombre_etapes(), 5);
    EXPECT_EQ(m.bouge("-"), 0) << "\"-\" on the page step stays there";
    EXPECT_EQ(formation().fleches, 1);
    EXPECT_EQ(formation().message, QStringLiteral("Le volet"));
    EXPECT_EQ(m.bouge("+"), 1);
    EXPECT_EQ(formation().url_savoir_plus, QStringLiteral("a.html"));
    EXPECT_EQ(m.bouge("+"), 2);
    EXPECT_EQ(formation().fleches, 2);
    // Step 3 lies in a hidden secondary window: skipped.
    EXPECT_EQ(m.bouge("+"), 4);
    EXPECT_EQ(formation().fleches, 3);
    EXPECT_EQ(m.bouge("+"), 4) << "\"+\" on the last step stays there";
    // Going back past the hidden window's step, and past a control that became hidden.
    m.volet.champ->hide();
    EXPECT_EQ(m.bouge("-"), 1);
    // "=" on a step whose control became hidden moves on; from the last step, to the page step.
    m.volet.champ->show();
    EXPECT_EQ(m.bouge("+"), 2);
    m.volet.champ->hide();
    EXPECT_EQ(m.bouge("="), 4);
    m.volet.popup->hide();
    EXPECT_EQ(m.bouge("="), 0);
    EXPECT_EQ(formation().message, QStringLiteral("Le volet"));
    m.volet.popup->show();
    EXPECT_EQ(m.bouge("+"), 1);
    EXPECT_EQ(m.bouge(""), 0) << "the empty word goes back to the page step";
}

TEST(Page, CadreDansLeVoletOuDansLaFenetreSecondaire) {
    montage m;
    m.bouge("+"); // the button
    const QImage avec_cadre = m.volet.grab().toImage();
    EXPECT_EQ(avec_cadre.pixelColor(m.volet.bouton->x() - 2, m.volet.bouton->y() + 15),
              QColor(0x8C, 0x07, 0x36));
    EXPECT_TRUE(test::enregistre(avec_cadre, "volet_cadre_formation"));

    // The window shown: its step is reached, the window frames the control, the pane draws nothing.
    m.secondaire.show();
    m.bouge("+");
    m.bouge("+");
    EXPECT_EQ(m.volet.stade_formation(), 3);
    EXPECT_EQ(m.secondaire.controle_encadre(), m.volet.externe);
    EXPECT_NE(m.volet.grab().toImage().pixelColor(m.volet.bouton->x() - 2, m.volet.bouton->y() + 15),
              QColor(0x8C, 0x07, 0x36));
    // Leaving it for a step of the pane clears the window's frame.
    m.bouge("+");
    EXPECT_EQ(m.secondaire.controle_encadre(), nullptr);
}

TEST(Page, AideContextuelle) {
    montage m;
    QAction* aide = menu_w_main::instance().menu_aide_contextuelle();
    aide->setChecked(true);
    m.volet.maj_aide_contextuelle();
    EXPECT_EQ(m.volet.toolTip(), QStringLiteral("Le volet"));
    EXPECT_EQ(m.volet.bouton->toolTip(), QStringLiteral("Le bouton"));
    EXPECT_EQ(m.volet.externe->toolTip(), QStringLiteral("L'externe"));
    aide->setChecked(false);
    m.volet.maj_aide_contextuelle();
    EXPECT_TRUE(m.volet.toolTip().isEmpty());
    EXPECT_TRUE(m.volet.bouton->toolTip().isEmpty());
    EXPECT_TRUE(m.volet.popup->toolTip().isEmpty());
}
