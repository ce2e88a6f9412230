#pragma once
// The reverse of a run of an 8-bit character set's table: Unicode code point to byte, by binary
// search over (code point, byte) pairs sorted at compile time.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace veldarix {

template <std::size_t N> class table_inverse {
  public:
    // table[i] is the code point of byte premier_octet + i.
    constexpr table_inverse(const std::array<char16_t, N>& table, unsigned char premier_octet) : paires_{} {
        for (std::size_t i = 0; i < N; ++i) {
            paires_[i] = {table[i], static_cast<unsigned char>(premier_octet + i)};
        }
        std::sort(paires_.begin(), paires_.end());
    }

    // The byte of the code point, or -1 when the run has none.
    constexpr int octet(char32_t code_point) const noexcept {
        if (code_point > 0xFFFF) {
            return -1;
        }
        const auto cle = static_cast<char16_t>(code_point);
        const auto it = std::lower_bound(paires_.begin(), paires_.end(), cle,
                                         [](const auto& paire, char16_t c) { return paire.first < c; });
        return it != paires_.end() && it->first == cle ? it->second : -1;
    }

  private:
    std::array<std::pair<char16_t, unsigned char>, N> paires_;
};

} // namespace veldarix
