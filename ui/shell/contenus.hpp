#pragma once
// What the main window shows, by content number: the ten tab contents (shown by the tab host behind a
// tab) and the four full panes (which fill the window in place of the tab host).

#include <cstdint>
#include <span>

namespace veldarix::shell {

namespace contenu {
inline constexpr std::int64_t objectif_codage = 0;
inline constexpr std::int64_t objectif_options = 1;
inline constexpr std::int64_t creer_un = 2;
inline constexpr std::int64_t trans_colonne = 3;
inline constexpr std::int64_t trans_fichier = 4;
inline constexpr std::int64_t creer_fichier = 5;
inline constexpr std::int64_t serveur_parametrer = 6;
inline constexpr std::int64_t polices_manu = 7;
inline constexpr std::int64_t polices_auto = 8;
inline constexpr std::int64_t version = 11;
inline constexpr std::int64_t serveur_programmer = 12;
inline constexpr std::int64_t accueil = 13;
inline constexpr std::int64_t apropos = 14;
inline constexpr std::int64_t formation_memo = 15;
} // namespace contenu

struct description_contenu {
    std::int64_t numero;
    const char* classe; // the pane's class
    const char* titre;  // UTF-8: the tab's title, or the full pane's name
    bool onglet;        // shown behind a tab
};

// Every content, in ascending number.
std::span<const description_contenu> contenus();
// The content of that number, or null.
const description_contenu* description(std::int64_t numero);
bool est_onglet(std::int64_t numero);

} // namespace veldarix::shell
