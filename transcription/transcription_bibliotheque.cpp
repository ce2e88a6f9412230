#include "transcription/transcription_bibliotheque.hpp"

#include "transcription/codes.hpp"

namespace veldarix::transcription_bibliotheque {
namespace {

// Answer for a symbology number that no encoder serves: the symbology number (parameter 1) is at
// fault.
std::int64_t codage_non_servi(std::int64_t& p) {
    p = 1;
    return code::parametre;
}

// Code 128, GS1-128 and Italian Pharmacode carry no check characters of their own.
bool sans_caracteres_de_controle(std::int64_t numero_codage) {
    return (numero_codage >= 8 && numero_codage <= 12) || numero_codage == 21;
}

} // namespace

std::int64_t VeldarixBasic(std::int64_t numero_codage, texte& donnee, bool q, std::int64_t n, chaine& s,
                           chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p) {
    std::int64_t resultat = code::parametre;
    // One case per symbology number, grouped by family.
    switch (numero_codage) {
    // EAN and UPC.
    case 1:
        resultat = ean_13_code(donnee, q, f, r, l, c, p);
        break;
    case 2:
        resultat = ean_8_code(donnee, q, f, r, l, c, p);
        break;
    case 4:
        resultat = upc_a_code(donnee, q, f, r, l, c, p);
        break;
    case 5:
        resultat = upc_e_code(donnee, q, f, r, l, c, p);
        break;
    case 20:
        resultat = ean_isbn_code(donnee, q, s, f, r, l, c, p);
        break;

    // Code 39 family.
    case 3:
        resultat = c39_code(donnee, q, n, s, f, r, l, c, p);
        break;
    case 17:
        resultat = c39_cip_code(donnee, q, f, r, l, c, p);
        break;
    case 19:
        resultat = c39_pzn_code(donnee, q, s, f, r, l, c, p);
        break;
    case 21:
        resultat = c39_ital_code(donnee, q, f, r, l, p);
        break;

    // Codabar.
    case 14:
        resultat = codabar_code(donnee, q, n, s, f, r, l, c, p);
        break;

    // MSI and APB.
    case 15:
        resultat = msi_code(donnee, q, n, f, r, l, c, p);
        break;
    case 22:
        resultat = msi_apb_code(donnee, q, f, r, l, c, p);
        break;

    // 2 of 5 family.
    case 6:
        resultat = c25ne_code(donnee, q, n, f, r, l, c, p);
        break;
    case 7:
        resultat = c25e_code(donnee, q, n, f, r, l, c, p);
        break;
    case 13:
        resultat = c25e_itf_code(donnee, f, r, l, c, p);
        break;
    case 16:
        resultat = c25s_code(donnee, q, n, f, r, l, c, p);
        break;
    case 18:
        resultat = c25_ciphr_code(donnee, q, f, r, l, c, p);
        break;

    // Code 128 family. GS1-128 (12) empties s before its call: the encoder leaves its report there.
    case 8:
        resultat = c128_o_code(donnee, q, f, r, l, p);
        break;
    case 9:
        resultat = c128_a_code(donnee, q, f, r, l, p);
        break;
    case 10:
        resultat = c128_b_code(donnee, q, f, r, l, p);
        break;
    case 11:
        resultat = c128_c_code(donnee, q, f, r, l, p);
        break;
    case 12:
        s.clear();
        resultat = c128_ean_GS1_code(donnee, q, s, f, r, l, p);
        break;
    case 23:
        resultat = c128_cip_code(donnee, q, f, r, l, c, p);
        break;

    default:
        resultat = codage_non_servi(p);
        break;
    }
    if (sans_caracteres_de_controle(numero_codage)) {
        c.clear();
    }
    if (resultat != code::succes) {
        f.clear();
        r.clear();
        l.clear();
        c.clear();
    }
    return resultat;
}

} // namespace veldarix::transcription_bibliotheque
