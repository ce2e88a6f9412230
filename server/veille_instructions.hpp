#pragma once
// The watch on the Instructions folder. It wakes the scanning thread when something changes there
// (or when a stop is asked), and tells of each file whether it may be read yet: never while a writer
// still has it open, where the kernel can tell (see ouvert_en_ecriture.hpp); otherwise at once when it
// arrived by a rename, after its close-of-write when it was written in place, and, when its arrival
// was not seen (a file found at start, events the kernel dropped, a network file system that sends
// none), once its size and time have been stable for 100 ms. Without a change, the folder is looked
// at again once a second. Where the kernel refuses to watch the folder (an account's inotify
// instances or watches all used), or stops watching it, the folder is only looked at, as one that
// sends no events, and the watch is tried again now and then.
//
// A file left for later is not opened again before its delay ends, which grows while the file stays
// as it was, unless it changes meanwhile: a change its events name, or, without events, one its state
// shows (inode, size, time of modification, owner and rights).

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace veldarix::serveur {

class veille_instructions {
  public:
    using horloge = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds stabilite{100};
    static constexpr std::chrono::milliseconds relance{1000};
    static constexpr std::chrono::milliseconds attente_maximale{60000};
    static constexpr std::chrono::milliseconds reessai_surveillance{10000};

    // The descriptor that a stop request makes readable (or -1); it stays the caller's.
    explicit veille_instructions(int arret);
    ~veille_instructions();
    veille_instructions(const veille_instructions&) = delete;
    veille_instructions& operator=(const veille_instructions&) = delete;

    // Watches the folder (again when it was replaced since, or, when the kernel refused, once the
    // time to try again has come); an empty path stops watching.
    void surveille(const QByteArray& dossier);
    // Why the kernel refused to watch the folder the last time it was asked (an errno), or 0.
    int refus_de_surveillance() const { return refus_; }
    // Takes in the changes seen since the last call.
    void lit_evenements();
    // Forgets the files that are no longer in the folder (and their delays).
    void garde_seulement(const QSet<QByteArray>& presents);
    // Whether the file of that name was seen arriving complete (renamed into the folder, or closed
    // after writing) and has not changed since, as far as the events tell.
    bool arrive_complet(const QByteArray& nom) const;

    // Whether the file of that name, in that state, may be read now; `ouvert_en_ecriture` asks whether
    // a writer still has it open, only once the events and the time have said yes. When the file may
    // not be read, and only time will tell, `prochain_regard` is brought forward to when to look again.
    bool pret(const QByteArray& nom, const struct stat& etat, horloge::time_point maintenant,
              horloge::time_point& prochain_regard, const std::function<bool()>& ouvert_en_ecriture);

    // Leaves the file for later: for a second, or twice as long as the last time, up to a minute,
    // when it is as it was then. The server's own renames (a claim given back, a link undone), which
    // make it leave and arrive again, change nothing of it.
    void reporte(const QByteArray& nom, horloge::time_point maintenant);
    // The same for a file whose state was just taken.
    void reporte(const QByteArray& nom, horloge::time_point maintenant, const struct stat& etat);
    // Whether the file of that name is still left for later (then `prochain_regard` is brought forward
    // to the end of its delay); asks nothing of the file system unless it may have changed.
    bool encore_reporte(const QByteArray& nom, horloge::time_point maintenant,
                        horloge::time_point& prochain_regard);

    // Waits for a change in the folder, a stop request or the end of the time.
    void attend(std::chrono::milliseconds duree);

  private:
    enum class arrivee { inconnue, creee, en_ecriture, complete };
    struct suivi {
        arrivee comment = arrivee::inconnue;
        off_t taille = -1;
        timespec modification{};
        horloge::time_point stable_depuis{};
    };
    // What tells a file left for later from the one that takes its place or changes.
    struct etat_vu {
        ino_t inode = 0;
        off_t taille = -1;
        timespec modification{};
        uid_t proprietaire = 0;
        gid_t groupe = 0;
        mode_t mode = 0;
        bool operator==(const etat_vu& autre) const;
    };
    struct report {
        horloge::time_point pas_avant{};
        horloge::duration delai{};
        etat_vu etat;
        // An event named it since it was left.
        bool nomme = false;
    };
    void rejuge_chaque_fichier();
    // The events may have been lost: whatever they did not say is asked of the file system.
    void oublie_les_evenements();
    void laisse(const QByteArray& nom, horloge::time_point maintenant, const etat_vu& etat);
    // The file's state now; that of no file when it cannot be had.
    etat_vu etat_de(const QByteArray& nom) const;
    static etat_vu etat_vu_de(const struct stat& etat);

    int arret_;
    int inotify_ = -1;
    int surveillance_ = -1;
    int refus_ = 0;
    horloge::time_point prochain_essai_{};
    QByteArray dossier_;
    QHash<QByteArray, suivi> fichiers_;
    // Kept apart from what the events say, which only mark them to be checked.
    QHash<QByteArray, report> reportes_;
};

} // namespace veldarix::serveur
