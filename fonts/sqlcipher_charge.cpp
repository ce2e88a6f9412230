/*
 * Looks up the SQLCipher functions by name at run time and hands them out as one table, all or
 * nothing; the first call does the work and later calls return the same result, failure included.
 */
#include "fonts/sqlcipher_charge.hpp"

#include "foundation/bibliotheque_debug.hpp"

#include <QLibrary>

namespace veldarix::polices_fonctions {
namespace {

template <typename Fonction> bool resout(QLibrary& module, const char* nom, Fonction& fonction) {
    // The cast takes its type from the field, so nothing checks that the name given matches it.
    fonction = reinterpret_cast<Fonction>(module.resolve(nom));
    return fonction != nullptr;
}

} // namespace

const fonctions_sqlcipher* sqlcipher() {
    static fonctions_sqlcipher f{};
    static const bool chargees = [] {
        // Destroying a QLibrary doesn't unload the library, so the pointers in f outlive this
        // local.
        QLibrary module(QStringLiteral("sqlcipher"), 0); // libsqlcipher.so.0, the ABI built against
        const bool toutes =
            resout(module, "sqlite3_open_v2", f.open_v2) && resout(module, "sqlite3_key", f.key) &&
            resout(module, "sqlite3_exec", f.exec) && resout(module, "sqlite3_prepare_v2", f.prepare_v2) &&
            resout(module, "sqlite3_bind_text", f.bind_text) && resout(module, "sqlite3_step", f.step) &&
            resout(module, "sqlite3_column_count", f.column_count) &&
            resout(module, "sqlite3_column_name", f.column_name) &&
            resout(module, "sqlite3_column_blob", f.column_blob) &&
            resout(module, "sqlite3_column_bytes", f.column_bytes) &&
            resout(module, "sqlite3_finalize", f.finalize) && resout(module, "sqlite3_close_v2", f.close_v2);
        // The chain stops at the first missing symbol and can leave f partly filled, so callers
        // then get nullptr instead.
        if (!toutes)
            bibliotheque::msgdebug(QStringLiteral("SQLCipher : %1").arg(module.errorString()), false);
        return toutes;
    }();
    return chargees ? &f : nullptr;
}

} // namespace veldarix::polices_fonctions
