#pragma once
// The version pane, the "Version" tab: the running version, the latest one published on the product's
// site, whether an update is advised, links to the version history and to the download page, and the
// choice to be told of a new version only once. It owns the version check, which the start-up runs
// quietly during the splash and the pane runs again, with the web request window, while no version
// has been read.
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/version/verification_version.hpp"

class QLabel;
class QLineEdit;

namespace veldarix {

class case_enregistrable;
class label_lien;

class csp_version : public shell::classe_page, public shell::volet_version {
    Q_OBJECT
  public:
    explicit csp_version(QWidget* parent = nullptr);

    // Each showing of the tab, once the interface is up: asks the site while no version is held, then
    // shows the title, the latest version, the advice and the links for what is known.
    void montrer() override;
    // The preferences file: the check box and the last version observed. State files hold nothing of
    // the pane.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;

    void acquiert_version_web() override;
    bool prevenir_version_web() const override { return etat_.prevenir_version_web; }
    const verification_version::etat_version& etat() const { return etat_; }

    QLabel* label_titre() const { return label_titre_; }
    QLabel* label_version_executee() const { return label_version_executee_; }
    QLineEdit* tf_version_executee() const { return tf_version_executee_; }
    label_lien* lien_historique() const { return lien_historique_; }
    QLabel* label_version_dispo() const { return label_version_dispo_; }
    QLineEdit* tf_version_disponible() const { return tf_version_disponible_; }
    label_lien* lien_les_avantages() const { return lien_les_avantages_; }
    QLabel* label_message_disponible() const { return label_message_disponible_; }
    label_lien* lien_telecharger() const { return lien_telecharger_; }
    case_enregistrable* cb_prevenir_une_fois() const { return cb_prevenir_une_fois_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;

  private:
    void affiche();

    verification_version::etat_version etat_;

    QLabel* label_titre_;
    QLabel* label_version_executee_;
    QLineEdit* tf_version_executee_;
    label_lien* lien_historique_;
    QLabel* label_version_dispo_;
    QLineEdit* tf_version_disponible_;
    label_lien* lien_les_avantages_;
    QLabel* label_message_disponible_;
    label_lien* lien_telecharger_;
    case_enregistrable* cb_prevenir_une_fois_;
};

// Puts the version pane in place of its stand-in for the content of the Version tab.
void enregistre_volet_version();

} // namespace veldarix
