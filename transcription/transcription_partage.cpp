/*
 * Answers two questions about a linear symbology: which special parameter the options give it, and
 * how a column of its font strings is quoted. Both look the symbology up in the library's table
 * and switch on the class found there, so a new symbology needs a table row rather than a case
 * here. The option values come through one shared pointer to the registered pane, with constant
 * defaults standing in while none is registered.
 */
#include "transcription/transcription_partage.hpp"

#include "transcription/table_codages.hpp"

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
    // Loaded once, so the null test and the dereference use the same pointer. The reference
    // returned lasts only as long as the pane, so callers should not keep it.
    const saisies_options_1D* volet = volet_enregistre;
    return volet != nullptr ? *volet : initiales;
}

std::u32string parametre_special_selon_options(std::int64_t numero_codage,
                                               const saisies_options_1D& options) {
    using transcription_bibliotheque::sorte_parametre;
    const auto* ligne = transcription_bibliotheque::cherche_codage(numero_codage);
    const bool non_legendes = options.popup_start_stop() == 1;
    // An unknown number has no row and takes the same path as a symbology without a parameter: an
    // empty string.
    switch (ligne != nullptr ? ligne->parametre : sorte_parametre::sans_parametre) {
    case sorte_parametre::start_stop_code39:
        return non_legendes ? U"#" : U"*";
    case sorte_parametre::start_stop_codabar: {
        std::u32string paire = options.popup_start_stop_codabar();
        for (char32_t& c : paire) {
            // Only A to Z shift, by 32: "AB" becomes "ab" on row 1 and stays "AB" on row 0.
            if (non_legendes && c >= U'A' && c <= U'Z') {
                c += U'a' - U'A';
            }
        }
        return paire;
    }
    case sorte_parametre::pzn:
        return options.popup_pzn();
    case sorte_parametre::isbn:
        return options.popup_isbn();
    case sorte_parametre::rapport_gs1:
    case sorte_parametre::sans_parametre:
        break;
    }
    return {};
}

std::int64_t affecte_type_mots_symbologie(std::int64_t delimiteur) {
    using transcription_bibliotheque::classe_guillemets;
    const auto* ligne = transcription_bibliotheque::cherche_codage(numero_codage_appli.load());
    switch (ligne != nullptr ? ligne->guillemets : classe_guillemets::sans_guillemets) {
    case classe_guillemets::si_besoin:
        return type_mot_guillemets_si_besoin;
    case classe_guillemets::delimiteurs_de_police:
        // A tab, for instance, gives the raw type; only these three delimiters lead to quoting.
        return delimiteur == U',' || delimiteur == U';' || delimiteur == U'|' ? type_mot_guillemets_si_besoin
                                                                              : type_mot_brut;
    case classe_guillemets::ean:
        // "," is a lead glyph of the EAN font; ";" the add-on quiet zone, there only with quiet zones.
        return delimiteur == U',' || (delimiteur == U';' && options_1D().cb_reserves())
                   ? type_mot_guillemets_si_besoin
                   : type_mot_brut;
    case classe_guillemets::sans_guillemets:
        break;
    }
    return type_mot_brut;
}

} // namespace veldarix::transcription_partage
