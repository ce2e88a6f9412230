#pragma once
// The server engine: one file in (an instruction file from a client, an internal instruction from
// another instance, or a state file), its answer out. Returns an empty text when there is
// nothing to report, otherwise a French message for the caller to report.

#include "server/operations_fichiers.hpp"
#include "server/regard_fichier.hpp"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace veldarix::serveur {

// Processes the file for the processing origin (how the file came). At origin 4 (a test run) a
// success returns the process number as text.
QString serveur_traite_fi_tous(const QString& fichier, std::int64_t origine);
// The same for a path given as bytes, which may not be UTF-8.
QString serveur_traite_fi_tous(const QByteArray& chemin, std::int64_t origine);

// Files that the operator opens or drops: a failure goes to the single error window.
void serveur_traite_fi_operateur(const QString& fichier, std::int64_t origine);

// A file found by scanning: its native path, and the name its client gave it, which the messages,
// the log and the Errors folder use. A claimed file lies under a working name (see reclamation.hpp).
struct fichier_instructions {
    QByteArray chemin;
    QByteArray nom_client;
    bool reclame = false;
    // The look taken before the claim, if any: its descriptor and the reading it began serve, when the
    // path still leads to the file it opened, instead of opening the file again.
    regard_fichier* regard = nullptr;
};

struct issue_traitement {
    // Empty when there is nothing to report; for a file left for a later pass, why it waits, when that
    // is worth saying (it cannot be opened).
    QString rapport;
    bool plus_tard = false; // left for a later pass: empty, unreadable for now, or changed while read
};

// Processes a file found by scanning (origin 2). A claimed file whose answer is complete takes its
// "answered" working name before the answer takes its final name.
issue_traitement serveur_traite_fi_scrute(const fichier_instructions& fichier);

// A claimed file whose answer was complete when a server stopped: the answer takes its final name
// if it has not yet, and the file is removed. A file that cannot be read for now is left for a later
// pass, with its answer.
issue_traitement serveur_acheve_fi_repondu(const fichier_instructions& fichier);

} // namespace veldarix::serveur
