// Preloaded into a program under test, makes its folders behave as a network file system's can: no
// rename that never replaces (so a link and a removal do its work), and the name given in
// ESSAI_SUPPRESSION_REFUSEE (a last component) cannot be removed.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

extern "C" {

int renameat2(int, const char*, int, const char*, unsigned int) {
    errno = EINVAL;
    return -1;
}

int unlink(const char* chemin) {
    const char* refusee = std::getenv("ESSAI_SUPPRESSION_REFUSEE");
    const char* dernier = std::strrchr(chemin, '/');
    if (refusee != nullptr && std::strcmp(dernier != nullptr ? dernier + 1 : chemin, refusee) == 0) {
        errno = EPERM;
        return -1;
    }
    using unlink_t = int (*)(const char*);
    static const auto suivante = reinterpret_cast<unlink_t>(::dlsym(RTLD_NEXT, "unlink"));
    return suivante(chemin);
}
}
