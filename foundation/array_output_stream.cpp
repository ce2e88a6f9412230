/*
 * Turns records into the bytes of a delimited text file: a field goes out bare, in quotes or
 * replaced by an error text, by its word type, the quoting mode and, for types left to the
 * content, its characters. A record runs from commence_enregistrement through the field calls to
 * termine_enregistrement, a sequence that WriteArray makes itself. The line end goes in front of
 * each record but the first, so nothing follows the last one. Bytes gather in one buffer, handed
 * to the file between records; Close hands over the rest and puts the file in place, unless
 * erreur_, which is never cleared, was set on the way.
 */
#include "foundation/array_output_stream.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace veldarix {
namespace {

using namespace veldarix::ArrayPartageStream;

// Level at which the buffer is emptied, tested between records only. The buffer starts at twice
// this size, so a record of up to 65536 bytes fits behind what is waiting without growing it.
constexpr std::size_t taille_tampon = 1 << 16;
constexpr char16_t guillemet = u'"';

struct encodage_ecrit {
    const char16_t* nom;
    codage::encodage encodage;
    std::string_view marque;
};
constexpr std::array<encodage_ecrit, 6> encodages_ecrits = {{
    {u"Mac Roman", codage::encodage::mac_roman, ""},
    {u"Windows Latin 1", codage::encodage::windows_latin_1, ""},
    {u"Unicode UTF-8", codage::encodage::utf8, ""},
    {u"Unicode UTF-8 avec entête", codage::encodage::utf8, "\xEF\xBB\xBF"},
    {u"Unicode UTF-16", codage::encodage::utf16_le, "\xFF\xFE"},
    {u"Unicode UTF-16 sans entête", codage::encodage::utf16_le, ""},
}};

const QString texte_guillemets_necessaires = QStringLiteral(u"Erreur : guillemets nécessaires");

bool est_fin_de_ligne(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029';
}

// The passage through unsigned char keeps a byte such as 0xE9 at 233; where char is signed it
// would otherwise become 0xFFFFFFE9.
char32_t code_de(char c) {
    return static_cast<unsigned char>(c);
}
char32_t code_de(char16_t c) {
    return c;
}
char32_t code_de(char32_t c) {
    return c;
}

template <typename Car>
bool tient_delimiteur_ou_fin_de_ligne(std::basic_string_view<Car> texte, std::int64_t delimiteur) {
    for (const Car c : texte) {
        const char32_t u = code_de(c);
        if (u == delimiteur || est_fin_de_ligne(u)) {
            return true;
        }
    }
    return false;
}

// A bit at position 7 or above in one code point survives in the OR of them all, so a single
// comparison at the end settles the whole text. An empty text counts as ASCII.
bool est_ascii(std::u32string_view texte) {
    char32_t ou = 0;
    for (const char32_t c : texte) {
        ou |= c;
    }
    return ou < 0x80;
}

// Bytes are tested eight at a time: fields are short, and a loop made for long texts costs more there.
bool est_ascii(std::string_view octets) {
    const std::size_t n = octets.size();
    std::uint64_t ou = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t huit;
        // memcpy reads eight bytes at whatever alignment the field has. Their order in the integer
        // does not matter, as the final mask tests the top bit of each byte.
        std::memcpy(&huit, octets.data() + i, sizeof huit);
        ou |= huit;
    }
    for (; i < n; ++i) {
        ou |= static_cast<unsigned char>(octets[i]);
    }
    return (ou & 0x8080808080808080ULL) == 0;
}

} // namespace

