#pragma once
// The gauge worker as a control: a percentage label and a progress bar over the worker core. A pane
// embeds one, sets Run (the job, on the worker thread) and Timer (on the main thread at each firing),
// and calls commencer; the job reports through valeur and the pacing calls and asks through affiche_*.
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"
#include "ui/common/jauge_noyau.hpp"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace veldarix {

class jauge_thread : public QWidget, public jauge_noyau {
    Q_OBJECT
  public:
    // Questions, main-thread posting and the opening of folders through the program's slots.
    explicit jauge_thread(QWidget* parent = nullptr);
    // For tests and other hosts: questions and main-thread posting through the given interfaces.
    jauge_thread(interface_fil_principal& fil, interface_messages& messages,
                 std::function<void(const QString&)> ouvrir_dossier, QWidget* parent = nullptr);
    ~jauge_thread() override;

    // Raised on the main thread at every firing, after the gauge was refreshed; the pane calls terminer
    // in the firing where tir_final() is true.
    std::function<void()> Timer;

    void commencer();
    void terminer();
    bool jauge_visible() const { return isVisible(); }
    void definir_jauge_visible(bool visible);

    QLabel* label_jauge() const { return label_jauge_; }
    QLabel* label_pourcent() const { return label_pourcent_; }
    QProgressBar* pb_jauge() const { return pb_jauge_; }

  private:
    void construit();
    void rafraichit(std::int64_t pourcentage);

    QLabel* label_jauge_ = nullptr;
    QLabel* label_pourcent_ = nullptr;
    QProgressBar* pb_jauge_ = nullptr;
};

// Opens the folder holding a file in the desktop's file browser (through the address opener).
void ouvre_dossier_du_fichier(const QString& fichier);

} // namespace veldarix
