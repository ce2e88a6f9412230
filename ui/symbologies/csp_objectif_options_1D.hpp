#pragma once
// The options pane of the linear symbologies (content 1, "Choisir les options de transcription"). Its
// controls are the option model: the transcriber, the transcription parameter and the other panes read
// them in place (this pane registers itself as the options the transcriber reads). It shows only the
// options of the current symbology, keeps the objective summary in its three variants for the other
// panes, and sets the detail switches of the extra result columns (csp_partage_deux). An option the user
// changes updates the summary at once; the other panes hear of it ("options") once, when the user leaves the
// pane. Main thread only.

#include "foundation/mots_protocole.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/symbologies/objectif_options.hpp"

class QLabel;
class QPushButton;

namespace veldarix {

class case_enregistrable;
class label_lien;
class label_post_it;
class popup_enregistrable;

class csp_objectif_options_1D : public shell::classe_page,
                                public shell::volet_objectif_options,
                                public shell::volet_verrouillable,
                                public transcription_partage::saisies_options_1D {
    Q_OBJECT
  public:
    explicit csp_objectif_options_1D(QWidget* parent = nullptr);
    ~csp_objectif_options_1D() override;

    // ---- The page protocol ----
    // "init", "pref", "etat" and "codage": the controls of the current symbology, the summary, the
    // detail switches.
    void maj_depuis(mot_maj mot) override;
    // The options under section "objectif_options", in the preferences file and in state files alike;
    // an older line-end key is taken over on import.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    // Leaving the pane after the user changed an option: the detail switches, then "options" broadcast.
    void cacher(const QString& quoi) override;
    // Disables the option controls (not the PZN and line-end pop-ups) while a file job runs.
    void activer_interface(bool actif) override;

    // ---- What the other panes read ----
    bool label_sans_detail_visible() const override;
    QString mention_objectif_eol_saisi() const override { return mentions_.eol_saisi; }
    QString mention_objectif_eol_ascii() const override { return mentions_.eol_ascii; }
    QString mention_objectif_eol_syntaxe() const override { return mentions_.eol_syntaxe; }
    QString popup_fins_ligne_etiquette() const override;
    std::int64_t popup_isbn_index() const override;
    bool saisie_operateur() const { return saisie_operateur_; }

    // ---- What the transcriber reads ----
    bool cb_reserves() const override;
    bool cb_controle() const override;
    int popup_start_stop() const override;
    std::u32string popup_start_stop_codabar() const override;
    std::u32string popup_isbn() const override;
    std::u32string popup_pzn() const override;

    // What the controls hold now.
    objectif::saisies_options saisies() const;

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;

  private:
    void maj_f_symbologie();
    void maj_mentions_objectif();
    void maj_details();
    void maj_f_saisie_operateur();
    void montre_contenu(std::int64_t contenu);

    bool saisie_operateur_ = false;
    objectif::mentions_objectif mentions_;

    QLabel* label_objectif_;
    case_enregistrable* cb_reserves_;
    case_enregistrable* cb_controle_;
    QLabel* label_start_stop_;
    popup_enregistrable* popup_start_stop_;
    popup_enregistrable* popup_start_stop_codabar_;
    QLabel* label_isbn_;
    popup_enregistrable* popup_isbn_;
    QLabel* label_fins_ligne_;
    popup_enregistrable* popup_fins_ligne_;
    label_post_it* lien_comprendre_fins_ligne_;
    QLabel* label_pzn_;
    popup_enregistrable* popup_pzn_;
    QLabel* label_sans_detail_;
    QPushButton* bt_aide_;
};

} // namespace veldarix
