#include "ui/file/jobs/lignes_previsu.hpp"

#include "foundation/codage_texte.hpp"

#include <algorithm>

namespace veldarix {

namespace {
// A block grows to this many bytes of text before the next one opens: big enough that a long preview
// has few blocks, small enough that a block's growth copies little at a time.
constexpr std::size_t capacite_bloc = std::size_t{4} << 20;
} // namespace

lignes_previsu::bloc& lignes_previsu::bloc_ouvert() {
    if (blocs_.empty() || blocs_.back().octets.size() >= capacite_bloc) {
        blocs_.emplace_back();
        premieres_.push_back(nb_lignes_);
    }
    return blocs_.back();
}

void lignes_previsu::ajoute(const QStringList& champs) {
    bloc& b = bloc_ouvert();
    const int n = static_cast<int>(std::min<qsizetype>(champs.size(), colonnes_maxi));
    b.rangs.push_back(static_cast<std::uint32_t>(b.fins.size()));
    for (int i = 0; i < n; ++i) {
        codage::ajoute_encode(b.octets, champs[i], codage::encodage::utf8);
        b.fins.push_back(static_cast<std::uint32_t>(b.octets.size()));
    }
    ++nb_lignes_;
    nb_champs_maxi_ = std::max(nb_champs_maxi_, n);
}

// The blocks change hands whole: the text is never copied, and the memory it took was touched where the
// rows were made (the reading thread), not on the main thread.
void lignes_previsu::ajoute(lignes_previsu&& autres) {
    for (bloc& b : autres.blocs_) {
        if (b.rangs.empty())
            continue;
        premieres_.push_back(nb_lignes_);
        nb_lignes_ += b.nb_lignes();
        blocs_.push_back(std::move(b));
    }
    nb_champs_maxi_ = std::max(nb_champs_maxi_, autres.nb_champs_maxi_);
    autres.vide();
}

void lignes_previsu::vide() {
    blocs_.clear();
    premieres_.clear();
    nb_lignes_ = 0;
    nb_champs_maxi_ = 0;
}

std::pair<const lignes_previsu::bloc*, std::size_t> lignes_previsu::trouve(std::int64_t ligne) const {
    if (ligne < 0 || ligne >= nb_lignes_)
        return {nullptr, 0};
    const auto suivant = std::upper_bound(premieres_.begin(), premieres_.end(), ligne);
    const auto i = static_cast<std::size_t>(suivant - premieres_.begin() - 1);
    return {&blocs_[i], static_cast<std::size_t>(ligne - premieres_[i])};
}

int lignes_previsu::nb_champs(std::int64_t ligne) const {
    const auto [b, r] = trouve(ligne);
    return b != nullptr ? static_cast<int>(b->fin_ligne(r) - b->rangs[r]) : 0;
}

QString lignes_previsu::champ(std::int64_t ligne, int colonne) const {
    const auto [b, r] = trouve(ligne);
    if (b == nullptr || colonne < 0)
        return {};
    const std::size_t f = b->rangs[r] + static_cast<std::size_t>(colonne);
    if (f >= b->fin_ligne(r))
        return {};
    const std::uint32_t debut = f == 0 ? 0 : b->fins[f - 1];
    return codage::decode(std::string_view(b->octets).substr(debut, b->fins[f] - debut),
                          codage::encodage::utf8);
}

} // namespace veldarix
