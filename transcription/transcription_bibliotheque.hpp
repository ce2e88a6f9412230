#pragma once
// The transcription library: the dispatcher and one encoder per symbology. Every encoder takes the
// datum first, then, where it uses them, the quiet-zone flag (q), the check-character count (n) and
// the special parameter (s), then by reference the font string (f), the data really encoded (r), the
// legend (l), the check characters (c) and the error position (p). It returns a transcription error
// code (codes.hpp), never throws for bad data, and on success sets p to 0 and fills its outputs.

#include "transcription/texte.hpp"

#include <cstdint>
#include <string>

namespace veldarix::transcription_bibliotheque {

using veldarix::texte;
using chaine = std::u32string;

std::int64_t VeldarixBasic(std::int64_t numero_codage, const texte& donnee, bool q, std::int64_t n, chaine& s,
                           chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p);

// EAN and UPC.
std::int64_t ean_13_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p);
std::int64_t ean_8_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p);
std::int64_t upc_a_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p);
std::int64_t upc_e_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p);
std::int64_t ean_isbn_code(const texte& d, bool q, chaine& s, chaine& f, chaine& r, chaine& l, chaine& c,
                           std::int64_t& p);

// Code 39 family.
std::int64_t c39_code(const texte& d, bool q, std::int64_t n, chaine& s, chaine& f, chaine& r, chaine& l,
                      chaine& c, std::int64_t& p);
std::int64_t c39_cip_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                          std::int64_t& p);
std::int64_t c39_pzn_code(const texte& d, bool q, chaine& s, chaine& f, chaine& r, chaine& l, chaine& c,
                          std::int64_t& p);
std::int64_t c39_ital_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p);

// Codabar, MSI and APB.
std::int64_t codabar_code(const texte& d, bool q, std::int64_t n, chaine& s, chaine& f, chaine& r, chaine& l,
                          chaine& c, std::int64_t& p);
std::int64_t msi_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                      std::int64_t& p);
std::int64_t msi_apb_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                          std::int64_t& p);

// 2 of 5 family.
std::int64_t c25ne_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                        std::int64_t& p);
std::int64_t c25e_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                       std::int64_t& p);
std::int64_t c25e_itf_code(const texte& d, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p);
std::int64_t c25s_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                       std::int64_t& p);
std::int64_t c25_ciphr_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                            std::int64_t& p);

// Code 128 family.
std::int64_t c128_o_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p);
std::int64_t c128_a_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p);
std::int64_t c128_b_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p);
std::int64_t c128_c_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p);
std::int64_t c128_ean_GS1_code(const texte& d, bool q, chaine& s, chaine& f, chaine& r, chaine& l,
                               std::int64_t& p);
std::int64_t c128_cip_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                           std::int64_t& p);

} // namespace veldarix::transcription_bibliotheque
