#pragma once
// The four install targets (the computer and the user font folders and the product subfolder
// "Veldarix" of each), the rights level, and the private folder that receives uninstalled font files.
// Every getter answers "" for none; only fi_dossier_polices_installation, when asked, tells the user.

#include "fonts/statut_polices.hpp"
#include "foundation/interface_messages.hpp"

#include <QString>

#include <cstdint>
#include <functional>
#include <sys/types.h>

namespace veldarix::polices_fonctions {

inline constexpr char nom_sous_dossier_produit[] = "Veldarix";

// The two font folders: by default /usr/local/share/fonts and $XDG_DATA_HOME/fonts. Tests and the
// application inject others; "" restores the default.
QString emplacement_polices_ordinateur();
QString emplacement_polices_utilisateur();
void definit_emplacements_polices(const QString& ordinateur, const QString& utilisateur);

// The computer font folder (never created), or "" when missing or unreadable.
QString fi_dossier_polices_ordinateur();
// The user font folder, created when missing; "" when it cannot be created or is unreadable.
QString fi_dossier_polices_utilisateur();
// The product subfolders, created when missing: the user's with the system's default permissions, the
// computer's with its parent's group and mode less write for all.
QString fi_dossier_polices_ordinateur_Veldarix();
QString fi_dossier_polices_utilisateur_Veldarix();
// The folder of a status 3 to 6 (any other value is served as the computer folder).
QString dossier_du_statut(enum_polices_statut statut);

// The permissions of a font file placed in the folder of a status: 0644 on the computer side, where
// every user's programs read it and only its owner may change it; the user's default on the user side.
mode_t permissions_police_installee(enum_polices_statut statut);

// The install target of a status, checked for the right that the operation needs (writing or
// reading); "" on failure, after one alert to alertes when there are any.
QString fi_dossier_polices_installation(enum_polices_statut statut, bool ecriture,
                                        interface_messages* alertes);

// The rights level: 0 not yet known, 2 the computer font folder is not writable, 4 it is.
std::int64_t droits_polices();
// Tests inject a level; 0 lets the next determination decide again.
void definit_droits_polices(std::int64_t droits);
// Decides the level once, from the computer font folder; false (level still 0) when that folder
// cannot be obtained, so that a later call tries again.
bool droits_version_polices_affecte();

// How a folder's rights are tested: by default access(2) for the user who runs the program. Tests
// inject their own, since permissions do not bind the superuser; an empty function restores access(2).
using verificateur_acces = std::function<bool(const QString& dossier, bool ecriture)>;
void definit_verificateur_acces(verificateur_acces verificateur);

// The folder that receives uninstalled font files: a subfolder of the temporary folder that only the
// current user can write, created when missing; "" when none can be had.
QString dossier_polices_desinstallees();
// The temporary folder in which it lies; "" restores the platform's.
void definit_dossier_temporaire(const QString& dossier);

} // namespace veldarix::polices_fonctions
