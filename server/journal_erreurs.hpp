#pragma once
// The server error log "Veldarix_Server_Errors.txt" and the list of the error window: the errors
// deposited by any instance are merged into the log and the list, the log is trimmed to the kept
// count at quit, and can be cleared. Entries are a stamp line ("@" first) and its message lines.

#include <QString>
#include <QVector>

#include <cstdint>

namespace veldarix::serveur {

struct ligne_journal {
    QString texte;       // without the "@" of a stamp line
    std::int64_t numero; // the entry's number for a stamp line, 0 for a message line
    bool est_horodatage() const { return numero != 0; }
};

class journal_erreurs {
  public:
    // One attempt at the deposit mutex; merges when it is had. Main thread.
    void lb_erreurs_maj_demande();
    // Loads the log once, then merges the deposit file into the log and the list. The caller
    // holds the deposit mutex. True when rows were added from a file read to its end.
    bool lb_erreurs_maj_reelle();
    // Deletes the log (the deposit mutex permitting) and empties the list.
    void supprime_erreurs();
    // At quit: keeps only the kept count of newest entries in the log (the deposit mutex permitting,
    // tried that many times).
    void purge_surplus_erreurs(std::int64_t tentatives = 50);

    const QVector<ligne_journal>& lignes() const { return lignes_; }
    std::int64_t nb_erreurs() const { return nb_erreurs_; }

  private:
    void ajoute(const QString& ligne);
    QVector<ligne_journal> lignes_;
    std::int64_t nb_erreurs_ = 0;
    bool listbox_initialisee_ = false;
};

// Removes the temporary files that a rewrite of the log or of the deposit left when its process was
// killed midway. They are written only under the deposit mutex: once it is had, every one found is
// such a leftover. Nothing else of the folder is touched.
void retire_temporaires_abandonnes();

// A server without an error window: when errors were deposited, merges them into the log and keeps
// the log to the kept count, with that many tries at the deposit mutex. Nothing is held between
// calls, so memory does not grow with the log.
void fusionne_journal_sans_fenetre(std::int64_t tentatives);

} // namespace veldarix::serveur
