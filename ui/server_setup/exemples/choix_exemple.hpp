#pragma once
// The two choices of an example for client programmers, the encoding and the line end: the rows the
// pane offers, what each row means for a file and for a command line, and the rule that keeps the two
// choices compatible (an 8-bit encoding cannot hold every line end).

#include "foundation/codage_texte.hpp"

#include <QString>
#include <QStringView>

#include <span>
#include <string_view>

namespace veldarix::serveur_programmer {

struct ligne_encodage {
    QStringView texte;         // the row of the pop-up
    codage::encodage encodage; // of the example file's text
    std::string_view entete;   // the byte-order mark written first, or nothing
    QStringView code;          // the encoding code of a command line
};

struct ligne_fin_ligne {
    QStringView texte;      // the row of the pop-up
    QStringView tag;        // the row's tag, also the line-end code of a command line
    QStringView caracteres; // the line end of the example file
};

std::span<const ligne_encodage> encodages();
std::span<const ligne_fin_ligne> fins_de_ligne();

// The row of that text; the first row for a text the pop-up never shows.
const ligne_encodage& encodage_de_texte(QStringView texte);
// The row of that tag; the first row for a tag the pop-up never shows.
const ligne_fin_ligne& fin_ligne_de_tag(QStringView tag);

// Whether the line-end row can go with the encoding row: Mac Roman takes LF and CR, Windows Latin 1
// CR LF only, the Unicode encodings every line end.
bool fin_ligne_permise(QStringView texte_encodage, int rang_fin_ligne);
// The line-end row once the encoding row becomes texte_encodage: the row kept when it is permitted,
// otherwise the encoding's first permitted row.
int fin_ligne_apres_encodage(QStringView texte_encodage, int rang_fin_ligne);

} // namespace veldarix::serveur_programmer
