#pragma once
// The heart of the gauge worker, with no widget: a job runs on a worker thread; its questions are
// requests that the main thread answers while the worker waits on a condition variable; its progress
// reaches the main thread by queued calls, coalesced so that a burst of wakes gives one firing; stopping
// is a cancel flag and a join, never a kill. The widget jauge_thread puts a percentage gauge on it.
#include "foundation/chronometre.hpp"
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace veldarix {

// The mark of a total that is not counted yet: no percentage is computed then.
inline constexpr std::int64_t total_non_compte = std::numeric_limits<std::int64_t>::max();

// valeur × 100 ÷ maximum, truncated toward zero; the previous percentage when the total is not counted
// yet or is not positive.
std::int64_t calcule_pourcentage(std::int64_t valeur, std::int64_t maximum, std::int64_t precedent);

// Decides when the progress wakes the main thread: every n calls (n ≥ 1), or whenever the whole
// percentage changed. It keeps its memory from one job to the next.
class compteur_reveil {
  public:
    bool appel(std::int64_t n, std::int64_t pourcentage);

  private:
    std::int64_t nb_appels_a_cette_fonction_ = 0;
    std::int64_t pourcentage_memo_ = 0;
};

// Decides when the speed limit waits: at every (n + 2)-th call, at every call for a negative n.
class compteur_regulation {
  public:
    bool doit_attendre(std::int64_t n);

  private:
    std::int64_t memo_nb_appels_a_cette_fonction_ = 0;
};

class jauge_noyau {
  public:
    // The answer of a question counts the caller's captions: "Annuler", "Poursuivre", "OK".
    enum class type_action : int {
        progression = 0,
        annuler_poursuivre = 1,
        ok = 2,
        ok_annuler = 3,
        ok_visu = 5
    };

    jauge_noyau(interface_fil_principal& fil, interface_messages& messages,
                std::function<void(const QString&)> ouvrir_dossier);
    virtual ~jauge_noyau();
    jauge_noyau(const jauge_noyau&) = delete;
    jauge_noyau& operator=(const jauge_noyau&) = delete;

    // The job, run on the worker thread once per commencer.
    std::function<void()> Run;
    // Raised on the main thread at every firing, after the percentage is known and before a question shows.
    std::function<void(std::int64_t pourcentage)> sur_timer;

    // Main thread.
    void commencer();
    void terminer();
    bool run_en_cours() const { return en_cours_; }
    // True during the firing that answers the job's last call: the pane closes the job there, since a
    // flag of its own set by the worker may be seen by an earlier firing.
    bool tir_final() const { return tir_final_; }
    // Cancels a worker that still runs and waits for it to end.
    void arreter();
    // The same, waiting at most that long: false when the worker still runs (it is joined later, by the
    // next arreter or the gauge's end), its waits released all the same.
    bool arreter(std::chrono::milliseconds borne);

    // Worker thread: questions, answered in reponse() once they return.
    void affiche_ok(const QString& texte);
    void affiche_ok_annuler(const QString& texte);
    void affiche_annuler_poursuivre(const QString& texte);
    void affiche_ok_visu(const QString& texte, const QString& fichier);
    QString reponse() const;

    // Worker thread: pacing and the last call of a job.
    void execute_ou_non_timer_graphique(std::int64_t n, bool dormir);
    void execute_ou_non_regulation_vitesse(std::int64_t n, std::int64_t millisecondes);
    void lance_timer_final();

    std::int64_t pourcentage() const { return pourcentage_; }
    // The French text of the job's working time so far ("2,5 secondes"), for its final report: the time
    // spent waiting for the user's answers is left out.
    QString duree_de_travail();

    std::atomic<std::int64_t> maximum{0};
    std::atomic<std::int64_t> valeur{0};
    std::atomic<bool> arret_premature_demande{false};

  private:
    using horloge = std::chrono::steady_clock;

    void affecte_pourcentage();
    void demande(type_action type, const QString& texte, const QString& fichier);
    void arme_timer();
    void timer_associe_Action();
    void libere_final();
    void sert_requete(std::uint64_t numero);
    QString montre_requete(type_action type, const QString& texte, const QString& fichier);

    interface_fil_principal& fil_;
    interface_messages& messages_;
    std::function<void(const QString&)> ouvrir_dossier_;

    // Posted calls reach the gauge only while it lives.
    std::shared_ptr<jauge_noyau*> jeton_;
    std::weak_ptr<jauge_noyau*> faible_;

    std::thread thread_associe_;
    std::atomic<bool> en_cours_{false};
    std::atomic<bool> arme_{false};
    std::atomic<std::int64_t> pourcentage_{0};
    bool timer_actif_ = true; // main thread only
    bool tir_final_ = false;  // main thread only

    mutable std::mutex verrou_;
    std::condition_variable reveil_worker_;
    bool abandon_ = false;
    type_action action_type_ = type_action::progression;
    QString action_message_;
    QString action_fi_;
    bool requete_en_attente_ = false;
    std::uint64_t numero_requete_ = 0;
    bool final_en_attente_ = false;
    QString reponse_;
    chronometre chrono_;

    // Worker side only (one worker at a time, joined before the next starts).
    compteur_reveil reveil_;
    compteur_regulation regulation_;
    horloge::time_point memo_tempo_{};
};

} // namespace veldarix
