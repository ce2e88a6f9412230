#pragma once
// The watch on the Instructions folder. It wakes the scanning thread when something changes there
// (or when a stop is asked), and tells of each file whether it may be read yet: never while a writer
// still has it open, where the kernel can tell (see ouvert_en_ecriture.hpp); otherwise at once when it
// arrived by a rename, after its close-of-write when it was written in place, and, when its arrival
// was not seen (a file found at start, events the kernel dropped, a network file system that sends
// none), once its size and time have been stable for 100 ms. Without a change, the folder is looked
// at again once a second.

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

    // The descriptor that a stop request makes readable (or -1); it stays the caller's.
    explicit veille_instructions(int arret);
    ~veille_instructions();
    veille_instructions(const veille_instructions&) = delete;
    veille_instructions& operator=(const veille_instructions&) = delete;

    // Watches the folder (again when it was replaced since); an empty path stops watching.
    void surveille(const QByteArray& dossier);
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

    // A file left for later is not looked at again before the next second, whatever its events say:
    // the server's own renames (a claim given back, a link undone) make it leave and arrive again.
    void reporte(const QByteArray& nom, horloge::time_point maintenant);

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
    void rejuge_chaque_fichier();

    int arret_;
    int inotify_ = -1;
    int surveillance_ = -1;
    QByteArray dossier_;
    QHash<QByteArray, suivi> fichiers_;
    // Kept apart from what the events say, which they never touch.
    QHash<QByteArray, horloge::time_point> pas_avant_;
};

} // namespace veldarix::serveur
