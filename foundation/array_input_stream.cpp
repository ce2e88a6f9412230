#include "foundation/array_input_stream.hpp"

#include "foundation/interface_messages.hpp"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace veldarix {
namespace {

using namespace veldarix::ArrayPartageStream;

constexpr std::size_t taille_tampon = 1 << 16;
constexpr std::int64_t unites_par_question = 10000;

constexpr std::uint32_t guillemet = 34;
constexpr std::uint32_t tabulation = 9;
constexpr std::uint32_t saut_de_ligne = 10;
constexpr std::uint32_t retour_chariot = 13;
constexpr std::uint32_t separateur_ligne = 0x2028;
constexpr std::uint32_t separateur_paragraphe = 0x2029;

const QString deux_espaces_insecables = QStringLiteral(u"\u00A0\u00A0");
const QString fin_de_ligne_native = QStringLiteral("\n");

struct nom_encodage {
    const char* nom;
    codage::encodage encodage;
};
constexpr std::array<nom_encodage, 5> noms_encodages = {{
    {"Mac Roman", codage::encodage::mac_roman},
    {"Windows Latin 1", codage::encodage::windows_latin_1},
    {"Unicode UTF-8", codage::encodage::utf8},
    {"Unicode UTF-16", codage::encodage::utf16_le},
    {"Unicode UTF-16 inverse (Big Endian)", codage::encodage::utf16_be},
}};

struct echec_lecture : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool est_fin_de_ligne_cr(std::uint32_t code) {
    return code == retour_chariot || code == separateur_ligne || code == separateur_paragraphe;
}

// What a read knows of the record it reads besides the fields' bytes.
struct etat_enregistrement {
    std::size_t nb_champs = 0; // the fields completed
    bool fin = false;          // the record-end flag
    bool vider = false;        // the record is a line end with nothing before it

    void termine(bool vider_si_seul) {
        fin = true;
        vider = vider_si_seul && nb_champs == 0;
    }
};

} // namespace

// The record split in place in the reader's buffer. A field begins at its first byte kept, and its bytes
// only ever move down over what its quoting left behind (a quote taken off, a doubled quote made one), so
// the record stays whole from its first byte, which a refill of the buffer keeps; the fields are counted
// from that byte.
struct ArrayInputStream::champs_sur_place : etat_enregistrement {
    static constexpr bool sur_place = true;

    explicit champs_sur_place(ArrayInputStream& l) : lecteur(l) { lecteur.bornes_.clear(); }

    ArrayInputStream& lecteur;
    std::size_t debut_champ = 0; // where the field being read starts
    std::size_t ecrit = 0;       // where its next byte goes

    // The bytes are in the buffer, at or after the place they go to.
    void ajoute(std::string_view octets) {
        char* const base = lecteur.tampon_.data() + lecteur.garde_;
        if (ecrit == debut_champ) {
            debut_champ = static_cast<std::size_t>(octets.data() - base);
            ecrit = debut_champ;
        } else if (base + ecrit != octets.data()) {
            std::memmove(base + ecrit, octets.data(), octets.size());
        }
        ecrit += octets.size();
    }
    bool champ_vide() const { return ecrit == debut_champ; }
    void termine_champ() {
        lecteur.bornes_.emplace_back(debut_champ, ecrit - debut_champ);
        ++nb_champs;
        debut_champ = ecrit;
    }
    void nouveau_champ() { termine_champ(); }
    void vide() { lecteur.bornes_.clear(); }
    void ferme() {}
};

// The record read into the caller's list. Units are kept as bytes in the file's encoding and decoded
// once per field, so that a character of several UTF-8 units forms again in its field; each field is
// decoded into the room the list's text at that place already has.
struct ArrayInputStream::champs_copies : etat_enregistrement {
    static constexpr bool sur_place = false;

    champs_copies(ArrayInputStream& l, QStringList& liste)
        : encodage(*l.encodage_), octets_champ(l.octets_champ_), champs(liste) {
        octets_champ.clear();
    }

    codage::encodage encodage;
    std::string& octets_champ; // the reader's, so that its room serves every record
    QStringList& champs;

