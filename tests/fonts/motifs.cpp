/*
 * Builds each symbol as a start pattern, the data and a stop pattern, adding no check character;
 * the characters must be the digits 0 to 9, since their values index the table or give the bits.
 */
#include "motifs.hpp"

namespace {

const char* const deux_parmi_cinq[] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                       "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// A digit drawn in the bars alone, each bar followed by a narrow space.
std::string industriel(char32_t chiffre) {
    std::string m;
    for (const char* e = deux_parmi_cinq[chiffre - U'0']; *e; ++e)
        m += std::string(1, *e) + "N";
    return m;
}

} // namespace

std::string msi(const std::u32string& chiffres) {
    std::string m = "WN";
    // Four bits a digit, highest first: 5 is 0101 and gives NW WN NW WN.
    for (char32_t c : chiffres)
        for (int bit = 3; bit >= 0; --bit)
            m += ((c - U'0') >> bit & 1) ? "WN" : "NW";
    return m + "NWN";
}

std::string deux_sur_cinq_industriel(const std::u32string& chiffres) {
    std::string m = "WNWNNN";
    for (char32_t c : chiffres)
        m += industriel(c);
    return m + "WNNNW";
}

std::string entrelace(const std::u32string& chiffres) {
    std::string m = "NNNN";
    size_t i = 0;
    // The first digit sets the bars and the second the spaces: 1 (WNNNW) with 2 (NWNNW) gives
    // WNNWNNNNWW.
    for (; i + 1 < chiffres.size(); i += 2)
        for (int e = 0; e < 5; ++e)
            m += std::string(1, deux_parmi_cinq[chiffres[i] - U'0'][e]) +
                 deux_parmi_cinq[chiffres[i + 1] - U'0'][e];
    if (i < chiffres.size())
        m += industriel(chiffres[i]);
    return m + "WNN";
}
