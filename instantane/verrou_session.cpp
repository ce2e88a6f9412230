#include "instantane/verrou_session.hpp"

#include "instantane/arguments_utf8.hpp"
#include "instantane/attente_verrou.hpp"
#include "instantane/decoupe_arguments.hpp"
#include "instantane/detenteur_verrou.hpp"
#include "instantane/ecriture_descripteur.hpp"
#include "instantane/fichier_etat.hpp"
#include "instantane/reglages_lus.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace veldarix::instantane {
namespace {

// The home folder as Qt names it: HOME, "/" without one, without a trailing
// "/".
std::string maison() {
    std::string chemin(variable("HOME"));
    while (chemin.size() > 1 && chemin.back() == '/') {
        chemin.pop_back();
    }
    return chemin.empty() ? std::string("/") : chemin;
}

// The value of the last line "XDG_DOCUMENTS_DIR=..." of user-dirs.dirs, as Qt
// reads it: without its double quotes, "$HOME" at its start standing for the
// home folder, without a trailing "/".
std::optional<std::string> documents_des_dossiers_utilisateur() {
    std::ifstream fichier(dossier_configuration() + "/user-dirs.dirs");
    std::optional<std::string> documents;
    constexpr std::string_view cle = "XDG_DOCUMENTS_DIR=";
    for (std::string ligne; std::getline(fichier, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r') {
            ligne.pop_back();
        }
        if (!ligne.starts_with(cle)) {
            continue;
        }
        std::string valeur = ligne.substr(cle.size());
        if (valeur.size() > 2 && valeur.front() == '"' && valeur.back() == '"') {
            valeur = valeur.substr(1, valeur.size() - 2);
        }
        if (valeur.starts_with("$HOME")) {
            valeur = maison() + valeur.substr(5);
        }
        if (valeur.size() > 1 && valeur.back() == '/') {
            valeur.pop_back();
        }
        documents = valeur;
    }
    return documents;
}

// A launch that may serve: one of the options that choose how the program runs, or "-@" (which shows a
// report handed over and then serves), alone (an empty one for no item at all), or a bare path (its bytes),
// whatever it holds: a state file restored at launch then runs in the launch mode that the settings prefer.
// nullopt for any other launch. Options that are not well-formed UTF-8 are left to Qt, which reads them its
// own way.
struct lancement_possible {
    std::u16string option;
    std::optional<std::string> chemin;
};

std::optional<lancement_possible> lancement_possible_de(int argc, char** argv) {
    const arguments_processus arguments(argc, argv);
    items_successifs<arguments_processus> items(arguments);
    std::string_view item;
    if (!items.suivant(item)) {
        return lancement_possible{};
    }
    // The items joined are a path wherever they do not start with "-": an empty first item (a backslash
    // before a space) starts them with that space.
    if (!item.starts_with('-')) {
        return lancement_possible{{}, chemin_en_octets(arguments)};
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!est_utf8(arguments[i])) {
            return std::nullopt;
        }
    }
    std::string_view apres;
    std::u16string texte;
    if (items.suivant(apres) || !ajoute_utf8_tel_quel(item, texte) || texte.empty() ||
        !(lancement_demande(texte, 0) || est_option(texte, "-@"))) {
        return std::nullopt;
    }
    return lancement_possible{texte, std::nullopt};
}

// Whether the file at that path is a state file, as its first bytes say; a path that names no regular file
// that can be read is none (the program refuses it).
bool est_chemin_d_etat(const std::string& chemin) {
    const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0) {
        return false;
    }
    std::string debut(octets_entete_etat, '\0');
    std::size_t lus = 0;
    struct stat etat {};
    if (::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode)) {
        for (ssize_t n = 0; lus < debut.size(); lus += static_cast<std::size_t>(n)) {
            n = ::read(descripteur, debut.data() + lus, debut.size() - lus);
            if (n <= 0) {
                break;
            }
        }
    }
    ::close(descripteur);
    debut.resize(lus);
    return est_fichier_etat(debut);
}

