#pragma once
// The data flavours that the program puts on the clipboard and into drags, with the MIME type of
// each on this platform and the encoding of its data. The clipboard and drag adapter of the
// interface, and any reader of the clipboard, take the types from here only.

#include "foundation/codage_texte.hpp"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <string_view>

namespace veldarix::presse_papier {

enum class saveur {
    texte,           // the plain text
    texte_mac_roman, // the Mac Roman copy of the plain text
    rtf,
    html,
    csv,
    image,
    marqueur, // on exported columns: holds the name of the export format
};

struct description_saveur {
    saveur valeur;
    // The flavour's name in the program's model ("public.rtf", the marker "Veldarix"…): the type
    // name that the desktop the program comes from gives it.
    std::string_view nom;
    std::string_view type_mime;
    // How a text is stored as the flavour's data; none for the picture, whose data are PNG bytes.
    std::optional<codage::encodage> encodage;
};

// Every flavour, once each, in the order of the enumeration.
std::span<const description_saveur> saveurs();

const description_saveur& description(saveur s);
// The flavour of a model name or of a MIME type; none for a name no flavour has (exact case).
std::optional<saveur> saveur_nommee(std::string_view nom);
std::optional<saveur> saveur_du_type_mime(std::string_view type_mime);

// The text as the data of a text flavour (a character that Mac Roman or Windows-1252 lacks becomes
// "?"); the picture flavour holds no text, and gives no data.
QByteArray donnees_texte(saveur s, QStringView texte);

} // namespace veldarix::presse_papier
