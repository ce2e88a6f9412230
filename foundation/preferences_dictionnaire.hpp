#pragma once
// The state of the preferences module: the dictionary of the pass under way (or of the file just
// read) and the counters of a state-file restore. Main thread only, like every pass.

#include <QString>

#include <cstdint>
#include <map>

namespace veldarix::preferences {

// Key -> value text. Booleans are kept as their file text ("True", "False"), so a dictionary holds
// the same thing after an export pass and after a read. Sorted keys give files that compare from
// one run to the next.
using dictionnaire = std::map<QString, QString>;

// Every pass and every read starts from an empty dictionary (never merged with an earlier one).
inline dictionnaire dictionnaire_parametres;

// Keys found and applied by the last import pass.
inline std::int64_t nb_preferences_fi_etat_exportees = 0;

// Keys that an export pass of context "etat" writes: computed at the first state restore of the run.
inline std::int64_t nb_preferences_fi_etat_exportables = 0;

// section + "_" + name: "main" and "numero_codage" give "main_numero_codage".
inline QString clef(const QString& section, const QString& nom) {
    return section + u'_' + nom;
}

} // namespace veldarix::preferences
