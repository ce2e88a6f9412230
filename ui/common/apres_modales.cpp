#include "ui/common/apres_modales.hpp"

#include "ui/common/w_alerte.hpp"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <deque>

namespace veldarix {
namespace {

// The work kept while something was open. A window that hides, or an alert whose operation ends, may
// have been the last thing open: the work is looked at again once the event that told it is handled,
// when the dialog's own event loop has returned.
class attente_modales : public QObject {
  public:
    attente_modales() {
        connect(&w_alerte::instance(), &w_alerte::operation_terminee, this,
                &attente_modales::reprend_ensuite);
    }

    bool vide() const { return travaux_.empty(); }
    bool retenue() const { return retenue_ || attentes_ > 0; }

    void retient(bool retenue) {
        retenue_ = retenue;
        reprend_ensuite();
    }

    void compte_attente(int ecart) {
        attentes_ += ecart;
        reprend_ensuite();
    }

    void ajoute(std::function<void()> travail) {
        if (travaux_.empty())
            qApp->installEventFilter(this);
        travaux_.push_back(std::move(travail));
        reprend_ensuite();
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Hide && objet->isWidgetType() &&
            static_cast<const QWidget*>(objet)->isWindow())
            reprend_ensuite();
        return false;
    }

  private:
    void reprend_ensuite() {
        if (!travaux_.empty())
            QMetaObject::invokeMethod(this, &attente_modales::reprend, Qt::QueuedConnection);
    }

    // A work may open a question of its own: the next one waits until it has closed.
    void reprend() {
        while (!travaux_.empty() && !modale_ouverte()) {
            const std::function<void()> travail = std::move(travaux_.front());
            travaux_.pop_front();
            if (travaux_.empty())
                qApp->removeEventFilter(this);
            travail();
        }
    }

    std::deque<std::function<void()>> travaux_;
    bool retenue_ = false;
    int attentes_ = 0; // the retenue_travaux alive
};

attente_modales& attente() {
    static attente_modales* unique = new attente_modales;
    return *unique;
}

} // namespace

bool modale_ouverte() {
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr ||
           w_alerte::instance().affichee() > 0 || attente().retenue();
}

void retient_pour_travail(bool retenue) {
    attente().retient(retenue);
}

retenue_travaux::retenue_travaux() {
    attente().compte_attente(1);
}

retenue_travaux::~retenue_travaux() {
    attente().compte_attente(-1);
}

void apres_modales(std::function<void()> travail) {
    if (attente().vide() && !modale_ouverte()) {
        travail();
        return;
    }
    attente().ajoute(std::move(travail));
}

} // namespace veldarix