ArrayOutputStream::ArrayOutputStream(const QString& fichier, const QString& nom_encodage,
                                     std::int64_t delimiteur, const QString& fin_ligne,
                                     protection_guillemets protection)
    : delimiteur_valeur_(delimiteur), delimiteur_chaine_(QString(QChar(static_cast<char16_t>(delimiteur)))),
      fin_ligne_(fin_ligne), demande_operateur_protection_(protection) {
    std::string_view marque;
    // A name that matches no entry leaves encodage_ at its default, UTF-8, and the mark empty.
    // This must come before the delimiter, line end, quote and error text are encoded below.
    for (const auto& connu : encodages_ecrits) {
        if (nom_encodage.compare(QStringView(connu.nom), Qt::CaseInsensitive) == 0) {
            encodage_ = connu.encodage;
            marque = connu.marque;
            break;
        }
    }
    for (const std::int64_t code :
         {std::int64_t{guillemet}, std::int64_t{u'\n'}, std::int64_t{u'\r'}, delimiteur}) {
        // The bounds keep a delimiter outside ASCII from indexing past the 128 entries;
        // forme_du_champ compares such a delimiter by value instead.
        if (code >= 0 && code < 0x80) {
            ascii_a_entourer_[static_cast<std::size_t>(code)] = true;
        }
    }
    codage::ajoute_encode(octets_delimiteur_, delimiteur_chaine_, encodage_);
    codage::ajoute_encode(octets_fin_ligne_, fin_ligne_, encodage_);
    codage::ajoute_encode(octets_guillemet_, QStringView(u"\""), encodage_);
    codage::ajoute_encode(octets_erreur_, texte_guillemets_necessaires, encodage_);
    ascii_sur_un_octet_ = encodage_ != codage::encodage::utf16_le && encodage_ != codage::encodage::utf16_be;
    tampon_.resize(taille_tampon * 2);
    tos_ = std::make_unique<fichier_remplacant>(fichier);
    // The mark goes straight to the file, ahead of anything in the buffer. On failure tos_ becomes
    // null, which later calls take as the sign to refuse records.
    if (!tos_->ouvert() || !tos_->ecrit(marque)) {
        tos_.reset();
        erreur_ = true;
    }
}

template <typename Car>
ArrayOutputStream::forme ArrayOutputStream::forme_du_champ(std::basic_string_view<Car> champ,
                                                           type_mot type) const {
    const auto mode = demande_operateur_protection_;
    if (mode == toujours) {
        return forme::entouree; // every field, its quotes doubled, so the file stays valid
    }
    switch (type) {
    case mot_vierge:
    case mot_simple:
        return forme::telle_quelle;
    case mot_entoure:
        return mode == idem_fichier_a_transcrire ? forme::entouree : forme::telle_quelle;
    // These types need quotes by definition, so the content is not looked at: without the right to
    // quote, the field is refused.
    case mot_simple_a_proteger:
    case mot_entoure_a_proteger:
        return mode == jamais ? forme::erreur : forme::entouree;
    default: // computed fields, and any type unknown here: the content decides
        if (mode == jamais) {
            // With quoting forbidden, only a delimiter or a line end refuses the field; a quote
            // inside it goes out as it is.
            return tient_delimiteur_ou_fin_de_ligne(champ, delimiteur_valeur_) ? forme::erreur
                                                                               : forme::telle_quelle;
        }
        for (const Car c : champ) {
            const char32_t u = code_de(c);
            // ASCII characters are settled by one table lookup. The comparisons serve the rest: a
            // delimiter beyond ASCII and the line ends U+2028 and U+2029.
            if (u < 0x80 ? ascii_a_entourer_[u] : (u == delimiteur_valeur_ || est_fin_de_ligne(u))) {
                return forme::entouree;
            }
        }
        return forme::telle_quelle;
    }
}

// The buffer grows for a record longer than it.
void ArrayOutputStream::agrandit(std::size_t n) {
    // Doubling keeps repeated growth rare, and the other bound covers a single piece larger than
    // that. Resizing may move the buffer, so a pointer from place() must not be kept across
    // another call to it.
    tampon_.resize(std::max(tampon_.size() * 2, rempli_ + n));
}

void ArrayOutputStream::ajoute_octets(std::string_view octets) {
    char* o = place(octets.size());
    // A delimiter, a line end or a quote: a few bytes, not worth a call.
    if (octets.size() <= 4) {
        for (const char c : octets) {
            *o++ = c;
        }
    } else {
        std::memcpy(o, octets.data(), octets.size());
    }
    rempli_ += octets.size();
}

