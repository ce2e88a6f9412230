#pragma once
// The instant command lines "-f" (a result file), "-s" (standard output) and "-c" (the clipboard) as
// texts and bytes, without Qt: their form, the encoding and line end they ask for, and each data item
// transcribed with the parameter of the command line alone. Where the results go is the caller's.

#include "instantane/codage_octets.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veldarix::instantane {

enum class sortie_instantanee { fichier, standard, presse_papier };

struct forme_instantanee {
    sortie_instantanee sortie = sortie_instantanee::standard;
    std::size_t position_parametre = 1; // the item of the transcription parameter; the data follow it
    bool nombre_invalide = false;       // too few items for the form: its report replaces the results
};

// The form that the first item names ("-f", "-s" or "-c", letter case ignored), or nullopt. The process
// number of "-f", item 1, is the caller's to read.
std::optional<forme_instantanee> forme_instantanee_de(std::span<const std::u16string_view> items);

struct resultats_instantanes {
    codage::encodage encodage = codage::encodage::utf8;
    std::int64_t code_bom = 0; // as the server's byte-order mark codes: 3 UTF-8, 2 UTF-16 LE, -2 UTF-16 BE
    std::u16string texte;      // the results of the items, or the report of the first fault found
};

// The results of a command line of three items or more: one per data item, separated by the line end
// asked for (an empty item, or "§", gives an empty result). A fault of the items (their number, the
// encoding, the line end or the parameter) gives its report in place of the results.
resultats_instantanes transcrit_ligne_commande(std::span<const std::u16string_view> items,
                                               const forme_instantanee& forme);

// The same results as bytes in their encoding, preceded by their mark, handed to ecrit as they are made
// by blocks of some ten thousand bytes: a long command line never holds all its results at once. False
// when ecrit failed (it is not called again).
bool ecrit_resultats(std::span<const std::u16string_view> items, const forme_instantanee& forme,
                     const std::function<bool(std::string_view)>& ecrit);

// The data items of a command line one after the other, as they are read.
class source_donnees {
  public:
    // The code points of the next data item as transcribed (see points_donnee), written over points;
    // false when there is none left.
    virtual bool suivante(std::u32string& points) = 0;

  protected:
    ~source_donnees() = default;
};

// The same when the items are read as they come: tete holds the items up to the transcription parameter
// (fewer when the line has fewer), donnees gives the ones after it.
bool ecrit_resultats(std::span<const std::u16string_view> tete, source_donnees& donnees,
                     const forme_instantanee& forme, const std::function<bool(std::string_view)>& ecrit);

// The bytes of the results in their encoding, preceded by their mark when avec_marque.
std::string octets_resultats(const resultats_instantanes& resultats, bool avec_marque);

// The code points of a data item as transcribed, written over points: its escapes replaced (see
// remplace_echappements_ligne_commande), an unpaired surrogate read as U+FFFD.
void points_donnee(std::u16string_view donnee, std::u32string& points);

// The data item as transcribed: "§32" becomes a space and "§34" a double quote, except after
// another "§" (where they belong to a "§§3" or "§§4" escape of the transcriber).
std::u16string remplace_echappements_ligne_commande(std::u16string_view donnee);

} // namespace veldarix::instantane
