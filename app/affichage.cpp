#include "app/affichage.hpp"

#include "app/evenements_sans_fenetre.hpp"
#include "instantane/ecriture_descripteur.hpp"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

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

// A stream socket of this machine takes a connection at the address given: a path, or an abstract
// name when it starts with a null byte.
bool prise_locale_repond(const QByteArray& nom) {
    sockaddr_un adresse{};
    if (static_cast<std::size_t>(nom.size()) >= sizeof adresse.sun_path) {
        return false;
    }
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prise < 0) {
        return false;
    }
    const auto taille = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + nom.size());
    const bool repond = ::connect(prise, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0;
    ::close(prise);
    return repond;
}

// The Wayland compositor named (a socket of the runtime folder, or an absolute path) takes a connection.
bool compositeur_wayland_repond(const QByteArray& nom) {
    if (nom.startsWith('/')) {
        return prise_locale_repond(nom);
    }
    const QByteArray execution = qgetenv("XDG_RUNTIME_DIR");
    return !execution.isEmpty() && prise_locale_repond(execution + '/' + nom);
}

// The X protocol library's connection that answered the question, kept open with the library until it
// is let go.
struct connexion_x {
    void* bibliotheque = nullptr;
    void* connexion = nullptr;
    void (*xcb_disconnect)(void* connexion) = nullptr;

    void ferme() {
        if (connexion != nullptr) {
            xcb_disconnect(connexion);
        }
        if (bibliotheque != nullptr) {
            ::dlclose(bibliotheque);
        }
        *this = {};
    }
};

// The X server of a display of this machine (":0", "unix:0") takes connections on its socket, abstract
// or in the file system, as the X protocol library tries them: a server is there, even one that has
// just refused a client.
bool serveur_x_local_ecoute(int (*xcb_parse_display)(const char*, char**, int*, int*),
                            const QByteArray& affichage) {
    char* hote = nullptr;
    int numero = 0;
    if (xcb_parse_display(affichage.constData(), &hote, &numero, nullptr) == 0) {
        return false;
    }
    const bool local = hote[0] == '\0' || std::strcmp(hote, "unix") == 0;
    std::free(hote);
    const QByteArray prise = "/tmp/.X11-unix/X" + QByteArray::number(numero);
    return local && (prise_locale_repond('\0' + prise) || prise_locale_repond(prise));
}

// What the X protocol library writes on descriptor 2 while it connects, taken aside in a file of memory.
// The library writes there itself the reason an X server gives when it refuses a client (a wrong
// authorisation, most often), and then reports the connection as failed, as it reports one closed by a
// server that resets: only that reason tells the two apart.
class ecrits_de_la_connexion {
  public:
    ecrits_de_la_connexion() {
        const int fichier = ::memfd_create("veldarix-connexion-x", MFD_CLOEXEC);
        // Above 2, should a closed standard error have left its number to the file.
        fichier_ = fichier < 0 ? -1 : ::fcntl(fichier, F_DUPFD_CLOEXEC, 3);
        if (fichier >= 0) {
            ::close(fichier);
        }
        erreur_standard_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        erreur_standard_fermee_ = erreur_standard_ < 0 && errno == EBADF;
        if (fichier_ >= 0 && (erreur_standard_ >= 0 || erreur_standard_fermee_)) {
            ::dup2(fichier_, STDERR_FILENO);
        } else {
            rend_erreur_standard();
        }
    }
    ~ecrits_de_la_connexion() { rend(); }
    ecrits_de_la_connexion(const ecrits_de_la_connexion&) = delete;
    ecrits_de_la_connexion& operator=(const ecrits_de_la_connexion&) = delete;

    // Standard error as it was, and what was written meanwhile.
    QByteArray rend() {
        if (fichier_ < 0) {
            return {};
        }
        rend_erreur_standard();
        QByteArray ecrits;
        char bloc[512];
        for (ssize_t lus; (lus = ::pread(fichier_, bloc, sizeof bloc, ecrits.size())) > 0;) {
            ecrits.append(bloc, lus);
        }
        ::close(std::exchange(fichier_, -1));
        return ecrits;
    }

