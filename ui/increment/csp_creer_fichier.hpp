#pragma once
// The pane of incremented barcodes (content 5, "Créer fichier"): the user types a left constant, a start
// number (its width, leading zeros included, is the width of every line's number), a right constant, an
// increment and a number of lines, and sees the first and last data to code as he types; the create
// button checks them with a trial of the first and last lines, asks for the result file and writes every
// line, transcribed with the current symbology and options, on the gauge worker's thread. The pane, the
// other file pane, the chooser and the options stay locked meanwhile, and only "Annuler" acts. At the end
// the value after the last line can become the next start value, kept across a restart with the
// settings. Main thread only; the job works from a snapshot taken when it starts.
#include "foundation/mots_protocole.hpp"
#include "ui/file/groupe_sortie.hpp"
#include "ui/increment/jobs/travail_creation.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"

#include <QString>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veldarix {

class case_enregistrable;
class jauge_thread;
class label_lien;
class textfield_entier_positif;
class textfield_saisie;

// The stage of the creation: idle, a job running, a job ended that the next firing of the gauge completes.
enum class enum_stade_creer : std::int64_t { inactif = 0, en_cours = 1, termine = 2 };

class csp_creer_fichier : public shell::classe_page, public shell::volet_fichier {
    Q_OBJECT
  public:
    explicit csp_creer_fichier(QWidget* parent = nullptr);
    ~csp_creer_fichier() override;

    // ---- The page protocol ----
    // "init", "pref", "etat", "codage", "options": the objective and the extra-columns summary;
    // "saisie": the first and last data to code.
    void maj_depuis(mot_maj mot) override;
    // The fourteen settings under section "creer_fichier", the same in the preferences file and state
    // files; the memorised start value among them.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    void montrer() override;
    // While a job runs, asks whether to stop it and quit; on yes the job stops after its line in hand, its
    // file is closed whole, and the next value it would have offered is offered now, so that the settings
    // saved next keep it.
    bool quitter() override;
    // The create button's state.
    bool interface_active() const override;

    // ---- The lock of the file panes ----
    void definir_interface_active(bool actif) override;
    void desactiver_annuler() override;

    enum_stade_creer stade() const { return stade_; }
    jauge_thread& jt_creer() const { return *jt_creer_; }
    // The last job's outcome (for the tests).
    const bilan_creation& bilan() const { return travail_.bilan(); }
    // The extra result columns the user asked for.
    csp_partage_deux::colonnes& colonnes_choisies() { return sortie_->colonnes_choisies; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;

  private:
    void cree_controles();
    void cree_premiere_ligne();
    void cree_lignes_suivantes();
    void ordre_tabulation();
    void connecte();

    // Handlers.
    void bt_creer_Action();
    void bt_annuler_Action();
    void jt_creer_Timer();

    // The request and the job.
    saisies_creation saisies() const;
    bool verifie_prepare_saisies();
    QString choisir_verifier_ecriture();
    void lancer_action();

    jauge_thread* jt_creer_ = nullptr;
    travail_creation travail_;
    // Filled by the checks, taken by the launch.
    std::unique_ptr<classe_objet_transcripteur> objet_transcripteur_;
    preparation_creation preparation_;
    enum_stade_creer stade_ = enum_stade_creer::inactif;

    // The numbers as their fields last accepted them.
    std::uint64_t increment_ = 0;
    std::int64_t nb_lignes_a_creer_ = 0;

    QGroupBox* gb_premiere_ligne_ = nullptr;
    textfield_saisie* tf_gauche_ = nullptr;
    textfield_entier_positif* tf_variable_ = nullptr;
    textfield_saisie* tf_droite_ = nullptr;
    QLineEdit* tf_tout_premier_ = nullptr;
    std::unique_ptr<groupe_sortie> sortie_;
    QGroupBox* gb_lignes_suivantes_ = nullptr;
    textfield_entier_positif* tf_increment_ = nullptr;
    case_enregistrable* cb_arret_sur_erreur_ = nullptr;
    QGroupBox* gb_derniere_ligne_ = nullptr;
    textfield_entier_positif* tf_nb_lignes_ = nullptr;
    case_enregistrable* cb_memoriser_derniere_valeur_ = nullptr;
    QLineEdit* tf_tout_dernier_ = nullptr;
    QPushButton* bt_creer_ = nullptr;
    QPushButton* bt_enregistrer_restaurer_ = nullptr;
    QPushButton* bt_aide_ = nullptr;
    QPushButton* bt_annuler_ = nullptr;
    label_lien* lien_objectif_codage_ = nullptr;
    QLabel* label_objectif_ = nullptr;
    label_lien* lien_objectif_options_ = nullptr;
    label_lien* lien_caracteres_acceptables_ = nullptr;
};

} // namespace veldarix