template <typename Car> void ArrayOutputStream::ajoute_encode(std::basic_string_view<Car> texte) {
    const std::size_t n = texte.size();
    // UTF-16 text may hold any character, so it passes through the encoder and the scratch string
    // octets_. The other two character types come here only with ASCII and are written directly.
    if constexpr (std::is_same_v<Car, char16_t>) {
        octets_.clear();
        codage::ajoute_encode(octets_, texte, encodage_);
        ajoute_octets(octets_);
    } else if (!ascii_sur_un_octet_) {
        // Position of the significant byte in each pair, the other being zero: 'A' (0x41) gives 41
        // 00 in little-endian order and 00 41 in big-endian.
        const std::size_t faible = encodage_ == codage::encodage::utf16_le ? 0 : 1;
        char* o = place(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            o[2 * i + faible] = static_cast<char>(texte[i]);
            o[2 * i + 1 - faible] = 0;
        }
        rempli_ += 2 * n;
    } else { // ASCII is the same in the three other encodings
        char* o = place(n);
        if constexpr (std::is_same_v<Car, char>) {
            std::memcpy(o, texte.data(), n);
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                o[i] = static_cast<char>(texte[i]);
            }
        }
        rempli_ += n;
    }
}

// Appends the field to the buffer, enclosed in quotes with its own quotes doubled when asked.
template <typename Car> void ArrayOutputStream::ecrit_champ(std::basic_string_view<Car> champ, forme f) {
    if (f == forme::erreur) {
        ajoute_octets(octets_erreur_);
        return;
    }
    if (f == forme::telle_quelle) {
        ajoute_encode(champ);
        return;
    }
    ajoute_octets(octets_guillemet_);
    // Copies the stretches between quotes and writes two quotes for each one met. For a"b, the
    // first turn writes a and the doubled quote, the second finds no more and writes b, giving
    // "a""b" with the enclosing pair. A field ending in a quote leaves an empty last stretch.
    for (std::size_t debut = 0;;) {
        const std::size_t q = champ.find(static_cast<Car>(guillemet), debut);
        ajoute_encode(champ.substr(debut, q == champ.npos ? champ.npos : q - debut));
        if (q == champ.npos) {
            break;
        }
        ajoute_octets(octets_guillemet_);
        ajoute_octets(octets_guillemet_);
        debut = q + 1;
    }
    ajoute_octets(octets_guillemet_);
}

void ArrayOutputStream::commence_enregistrement() {
    if (ecriture_commencee_) {
        ajoute_octets(octets_fin_ligne_);
    } else {
        ecriture_commencee_ = true;
    }
    nb_champs_ = 0;
    premier_refuse_ = 0;
    // Without an open file the record is refused whole: its fields are ignored and
    // termine_enregistrement returns 0 before touching the file.
    enregistrement_refuse_ = !tos_;
    if (!tos_) {
        erreur_ = true;
    }
}

// The common field: the delimiter, then the characters, each a byte as it is. False, with nothing written,
// when a character is not ASCII.
template <typename Car> bool ArrayOutputStream::ecrit_ascii_tel_quel(std::basic_string_view<Car> champ) {
    const std::size_t delimiteur = nb_champs_ > 0 ? octets_delimiteur_.size() : 0;
    // Room for the delimiter and the field is taken in one call, so the pointer stays valid
    // throughout.
    char* const debut = place(delimiteur + champ.size());
    char* o = debut;
    for (std::size_t i = 0; i < delimiteur; ++i) {
        *o++ = octets_delimiteur_[i];
    }
    char32_t ou = 0;
    for (const Car c : champ) {
        const char32_t u = code_de(c);
        ou |= u;
        *o++ = static_cast<char>(u);
    }
    // rempli_ and nb_champs_ have not moved yet, so the bytes just laid down do not count and the
    // slower path writes over them, delimiter included.
    if (ou >= 0x80) {
        return false;
    }
    rempli_ += static_cast<std::size_t>(o - debut);
    ++nb_champs_;
    return true;
}

template <typename Car>
void ArrayOutputStream::ajoute_selon_forme(std::basic_string_view<Car> champ, type_mot type) {
    if (enregistrement_refuse_) {
        return;
    }
    if (nb_champs_++ > 0) {
        ajoute_octets(octets_delimiteur_);
    }
    const forme f = forme_du_champ(champ, type);
    // nb_champs_ already counts this field, so the position starts from 1: if the third and fifth
    // fields are refused, 3 is kept. A refused field does not set erreur_, so the file can still
    // be put in place.
    if (f == forme::erreur && premier_refuse_ == 0) {
        premier_refuse_ = nb_champs_;
    }
    ecrit_champ(champ, f);
}

