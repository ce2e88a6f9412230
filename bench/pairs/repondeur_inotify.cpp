// The peer of the hot-folder burst benchmark: a minimal inotify responder with the server's rename
// protocol and nothing else. For each file renamed or written into the Instructions folder: claimed by a
// rename to a working name (without replacing), read, the answer (the data lines as they came, after the
// header, the process number and the parameter) written under a temporary name in Results and renamed to
// Result_N.txt, the claimed file renamed as answered, then removed. No check, no transcription, no log.
// Usage: bench_pair_repondeur_inotify INSTRUCTIONS RESULTS; says "pret" on standard output once it
// watches, and ends on SIGTERM.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t arret = 0;

bool renomme_sans_remplacer(const std::string& de, const std::string& vers) {
    return ::syscall(SYS_renameat2, AT_FDCWD, de.c_str(), AT_FDCWD, vers.c_str(), RENAME_NOREPLACE) == 0;
}

void repond(const std::string& instructions, const std::string& resultats, const std::string& nom) {
    if (nom.empty() || nom[0] == '.' || nom[0] == '_')
        return;
    const std::string reclame = instructions + "/.en_cours_" + nom;
    if (!renomme_sans_remplacer(instructions + '/' + nom, reclame))
        return;
    std::string contenu;
    const int entree = ::open(reclame.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (entree < 0)
        return;
    char tampon[65536];
    for (ssize_t lus; (lus = ::read(entree, tampon, sizeof tampon)) > 0;)
        contenu.append(tampon, static_cast<std::size_t>(lus));
    ::close(entree);
    // Line 2 is the process number, the data start at line 4.
    std::size_t debut = 0;
    std::string lignes[3];
    for (std::string& ligne : lignes) {
        const std::size_t fin = contenu.find('\n', debut);
        ligne = contenu.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        debut = fin == std::string::npos ? contenu.size() : fin + 1;
    }
    const std::string temporaire = resultats + "/.Result_" + lignes[1] + ".tmp";
    const int sortie =
        ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (sortie < 0)
        return;
    const bool ecrit = ::write(sortie, contenu.data() + debut, contenu.size() - debut) ==
                       static_cast<ssize_t>(contenu.size() - debut);
    ::close(sortie);
    if (!ecrit || ::rename(temporaire.c_str(), (resultats + "/Result_" + lignes[1] + ".txt").c_str()) != 0)
        return;
    const std::string repondu = instructions + "/.repondu_" + nom;
    if (renomme_sans_remplacer(reclame, repondu))
        ::unlink(repondu.c_str());
}

// Files already there when it starts, and after a lost event.
void balaie(const std::string& instructions, const std::string& resultats) {
    DIR* dossier = ::opendir(instructions.c_str());
    if (dossier == nullptr)
        return;
    while (const dirent* entree = ::readdir(dossier))
        repond(instructions, resultats, entree->d_name);
    ::closedir(dossier);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INSTRUCTIONS RESULTS\n", argv[0]);
        return 2;
    }
    const std::string instructions = argv[1];
    const std::string resultats = argv[2];
    struct sigaction action {};
    action.sa_handler = [](int) { arret = 1; };
    ::sigaction(SIGTERM, &action, nullptr);
    const int veille = ::inotify_init1(IN_CLOEXEC);
    if (veille < 0 || ::inotify_add_watch(veille, instructions.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
        return 1;
    std::printf("pret\n");
    std::fflush(stdout);
    balaie(instructions, resultats);
    alignas(inotify_event) char tampon[1 << 16];
    while (!arret) {
        const ssize_t lus = ::read(veille, tampon, sizeof tampon);
        if (lus <= 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (ssize_t i = 0; i < lus;) {
            const auto* evenement = reinterpret_cast<const inotify_event*>(tampon + i);
            if (evenement->mask & IN_Q_OVERFLOW)
                balaie(instructions, resultats);
            else if (evenement->len > 0)
                repond(instructions, resultats, evenement->name);
            i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
        }
    }
    return 0;
}
