#pragma once
// The main-thread hand-off of the server's display functions: called on the main thread the work
// runs at once; called on another thread (the scanning thread) one run is queued on the main thread,
// and further calls made before it runs add nothing. The work reads its arguments when it runs (they
// travel in guarded slots beside it), so the latest values win.

#include <atomic>
#include <functional>

namespace veldarix::fenetres_serveur {

bool sur_fil_principal();

class passage_fil_principal {
  public:
    // A work that shows a window or asks a question waits, even on the main thread, until the dialogs
    // open have closed; calls made while it waits add nothing.
    enum class attente { aucune, hors_modales };

    explicit passage_fil_principal(std::function<void()> travail, attente mode = attente::aucune)
        : travail_(std::move(travail)), mode_(mode) {}

    void demande();

  private:
    void lance();

    std::function<void()> travail_;
    attente mode_;
    std::atomic<bool> en_attente_{false};
};

} // namespace veldarix::fenetres_serveur
