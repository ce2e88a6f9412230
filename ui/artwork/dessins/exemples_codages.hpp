#pragma once
// The data behind the catalogue's example pictures, one entry per picture: the symbols it shows, top to
// bottom, each a datum with its transcription options and the barcode font it is set in. The picture
// generator draws them; the tests read each picture back against the same entries.

#include <cstdint>
#include <vector>

namespace veldarix::images {

struct symbole_exemple {
    std::int64_t numero_codage;
    const char* donnee;
    bool reserves;
    std::int64_t controle;
    const char* speciale;
    const char* police;
};

struct exemple_codage {
    const char* image;
    std::vector<symbole_exemple> symboles; // top to bottom
};

inline const std::vector<exemple_codage>& exemples_codages() {
    static const std::vector<exemple_codage> exemples{
        {"ean_13", {{1, "400638133393", true, 0, "", "EanT48L"}}},
        {"ean_isbn", {{20, "978-2-07-036822-8", true, 0, "978", "EanT48L"}}},
        {"ean_8", {{2, "9638507", true, 0, "", "EanT48L"}}},
        {"ean_14",
         {{13, "1540014128876", true, 0, "", "ItfT75N"},
          {12, "(01)15400141288763", false, 0, "", "Ean128T56N"}}},
        {"c39", {{3, "ABC-39", false, 0, "*", "C39T36L"}}},
        {"c39_cip", {{17, "340093", false, 0, "", "C39T36L"}, {17, "340093000001", false, 0, "", "C39T36L"}}},
        {"c39_pzn", {{19, "123456", false, 0, "7", "C39T36N"}, {19, "1234567", false, 0, "8", "C39T36N"}}},
        {"c39_ital", {{21, "012345676", false, 0, "", "C39T36N"}}},
        {"upc_a", {{4, "03600029145", true, 0, "", "UpcT48L"}}},
        {"upc_e", {{5, "123456", true, 0, "", "UpcT48L"}}},
        {"c25ne", {{6, "123456", false, 0, "", "S25T36L"}}},
        {"c25e", {{7, "123456", false, 0, "", "E25T36L"}}},
        {"c25e_itf", {{13, "1540014128876", true, 0, "", "ItfT75N"}}},
        {"cs", {{16, "123456", false, 0, "", "E25T36L"}}},
        {"cs_ciphr", {{18, "123456", false, 0, "", "E25T36L"}}},
        {"c128_o", {{8, "ABc1234", false, 0, "", "C128T36N"}}},
        {"c128_a", {{9, "CODE A", false, 0, "", "C128T36A"}}},
        {"c128_b", {{10, "Code B", false, 0, "", "C128T36B"}}},
        {"c128_c", {{11, "12345678", false, 0, "", "C128T36C"}}},
        {"c128_ean_GS1", {{12, "(01)15400141288763", false, 0, "", "Ean128T56N"}}},
        {"c128_cip",
         {{23, "340093000001", false, 0, "", "C128T36C"}, {23, "340093576432", false, 0, "", "C128T36C"}}},
        {"codabar", {{14, "40156", false, 0, "AB", "CodT36L"}}},
        {"msi", {{15, "80523", false, 0, "", "MsiT36L"}}},
        {"msi_apb", {{22, "123-456", false, 0, "", "MsiT36N"}}},
    };
    return exemples;
}

} // namespace veldarix::images
