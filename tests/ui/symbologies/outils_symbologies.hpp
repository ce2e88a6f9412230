#pragma once
// What the window tests of the chooser and options panes share: a main window whose contents 0 and 1
// are the real panes, a picture of each menu of a chain of pop-up menus, the answer to an alert that
// keeps its text, and the pictures written to build/captures/symbologies/.

#include "outils_shell.hpp"
#include "tests/support/captures.hpp"
#include "tests/support/chemin_menu.hpp"
#include "tests/support/impression_qt.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/symbologies/csp_objectif_codage.hpp"
#include "ui/symbologies/csp_objectif_options_1D.hpp"
#include "ui/symbologies/volets_objectif.hpp"

#include <QDir>
#include <QLineEdit>

namespace veldarix::test {

inline void capture(QWidget& widget, const QString& nom) {
    EXPECT_TRUE(widget.grab().save(chemin_capture(nom))) << nom.toStdString();
}

// The main window with the chooser and the options pane in place of their stand-ins, showing the
// chooser on EAN-13 after the first broadcast of a start without preferences.
struct fenetre_objectif {
    std::unique_ptr<fenetre_principale> fenetre;

    fenetre_objectif() {
        transcription_partage::numero_codage_appli = 1;
        enregistre_volets_objectif();
        fenetre = std::make_unique<fenetre_principale>();
        w().maj_depuis(mot_maj::init);
        w().montrer(shell::contenu::objectif_codage, 0);
    }
    ~fenetre_objectif() {
        fenetre.reset();
        shell::oublie_pages_enregistrees();
        transcription_partage::numero_codage_appli = 1;
    }
    shell::w_main& w() { return fenetre->w; }
    csp_objectif_codage& codage() {
        return *w().page_de<csp_objectif_codage>(shell::contenu::objectif_codage);
    }
    csp_objectif_options_1D& options() {
        return *w().page_de<csp_objectif_options_1D>(shell::contenu::objectif_options);
    }
    // The journal of a stand-in pane.
    QStringList& journal(std::int64_t contenu) {
        return dynamic_cast<shell::page_provisoire&>(*w().page(contenu)).journal;
    }
};

// Pictures each menu of a chain under the name given, followed by its depth.
inline chemin_menu::photographe photos_menu(const QString& nom) {
    return [nom](QMenu& menu, int profondeur) { capture(menu, nom + QString::number(profondeur)); };
}

// Answers the next alert with OK (Return), keeping its text.
class alerte_lue {
  public:
    alerte_lue() {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            w_alerte& alerte = w_alerte::instance();
            if (!alerte.isVisible())
                return;
            minuterie_.stop();
            texte = alerte.label_message_justifie_centre()->Text;
            fait = true;
            alerte.bt_un()->click();
        });
        minuterie_.start();
    }
    bool fait = false;
    QString texte;

  private:
    QTimer minuterie_;
};

// Presses a widget as the user does: the left button at its centre, or at a point of it.
inline void clic(QWidget* w, QPoint point = {}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, point.isNull() ? w->rect().center() : point);
}

} // namespace veldarix::test