void ArrayOutputStream::ajoute_champ(QStringView champ, type_mot type) {
    ajoute_selon_forme(std::u16string_view(champ.utf16(), static_cast<std::size_t>(champ.size())), type);
}

void ArrayOutputStream::ajoute_champ(std::u32string_view champ, type_mot type) {
    if (tel_quel_en_octets(type) && ecrit_ascii_tel_quel(champ)) {
        return;
    }
    if (est_ascii(champ)) {
        ajoute_selon_forme(champ, type);
        return;
    }
    codage::vers_utf16(champ, unites_);
    ajoute_selon_forme(std::u16string_view(unites_), type);
}

// types must hold at least as many entries as champs, since it is read at the same index without a
// check. Fields in UTF-16, or holding a byte of 0x80 or more, are decoded to text first.
void ArrayOutputStream::ajoute_champs(std::span<const std::string_view> champs, codage::encodage encodage,
                                      const type_mot* types) {
    // ASCII bytes are the same characters in the 8-bit encodings and UTF-8.
    const bool ascii_sur_un_octet =
        encodage != codage::encodage::utf16_le && encodage != codage::encodage::utf16_be;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const std::string_view octets = champs[i];
        if (ascii_sur_un_octet && tel_quel_en_octets(types[i]) && ecrit_ascii_tel_quel(octets)) {
            continue;
        }
        if (ascii_sur_un_octet && est_ascii(octets)) {
            ajoute_selon_forme(octets, types[i]);
        } else {
            codage::decode(octets, encodage, decode_);
            ajoute_champ(QStringView(decode_), types[i]);
        }
    }
}

std::int64_t ArrayOutputStream::termine_enregistrement() {
    if (enregistrement_refuse_) {
        return 0;
    }
    // A record without fields becomes an empty pair of quotes in this mode; in the others it
    // leaves an empty line.
    if (nb_champs_ == 0 && demande_operateur_protection_ == toujours) {
        ecrit_champ(std::u16string_view(), forme::entouree);
    }
    ecrit_tampon_si_plein();
    return premier_refuse_;
}

std::int64_t ArrayOutputStream::WriteArray(const QStringList& champs, const std::vector<type_mot>& types) {
    commence_enregistrement();
    // Surplus types are accepted and ignored, as the reader leaves old entries beyond the record's
    // fields. Too few refuse the record and set erreur_, so Close will not replace the earlier
    // file.
    if (types.size() < static_cast<std::size_t>(champs.size())) {
        erreur_ = true;
        enregistrement_refuse_ = true;
    }
    for (qsizetype i = 0; i < champs.size() && !enregistrement_refuse_; ++i) {
        ajoute_champ(QStringView(champs[i]), types[static_cast<std::size_t>(i)]);
    }
    return termine_enregistrement();
}

void ArrayOutputStream::WriteFinLigne() {
    if (!tos_) {
        erreur_ = true;
        return;
    }
    if (ecriture_commencee_) {
        ajoute_octets(octets_fin_ligne_);
        ecrit_tampon_si_plein();
    } else {
        // As the first record, an empty one writes nothing yet: the line end that closes it comes
        // in front of the next record.
        ecriture_commencee_ = true;
    }
}

void ArrayOutputStream::ecrit_tampon_si_plein() {
    if (rempli_ >= taille_tampon) {
        if (!tos_->ecrit(std::string_view(tampon_.data(), rempli_))) {
            erreur_ = true;
        }
        // The buffer is emptied even when the write failed, so it does not keep growing; erreur_
        // holds the failure until Close.
        rempli_ = 0;
    }
}

void ArrayOutputStream::Close(mode_t permissions) {
    if (!tos_) {
        erreur_ = true;
        return;
    }
    // A file that failed on the way does not replace an earlier one.
    if (erreur_ || !tos_->ecrit(std::string_view(tampon_.data(), rempli_)) ||
        !tos_->met_en_place(permissions)) {
        erreur_ = true;
    }
    rempli_ = 0;
    // Letting go of the file ends the writer's use: a later record is refused, and a second Close
    // sets erreur_.
    tos_.reset();
}

} // namespace veldarix
