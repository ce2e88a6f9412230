#pragma once
// The watch on the Instructions folder. It wakes the scanning thread when something changes there
// (or when a stop is asked), names the files that changed, and tells of each file whether it may be
// read yet: never while a writer still has it open, where the kernel can tell (see
// ouvert_en_ecriture.hpp); otherwise at once when it arrived by a rename, after its close-of-write
// when it was written in place, and, when its arrival was not seen (a file found at start, events the
// kernel dropped, a folder without events), once its size and time have been stable for 100 ms.
//
// While the kernel watches the folder, its listing is read once the watch is set, and again only when
// the kernel has dropped events or stopped watching it, or when a pass was cut short; every other pass
// looks only at the files that events named. Where the kernel refuses to watch it (an account's inotify
// instances or watches all used), or stops watching it, the folder is listed again about once a second
// whenever it changed, and the watch is tried again now and then. On a network file system, where the
// kernel does not tell the changes made from another machine, the folder is never watched: it is listed
// so from the start; and so from then on on a file system that no list names, once the folder has changed
// (its modification time) with no event telling it.
//
// The kernel watches a folder, not a path: each pass (about once a second at least) checks that the
// folder at the path, and the server folder that holds it, are still the ones the watch was set for. One
// moved in their place, or a file system mounted over them, is watched instead and listed.
//
// A file waits for a later pass in one of two ways. One that waits for a change of its own (empty, not
// begun, closed to the server by its rights) costs nothing while the folder is watched: its next change
// names it. One held by its writer (whose close may reach the kernel through another folder, a hard
// link's, which tells this one nothing), or that met a passing failure (a disk error, descriptors all
// used, a rename refused), is looked at again after a delay that grows while the file stays as it was,
// up to a minute; so is every waiting file of a folder without a watch. A change its events name (a close
// after writing among them), or, without events, a new file in its place, brings it back at once.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace veldarix::serveur {

// Whether the scanning reads a file of that name: a client's name (one that begins with neither "." nor
// "_"), or one of the server's working names (see reclamation.hpp). No other name costs it anything.
bool nom_lu_par_la_scrutation(QByteArrayView nom);

class veille_instructions {
  public:
    using horloge = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds stabilite{100};
    static constexpr std::chrono::milliseconds relance{1000};
    static constexpr std::chrono::milliseconds attente_maximale{60000};
    static constexpr std::chrono::milliseconds reessai_surveillance{10000};
    static constexpr std::chrono::milliseconds grain_des_dates{2000};

    // How a file left for later waits: for a change of its own, or to be tried again.
    enum class attente { changement, reessai };

    // The descriptor that a stop request makes readable (or -1); it stays the caller's.
    explicit veille_instructions(int arret);
    ~veille_instructions();
    veille_instructions(const veille_instructions&) = delete;
    veille_instructions& operator=(const veille_instructions&) = delete;

    // Takes in the changes seen since the last call; then watches the folder (again when another folder
    // took its path or the server folder's since, or, when the kernel refused, once the time to try again
    // has come), or, while it watches it, checks its time against them. An empty path stops watching.
    void surveille(const QByteArray& dossier);
    // Why the kernel refused to watch the folder the last time it was asked (an errno), or 0.
    int refus_de_surveillance() const { return refus_; }
    // Whether, since the last call, the folder at the path was found to be another than the one watched,
    // which the kernel does not tell.
    bool remplacement_constate() { return std::exchange(remplace_, false); }
    // Whether the folder changed with no event telling it: it is watched no more, and listed whenever it
    // changes.
    bool changements_non_signales() const { return non_signales_; }
    // Takes in the changes seen since the last call.
    void lit_evenements();

    // Whether the pass is to look at the folder itself: to read its listing at once, or, without a watch,
    // to see whether it changed.
    bool dossier_a_regarder() const { return relire_listing_ || surveillance_ < 0; }
    // Whether the pass is to read the listing (see above), the folder being in that state, as the
    // descriptor it is to be read through tells. Without a watch, an unchanged folder is read again only
    // until two listings 2 s apart found it so: a file system's time may hold changes made within that
    // much of each other.
    bool listing_a_lire(const struct stat& dossier) const;
    // The listing was read, with the folder in that state: the files it does not hold are forgotten,
    // and so is what events named before. A change of the folder that no event told is judged then.
    void listing_lu(const QSet<QByteArray>& presents, const struct stat& dossier,
                    horloge::time_point maintenant);
    // The listing is to be read at the next pass, whatever the folder's state: a pass stopped before its end.
    void relira_le_listing() { relire_listing_ = true; }
    // The files to look at in a pass that reads no listing: those events named, those whose state was
    // settling, and those whose delay has ended; `prochain_regard` is brought forward to the end of the
    // other delays.
    std::vector<QByteArray> a_examiner(horloge::time_point maintenant, horloge::time_point& prochain_regard);
    // Forgets everything of a file gone from the folder.
    void oublie(const QByteArray& nom);
    // Whether the file of that name was seen arriving complete (renamed into the folder, or closed
    // after writing) and has not changed since, as far as the events tell.
    bool arrive_complet(const QByteArray& nom) const;

