#pragma once
// The column pane (content 3, "Transcrire une colonne"): one spreadsheet column imported from the
// clipboard, every cell transcribed with the current symbology and options, the column to print put
// back on the clipboard as text, RTF or HTML; single cells inspected, copied, edited, pasted into or
// sent to the create-one pane, an edited row transcribed again. Jobs run on the pane's gauge worker
// (see travail_colonne); while one runs the table and the action button are disabled and the cancel
// button stands in place of the error count. A change of symbology or options, or of the export
// format, that arrives during a job is applied when the job ends. Main thread only.

#include "foundation/mots_protocole.hpp"
#include "ui/column/actions_colonne.hpp"
#include "ui/column/travail_colonne.hpp"
#include "ui/column/zone_format.hpp"
#include "ui/shell/page.hpp"

#include <QPoint>
#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veldarix {

class fleches_haut_bas;
class jauge_thread;
class label_lien;
class label_post_it;
class modele_colonnes;
class popup_enregistrable;
class table_colonnes;

class csp_trans_colonne : public shell::classe_page {
    Q_OBJECT
  public:
    explicit csp_trans_colonne(QWidget* parent = nullptr);
    ~csp_trans_colonne() override;

    // ---- The page protocol ----
    // "init", "pref", "etat", "codage": the objective summary, the table's headings and the clear of
    // the transcription; "options": the summary and the clear.
    void maj_depuis(mot_maj mot) override;
    // The two toggles in the preferences file, the format row in both kinds of file.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    // The export-format area after the create-one pane's body size.
    void montrer() override;
    // Cancels a running job and waits for its worker a bounded time; never refuses.
    bool quitter() override;
    bool interface_active() const override;

    // ---- The jobs ----
    // Starts the job of an action string, unless a job runs; the import actions first look at the
    // clipboard and may refuse.
    void lancer_action(const QString& action);
    // Clears the transcription and keeps the import (later, when a job runs).
    void raz_transcription();
    colonne::enum_stade_colonne stade() const;
    const colonne::travail_colonne& travail() const { return travail_; }

    // ---- The table, its menus and the error navigation ----
    // A press in the table; true when consumed.
    bool lb_colonnes_MouseDown(int x, int y, QPoint ecran);
    void lb_colonnes_CellClick(int ligne, int colonne, QPoint ecran);
    void montre_erreur(int pas);
    void erreurs_maj();
    // The row's datum changed: its transcription again, and the export again when the clipboard
    // still holds the pane's own.
    void retranscrire_ligne_et_exporter_eventuellement(std::int64_t ligne);
    void previsualiser_presse_papier();

    // ---- The Edit menu ----
    bool _EditCopy_Action();
    bool _EditPaste_Action();
    bool _EditClear_Action();

    bool actions_multiples = false;
    bool rapport_final = false;

    table_colonnes* lb_colonnes() const { return lb_colonnes_; }
    modele_colonnes* modele() const { return modele_; }
    QPushButton* bt_action() const { return bt_action_; }
    fleches_haut_bas* bt_erreurs() const { return bt_erreurs_; }
    QLineEdit* tf_nombre_erreurs() const { return tf_nombre_erreurs_; }
    QLabel* label_nombre_erreurs() const { return label_nombre_erreurs_; }
    QLabel* label_objectif() const { return label_objectif_; }
    QPushButton* bt_annuler() const { return bt_annuler_; }
    QPushButton* bt_aide() const { return bt_aide_; }
    jauge_thread* jt_colonnes() const { return jt_colonnes_; }
    QLabel* label_mention() const { return label_mention_; }
    popup_enregistrable* popup_format() const { return popup_format_; }
    QLabel* label_presse_papier() const { return label_presse_papier_; }
    label_lien* lien_corps_fractionnaire() const { return lien_corps_fractionnaire_; }
    label_lien* lien_police_corps() const { return lien_police_corps_; }
    QComboBox* popup_protection_texte() const { return popup_protection_texte_; }
    label_post_it* lien_protection() const { return lien_protection_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;

  private:
    void cree_controles();
    void connecte();
    void activer_interface(bool actif);
    void vide_tableau();
    void jt_colonnes_Timer();
    void fin_travail();
    void bt_action_MouseDown();
    void Event_EnableMenuItems();
    bool commande_edition(const QString& action);
    void menu_de_table(int colonne, QPoint ecran);
    void item_cellule(const QString& item, int ligne, int colonne, const QString& texte);
    void remplace_cellule(int ligne, const QString& texte);
    void popup_format_Change();
    void reexporte_si_export_en_place();
    void applique_zone_format();
    void lien_corps_fractionnaire_Action();
    void lien_police_corps_Action();

    // The gauge worker first: the job is built on it.
    jauge_thread* jt_colonnes_;
    colonne::travail_colonne travail_;
    // The job running, emptied when it ends: the report heading of the messages names it.
    QString action_;
    colonne::enum_formats format_ = colonne::enum_formats::texte;
    std::int64_t indice_ligne_erreur_ = -1;
    colonne::vue_zone_format vue_format_;
    bool raz_en_attente_ = false;
    bool reexport_en_attente_ = false;

    QLabel* label_titre_;
    table_colonnes* lb_colonnes_;
    modele_colonnes* modele_;
    QPushButton* bt_action_;
    fleches_haut_bas* bt_erreurs_;
    QLineEdit* tf_nombre_erreurs_;
    QLabel* label_nombre_erreurs_;
    QLabel* label_objectif_;
    label_lien* lien_objectif_codage_;
    QPushButton* bt_annuler_;
    QPushButton* bt_aide_;
    QLabel* label_mention_;
    label_lien* lien_objectif_options_;
    label_post_it* lien_caracteres_acceptables_;
    popup_enregistrable* popup_format_;
    QLabel* label_presse_papier_;
    label_lien* lien_corps_fractionnaire_;
    label_lien* lien_police_corps_;
    QComboBox* popup_protection_texte_;
    label_post_it* lien_protection_;
};

// Puts the column pane in place of its stand-in as the pane of content 3.
void enregistre_volet_colonne();

} // namespace veldarix
