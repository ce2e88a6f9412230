#pragma once
// The encrypted SQLite library, loaded when a font library is first opened rather than with the program:
// with the cryptography library it brings, loading it costs a window's start a tenth of its time.

#include <sqlcipher/sqlite3.h>

namespace veldarix::polices_fonctions {

struct fonctions_sqlcipher {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_key) key;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_column_count) column_count;
    decltype(&sqlite3_column_name) column_name;
    decltype(&sqlite3_column_blob) column_blob;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_close_v2) close_v2;
};

// The library's functions, loaded once and kept to the end of the process; nullptr when it cannot be
// loaded (an installation without it), the reason then written to the developer trace.
const fonctions_sqlcipher* sqlcipher();

} // namespace veldarix::polices_fonctions