    // Whether the file of that name, in that state, may be read now; `ouvert_en_ecriture` asks whether
    // a writer still has it open, only once the events and the time have said yes. When the file may
    // not be read, and only time will tell, `prochain_regard` is brought forward to when to look again.
    bool pret(const QByteArray& nom, const struct stat& etat, horloge::time_point maintenant,
              horloge::time_point& prochain_regard, const std::function<bool()>& ouvert_en_ecriture);

    // Leaves the file for later: to be tried again after a second, or twice as long as the last time, up
    // to a minute, when it is as it was then; or until it changes. The server's own renames (a claim
    // given back, a link undone), which make it leave and arrive again, change nothing of it.
    void reporte(const QByteArray& nom, horloge::time_point maintenant, attente a = attente::reessai);
    // The same for a file whose state was just taken.
    void reporte(const QByteArray& nom, horloge::time_point maintenant, const struct stat& etat,
                 attente a = attente::reessai);
    // Leaves a file that the server has not renamed until it changes: in a watched folder, its next
    // change names it, and nothing is kept of it meanwhile.
    void attend_un_changement(const QByteArray& nom, horloge::time_point maintenant, const struct stat& etat);
    // Whether the file of that name is still left for later (then `prochain_regard` is brought forward
    // to the end of its delay); asks nothing of the file system unless it may have changed. `inode`: the
    // file's as the listing gives it, or 0.
    bool encore_reporte(const QByteArray& nom, horloge::time_point maintenant,
                        horloge::time_point& prochain_regard, ino_t inode = 0);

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
        attente comment = attente::reessai;
        // An event named it since it was left.
        bool nomme = false;
    };
    // The folders a watch stands for: the folder and the server folder that holds it.
    struct identite {
        dev_t peripherique = 0;
        ino_t inode = 0;
        dev_t peripherique_principal = 0;
        ino_t inode_principal = 0;
        bool operator==(const identite& autre) const = default;
    };
    // The folder as the last listing found it, before reading it.
    struct etat_dossier {
        dev_t peripherique = 0;
        ino_t inode = 0;
        timespec modification{};
        timespec changement{};
        bool operator==(const etat_dossier& autre) const;
    };
    // The folder's and its server folder's, with the folder's state in `etat`; none when either cannot be
    // had.
    static std::optional<identite> identite_de(const QByteArray& dossier, struct stat& etat);
    // Whatever was seen of another folder is worth nothing now.
    void change_de_dossier(const QByteArray& dossier, const std::optional<identite>& vue);
    // While watched: the folder's modification time against the events read since the last check.
    void controle_la_date(const timespec& modification);
    void rejuge_chaque_fichier();
    // The events may have been lost: whatever they did not say is asked of the file system.
    void oublie_les_evenements();
    void nomme(const QByteArray& nom);
    void laisse(const QByteArray& nom, horloge::time_point maintenant, const etat_vu& etat, attente a);
    // Whether the file waits for a change of its own, without a delay: while the folder is watched.
    bool sans_delai(const report& r) const;
    // The file's state now; that of no file when it cannot be had.
    etat_vu etat_de(const QByteArray& nom) const;
    static etat_vu etat_vu_de(const struct stat& etat);
    static etat_dossier etat_dossier_de(const struct stat& etat);

    int arret_;
    int inotify_ = -1;
    int surveillance_ = -1;
    int refus_ = 0;
    // On a network file system: never watched.
    bool sur_un_reseau_ = false;
    // Changed with no event telling it: never watched again.
    bool non_signales_ = false;
    std::optional<identite> identite_;
    bool remplace_ = false;
    // While watched: the folder's modification time at the last check, whether events came since, and
    // whether that check found a change that none had told (its event may have been on its way: the
    // listing read meanwhile waits for every change under way, and the events read after it tell).
    std::optional<timespec> date_connue_;
    bool annonce_ = false;
    bool a_confirmer_ = false;
    horloge::time_point prochain_essai_{};
    QByteArray dossier_;
    bool relire_listing_ = true;
    etat_dossier liste_{};
    // When a listing first found the folder in that state, and whether one found it so again long enough
    // after.
    horloge::time_point liste_depuis_{};
    bool liste_confirme_ = false;
    QHash<QByteArray, suivi> fichiers_;
    // Kept apart from what the events say, which only mark them to be checked.
    QHash<QByteArray, report> reportes_;
    // Named by events since the last pass, in their order.
    std::vector<QByteArray> nommes_;
    QSet<QByteArray> deja_nommes_;
    // Whose state was settling at the last pass.
    QSet<QByteArray> a_revoir_;
};

} // namespace veldarix::serveur
