#include "instantane/decoupe_arguments.hpp"

#include <algorithm>

namespace veldarix::instantane {
namespace {

bool a_rogner(char16_t c) {
    return c == u' ' || c == u'"' || c == u'\u00A0';
}

// The unit as case folding has it, for a comparison with ASCII: only the capitals, the long s and the
// Kelvin sign fold to an ASCII letter.
char16_t replie(char16_t c) {
    if (c >= u'A' && c <= u'Z') {
        return static_cast<char16_t>(c + (u'a' - u'A'));
    }
    if (c == u'\u017F') {
        return u's';
    }
    if (c == u'\u212A') {
        return u'k';
    }
    return c;
}

} // namespace

bool est_option(std::u16string_view item, std::string_view option) {
    if (item.size() != option.size()) {
        return false;
    }
    for (std::size_t i = 0; i < item.size(); ++i) {
        if (replie(item[i]) != replie(static_cast<char16_t>(static_cast<unsigned char>(option[i])))) {
            return false;
        }
    }
    return true;
}

void decoupe_arguments(std::span<const std::u16string_view> arguments, arguments_decoupes& ligne) {
    std::size_t taille = arguments.empty() ? 0 : arguments.size() - 1;
    for (const std::u16string_view argument : arguments) {
        taille += argument.size();
    }
    std::u16string& reste = ligne.reste;
    reste.clear();
    reste.reserve(taille);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            reste += u' ';
        }
        reste += arguments[i];
    }
    decoupe_jointes(ligne);
}

void decoupe_jointes(arguments_decoupes& ligne) {
    std::u16string& reste = ligne.reste;
    std::size_t debut = 0;
    std::size_t fin = reste.size();
    while (debut < fin && a_rogner(reste[debut])) {
        ++debut;
    }
    while (fin > debut && a_rogner(reste[fin - 1])) {
        --fin;
    }
    reste.erase(fin).erase(0, debut);
    if (reste.find(u'\\') != std::u16string::npos) {
        std::size_t ecrit = 0;
        for (std::size_t i = 0; i < reste.size(); ++i) {
            if (reste[i] == u'\\' && i + 1 < reste.size() && reste[i + 1] == u' ') {
                continue; // "\ " becomes the space that follows
            }
            reste[ecrit++] = reste[i];
        }
        reste.resize(ecrit);
    }
    if (reste.starts_with(u"-psn")) {
        reste.clear();
    }
    ligne.items.clear();
    ligne.position_chemin.reset();
    ligne.forme = forme_ligne_commande::aucune;
    if (reste.empty()) {
        return;
    }
    const std::u16string_view texte = reste;
    if (texte.front() != u'-') {
        ligne.forme = forme_ligne_commande::chemin;
        ligne.items.push_back(texte);
        ligne.position_chemin = 0;
        return;
    }
    ligne.forme = forme_ligne_commande::options;
    ligne.items.reserve(static_cast<std::size_t>(std::count(texte.begin(), texte.end(), u' ')) + 1);
    for (std::size_t d = 0;;) {
        const std::size_t espace = texte.find(u' ', d);
        ligne.items.push_back(texte.substr(d, espace == std::u16string_view::npos ? espace : espace - d));
        if (espace == std::u16string_view::npos) {
            break;
        }
        d = espace + 1;
    }
    if (est_option(ligne.items[0], "-p") && ligne.items.size() >= 2) {
        ligne.items.assign({ligne.items[0], texte.substr(3)});
        ligne.position_chemin = 1;
    }
}

bool peut_ouvrir_fenetre(forme_ligne_commande forme, std::span<const std::u16string_view> items) {
    if (forme != forme_ligne_commande::options) {
        return true;
    }
    if (items.size() != 1) {
        return false;
    }
    for (const char* option : {"-o", "-w", "-a", "-r", "-@"}) {
        if (est_option(items[0], option)) {
            return true;
        }
    }
    return false;
}

} // namespace veldarix::instantane
