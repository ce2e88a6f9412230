#pragma once
// Reader of a user's delimited data file (a text export of a spreadsheet or a database), one record
// at a time, in one of five encodings; a byte-order mark at the start of the file overrides the
// encoding that the user named. The file is read in large blocks; the job's read splits each record in
// place in its block and hands out its fields as bytes, without copying them.

#include "foundation/array_partage_stream.hpp"
#include "foundation/codage_texte.hpp"

#include <QFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldarix {

class ArrayInputStream {
  public:
    // Shows the long-record question with the buttons "Annuler" and "Poursuivre" and returns the
    // caption pressed, or an empty text when the question was dismissed. The file pane passes its
    // gauge worker's question; a reader without one runs on the main thread and asks through the
    // user messages (the alert dialog once the interface has installed it).
    using question_annuler_poursuivre = std::function<QString(const QString& question)>;

    // Input and output delimiters are character codes: 0 (one column), 9, 59, 44 or 124. The
    // encoding name is one of "Mac Roman", "Windows Latin 1", "Unicode UTF-8", "Unicode UTF-16" and
    // "Unicode UTF-16 inverse (Big Endian)". Any failure sets erreur(); such a reader is not read.
    ArrayInputStream(const QString& fichier, const QString& nom_encodage, std::int64_t delimiteur_entree,
                     std::int64_t delimiteur_sortie, question_annuler_poursuivre question = {});

    void Close();
    // Share of the file read so far, 0 to 100; 100 once eof() is set; 0 for an empty file.
    std::int64_t Percent() const;
    // The name of the encoding in use (the mark's when there is one), or an empty text.
    QString Encoding() const;
    // The tag that the fields keep for the transcriber: Mac Roman and Windows Latin 1 fields are
    // tested byte by byte in their own set, the others as Unicode.
    encodage_texte Encodage_donnees() const;
    // The encoding of the bytes of the fields that the job's read hands out.
    codage::encodage encodage_octets() const { return encodage_.value_or(codage::encodage::utf8); }

    // The next record, each field as written less its quoting; Types_mots() tells how each field
    // was written. A line end with nothing before it gives an empty list.
    QStringList ReadArray_Transcription();
    // The same as the bytes of each field in the file's encoding (encodage_octets()), less the quoting:
    // views into the reader's block, valid until the next read. A job reading a long file this way makes
    // no allocation and no copy per record.
    void ReadArray_Transcription(std::vector<std::string_view>& champs);
    // The next record fit for the cells of a list: a tab becomes two no-break spaces and a line end
    // inside a quoted field the native line end.
    QStringList ReadArray_ListBox();

    void maj_Nb_colonnes_maxi(std::int64_t n);

    // Where the next record begins and what its reading depends on (a CR read last makes an LF that
    // follows part of the same line end): from there a reader of the same file reads the same records.
    struct reprise {
        std::uint64_t position = 0;
        std::uint32_t valeur_precedente = 0;
    };
    reprise point_de_reprise() const { return {position_, valeur_precedente_}; }
    // Goes back (or forward) to a point met by a reader of the same file; false when the file cannot be
    // read there.
    bool reprend(const reprise& point);

    bool eof() const { return eof_; }
    bool erreur() const { return erreur_; }
    // The user answered the long-record question with a stop: the last record came cut short, with
    // eof() set although the file goes on.
    bool arret_operateur() const { return arret_operateur_; }
    std::int64_t Nb_colonnes_maxi() const { return nb_colonnes_maxi_; }
    // One entry per field of the last record read by ReadArray_Transcription; entries beyond the
    // record's fields are left over and mean nothing. The pane may insert the types of its columns.
    std::vector<ArrayPartageStream::type_mot>& Types_mots() { return types_mots_; }
    const std::vector<ArrayPartageStream::type_mot>& Types_mots() const { return types_mots_; }

    // Text of the long-record question asked for the n-th time within one read.
    static QString question_enregistrement_long(std::int64_t n);

  private:
    struct champs_sur_place;
    struct champs_copies;
    template <typename Enregistrement, typename Traite, typename Vierge, typename Ordinaire>
    void lit(Enregistrement& e, Traite traite_unite, Vierge champ_vierge, Ordinaire debut_ordinaire);
    bool lit_enregistrement_simple(std::vector<std::string_view>& champs);
    std::size_t suite_ordinaire(std::int64_t unites) const;
    // Whether every byte of the file has been taken; the buffer is refilled when all of its own are.
    bool au_bout() { return debut_ == fin_ && !remplit(); }
    bool remplit();
    // Takes the next unit (one byte, or two for UTF-16) and returns its code.
    std::uint32_t lit_unite() {
        if (nb_octets_par_caractere_ == 1) {
            taille_unite_ = 1;
            ++position_;
            return static_cast<unsigned char>(tampon_[debut_++]);
        }
        return lit_unite_utf16();
    }
    std::uint32_t lit_unite_utf16();
    bool poursuivre(std::int64_t numero_question) const;

    std::int64_t delimiteur_entree_valeur_ = 0;
    std::int64_t delimiteur_sortie_valeur_ = 0;
    std::uint64_t nb_octets_total_ = 0;
    std::int64_t nb_octets_par_caractere_ = 0;
    bool sens_utf16_correct_ = false;
    std::int64_t nb_colonnes_maxi_ = 1;
    std::uint32_t valeur_precedente_ = 0;
    std::vector<ArrayPartageStream::type_mot> types_mots_{0};
    bool eof_ = false;
    bool erreur_ = false;
    bool arret_operateur_ = false;
    question_annuler_poursuivre question_;

    QFile fichier_;
    bool ouvert_ = false;
    std::optional<codage::encodage> encodage_;
    std::vector<char> tampon_;
    std::array<bool, 256> octets_speciaux_{}; // bytes that a read may treat otherwise than appending
    std::size_t debut_ = 0;                   // next byte of the buffer to take
    std::size_t fin_ = 0;                     // end of the bytes held in the buffer
    // The first byte that a refill keeps: the start of the record being split in place, or none (npos)
    // when only the bytes not yet taken matter.
    std::size_t garde_ = std::string_view::npos;
    std::uint64_t position_ = 0; // bytes of the file taken so far, a skipped mark included
    std::string octets_champ_;   // bytes of the field being read into a list
    std::vector<std::pair<std::size_t, std::size_t>> bornes_; // start and size of the fields split in place
    std::vector<std::string_view> vues_; // the fields of a record read as a list, as bytes
    std::size_t taille_unite_ = 0;
};

} // namespace veldarix
