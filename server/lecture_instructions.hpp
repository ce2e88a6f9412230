#pragma once
// Reading an instruction file through its descriptor: its first bytes (which tell what the file
// is), the header row they match, the first line end, then the lines one at a time in the file's
// encoding. Only a buffer and the current line are ever held, so a file of any size is read in a
// small, fixed amount of memory.

#include "foundation/codage_texte.hpp"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace veldarix::serveur {

// One row of the instruction-file headers: the first eight bytes, the encoding, the byte-order
// mark code written back on the result, and where the first line end starts.
struct entete_instructions {
    std::array<unsigned char, 8> debut;
    veldarix::codage::encodage codage;
    std::int64_t code_bom;
    std::size_t longueur;
};

// The row whose eight bytes begin the file, or none.
const entete_instructions* entete_de(std::string_view premiers_octets);

// The longest line kept: a longer one is no barcode datum, and is only reported as too long.
inline constexpr std::size_t longueur_maximale_ligne = 64 * 1024;

class lecteur_instructions {
  public:
    // Reads the first bytes at once; the descriptor stays the caller's. taille: the file's size when it
    // was opened; once that much has come by a read that did not fill the buffer, the end of the file is
    // taken as reached without asking again (whoever reads then checks that the file did not change).
    lecteur_instructions(int descripteur, std::uint64_t taille);

    // Up to the first 64 bytes of the file.
    const std::string& premiers_octets() const { return premiers_; }
    // Everything from the byte position to the end (the argument of an internal instruction).
    std::string reste_depuis(std::size_t position);

    // Moves past the header of the row and reads the first line end; false when there is none.
    bool commence_lignes(const entete_instructions& entete);
    // The first line end, which cuts the lines and joins the results.
    const QString& fin_de_ligne() const { return fin_de_ligne_; }

    struct ligne {
        QString texte;            // cut after longueur_maximale_ligne bytes
        bool trop_longue = false; // it was cut
        bool suivie = false;      // a line end follows it
    };
    // The next line; false once the last one was given (k line ends make k + 1 lines).
    bool ligne_suivante(ligne& l);

    // Bytes read from the file so far, and whether a read failed.
    std::uint64_t octets_lus() const { return octets_lus_; }
    bool en_erreur() const { return erreur_; }

  private:
    enum class separateur { lf, cr, crlf, unicode };
    bool remplit();
    bool disponible(std::size_t octets);
    char32_t unite(std::size_t position) const;
    // The length of the separator at the position, 0 for none; -1 when more bytes are needed.
    int longueur_separateur(std::size_t position) const;

    int descripteur_;
    std::uint64_t taille_;
    std::string tampon_;
    std::size_t position_ = 0;
    std::string premiers_;
    std::uint64_t octets_lus_ = 0;
    bool fin_fichier_ = false;
    bool erreur_ = false;
    bool derniere_donnee_ = false;

    veldarix::codage::encodage codage_ = veldarix::codage::encodage::utf8;
    std::size_t largeur_ = 1;
    separateur separateur_ = separateur::lf;
    char32_t separateur_unicode_ = 0;
    QString fin_de_ligne_;
    std::string ligne_;
};

} // namespace veldarix::serveur
