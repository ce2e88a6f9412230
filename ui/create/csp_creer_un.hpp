#pragma once
// The create-one pane (content 2, "Créer un code-barres"): the user types one datum, the Coder
// button transcribes it into the font string of the current symbology, which the output window
// draws at true size, and the pane sizes it for the printer (body size, X dimension, height, legend,
// target software, resolution) and names the barcode font to set it in. The decisions live in the
// widget-free library beside it (sizing, displays, font names, input rules, transcription plan);
// this class holds the 43 controls, follows the update words and the showing of its tab, saves its
// settings under "unique", answers Edit > Copy, and offers the output windows the result's sizing
// and its clipboard and drag data. Main thread only.

#include "ui/column/volet_creer_un_colonne.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"

#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veldarix {

// Kept out of this header: the sizing's length type is more than the meta-object compiler reads.
namespace creer_un {
struct affichage_taille;
struct contexte_taille;
struct etat_taille;
struct issue_taille;
struct reponses_taille;
struct vue_codage;
enum class mot_taille;
} // namespace creer_un

class fleches_haut_bas;
class label_lien;
class label_post_it;
class popup_enregistrable;
class popup_resolution;
class roue_progression;
class textarea_saisie;
class textfield_saisie;
class volet_polices_auto;

class csp_creer_un : public shell::classe_page,
                     public interface_creer_un,
                     public shell::volet_creer_un,
                     public volet_creer_un_colonne {
    Q_OBJECT
  public:
    explicit csp_creer_un(QWidget* parent = nullptr);
    ~csp_creer_un() override;

    // ---- The page protocol ----
    void maj_depuis(mot_maj mot) override;
    // Section "unique": the typed texts, the GS1-128 size row, the legend row, the target software,
    // the resolutions, the seven body sizes, and in the preferences file the unit of the X dimension.
    // Every family's bodies and the legend row are brought back into range on import.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    void montrer() override;
    // "tout" hides the details and output windows; "w_detail" the details window only.
    void cacher(const QString& quoi) override;
    bool interface_active() const override { return interface_active_get_; }

    // ---- What the output windows ask ----
    double corps_reel() const override;
    double facteur_taille() const override;
    std::int64_t indice_legende() const override;
    QString police() const override;
    bool police_courante_installee() const override { return police_courante_installee_; }
    QString alimente_comment() const override;
    void definir_tf_entree_sellength(std::int64_t longueur) override;
    void definir_interface_active(bool active) override;
    void decoche_cb_details() override;

    // ---- What the shell's shared routines ask ----
    QString tf_police() const override { return police(); }
    QString entete_nom_polices() const override { return entete_nom_polices_; }
    std::int64_t corps_nominal() const override;
    QStringList legendes_possibles() const override { return legendes_possibles_; }
    std::int64_t popup_legende_index() const override;
    QString popup_legende_texte() const override;

    // ---- What the column pane asks (with the font name and the real body above) ----
    QString texte_corps() const override;

    // ---- The pane's own operations ----
    // The Coder button: transcribes the datum and shows the result, or the error with its character
    // selected. interactif asks before a blank barcode and shows the notices.
    void transcrire(bool interactif);
    void maj_interface_bouton_coder();
    void maj_interface_raz_transcription();
    // Edit > Copy while this pane is in front: the selected result to the clipboard (true), else
    // left to the focused field (false).
    bool EditCopy_Action();
    // The datum of the input field in use (line ends as CR), and its selection.
    QString tf_entree_text() const;
    void definir_tf_entree_text(const QString& texte) override;
    std::int64_t tf_entree_selstart() const;
    std::int64_t tf_entree_sellength() const;
    void definir_tf_entree_selstart(std::int64_t debut);
    QWidget* tf_entree() const { return tf_entree_; }
    const creer_un::etat_taille& etat_taille() const { return *etat_; }
    QString type_caractere_controle() const { return type_caractere_controle_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void cree_controles();
    void ajuste_ligne_impression();
    void ajuste_lien_apropos_police();
    void connecte_controles();
    void ordonne_tabulation();

    // What the controls say when the sizing runs.
    creer_un::contexte_taille contexte() const;
    bool gs1_en_c128() const;
    void maj_depuis_mot(const QString& mot);
    void barre_edit_copy_active();
    // The per-symbology tables of the font names.
    void maj_tables_codage();
    // Shows, hides and fills the controls for the current symbology and options.
    void maj_interface_f_codage_options(const QString& mot);
    // The options pane (null while the main window has none) and what the pane shows for the current
    // symbology and its options.
    const shell::volet_objectif_options* volet_options() const;
    creer_un::vue_codage vue_courante() const;
    // The legend pop-up can be changed when its list offers a choice and the pane is active.
    void maj_activation_popup_legende(const creer_un::vue_codage& vue);
    // Runs a sizing to its decision (asking the operator), keeps its state and shows its outcome;
    // gives the sizing's answer.
    bool applique(const std::function<creer_un::issue_taille(const creer_un::reponses_taille&)>& taille);
    bool maj_dimensionnement(creer_un::mot_taille mot);
    void change_hauteur(int mot);
    // The texts of every size field for the sizing state as it stands, which the displays below share.
    creer_un::affichage_taille affichage_courant() const;
    void affiche_largeur_x_et_facteur(const creer_un::affichage_taille& a);
    void affiche_corps(const creer_un::affichage_taille& a);
    // The advice line, from the factor, font and body fields as they show.
    void affiche_prescription();
    // Names the current font and installs or removes fonts as the automatic policies ask.
    void affiche_charge_police_courante(const creer_un::affichage_taille& a);
    // The automatic font pane (content 8), which holds those policies and mirrors the current font's
    // name; null while the main window has none.
    volet_polices_auto* volet_polices() const;
    void alerte_resolution_prefere_pao();
    void redessine_sortie();

    // Handlers that carry decisions.
    void popup_legende_Change();
    void popup_logiciel_Change();
    void popup_resolution_Change();
    void popup_ean128_Change();

    std::unique_ptr<creer_un::etat_taille> etat_;
    bool police_courante_installee_ = false;
    bool interface_active_get_ = true;
    QString entete_nom_polices_;
    QStringList legendes_possibles_;
    QString type_caractere_controle_;
    std::int64_t memo_label_entree_hauteur_ = 0;
    std::int64_t memo_indice_logiciel_ = 0;
    QWidget* tf_entree_ = nullptr;

  public:
    // The controls, under their own names (object names too).
    QGroupBox* gb_police_corps;
    popup_enregistrable* popup_legende;
    fleches_haut_bas* bt_hauteur;
    QLineEdit* tf_police_;
    QLineEdit* tf_facteur;
    fleches_haut_bas* bt_grandeur;
    QLineEdit* tf_corps;
    QLineEdit* tf_largeur_x;
    popup_enregistrable* popup_unite_largeur_x;
    QLabel* label_hauteur;
    QLabel* label_grandeur;
    QLabel* label_facteur;
    QLabel* label_pourcent;
    QLabel* label_largeur_x;
    QLabel* label_police;
    QLabel* label_corps;
    QLabel* label_legende;
    QLabel* label_sc;
    QLabel* label_entree;
    popup_enregistrable* popup_logiciel;
    popup_resolution* popup_resolution_;
    QCheckBox* cb_details;
    label_lien* lien_couleur;
    QPushButton* bt_coder;
    QPushButton* bt_enregistrer_restaurer;
    QPushButton* bt_aide;
    QLabel* label_titre;
    QLabel* label_objectif;
    QLabel* label_prescriptions;
    QLabel* label_logiciel;
    QLabel* label_resolution;
    QLabel* label_ppp;
    textfield_saisie* tf_entree_mono;
    label_lien* lien_objectif_options;
    label_lien* lien_objectif_codage;
    label_post_it* lien_caracteres_acceptables;
    roue_progression* pw_police_w_main;
    label_post_it* lien_apropos_police;
    label_post_it* lien_apropos_logiciel;
    textarea_saisie* ta_entree_multi;
    popup_enregistrable* popup_ean128;
    QLabel* label_ean128;
    QLabel* label_largeur_x_hors_standard;
};

// The windowed program's wiring: this pane takes the place of its stand-in as content 2.
void enregistre_volet_creer_un();

} // namespace veldarix
