#pragma once
// A file written under a temporary name beside its final name and renamed into place only once it
// is complete, so that an interrupted or failed writing leaves any earlier file whole.

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <sys/types.h>

namespace veldarix {

class fichier_remplacant {
  public:
    // Creates the temporary file (never following a symbolic link); ouvert() tells whether it worked.
    explicit fichier_remplacant(const QString& chemin_final);
    ~fichier_remplacant(); // removes the temporary file unless it was put in place
    fichier_remplacant(const fichier_remplacant&) = delete;
    fichier_remplacant& operator=(const fichier_remplacant&) = delete;

    bool ouvert() const { return fd_ >= 0; }
    bool ecrit(std::string_view octets);
    // Gives the file its permissions, closes it and renames it onto the final name.
    bool met_en_place(mode_t permissions);
    // Closes and removes the temporary file; the final name is left as it was.
    void abandonne();

  private:
    int fd_ = -1;
    // The bytes written since the disk was last asked to take them, and where they start.
    off_t debut_non_confie_ = 0;
    off_t non_confies_ = 0;
    std::string temporaire_;
    std::string final_;
};

// Puts the bytes in place of the file through a fichier_remplacant: the name changes only once every byte
// has reached the disk, and a failed writing (a full disk) leaves nothing behind. A replaced file keeps the
// permissions its owner gave it, a new one gets the user's default. On failure errno tells why.
bool remplace_fichier(const QString& chemin, std::string_view octets);
bool remplace_fichier(const QString& chemin, std::string_view octets, mode_t permissions);
bool remplace_fichier(const QString& chemin, const QByteArray& octets);

// Appends the bytes to the end of the file (created when missing), all of them or none: a writing that
// fails midway is cut off again, so that no half line is left for a reader. On failure errno tells why.
bool ajoute_en_entier(const QString& chemin, std::string_view octets);
bool ajoute_en_entier(const QString& chemin, const QByteArray& octets);

// Removes the temporaries that writings of that file left, their process killed midway (regular files
// only). The caller makes sure that no writing of that file is under way; the name holds none of * ? [.
void retire_temporaires_laisses(const QString& chemin_final);

// The permissions remplace_fichier gives: those of the regular file at that name, or the default.
mode_t permissions_a_donner(const QString& chemin);

// What a file newly created by this process gets: 0666 less the umask; for the per-user files,
// which are never made more open than the user chose. 0600 when the umask cannot be read.
mode_t permissions_par_defaut();

} // namespace veldarix
