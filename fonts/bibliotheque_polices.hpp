#pragma once
// The font library: one SQLCipher file, "library_A.bin" in the resources folder, holding the TrueType
// file of every barcode font in table t(n TEXT, d BLOB). The program only reads it: open once, extract
// fonts one by one, close.

#include "foundation/interface_messages.hpp"

#include <QString>

#include <memory>
#include <sys/types.h>

struct sqlite3;

namespace veldarix::polices_fonctions {

inline constexpr char nom_fichier_bibliotheque[] = "library_A.bin";

// An open connection on the library; closed by fermer() or on destruction.
class connexion_polices {
  public:
    explicit connexion_polices(sqlite3* base) : base_(base) {}
    ~connexion_polices() { fermer(); }
    connexion_polices(const connexion_polices&) = delete;
    connexion_polices& operator=(const connexion_polices&) = delete;

    void fermer();
    sqlite3* base() const { return base_; }

  private:
    sqlite3* base_;
};

// Keys a connection before its first read; the build of the library and the reader share it so that
// both use the same cipher settings. Returns the SQLite result code.
int applique_cle(sqlite3* base, const QString& cle);

// Opens the library (create flag false) or replaces it by a new empty one (true). Gives nothing on
// failure, after telling alertes when there are any (the program's messages when creating). A wrong
// key or a damaged file counts as a refused connection.
std::unique_ptr<connexion_polices> database_polices_ouvrir(bool creer, interface_messages* alertes);

// Writes the font of that name into the file cible with those permissions and tells whether it
// succeeded. The file appears complete or not at all: a failure leaves no file behind, and a row that
// is no sound font of that name (see police_valide.hpp) is a failure.
bool database_polices_extraire(const QString& nom, connexion_polices& connexion, const QString& cible,
                               mode_t permissions);

} // namespace veldarix::polices_fonctions
