#pragma once
// The rows of a file preview, kept compact: a preview keeps every record it reads until the user stops
// it, so a row costs its text in UTF-8 and one offset per field, in blocks that change hands whole (the
// reading thread fills them, the grid takes them), never copied row by row. Only the first 64 fields of
// a record are kept: the grid shows no more.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace veldarix {

class lignes_previsu {
  public:
    static constexpr int colonnes_maxi = 64;

    // Appends a record (its fields beyond the 64th are dropped).
    void ajoute(const QStringList& champs);
    // Appends every row of the other list, which is left empty; its blocks are taken, not copied.
    void ajoute(lignes_previsu&& autres);
    void vide();

    std::int64_t nb_lignes() const { return nb_lignes_; }
    // The most fields kept in one row, 0 to 64.
    int nb_champs_maxi() const { return nb_champs_maxi_; }
    int nb_champs(std::int64_t ligne) const;
    // The field's text; empty beyond the row's fields.
    QString champ(std::int64_t ligne, int colonne) const;

  private:
    struct bloc {
        std::string octets;               // every field's UTF-8, one after the other
        std::vector<std::uint32_t> fins;  // where each field ends in octets
        std::vector<std::uint32_t> rangs; // where each row's first field stands in fins
        std::int64_t nb_lignes() const { return static_cast<std::int64_t>(rangs.size()); }
        std::size_t fin_ligne(std::size_t r) const {
            return r + 1 < rangs.size() ? rangs[r + 1] : fins.size();
        }
    };
    // The block holding the row, and the row's place in it.
    std::pair<const bloc*, std::size_t> trouve(std::int64_t ligne) const;
    bloc& bloc_ouvert();

    std::vector<bloc> blocs_;
    std::vector<std::int64_t> premieres_; // the number of the first row of each block
    std::int64_t nb_lignes_ = 0;
    int nb_champs_maxi_ = 0;
};

} // namespace veldarix
