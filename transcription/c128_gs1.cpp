// GS1-128: element strings (an application identifier and its value) typed as people read them under
// the symbol, with parentheses, spaces or all run together. The identifiers and values are checked
// against the identifier table, the formatting is dropped, FNC1 goes where GS1-128 needs it, and the
// subset optimiser writes the symbol in subsets B and C.

#include "transcription/c128_caracteres.hpp"
#include "transcription/c128_optimise.hpp"
#include "transcription/codes.hpp"
#include "transcription/controles.hpp"
#include "transcription/gs1_identifiants.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <vector>

namespace veldarix::transcription_bibliotheque {
namespace {

using c128::reconnu;
using gs1::identifiant;
using gs1::nature;

bool est_chiffre(char32_t c) noexcept {
    return c >= U'0' && c <= U'9';
}

// One item of GS1-128 data: "Ü" is FNC1; "§" before "(", ")" or a space makes that character data;
// any other character stands for itself.
struct item {
    enum genre_item : unsigned char { fnc1, echappe, simple } genre;
    char32_t car;
    std::size_t longueur;

    bool est(char32_t c) const noexcept { return genre == simple && car == c; }
};

// The reader's working buffers, one set per thread: a transcriber reused for many data allocates
// nothing once they have grown.
struct tampons_gs1 {
    std::u32string chiffres;
    std::u32string valeur;
    std::vector<caractere_c128> symboles;
};

tampons_gs1& tampons() {
    thread_local tampons_gs1 t;
    return t;
}

class lecteur_gs1 {
  public:
    // The data really encoded and the legend are written in place in reel and legende, emptied first.
    lecteur_gs1(const texte& d, std::u32string& reel, std::u32string& legende)
        : d_(d), n_(d.size()), chiffres_(tampons().chiffres), valeur_(tampons().valeur),
          symboles_(tampons().symboles), reel_(reel), legende_(legende) {
        chiffres_.clear();
        valeur_.clear();
        symboles_.clear();
        reel_.clear();
        legende_.clear();
        symboles_.reserve(n_ + 4);
        reel_.reserve(n_ + 16);
        legende_.reserve(n_ + 16);
    }

    std::int64_t lit() {
        // Formatting before the first identifier is dropped; the last character is always read.
        while (i_ + 1 < n_) {
            const item it = lit_item(i_);
            if (it.genre != item::fnc1 && !it.est(U' ') && !it.est(U'(')) {
                break;
            }
            i_ += it.longueur;
        }
        ajoute_fnc1();
        while (i_ < n_) {
            if (!lit_identifiant() || !lit_valeur()) {
                return code_;
            }
        }
        return code::succes;
    }

    // The identifier and value being read when the data failed: what the error message shows.
    std::u32string rapport() const {
        std::u32string r;
        if (code_ == code::caractere_invalide || chiffres_.empty()) {
            return r;
        }
        r = chiffres_ + U'\t';
        if (!valeur_.empty()) {
            r += valeur_ + U'\t';
            if (i_ < n_) {
                r += U"...";
            }
        }
        return r;
    }

    std::int64_t position() const noexcept { return position_; }
    const std::vector<caractere_c128>& symboles() const noexcept { return symboles_; }

  private:
    item lit_item(std::size_t i) const {
        const char32_t c = reconnu(d_, i);
        if (c == c128::car_fnc1) {
            return {item::fnc1, c, 1};
        }
        if (c == c128::paragraphe && i + 1 < n_) {
            const char32_t suivant = reconnu(d_, i + 1);
            if (suivant == U'(' || suivant == U')' || suivant == U' ') {
                return {item::echappe, suivant, 2};
            }
        }
        return {item::simple, c, 1};
    }

    bool echec(std::int64_t code, std::int64_t position) {
        code_ = code;
        position_ = position;
        return false;
    }

    void ajoute_fnc1() {
        symboles_.push_back({c128::code_fnc1, false, false, false});
        reel_.append(U"[FNC1]");
    }

    void ajoute_caractere(char32_t c) {
        symboles_.push_back({static_cast<std::int32_t>(c), false, false, est_chiffre(c)});
        reel_.push_back(c);
        legende_.push_back(c);
    }