    void ajoute(std::string_view octets) { octets_champ.append(octets); }
    void ajoute_texte(QStringView texte) { codage::ajoute_encode(octets_champ, texte, encodage); }
    bool champ_vide() const { return octets_champ.empty(); }
    void termine_champ() {
        const auto n = static_cast<qsizetype>(nb_champs++);
        if (n == champs.size()) {
            champs.append(QString());
        }
        codage::decode(octets_champ, encodage, champs[n]);
        octets_champ.clear();
    }
    void nouveau_champ() { termine_champ(); }
    void vide() { champs.clear(); }
    // Texts left from a wider record go; the others keep their room for the next record.
    void ferme() { champs.resize(static_cast<qsizetype>(nb_champs)); }
};

ArrayInputStream::ArrayInputStream(const QString& fichier, const QString& nom_encodage,
                                   std::int64_t delimiteur_entree, std::int64_t delimiteur_sortie,
                                   question_annuler_poursuivre question)
    : delimiteur_entree_valeur_(delimiteur_entree), delimiteur_sortie_valeur_(delimiteur_sortie),
      question_(std::move(question)) {
    const QFileInfo info(fichier);
    if (fichier.isEmpty() || !info.isFile()) {
        erreur_ = true;
        return;
    }
    nb_octets_total_ = static_cast<std::uint64_t>(info.size());
    fichier_.setFileName(fichier);
    // The reader's own buffer is the only one.
    if (!fichier_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        erreur_ = true;
        return;
    }
    ouvert_ = true;
    tampon_.resize(taille_tampon);
    for (const std::int64_t code :
         {std::int64_t{guillemet}, std::int64_t{tabulation}, std::int64_t{saut_de_ligne},
          std::int64_t{retour_chariot}, delimiteur_entree, delimiteur_sortie}) {
        if (code >= 0 && code < 256) {
            octets_speciaux_[static_cast<std::size_t>(code)] = true;
        }
    }
    try {
        if (nb_octets_total_ > 2 && remplit()) {
            const auto octet = [this](std::size_t i) {
                return fin_ > i ? static_cast<unsigned char>(tampon_[i]) : 0;
            };
            std::size_t marque = 0;
            if (octet(0) == 0xEF && octet(1) == 0xBB && octet(2) == 0xBF) {
                encodage_ = codage::encodage::utf8;
                nb_octets_par_caractere_ = 1;
                marque = 3;
            } else if (octet(0) == 0xFF && octet(1) == 0xFE) {
                encodage_ = codage::encodage::utf16_le;
                sens_utf16_correct_ = true;
                nb_octets_par_caractere_ = 2;
                marque = 2;
            } else if (octet(0) == 0xFE && octet(1) == 0xFF) {
                encodage_ = codage::encodage::utf16_be;
                sens_utf16_correct_ = false;
                nb_octets_par_caractere_ = 2;
                marque = 2;
            }
            debut_ = marque;
            position_ = marque;
        }
    } catch (const echec_lecture&) {
        erreur_ = true;
        return;
    }
    if (encodage_) {
        return; // the mark wins over the name, whatever the name
    }
    for (const auto& connu : noms_encodages) {
        if (nom_encodage.compare(QLatin1String(connu.nom), Qt::CaseInsensitive) == 0) {
            encodage_ = connu.encodage;
            const bool utf16 =
                connu.encodage == codage::encodage::utf16_le || connu.encodage == codage::encodage::utf16_be;
            nb_octets_par_caractere_ = utf16 ? 2 : 1;
            if (utf16) {
                sens_utf16_correct_ = connu.encodage == codage::encodage::utf16_le;
            }
            return;
        }
    }
    erreur_ = true;
}

void ArrayInputStream::Close() {
    if (ouvert_) {
        fichier_.close();
        ouvert_ = false;
    }
}

bool ArrayInputStream::reprend(const reprise& point) {
    if (!ouvert_ || erreur_ || !fichier_.seek(static_cast<qint64>(point.position))) {
        return false;
    }
    debut_ = 0;
    fin_ = 0;
    garde_ = std::string_view::npos;
    position_ = point.position;
    valeur_precedente_ = point.valeur_precedente;
    eof_ = false;
    arret_operateur_ = false;
    return true;
}

