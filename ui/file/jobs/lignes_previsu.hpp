#pragma once
// The rows of a file preview, in pages. A row costs its text in UTF-8 and one offset per field; only the
// first 64 fields of a record are kept, since the grid shows no more. A page whose rows came from the data
// file knows where its first record begins there, so its text can be let go and read again when the rows
// come back into view: a preview holds the text of a few dozen pages, the newest and the last looked at,
// each of them of bounded size, whatever the size of the file and the length of its rows. Pages change
// hands whole (the reading thread fills them, the grid takes them), never copied row by row.
#include "foundation/array_input_stream.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veldarix {

class lignes_previsu {
  public:
    static constexpr int colonnes_maxi = 64;
    // The text of this many pages is held at most, besides the newest page and the pages of rows that
    // cannot be read again.
    static constexpr std::size_t pages_tenues_maxi = 32;
    // A page's text costs at most this many bytes, and the row that passed them: the text held of rows
    // that can be read again is bounded by pages_tenues_maxi + 1 such pages, and a page read again when it
    // comes into view costs little.
    static constexpr std::size_t octets_page_maxi = std::size_t{1} << 20;
    // Past this many pages (a few megabytes of page marks), neighbouring pages are joined; a list given
    // fewer joins them sooner.
    static constexpr std::size_t pages_maxi_defaut = std::size_t{1} << 16;

    explicit lignes_previsu(std::size_t pages_maxi = pages_maxi_defaut)
        : pages_maxi_(pages_maxi), seuil_regroupement_(pages_maxi) {}

    using reprise = ArrayInputStream::reprise;
    // Reads again, from the point where a page begins, that many records, handing each one over; the
    // reading stops short past the byte where the next page begins (the file changed meanwhile).
    using relecture = std::function<void(const reprise& debut, std::int64_t nb_lignes, std::uint64_t fin,
                                         const std::function<void(const QStringList&)>& ligne)>;

    // Appends a record (its fields beyond the 64th are dropped) that is held for good.
    void ajoute(const QStringList& champs);
    // Appends a record read from the file at that point, whose page may be let go and read again.
    void ajoute(const QStringList& champs, const reprise& debut);
    // Appends every row of the other list, which is left empty; its pages are taken, not copied, and so is
    // its way of reading pages again when this list has none.
    void ajoute(lignes_previsu&& autres);
    void vide();
    void relit_par(relecture lecture) { relecture_ = std::move(lecture); }

    // Those rows are held after the call: their pages read again when they had been let go; pages beyond
    // the limit are let go, those used longest ago first.
    void charge(std::int64_t premiere, std::int64_t nombre);

    std::int64_t nb_lignes() const { return nb_lignes_; }
    // The most fields kept in one row, 0 to 64.
    int nb_champs_maxi() const { return nb_champs_maxi_; }
    // The row's fields, none while its page is let go (see charge).
    int nb_champs(std::int64_t ligne) const;
    // The field's text; empty beyond the row's fields or while its page is let go.
    QString champ(std::int64_t ligne, int colonne) const;
    // The bytes of row text held, for the memory a preview costs.
    std::size_t octets_tenus() const;

  private:
    struct texte {
        std::string octets;               // every field's UTF-8, one after the other
        std::vector<std::uint32_t> fins;  // where each field ends in octets
        std::vector<std::uint32_t> rangs; // where each row's first field stands in fins
        std::size_t fin_ligne(std::size_t r) const {
            return r + 1 < rangs.size() ? rangs[r + 1] : fins.size();
        }
        // The bytes it costs: its text and its offsets.
        std::size_t taille() const {
            return octets.size() + (fins.size() + rangs.size()) * sizeof(std::uint32_t);
        }
        void ajoute(const QStringList& champs);
        void ajoute(const texte& autre);
    };
    struct page {
        std::int64_t nb_lignes = 0;
        std::optional<reprise> debut;  // where its first record begins in the file
        std::unique_ptr<texte> lignes; // none while let go
        std::size_t taille = 0;        // what its text costs, known while it is let go
        std::uint64_t usage = 0;       // when it was last used, for letting go the oldest
    };
    // The page holding the row, and the row's place in it.
    std::pair<std::size_t, std::size_t> trouve(std::int64_t ligne) const;
    const texte* texte_de(std::int64_t ligne, std::size_t& rang) const;
    // The page the next row read from the file at that point goes into.
    page& page_ouverte(const std::optional<reprise>& debut);
    void ajoute_ligne(page& p, const QStringList& champs);
    void nouvelle_page(page&& p);
    void lache_pages_en_trop();
    // Whether the second page may join the first: pages of the same kind that keep within the page limits
    // together.
    bool joignables(const page& a, const page& b) const;
    // The second page's rows join the first's.
    static void joint(page& a, page& b);
    void regroupe_pages();
    void joint_voisines();
    void relit(std::size_t numero);

    std::vector<page> pages_;
    std::vector<std::int64_t> premieres_; // the number of the first row of each page
    std::vector<std::size_t> tenues_;     // the pages whose text is held and could be read again
    relecture relecture_;
    std::int64_t nb_lignes_ = 0;
    int nb_champs_maxi_ = 0;
    std::uint64_t horloge_ = 0;
    // A page closes at this many rows or bytes of text; both double when the pages, regrouped, are still
    // too many, up to octets_page_maxi: a large file keeps few pages, a huge one pages of bounded size.
    static constexpr std::int64_t lignes_par_page_initial = 256;
    static constexpr std::size_t octets_par_page_initial = std::size_t{64} << 10;
    std::int64_t lignes_par_page_ = lignes_par_page_initial;
    std::size_t octets_par_page_ = octets_par_page_initial;
    std::size_t pages_maxi_;
    // The pages are regrouped past this count: pages_maxi_, or more once the pages have their largest size.
    std::size_t seuil_regroupement_;
};

} // namespace veldarix
