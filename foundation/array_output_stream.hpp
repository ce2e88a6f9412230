#pragma once
// Writer of a delimited data file: one record a line, fields separated by one delimiter, in one of
// six named encodings, each field enclosed in quotes or not by its word type and the quoting mode.

#include "foundation/array_partage_stream.hpp"
#include "foundation/codage_texte.hpp"
#include "foundation/fichier_remplacant.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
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
    // Puts the file in place with the permissions given: rw-rw-rw- for files written for other
    // programs, permissions_par_defaut() for a file the user chose. After a failure the earlier
    // file, if any, is left as it was.
    void Close(mode_t permissions = 0666);

    // Whether the text holds the delimiter or a line end (LF, CR, U+2028, U+2029).
    bool quotes_necessaires(QStringView texte) const;
    bool erreur() const { return erreur_; }

  private:
    enum class forme { telle_quelle, entouree, erreur };
    forme forme_du_champ(QStringView champ, ArrayPartageStream::type_mot type) const;
    void ajoute_champ(QStringView champ, forme f);
    void ecrit_tampon_si_plein();

    std::unique_ptr<fichier_remplacant> tos_;
    codage::encodage encodage_ = codage::encodage::utf8;
    std::int64_t delimiteur_valeur_ = 0;
    QString delimiteur_chaine_;
    QString fin_ligne_;
    ArrayPartageStream::protection_guillemets demande_operateur_protection_ = 0;
    bool ecriture_commencee_ = false;
    bool erreur_ = false;

    std::array<bool, 0x80> ascii_a_entourer_{}; // the quote, LF, CR and the delimiter
    std::string tampon_;
    std::string octets_delimiteur_;
    std::string octets_fin_ligne_;
    std::string octets_guillemet_;
};

} // namespace veldarix
