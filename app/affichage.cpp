#include "app/affichage.hpp"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace veldarix::app {
namespace {

// True when QT_QPA_PLATFORM names, among the platforms Qt tries in turn, one that draws without a
// display server (offscreen, minimal, vnc, a frame buffer...): Qt then opens its windows whatever the
// display named.
bool plateforme_sans_serveur() {
    for (const QByteArray& plateforme : qgetenv("QT_QPA_PLATFORM").split(';')) {
        const QByteArray nom = plateforme.split(':').first().trimmed(); // "xcb:option" is "xcb"
        if (!nom.isEmpty() && nom != "xcb" && !nom.startsWith("wayland")) {
            return true;
        }
    }
    return false;
}

// The Wayland compositor named (a socket of the runtime folder, or an absolute path) takes a connection.
bool compositeur_wayland_repond(const QByteArray& nom) {
    QByteArray chemin = nom;
    if (!nom.startsWith('/')) {
        const QByteArray execution = qgetenv("XDG_RUNTIME_DIR");
        if (execution.isEmpty()) {
            return false;
        }
        chemin = execution + '/' + nom;
    }
    sockaddr_un adresse{};
    if (static_cast<std::size_t>(chemin.size()) >= sizeof adresse.sun_path) {
        return false;
    }
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.constData(), static_cast<std::size_t>(chemin.size()));
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prise < 0) {
        return false;
    }
    const bool repond = ::connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(prise);
    return repond;
}

// The X server named by DISPLAY accepts this client and has the screen it names (":0.3" names the
// fourth), its address and authorisation read as Qt's own connection reads them: by the X protocol
// library, loaded for the question and unloaded after it. Qt refuses a screen that the server lacks.
bool serveur_x_repond(const QByteArray& affichage) {
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xcb == nullptr) {
        return false; // Qt's X platform cannot run without it either
    }
    using connecte = void* (*)(const char* affichage, int* ecran);
    using en_erreur = int (*)(void* connexion);
    using deconnecte = void (*)(void* connexion);
    using description = const void* (*)(void* connexion);
    using nombre_ecrans = int (*)(const void* description);
    const auto xcb_connect = reinterpret_cast<connecte>(::dlsym(xcb, "xcb_connect"));
    const auto xcb_connection_has_error =
        reinterpret_cast<en_erreur>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto xcb_disconnect = reinterpret_cast<deconnecte>(::dlsym(xcb, "xcb_disconnect"));
    const auto xcb_get_setup = reinterpret_cast<description>(::dlsym(xcb, "xcb_get_setup"));
    const auto xcb_setup_roots_length =
        reinterpret_cast<nombre_ecrans>(::dlsym(xcb, "xcb_setup_roots_length"));
    bool repond = false;
    if (xcb_connect != nullptr && xcb_connection_has_error != nullptr && xcb_disconnect != nullptr &&
        xcb_get_setup != nullptr && xcb_setup_roots_length != nullptr) {
        // Never null: a connection that failed is an object in error. The library refuses a screen
        // number past the server's screens, but not a negative one (":0.-1").
        int ecran = -1;
        void* connexion = xcb_connect(affichage.constData(), &ecran);
        repond = xcb_connection_has_error(connexion) == 0 && ecran >= 0 &&
                 ecran < xcb_setup_roots_length(xcb_get_setup(connexion));
        xcb_disconnect(connexion);
    }
    ::dlclose(xcb);
    return repond;
}

// The X server's answer for the display named, asked once for it.
bool serveur_x_repond_a(const QByteArray& affichage) {
    static std::mutex verrou;
    static QByteArray demande;
    static std::optional<bool> reponse;
    std::lock_guard garde(verrou);
    if (!reponse || demande != affichage) {
        demande = affichage;
        reponse = serveur_x_repond(affichage);
    }
    return *reponse;
}

} // namespace

bool affichage_disponible() {
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x.isEmpty() && wayland.isEmpty()) {
        return false;
    }
    return plateforme_sans_serveur() || (!wayland.isEmpty() && compositeur_wayland_repond(wayland)) ||
           (!x.isEmpty() && serveur_x_repond_a(x));
}

} // namespace veldarix::app
