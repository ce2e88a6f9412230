#include "transcription/transcription_partage.hpp"

namespace veldarix::transcription_partage {
namespace {

// The options pane as it stands when it is created.
class options_1D_initiales final : public saisies_options_1D {
  public:
    bool cb_reserves() const override { return false; }
    bool cb_controle() const override { return false; }
    int popup_start_stop() const override { return 0; }
    std::u32string popup_start_stop_codabar() const override { return U"AA"; }
    std::u32string popup_isbn() const override { return U"978"; }
    std::u32string popup_pzn() const override { return U"7"; }
};

const options_1D_initiales initiales;
std::atomic<const saisies_options_1D*> volet_enregistre{nullptr};

} // namespace

void enregistre_options_1D(const saisies_options_1D* volet) noexcept {
    volet_enregistre = volet;
}

const saisies_options_1D& options_1D() noexcept {
    const saisies_options_1D* volet = volet_enregistre;
    return volet != nullptr ? *volet : initiales;
}

std::int64_t affecte_type_mots_symbologie(std::int64_t delimiteur) {
    const bool delimiteur_de_police = delimiteur == U',' || delimiteur == U';' || delimiteur == U'|';
    switch (numero_codage_appli.load()) {
    case 8:
    case 9:
        return type_mot_guillemets_si_besoin;
    // Fonts whose strings can hold ",", ";" or "|": pair glyphs of 2 of 5 (7, 13, Code S 16,
    // CIP HR 18), value glyphs of Code 128 (10, 11, 12, CIP 128 23), the UPC glyphs (4, 5).
    case 4:
    case 5:
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 16:
    case 18:
    case 23:
        return delimiteur_de_police ? type_mot_guillemets_si_besoin : type_mot_brut;
    case 1:
    case 2:
        // "," is a lead glyph of the EAN font; ";" the add-on quiet zone, there only with quiet zones.
        if (delimiteur == U',' || (delimiteur == U';' && options_1D().cb_reserves())) {
            return type_mot_guillemets_si_besoin;
        }
        return type_mot_brut;
    default:
        return type_mot_brut;
    }
}

} // namespace veldarix::transcription_partage
