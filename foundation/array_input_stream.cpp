#include "foundation/array_input_stream.hpp"

#include "foundation/interface_messages.hpp"

#include <QFileInfo>

#include <array>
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

} // namespace

// The record being read, into the caller's list. Units are kept as bytes in the file's encoding and
// decoded once per field, so that a character of several UTF-8 units forms again in its field; each field
// is decoded into the room the list's text at that place already has.
struct ArrayInputStream::enregistrement {
    enregistrement(codage::encodage e, std::string& octets, QStringList& liste)
        : encodage(e), octets_champ(octets), champs(liste) {
        octets_champ.clear();
    }

    codage::encodage encodage;
    std::string& octets_champ; // the reader's, so that its room serves every record
    QStringList& champs;
    qsizetype nb_champs = 0; // the fields completed
    bool fin = false;        // the record-end flag
    bool vider = false;      // the record is a line end with nothing before it

    void ajoute_texte(QStringView texte) { codage::ajoute_encode(octets_champ, texte, encodage); }
    void termine_champ() {
        if (nb_champs == champs.size()) {
            champs.append(QString());
        }
        codage::decode(octets_champ, encodage, champs[nb_champs++]);
        octets_champ.clear();
    }
    void nouveau_champ() { termine_champ(); }
    void termine(bool vider_si_seul) {
        fin = true;
        vider = vider_si_seul && nb_champs == 0;
    }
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
    if (!fichier_.open(QIODevice::ReadOnly)) {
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

bool ArrayInputStream::remplit() {
    if (debut_ > 0) {
        std::copy(tampon_.begin() + static_cast<std::ptrdiff_t>(debut_),
                  tampon_.begin() + static_cast<std::ptrdiff_t>(fin_), tampon_.begin());
        fin_ -= debut_;
        debut_ = 0;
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
    const char* octets = tampon_.data() + debut_;
    std::size_t n = 0;
    while (n < limite && !octets_speciaux_[static_cast<unsigned char>(octets[n])]) {
        ++n;
    }
    return n;
}

bool ArrayInputStream::au_bout() {
    return debut_ == fin_ && !remplit();
}

// Takes the next unit (one byte, or two for UTF-16) and returns its code. A lone last byte of a
// UTF-16 file is a unit of its own whose code is the byte.
std::uint32_t ArrayInputStream::lit_unite() {
    if (nb_octets_par_caractere_ == 2 && fin_ - debut_ < 2) {
        remplit();
    }
    taille_unite_ = std::min<std::size_t>(static_cast<std::size_t>(nb_octets_par_caractere_), fin_ - debut_);
    unite_[0] = tampon_[debut_];
    const auto premier = static_cast<unsigned char>(unite_[0]);
    std::uint32_t code = premier;
    if (taille_unite_ == 2) {
        unite_[1] = tampon_[debut_ + 1];
        const auto second = static_cast<unsigned char>(unite_[1]);
        code = sens_utf16_correct_ ? premier | (second << 8) : (premier << 8) | second;
    }
    debut_ += taille_unite_;
    position_ += taille_unite_;
    return code;
}

template <typename Traite, typename Vierge>
void ArrayInputStream::lit(QStringList& champs, Traite traite_unite, Vierge champ_vierge) {
    if (!ouvert_ || !encodage_) {
        erreur_ = true;
        champs.clear();
        return;
    }
    try {
        if (champs.capacity() < nb_colonnes_maxi_) {
            champs.reserve(nb_colonnes_maxi_);
        }
        enregistrement e(*encodage_, octets_champ_, champs);
        if (au_bout()) {
            eof_ = true;
            champs.clear();
            return;
        }
        std::int64_t unites = 0;
        std::int64_t questions = 0;
        for (;;) {
            if (e.fin || au_bout()) {
                eof_ = !e.fin;
                break;
            }
            const std::size_t suite =
                nb_octets_par_caractere_ == 1 && !champ_vierge() ? suite_ordinaire(unites) : 0;
            if (suite > 0) {
                // Inside a field every state appends an ordinary unit and forgets a pending quote.
                e.octets_champ.append(tampon_.data() + debut_, suite);
                debut_ += suite;
                position_ += suite;
                unites += static_cast<std::int64_t>(suite);
                valeur_precedente_ = 0;
            } else {
                const std::uint32_t code = lit_unite();
                traite_unite(e, code, std::string_view(unite_, taille_unite_));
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
        if (eof_ && !e.fin && e.nb_champs == 0 && e.octets_champ.empty() && champ_vierge()) {
            e.vider = true;
        }
        if (!e.vider) {
            e.termine_champ();
        }
        // Texts left from a wider record go; the others keep their room for the next record.
        champs.resize(e.nb_champs);
        maj_Nb_colonnes_maxi(champs.size());
    } catch (const echec_lecture&) {
        erreur_ = true;
        champs.clear();
    }
}

QStringList ArrayInputStream::ReadArray_Transcription() {
    QStringList champs;
    ReadArray_Transcription(champs);
    return champs;
}

void ArrayInputStream::ReadArray_Transcription(QStringList& champs) {
    if (types_mots_.empty()) {
        types_mots_.push_back(mot_vierge); // the pane may have emptied the list
    }
    types_mots_[0] = mot_vierge;
    const auto entree = static_cast<std::uint32_t>(delimiteur_entree_valeur_);
    const auto sortie = static_cast<std::uint32_t>(delimiteur_sortie_valeur_);
    std::size_t indice = 0;
    auto& vp = valeur_precedente_;
    const auto traite = [&](enregistrement& e, std::uint32_t code, std::string_view unite) {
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
                e.octets_champ.append(unite);
                vp = 0;
            }
            break;
        case mot_simple:
        case mot_simple_a_proteger:
            if (code == entree) {
                nouveau_champ();
            } else if (code == sortie) {
                e.octets_champ.append(unite);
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
                e.octets_champ.append(unite);
            }
            vp = 0;
            break;
        default: // quoted: mot_entoure or mot_entoure_a_proteger
            if (code == guillemet) {
                if (vp == guillemet) {
                    e.octets_champ.append(unite);
                    type = mot_entoure_a_proteger;
                    vp = 0;
                } else {
                    vp = guillemet;
                }
            } else if (code == entree) {
                if (vp == guillemet) {
                    nouveau_champ(); // the pending quote was the closing one
                } else {
                    e.octets_champ.append(unite);
                    if (entree == sortie) {
                        type = mot_entoure_a_proteger;
                    }
                }
                vp = 0;
            } else if (code == sortie) {
                e.octets_champ.append(unite);
                type = mot_entoure_a_proteger;
                vp = 0;
            } else if (code == saut_de_ligne) {
                if (vp == guillemet) {
                    e.termine(false);
                } else {
                    type = mot_entoure_a_proteger;
                    e.octets_champ.append(unite);
                }
                vp = 0;
            } else if (est_fin_de_ligne_cr(code)) {
                if (vp == guillemet) {
                    e.termine(false);
                } else {
                    type = mot_entoure_a_proteger;
                    e.octets_champ.append(unite);
                }
                vp = code;
            } else {
                e.octets_champ.append(unite); // a pending quote followed by anything else is dropped
                vp = 0;
            }
            break;
        }
    };
    lit(champs, traite, [&] { return types_mots_[indice] == mot_vierge; });
}

QStringList ArrayInputStream::ReadArray_ListBox() {
    QStringList champs;
    enum class etat { debut, simple, entoure };
    etat courant = etat::debut;
    const auto entree = static_cast<std::uint32_t>(delimiteur_entree_valeur_);
    auto& vp = valeur_precedente_;
    const auto traite = [&](enregistrement& e, std::uint32_t code, std::string_view unite) {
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
                e.octets_champ.append(unite);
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
                e.octets_champ.append(unite);
                vp = 0;
            }
            break;
        case etat::entoure:
            if (code == guillemet) {
                if (vp == guillemet) {
                    e.octets_champ.append(unite);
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
                    e.octets_champ.append(unite);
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
                e.octets_champ.append(unite);
                vp = 0;
            }
            break;
        }
    };
    lit(champs, traite, [&] { return courant == etat::debut; });
    return champs;
}

} // namespace veldarix
