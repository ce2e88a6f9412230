#pragma once
// Input fields for numbers: a whole number in digits only (with a most number of digits and a least
// value), and a positive decimal number with "," or "." as separator. A text that breaks the rules brings
// an alert or a beep and the last accepted text comes back, so the owner only hears of accepted texts.
#include "foundation/interface_messages.hpp"
#include "ui/common/champs_saisie.hpp"

namespace veldarix {

class textfield_entier_positif : public textfield_saisie {
    Q_OBJECT
  public:
    explicit textfield_entier_positif(QWidget* parent = nullptr);

    // Where the alerts and the beep go (the program's messages unless a test gives another).
    void definir_messages(interface_messages& messages) { messages_ = &messages; }

    std::int64_t nb_maxi_chiffres = 9;
    std::int64_t valeur_mini = 0;
    bool alerte_mini = false;
    QString ancien_texte;
    std::int64_t ancien_selstart = 0;
    std::int64_t ancien_sellength = 0;

  signals:
    void GotFocus();

  protected:
    void apres_nettoyage() override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void retablit();
    interface_messages& alertes() const { return messages_ != nullptr ? *messages_ : messages(); }
    interface_messages* messages_ = nullptr;
};

class textfield_reel_positif : public textfield_saisie {
    Q_OBJECT
  public:
    explicit textfield_reel_positif(QWidget* parent = nullptr);

    void definir_messages(interface_messages& messages) { messages_ = &messages; }
    // The text as a number: "," read as "."; an empty text or a lone separator gives 0.
    double valeur() const;

    std::int64_t nb_maxi_chiffres_entiers = 12;
    std::int64_t nb_maxi_chiffes_decimaux = 12;
    QString ancienne_valeur;
    // Kept with the last accepted text; apart from the contextual menu's memory of the base.
    std::int64_t ancienne_selstart = 0;
    std::int64_t ancienne_sellength = 0;

  protected:
    void apres_nettoyage() override;

  private:
    interface_messages& alertes() const { return messages_ != nullptr ? *messages_ : messages(); }
    interface_messages* messages_ = nullptr;
};

} // namespace veldarix
