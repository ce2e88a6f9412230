#pragma once
// The command line as the start-up reads it: the arguments joined into one text, trimmed, cut into
// command-line items, and the report for items that cannot be interpreted.

#include <QString>
#include <QStringList>

#include <optional>

namespace veldarix::app {

// How the start-up launches for a command line: none, options (beginning with "-") or a bare path.
enum class forme_ligne_commande { aucune, options, chemin };

struct ligne_commande {
    QString reste; // the arguments as one text, trimmed
    QStringList items;
    std::optional<int> position_chemin; // the item holding a file path: 1 after "-p", 0 for a bare path
    forme_ligne_commande forme = forme_ligne_commande::aucune;
};

// One argument of the process as QCoreApplication::arguments() reads it (UTF-8 on Linux), at a fraction
// of its cost: plain ASCII, the common case of data, is widened without a decoder.
QString texte_argument(const char* argument);

// Cuts the arguments (without the executable) into items: they are joined by single spaces, spaces,
// double quotes and no-break spaces are trimmed from both ends, "\ " becomes a space, and the text
// is split at every single space. "-p" keeps everything after it, spaces included, as one path.
ligne_commande decoupe_ligne_commande(const QStringList& arguments);

// True when the item is the option, letter case ignored.
bool est_option(const QString& item, const char* option);

// Whether the command line may open a window: no argument, a bare path, or one of the single
// options that choose how the program runs ("-o", "-w", "-a", "-r", "-@"). The instant forms (the
// transcriptions, "-p", "-q", anything not understood) never do.
bool peut_ouvrir_fenetre(const ligne_commande& ligne);

// The report for items that cannot be interpreted (one item, or several listed up to six).
QString lc_compose_message_erreur(const QStringList& items);

} // namespace veldarix::app
