#pragma once
// The command line as the start-up reads it, without Qt: the arguments joined into one text, trimmed,
// cut into command-line items; the options compared as the start-up compares them.

#include "instantane/arguments_utf8.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace veldarix::instantane {

// How the start-up launches for a command line: none, options (beginning with "-") or a bare path.
enum class forme_ligne_commande { aucune, options, chemin };

// The items are views into reste: the object is neither copied nor moved once cut.
struct arguments_decoupes {
    arguments_decoupes() = default;
    arguments_decoupes(const arguments_decoupes&) = delete;
    arguments_decoupes& operator=(const arguments_decoupes&) = delete;

    std::u16string reste; // the arguments as one text, trimmed
    std::vector<std::u16string_view> items;
    std::optional<int> position_chemin; // the item holding a file path: 1 after "-p", 0 for a bare path
    forme_ligne_commande forme = forme_ligne_commande::aucune;
};

// Cuts the arguments (without the executable) into items: they are joined by single spaces, spaces,
// double quotes and no-break spaces are trimmed from both ends, "\ " becomes a space, and the text
// is split at every single space. "-p" keeps everything after it, spaces included, as one path.
void decoupe_arguments(std::span<const std::u16string_view> arguments, arguments_decoupes& ligne);

// The items of that text read one after the other without joining the arguments: each is a view into the
// argument it comes from (an item never spans two arguments, which the joining space parts), so that a
// long command line is cut in no more memory than its arguments. reste is the items joined by single
// spaces. Arguments is a list of views of UTF-16 texts or of bytes read as UTF-8 (size() and
// operator[]), which outlives the object.
template <typename Arguments> class items_successifs {
  public:
    using vue = std::remove_cvref_t<decltype(std::declval<const Arguments&>()[0])>;

    explicit items_successifs(const Arguments& arguments);

    // The next item; false when there is none left.
    bool suivant(vue& item);

  private:
    const Arguments& arguments_;
    std::size_t argument_ = 0; // the argument being cut
    vue morceau_{};            // what is left of it in the trimmed text
    std::size_t dernier_ = 0;  // the argument where the trimmed text ends, and where it ends in it
    std::size_t fin_dernier_ = 0;
    bool fini_ = false;
};

// The bytes of the path that the process's arguments give, a bare path or "-p" and a path, as
// decoupe_arguments cuts it from their text, whatever bytes it holds (not UTF-8 included); nullopt for a
// command line that gives none.
std::optional<std::string> chemin_en_octets(const arguments_processus& arguments);

// True when the item is the option (ASCII), letter case ignored as Unicode case folding has it (so
// "ſ", the long s, is an "s" and the Kelvin sign a "k").
bool est_option(std::u16string_view item, std::string_view option);

// The launch mode, as the server settings file writes it (2: the server alone, 3: the window that chooses
// it, 5: every function), that an option choosing how the program runs asks for: "-o", "-w", "-a", or "-r"
// and no item at all (an empty one), which take `prefere`, the one the settings prefer. nullopt for any
// other item.
std::optional<std::int64_t> lancement_demande(std::u16string_view item, std::int64_t prefere);

// Whether the command line may open a window: no argument, a bare path, or one of the single
// options that choose how the program runs ("-o", "-w", "-a", "-r", "-@"). The instant forms (the
// transcriptions, "-p", "-q", anything not understood) never do.
bool peut_ouvrir_fenetre(forme_ligne_commande forme, std::span<const std::u16string_view> items);

} // namespace veldarix::instantane