// The descriptor moved where it never bears the number of a standard stream that the caller closed (whatever
// later gives that stream a file would close the lock with it); -1 where it was -1 or cannot be moved.
int hors_des_flux_standard(int descripteur) {
    if (descripteur < 0 || descripteur > STDERR_FILENO) {
        return descripteur;
    }
    const int ailleurs = ::fcntl(descripteur, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(descripteur);
    return ailleurs;
}

// The mark handed over by the launch that started this one (variable_marque_transmise), where the variable
// names a descriptor of the starting lock file at that path: kept, and no longer inherited by the processes
// that this launch starts. The variable is not passed on. -1 where there is none.
int marque_transmise(const std::string& demarrage) {
    const std::string_view texte = variable(variable_marque_transmise);
    int descripteur = -1;
    const bool lu =
        !texte.empty() && std::from_chars(texte.data(), texte.data() + texte.size(), descripteur).ptr ==
                              texte.data() + texte.size();
    ::unsetenv(variable_marque_transmise);
    struct stat tenu {};
    struct stat fichier {};
    if (!lu || descripteur <= STDERR_FILENO || ::fstat(descripteur, &tenu) != 0 ||
        ::lstat(demarrage.c_str(), &fichier) != 0 || tenu.st_dev != fichier.st_dev ||
        tenu.st_ino != fichier.st_ino) {
        return -1;
    }
    ::fcntl(descripteur, F_SETFD, FD_CLOEXEC);
    return descripteur;
}

// Said once a lock stays in the launch's way longer than a look lasts: what holds it, and that the launch
// waits for it.
void dit_verrou_en_travers(verrou_lancement verrou, const char* chemin) {
    ecrit_ligne_erreur_standard(verrou_en_travers(verrou, chemin) +
                                (verrou == verrou_lancement::session
                                     ? "\u00A0; Veldarix attend qu'il le lâche pour prendre la session."
                                     : "\u00A0; Veldarix attend qu'il le lâche pour démarrer."));
}

} // namespace

