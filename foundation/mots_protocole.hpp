#pragma once
// The words that the panes, the main window and the engines pass one another: the update words of
// the broadcast (maj_depuis) and the file kind and direction of a settings pass
// (import_export_parametres). Typed, so that a misspelt word does not compile; nom gives the word
// as the program writes it in traces. No dependency: every layer, the windows included, reads it.

#include <string_view>

namespace veldarix {

// What changed, in the words of the update broadcast.
enum class mot_maj {
    init,      // the program starts (after the preferences file was read, or without one)
    pref,      // the preferences were applied again
    etat,      // a state file was restored
    codage,    // the current symbology changed
    options,   // an option of the options pane changed
    police,    // a font operation ended
    formation, // the self-training mode was switched on or off
    quit,      // the program quits
    page,      // a pane shows another row or page of its own
    saisie,    // the data typed in a pane changed
};

// Which file a settings pass reads or writes: the preferences file or a state file.
enum class contexte_parametres { init, etat };

// Whether the pass applies the file to the program or takes the program's settings into the file.
enum class direction_parametres { importe, exporte };

constexpr std::string_view nom(mot_maj mot) {
    switch (mot) {
    case mot_maj::init:
        return "init";
    case mot_maj::pref:
        return "pref";
    case mot_maj::etat:
        return "etat";
    case mot_maj::codage:
        return "codage";
    case mot_maj::options:
        return "options";
    case mot_maj::police:
        return "police";
    case mot_maj::formation:
        return "formation";
    case mot_maj::quit:
        return "quit";
    case mot_maj::page:
        return "page";
    case mot_maj::saisie:
        return "saisie";
    }
    return {};
}

constexpr std::string_view nom(contexte_parametres contexte) {
    return contexte == contexte_parametres::init ? "init" : "etat";
}

constexpr std::string_view nom(direction_parametres direction) {
    return direction == direction_parametres::importe ? "import" : "export";
}

} // namespace veldarix
