#pragma once
// Messages and questions for the user, as the headless layers see them, and their one slot. The
// windowed program installs the alert dialog there, the program without windows standard error,
// tests a fake. Every call is made on the main thread.
#include <QString>
#include <cstdint>

namespace veldarix {

class interface_messages {
  public:
    virtual ~interface_messages() = default;

    // A text with one "OK" button. A non-empty key lets the user stop that alert for the run; a skipped
    // alert beeps nb_bips times instead.
    virtual void message(const QString& texte, const QString& clef, std::int64_t nb_bips) = 0;
    // True for "OK"; a skipped alert answers the default.
    virtual bool proposition_ok_annuler(const QString& texte, bool defaut, const QString& clef,
                                        std::int64_t nb_bips) = 0;
    // True for "Oui"; the default answer is the first button.
    virtual bool proposition_oui_non(const QString& texte, bool defaut, const QString& clef,
                                     std::int64_t nb_bips) = 0;
    // The caption pressed; empty captions 2 and 3 mean no such button; "" on Escape or when skipped.
    virtual QString proposition_multi_boutons(const QString& texte, const QString& legende1,
                                              const QString& legende2, const QString& legende3,
                                              const QString& clef) = 0;
    // The caption of the button or of the link clicked; "" on Escape or when skipped.
    virtual QString proposition_bouton_lien(const QString& texte, const QString& bouton, const QString& lien,
                                            const QString& clef) = 0;
    // Sounds the system beep n times, 300 ms apart.
    virtual void bip(std::int64_t n) = 0;
    // True while an alert is on screen: a worker's question waits until it has been closed.
    virtual bool alerte_affichee() const = 0;
};

// Without a window: each text goes to standard error as a line, and each question takes its default
// answer (the first button, no caption for a choice or a link).
class messages_sortie_erreur final : public interface_messages {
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
    void bip(std::int64_t) override {}
    bool alerte_affichee() const override { return false; }
};

// The slot (not owned; null empties it).
void installe_messages(interface_messages* messages);
interface_messages* messages_installes();
// What the layers call: the installed messages, standard error while none is.
interface_messages& messages();

} // namespace veldarix
