#include "ui/file/jobs/lignes_previsu.hpp"

#include "foundation/codage_texte.hpp"

#include <algorithm>
#include <limits>

namespace veldarix {

namespace {
// A row costs at least its 4-byte mark: past this many rows a page would pass octets_page_maxi.
constexpr std::int64_t lignes_page_maxi = lignes_previsu::octets_page_maxi / sizeof(std::uint32_t);
} // namespace

void lignes_previsu::texte::ajoute(const QStringList& champs) {
    const int n = static_cast<int>(std::min<qsizetype>(champs.size(), colonnes_maxi));
    rangs.push_back(static_cast<std::uint32_t>(fins.size()));
    for (int i = 0; i < n; ++i) {
        codage::ajoute_encode(octets, champs[i], codage::encodage::utf8);
        fins.push_back(static_cast<std::uint32_t>(octets.size()));
    }
}

void lignes_previsu::texte::ajoute(const texte& autre) {
    const auto decalage_octets = static_cast<std::uint32_t>(octets.size());
    const auto decalage_fins = static_cast<std::uint32_t>(fins.size());
    octets += autre.octets;
    for (const std::uint32_t f : autre.fins)
        fins.push_back(f + decalage_octets);
    for (const std::uint32_t r : autre.rangs)
        rangs.push_back(r + decalage_fins);
}

lignes_previsu::page& lignes_previsu::page_ouverte(const std::optional<reprise>& debut) {
    if (!pages_.empty()) {
        page& derniere = pages_.back();
        if (derniere.lignes && derniere.debut.has_value() == debut.has_value() &&
            derniere.nb_lignes < lignes_par_page_ && derniere.taille < octets_par_page_)
            return derniere;
    }
    page p;
    p.debut = debut;
    p.lignes = std::make_unique<texte>();
    nouvelle_page(std::move(p));
    return pages_.back();
}

void lignes_previsu::nouvelle_page(page&& p) {
    p.usage = ++horloge_;
    premieres_.push_back(nb_lignes_);
    nb_lignes_ += p.nb_lignes;
    if (p.lignes && p.debut)
        tenues_.push_back(pages_.size());
    pages_.push_back(std::move(p));
    if (pages_.size() > seuil_regroupement_)
        regroupe_pages();
}

void lignes_previsu::ajoute_ligne(page& p, const QStringList& champs) {
    p.lignes->ajoute(champs);
    p.taille = p.lignes->taille();
    ++p.nb_lignes;
    ++nb_lignes_;
    nb_champs_maxi_ =
        std::max(nb_champs_maxi_, static_cast<int>(std::min<qsizetype>(champs.size(), colonnes_maxi)));
}

void lignes_previsu::ajoute(const QStringList& champs) {
    ajoute_ligne(page_ouverte(std::nullopt), champs);
}

void lignes_previsu::ajoute(const QStringList& champs, const reprise& debut) {
    const std::size_t avant = pages_.size();
    ajoute_ligne(page_ouverte(debut), champs);
    if (pages_.size() != avant)
        lache_pages_en_trop();
}

// A page that arrives joins the last one while that one has room, so that pages keep their size however
// the rows were handed over.
void lignes_previsu::ajoute(lignes_previsu&& autres) {
    if (!relecture_)
        relecture_ = std::move(autres.relecture_);
    for (page& p : autres.pages_) {
        if (p.nb_lignes == 0)
            continue;
        if (!pages_.empty() && p.lignes && pages_.back().lignes && joignables(pages_.back(), p)) {
            nb_lignes_ += p.nb_lignes;
            joint(pages_.back(), p);
            continue;
        }
        nouvelle_page(std::move(p));
    }
    nb_champs_maxi_ = std::max(nb_champs_maxi_, autres.nb_champs_maxi_);
    autres.vide();
    lache_pages_en_trop();
}

void lignes_previsu::vide() {
    pages_.clear();
    premieres_.clear();
    tenues_.clear();
    relecture_ = nullptr;
    nb_lignes_ = 0;
    nb_champs_maxi_ = 0;
    lignes_par_page_ = lignes_par_page_initial;
    octets_par_page_ = octets_par_page_initial;
    seuil_regroupement_ = pages_maxi_;
}

// The pages used longest ago are let go, never the newest one (rows still arrive there).
void lignes_previsu::lache_pages_en_trop() {
    const std::size_t derniere = pages_.size() - 1;
    const auto en_trop = [&] {
        const bool derniere_tenue = std::find(tenues_.begin(), tenues_.end(), derniere) != tenues_.end();
        return tenues_.size() - (derniere_tenue ? 1 : 0) > pages_tenues_maxi;
    };
    while (!tenues_.empty() && en_trop()) {
        auto plus_ancienne = tenues_.end();
        for (auto t = tenues_.begin(); t != tenues_.end(); ++t)
            if (*t != derniere &&
                (plus_ancienne == tenues_.end() || pages_[*t].usage < pages_[*plus_ancienne].usage))
                plus_ancienne = t;
        pages_[*plus_ancienne].lignes.reset();
        tenues_.erase(plus_ancienne);
    }
}

void lignes_previsu::charge(std::int64_t premiere, std::int64_t nombre) {
    const std::int64_t fin = std::min(nb_lignes_, premiere + nombre);
    for (std::int64_t ligne = std::max<std::int64_t>(premiere, 0); ligne < fin;) {
        const std::size_t i = trouve(ligne).first;
        page& p = pages_[i];
        p.usage = ++horloge_;
        if (!p.lignes && relecture_)
            relit(i);
        ligne = premieres_[i] + p.nb_lignes;
    }
    lache_pages_en_trop();
}

void lignes_previsu::relit(std::size_t numero) {
    page& p = pages_[numero];
    auto lignes = std::make_unique<texte>();
    std::uint64_t fin = std::numeric_limits<std::uint64_t>::max();
    if (numero + 1 < pages_.size() && pages_[numero + 1].debut)
        fin = pages_[numero + 1].debut->position;
    relecture_(*p.debut, p.nb_lignes, fin, [&](const QStringList& champs) { lignes->ajoute(champs); });
    p.taille = lignes->taille();
    p.lignes = std::move(lignes);
    tenues_.push_back(numero);
}

bool lignes_previsu::joignables(const page& a, const page& b) const {
    return a.debut.has_value() == b.debut.has_value() && a.nb_lignes + b.nb_lignes <= lignes_par_page_ &&
           a.taille + b.taille <= octets_par_page_;
}

// The text of two held pages is put together; a page joined with one let go is let go, to be read again
// when it comes into view.
void lignes_previsu::joint(page& a, page& b) {
    if (a.lignes && b.lignes)
        a.lignes->ajoute(*b.lignes);
    else
        a.lignes.reset();
    a.nb_lignes += b.nb_lignes;
    a.taille += b.taille;
}

// Past the count, neighbouring pages are joined within the page limits. While that frees less than a
// quarter of the count, the pages are full: the limits double, up to the largest page, and they are joined
// again. Once the pages have their largest size, their count may grow: the next regrouping waits till it
// doubles.
void lignes_previsu::regroupe_pages() {
    joint_voisines();
    while (pages_.size() > pages_maxi_ / 4 * 3 &&
           (lignes_par_page_ < lignes_page_maxi || octets_par_page_ < octets_page_maxi)) {
        lignes_par_page_ = std::min(lignes_par_page_ * 2, lignes_page_maxi);
        octets_par_page_ = std::min(octets_par_page_ * 2, octets_page_maxi);
        joint_voisines();
    }
    seuil_regroupement_ = pages_.size() > pages_maxi_ / 4 * 3 ? pages_.size() * 2 : pages_maxi_;
}

// Done in place, the pages kept moving to the front. The newest page stays apart: rows still arrive there,
// and it is never let go.
void lignes_previsu::joint_voisines() {
    const std::size_t derniere = pages_.size() - 1;
    std::size_t gardees = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (gardees > 0 && i < derniere && joignables(pages_[gardees - 1], pages_[i])) {
            page& a = pages_[gardees - 1];
            a.usage = std::max(a.usage, pages_[i].usage);
            joint(a, pages_[i]);
            continue;
        }
        if (gardees != i) {
            pages_[gardees] = std::move(pages_[i]);
            premieres_[gardees] = premieres_[i];
        }
        ++gardees;
    }
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(gardees), pages_.end());
    premieres_.erase(premieres_.begin() + static_cast<std::ptrdiff_t>(gardees), premieres_.end());
    tenues_.clear();
    for (std::size_t j = 0; j < pages_.size(); ++j)
        if (pages_[j].lignes && pages_[j].debut)
            tenues_.push_back(j);
}

