/*
 * Runs a job on a worker thread and carries its progress and questions to the interface through
 * tasks posted to fil_. The worker's calls arm a firing, timer_associe_Action, which reports the
 * percentage through sur_timer and then serves any question waiting. Request state is guarded by
 * verrou_; the worker sleeps on reveil_worker_ until the question is answered, the final firing is
 * released, or arreter raises abandon_. Since arreter joins the worker, it must not be called from
 * the job itself.
 */
#include "ui/common/jauge_noyau.hpp"

#include <cmath>

namespace veldarix {

std::int64_t calcule_pourcentage(std::int64_t valeur, std::int64_t maximum, std::int64_t precedent) {
    // Without a usable total the previous percentage stands, which also avoids dividing by zero.
    if (maximum <= 0 || maximum == total_non_compte)
        return precedent;
    constexpr std::int64_t limite = std::numeric_limits<std::int64_t>::max() / 100;
    // The product stays a whole number while it fits; beyond that, double precision is as close as it gets.
    const double produit = (valeur <= limite && valeur >= -limite) ? static_cast<double>(valeur * 100)
                                                                   : static_cast<double>(valeur) * 100.0;
    // Truncates toward zero and does not clamp: 2 of 3 gives 66, and 150 of 100 gives 150.
    return static_cast<std::int64_t>(std::trunc(produit / static_cast<double>(maximum)));
}

// Wakes on the nth call or as soon as the percentage changes, and either one restarts the count.
// With n at 3 and a steady percentage, two calls return false and the third true; with n below 1
// only a change wakes.
bool compteur_reveil::appel(std::int64_t n, std::int64_t pourcentage) {
    bool reveil = false;
    if (n >= 1) {
        ++nb_appels_a_cette_fonction_;
        reveil = nb_appels_a_cette_fonction_ >= n;
    }
    if (!reveil && pourcentage_memo_ == pourcentage)
        return false;
    nb_appels_a_cette_fonction_ = 0;
    pourcentage_memo_ = pourcentage;
    return true;
}

// Lets n + 1 calls through before one waits: with n at 2, three calls return false as the count
// goes from 0 to 3, then the fourth returns true and resets it.
bool compteur_regulation::doit_attendre(std::int64_t n) {
    if (n < memo_nb_appels_a_cette_fonction_) {
        memo_nb_appels_a_cette_fonction_ = 0;
        return true;
    }
    ++memo_nb_appels_a_cette_fonction_;
    return false;
}

// Posted tasks hold only the weak faible_: once the destructor has dropped jeton_, a task still
// queued finds nothing to lock and does nothing.
jauge_noyau::jauge_noyau(interface_fil_principal& fil, interface_messages& messages,
                         std::function<void(const QString&)> ouvrir_dossier)
    : fil_(fil), messages_(messages), ouvrir_dossier_(std::move(ouvrir_dossier)),
      jeton_(std::make_shared<jauge_noyau*>(this)), faible_(jeton_) {}

jauge_noyau::~jauge_noyau() {
    arreter();
    jeton_.reset();
}

void jauge_noyau::commencer() {
    // A worker left from an earlier job is cancelled and joined before the new job starts.
    arreter();
    valeur = 0;
    pourcentage_ = 0;
    arret_premature_demande = false;
    timer_actif_ = true;
    {
        std::lock_guard verrou(verrou_);
        chrono_.start();
        reponse_.clear();
    }
    // Raised before the thread exists; set after, it could overwrite the false written by a job
    // that ends at once.
    en_cours_ = true;
    thread_associe_ = std::thread([this] {
        try {
            if (Run)
                Run();
        } catch (...) {
            // A failing job ends like a finished one; the pane sees run_en_cours() fall.
        }
        en_cours_ = false;
    });
}

void jauge_noyau::terminer() {
    // Later firings no longer reach sur_timer, but still release a worker waiting in
    // lance_timer_final.
    timer_actif_ = false;
}

void jauge_noyau::arreter() {
    if (!thread_associe_.joinable())
        return;
    // This flag is for the job to read, while abandon_ ends the waits inside this class. The
    // latter is set under the lock so that a worker about to sleep cannot miss the notification.
    arret_premature_demande = true;
    {
        std::lock_guard verrou(verrou_);
        abandon_ = true;
    }
    reveil_worker_.notify_all();
    thread_associe_.join();
    // Cleared only after the join, when no worker can still need them; left raised, abandon_ would
    // cut short every wait of the next job.
    std::lock_guard verrou(verrou_);
    abandon_ = false;
    requete_en_attente_ = false;
    final_en_attente_ = false;
}

// Returns false if the job outlasts the limit; the worker then keeps running with the stop flags
// raised, and a later call can still join it.
bool jauge_noyau::arreter(std::chrono::milliseconds borne) {
    if (!thread_associe_.joinable())
        return true;
    arret_premature_demande = true;
    {
        std::lock_guard verrou(verrou_);
        abandon_ = true;
    }
    reveil_worker_.notify_all();
    const auto echeance = horloge::now() + borne;
    while (en_cours_ && horloge::now() < echeance)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (en_cours_)
        return false;
    // The job has lowered en_cours_ as its last act, so this join is brief.
    arreter();
    return true;
}

QString jauge_noyau::reponse() const {
    std::lock_guard verrou(verrou_);
    return reponse_;
}

QString jauge_noyau::duree_de_travail() {
    std::lock_guard verrou(verrou_);
    return chrono_.heure_minute_seconde();
}

void jauge_noyau::affecte_pourcentage() {
    pourcentage_ = calcule_pourcentage(valeur, maximum, pourcentage_);
}

void jauge_noyau::arme_timer() {
    // One firing serves every wake made before it runs.
    if (arme_.exchange(true))
        return;
    fil_.poster([faible = faible_] {
        if (const auto jauge = faible.lock())
            (*jauge)->timer_associe_Action();
    });
}

void jauge_noyau::affiche_ok(const QString& texte) {
    demande(type_action::ok, texte, {});
}
void jauge_noyau::affiche_ok_annuler(const QString& texte) {
    demande(type_action::ok_annuler, texte, {});
}
void jauge_noyau::affiche_annuler_poursuivre(const QString& texte) {
    demande(type_action::annuler_poursuivre, texte, {});
}
void jauge_noyau::affiche_ok_visu(const QString& texte, const QString& fichier) {
    demande(type_action::ok_visu, texte, fichier);
}

void jauge_noyau::demande(type_action type, const QString& texte, const QString& fichier) {
    {
        std::unique_lock verrou(verrou_);
        // Cleared before the abandon test, so an abandoned question leaves an empty answer, not
        // the previous one.
        reponse_.clear();
        if (abandon_)
            return;
        // The time the user takes to answer is not working time.
        chrono_.stop();
        action_message_ = texte;
        action_fi_ = fichier;
        action_type_ = type;
        requete_en_attente_ = true;
        // The number tells this question from earlier ones, so a delayed sert_requete for an old
        // one drops out.
        ++numero_requete_;
    }
    arme_timer();
    // The answer may come before this lock is taken; the predicate then lets the worker through
    // without sleeping.
    std::unique_lock verrou(verrou_);
    reveil_worker_.wait(verrou, [this] { return !requete_en_attente_ || abandon_; });
    chrono_.restart();
}

void jauge_noyau::execute_ou_non_timer_graphique(std::int64_t n, bool dormir) {
    affecte_pourcentage();
    if (!reveil_.appel(n, pourcentage_))
        return;
    {
        std::lock_guard verrou(verrou_);
        action_type_ = type_action::progression;
    }
    arme_timer();
    if (dormir)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void jauge_noyau::execute_ou_non_regulation_vitesse(std::int64_t n, std::int64_t millisecondes) {
    if (!regulation_.doit_attendre(n))
        return;
    // Counted from the end of the previous pause, so time spent working is deducted: with 20 ms
    // asked and 15 already worked, about 5 remain.
    const auto echeance = memo_tempo_ + std::chrono::milliseconds(millisecondes);
    while (horloge::now() <= echeance) {
        {
            std::lock_guard verrou(verrou_);
            if (abandon_)
                break;
        }
        // Sleeps at most 5 ms at a time so that an abandon is noticed soon; the extra microsecond
        // carries the last sleep past the deadline, which the loop still includes.
        std::this_thread::sleep_for(std::min<horloge::duration>(
            echeance - horloge::now() + std::chrono::microseconds(1), std::chrono::milliseconds(5)));
    }
    memo_tempo_ = horloge::now();
}

void jauge_noyau::lance_timer_final() {
    // A job stopped early shows how far it really got; a complete one shows 100 even if its
    // counter fell short.
    if (arret_premature_demande)
        affecte_pourcentage();
    else
        pourcentage_ = 100;
    {
        std::lock_guard verrou(verrou_);
        if (abandon_)
            return;
        action_type_ = type_action::progression;
        final_en_attente_ = true;
    }
    arme_timer();
    std::unique_lock verrou(verrou_);
    reveil_worker_.wait(verrou, [this] { return !final_en_attente_ || abandon_; });
}

void jauge_noyau::timer_associe_Action() {
    // Lowered before the state is read, so a wake made during this firing posts another one
    // instead of being lost.
    arme_ = false;
    if (!timer_actif_) {
        // The pane may close the job in a firing that ran just before the worker's last call: that call
        // must still end, or the worker would wait for a firing that never comes.
        libere_final();
        return;
    }
    type_action type;
    std::uint64_t numero;
    bool final_vu;
    {
        std::lock_guard verrou(verrou_);
        type = action_type_;
        numero = requete_en_attente_ ? numero_requete_ : 0;
        final_vu = final_en_attente_;
    }
    // For plain progress the worker computed the percentage before arming; a question arms without
    // doing so.
    if (type != type_action::progression)
        affecte_pourcentage();
    // Raised only around sur_timer, so that the callback can tell the last firing from the others.
    tir_final_ = final_vu;
    if (sur_timer)
        sur_timer(pourcentage_);
    tir_final_ = false;
    if (numero != 0)
        sert_requete(numero);
    // The last firing has shown the end of the job: the worker may return from its job.
    if (final_vu)
        libere_final();
}

void jauge_noyau::libere_final() {
    {
        std::lock_guard verrou(verrou_);
        final_en_attente_ = false;
    }
    reveil_worker_.notify_all();
}

void jauge_noyau::sert_requete(std::uint64_t numero) {
    type_action type;
    QString texte;
    QString fichier;
    {
        std::lock_guard verrou(verrou_);
        if (!requete_en_attente_ || numero_requete_ != numero)
            return;
        type = action_type_;
        texte = action_message_;
        fichier = action_fi_;
    }
    // Never over another alert: ask again once it has been closed.
    if (messages_.alerte_affichee()) {
        // Retrying through the queue leaves the interface thread free to handle the closing of the
        // other alert.
        fil_.poster(
            [faible = faible_, numero] {
                if (const auto jauge = faible.lock())
                    (*jauge)->sert_requete(numero);
            },
            10);
        return;
    }
    // Shown with the lock released, since the user may take long and reponse() and
    // duree_de_travail() need it meanwhile.
    const QString reponse = montre_requete(type, texte, fichier);
    {
        std::lock_guard verrou(verrou_);
        // Checked again because arreter may have dropped the question while the message was open;
        // a late answer is then discarded.
        if (!requete_en_attente_ || numero_requete_ != numero)
            return;
        reponse_ = reponse;
        requete_en_attente_ = false;
    }
    reveil_worker_.notify_all();
}

QString jauge_noyau::montre_requete(type_action type, const QString& texte, const QString& fichier) {
    // The text returned becomes reponse(), so the job compares it with these same words.
    switch (type) {
    case type_action::annuler_poursuivre:
        return messages_.proposition_multi_boutons(texte, QStringLiteral("Annuler"),
                                                   QStringLiteral("Poursuivre"), {}, {});
    case type_action::ok:
        messages_.message(texte, {}, 0);
        return QStringLiteral("OK");
    case type_action::ok_annuler:
        return messages_.proposition_ok_annuler(texte, false, {}, 0) ? QStringLiteral("OK")
                                                                     : QStringLiteral("Annuler");
    case type_action::ok_visu:
        // Everything but "OK" (the link, or Escape) opens the folder of the file written.
        if (messages_.proposition_bouton_lien(texte, QStringLiteral("OK"),
                                              QStringLiteral("Ouvrir le dossier du fichier obtenu"),
                                              {}) != QLatin1String("OK") &&
            ouvrir_dossier_)
            ouvrir_dossier_(fichier);
        return QStringLiteral("OK");
    case type_action::progression:
        break;
    }
    return {};
}

} // namespace veldarix
