#include "app/affichage.hpp"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QStringList>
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

// The platforms Qt tries in turn: those that QT_QPA_PLATFORM names ("xcb:option" is "xcb") or, without
// it, Wayland's first in a session that says it is Wayland's, then X's.
QList<QByteArray> plateformes_essayees() {
    QList<QByteArray> plateformes;
    for (const QByteArray& plateforme : qgetenv("QT_QPA_PLATFORM").split(';')) {
        if (const QByteArray nom = plateforme.split(':').first().trimmed(); !nom.isEmpty()) {
            plateformes << nom;
        }
    }
    if (plateformes.isEmpty()) {
        if (qgetenv("XDG_SESSION_TYPE") == "wayland") {
            plateformes << "wayland";
        }
        plateformes << "xcb";
    }
    return plateformes;
}

// Qt's Wayland platform lies where Qt looks for its platforms. The program does not bring it: without it,
// a Wayland compositor is no display for this program, whatever it answers.
bool plateforme_wayland_installee() {
    QStringList dossiers =
        qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString& dossier : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts)) {
        dossiers << dossier + QStringLiteral("/platforms");
    }
    dossiers << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& dossier : dossiers) {
        if (!QDir(dossier).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty()) {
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
    for (const QByteArray& plateforme : plateformes_essayees()) {
        if (plateforme == "xcb") {
            if (!x.isEmpty() && serveur_x_repond_a(x)) {
                return true;
            }
        } else if (plateforme.startsWith("wayland")) {
            if (!wayland.isEmpty() && plateforme_wayland_installee() && compositeur_wayland_repond(wayland)) {
                return true;
            }
        } else {
            return true; // offscreen, minimal, vnc, a frame buffer...: no display server needed
        }
    }
    return false;
}

} // namespace veldarix::app
