/*
 * Wraps one dispatcher call with a count of 0 and converts its outputs to UTF-8.
 */
#include "ean_upc_aide.hpp"

#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::ean_upc_test {

using namespace veldarix::transcription_bibliotheque;

sortie transcrit(std::int64_t numero, std::string_view donnee, bool q, std::string_view speciale,
                 veldarix::encodage_texte encodage) {
    const texte original = texte::depuis_utf8(donnee, encodage);
    // The call works on a copy, which leaves the original for the comparison after it.
    texte d = original;
    chaine s = veldarix::depuis_utf8(speciale);
    // Leftovers of an earlier transcription must not survive the call.
    chaine f = U"f", r = U"r", l = U"l", c = U"c";
    std::int64_t p = -1;
    sortie o;
    o.code = VeldarixBasic(numero, d, q, 0, s, f, r, l, c, p);
    o.position = p;
    o.f = veldarix::vers_utf8(f);
    o.r = veldarix::vers_utf8(r);
    o.l = veldarix::vers_utf8(l);
    o.c = veldarix::vers_utf8(c);
    // Becomes false if the call changes either the datum or the special parameter.
    o.donnee_intacte = d == original && s == veldarix::depuis_utf8(speciale);
    return o;
}

} // namespace veldarix::ean_upc_test
