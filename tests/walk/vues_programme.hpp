#pragma once
// Every pane and window of the program, and how the user brings each on screen, for the tests that look
// at all of them in the program started as the user starts it (programme_demarre.hpp).
#include "programme_demarre.hpp"
#include "ui/common/w_alerte.hpp"

#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace veldarix::promenade {

// A pane or a window of the program, and how the user brings it on screen; a window the test makes
// itself is kept in the fixture's holder. The alert is examined while it shows.
struct vue {
    std::string nom;
    bool serveur_seul = false;
    std::function<QWidget*(std::unique_ptr<QWidget>& tenue)> montre;
    bool alerte = false;
};

void PrintTo(const vue& v, std::ostream* sortie);

// Each pane of the main window, each menu of its bar, each secondary window and the alert.
std::vector<vue> toutes_les_vues();

// The program started as the user starts it, and a view brought on screen as the user brings it and handed
// to the test's look, the alert while it shows; a window the test made itself is let go with the test.
class ExamenDesVues : public ProgrammeDemarre {
  protected:
    void TearDown() override {
        tenue_.reset();
        ProgrammeDemarre::TearDown();
    }

    virtual void examine(QWidget& fenetre) = 0;

    void montre_et_examine(const vue& v) {
        ASSERT_NO_FATAL_FAILURE(demarre(v.serveur_seul));
        if (v.alerte) {
            bool montree = false;
            alertes.avant_reponse = [&](const test::repondeur_alertes::alerte&) {
                montree = true;
                examine(w_alerte::instance());
            };
            w_alerte::instance().message(QStringLiteral("Le fichier a été transcrit : 3 lignes codées."));
            EXPECT_TRUE(montree);
            return;
        }
        QWidget* fenetre = v.montre(tenue_);
        ASSERT_NE(fenetre, nullptr);
        examine(*fenetre);
    }

  private:
    std::unique_ptr<QWidget> tenue_;
};

} // namespace veldarix::promenade
