#pragma once
// The scanning thread: watches the Instructions folder and hands every file a client drops there
// to the engine, once the file is complete and after claiming it. One thread per process, started
// once.

#include "server/recherche_ordres.hpp"
#include "server/regard_fichier.hpp"
#include "server/veille_instructions.hpp"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <chrono>
#include <sys/stat.h>
#include <vector>

namespace veldarix::serveur {

// Starts the scanning thread unless this process already started one.
void serveur_run_en_thread();

// Asks the thread to stop (waking it from its pauses) and waits for it at most the given time.
// True when it has stopped; the scan-in-progress flag is false on every exit of the thread.
bool serveur_arrete_scan(std::chrono::milliseconds limite);

// Reports the error of one file found by scanning: stamped, logged and shown as the server
// settings say.
void rapporte_erreur_scrutation(const QString& texte);

// What the scanning thread runs; tests drive one directly.
class scrutateur {
  public:
    // The descriptor that a stop request makes readable (or -1); it stays the caller's.
    explicit scrutateur(int arret = -1);

    // One pass over the files of the Instructions folder that changed since the last one, or over all
    // of them when its listing is to be read (see veille_instructions.hpp): claimed files first (those
    // a stopped server left, or the one that blocked the server), then the clients' files that are
    // complete. Returns how long the thread may wait for a change before the next pass.
    std::chrono::milliseconds serveur_scan_mono_dossier_instructions();

    // One turn of the thread: a pass and its wait; while the server is blocked, the internal
    // instructions, and the wait for the operator's unblocking or, with no operator, a retry of what
    // blocked every few seconds.
    void cycle();

    static constexpr std::chrono::milliseconds intervalle_reessai{2000};

  private:
    // A name of the folder as the file system holds it (any bytes but "/"), with the type of file and the
    // inode that the listing gives (DT_UNKNOWN and 0 for a name that an event gave).
    struct entree {
        QByteArray nom;
        unsigned char type;
        ino_t inode;
    };
    // Reads the listing of the folder when the watch asks for it (see veille_instructions.hpp): true when
    // it read it whole into `entrees`. When it cannot be read, says so once, and obeys the internal
    // instructions, which it finds by their name.
    bool liste(const QByteArray& dossier, std::vector<entree>& entrees);
    void examine(const QByteArray& dossier, const entree& e);
    // Whether the file is to be read in this pass: complete (see veille_instructions) and, for a
    // client's file not claimed yet, begun.
    bool a_lire(const QByteArray& nom, regard_fichier& regard, const struct stat& etat, bool reclame);
    void rapporte(const QString& texte);
    // Leaves the file of that name for a later pass, and says why once while it stays (nothing to
    // say when the reason is empty).
    void laisse(const QByteArray& nom, const QString& raison,
                veille_instructions::attente attente = veille_instructions::attente::reessai);
    // Says why the file of that name is left, once while it stays (nothing when the reason is empty).
    void signale_une_fois(const QByteArray& nom, const QString& raison);
    // Says once that the server folder, seen before, is gone.
    void signale_disparition();
    // Obeys the orders of this account's launches that wait under their own name and, when `lister`, under
    // the names with a random part that a listing finds (see recherche_ordres.hpp).
    void obeit_aux_instructions_internes(bool lister);
    void reessaie_apres_blocage();

    veille_instructions veille_;
    recherche_ordres recherche_ordres_;
    veille_instructions::horloge::time_point prochain_regard_{};
    bool alias_signale_ = false;
    // Said once: the folder is looked at now and then, the kernel refusing to watch it.
    bool sondage_signale_ = false;
    // Said once: the folder is looked at now and then, its changes coming with no event.
    bool non_signales_signales_ = false;
    // Said once while it lasts: the listing of the folder cannot be read.
    bool listing_impossible_signale_ = false;
    // Files left for later whose reason was said, while they stay.
    QSet<QByteArray> laisses_signales_;
    bool principal_vu_ = false;
    bool disparition_signalee_ = false;
    // Said once while it lasts: another process holds the session at the lock file's path.
    bool session_ailleurs_signalee_ = false;
    // While the same obstacle keeps blocking a retry, its report is not repeated.
    bool en_reessai_ = false;
    QString rapport_du_blocage_;
    veille_instructions::horloge::time_point prochain_reessai_{};
};

} // namespace veldarix::serveur
