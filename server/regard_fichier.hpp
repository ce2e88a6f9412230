#pragma once
// One look at a regular file of the Instructions folder before it is claimed: the file is opened
// once, at the first question, without waiting and without following a link, and every question of
// the look goes through that descriptor. Once the file is claimed, the engine reads on through the
// same descriptor (see traitement_instructions.hpp) when the claimed name still leads to that file.

#include "server/lecture_instructions.hpp"

#include <QByteArray>

#include <optional>
#include <sys/stat.h>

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
    // Its state as its descriptor tells, or none when it cannot be opened or is no regular file.
    const struct stat* etat();

    // What the look opened, when that file still bears the name (it may have been renamed since):
    // nothing when the look opened nothing, or when something else bears the name now.
    struct ouvert {
        int descripteur;
        const struct stat& etat;
        // Begun by the questions of the look, or made now: the reading goes on from where it is.
        lecteur_instructions& lecteur;
    };
    std::optional<ouvert> reprend_sous(const QByteArray& nom);

  private:
    // The descriptor of the regular file, or -1.
    int descripteur();
    lecteur_instructions& lecteur();

    QByteArray chemin_;
    int descripteur_ = -1;
    bool ouvert_ = false;
    struct stat etat_ {};
    std::optional<lecteur_instructions> lecteur_;
};

} // namespace veldarix::serveur
