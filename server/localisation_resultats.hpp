#pragma once
// The Results folder as each request locates it. Locating it in full looks at the main folder and
// at Results, and asks whether Results may be written to; once it has been found without a fault,
// one look tells whether its path still leads to that same folder (a link put in place of the main
// folder, or of Results, leads elsewhere), and that look is all the next requests need. Both
// threads that answer requests use it.

#include <QString>

namespace veldarix::serveur {

struct dossier_resultats {
    // Empty when the folder is unusable (its error text then in the server's state, see
    // dossiers_serveur.hpp).
    QString chemin;
    // Known to hand down no default ACL to the files created in it (asked at each full location).
    bool sans_acl_par_defaut = false;
};

// The Results folder as this request is to use it.
dossier_resultats dossier_resultats_utilisable();

// After a failure in Results: locates it in full again and tells whether it is unusable, so that a
// folder changed since the last full location is reported as it would have been then.
bool dossier_resultats_en_defaut();

} // namespace veldarix::serveur
