#include "ui/shell/page.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

#include <QAction>
#include <QPainter>

namespace veldarix::shell {
namespace {

// The secondary window that frames the control of the current step, whichever pane's it is.
QPointer<w_secondaire> memo_w_secondaire;

bool aide_contextuelle_cochee() {
    return menu_w_main::instance().menu_aide_contextuelle()->isChecked();
}

} // namespace

classe_page::classe_page(QWidget* parent) : QWidget(parent) {}

void classe_page::Event_Open() {
    if (std::exchange(ouverte_, true)) {
        return;
    }
    // The pane shows the background of the window it lies in: it paints none of its own.
    setAutoFillBackground(false);
    QString message;
    QString url;
    Event_init_formation_page(message, url);
    controles_formation_.emplace_back();
    w_secondaire_formation_.emplace_back();
    messages_formation_ << message;
    tableau_urls_savoir_plus_ << url;
    Event_init_formation_controles();
    maj_aide_contextuelle();
    Open();
}

void classe_page::ajout_controle_formation(QWidget* controle, const QString& message, const QString& url,
                                           w_secondaire* fenetre) {
    controles_formation_.emplace_back(controle);
    messages_formation_ << message;
    tableau_urls_savoir_plus_ << url;
    w_secondaire_formation_.emplace_back(fenetre);
}

void classe_page::maj_aide_contextuelle() {
    const auto u = static_cast<std::int64_t>(controles_formation_.size()) - 1;
    if (u == -1) {
        return;
    }
    const bool cochee = aide_contextuelle_cochee();
    setToolTip(cochee ? messages_formation_[0] : QString());
    for (std::int64_t etape = 1; etape <= u; ++etape) {
        if (QWidget* controle = controles_formation_[static_cast<std::size_t>(etape)]) {
            controle->setToolTip(cochee ? messages_formation_[etape] : QString());
        }
    }
}

// A step can be shown when it names no control (the page step), or when its control is shown within
// its container (the pane, or its secondary window) and that window, if any, is shown.
bool classe_page::montrable(std::int64_t etape) const {
    const QWidget* controle = controles_formation_[static_cast<std::size_t>(etape)];
    const w_secondaire* fenetre = w_secondaire_formation_[static_cast<std::size_t>(etape)];
    if (controle == nullptr) {
        return true;
    }
    if (fenetre == nullptr) {
        return controle->isVisibleTo(this);
    }
    return controle->isVisibleTo(fenetre) && fenetre->isVisible();
}

void classe_page::maj_formation(const QString& mot) {
    const auto u = static_cast<std::int64_t>(controles_formation_.size()) - 1;
    if (u < 0) {
        // A pane whose open sequence never ran has not even its page step.
        bibliotheque::msgdebug(QStringLiteral("Erreur classe_page.maj_formation"), false);
        return;
    }
    std::int64_t fleches = 0;
    if (u >= 1) {
        if (mot.isEmpty()) {
            stade_formation_ = 0;
        } else if (mot == u"+") {
            stade_formation_ += stade_formation_ < u ? 1 : 0;
        } else if (mot == u"-") {
            stade_formation_ -= stade_formation_ > 0 ? 1 : 0;
        }
        if (!mot.isEmpty()) {
            // Ends at the latest on the page step, which can always be shown.
            while (!montrable(stade_formation_)) {
                if (stade_formation_ == u) {
                    stade_formation_ = 0;
                } else {
                    stade_formation_ += mot == u"-" ? -1 : 1;
                }
            }
        }
        const auto etape = static_cast<std::size_t>(stade_formation_);
        w_secondaire* fenetre = w_secondaire_formation_[etape];
        if (memo_w_secondaire != nullptr && fenetre != memo_w_secondaire) {
            memo_w_secondaire->definir_controle_encadre(nullptr);
            memo_w_secondaire->repaint();
            memo_w_secondaire = nullptr;
        }
        if (QWidget* controle = controles_formation_[etape]) {
            if (fenetre == nullptr) {
                memo_w_secondaire = nullptr;
            } else {
                memo_w_secondaire = fenetre;
                fenetre->definir_controle_encadre(controle);
                fenetre->repaint();
            }
        }
        update();
        fleches = stade_formation_ == 0 ? 1 : (stade_formation_ == u ? 3 : 2);
    }
    const auto etape = static_cast<qsizetype>(stade_formation_);
    interface_w_formation& formation = w_formation();
    formation.message = messages_formation_[etape];
    formation.url_savoir_plus = tableau_urls_savoir_plus_[etape];
    formation.fleches = fleches;
}

void classe_page::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    const auto u = static_cast<std::int64_t>(controles_formation_.size()) - 1;
    if (!isVisible() || u < 1 || stade_formation_ <= 0) {
        return;
    }
    const auto etape = static_cast<std::size_t>(stade_formation_);
    QWidget* controle = controles_formation_[etape];
    if (controle == nullptr || !w_secondaire_formation_[etape].isNull() || !isAncestorOf(controle)) {
        return;
    }
    // The framing routine places the frame from the control's position in its parent (and its
    // parent's in the window); the painter is moved so that the frame lands on the control at any
    // depth of containers.
    QPainter peintre(this);
    const QWidget* parent = controle->parentWidget();
    QPoint attendu = controle->pos();
    if (parent != nullptr && parent != controle->window()) {
        attendu += parent->pos();
    }
    peintre.translate(controle->mapTo(this, QPoint(0, 0)) - attendu);
    bibliotheque::encadre_controle(peintre, *controle, 0);
}

} // namespace veldarix::shell