std::int64_t ArrayInputStream::Percent() const {
    if (eof_) {
        return 100;
    }
    if (nb_octets_total_ == 0) {
        return 0;
    }
    return static_cast<std::int64_t>(static_cast<double>(position_) / static_cast<double>(nb_octets_total_) *
                                     100.0);
}

QString ArrayInputStream::Encoding() const {
    if (!encodage_) {
        return {};
    }
    for (const auto& connu : noms_encodages) {
        if (connu.encodage == *encodage_) {
            return QString::fromLatin1(connu.nom);
        }
    }
    return {};
}

encodage_texte ArrayInputStream::Encodage_donnees() const {
    return encodage_ ? codage::encodage_des_donnees(*encodage_) : encodage_texte::unicode;
}

void ArrayInputStream::maj_Nb_colonnes_maxi(std::int64_t n) {
    if (n > nb_colonnes_maxi_) {
        nb_colonnes_maxi_ = n;
    }
}

QString ArrayInputStream::question_enregistrement_long(std::int64_t n) {
    return QString::number(n * unites_par_question) +
           QStringLiteral(u" caractères ont été lus dans le fichier de données en lecture sans qu'aucune fin "
                          u"de ligne n'ait été trouvée\u00A0!\n\nLe codage sélectionné pour ce fichier ne "
                          u"paraît pas correct ou ce fichier ne paraît pas être structuré !");
}

bool ArrayInputStream::poursuivre(std::int64_t numero_question) const {
    const QString question = question_enregistrement_long(numero_question);
    const QString reponse = question_
                                ? question_(question)
                                : messages().proposition_multi_boutons(question, QStringLiteral("Annuler"),
                                                                       QStringLiteral("Poursuivre"), {}, {});
    return reponse == QLatin1String("Poursuivre");
}

// The bytes already taken leave the buffer, except those of a record being split in place; a record
// longer than the buffer makes it grow.
bool ArrayInputStream::remplit() {
    const std::size_t garde = std::min(garde_, debut_);
    if (garde > 0) {
        std::copy(tampon_.begin() + static_cast<std::ptrdiff_t>(garde),
                  tampon_.begin() + static_cast<std::ptrdiff_t>(fin_), tampon_.begin());
        fin_ -= garde;
        debut_ -= garde;
        if (garde_ != std::string_view::npos) {
            garde_ = 0;
        }
    }
    if (fin_ == tampon_.size()) {
        tampon_.resize(tampon_.size() * 2);
    }
    const qint64 lus = fichier_.read(tampon_.data() + fin_, static_cast<qint64>(tampon_.size() - fin_));
    if (lus < 0) {
        throw echec_lecture("lecture");
    }
    fin_ += static_cast<std::size_t>(lus);
    return lus > 0;
}

// The number of bytes ahead in the buffer that no read treats specially, up to the next question.
std::size_t ArrayInputStream::suite_ordinaire(std::int64_t unites) const {
    const std::size_t limite =
        std::min(fin_ - debut_, static_cast<std::size_t>(unites_par_question - unites));
    const auto* octets = reinterpret_cast<const unsigned char*>(tampon_.data() + debut_);
    const bool* special = octets_speciaux_.data();
    std::size_t n = 0;
    // Four bytes a step while none is special, then byte by byte.
    while (n + 4 <= limite &&
           !(special[octets[n]] | special[octets[n + 1]] | special[octets[n + 2]] | special[octets[n + 3]])) {
        n += 4;
    }
    while (n < limite && !special[octets[n]]) {
        ++n;
    }
    return n;
}

// A lone last byte of a UTF-16 file is a unit of its own whose code is the byte.
std::uint32_t ArrayInputStream::lit_unite_utf16() {
    if (fin_ - debut_ < 2) {
        remplit();
    }
    taille_unite_ = std::min<std::size_t>(static_cast<std::size_t>(nb_octets_par_caractere_), fin_ - debut_);
    const auto premier = static_cast<unsigned char>(tampon_[debut_]);
    std::uint32_t code = premier;
    if (taille_unite_ == 2) {
        const auto second = static_cast<unsigned char>(tampon_[debut_ + 1]);
        code = sens_utf16_correct_ ? premier | (second << 8) : (premier << 8) | second;
    }
    debut_ += taille_unite_;
    position_ += taille_unite_;
    return code;
}

