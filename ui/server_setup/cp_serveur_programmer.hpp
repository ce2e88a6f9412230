#pragma once
// The client programming pane, content 12 ("Programmer un client du serveur"): for the programmer of
// another program that calls on the server, the example inputs (encoding, line end, data, process
// number) kept compatible, the summary of the current symbology and options, and the three menus
// that produce from them example instruction files and command lines, paths, the transcription
// parameter, a test run through the engine and the online documentation. What it builds comes from
// ui/server_setup/exemples; this class holds the controls and tells the user.

#include "ui/server_setup/exemples/chemins_clients.hpp"
#include "ui/server_setup/exemples/lignes_commande_exemple.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace veldarix {
class label_lien;
class popup_enregistrable;
class popup_menu_propre;
class textfield_entier_positif;
} // namespace veldarix

namespace veldarix::serveur_programmer {

class cp_serveur_programmer : public shell::classe_page, public shell::volet_serveur_programmer {
    Q_OBJECT
  public:
    explicit cp_serveur_programmer(QWidget* parent = nullptr);

    void maj_depuis(mot_maj mot) override;

    // The operations of the menus.
    void obtenir_fichier_instructions();
    void obtenir_clipboard_instructions(char mode);
    void obtenir_clipboard_path();
    void obtenir_parametre_transcription();
    void executer_fichier_instructions() override;
    void transmet_chemin_par_dossier_serveur(sorte_chemin sorte);
    void transmet_chemin(sorte_chemin sorte);
    void transmet_chemin_exe();
    // The checks of the data before an example: false when the user was told why not.
    bool verifie_saisies();
    // What an example is built from now (the data as the checks left them).
    saisies_exemple saisies() const;

    QLabel* label_titre() const { return label_titre_; }
    QGroupBox* gb_obtention() const { return gb_obtention_; }
    QLabel* label_objectif() const { return label_objectif_; }
    label_lien* lien_objectif_codage() const { return lien_objectif_codage_; }
    label_lien* lien_objectif_options() const { return lien_objectif_options_; }
    label_lien* lien_caracteres_acceptables() const { return lien_caracteres_acceptables_; }
    textfield_entier_positif* tf_numero_client() const { return tf_numero_client_; }
    QPlainTextEdit* ta_info_a_coder() const { return ta_info_a_coder_; }
    popup_enregistrable* popup_encodage() const { return popup_encodage_; }
    popup_menu_propre* popup_fin_ligne() const { return popup_fin_ligne_; }
    QPushButton* bt_obtenir_exemples() const { return bt_obtenir_exemples_; }
    QPushButton* bt_programmer() const { return bt_programmer_; }
    QPushButton* bt_obtenir_autres() const { return bt_obtenir_autres_; }
    QCheckBox* cb_afficher_ligne_commande() const { return cb_afficher_ligne_commande_; }
    label_lien* lien_exemples_evaluation() const { return lien_exemples_evaluation_; }
    label_lien* lien_dossiers() const { return lien_dossiers_; }
    label_lien* lien_serveur_documentation() const { return lien_serveur_documentation_; }
    QPushButton* bt_aide() const { return bt_aide_; }
    label_lien* lien_revenir() const { return lien_revenir_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;

  private:
    void cree_controles();
    void relie_controles();
    // The line-end menu in place of the pop-up's list: the rows the encoding cannot hold disabled.
    bool popup_fin_ligne_MouseDown();
    void bt_obtenir_exemples_MouseDown();
    void bt_obtenir_autres_MouseDown();
    void bt_programmer_MouseDown();
    void montre_chemin(sorte_chemin sorte, const QString& chemin);
    // The data area's text, its paragraph and line separators read as line ends and its no-break
    // spaces kept.
    QString texte_donnees() const;

    QLabel* label_titre_;
    QGroupBox* gb_obtention_;
    QLabel* label_objectif_;
    label_lien* lien_objectif_codage_;
    label_lien* lien_objectif_options_;
    label_lien* lien_caracteres_acceptables_;
    QLabel* label_numero_client_;
    textfield_entier_positif* tf_numero_client_;
    QLabel* label_info_a_coder_;
    QPlainTextEdit* ta_info_a_coder_;
    QLabel* label_codage_;
    popup_enregistrable* popup_encodage_;
    QLabel* label_fin_ligne_;
    popup_menu_propre* popup_fin_ligne_;
    QPushButton* bt_obtenir_exemples_;
    QPushButton* bt_programmer_;
    QPushButton* bt_obtenir_autres_;
    QCheckBox* cb_afficher_ligne_commande_;
    label_lien* lien_exemples_evaluation_;
    label_lien* lien_dossiers_;
    label_lien* lien_serveur_documentation_;
    QPushButton* bt_aide_;
    label_lien* lien_revenir_;
};

} // namespace veldarix::serveur_programmer
