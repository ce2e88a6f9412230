#include "foundation/module_programme.hpp"

#include <QFile>

#include <dlfcn.h>

namespace veldarix::bibliotheque {

QFunctionPointer point_entree_module(const QString& chemin, const char* symbole, QString& raison) {
    if (chemin.isEmpty()) {
        raison = QStringLiteral("/proc/self/exe ne nomme pas l'exécutable");
        return nullptr;
    }
    // As Qt loads a library: its symbols are its own, and bound when first called.
    void* module = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_LAZY | RTLD_LOCAL);
    void* point = module == nullptr ? nullptr : ::dlsym(module, symbole);
    if (point == nullptr) {
        const char* erreur = ::dlerror();
        raison = QString::fromLocal8Bit(erreur != nullptr ? erreur : "");
        return nullptr;
    }
    return reinterpret_cast<QFunctionPointer>(point);
}

} // namespace veldarix::bibliotheque
