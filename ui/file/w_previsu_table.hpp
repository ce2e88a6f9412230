#pragma once
// The table preview window: a data file as the file transcription pane reads it with its current
// settings, in the preview grid, with the column to transcribe marked, the columns shown and found and,
// for a partial reading, an estimate of the file's line count. While the file is read the user may stop
// the reading; afterwards transcribe the whole file, only the lines shown, or give up. The window only
// shows and forwards: the reading, the transcription and the pane's stage are the pane's. One instance
// for the pane's life; its close box hides it (the quit closes it).
#include "ui/common/w_secondaire.hpp"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veldarix {

class fleches_haut_bas;
class lignes_previsu;
class table_w_previsu;

// What the window asks of the file transcription pane.
class volet_previsu {
  public:
    virtual ~volet_previsu() = default;
    // "Arrêter l'importation": the rows read so far will be offered.
    virtual void previsu_ecourter() = 0;
    // The close box while the file is read: nothing is offered.
    virtual void previsu_annuler() = 0;
    // "Transcrire" (nb_lignes: the whole file, quantity not restricted) or the partial button (the rows
    // shown); the pane asks for the output file and starts the job.
    virtual void transcrire_depuis_previsu(std::int64_t nb_lignes, bool quantite_restreinte) = 0;
    // "Annuler", or the close box once the reading is over: the gauge ends, the pane is given back.
    virtual void previsu_abandonnee() = 0;
};

class w_previsu_table : public w_secondaire {
    Q_OBJECT
  public:
    explicit w_previsu_table(volet_previsu& volet, QWidget* parent = nullptr);
    ~w_previsu_table() override;

    // Resets the window and the grid for a new preview (the column to transcribe, 0-based), in the
    // reading state, and shows it without blocking the main window.
    void montrer(std::int64_t colonne);
    // Rows read: into the grid, and the two column counts.
    void ajouter_lignes(lignes_previsu&& lignes);
    // The end of a reading that offers its choices: the complete or partial state.
    void terminer_importation(std::int64_t nb_colonnes, std::int64_t pourcentage);
    // Hides the window and empties the grid.
    void cacher_vider();

    table_w_previsu* table() const { return table_; }
    QWidget* table_formation() const { return table_formation_; }
    QLabel* label_titre() const { return label_titre_; }
    QLabel* label_explication() const { return label_explication_; }
    QLineEdit* tf_nb_lignes_estime() const { return tf_nb_lignes_estime_; }
    QLabel* label_nb_lignes_estime() const { return label_nb_lignes_estime_; }
    fleches_haut_bas* bt_nb_colonnes_affichees() const { return bt_nb_colonnes_affichees_; }
    QLineEdit* tf_nb_colonnes_affiche() const { return tf_nb_colonnes_affiche_; }
    QLineEdit* tf_nb_colonnes_reel() const { return tf_nb_colonnes_reel_; }
    QPushButton* bt_arreter_importation() const { return bt_arreter_importation_; }
    QPushButton* bt_transcrire_partiel() const { return bt_transcrire_partiel_; }
    QPushButton* bt_annuler() const { return bt_annuler_; }
    QPushButton* bt_transcrire_tout() const { return bt_transcrire_tout_; }

  public slots:
    // Escape acts as the close box.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void dispose();
    void ajuste_textes();
    void bouton_par_defaut(QPushButton* bouton);
    void montre_bouton(QPushButton* bouton, bool montre);
    void ferme_par_case();
    void transcrire(std::int64_t nb_lignes, bool quantite_restreinte);
    void raz();

    volet_previsu& volet_;
    // The grid's height is the top of the control row under it, less this.
    int delta_h_ = 0;
    bool positionnee_ = false;
    bool partielle_ = false;

    QLabel* label_titre_;
    QLabel* label_explication_;
    table_w_previsu* table_;
    QWidget* table_formation_;
    QLineEdit* tf_nb_lignes_estime_;
    QLabel* label_nb_lignes_estime_;
    QPushButton* bt_transcrire_partiel_;
    fleches_haut_bas* bt_nb_colonnes_affichees_;
    QLineEdit* tf_nb_colonnes_affiche_;
    QLabel* label_nb_colonnes_affiche_;
    QLineEdit* tf_nb_colonnes_reel_;
    QLabel* label_nb_colonnes_reel_;
    QPushButton* bt_annuler_;
    QPushButton* bt_transcrire_tout_;
    QPushButton* bt_arreter_importation_;
};

} // namespace veldarix
