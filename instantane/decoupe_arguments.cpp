#include "instantane/decoupe_arguments.hpp"

#include "instantane/arguments_utf8.hpp"

namespace veldarix::instantane {
namespace {

// The units of the character to trim (a space, a double quote, a no-break space) that starts texte at i,
// 0 for another character.
std::size_t a_rogner_au_debut(std::u16string_view texte, std::size_t i) {
    const char16_t c = texte[i];
    return c == u' ' || c == u'"' || c == u'\u00A0' ? 1 : 0;
}
std::size_t a_rogner_au_debut(std::string_view texte, std::size_t i) {
    if (texte[i] == ' ' || texte[i] == '"') {
        return 1;
    }
    return texte.substr(i, 2) == "\xC2\xA0" ? 2 : 0;
}

// The same for the character that ends texte at fin (fin > 0).
std::size_t a_rogner_a_la_fin(std::u16string_view texte, std::size_t fin) {
    return a_rogner_au_debut(texte, fin - 1);
}
std::size_t a_rogner_a_la_fin(std::string_view texte, std::size_t fin) {
    if (texte[fin - 1] == ' ' || texte[fin - 1] == '"') {
        return 1;
    }
    return fin >= 2 && texte.substr(fin - 2, 2) == "\xC2\xA0" ? 2 : 0;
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

// Where the path starts in the trimmed text (not empty, not "-psn"), when it gives one: all of it when it
// is not options, what follows "-p " after that option (letter case ignored), which keeps its spaces.
template <typename Caractere>
std::optional<std::size_t> debut_du_chemin(std::basic_string_view<Caractere> texte) {
    if (texte.front() != '-') {
        return 0;
    }
    if (texte.size() > 2 && (texte[1] == 'p' || texte[1] == 'P') && texte[2] == ' ') {
        return 3;
    }
    return std::nullopt;
}

} // namespace

template <typename Arguments>
items_successifs<Arguments>::items_successifs(const Arguments& arguments) : arguments_(arguments) {
    // The trimmed text starts at the first character to keep and ends after the last one; the spaces that
    // join the arguments are trimmed with the arguments that hold nothing else.
    const std::size_t n = arguments_.size();
    std::size_t debut = 0;
    while (argument_ < n) {
        const vue texte = arguments_[argument_];
        debut = 0;
        for (std::size_t l; debut < texte.size() && (l = a_rogner_au_debut(texte, debut)) > 0;) {
            debut += l;
        }
        if (debut < texte.size()) {
            break;
        }
        ++argument_;
    }
    if (argument_ == n) {
        fini_ = true;
        return;
    }
    dernier_ = n - 1;
    while (true) {
        const vue texte = arguments_[dernier_];
        fin_dernier_ = texte.size();
        for (std::size_t l; fin_dernier_ > 0 && (l = a_rogner_a_la_fin(texte, fin_dernier_)) > 0;) {
            fin_dernier_ -= l;
        }
        if (fin_dernier_ > 0) {
            break;
        }
        --dernier_;
    }
    const vue premier = arguments_[argument_];
    morceau_ = premier.substr(debut, (argument_ == dernier_ ? fin_dernier_ : premier.size()) - debut);
}

template <typename Arguments> bool items_successifs<Arguments>::suivant(vue& item) {
    if (fini_) {
        return false;
    }
    const std::size_t espace = morceau_.find(' ');
    bool espace_suit = true;
    if (espace != vue::npos) {
        item = morceau_.substr(0, espace);
        morceau_.remove_prefix(espace + 1);
    } else {
        // The argument's last item: the joining space follows it, unless the trimmed text ends there.
        item = morceau_;
        espace_suit = argument_ < dernier_;
        if (espace_suit) {
            ++argument_;
            morceau_ = arguments_[argument_];
            if (argument_ == dernier_) {
                morceau_ = morceau_.substr(0, fin_dernier_);
            }
        } else {
            fini_ = true;
        }
    }
    if (espace_suit && !item.empty() && item.back() == '\\') {
        item.remove_suffix(1); // "\ " becomes the space that follows
    }
    return true;
}

template class items_successifs<std::span<const std::u16string_view>>;
template class items_successifs<arguments_processus>;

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
    std::u16string& reste = ligne.reste;
    reste.clear();
    items_successifs<std::span<const std::u16string_view>> items(arguments);
    std::u16string_view item;
    for (bool premier = true; items.suivant(item); premier = false) {
        if (!premier) {
            reste += u' ';
        }
        reste += item;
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
    const auto debut = debut_du_chemin(texte);
    if (debut == 0) {
        ligne.forme = forme_ligne_commande::chemin;
        ligne.items.push_back(texte);
        ligne.position_chemin = 0;
        return;
    }
    ligne.forme = forme_ligne_commande::options;
    for (std::size_t d = 0;;) {
        const std::size_t espace = texte.find(u' ', d);
        ligne.items.push_back(texte.substr(d, espace == std::u16string_view::npos ? espace : espace - d));
        if (espace == std::u16string_view::npos) {
            break;
        }
        d = espace + 1;
    }
    if (debut) {
        ligne.items.assign({ligne.items[0], texte.substr(*debut)});
        ligne.position_chemin = 1;
    }
}

std::optional<std::string> chemin_en_octets(const arguments_processus& arguments) {
    std::string reste;
    items_successifs<arguments_processus> items(arguments);
    std::string_view item;
    for (bool premier = true; items.suivant(item); premier = false) {
        if (!premier) {
            reste += ' ';
        }
        reste += item;
    }
    if (reste.empty() || reste.starts_with("-psn")) {
        return std::nullopt;
    }
    const auto debut = debut_du_chemin(std::string_view(reste));
    return debut ? std::optional(reste.substr(*debut)) : std::nullopt;
}

std::optional<std::int64_t> lancement_demande(std::u16string_view item, std::int64_t prefere) {
    if (item.empty() || est_option(item, "-r")) {
        return prefere;
    }
    constexpr std::pair<const char*, std::int64_t> options[] = {{"-o", 2}, {"-w", 3}, {"-a", 5}};
    for (const auto& [option, lancement] : options) {
        if (est_option(item, option)) {
            return lancement;
        }
    }
    return std::nullopt;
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
