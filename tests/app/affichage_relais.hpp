#pragma once
// An X display that the test serves in front of a real one, to play the moods of an X server: each
// connection it accepts is relayed byte for byte to the real display; each one it refuses is closed
// before the server's greeting, as an X server closes the connections that come while it resets.

#include <QString>

#include <atomic>
#include <set>
#include <sys/types.h>
#include <thread>
#include <vector>

class affichage_relais {
  public:
    enum class humeur {
        // Each process's first connection is accepted and its next ones refused: a display that lets a
        // check in, and not the connection that follows it.
        une_connexion_par_processus,
        // A server left without a client resets, and refuses the connection that comes meanwhile; it
        // starts so, as one whose last client has just gone. A connection is a client once the server
        // has answered its setup: one closed before (a mere look at the socket) leaves no trace.
        reinitialise_sans_client,
    };

    // Relays to the display named (":N", served on this machine).
    affichage_relais(const QString& reel, humeur h);
    ~affichage_relais();
    affichage_relais(const affichage_relais&) = delete;
    affichage_relais& operator=(const affichage_relais&) = delete;

    // The display it serves (":N"); empty when it could not listen.
    const QString& nom() const { return nom_; }
    // The connections refused so far.
    int refusees() const { return refusees_; }

  private:
    bool accepte(int client);
    void relaie();

    QString reel_;
    humeur humeur_;
    QString nom_;
    int ecoute_ = -1;
    int arret_ = -1; // an eventfd that wakes the relay to stop it
    std::atomic<int> refusees_ = 0;
    std::set<pid_t> processus_vus_;
    bool en_reinitialisation_ = true;
    struct paire {
        int client;
        int serveur; // the connection to the real display
        bool admise; // the real display has answered its setup
    };
    std::vector<paire> paires_;
    std::thread fil_;
};
