/*
 * Lets code that knows only interface_messages, such as the gauge's worker core, put questions to
 * the user without depending on a widget. The class has no data members, so one object serves as
 * well as another. The dialog's own header is included by the implementation alone, which keeps it
 * away from users of this one.
 */
#pragma once
// The widget side of the messages interface: every message and question goes to the alert dialog.
#include "foundation/interface_messages.hpp"

namespace veldarix {

class messages_alerte : public interface_messages {
  public:
    void message(const QString& texte, const QString& clef, std::int64_t nb_bips) override;
    bool proposition_ok_annuler(const QString& texte, bool defaut, const QString& clef,
                                std::int64_t nb_bips) override;
    bool proposition_oui_non(const QString& texte, bool defaut, const QString& clef,
                             std::int64_t nb_bips) override;
    QString proposition_multi_boutons(const QString& texte, const QString& legende1, const QString& legende2,
                                      const QString& legende3, const QString& clef) override;
    QString proposition_bouton_lien(const QString& texte, const QString& bouton, const QString& lien,
                                    const QString& clef) override;
    void bip(std::int64_t n) override;
    bool alerte_affichee() const override;
};

} // namespace veldarix
