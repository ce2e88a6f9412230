#pragma once
// The web request window: one HTTP GET that returns the reply's body, or nothing when the request
// fails, times out or is refused. The caller waits, but the event loop keeps turning, and the
// operator's input and the work from outside are held back for the whole wait so that nothing else in
// the program acts meanwhile. When the caller allows it and the wait may exceed a second, a small window with
// a bar against the time-out comes up after one second, centred over the main window, with the wait cursor;
// as it goes, it hands the keyboard back to the window that had it, as every modal window does.
#include "foundation/widgets/fenetre_rattachee.hpp"

#include <QByteArray>
#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace veldarix {

class w_serveur_web : public fenetre_rattachee<QDialog> {
    Q_OBJECT
  public:
    // How long a request runs before its window comes up.
    static constexpr int delai_affichage_ms = 1000;
    // A reply larger than this is no reply of the site's small pages.
    static constexpr qint64 taille_maximale = 64 * 1024;

    // The single window, created hidden on first use; it is only ever hidden, never closed.
    static w_serveur_web& instance();

    // The body of a successful reply (an HTTP status from 200 to 299) to a GET of an http or https
    // address; empty on any failure, on a time-out of delai_secondes, or when a request is already
    // running. The window may come up only when montrer is true and the time-out exceeds one second.
    QByteArray get(const QString& url, bool montrer, std::int64_t delai_secondes);

    QLabel* label_message() const { return label_message_; }
    QProgressBar* pg_serveur_web() const { return pg_serveur_web_; }

  signals:
    // The window came up for the request in progress.
    void affiche();

  protected:
    // No close button, no Escape: the window ends only with its request.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    w_serveur_web();
    // Brings the window up over the main window, its bar at the ticks already passed.
    void affiche_par_timer(std::int64_t ecoules);

    QLabel* label_message_;
    QProgressBar* pg_serveur_web_;
    bool en_cours_ = false;
};

} // namespace veldarix
