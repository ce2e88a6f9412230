#pragma once
// The automatic font pane, the tab "Gérer polices automatiquement": the current barcode font (the one
// the output window "Information à imprimer" needs, named by the create-one pane) and its description,
// and four policies: install it at launch, install a new current font during use, remove the previous
// one, and remove barcode fonts at quit. The three first are values that the create-one pane
// (volet_polices_auto) and the output window (interface_polices_auto) read; the quit policy is applied here,
// on the update word "quit". Where the computer font folder may not be written, its rows are refused or moved
// to the user side.

#include "ui/fonts/regles/police_courante.hpp"
#include "ui/fonts/regles/politiques_polices.hpp"
#include "ui/fonts/volets/controles_polices.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/shell/page.hpp"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace veldarix {

class label_lien;
class label_post_it;

class csp_polices_auto : public shell::classe_page, public volet_polices_auto, public interface_polices_auto {
    Q_OBJECT
  public:
    explicit csp_polices_auto(QWidget* parent = nullptr);

    // ---- The page protocol ----
    // Once the full interface is up: the description of the current font, and the output window.
    void montrer() override;
    void cacher(const QString& quoi) override;
    // The four pop-ups, in the preferences file and in state files alike.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    // "quit": the quit policy.
    void maj_depuis(mot_maj mot) override;

    // ---- What the create-one pane and the output window read and write ----
    polices_auto::politiques_polices politiques() const override { return politiques_; }
    void definit_police_courante(const QString& nom) override;
    std::int64_t statut_fonctionnement_installer() const override {
        return politiques_.statut_fonctionnement_installer;
    }
    bool statut_fonctionnement_desinstaller() const override {
        return politiques_.statut_fonctionnement_desinstaller;
    }

    QLabel* label_titre() const { return label_titre_; }
    QGroupBox* gb_police_courante() const { return gb_police_courante_; }
    QLineEdit* tf_police_courante() const { return tf_police_courante_; }
    QLabel* label_objectif() const { return label_objectif_; }
    label_post_it* lien_apropos_police() const { return lien_apropos_police_; }
    QGroupBox* gb_lancement() const { return gb_lancement_; }
    popup_polices* popup_lancement() const { return popup_lancement_; }
    QGroupBox* gb_fonctionnement() const { return gb_fonctionnement_; }
    popup_polices* popup_fonctionnement_installer() const { return popup_fonctionnement_installer_; }
    popup_polices* popup_fonctionnement_desinstaller() const { return popup_fonctionnement_desinstaller_; }
    QGroupBox* gb_fermeture() const { return gb_fermeture_; }
    popup_polices* popup_fermeture() const { return popup_fermeture_; }
    bouton_menu_polices* bt_aide() const { return bt_aide_; }
    bouton_menu_polices* bt_enregistrer_restaurer() const { return bt_enregistrer_restaurer_; }
    label_lien* lien_creer_unit() const { return lien_creer_unit_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;
    void Open() override;

  private:
    popup_polices* popup(QGroupBox* groupe, const QString& nom, polices_auto::popup_politique politique,
                         int y);
    void change_installation(popup_polices& popup, polices_auto::popup_politique politique);
    void change_desinstallation(popup_polices& popup, polices_auto::popup_politique politique);

    polices_auto::politiques_polices politiques_;

    QLabel* label_titre_;
    QGroupBox* gb_police_courante_;
    QLineEdit* tf_police_courante_;
    QLabel* label_objectif_;
    label_post_it* lien_apropos_police_;
    QGroupBox* gb_lancement_;
    popup_polices* popup_lancement_;
    QGroupBox* gb_fonctionnement_;
    popup_polices* popup_fonctionnement_installer_;
    popup_polices* popup_fonctionnement_desinstaller_;
    QGroupBox* gb_fermeture_;
    popup_polices* popup_fermeture_;
    bouton_menu_polices* bt_aide_;
    bouton_menu_polices* bt_enregistrer_restaurer_;
    label_lien* lien_creer_unit_;
};

} // namespace veldarix