// The frame of both reads. traite_unite handles one unit by the read's table; a field that is still empty
// (champ_vierge) and begins with an ordinary unit becomes a plain field (debut_ordinaire), whose ordinary
// units are then taken by runs.
template <typename Enregistrement, typename Traite, typename Vierge, typename Ordinaire>
void ArrayInputStream::lit(Enregistrement& e, Traite traite_unite, Vierge champ_vierge,
                           Ordinaire debut_ordinaire) {
    if (!ouvert_ || !encodage_) {
        erreur_ = true;
        e.vide();
        return;
    }
    // The record's first byte stays in the buffer until the next read.
    garde_ = Enregistrement::sur_place ? debut_ : std::string_view::npos;
    try {
        if (au_bout()) {
            eof_ = true;
            e.vide();
            return;
        }
        std::int64_t unites = 0;
        std::int64_t questions = 0;
        for (;;) {
            if (e.fin || au_bout()) {
                eof_ = !e.fin;
                break;
            }
            const std::size_t suite = nb_octets_par_caractere_ == 1 ? suite_ordinaire(unites) : 0;
            if (suite > 0) {
                if (champ_vierge()) {
                    debut_ordinaire();
                }
                // Inside a field every state appends an ordinary unit and forgets a pending quote.
                e.ajoute(std::string_view(tampon_.data() + debut_, suite));
                debut_ += suite;
                position_ += suite;
                unites += static_cast<std::int64_t>(suite);
                valeur_precedente_ = 0;
            }
            // A run stops before a unit of the table, at the end of the bytes held or at the question.
            if (suite == 0 || (debut_ < fin_ && unites < unites_par_question)) {
                const std::uint32_t code = lit_unite();
                traite_unite(e, code,
                             std::string_view(tampon_.data() + debut_ - taille_unite_, taille_unite_));
                ++unites;
            }
            if (unites == unites_par_question) {
                if (!poursuivre(++questions)) {
                    eof_ = !e.fin;
                    arret_operateur_ = !e.fin;
                    break;
                }
                unites = 0;
            }
        }
        // The end of the file right after the LF of a CR LF pair ends no further record, as after
        // a lone LF.
        if (eof_ && !e.fin && e.nb_champs == 0 && e.champ_vide() && champ_vierge()) {
            e.vider = true;
        }
        if (!e.vider) {
            e.termine_champ();
        }
        e.ferme();
        maj_Nb_colonnes_maxi(static_cast<std::int64_t>(e.nb_champs));
    } catch (const echec_lecture&) {
        erreur_ = true;
        e.vide();
    }
}

QStringList ArrayInputStream::ReadArray_Transcription() {
    ReadArray_Transcription(vues_);
    QStringList champs;
    champs.reserve(static_cast<qsizetype>(vues_.size()));
    for (const std::string_view octets : vues_) {
        champs.append(codage::decode(octets, encodage_octets()));
    }
    return champs;
}

