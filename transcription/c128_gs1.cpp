// GS1-128: element strings (an application identifier and its value) typed as people read them under
// the symbol, with parentheses, spaces or all run together. The identifiers and values are checked
// against the identifier table, the formatting is dropped, FNC1 goes where GS1-128 needs it, and the
// subset optimiser writes the symbol in subsets B and C.

#include "transcription/c128_caracteres.hpp"
#include "transcription/c128_optimise.hpp"
#include "transcription/codes.hpp"
#include "transcription/gs1_identifiants.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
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

using namespace std::string_view_literals;

// The symbol characters, one buffer per thread that only grows: a transcriber reused for many data
// allocates nothing, and fills nothing, once it has grown.
std::vector<caractere_c128>& tampon_symboles(std::size_t maximum) {
    thread_local std::vector<caractere_c128> t;
    if (t.size() < maximum) {
        t.resize(maximum);
    }
    return t;
}

// Characters written one after the other into a text sized beforehand, growing when more come, then cut to
// what was written: a character costs a store, not a push_back, in the loop that reads every character of
// the datum.
class ecriture {
  public:
    ecriture(std::u32string& texte, std::size_t prevus) : texte_(texte) {
        texte_.clear();
        texte_.resize(prevus);
        suite_ = texte_.data();
        fin_ = suite_ + prevus;
    }
    void ajoute(char32_t c) {
        if (suite_ == fin_) {
            agrandit(1);
        }
        *suite_++ = c;
    }
    void ajoute(std::u32string_view texte) {
        if (static_cast<std::size_t>(fin_ - suite_) < texte.size()) {
            agrandit(texte.size());
        }
        suite_ = std::copy(texte.begin(), texte.end(), suite_);
    }
    void termine() { texte_.resize(static_cast<std::size_t>(suite_ - texte_.data())); }

  private:
    void agrandit(std::size_t au_moins) {
        const auto ecrits = static_cast<std::size_t>(suite_ - texte_.data());
        texte_.resize(2 * texte_.size() + au_moins);
        suite_ = texte_.data() + ecrits;
        fin_ = texte_.data() + texte_.size();
    }

    std::u32string& texte_;
    char32_t* suite_;
    char32_t* fin_;
};

// A few characters, at most N, kept beside the reader: the identifier's digits, the value read.
template <std::size_t N> struct lus {
    std::array<char32_t, N> car{};
    std::size_t taille = 0;

    void ajoute(char32_t c) noexcept { car[taille++] = c; }
    void ajoute(std::u32string_view texte) noexcept {
        std::copy(texte.begin(), texte.end(), car.begin() + static_cast<std::ptrdiff_t>(taille));
        taille += texte.size();
    }
    std::size_t size() const noexcept { return taille; }
    bool empty() const noexcept { return taille == 0; }
    std::u32string_view vue() const noexcept { return {car.data(), taille}; }
};

class lecteur_gs1 {
  public:
    // The data really encoded and the legend are written in place in reel and legende, emptied first.
    // Each typed character gives at most one symbol character and one FNC1; each element string, of two
    // characters at least, adds at most its check digit; one FNC1 opens the data.
    lecteur_gs1(const texte& d, std::u32string& reel, std::u32string& legende)
        : d_(d), n_(d.size()), symboles_(tampon_symboles(2 * n_ + 2).data()), reel_(reel, n_ + 24),
          legende_(legende, n_ + 16) {}

    // Cuts the texts to what was written.
    void termine() {
        reel_.termine();
        legende_.termine();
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
        r.append(chiffres_.vue()) += U'\t';
        if (!valeur_.empty()) {
            r.append(valeur_.vue()) += U'\t';
            if (i_ < n_) {
                r += U"...";
            }
        }
        return r;
    }

