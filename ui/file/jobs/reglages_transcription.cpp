/*
 * Turns the column settings into zero-based indexes, or into a message with no columns at the
 * first check that fails. It also finds the menu row for the encoding actually read.
 */
#include "ui/file/jobs/reglages_transcription.hpp"

namespace veldarix {

verification_colonnes verifie_prepare_saisies(std::int64_t delimiteur_entree, const QString& numero_colonne,
                                              bool ajout_colonne, const csp_partage_deux::colonnes& choix,
                                              const csp_partage_deux::colonnes& offertes) {
    colonnes_transcription c;
    // With delimiter 0 the typed number is ignored and the index stays 0.
    if (delimiteur_entree != 0) {
        if (numero_colonne.isEmpty())
            return {std::nullopt,
                    QStringLiteral(u"Erreur\u00A0!\r\rDans le cas d'une table de plusieurs colonnes, le "
                                   u"numéro de la colonne à transcrire doit être précisé\u00A0!")};
        // "3" gives index 2. Text that is not a number converts to 0, so it ends at -1 and gets
        // the same message as "0".
        c.index_colonne_a_coder = numero_colonne.toLongLong() - 1;
        if (c.index_colonne_a_coder < 0)
            return {std::nullopt,
                    QStringLiteral(u"Erreur\u00A0!\r\rLe numéro de colonne ne peut pas être "
                                   u"zéro\u00A0!\r\rLa première colonne doit être numérotée 1.")};
    }
    c.ajout_colonne = ajout_colonne;
    // For index 2 the result goes to 3 when inserted, 2 when replacing; prepare_colonnes needs
    // this position.
    c.index_colonne_codee = c.index_colonne_a_coder + (ajout_colonne ? 1 : 0);
    c.ajoutees = csp_partage_deux::prepare_colonnes(choix, offertes, c.index_colonne_codee);
    return {c, {}};
}

std::optional<int> codage_entree_corrige(const QStringList& lignes_codage, const QString& codage_choisi,
                                         const QString& codage_lu) {
    if (codage_lu == codage_choisi)
        return std::nullopt;
    return static_cast<int>(lignes_codage.indexOf(codage_lu));
}

} // namespace veldarix