// The common record at once: plain fields up to a LF, held whole in the buffer, in an encoding of a byte
// a unit, after a record that did not end with a CR, too short for the long-record question. It gives
// what the table of the general read gives; on anything else (a quote, a CR, the output delimiter, a tab,
// the end of the bytes held) it leaves the record, from its first byte, to the general read. Delimiters
// that the table tests before or after the line end are left to it too.
bool ArrayInputStream::lit_enregistrement_simple(std::vector<std::string_view>& champs) {
    const std::int64_t entree = delimiteur_entree_valeur_;
    if (!ouvert_ || !encodage_ || nb_octets_par_caractere_ != 1 || valeur_precedente_ != 0 ||
        entree == guillemet || entree == saut_de_ligne || entree == retour_chariot ||
        delimiteur_sortie_valeur_ == saut_de_ligne) {
        return false;
    }
    const char* const octets = tampon_.data() + debut_;
    const std::size_t limite = std::min(fin_ - debut_, static_cast<std::size_t>(unites_par_question - 1));
    champs.clear();
    std::size_t indice = 0;
    std::size_t debut_champ = 0;
    for (std::size_t n = 0;; ++n) {
        while (n < limite && !octets_speciaux_[static_cast<unsigned char>(octets[n])]) {
            ++n;
        }
        if (n == limite) {
            return false;
        }
        const auto code = static_cast<unsigned char>(octets[n]);
        if (code != entree && code != saut_de_ligne) {
            return false;
        }
        // A blank line is a record without fields; an empty last field keeps the type of a field
        // not begun.
        if (code == entree || n > debut_champ || indice > 0) {
            champs.emplace_back(octets + debut_champ, n - debut_champ);
        }
        if (code == entree || n > debut_champ) {
            types_mots_[indice] = mot_simple;
        }
        if (code == saut_de_ligne) {
            garde_ = debut_;
            debut_ += n + 1;
            position_ += n + 1;
            maj_Nb_colonnes_maxi(static_cast<std::int64_t>(champs.size()));
            return true;
        }
        if (++indice == types_mots_.size()) {
            types_mots_.push_back(mot_vierge);
        } else {
            types_mots_[indice] = mot_vierge;
        }
        debut_champ = n + 1;
    }
}

void ArrayInputStream::ReadArray_Transcription(std::vector<std::string_view>& champs) {
    if (types_mots_.empty()) {
        types_mots_.push_back(mot_vierge); // the pane may have emptied the list
    }
    types_mots_[0] = mot_vierge;
    if (lit_enregistrement_simple(champs)) {
        return;
    }
    const auto entree = static_cast<std::uint32_t>(delimiteur_entree_valeur_);
    const auto sortie = static_cast<std::uint32_t>(delimiteur_sortie_valeur_);
    std::size_t indice = 0;
    auto& vp = valeur_precedente_;
    const auto traite = [&](champs_sur_place& e, std::uint32_t code, std::string_view unite) {
        type_mot& type = types_mots_[indice];
        const auto nouveau_champ = [&] {
            e.nouveau_champ();
            ++indice;
            if (types_mots_.size() <= indice) {
                types_mots_.push_back(mot_vierge);
            } else {
                types_mots_[indice] = mot_vierge;
            }
        };
        switch (type) {
        case mot_vierge:
            if (code == guillemet) {
                type = mot_entoure;
                vp = 0;
            } else if (code == entree) {
                type = mot_simple;
                nouveau_champ();
                vp = 0;
            } else if (code == saut_de_ligne && vp == retour_chariot) {
                vp = 0; // completes the CR LF pair that ended the previous record
            } else if (code == saut_de_ligne) {
                e.termine(true);
                vp = 0;
            } else if (est_fin_de_ligne_cr(code)) {
                e.termine(true);
                vp = retour_chariot;
            } else {
                // A field that begins with the output delimiter needs quotes all the same.
                type = code == sortie ? mot_simple_a_proteger : mot_simple;
                e.ajoute(unite);
                vp = 0;
            }
            break;
        case mot_simple:
        case mot_simple_a_proteger:
            if (code == entree) {
                nouveau_champ();
            } else if (code == sortie) {
                e.ajoute(unite);
                type = mot_simple_a_proteger;
            } else if (code == saut_de_ligne) {
                e.termine(false);
            } else if (code == retour_chariot) {
                e.termine(false);
                vp = retour_chariot;
                break;
            } else {
                // The Unicode separators are ordinary units here, yet a UTF-16 reader of the file
                // written would end its line there: they need quotes.
                if (code == separateur_ligne || code == separateur_paragraphe) {
                    type = mot_simple_a_proteger;
                }
                e.ajoute(unite);
            }
            vp = 0;
            break;
        default: // quoted: mot_entoure or mot_entoure_a_proteger
            if (code == guillemet) {
                if (vp == guillemet) {
                    e.ajoute(unite);
                    type = mot_entoure_a_proteger;
                    vp = 0;
                } else {
                    vp = guillemet;
                }
            } else if (code == entree) {
                if (vp == guillemet) {
                    nouveau_champ(); // the pending quote was the closing one
                } else {
                    e.ajoute(unite);
                    if (entree == sortie) {
                        type = mot_entoure_a_proteger;
                    }
                }
                vp = 0;
            } else if (code == sortie) {
                e.ajoute(unite);
                type = mot_entoure_a_proteger;
                vp = 0;
            } else if (code == saut_de_ligne) {
                if (vp == guillemet) {
                    e.termine(false);
                } else {
                    type = mot_entoure_a_proteger;
                    e.ajoute(unite);
                }
                vp = 0;
            } else if (est_fin_de_ligne_cr(code)) {
                if (vp == guillemet) {
                    e.termine(false);
                } else {
                    type = mot_entoure_a_proteger;
                    e.ajoute(unite);
                }
                vp = code;
            } else {
                e.ajoute(unite); // a pending quote followed by anything else is dropped
                vp = 0;
            }
            break;
        }
    };
    champs_sur_place e(*this);
    lit(
        e, traite, [&] { return types_mots_[indice] == mot_vierge; },
        [&] { types_mots_[indice] = mot_simple; });
    champs.clear();
    for (const auto& [debut, taille] : bornes_) {
        champs.emplace_back(tampon_.data() + garde_ + debut, taille);
    }
}