    std::int64_t position() const noexcept { return position_; }
    std::span<const caractere_c128> symboles() const noexcept { return {symboles_, nb_symboles_}; }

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
        symboles_[nb_symboles_++] = {c128::code_fnc1, false, false, false};
        reel_.ajoute(U"[FNC1]"sv);
    }

    void ajoute_caractere(char32_t c) {
        symboles_[nb_symboles_++] = {static_cast<std::int32_t>(c), false, false, est_chiffre(c)};
        reel_.ajoute(c);
        legende_.ajoute(c);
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
        chiffres_.taille = 0;
        valeur_.taille = 0;
        legende_.ajoute(ouverts_ == 0 ? U"("sv : U"  ("sv);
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
            chiffres_.ajoute(it.car);
            numero = numero * 10 + static_cast<int>(it.car - U'0');
            ajoute_caractere(it.car);
            const int lus = static_cast<int>(chiffres_.size());
            if (lus >= 2) {
                ai_ = gs1::cherche_identifiant(numero, lus);
                if (ai_ != nullptr) {
                    break;
                }
                // An identifier that begins with 0 has two digits; none has more than four.
                if (lus == 4 || chiffres_.car[0] == U'0') {
                    return echec(code::gs1_identifiant_incomplet, position_identifiant_);
                }
            }
        }
        legende_.ajoute(U") "sv);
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
        while (true) {
            if (i_ >= n_) {
                if (variable && valeur_.size() >= minimum) {
                    return true;
                }
                return echec(code::gs1_longueur, position_identifiant_);
            }
            // Most of a value is a run of plain characters, taken at once.
            if (const std::size_t simples = suite_simple(maximum - valeur_.size()); simples > 0) {
                const std::u32string_view suite(d_.car.data() + i_, simples);
                i_ += simples;
                valeur_.ajoute(suite);
                for (const char32_t c : suite) {
                    symboles_[nb_symboles_++] = {static_cast<std::int32_t>(c), false, false, est_chiffre(c)};
                }
                reel_.ajoute(suite);
                legende_.ajoute(suite);
                if (valeur_.size() == maximum) {
                    return complete();
                }
                continue;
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
            valeur_.ajoute(c);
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

    // The characters from i_ on, at most place, that the character loop of lit_valeur would take one by one
    // without a word: printable ASCII but the space and the parentheses, digits only in a numeric value.
    // None in a value with a numeric prefix, which the loop reads alone.
    std::size_t suite_simple(std::size_t place) const noexcept {
        if (ai_->genre == nature::prefixe_numerique) {
            return 0;
        }
        const bool alphanumerique = ai_->genre == nature::alphanumerique;
        const std::size_t fin = std::min(n_, i_ + place);
        std::size_t j = i_;
        while (j < fin) {
            const char32_t c = d_.car[j];
            if (alphanumerique ? c <= U' ' || c > U'~' || c == U'(' || c == U')' : !est_chiffre(c)) {
                break;
            }
            ++j;
        }
        return j - i_;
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
        return static_cast<int>(valeur_.car[debut] - U'0') * 10 +
               static_cast<int>(valeur_.car[debut + 1] - U'0');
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
        // The 13 digits read, weighted 3 and 1 from the last one, as every GTIN check digit is made.
        int somme = 0;
        for (std::size_t k = 0; k < 13; ++k) {
            somme += static_cast<int>(valeur_.car[k] - U'0') * (k % 2 == 0 ? 3 : 1);
        }
        const auto controle = static_cast<char32_t>(U'0' + (10 - somme % 10) % 10);
        if (i_ < n_) {
            const item it = lit_item(i_);
            const auto position_caractere = static_cast<std::int64_t>(i_) + 1;
            i_ += it.longueur;
            if (!it.est(controle) && !it.est(U' ') && !it.est(U'(') && it.genre != item::fnc1) {
                valeur_.ajoute(it.car);
                if (it.genre == item::simple && est_chiffre(it.car)) {
                    return echec(code::controle, position_caractere);
                }
                return echec(code::gs1_non_numerique, position_identifiant_);
            }
        }
        valeur_.ajoute(controle);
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
    lus<4> chiffres_; // identifier digits read: an identifier has four at most
    const identifiant* ai_ = nullptr;
    lus<32> valeur_;           // value characters read: 30 at most, and one past the check digit
    caractere_c128* symboles_; // the thread's buffer, sized for the datum
    std::size_t nb_symboles_ = 0;
    ecriture reel_;
    ecriture legende_;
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
    lecteur.termine();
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