    bool lit_identifiant() {
        bool caractere_brut = false; // the character after a typed FNC1 is read as it stands
        if (ouverts_ > 0) {
            const item it = lit_item(i_);
            if (it.genre == item::fnc1 && i_ + 1 < n_) {
                ajoute_fnc1();
                ++i_;
                caractere_brut = true;
            } else {
                while (i_ + 1 < n_ && (reconnu(d_, i_) == U' ' || reconnu(d_, i_) == U'(')) {
                    ++i_;
                }
            }
        }
        position_identifiant_ = static_cast<std::int64_t>(i_) + 1;
        chiffres_.clear();
        valeur_.clear();
        legende_.append(ouverts_ == 0 ? U"(" : U"  (");
        int numero = 0;
        while (true) {
            if (i_ >= n_) {
                return echec(code::gs1_identifiant_incomplet, position_identifiant_);
            }
            const item it = caractere_brut ? item{item::simple, reconnu(d_, i_), 1} : lit_item(i_);
            caractere_brut = false;
            if (it.est(U')')) {
                return echec(code::gs1_identifiant_incomplet, position_identifiant_);
            }
            if (it.genre != item::simple || !est_chiffre(it.car)) {
                return echec(code::gs1_identifiant, position_identifiant_);
            }
            i_ += it.longueur;
            chiffres_.push_back(it.car);
            numero = numero * 10 + static_cast<int>(it.car - U'0');
            ajoute_caractere(it.car);
            const int lus = static_cast<int>(chiffres_.size());
            if (lus >= 2) {
                ai_ = gs1::cherche_identifiant(numero, lus);
                if (ai_ != nullptr) {
                    break;
                }
                // An identifier that begins with 0 has two digits; none has more than four.
                if (lus == 4 || chiffres_[0] == U'0') {
                    return echec(code::gs1_identifiant_incomplet, position_identifiant_);
                }
            }
        }
        legende_.append(U") ");
        ++ouverts_;
        return true;
    }

    bool lit_valeur() {
        const std::size_t minimum = static_cast<std::size_t>(ai_->minimum);
        const std::size_t maximum = static_cast<std::size_t>(ai_->maximum);
        const bool variable = minimum != maximum;
        while (i_ + 1 < n_ && (reconnu(d_, i_) == U')' || reconnu(d_, i_) == U' ')) {
            ++i_;
        }
        debut_valeur_ = i_;
        while (true) {
            if (i_ >= n_) {
                if (variable && valeur_.size() >= minimum) {
                    return true;
                }
                return echec(code::gs1_longueur, position_identifiant_);
            }
            const bool en_prefixe = ai_->genre == nature::prefixe_numerique && valeur_.size() < minimum;
            const item it = lit_item(i_);
            std::size_t fin_fnc1 = 0; // past the FNC1, typed or made of formatting
            if (it.genre == item::fnc1) {
                fin_fnc1 = i_ + 1;
            } else if (variable && !en_prefixe && it.genre == item::simple) {
                fin_fnc1 = separateur(i_);
            }
            if (fin_fnc1 > 0) {
                i_ = fin_fnc1;
                if (en_prefixe) {
                    return echec(code::gs1_format, position_identifiant_);
                }
                if (!variable || valeur_.size() < minimum || i_ >= n_) {
                    return echec(code::gs1_longueur, position_identifiant_);
                }
                ajoute_fnc1();
                return true;
            }
            const char32_t c = it.est(c128::espace_insecable) ? U' ' : it.car;
            const auto position_caractere = static_cast<std::int64_t>(i_) + 1;
            i_ += it.longueur;
            valeur_.push_back(c);
            ajoute_caractere(c);
            if (c < 32 || c > 126) {
                return echec(code::caractere_invalide, position_caractere);
            }
            if (!est_chiffre(c)) {
                if (en_prefixe) {
                    return echec(code::gs1_format, position_identifiant_);
                }
                if (ai_->genre != nature::alphanumerique && ai_->genre != nature::prefixe_numerique) {
                    return echec(code::gs1_non_numerique, position_identifiant_);
                }
            }
            if (valeur_.size() == maximum) {
                return complete();
            }
        }
    }

