#pragma once
// The active font list and the status of each barcode font, from fontconfig. The engine keeps its own
// fontconfig configuration (the one FONTCONFIG_FILE names, else the system's) and builds it again
// after each change it makes, because the system only rescans the font folders every 30 seconds.

#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace veldarix::polices_fonctions {

// The family names of the barcode fonts that fontconfig offers, in its order. Rebuilt by
// maj_t_polices_actives; the uninstallation engine removes the names it took off.
QStringList& t_noms_polices_actives();

// Rebuilds the active list, building the fontconfig configuration again when a font folder changed.
void maj_t_polices_actives();

// Whether a family name belongs to the program: at least 7 bytes and a known first four bytes.
bool maj_t_polices_actives_valide_police(std::uint32_t code);
bool est_famille_code_barres(const QString& famille);

// The next refresh must rebuild the configuration: a font folder was changed by us.
void configuration_a_reconstruire();

// The file behind an active family (exact name), or "" when fontconfig names none.
QString fichier_de_police(const QString& nom);

// The four install folders as a status compares them, resolved on disk: a table of fonts resolves them
// once for all its rows.
struct dossiers_statut {
    QString ordinateur;
    QString utilisateur;
    QString ordinateur_produit;
    QString utilisateur_produit;
};
dossiers_statut resout_dossiers_statut();

// The status of one barcode font; reads the active list without refreshing it.
enum_polices_statut retourne_statut_police(const QString& nom);
// The same, against folders the caller resolved once for many fonts.
enum_polices_statut retourne_statut_police(const QString& nom, const dossiers_statut& dossiers);

// Whether a file is a sound font of exactly that name, as a font taken from the library must be (see
// police_valide.hpp): a broken, empty or foreign file in a font folder is never reused.
bool fichier_police_valide(const QString& fichier, const QString& nom);

} // namespace veldarix::polices_fonctions