  private:
    void rend_erreur_standard() {
        if (erreur_standard_ >= 0) {
            ::dup2(erreur_standard_, STDERR_FILENO);
            ::close(std::exchange(erreur_standard_, -1));
        } else if (std::exchange(erreur_standard_fermee_, false)) {
            ::close(STDERR_FILENO);
        }
    }

    int fichier_ = -1;
    int erreur_standard_ = -1;
    bool erreur_standard_fermee_ = false;
};

// The file of authorisations that the X protocol library presents to a server, as it finds it, and how
// it was found.
struct fichier_autorisations {
    QString chemin; // empty: none (no XAUTHORITY, no HOME)
    QString origine;
};

fichier_autorisations fichier_autorisations_x() {
    if (const QString fichier = qEnvironmentVariable("XAUTHORITY"); !fichier.isEmpty()) {
        return {fichier, QStringLiteral("(variable XAUTHORITY)")};
    }
    const QString maison = qEnvironmentVariable("HOME");
    if (maison.isEmpty()) {
        return {};
    }
    return {QDir::cleanPath(maison + QStringLiteral("/.Xauthority")),
            QStringLiteral("(par défaut, sans variable XAUTHORITY)")};
}

// Why the library found no authorisation to present in the file, or nothing when it could read it.
QString fichier_sans_autorisation(const QString& chemin) {
    const int fichier = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    char octet = 0;
    if (fichier >= 0 && ::read(fichier, &octet, 1) >= 0) {
        ::close(fichier);
        return {};
    }
    const int raison = errno;
    if (fichier >= 0) {
        ::close(fichier);
    }
    return raison == ENOENT ? QStringLiteral("n'existe pas")
                            : QStringLiteral("n'a pas pu être lu («\u00A0%1\u00A0»)")
                                  .arg(QString::fromLocal8Bit(std::strerror(raison)));
}

// Said once, at the refusal: the display answered, and would not have this client.
void dit_refus(const QByteArray& affichage, const QByteArray& raison) {
    const fichier_autorisations fichier = fichier_autorisations_x();
    QString presentee = QStringLiteral(".");
    if (!fichier.chemin.isEmpty()) {
        const QString nom = QDir::toNativeSeparators(fichier.chemin);
        const QString sans = fichier_sans_autorisation(fichier.chemin);
        presentee = sans.isEmpty()
                        ? QStringLiteral("\u00A0; Veldarix lui a présenté l'autorisation d'accès du fichier "
                                         "«\u00A0%1\u00A0» %2.")
                              .arg(nom, fichier.origine)
                        : QStringLiteral("\u00A0; Veldarix n'avait aucune autorisation d'accès à lui "
                                         "présenter\u00A0: le fichier «\u00A0%1\u00A0» %2 %3.")
                              .arg(nom, fichier.origine, sans);
    }
    ecrit_erreur_standard(
        QStringLiteral("l'affichage «\u00A0%1\u00A0» a refusé la connexion de Veldarix («\u00A0%2\u00A0»)")
            .arg(QString::fromLocal8Bit(affichage), QString::fromLocal8Bit(raison.trimmed())) +
        presentee);
}

