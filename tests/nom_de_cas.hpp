#pragma once
// Short names for the cases of parameterised tests, so that CTest's lines stay readable: the case's
// index, then the start of what the case's printer says of it, in letters, digits and underscores.
// Use: INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::ValuesIn(cas), veldarix::nom_de_cas{});

#include <gtest/gtest.h>

#include <string>

namespace veldarix {

struct nom_de_cas {
    static constexpr std::size_t longueur_maximale = 28;

    template <typename T> std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return abrege(std::to_string(info.index) + "_" + ::testing::PrintToString(info.param));
    }

    static std::string abrege(const std::string& texte) {
        std::string nom;
        for (const char c : texte) {
            if (nom.size() >= longueur_maximale)
                break;
            const bool garde = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            if (garde)
                nom += c;
            else if (!nom.empty() && nom.back() != '_')
                nom += '_';
        }
        while (!nom.empty() && nom.back() == '_')
            nom.pop_back();
        return nom;
    }
};

} // namespace veldarix
