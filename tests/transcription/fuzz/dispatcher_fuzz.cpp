// Fuzzes the transcriber and its dispatcher: any datum, any symbology number from -1 to 30, any
// request. Input layout: byte 0 the symbology number (value mod 32, minus 1); byte 1 the request
// flags; byte 2 the special parameter (0 the usual one of the symbology, up to 199 one of a list,
// from 200 on that many minus 200 raw bytes taken from the input); the rest is the datum in UTF-8,
// invalid sequences included.

#include "transcription/classe_objet_transcripteur.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

using namespace veldarix;

namespace {

void exige(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::u32string parametre_usuel(std::int64_t numero) {
    switch (numero) {
    case 3:
        return U"*";
    case 14:
        return U"AB";
    case 19:
        return U"7";
    case 20:
        return U"978";
    default:
        return U"";
    }
}

const char32_t* const parametres[] = {U"",  U"*",   U"#",   U"AB",     U"ab",    U"Ab", U"dD",
                                      U"7", U"8",   U"978", U"979",    U"\t",    U"**", U"10\t12",
                                      U"A", U"ABC", U"9",   U"\u00A0", U"\u2013"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    if (taille < 3) {
        return 0;
    }
    const std::int64_t numero = static_cast<std::int64_t>(octets[0] % 32) - 1;
    const std::uint8_t drapeaux = octets[1];
    std::string_view reste(reinterpret_cast<const char*>(octets + 3), taille - 3);

    std::u32string speciale;
    if (octets[2] == 0) {
        speciale = parametre_usuel(numero);
    } else if (octets[2] < 200) {
        speciale = parametres[octets[2] % std::size(parametres)];
    } else {
        const std::size_t longueur = std::min<std::size_t>(octets[2] - 200u, reste.size());
        for (char octet : reste.substr(0, longueur)) {
            speciale.push_back(static_cast<unsigned char>(octet));
        }
        reste.remove_prefix(longueur);
    }

    veldarix::texte donnee{veldarix::depuis_utf8(reste), (drapeaux & 2) != 0
                                                             ? veldarix::encodage_texte::mac_roman
                                                             : veldarix::encodage_texte::unicode};
    const bool q = (drapeaux & 1) != 0;
    const std::int64_t n = static_cast<std::int64_t>((drapeaux >> 2) & 3) - 1;

    // The dispatcher's contract.
    {
        veldarix::texte copie = donnee;
        std::u32string s = speciale, f = U"f", r = U"r", l = U"l", c = U"c";
        std::int64_t p = -1;
        const std::int64_t code =
            transcription_bibliotheque::VeldarixBasic(numero, copie, q, n, s, f, r, l, c, p);
        exige(code >= 0 && code <= 13);
        if (code == 0) {
            exige(p == 0);
            exige(numero >= 1 && numero <= 23);
        } else {
            exige(f.empty() && r.empty() && l.empty() && c.empty());
        }
        if (numero < 1 || numero > 23) {
            exige(code == 3 && p == 1 && s == speciale);
        }
        if (numero != 12) {
            exige(s == speciale);
        }
    }

    // The transcriber object: a font string or a message, the datum untouched.
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = numero;
    t.init_demande_reserves = q;
    t.init_nb_car_controle = n;
    t.chaine_speciale = speciale;
    t.init_erreurs_simplifiees = (drapeaux & 16) != 0;
    t.init_erreur_si_vierge = (drapeaux & 32) != 0;
    const veldarix::texte avant = donnee;
    if (!t.transcrit(donnee)) {
        exige(t.retour_chaine_reelle.empty() && t.retour_chaine_legende.empty() &&
              t.retour_chaine_checksum.empty());
    } else {
        exige(t.retour_emplacement_erreur == 0);
    }
    exige(donnee == avant);
    return 0;
}
