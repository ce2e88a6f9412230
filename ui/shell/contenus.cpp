/*
 * Answers questions about the program's contents from one constant table that links a number to a
 * name, a title and a tab flag. The lookup by number is shared: est_onglet relies on description
 * and its null result for an unknown number. Nothing is changed at run time, so the spans and
 * pointers handed out stay valid until the program ends.
 */
#include "ui/shell/contenus.hpp"

#include <algorithm>
#include <array>

namespace veldarix::shell {
namespace {

// The array's size is deduced from its rows, so adding one needs no count to update. The last
// field is what est_onglet reports. Each number should appear once, because the search stops at
// the first match.
constexpr std::array tous{
    description_contenu{contenu::objectif_codage, "csp_objectif_codage", "Choisir codage", true},
    description_contenu{contenu::objectif_options, "csp_objectif_options_1D", "Choisir options", true},
    description_contenu{contenu::creer_un, "csp_creer_un", "Créer code-barres", true},
    description_contenu{contenu::trans_colonne, "csp_trans_colonne", "Transcrire colonne", true},
    description_contenu{contenu::trans_fichier, "csp_trans_fichier", "Transcrire fichier", true},
    description_contenu{contenu::creer_fichier, "csp_creer_fichier", "Créer fichier", true},
    description_contenu{contenu::serveur_parametrer, "csp_serveur_parametrer",
                        "Transcrire depuis un autre logiciel", true},
    description_contenu{contenu::polices_manu, "csp_polices_manu", "Gérer polices manuellement", true},
    description_contenu{contenu::polices_auto, "csp_polices_auto", "Gérer polices automatiquement", true},
    description_contenu{contenu::version, "csp_version", "Version", true},
    description_contenu{contenu::serveur_programmer, "cp_serveur_programmer",
                        "Programmer un client du serveur", false},
    description_contenu{contenu::accueil, "cp_accueil", "Accueil", false},
    description_contenu{contenu::apropos, "cp_apropos", "À propos", false},
    description_contenu{contenu::formation_memo, "cp_formation_memo", "Enregistrer l'état du logiciel",
                        false},
};

} // namespace

std::span<const description_contenu> contenus() {
    return tous;
}

const description_contenu* description(std::int64_t numero) {
    const auto trouve = std::find_if(tous.begin(), tous.end(),
                                     [numero](const description_contenu& d) { return d.numero == numero; });
    // The end iterator must not be dereferenced, so it is turned into a null pointer that callers
    // have to test.
    return trouve == tous.end() ? nullptr : &*trouve;
}

bool est_onglet(std::int64_t numero) {
    const description_contenu* d = description(numero);
    // A number without a row gives false, exactly like a content that is not a tab.
    return d != nullptr && d->onglet;
}

} // namespace veldarix::shell
