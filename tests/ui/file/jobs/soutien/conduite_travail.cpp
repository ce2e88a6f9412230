/*
 * Posted calls pumped by the test thread drive the gauge from start to end, and the timer callback
 * set in the constructor closes each job.
 */
#include "conduite_travail.hpp"

namespace veldarix::test {

QString poursuit(const QString& ligne) {
    return ligne.startsWith(u"boutons:") ? QStringLiteral("Poursuivre") : QStringLiteral("OK");
}

conduite_travail::conduite_travail()
    : jauge(fil, messages, [this](const QString& fichier) { dossiers_ouverts.push_back(fichier); }) {
    messages.sur_question = poursuit;
    jauge.sur_timer = [this](std::int64_t pourcentage) {
        pourcentages.push_back(pourcentage);
        if (jauge.tir_final()) {
            jauge.terminer();
            fin_vue = true;
        }
    };
}

void conduite_travail::commence(travail_fichier& travail) {
    // Cleared before the start, or a second job would inherit the end of the first.
    fin_vue = false;
    // The job is captured by reference and must outlive its run.
    jauge.Run = [&travail] { travail.execute(); };
    jauge.commencer();
}

bool conduite_travail::attend_fin() {
    // Both conditions count: the end was seen and the worker has stopped.
    return fil.pompe_jusqua([this] { return fin_vue && !jauge.run_en_cours(); }, std::chrono::seconds(20));
}

bool conduite_travail::execute(travail_fichier& travail) {
    commence(travail);
    return attend_fin();
}

} // namespace veldarix::test
