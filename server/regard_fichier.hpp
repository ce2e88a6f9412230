#pragma once
// One look at a regular file of the Instructions folder before it is claimed: the file is opened
// once, at the first question, without waiting and without following a link, and every question of
// the look goes through that descriptor.

#include <QByteArray>

namespace veldarix::serveur {

class regard_fichier {
  public:
    explicit regard_fichier(QByteArray chemin) : chemin_(std::move(chemin)) {}
    ~regard_fichier();
    regard_fichier(const regard_fichier&) = delete;
    regard_fichier& operator=(const regard_fichier&) = delete;

    // Whether a writer still has the file open, as far as the kernel can tell (see ouvert_en_ecriture.hpp).
    bool ouvert_en_ecriture();
    // Up to its first eight bytes (none when it cannot be opened or is no regular file).
    QByteArray huit_premiers_octets();
    // Immutable or append-only: the server can neither remove nor move it.
    bool verrouille();

  private:
    // The descriptor of the regular file, or -1.
    int descripteur();

    QByteArray chemin_;
    int descripteur_ = -1;
    bool ouvert_ = false;
};

} // namespace veldarix::serveur
