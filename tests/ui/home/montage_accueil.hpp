#pragma once
// What the tests of the home panes share: the family registered (welcome, about and state-memo panes,
// the self-training window), a pane with a walkthrough of several steps in place of the create-one
// pane, the web addresses opened, and the self-training window found and put back as it was.

#include "foundation/site_web.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_lien.hpp"
#include "tests/support/impression_qt.hpp"
#include "ui/home/volets_accueil.hpp"
#include "ui/home/w_formation.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/registre_pages.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace veldarix::test {

inline w_formation& formation() {
    return dynamic_cast<w_formation&>(shell::w_formation());
}

// Content 2: a page message and four steps, the third on a control that the test may hide.
class volet_etapes : public shell::classe_page {
  public:
    explicit volet_etapes(QWidget* parent) : classe_page(parent) {
        resize(640, 400);
        for (int i = 0; i < 4; ++i) {
            controles[i] = new QLineEdit(this);
            controles[i]->setGeometry(40, 40 + 60 * i, 200, 24);
        }
    }
    QLineEdit* controles[4];
    // False while a job runs: the pane cannot be left.
    bool actif = true;
    bool interface_active() const override { return actif; }

  protected:
    void Event_init_formation_page(QString& message, QString&) override {
        message = QStringLiteral("Ce volet crée un code à barres.");
    }
    void Event_init_formation_controles() override {
        ajout_controle_formation(controles[0], QStringLiteral("Tapez ici les données."),
                                 QStringLiteral("utiliser/creer.html#saisie"), nullptr);
        ajout_controle_formation(controles[1], QStringLiteral("Le deuxième champ."), QString(), nullptr);
        ajout_controle_formation(controles[2], QStringLiteral("Le troisième champ."), QString(), nullptr);
        ajout_controle_formation(controles[3], QStringLiteral("Le dernier champ."),
                                 QStringLiteral("fin.html"), nullptr);
    }
};

struct famille_accueil {
    QStringList adresses;
    famille_accueil() {
        enregistre_volets_accueil();
        shell::enregistre_page(shell::contenu::creer_un, [](QWidget* p) { return new volet_etapes(p); });
        bibliotheque::definit_ouvreur_adresse([this](const QUrl& adresse) {
            adresses << adresse.toString();
            return true;
        });
    }
    ~famille_accueil() {
        // The window lives for the run: the next test finds it hidden, unticked, not yet placed.
        w_formation& f = formation();
        if (f.isVisible()) {
            f.cacher();
        }
        f.cb_ne_pas_afficher_au_demarrage()->setChecked(false);
        f.positionnee = false;
        bibliotheque::definit_ouvreur_adresse({});
        shell::oublie_pages_enregistrees();
    }
};

// Every link of the widget shows its whole text.
inline void liens_entiers(const QWidget& widget) {
    for (const label_lien* l : widget.findChildren<label_lien*>()) {
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
            << l->text().toStdString();
        EXPECT_GE(l->x(), 0);
        EXPECT_LE(l->geometry().right(), widget.width());
    }
}

// A click as the user makes it, in the middle of the widget unless told where.
inline void clic(QWidget* widget, QPoint ou = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, ou.isNull() ? widget->rect().center() : ou);
}

} // namespace veldarix::test