prise_session essaie_session_exclusive(int descripteur) {
    if (::flock(descripteur, LOCK_EX | LOCK_NB) == 0) {
        return prise_session::prise;
    }
    if (errno != EWOULDBLOCK) {
        return prise_session::refusee;
    }
    if (::flock(descripteur, LOCK_SH | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK ? prise_session::tenue : prise_session::refusee;
    }
    ::flock(descripteur, LOCK_UN);
    return prise_session::regards;
}

bool prend_session_exclusive(int descripteur, const char* chemin) {
    auto prise = prise_session::regards;
    const bool fini = attend_verrou(
        [&] {
            prise = essaie_session_exclusive(descripteur);
            return prise != prise_session::regards;
        },
        [&] { dit_verrou_en_travers(verrou_lancement::session, chemin); });
    if (fini && prise == prise_session::tenue) {
        errno = EWOULDBLOCK;
    }
    return fini && prise == prise_session::prise;
}

int marque_demarrage(const char* chemin) {
    int refus = 0;
    const int descripteur = hors_des_flux_standard(ouvre_verrou_session(chemin, refus));
    if (descripteur < 0) {
        return -1;
    }
    int pris = -1;
    attend_verrou(
        [&] {
            pris = ::flock(descripteur, LOCK_SH | LOCK_NB);
            return pris == 0 || errno != EWOULDBLOCK;
        },
        [&] { dit_verrou_en_travers(verrou_lancement::demarrage, chemin); });
    if (pris != 0) {
        const int erreur = errno;
        ::close(descripteur);
        errno = erreur;
        return -1;
    }
    return descripteur;
}

std::string verrou_en_travers(verrou_lancement verrou, const char* chemin) {
    const bool session = verrou == verrou_lancement::session;
    const auto detenteur =
        detenteur_du_verrou(chemin, session ? sorte_verrou::partage : sorte_verrou::exclusif);
    return (detenteur ? decrit_detenteur(*detenteur, false) : std::string("un autre processus")) +
           (session ? " tient un verrou partagé sur le fichier verrou de la session serveur «\u00A0"
                    : " tient un verrou exclusif sur le fichier verrou de démarrage «\u00A0") +
           chemin + "\u00A0»";
}

int ouvre_verrou_session(const char* chemin, int& refus_creation) {
    refus_creation = 0;
    int descripteur = ::open(chemin, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descripteur >= 0) {
        ::fchmod(descripteur, 0666);
        return descripteur;
    }
    if (errno != EEXIST) {
        refus_creation = errno;
    }
    descripteur = ::open(chemin, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0 && errno == EACCES) {
        descripteur = ::open(chemin, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    struct stat etat {};
    if (descripteur >= 0 && (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode))) {
        ::close(descripteur);
        return -1;
    }
    return descripteur;
}

std::string dossier_documents_partages() {
    std::string dossier(variable("VELDARIX_SHARED_DIR"));
    if (dossier.empty()) {
        dossier = documents_des_dossiers_utilisateur().value_or(maison() + "/Documents");
    }
    // A name that is not UTF-8 cannot hold the server folder: the program refuses it, so no session is
    // taken there either.
    return dossier.starts_with('/') && est_utf8(dossier) ? dossier : std::string();
}

verrous_au_lancement prend_verrous_au_lancement(int argc, char** argv) {
    const std::string dossier = dossier_documents_partages();
    const std::string demarrage =
        dossier.empty() ? std::string() : dossier + '/' + std::string(nom_verrou_demarrage);
    const int transmise = marque_transmise(demarrage);
    const auto lancement = dossier.empty() ? std::nullopt : lancement_possible_de(argc, argv);
    if (!lancement || transmise >= 0) {
        return {-1, transmise};
    }
    const auto reglages = reglages_serveur_acceptes();
    // A file that is not a state file is answered, or refused, and the launch ends: it never serves where
    // the program reads the settings too (without them it serves, whatever the file).
    if (reglages && lancement->chemin && !est_chemin_d_etat(*lancement->chemin)) {
        return {};
    }
    const bool sans_affichage = variable("DISPLAY").empty() && variable("WAYLAND_DISPLAY").empty();
    // Stopped while it waited for a lock, the launch ends there, nothing taken: a server without a display
    // says so as it does when a stop ends it later (where the settings are not read, "-o" alone is known to
    // run the server alone).
    const auto arretee = [&] {
        if (sans_affichage &&
            lancement_demande(lancement->option, reglages ? reglages->lancement_prefere : 0) == 2) {
            ecrit_ligne_erreur_standard(texte_serveur_arrete);
        }
        return verrous_au_lancement{};
    };
    // With a display named, the launch holding the session would be taken for a server without windows
    // by the launches that come meanwhile (see app/detenteur_sans_fenetre.hpp) until its windows load.
    if (reglages && sans_affichage) {
        // Without a display only the server alone serves.
        if (lancement_demande(lancement->option, reglages->lancement_prefere) != 2) {
            return {};
        }
        // A state file is read again by the program, which alone restores it: until then the launch only
        // marks itself as starting.
        if (!lancement->chemin) {
            // Marked as starting until it holds the session: looks in its way are waited out meanwhile.
            const int marque = marque_demarrage(demarrage.c_str());
            const std::string verrou = dossier + '/' + std::string(nom_verrou_session);
            int refus = 0;
            int session =
                arret_signale() ? -1 : hors_des_flux_standard(ouvre_verrou_session(verrou.c_str(), refus));
            if (session >= 0 && !prend_session_exclusive(session, verrou.c_str())) {
                ::close(std::exchange(session, -1));
            }
            if (marque >= 0) {
                ::close(marque);
            }
            return arret_signale() ? arretee() : verrous_au_lancement{session, -1};
        }
    }
    const int marque = marque_demarrage(demarrage.c_str());
    return arret_signale() ? arretee() : verrous_au_lancement{-1, marque};
}

} // namespace veldarix::instantane
