#pragma once
// A stopwatch that measures the working time of a long job, leaving out the time the user spends
// answering its questions (stop before a question, restart on the answer).

#include <QString>

#include <functional>

namespace veldarix {

class chronometre {
  public:
    // A monotonic counter in microseconds.
    using horloge = std::function<double()>;
    static double microsecondes_monotones();

    explicit chronometre(horloge maintenant = microsecondes_monotones);

    void start();
    // Folds the running interval into the time measured and returns its French text.
    QString heure_minute_seconde();
    void stop();
    void restart();

    // The French text of a duration: 75.5 s gives "1 minute et 15,0 secondes".
    static QString texte_duree(double secondes);

  private:
    horloge maintenant_;
    double origine_ = 0;
    double cumul_ = 0;
};

} // namespace veldarix
