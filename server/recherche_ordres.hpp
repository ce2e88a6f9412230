#pragma once
// Where the orders of this account's launches wait in Instructions while no pass reads the folder (a
// blocked server): under their own name, and under the names with a random part that an order takes when
// something else bears its own (see ordres_internes.hpp). The folder is listed for the latter only when it
// may have changed since it was last listed, and at most once a second: a folder where clients keep
// dropping requests costs a blocked server one listing a second, an idle one none.

#include <QByteArray>

#include <chrono>
#include <ctime>
#include <sys/types.h>
#include <vector>

namespace veldarix::serveur {

class recherche_ordres {
  public:
    using horloge = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds intervalle{1000};
    // A file system's times may hold two changes made within that much of each other.
    static constexpr std::chrono::seconds grain_des_dates{2};

    // The names to look at in the folder now: the orders' own name and, when the folder is listed, those
    // with a random part found there.
    std::vector<QByteArray> noms(const QByteArray& dossier, horloge::time_point maintenant);

  private:
    // Whether the folder, in that state, may hold names that the last listing did not find.
    bool a_lister(dev_t peripherique, ino_t inode, const timespec& modification) const;

    bool liste_ = false;
    horloge::time_point liste_a_{};
    timespec liste_a_date_{};
    dev_t peripherique_ = 0;
    ino_t inode_ = 0;
    timespec modification_{};
};

} // namespace veldarix::serveur
