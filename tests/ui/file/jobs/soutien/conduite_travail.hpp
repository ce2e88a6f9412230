#pragma once
// Runs a file job as its pane would, without widgets: a gauge worker whose main thread is the test's own
// loop over posted calls (the shared fake of the main thread), questions answered by a script (the shared
// fake of the messages), and the pane's end of job (the firing where tir_final() is true: terminer,
// unlock). Shared by the tests of both file jobs and their child program.
#include "tests/support/factices.hpp"
#include "ui/common/jauge_noyau.hpp"
#include "ui/file/jobs/travail_fichier.hpp"

#include <QString>

#include <vector>

namespace veldarix::test {

// The answer of a user who goes on, to a dialogue of the messages fake given by its journal line:
// "Poursuivre" to a choice of buttons, "OK" to anything else.
QString poursuit(const QString& ligne);

// A gauge and what the pane does around a job.
class conduite_travail {
  public:
    conduite_travail();

    // Starts the job (already opened) and pumps until the pane has ended it; false on time out.
    bool execute(travail_fichier& travail);
    // Starts it without waiting, for tests that act during the job.
    void commence(travail_fichier& travail);
    bool attend_fin();

    essais::fil_factice fil;
    essais::messages_factices messages; // unscripted, it answers as a user who goes on (poursuit)
    std::vector<QString> dossiers_ouverts;
    jauge_noyau jauge;
    // Set in the firing where the pane ends the job; the pane unlocks there.
    bool fin_vue = false;
    std::vector<std::int64_t> pourcentages;
};

} // namespace veldarix::test
