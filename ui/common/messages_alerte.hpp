#pragma once
// The widget side of the headless layers' interfaces: questions go to the alert dialog, work for the
// main thread goes through Qt's queued calls.
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/messages_utilisateur.hpp"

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

// The plain messages of the preferences and other Qt Core modules, shown with one "OK" button, and
// their questions.
class messages_utilisateur_alerte : public messages_utilisateur {
  public:
    void message(const QString& texte) override;
    QString proposition_multi_boutons(const QString& texte, const QString& legende1, const QString& legende2,
                                      const QString& legende3) override;
};

class fil_principal_qt : public interface_fil_principal {
  public:
    void poster(std::function<void()> travail, int delai_ms = 0) override;
};

} // namespace veldarix
