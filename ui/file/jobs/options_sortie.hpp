#pragma once
// How both file panes write their result file: the rows of their four output menus (delimiter, encoding,
// line end, quoting) with the values the writer takes, and the rule that keeps a line end that the
// encoding can hold. Menu rows are saved by index: their order is part of the settings.
#include "foundation/array_partage_stream.hpp"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace veldarix::options_sortie {

struct ligne_delimiteur {
    QString texte;
    std::int64_t code; // the delimiter's character code
};
struct ligne_fin {
    QString texte;
    QString fin_ligne; // the characters written between records
};
struct ligne_guillemets {
    QString texte;
    ArrayPartageStream::protection_guillemets protection;
};

// "tabulation (*.txt)" 9, "point-virgule (*.csv)" 59, "virgule (*.csv)" 44, "barre verticale (*.txt)" 124.
const std::array<ligne_delimiteur, 4>& delimiteurs();
// The six encoding names the writer knows, "Mac Roman" first; the row text is the name.
const std::array<QString, 6>& codages();
// LF, CR, CR LF, U+2028, U+2029.
const std::array<ligne_fin, 5>& fins_ligne();
// The file transcription pane offers four quoting modes (0, 2, 1, 3: "si nécessaire" before "idem
// fichier à transcrire"); the file creation pane three (0, 2, 3), having no file read to copy.
const std::vector<ligne_guillemets>& guillemets_transcription();
const std::vector<ligne_guillemets>& guillemets_creation();

// The line-end rows an encoding admits: Mac Roman LF or CR, Windows Latin 1 CR LF only, Unicode all five.
std::array<bool, 5> fins_ligne_admises(const QString& codage);
// The line-end row to select once the encoding is set: the row itself when the encoding admits it,
// otherwise LF for Mac Roman and CR LF for Windows Latin 1. Applied when the user changes the encoding and
// after a settings restore, so that a restored pair the encoding cannot hold is corrected.
int fin_ligne_compatible(const QString& codage, int ligne_fin);

// What the writer is given, read from the menus' rows when a job starts.
struct options {
    std::int64_t delimiteur = 9;
    QString codage = QStringLiteral("Mac Roman");
    QString fin_ligne = QStringLiteral("\n");
    ArrayPartageStream::protection_guillemets protection = ArrayPartageStream::jamais;
    bool operator==(const options&) const = default;
};
// Rows out of range give the first row's value, as a menu left on its first row.
options depuis_lignes(int ligne_delimiteur, int ligne_codage, int ligne_fin,
                      const std::vector<ligne_guillemets>& menu_guillemets, int ligne_guillemets);

} // namespace veldarix::options_sortie
