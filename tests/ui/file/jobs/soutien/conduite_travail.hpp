#pragma once
// Runs a file job as its pane would, without widgets: a gauge worker whose main thread is the test's own
// loop over posted calls, questions answered by a script, and the pane's end of job (the firing where
// tir_final() is true: terminer, unlock). Shared by the tests of both file jobs and their child program.
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"
#include "ui/common/jauge_noyau.hpp"
#include "ui/file/jobs/travail_fichier.hpp"

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace veldarix::test {

// The main thread's queue: posted calls run when the test pumps it.
class fil_factice : public interface_fil_principal {
  public:
    void poster(std::function<void()> travail, int delai_ms) override;
    // Runs the due calls on the calling thread until the condition holds; false on time out. Idle, it
    // waits for a call to come, looking at the condition every millisecond.
    bool pompe_jusqua(const std::function<bool()>& condition,
                      std::chrono::milliseconds limite = std::chrono::milliseconds(20000));

  private:
    struct appel {
        std::chrono::steady_clock::time_point echeance;
        std::function<void()> travail;
    };
    std::mutex verrou_;
    std::condition_variable arrivee_;
    std::deque<appel> file_;
};

// The dialogs, on the main thread. Each question is recorded; its answer comes from sur_question when set,
// else from the front of reponses, else from the default answer of its kind ("Poursuivre", "OK").
class messages_factices : public interface_messages {
  public:
    enum class sorte { message, ok_annuler, multi_boutons, bouton_lien };
    struct dialogue {
        sorte genre;
        QString texte;
    };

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

    std::vector<dialogue> dialogues;
    std::deque<QString> reponses;
    std::function<QString(const dialogue&)> sur_question;

  private:
    QString repond(sorte genre, const QString& texte, const QString& par_defaut);
};

// A gauge and what the pane does around a job.
class conduite_travail {
  public:
    conduite_travail();

    // Starts the job (already opened) and pumps until the pane has ended it; false on time out.
    bool execute(travail_fichier& travail);
    // Starts it without waiting, for tests that act during the job.
    void commence(travail_fichier& travail);
    bool attend_fin();

    fil_factice fil;
    messages_factices messages;
    std::vector<QString> dossiers_ouverts;
    jauge_noyau jauge;
    // Set in the firing where the pane ends the job; the pane unlocks there.
    bool fin_vue = false;
    std::vector<std::int64_t> pourcentages;
};

} // namespace veldarix::test