    // A "(" before a digit, or spaces before a "(", end a variable-length value like FNC1. Returns
    // the index past them, or 0.
    std::size_t separateur(std::size_t i) const {
        const char32_t c = reconnu(d_, i);
        if (c == U'(') {
            return i + 1 < n_ && est_chiffre(reconnu(d_, i + 1)) ? i + 1 : 0;
        }
        if (c != U' ') {
            return 0;
        }
        std::size_t j = i;
        while (j < n_ && reconnu(d_, j) == U' ') {
            ++j;
        }
        return j < n_ && reconnu(d_, j) == U'(' ? j + 1 : 0;
    }

    bool complete() {
        switch (ai_->genre) {
        case nature::date_aamm:
        case nature::date_aammjj:
            return verifie_date();
        case nature::numerique_controle:
            return ajoute_chiffre_controle();
        default:
            return true;
        }
    }

    int nombre(std::size_t debut) const {
        return static_cast<int>(valeur_[debut] - U'0') * 10 + static_cast<int>(valeur_[debut + 1] - U'0');
    }

    bool verifie_date() {
        const int mois = nombre(2);
        if (mois < 1 || mois > 12) {
            return echec(code::gs1_date_aamm, position_identifiant_);
        }
        if (ai_->genre != nature::date_aammjj) {
            return true;
        }
        constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int dernier = mois == 2 && nombre(0) % 4 == 0 ? 29 : jours[mois - 1];
        if (nombre(4) > dernier) {
            return echec(code::gs1_date_aammjj, position_identifiant_);
        }
        return true;
    }

    // The 13 digits of AI 01 and 02 are followed by their check digit: typed, or added when the data
    // ends or goes on with formatting or FNC1, which is then dropped.
    bool ajoute_chiffre_controle() {
        // The 13 digits stand together in the data: a value of fixed length takes no formatting.
        const auto premier = static_cast<std::int64_t>(debut_valeur_);
        const char32_t controle = U'0' + static_cast<char32_t>(c25_checksum(d_, premier, premier + 12));
        if (i_ < n_) {
            const item it = lit_item(i_);
            const auto position_caractere = static_cast<std::int64_t>(i_) + 1;
            i_ += it.longueur;
            if (!it.est(controle) && !it.est(U' ') && !it.est(U'(') && it.genre != item::fnc1) {
                valeur_.push_back(it.car);
                if (it.genre == item::simple && est_chiffre(it.car)) {
                    return echec(code::controle, position_caractere);
                }
                return echec(code::gs1_non_numerique, position_identifiant_);
            }
        }
        valeur_.push_back(controle);
        ajoute_caractere(controle);
        return true;
    }

    const texte& d_;
    const std::size_t n_;
    std::size_t i_ = 0; // read position
    std::int64_t code_ = code::succes;
    std::int64_t position_ = 0;
    int ouverts_ = 0; // element strings whose identifier was recognised
    std::int64_t position_identifiant_ = 0;
    std::u32string& chiffres_; // identifier digits read
    const identifiant* ai_ = nullptr;
    std::u32string& valeur_; // value characters read
    std::size_t debut_valeur_ = 0;
    std::vector<caractere_c128>& symboles_;
    std::u32string& reel_;
    std::u32string& legende_;
};

} // namespace

std::int64_t c128_ean_GS1_code(const texte& d, bool q, chaine& s, chaine& f, chaine& r, chaine& l,
                               std::int64_t& p) {
    s.clear();
    f.clear();
    r.clear();
    l.clear();
    p = 0;
    if (d.empty()) {
        return code::succes;
    }
    lecteur_gs1 lecteur(d, r, l);
    const std::int64_t resultat = lecteur.lit();
    if (resultat != code::succes) {
        r.clear();
        l.clear();
        s = lecteur.rapport();
        p = lecteur.position();
        return resultat;
    }
    c128_optimise(lecteur.symboles(), q, f);
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
