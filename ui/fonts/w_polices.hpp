#pragma once
// The font progress window: shown at quit while the quit policy uninstalls barcode fonts, with a
// message beside the logo and a progress bar, no buttons, and at least five seconds on screen.

#include "fonts/desinstallation_quitter.hpp"
#include "fonts/fenetre_polices.hpp"
#include "ui/common/w_secondaire.hpp"

class QLabel;
class QProgressBar;

namespace veldarix {

class label_centre;

class w_polices : public w_secondaire, public polices_fonctions::interface_fenetre_polices {
    Q_OBJECT
  public:
    // The single instance, created hidden on first use; the quit policy's uninstallation moves its bar.
    static w_polices& instance();

    // The quit policy: every barcode font, or every one but the current font.
    void desinstalle_tout(bool garder_police_courante) { quitter_.desinstalle_tout(garder_police_courante); }
    polices_fonctions::desinstallation_quitter& quitter() { return quitter_; }

    QProgressBar* pb_polices() const { return pb_polices_; }
    label_centre* label_message() const { return label_message_; }

    double valeur() const override;
    void definir_valeur(double valeur) override;
    void definir_maximum(double maximum) override;
    void affiche_texte(const QString& texte) override;
    void montrer_amodale(std::int64_t placement) override { w_secondaire::montrer_amodale(placement); }
    void cacher() override { hide(); }

  private:
    w_polices();

    QLabel* canvas_logo_;
    QProgressBar* pb_polices_;
    label_centre* label_message_;
    polices_fonctions::desinstallation_quitter quitter_{*this};
};

} // namespace veldarix
