#include "transcription/c128_optimise.hpp"

#include "transcription/c128_symbole.hpp"
#include "transcription/c128_table.hpp"

namespace veldarix::transcription_bibliotheque {
namespace {

using namespace c128;

// Where the next character goes: a shift state lasts one character.
enum class etat : unsigned char { a, b, c, shift_a, shift_b };

bool est_code_chiffre(std::int32_t code) noexcept {
    return code >= '0' && code <= '9';
}

class optimiseur {
  public:
    explicit optimiseur(std::span<const caractere_c128> t) : t_(t), n_(t.size()) {}

    void encode(bool reserves, std::u32string& f) {
        std::size_t i = 0;
        while (i < n_ && t_[i].code == code_fnc1) {
            ++i;
        }
        const std::size_t fnc1_en_tete = i;
        etat courant = depart(fnc1_en_tete);
        symbole_en_cours symbole(f,
                                 courant == etat::a   ? depart_a
                                 : courant == etat::b ? depart_b
                                                      : depart_c,
                                 reserves, 2 * n_);
        // The leading FNC1 stand right after the start, whichever start they precede.
        for (std::size_t k = 0; k < fnc1_en_tete; ++k) {
            symbole.ecris(fnc1);
        }
        while (i < n_) {
            if (courant == etat::c && t_[i].code != code_fnc1) {
                symbole.ecris((t_[i].code - '0') * 10 + (t_[i + 1].code - '0'));
                i += 2;
            } else {
                symbole.ecris(valeur_a_b(t_[i].code, courant));
                ++i;
            }
            if (i >= n_) {
                break;
            }
            if (courant == etat::shift_a) {
                courant = etat::b;
            } else if (courant == etat::shift_b) {
                courant = etat::a;
            }
            const etat suivant = decide(courant, i);
            if (suivant != courant) {
                symbole.ecris(valeur_changement(suivant));
                courant = suivant;
            }
        }
        symbole.termine();
    }

  private:
    // Start in C when the data after its leading FNC1 opens with two digit pairs (an FNC1 between
    // them does not part them) or is exactly one pair; otherwise in the subset of the first
    // character that needs one, B when none does.
    etat depart(std::size_t debut) {
        int comptes = 0;
        int chiffres_en_attente = 0;
        int paires = 0;
        for (std::size_t j = debut; j < n_ && comptes < 4; ++j) {
            if (t_[j].code == code_fnc1 && chiffres_en_attente == 0) {
                continue;
            }
            ++comptes;
            if (t_[j].chiffre && ++chiffres_en_attente == 2) {
                ++paires;
                chiffres_en_attente = 0;
            }
        }
        if (paires == 2 || (paires == 1 && comptes == 2)) {
            return etat::c;
        }
        const std::size_t j = premier_drapeau_depuis(debut);
        return j < n_ && t_[j].sous_ensemble_a ? etat::a : etat::b;
    }

    // The state for character x, decided in state a, b or c.
    etat decide(etat courant, std::size_t x) {
        const caractere_c128& car = t_[x];
        if (car.sous_ensemble_a) {
            if (courant != etat::b) {
                return etat::a;
            }
            // One control character amid subset B is shifted; a run of them switches.
            const std::size_t j = premier_drapeau_depuis(x + 1);
            return j < n_ && t_[j].sous_ensemble_a ? etat::a : etat::shift_a;
        }
        if (car.sous_ensemble_b) {
            if (courant != etat::a) {
                return etat::b;
            }
            const std::size_t j = premier_drapeau_depuis(x + 1);
            return j < n_ && t_[j].sous_ensemble_a ? etat::shift_b : etat::b;
        }
        if (courant == etat::c) {
            if (car.code == code_fnc1) {
                return etat::c;
            }
            if (x + 1 == n_) {
                return etat::b;
            }
            if (car.chiffre && t_[x + 1].chiffre) {
                return etat::c;
            }
            const std::size_t j = premier_drapeau_depuis(x + 1);
            return j < n_ && t_[j].sous_ensemble_a ? etat::a : etat::b;
        }
        return car.chiffre && serie_pour_c(x) ? etat::c : courant;
    }

    // From a digit x in subset A or B: subset C pays off for an even run of at least four digits,
    // or for x, one more digit, FNC1 and at least two digits.
    bool serie_pour_c(std::size_t x) const {
        std::size_t avant_fnc1 = 0;
        std::size_t apres_fnc1 = 0;
        bool fnc1_vu = false;
        for (std::size_t j = x + 1; j < n_; ++j) {
            const std::int32_t code = t_[j].code;
            if (est_code_chiffre(code)) {
                ++(fnc1_vu ? apres_fnc1 : avant_fnc1);
            } else if (code == code_fnc1 && apres_fnc1 == 0) {
                fnc1_vu = true;
            } else {
                break;
            }
        }
        return (avant_fnc1 % 2 == 1 && avant_fnc1 > 2) || (avant_fnc1 == 1 && apres_fnc1 >= 2);
    }

    // First character from index debut on that needs subset A or B, or n. The questions come with
    // growing indices, so one cursor answers them all in a single pass over the data.
    std::size_t premier_drapeau_depuis(std::size_t debut) {
        if (curseur_ < debut) {
            curseur_ = debut;
        }
        while (curseur_ < n_ && !t_[curseur_].sous_ensemble_a && !t_[curseur_].sous_ensemble_b) {
            ++curseur_;
        }
        return curseur_;
    }

    static int valeur_a_b(std::int32_t code, etat courant) {
        switch (code) {
        case code_fnc1:
            return fnc1;
        case code_fnc2:
            return fnc2;
        case code_fnc3:
            return fnc3;
        case code_fnc4:
            return courant == etat::a || courant == etat::shift_a ? fnc4_a : fnc4_b;
        case 127:
            return 95;
        default:
            return code < 32 ? code + 64 : code - 32;
        }
    }

    static int valeur_changement(etat suivant) {
        switch (suivant) {
        case etat::a:
            return code_a;
        case etat::b:
            return code_b;
        case etat::c:
            return code_c;
        case etat::shift_a:
        case etat::shift_b:
            break;
        }
        return shift;
    }

    std::span<const caractere_c128> t_;
    std::size_t n_;
    std::size_t curseur_ = 0;
};

} // namespace

void c128_optimise(std::span<const caractere_c128> caracteres, bool reserves, std::u32string& f) {
    optimiseur(caracteres).encode(reserves, f);
}

} // namespace veldarix::transcription_bibliotheque
