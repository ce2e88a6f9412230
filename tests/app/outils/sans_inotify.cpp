// Preloaded into a program under test, takes from it the kernel's watch of folders as an account that
// has used up its share can lose it: ESSAI_SANS_INOTIFY names the call that fails, "inotify_init1"
// (no instance left: EMFILE) or "inotify_add_watch" (no watch left: ENOSPC).

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

bool refuse(const char* appel) {
    const char* refuse = std::getenv("ESSAI_SANS_INOTIFY");
    return refuse != nullptr && std::strcmp(refuse, appel) == 0;
}

template <typename Fonction> Fonction suivante(const char* nom) {
    return reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, nom));
}

} // namespace

extern "C" {

int inotify_init1(int options) {
    if (refuse("inotify_init1")) {
        errno = EMFILE;
        return -1;
    }
    static const auto fonction = suivante<int (*)(int)>("inotify_init1");
    return fonction(options);
}

int inotify_add_watch(int descripteur, const char* chemin, std::uint32_t masque) {
    if (refuse("inotify_add_watch")) {
        errno = ENOSPC;
        return -1;
    }
    static const auto fonction = suivante<int (*)(int, const char*, std::uint32_t)>("inotify_add_watch");
    return fonction(descripteur, chemin, masque);
}
}
