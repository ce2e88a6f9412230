#pragma once
// The file transcription pane (content 4, "Transcrire un fichier de données"): the user names how a
// delimited data file is read (delimiter, column, encoding), what becomes of the result (a new column or
// the column replaced, errors on blank data, stop on errors) and how the result file is written
// (delimiter, encoding, line end, quoting, extra columns), then chooses or drops a data file. The file is
// previewed first when asked (the table preview window), then transcribed with the current symbology
// and options into a new file, on the gauge worker's thread; the pane, the other file pane, the chooser
// and the options stay locked meanwhile, and only "Annuler" acts. Main thread only.
#include "foundation/mots_protocole.hpp"
#include "ui/file/groupe_sortie.hpp"
#include "ui/file/jobs/lecture_previsu.hpp"
#include "ui/file/jobs/reglages_transcription.hpp"
#include "ui/file/jobs/travail_transcription.hpp"
#include "ui/file/w_previsu_table.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"

#include <QString>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace veldarix {

class case_enregistrable;
class jauge_thread;
class label_lien;
class popup_enregistrable;
class textfield_entier_positif;

// What the pane is doing.
enum class stade_fichier {
    inactif,
    previsualisation, // the file is being read into the preview window
    previsu_offerte,  // the reading is over: the preview window offers its choices
    transcription,    // the job runs
};

class csp_trans_fichier : public shell::classe_page,
                          public shell::volet_trans_fichier,
                          public shell::volet_fichier,
                          public volet_previsu {
    Q_OBJECT
  public:
    explicit csp_trans_fichier(QWidget* parent = nullptr);
    ~csp_trans_fichier() override;

    // ---- The page protocol ----
    // "init", "pref", "etat", "codage", "options": the objective and the extra-columns summary.
    void maj_depuis(mot_maj mot) override;
    // The settings under section "transcrire_fichier", the same in the preferences file and state files.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    // While a file is read or transcribed, asks whether to stop it and quit; on yes the work stops, its
    // files are closed whole, and the quit goes on.
    bool quitter() override;
    // The transcribe button's state.
    bool interface_active() const override;

    // ---- Starting work ----
    // A text or CSV file dropped on the main window: as the transcribe button, without the open dialog.
    // Ignored while the pane is locked (its own work, or the other file pane's).
    void drop_fichier(const QString& chemin) override;

    // ---- The lock of the file panes ----
    void definir_interface_active(bool actif) override;
    void desactiver_annuler() override;

    // ---- What the preview window asks ----
    void previsu_ecourter() override;
    void previsu_annuler() override;
    void transcrire_depuis_previsu(std::int64_t nb_lignes, bool quantite_restreinte) override;
    void previsu_abandonnee() override;

    stade_fichier stade() const { return stade_; }
    w_previsu_table& previsualisation() const { return *w_previsu_; }
    jauge_thread& jt_transcrire() const { return *jt_transcrire_; }
    // The last job's outcome (for the tests and the benchmark).
    const bilan_transcription& bilan() const { return travail_.bilan(); }

  private:
    std::unique_ptr<w_previsu_table> w_previsu_;
    jauge_thread* jt_transcrire_ = nullptr;
    lecture_previsu previsu_;
    travail_transcription travail_;
    // The group "Fichier de résultats", built before the pane's other controls: it holds the columns below.
    std::unique_ptr<groupe_sortie> sortie_;

  public:
    // The extra result columns the user asked for, kept by the group "Fichier de résultats".
    csp_partage_deux::colonnes& colonnes_choisies;

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;

  private:
    void cree_controles();
    void ordre_tabulation();
    void connecte();

    // Handlers.
    void bt_transcrire_Action();
    void bt_annuler_Action();
    void popup_delimiteur_origine_Change();
    void jt_transcrire_Timer();

    // Preparing and running the work.
    bool verifie_prepare_saisies();
    void demarre(const QString& fichier);
    void lancer_previsualisation();
    void lancer_transcription();
    QString choisir_verifier_ecriture();
    void verifie_codage_entree(const QString& encodage);
    void previsu_timer();
    void transcription_timer();
    void fin_de_travail();

    stade_fichier stade_ = stade_fichier::inactif;
    QString fi_lecture_trans_;
    colonnes_transcription colonnes_;
    std::int64_t nb_lignes_a_transcrire_ = toutes_les_lignes;
    bool quantite_restreinte_ = false;

    QGroupBox* gb_donnees_ = nullptr;
    popup_enregistrable* popup_delimiteur_origine_ = nullptr;
    textfield_entier_positif* tf_numero_colonne_ = nullptr;
    popup_enregistrable* popup_codage_origine_ = nullptr;
    case_enregistrable* cb_previsualiser_ = nullptr;
    QLabel* label_numero_colonne_ = nullptr;
    QGroupBox* gb_transcription_ = nullptr;
    popup_enregistrable* popup_transcription_ = nullptr;
    case_enregistrable* cb_erreur_sur_vierge_ = nullptr;
    case_enregistrable* cb_arret_sur_erreur_ = nullptr;
    QPushButton* bt_transcrire_ = nullptr;
    QPushButton* bt_enregistrer_restaurer_ = nullptr;
    QPushButton* bt_aide_ = nullptr;
    label_lien* lien_objectif_codage_ = nullptr;
    QLabel* label_objectif_ = nullptr;
    QPushButton* bt_annuler_ = nullptr;
    label_lien* lien_objectif_options_ = nullptr;
    label_lien* lien_caracteres_acceptables_ = nullptr;
};

} // namespace veldarix