QStringList ArrayInputStream::ReadArray_ListBox() {
    QStringList champs;
    enum class etat { debut, simple, entoure };
    etat courant = etat::debut;
    const auto entree = static_cast<std::uint32_t>(delimiteur_entree_valeur_);
    auto& vp = valeur_precedente_;
    const auto traite = [&](champs_copies& e, std::uint32_t code, std::string_view unite) {
        switch (courant) {
        case etat::debut:
            if (code == guillemet) {
                courant = etat::entoure;
                vp = 0;
            } else if (code == entree) {
                e.nouveau_champ();
                vp = 0;
            } else if (code == tabulation) {
                e.ajoute_texte(deux_espaces_insecables);
                courant = etat::simple;
                vp = 0;
            } else if (code == saut_de_ligne && vp == retour_chariot) {
                vp = 0;
            } else if (code == saut_de_ligne) {
                e.termine(false);
                vp = 0;
            } else if (est_fin_de_ligne_cr(code)) {
                e.termine(false);
                vp = retour_chariot;
            } else {
                e.ajoute(unite);
                courant = etat::simple;
                vp = 0;
            }
            break;
        case etat::simple:
            if (code == entree) {
                e.nouveau_champ();
                courant = etat::debut;
                vp = 0;
            } else if (code == tabulation) {
                e.ajoute_texte(deux_espaces_insecables);
            } else if (code == saut_de_ligne) {
                e.termine(false);
                vp = 0;
            } else if (est_fin_de_ligne_cr(code)) {
                e.termine(false);
                vp = retour_chariot;
            } else {
                e.ajoute(unite);
                vp = 0;
            }
            break;
        case etat::entoure:
            if (code == guillemet) {
                if (vp == guillemet) {
                    e.ajoute(unite);
                    vp = 0;
                } else {
                    vp = guillemet;
                }
            } else if (code == tabulation && !(vp == guillemet && entree == tabulation)) {
                e.ajoute_texte(deux_espaces_insecables);
                vp = 0;
            } else if (code == entree) {
                if (vp == guillemet) {
                    e.nouveau_champ();
                    courant = etat::debut;
                } else {
                    e.ajoute(unite);
                }
                vp = 0;
            } else if (code == saut_de_ligne) {
                if (vp == guillemet) {
                    e.termine(false);
                } else if (vp != retour_chariot) { // CR LF inside the field gives one line end
                    e.ajoute_texte(fin_de_ligne_native);
                }
                vp = 0;
            } else if (est_fin_de_ligne_cr(code)) {
                if (vp == guillemet) {
                    e.termine(false);
                } else {
                    e.ajoute_texte(fin_de_ligne_native);
                }
                vp = code;
            } else {
                e.ajoute(unite);
                vp = 0;
            }
            break;
        }
    };
    champs_copies e(*this, champs);
    lit(
        e, traite, [&] { return courant == etat::debut; }, [&] { courant = etat::simple; });
    return champs;
}

} // namespace veldarix
