#pragma once
// The server settings pane, the tab "Transcrire depuis un autre logiciel" (content 6): the launch mode
// of the next launches and how the server reports an error it cannot write into a result, both saved
// at once in the server settings file; links to the server documentation, the error history, the
// server folders and the client programming pane; its self-training steps.

#include "ui/server/volet_serveur_parametrer.hpp"
#include "ui/shell/page.hpp"

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace veldarix {
class label_lien;
}

namespace veldarix::serveur_programmer {

class csp_serveur_parametrer : public shell::classe_page, public volet_serveur_parametrer {
    Q_OBJECT
  public:
    explicit csp_serveur_parametrer(QWidget* parent = nullptr);

    // The server documentation window shows its page n: the walkthrough points at that page's link.
    void maj_w_formation(std::int64_t n) override;

    QLabel* label_titre() const { return label_titre_; }
    label_lien* lien_1_a_quoi_ca_sert() const { return lien_1_a_quoi_ca_sert_; }
    label_lien* lien_2_comment_ca_fonctionne() const { return lien_2_comment_ca_fonctionne_; }
    label_lien* lien_3_comment_aller_plus() const { return lien_3_comment_aller_plus_; }
    QLabel* label_sous_titre() const { return label_sous_titre_; }
    QLabel* label_prochain_lancement() const { return label_prochain_lancement_; }
    QComboBox* popup_prochain_lancement() const { return popup_prochain_lancement_; }
    QLabel* label_erreur_hors_resultat() const { return label_erreur_hors_resultat_; }
    QComboBox* popup_erreur_hors_transcription() const { return popup_erreur_hors_transcription_; }
    label_lien* lien_w_erreur() const { return lien_w_erreur_; }
    label_lien* lien_dossiers() const { return lien_dossiers_; }
    label_lien* lien_serveur_documentation() const { return lien_serveur_documentation_; }
    QPushButton* bt_aide() const { return bt_aide_; }
    label_lien* lien_programmer_un_client() const { return lien_programmer_un_client_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;

  private:
    void popup_prochain_lancement_Open();
    void popup_prochain_lancement_Change();
    void popup_erreur_hors_transcription_Open();
    void popup_erreur_hors_transcription_Change();

    QLabel* label_titre_;
    label_lien* lien_1_a_quoi_ca_sert_;
    label_lien* lien_2_comment_ca_fonctionne_;
    label_lien* lien_3_comment_aller_plus_;
    QFrame* Rectangle1_;
    QLabel* label_sous_titre_;
    QLabel* label_prochain_lancement_;
    QComboBox* popup_prochain_lancement_;
    QLabel* label_erreur_hors_resultat_;
    QComboBox* popup_erreur_hors_transcription_;
    label_lien* lien_w_erreur_;
    label_lien* lien_dossiers_;
    label_lien* lien_serveur_documentation_;
    QPushButton* bt_aide_;
    label_lien* lien_programmer_un_client_;
};

} // namespace veldarix::serveur_programmer
