#pragma once
// The base of the two modal windows that count 8 seconds down at start-up (the command-line window
// and the launch-mode preview): a progress bar fed by a 100 ms timer, a stopped layout that the
// window defines, clicks on the background or on its explanatory labels that stop the countdown, and
// no way out but its own buttons or the end of the countdown (no close box; Escape does nothing).

#include "ui/server/compte_a_rebours.hpp"

#include <QDialog>

#include <vector>

class QProgressBar;
class QTimer;

namespace veldarix::fenetres_serveur {

class fenetre_temporisee : public QDialog {
    Q_OBJECT
  public:
    // One tick of the countdown's timer (every 100 ms while it runs).
    void timer_visualisation_Action();
    // Stops a running countdown and switches to the stopped layout: true when it stopped one, false
    // when the countdown was already stopped (nothing changes then).
    bool stop_timer();
    // Closes the window, which ends the modal wait.
    void ferme();

    QTimer* timer_visualisation() const { return timer_visualisation_; }
    QProgressBar* pb_jauge() const { return pb_jauge_; }

    void reject() override;

  protected:
    explicit fenetre_temporisee(QSize taille);
    // Starts the countdown and shows the window modally; returns once it has closed.
    void compte_et_attend();
    // The labels on which a click stops the countdown (the background always does).
    void arrete_sur_clic(std::vector<QWidget*> labels) { labels_arret_ = std::move(labels); }

    virtual void disposition_arretee() = 0;
    virtual void compte_termine() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    compte_a_rebours compte_{100};
    QTimer* timer_visualisation_;
    QProgressBar* pb_jauge_;
    std::vector<QWidget*> labels_arret_;
    bool fermeture_ = false;
};

} // namespace veldarix::fenetres_serveur
