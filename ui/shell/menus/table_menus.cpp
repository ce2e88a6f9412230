/*
 * Holds the whole menu bar as a constant table, from which menu_w_main builds its menus and
 * actions in one pass. Order carries the structure: a row of kind menu opens a menu, and the rows
 * after it go into that menu until the next such row, so the table must begin with one. Names
 * become the object names by which handlers and enabling are matched, so renaming a row cuts it
 * off from its bindings.
 */
#include "ui/shell/menus/table_menus.hpp"

#include <array>

namespace veldarix::shell {
namespace {

using enum genre_item;

// Each row gives kind, name, caption, shortcut, auto-enabling and index. Only captions are read as
// UTF-8; names and shortcuts are read as Latin-1, so keep those in ASCII. Two names occur in both
// "Fichier" and "Code-barres": one binding serves both items, but item() finds only the first. The
// separators that share a name differ by index, so item("menu_separation", 1) is the one above
// "Quitter". Edit items marked false are not enabled by a bound handler, only by a focused text
// control or an enabling hook.
constexpr std::array lignes{
    ligne_menu{menu, "menu_fichier", "&Fichier", "", true, -1},
    ligne_menu{ordinaire, "menu_transcrire_fichier", "Transcrire ou enrichir un fichier existant", "", true,
               -1},
    ligne_menu{ordinaire, "menu_creer_fichier", "Créer un nouveau fichier de données variables", "", true,
               -1},
    ligne_menu{separateur, "menu_separation", "-", "", true, 0},
    ligne_menu{ordinaire, "menu_enregistrer_memo", "Enregistrer l'état du logiciel sous…", "", true, -1},
    ligne_menu{ordinaire, "menu_ouvrir_memo", "Restaurer un état enregistré du logiciel…", "", true, -1},
    ligne_menu{separateur, "menu_separation", "-", "", true, 1},
    ligne_menu{quitter, "menu_quitter", "&Quitter", "Ctrl+Q", true, -1},

    ligne_menu{menu, "menu_edition", "Édition", "", true, -1},
    ligne_menu{ordinaire, "EditCut", "Couper", "Ctrl+X", false, -1},
    ligne_menu{ordinaire, "EditCopy", "&Copier", "Ctrl+C", false, -1},
    ligne_menu{ordinaire, "EditPaste", "Coller", "Ctrl+V", false, -1},
    ligne_menu{ordinaire, "EditClear", "Effacer", "", true, -1},
    ligne_menu{separateur, "UntitledMenu0", "-", "", true, -1},
    ligne_menu{ordinaire, "EditSelectAll", "Tout sélectionner", "Ctrl+A", false, -1},

    ligne_menu{menu, "menu_code_barres", "Code-barres", "", true, -1},
    ligne_menu{ordinaire, "menu_objectif_codage", "Choisir le codage des codes à barres", "", true, -1},
    ligne_menu{ordinaire, "menu_objectif_options", "Choisir les options de transcription", "", true, -1},
    ligne_menu{separateur, "UntitledSeparator2", "-", "", true, -1},
    ligne_menu{ordinaire, "menu_creer_unit", "Créer un code à barres", "", true, -1},
    ligne_menu{separateur, "UntitledSeparator1", "-", "", true, -1},
    ligne_menu{ordinaire, "menu_transcrire_colonne", "Transcrire une colonne", "", true, -1},
    ligne_menu{ordinaire, "menu_transcrire_fichier", "Transcrire ou enrichir un fichier existant", "", true,
               -1},
    ligne_menu{ordinaire, "menu_creer_fichier", "Créer un nouveau fichier de données variables", "", true,
               -1},

    ligne_menu{menu, "menu_serveur", "Serveur", "", true, -1},
    ligne_menu{ordinaire, "menu_serveur_parametrer", "Paramétrer la fonction serveur", "", true, -1},
    ligne_menu{ordinaire, "menu_serveur_programmer", "Programmer un client du serveur", "", true, -1},
    ligne_menu{separateur, "UntitledSeparator3", "-", "", true, -1},
    ligne_menu{ordinaire, "menu_serveur_dossiers", "Ouvrir les dossiers du serveur", "", true, -1},
    ligne_menu{ordinaire, "menu_serveur_erreurs", "Ouvrir l'historique des erreurs", "", true, -1},
    ligne_menu{ordinaire, "menu_serveur_documentation", "Ouvrir la documentation en ligne du serveur", "",
               true, -1},
    ligne_menu{separateur, "UntitledSeparator4", "-", "", true, -1},
    ligne_menu{ordinaire, "menu_serveur_executer", "Exécuter un fichier d'instructions", "", true, -1},

    ligne_menu{menu, "menu_gestion", "Gestion", "", true, -1},
    ligne_menu{ordinaire, "menu_polices_manu", "Gérer les polices manuellement", "", true, -1},
    ligne_menu{ordinaire, "menu_police_auto", "Gérer les polices automatiquement", "", true, -1},
    ligne_menu{separateur, "UntitledSeparator6", "-", "", true, -1},
    ligne_menu{ordinaire, "menu_version", "Vérifier la version de ce logiciel", "", true, -1},

    ligne_menu{menu, "menu_aide", "Aide", "", true, -1},
    ligne_menu{ordinaire, "menu_formation", "Mode d'autoformation", "Ctrl+?", true, -1},
    ligne_menu{ordinaire, "menu_aide_contextuelle", "Aide contextuelle", "", true, -1},
    ligne_menu{ordinaire, "menu_documentation", "Consulter la documentation par Internet", "", true, -1},
    ligne_menu{separateur, "UntitledSeparator", "-", "", true, -1},
    ligne_menu{application, "menu_apropos", "À propos…", "Ctrl+I", true, -1},
};

} // namespace

// The span points into the constant array, which lasts as long as the program, so callers may keep
// it and the strings without copying.
std::span<const ligne_menu> table_menus() {
    return lignes;
}

} // namespace veldarix::shell
