/*
 * Derives what the pane shows from the symbology number, the GS1 choice and the line-end tag, and
 * keeps the chosen target software within what that symbology allows. It holds no state: the same
 * arguments give the same view.
 */
#include "ui/create/vue_codage.hpp"

#include "transcription/table_codages.hpp"

namespace veldarix::creer_un {

vue_codage vue_du_codage(std::int64_t numero_codage, bool gs1_en_c128, const QString& tag_fins_ligne) {
    vue_codage v;
    // 13 always goes by size factor, 12 only without gs1_en_c128; these cases lose the printing
    // row, whereas the EAN/UPC family below gets the factor and keeps that row.
    const bool par_facteur = numero_codage == 13 || (numero_codage == 12 && !gs1_en_c128);
    const auto* ligne = transcription_bibliotheque::cherche_codage(numero_codage);
    // An unknown number yields a null row, hence the test before fins_de_ligne is read.
    v.saisie_multiligne = ligne != nullptr && ligne->fins_de_ligne && !tag_fins_ligne.isEmpty();
    v.taille_ean128 = numero_codage == 12;
    v.impression = !par_facteur;
    v.facteur = par_facteur || famille_de(numero_codage, gs1_en_c128) == famille_taille::ean_upc;
    v.classe = entete_nom_polices(numero_codage, gs1_en_c128) == u"Ean";
    if (v.facteur) {
        v.lien_police = QStringLiteral("\u00A0?\u00A0");
        v.largeur_lien_police = 15;
    } else {
        v.lien_police = QStringLiteral("À propos de cette police");
        v.largeur_lien_police = 165;
    }
    v.legende = liste_legende_du_codage(numero_codage, gs1_en_c128);
    v.legende_suit_le_codage = numero_codage != 12 && numero_codage != 13;
    return v;
}

QString texte_logiciel(logiciel_impression logiciel) {
    switch (logiciel) {
    case logiciel_impression::traitement_de_texte:
        break;
    case logiciel_impression::tableur:
        return QStringLiteral("tableur");
    case logiciel_impression::graphique_ou_pao:
        return QStringLiteral("graphique ou PAO");
    }
    return QStringLiteral("traitement de texte");
}

logiciel_impression logiciel_cible(std::int64_t numero_codage, logiciel_impression logiciel) {
    const bool tableur_possible = numero_codage == 12 || numero_codage == 13;
    // For 12, tableur is kept and graphique_ou_pao becomes traitement_de_texte; for 5, the
    // reverse.
    if (tableur_possible ? logiciel == logiciel_impression::graphique_ou_pao
                         : logiciel == logiciel_impression::tableur)
        return logiciel_impression::traitement_de_texte;
    return logiciel;
}

} // namespace veldarix::creer_un
