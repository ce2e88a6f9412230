#pragma once
// The clipboard and drag data of one create-one result: the flavours that the target software
// needs, built by the writers and typed from the flavour table, in the order a copy writes them
// (plain text, its Mac Roman copy, then RTF and HTML when the barcode font is drawn). The target
// word says what the result goes to; any other word gives no flavour.

#include "foundation/saveurs_presse_papier.hpp"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QMimeData;

namespace veldarix::presse_papier_sortie {

inline const QString mot_traitement_de_texte = QStringLiteral("traitement de texte");
inline const QString mot_tableur = QStringLiteral("tableur");
inline const QString mot_graphique = QStringLiteral("graphique ou PAO");

// What one copy or drag is made of. The body is the real body size; the documents receive it
// rounded as it is drawn.
struct resultat {
    QString chaine;    // the font string, lines joined by LF
    QString mot_cible; // the target word, letter case aside
    std::int64_t type_dessin = 0;
    QString police;
    double corps_reel = 0;
};

// The flavours offered, in order.
std::vector<presse_papier::saveur> saveurs_offertes(const QString& mot_cible, std::int64_t type_dessin);

// Adds the flavours to the data, in order; what the data already held stays.
void remplit(QMimeData& donnees, const resultat& r);
std::unique_ptr<QMimeData> donnees(const resultat& r);

} // namespace veldarix::presse_papier_sortie
