#include "foundation/sortie_csv.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix {
namespace {

QString adapte_texte_csv(const QString& texte) {
    // A lone CR must be quoted too: the column's lines are joined by CR, and a reader would
    // otherwise take it for the end of the field.
    const bool a_proteger = texte.contains(u'"') || texte.contains(bibliotheque::eol(1)) ||
                            texte.contains(u',') || texte.contains(u';') || texte.contains(u'\r');
    if (!a_proteger) {
        return texte;
    }
    return u'"' + bibliotheque::ReplaceAll_OK(texte, QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace

QString sortie_csv::creer_un_tableur(const QString& texte) const {
    return adapte_texte_csv(texte);
}

void sortie_csv::ajoute_ligne_transcrire_colonne_texte(const QString& texte) {
    t_lignes << adapte_texte_csv(texte);
}

QString sortie_csv::resultat_colonne() const {
    return t_lignes.join(bibliotheque::fin_ligne_OS());
}

} // namespace veldarix
