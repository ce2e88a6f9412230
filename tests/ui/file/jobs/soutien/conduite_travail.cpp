#include "conduite_travail.hpp"

#include <algorithm>

namespace veldarix::test {

void fil_factice::poster(std::function<void()> travail, int delai_ms) {
    {
        std::lock_guard verrou(verrou_);
        file_.push_back(
            {std::chrono::steady_clock::now() + std::chrono::milliseconds(delai_ms), std::move(travail)});
    }
    arrivee_.notify_one();
}

bool fil_factice::pompe_jusqua(const std::function<bool()>& condition, std::chrono::milliseconds limite) {
    const auto fin = std::chrono::steady_clock::now() + limite;
    while (!condition()) {
        const auto maintenant = std::chrono::steady_clock::now();
        if (maintenant > fin)
            return false;
        std::function<void()> travail;
        {
            std::unique_lock verrou(verrou_);
            const auto due = std::find_if(file_.begin(), file_.end(),
                                          [&](const appel& a) { return a.echeance <= maintenant; });
            if (due == file_.end()) {
                arrivee_.wait_for(verrou, std::chrono::milliseconds(1));
                continue;
            }
            travail = std::move(due->travail);
            file_.erase(due);
        }
        travail();
    }
    return true;
}

QString messages_factices::repond(sorte genre, const QString& texte, const QString& par_defaut) {
    dialogues.push_back({genre, texte});
    if (sur_question)
        return sur_question(dialogues.back());
    if (reponses.empty())
        return par_defaut;
    QString reponse = reponses.front();
    reponses.pop_front();
    return reponse;
}

void messages_factices::message(const QString& texte, const QString&, std::int64_t) {
    repond(sorte::message, texte, QStringLiteral("OK"));
}

bool messages_factices::proposition_ok_annuler(const QString& texte, bool, const QString&, std::int64_t) {
    return repond(sorte::ok_annuler, texte, QStringLiteral("OK")) == QLatin1String("OK");
}

bool messages_factices::proposition_oui_non(const QString&, bool defaut, const QString&, std::int64_t) {
    return defaut;
}

QString messages_factices::proposition_multi_boutons(const QString& texte, const QString&, const QString&,
                                                     const QString&, const QString&) {
    return repond(sorte::multi_boutons, texte, QStringLiteral("Poursuivre"));
}

QString messages_factices::proposition_bouton_lien(const QString& texte, const QString&, const QString&,
                                                   const QString&) {
    return repond(sorte::bouton_lien, texte, QStringLiteral("OK"));
}

conduite_travail::conduite_travail()
    : jauge(fil, messages, [this](const QString& fichier) { dossiers_ouverts.push_back(fichier); }) {
    jauge.sur_timer = [this](std::int64_t pourcentage) {
        pourcentages.push_back(pourcentage);
        if (jauge.tir_final()) {
            jauge.terminer();
            fin_vue = true;
        }
    };
}

void conduite_travail::commence(travail_fichier& travail) {
    fin_vue = false;
    jauge.Run = [&travail] { travail.execute(); };
    jauge.commencer();
}

bool conduite_travail::attend_fin() {
    return fil.pompe_jusqua([this] { return fin_vue && !jauge.run_en_cours(); });
}

bool conduite_travail::execute(travail_fichier& travail) {
    commence(travail);
    return attend_fin();
}

} // namespace veldarix::test