std::pair<std::size_t, std::size_t> lignes_previsu::trouve(std::int64_t ligne) const {
    const auto suivant = std::upper_bound(premieres_.begin(), premieres_.end(), ligne);
    const auto i = static_cast<std::size_t>(suivant - premieres_.begin() - 1);
    return {i, static_cast<std::size_t>(ligne - premieres_[i])};
}

const lignes_previsu::texte* lignes_previsu::texte_de(std::int64_t ligne, std::size_t& rang) const {
    if (ligne < 0 || ligne >= nb_lignes_)
        return nullptr;
    const auto [i, r] = trouve(ligne);
    const texte* t = pages_[i].lignes.get();
    // A page read again from a file that changed meanwhile may hold fewer rows.
    if (t == nullptr || r >= t->rangs.size())
        return nullptr;
    rang = r;
    return t;
}

int lignes_previsu::nb_champs(std::int64_t ligne) const {
    std::size_t r = 0;
    const texte* t = texte_de(ligne, r);
    return t != nullptr ? static_cast<int>(t->fin_ligne(r) - t->rangs[r]) : 0;
}

QString lignes_previsu::champ(std::int64_t ligne, int colonne) const {
    std::size_t r = 0;
    const texte* t = texte_de(ligne, r);
    if (t == nullptr || colonne < 0)
        return {};
    const std::size_t f = t->rangs[r] + static_cast<std::size_t>(colonne);
    if (f >= t->fin_ligne(r))
        return {};
    const std::uint32_t debut = f == 0 ? 0 : t->fins[f - 1];
    return codage::decode(std::string_view(t->octets).substr(debut, t->fins[f] - debut),
                          codage::encodage::utf8);
}

std::size_t lignes_previsu::octets_tenus() const {
    std::size_t total = 0;
    for (const page& p : pages_)
        if (p.lignes)
            total += p.lignes->taille();
    return total;
}

} // namespace veldarix
