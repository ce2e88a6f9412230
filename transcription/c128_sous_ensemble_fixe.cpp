/*
 * Encodes a datum wholly in one subset. Elements are read in turn and translated through the
 * caller's function pointer; the resulting value goes to the symbol under construction, while the
 * real-data text and the legend grow in step with it. The first untranslatable element abandons
 * all three outputs.
 */
#include "transcription/c128_sous_ensemble_fixe.hpp"

#include "transcription/c128_symbole.hpp"
#include "transcription/codes.hpp"

namespace veldarix::transcription_bibliotheque::c128 {

std::int64_t encode_sous_ensemble_fixe(const sous_ensemble_fixe& sous_ensemble, const veldarix::texte& d,
                                       bool reserves, std::u32string& f, std::u32string& r, std::u32string& l,
                                       std::int64_t& p) {
    const std::size_t n = d.size();
    // Written in place in the outputs, whose storage serves the next datum too.
    symbole_en_cours symbole(f, sous_ensemble.depart, reserves, n);
    std::u32string& reel = r;
    std::u32string& legende = l;
    reel.clear();
    legende.clear();
    reel.reserve(n);
    legende.reserve(n);
    for (std::size_t i = 0; i < n;) {
        const element e = lit_element(d, i);
        const traduction t = sous_ensemble.traduit(e);
        if (t.valeur < 0) {
            // Until termine() runs, the font string still holds its unused room, so it must be
            // emptied here. The position counts from 1: a failure at index 0 gives p = 1, leaving
            // 0 to mean success.
            f.clear();
            r.clear();
            l.clear();
            p = static_cast<std::int64_t>(i) + 1;
            return code::caractere_invalide;
        }
        symbole.ecris(t.valeur);
        switch (t.reel) {
        case piece_reelle::tapee:
            reel.push_back(d.car[i]);
            break;
        case piece_reelle::fonction:
            ajoute_etiquette_fonction(reel, e.code);
            break;
        case piece_reelle::controle:
            ajoute_etiquette_controle(reel, e.code);
            break;
        case piece_reelle::caractere_127:
            reel.append(sous_ensemble.etiquette_127);
            break;
        }
        if (t.regle_legende) {
            ajoute_legende_regle(legende, i, e.longueur, n);
        } else {
            legende.push_back(d.car[i]);
        }
        // An escape spans several typed characters but yields one value, so the index advances by
        // the element's length.
        i += e.longueur;
    }
    symbole.termine();
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque::c128
