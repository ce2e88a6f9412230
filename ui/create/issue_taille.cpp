/*
 * Turns the word of a sizing request into its enum value and drives a sizing through its questions
 * to a result. The replies live in the loop of jusqu_a_decision: they start unset, take one answer
 * per round and go back into the next run. Answers therefore reach the sizing only through its
 * argument.
 */
#include "ui/create/issue_taille.hpp"

#include <array>
#include <utility>

namespace veldarix::creer_un {

mot_taille mot_taille_depuis(const QString& mot) {
    static const std::array<std::pair<const char*, mot_taille>, 10> mots{{
        {"init", mot_taille::init},
        {"pref", mot_taille::pref},
        {"etat", mot_taille::etat},
        {"codage", mot_taille::codage},
        {"precodage", mot_taille::precodage},
        {"+", mot_taille::plus},
        {"-", mot_taille::moins},
        {"entier", mot_taille::entier},
        {"resolution", mot_taille::resolution},
        {"hauteur", mot_taille::hauteur},
    }};
    for (const auto& [texte, valeur] : mots)
        if (mot.compare(QLatin1String(texte), Qt::CaseInsensitive) == 0)
            return valeur;
    return mot_taille::autre;
}

issue_taille jusqu_a_decision(const std::function<issue_taille(const reponses_taille&)>& dimensionnement,
                              const std::function<bool(const question_taille&)>& demande) {
    reponses_taille reponses;
    // Each kind of question can be recorded once, so the sizing runs at most three times: two runs
    // that ask and one after both answers. When a kind comes back, the issue returned still has
    // its question set.
    for (;;) {
        issue_taille issue = dimensionnement(reponses);
        if (!issue.question)
            return issue;
        const bool oui = demande(*issue.question);
        switch (issue.question->sorte) {
        case question_taille::nature::accord_x:
            if (reponses.accord_x)
                return issue; // asked twice: the sizing would never end
            // A refusal is stored as false and still counts as answered; only an unset reply means
            // not asked yet.
            reponses.accord_x = oui;
            break;
        case question_taille::nature::essayer_pao:
            if (reponses.essayer_pao)
                return issue;
            reponses.essayer_pao = oui;
            break;
        }
    }
}

} // namespace veldarix::creer_un
