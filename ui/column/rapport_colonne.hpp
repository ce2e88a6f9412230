#pragma once
// The texts of the column pane's final report: the heading, which names the job and also opens the
// pane's other messages, and the body: how long the job took and, per step or for the whole chain,
// how many rows it handled, whether the user cut it short, and how many were blank or in error.

#include <QString>

#include <cstdint>

namespace veldarix::colonne {

// "Transcrire une colonne, rapport final : " (a no-break space before the colon), the action in
// lower case and two line ends.
QString rapport_initie(const QString& action);

// The counters of the pane at the end of the job.
struct compteurs_rapport {
    QString action;
    std::int64_t importees = 0;
    std::int64_t importees_vierges = 0;
    bool import_restreint = false;
    std::int64_t transcrites = 0;
    std::int64_t transcrites_vierges = 0;
    std::int64_t transcrites_erreur = 0;
    std::int64_t exportees = 0;
    std::int64_t exportees_vierges = 0;
    std::int64_t exportees_erreur = 0;
};

// The body; duree is the job's working time as the stopwatch writes it ("2,3 secondes").
QString rapport_colonne(const compteurs_rapport& compteurs, const QString& duree);

} // namespace veldarix::colonne
