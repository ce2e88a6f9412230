#include "transcription/transcription_bibliotheque.hpp"

#include "transcription/codes.hpp"
#include "transcription/table_codages.hpp"

namespace veldarix::transcription_bibliotheque {

std::int64_t VeldarixBasic(std::int64_t numero_codage, const texte& donnee, bool q, std::int64_t n, chaine& s,
                           chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p) {
    const codage* ligne = cherche_codage(numero_codage);
    if (ligne == nullptr) {
        // No encoder serves the number: the symbology number (parameter 1) is at fault.
        p = 1;
        f.clear();
        r.clear();
        l.clear();
        c.clear();
        return code::parametre;
    }
    // The GS1-128 encoder leaves its report in s: nothing of the caller's may stay there.
    if (ligne->parametre == sorte_parametre::rapport_gs1) {
        s.clear();
    }
    const std::int64_t resultat = ligne->encode(donnee, q, n, s, f, r, l, c, p);
    // Code 128, GS1-128 and Italian Pharmacode report no check characters of their own.
    if (ligne->controle == sorte_controle::interieur || ligne->controle == sorte_controle::sans_controle ||
        resultat != code::succes) {
        c.clear();
    }
    if (resultat != code::succes) {
        f.clear();
        r.clear();
        l.clear();
    }
    return resultat;
}

} // namespace veldarix::transcription_bibliotheque