// The X server named by DISPLAY accepts this client and has the screen it names (":0.3" names the
// fourth), its address and authorisation read as Qt's own connection reads them: by the X protocol
// library, loaded for the question. Qt refuses a screen that the server lacks. The connection that
// answered yes is left open in `reponse`, the others are closed. A server that refuses the client is said
// at once.
bool serveur_x_repond(const QByteArray& affichage, connexion_x& reponse) {
    reponse.bibliotheque = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (reponse.bibliotheque == nullptr) {
        return false; // Qt's X platform cannot run without it either
    }
    const auto symbole = [&](const char* nom) { return ::dlsym(reponse.bibliotheque, nom); };
    using connecte = void* (*)(const char* affichage, int* ecran);
    using en_erreur = int (*)(void* connexion);
    using description = const void* (*)(void* connexion);
    using nombre_ecrans = int (*)(const void* description);
    using analyse = int (*)(const char* affichage, char** hote, int* numero, int* ecran);
    const auto xcb_connect = reinterpret_cast<connecte>(symbole("xcb_connect"));
    const auto xcb_connection_has_error = reinterpret_cast<en_erreur>(symbole("xcb_connection_has_error"));
    reponse.xcb_disconnect = reinterpret_cast<void (*)(void*)>(symbole("xcb_disconnect"));
    const auto xcb_get_setup = reinterpret_cast<description>(symbole("xcb_get_setup"));
    const auto xcb_setup_roots_length = reinterpret_cast<nombre_ecrans>(symbole("xcb_setup_roots_length"));
    const auto xcb_parse_display = reinterpret_cast<analyse>(symbole("xcb_parse_display"));
    if (xcb_connect == nullptr || xcb_connection_has_error == nullptr || reponse.xcb_disconnect == nullptr ||
        xcb_get_setup == nullptr || xcb_setup_roots_length == nullptr || xcb_parse_display == nullptr) {
        return false;
    }
    // A server left without a client resets, and closes the connections that come meanwhile: the
    // library then fails as for a socket that no one serves (XCB_CONN_ERROR). While the server's socket
    // still takes connections, the question is asked again, a few times over about a second; a display
    // that no server serves, or whose server refused the client, is answered at once.
    constexpr int echec_connexion = 1;
    int ecran = -1;
    QByteArray refus;
    for (int pause = 20;; pause *= 2) {
        ecrits_de_la_connexion ecrits;
        // Never null: a connection that failed is an object in error.
        reponse.connexion = xcb_connect(affichage.constData(), &ecran);
        refus = ecrits.rend();
        if (xcb_connection_has_error(reponse.connexion) != echec_connexion || !refus.isEmpty() ||
            pause > 640 || !serveur_x_local_ecoute(xcb_parse_display, affichage)) {
            break;
        }
        reponse.xcb_disconnect(reponse.connexion);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    if (!refus.isEmpty()) {
        if (xcb_connection_has_error(reponse.connexion) == echec_connexion) {
            dit_refus(affichage, refus);
        } else {
            // Not the library's: another thread's, written meanwhile.
            instantane::ecrit_tout(STDERR_FILENO,
                                   {refus.constData(), static_cast<std::size_t>(refus.size())});
        }
    }
    // The library refuses a screen number past the server's screens, but not a negative one (":0.-1").
    return xcb_connection_has_error(reponse.connexion) == 0 && ecran >= 0 &&
           ecran < xcb_setup_roots_length(xcb_get_setup(reponse.connexion));
}

std::mutex verrou_x;
QByteArray affichage_x_demande;
std::optional<bool> reponse_x;
connexion_x connexion_x_tenue;

// The X server's answer for the display named, asked once for it. When `tenir`, a connection that
// answers yes stays open until relache_affichage().
bool serveur_x_repond_a(const QByteArray& affichage, bool tenir) {
    std::lock_guard garde(verrou_x);
    if (!reponse_x || affichage_x_demande != affichage) {
        affichage_x_demande = affichage;
        connexion_x reponse;
        reponse_x = serveur_x_repond(affichage, reponse);
        if (*reponse_x && tenir) {
            connexion_x_tenue.ferme();
            connexion_x_tenue = reponse;
        } else {
            reponse.ferme();
        }
    }
    return *reponse_x;
}

bool disponible(bool tenir) {
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x.isEmpty() && wayland.isEmpty()) {
        return false;
    }
    for (const QByteArray& plateforme : plateformes_essayees()) {
        if (plateforme == "xcb") {
            if (!x.isEmpty() && serveur_x_repond_a(x, tenir)) {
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

} // namespace

bool affichage_disponible() {
    return disponible(false);
}

bool affichage_disponible_tenu() {
    return disponible(true);
}

void relache_affichage() {
    std::lock_guard garde(verrou_x);
    connexion_x_tenue.ferme();
}

} // namespace veldarix::app
