#include "affichage_relais.hpp"

#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// The address of a local socket: a path, or an abstract name when it starts with a null byte.
std::pair<sockaddr_un, socklen_t> adresse_locale(const QByteArray& nom) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
    return {adresse, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + nom.size())};
}

// Writes all the bytes, or fails.
bool ecrit_tout(int prise, const char* octets, ssize_t taille) {
    while (taille > 0) {
        const ssize_t ecrits = ::send(prise, octets, static_cast<std::size_t>(taille), MSG_NOSIGNAL);
        if (ecrits <= 0) {
            return false;
        }
        octets += ecrits;
        taille -= ecrits;
    }
    return true;
}

// Passes what one side has sent to the other: the bytes passed, none once either side has closed.
ssize_t passe(int de, int vers) {
    char octets[65536];
    const ssize_t lus = ::recv(de, octets, sizeof octets, 0);
    return lus > 0 && ecrit_tout(vers, octets, lus) ? lus : 0;
}

} // namespace

affichage_relais::affichage_relais(const QString& reel, humeur h) : reel_(reel), humeur_(h) {
    // Far from the numbers X servers take by themselves, and from those the tests name as displays
    // without a server; a number whose lock or socket file exists belongs to a server.
    for (int numero = 6791; numero < 6891 && nom_.isEmpty(); ++numero) {
        const QByteArray n = QByteArray::number(numero);
        if (QFileInfo::exists(QString::fromLatin1("/tmp/.X" + n + "-lock")) ||
            QFileInfo::exists(QString::fromLatin1("/tmp/.X11-unix/X" + n))) {
            continue;
        }
        const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto [adresse, taille] = adresse_locale(QByteArray(1, '\0') + "/tmp/.X11-unix/X" + n);
        if (::bind(prise, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0 &&
            ::listen(prise, 16) == 0) {
            ecoute_ = prise;
            nom_ = u':' + QString::fromLatin1(n);
        } else {
            ::close(prise);
        }
    }
    arret_ = ::eventfd(0, EFD_CLOEXEC);
    if (ecoute_ >= 0) {
        fil_ = std::thread([this] { relaie(); });
    }
}

affichage_relais::~affichage_relais() {
    if (fil_.joinable()) {
        ::eventfd_write(arret_, 1);
        fil_.join();
    }
    for (const paire& p : paires_) {
        ::close(p.client);
        ::close(p.serveur);
    }
    ::close(arret_);
    ::close(ecoute_);
}

bool affichage_relais::accepte(int client) {
    if (humeur_ == humeur::une_connexion_par_processus) {
        ucred qui{};
        socklen_t taille = sizeof qui;
        ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &qui, &taille);
        return processus_vus_.insert(qui.pid).second;
    }
    // The connection that comes during the reset is refused, and the reset is over.
    return !std::exchange(en_reinitialisation_, false);
}

void affichage_relais::relaie() {
    const QByteArray reel = "/tmp/.X11-unix/X" + reel_.mid(1).toLatin1();
    for (;;) {
        std::vector<pollfd> attentes{{arret_, POLLIN, 0}, {ecoute_, POLLIN, 0}};
        for (const paire& p : paires_) {
            attentes.push_back({p.client, POLLIN, 0});
            attentes.push_back({p.serveur, POLLIN, 0});
        }
        ::poll(attentes.data(), attentes.size(), -1);
        if (attentes[0].revents != 0) {
            return;
        }
        bool client_parti = false;
        for (std::size_t i = 0; i < paires_.size(); ++i) {
            paire& p = paires_[i];
            bool ouverte = attentes[2 + 2 * i].revents == 0 || passe(p.client, p.serveur) > 0;
            if (ouverte && attentes[3 + 2 * i].revents != 0) {
                ouverte = passe(p.serveur, p.client) > 0;
                p.admise = p.admise || ouverte;
            }
            if (!ouverte) {
                ::close(p.client);
                ::close(p.serveur);
                client_parti = client_parti || p.admise;
                p.client = -1;
            }
        }
        std::erase_if(paires_, [](const paire& p) { return p.client < 0; });
        if (client_parti &&
            std::none_of(paires_.begin(), paires_.end(), [](const paire& p) { return p.admise; })) {
            en_reinitialisation_ = true; // its last client has gone
        }
        if (attentes[1].revents != 0) {
            const int client = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            const int serveur = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const auto [adresse, taille] = adresse_locale(reel);
            if (accepte(client) &&
                ::connect(serveur, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0) {
                paires_.push_back({client, serveur, false});
            } else {
                ++refusees_;
                ::close(client);
                ::close(serveur);
            }
        }
    }
}
