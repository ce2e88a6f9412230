#pragma once
// The command line as the start-up reads it: the arguments joined into one text, trimmed, cut into
// command-line items, and the report for items that cannot be interpreted.

#include "instantane/decoupe_arguments.hpp"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

namespace veldarix::app {

using instantane::forme_ligne_commande;

struct ligne_commande {
    QString reste; // the arguments as one text, trimmed
    QStringList items;
    std::optional<int> position_chemin; // the item holding a file path: 1 after "-p", 0 for a bare path
    forme_ligne_commande forme = forme_ligne_commande::aucune;
};

// One argument of the process as QCoreApplication::arguments() reads it (UTF-8 on Linux).
QString texte_argument(const char* argument);

// The process's arguments without the executable, each read by texte_argument, from argv as the
// process received it: the items are read from here, never from what Qt leaves of them.
QStringList arguments_du_processus(int argc, char** argv);

// The bytes of a path item: those the process's arguments gave it (read by arguments_du_processus), which
// its text may not carry (each byte that is not UTF-8 reads as U+FFFD), or else the text's.
QByteArray octets_du_chemin(const QString& chemin);

// The command line that Qt is given: the executable alone. The items are data, which Qt must never
// read: it would take some of them for its own options ("-platform", "-reverse", "-qmljsdebugger"...),
// act on them and remove them. Qt keeps argc and argv: this object lives as long as the application
// object built over it.
class ligne_commande_qt {
  public:
    explicit ligne_commande_qt(char* executable) : argv_{executable, nullptr} {}
    ligne_commande_qt(const ligne_commande_qt&) = delete;
    ligne_commande_qt& operator=(const ligne_commande_qt&) = delete;

    int& argc() { return argc_; }
    char** argv() { return argv_; }

  private:
    int argc_ = 1;
    char* argv_[2];
};

// A text as the Qt-free layer reads it (a view, valid while the text is).
inline std::u16string_view vue(QStringView texte) {
    return {texte.utf16(), static_cast<std::size_t>(texte.size())};
}
std::vector<std::u16string_view> vues(const QStringList& textes);

// The arguments (without the executable) cut into items as instantane::decoupe_arguments does.
ligne_commande decoupe_ligne_commande(const QStringList& arguments);

// True when the item is the option, letter case ignored as instantane::est_option has it.
bool est_option(const QString& item, const char* option);

// As instantane::peut_ouvrir_fenetre.
bool peut_ouvrir_fenetre(const ligne_commande& ligne);

// The report for items that cannot be interpreted (one item, or several listed up to six).
QString lc_compose_message_erreur(const QStringList& items);

} // namespace veldarix::app
