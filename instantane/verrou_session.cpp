#include "instantane/verrou_session.hpp"

#include "instantane/arguments_utf8.hpp"
#include "instantane/decoupe_arguments.hpp"
#include "instantane/reglages_lus.hpp"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A launch that may serve: one of the options that choose how the program runs, alone (an empty one for no
// item at all), or a bare path, whatever bytes it holds: a state file restored at launch then runs in the
// launch mode that the settings prefer, which only the program, reading the file, knows. nullopt for any
// other launch. Options that are not well-formed UTF-8 are left to Qt, which reads them its own way.
struct lancement_possible {
    std::u16string option;
    bool chemin = false;
};

std::optional<lancement_possible> lancement_possible_de(int argc, char** argv) {
    const arguments_processus arguments(argc, argv);
    items_successifs<arguments_processus> items(arguments);
    std::string_view item;
    if (!items.suivant(item)) {
        return lancement_possible{};
    }
    if (item.front() != '-') {
        return lancement_possible{{}, true};
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!est_utf8(arguments[i])) {
            return std::nullopt;
        }
    }
    std::string_view apres;
    std::u16string texte;
    if (items.suivant(apres) || !ajoute_utf8_tel_quel(item, texte) || texte.empty() ||
        !lancement_demande(texte, 0)) {
        return std::nullopt;
    }
    return lancement_possible{texte, false};
}

// The lock of the file at that path, exclusive or shared (`operation`), through a descriptor that never
// bears the number of a standard stream that the caller closed (whatever later gives that stream a file
// would close the lock with it); -1 where it is not taken.
int verrouille(const std::string& chemin, int operation) {
    int refus = 0;
    int descripteur = ouvre_verrou_session(chemin.c_str(), refus);
    if (descripteur >= 0 && descripteur <= STDERR_FILENO) {
        const int ailleurs = ::fcntl(descripteur, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(descripteur);
        descripteur = ailleurs;
    }
    if (descripteur < 0) {
        return -1;
    }
    if (!verrouille_sans_attendre(descripteur, operation)) {
        ::close(descripteur);
        return -1;
    }
    return descripteur;
}

} // namespace

bool verrouille_sans_attendre(int descripteur, int operation) {
    constexpr int essais = 50;
    for (int essai = 1;; ++essai) {
        if (::flock(descripteur, operation | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK || essai == essais) {
            return false;
        }
        ::usleep(1000);
    }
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
    const auto lancement = dossier.empty() ? std::nullopt : lancement_possible_de(argc, argv);
    if (!lancement) {
        return {};
    }
    // With a display named, the launch holding the session would be taken for a server without windows
    // by the launches that come meanwhile (see app/detenteur_sans_fenetre.hpp) until its windows load.
    if (variable("DISPLAY").empty() && variable("WAYLAND_DISPLAY").empty()) {
        if (const auto reglages = reglages_serveur_acceptes()) {
            // Without a display only the server alone serves.
            if (lancement_demande(lancement->option, reglages->lancement_prefere) != 2) {
                return {};
            }
            // A bare path serves only where it is a state file: an instruction file is answered and the
            // launch ends, so it must not hold the session meanwhile.
            if (!lancement->chemin) {
                return {verrouille(dossier + '/' + std::string(nom_verrou_session), LOCK_EX), -1};
            }
        }
    }
    return {-1, verrouille(dossier + '/' + std::string(nom_verrou_demarrage), LOCK_SH)};
}

} // namespace veldarix::instantane
