#pragma once
// Writer of a delimited data file: one record a line, fields separated by one delimiter, in one of
// six named encodings, each field enclosed in quotes or not by its word type and the quoting mode. The
// records go through one buffer to the file; a field may come as a text, as the transcriber's code points
// or as the bytes of the file read, and a field of ASCII characters goes into the buffer as it is.

#include "foundation/array_partage_stream.hpp"
#include "foundation/codage_texte.hpp"
#include "foundation/fichier_remplacant.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veldarix {

class ArrayOutputStream {
  public:
    // The encoding name is one of "Mac Roman", "Windows Latin 1", "Unicode UTF-8", "Unicode UTF-8
    // avec entête", "Unicode UTF-16" (with its mark) and "Unicode UTF-16 sans entête"; any other
    // name writes UTF-8 without a mark. The file is written under a temporary name and replaces the
    // file of that name at Close. Any failure sets erreur().
    ArrayOutputStream(const QString& fichier, const QString& nom_encodage, std::int64_t delimiteur,
                      const QString& fin_ligne, ArrayPartageStream::protection_guillemets protection);

    // Writes one record, each field quoted as its type and the quoting mode ask. Returns 0, or in
    // the mode "jamais" the position (from 1) of the first field that needed quotes and was
    // written as "Erreur : guillemets nécessaires".
    std::int64_t WriteArray(const QStringList& champs,
                            const std::vector<ArrayPartageStream::type_mot>& types);
    // Writes an empty record.
    void WriteFinLigne();

    // The same as WriteArray, field by field: commence_enregistrement, each field with its type, then
    // termine_enregistrement, which gives what WriteArray gives.
    void commence_enregistrement();
    void ajoute_champ(QStringView champ, ArrayPartageStream::type_mot type);
    void ajoute_champ(std::u32string_view champ, ArrayPartageStream::type_mot type);
    // Fields as the reader hands them out: the bytes of each in the encoding they were read in, with
    // their types.
    void ajoute_champs(std::span<const std::string_view> champs, codage::encodage encodage,
                       const ArrayPartageStream::type_mot* types);
    std::int64_t termine_enregistrement();
    // Puts the file in place with the permissions given: rw-rw-rw- for files written for other
    // programs, permissions_par_defaut() for a file the user chose. After a failure the earlier
    // file, if any, is left as it was.
    void Close(mode_t permissions = 0666);

    bool erreur() const { return erreur_; }

  private:
    enum class forme { telle_quelle, entouree, erreur };
    // Whether the type and the quoting mode write the field as it is, whatever it holds, in an encoding
    // where an ASCII character is its own byte.
    bool tel_quel_en_octets(ArrayPartageStream::type_mot type) const {
        using namespace ArrayPartageStream;
        const auto mode = demande_operateur_protection_;
        return !enregistrement_refuse_ && ascii_sur_un_octet_ && mode != toujours &&
               (type == mot_vierge || type == mot_simple ||
                (type == mot_entoure && mode != idem_fichier_a_transcrire));
    }
    // Car is char16_t for any text, char or char32_t for a text known to be all ASCII.
    template <typename Car>
    forme forme_du_champ(std::basic_string_view<Car> champ, ArrayPartageStream::type_mot type) const;
    template <typename Car>
    void ajoute_selon_forme(std::basic_string_view<Car> champ, ArrayPartageStream::type_mot type);
    template <typename Car> bool ecrit_ascii_tel_quel(std::basic_string_view<Car> champ);
    template <typename Car> void ecrit_champ(std::basic_string_view<Car> champ, forme f);
    template <typename Car> void ajoute_encode(std::basic_string_view<Car> texte);
    // Room for n more bytes at the end of the buffer.
    char* place(std::size_t n) {
        if (tampon_.size() - rempli_ < n) {
            agrandit(n);
        }
        return tampon_.data() + rempli_;
    }
    void agrandit(std::size_t n);
    void ajoute_octets(std::string_view octets);
    void ecrit_tampon_si_plein();

    std::unique_ptr<fichier_remplacant> tos_;
    codage::encodage encodage_ = codage::encodage::utf8;
    bool ascii_sur_un_octet_ = true; // an ASCII character is written as its own byte
    std::int64_t delimiteur_valeur_ = 0;
    QString delimiteur_chaine_;
    QString fin_ligne_;
    ArrayPartageStream::protection_guillemets demande_operateur_protection_ = 0;
    bool ecriture_commencee_ = false;
    bool erreur_ = false;
    // The record being written: its fields so far, the first one refused, whether it is refused whole.
    std::int64_t nb_champs_ = 0;
    std::int64_t premier_refuse_ = 0;
    bool enregistrement_refuse_ = false;
    QString decode_;        // a field read, as a text, when it is not all ASCII
    std::u16string unites_; // a field of code points, as UTF-16, when it is not all ASCII

    std::array<bool, 0x80> ascii_a_entourer_{}; // the quote, LF, CR and the delimiter
    // The buffer: its room, of which the first rempli_ bytes are written.
    std::string tampon_;
    std::size_t rempli_ = 0;
    std::string octets_; // a text encoded, on its way to the buffer
    std::string octets_delimiteur_;
    std::string octets_fin_ligne_;
    std::string octets_guillemet_;
    std::string octets_erreur_; // "Erreur : guillemets nécessaires"
};

} // namespace veldarix
