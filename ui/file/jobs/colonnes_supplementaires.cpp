/*
 * Decides which extra columns a result file gets, and delivers their names, positions, texts and
 * word types. A column counts only when it is both chosen and offered, a test made once for the
 * menu and the summary and once for a job. prepare_colonnes fixes the result as a code and
 * indexes; the functions that supply texts and types then look only at those indexes. All keep the
 * order check character, real data, legend, which is what makes texts and types land in the right
 * columns.
 */
#include "ui/file/jobs/colonnes_supplementaires.hpp"

#include "ui/file/jobs/transcription_champ.hpp"

namespace veldarix::csp_partage_deux {

colonnes details() {
    return {detail_checksum, detail_reel, detail_legende};
}

std::array<article_menu, 3> menu_colonnes_a_ajouter(const colonnes& choix, const colonnes& offertes) {
    return {{
        {nom_checksum, offertes.checksum, offertes.checksum && choix.checksum},
        {nom_reel, offertes.reel, offertes.reel && choix.reel},
        {nom_legende, offertes.legende, offertes.legende && choix.legende},
    }};
}

// Compares the whole text with the names the menu was built from, so both must keep using the same
// constants.
void bascule_colonne(colonnes& choix, const QString& texte_choisi) {
    if (texte_choisi == nom_checksum)
        choix.checksum = !choix.checksum;
    else if (texte_choisi == nom_reel)
        choix.reel = !choix.reel;
    else if (texte_choisi == nom_legende)
        choix.legende = !choix.legende;
}

QString maj_tf_colonnes_a_ajouter(const colonnes& choix, const colonnes& offertes) {
    QStringList noms;
    // Relies on the menu's ticks, which already combine chosen and offered, so summary and menu
    // cannot disagree.
    for (const auto& article : menu_colonnes_a_ajouter(choix, offertes))
        if (article.coche)
            noms << article.texte;
    return noms.join(QStringLiteral("  |  "));
}

colonnes_ajoutees prepare_colonnes(const colonnes& choix, const colonnes& offertes,
                                   std::int64_t index_resultat) {
    colonnes_ajoutees resultat;
    std::int64_t index = index_resultat;
    // The code's digits name the effective columns in menu order: "0", "01", "013"... read as a number.
    const auto ajoute = [&](bool effective, std::int64_t& index_colonne, std::int64_t chiffre) {
        if (!effective)
            return;
        // With the result at index 4 and the check character and legend effective, they get 5 and
        // 6, the code goes 0, 1, 13, and the real data keeps -1.
        index_colonne = ++index;
        resultat.code = resultat.code * 10 + chiffre;
    };
    ajoute(choix.checksum && offertes.checksum, resultat.index_colonne_checksum, 1);
    ajoute(choix.reel && offertes.reel, resultat.index_colonne_reel, 2);
    ajoute(choix.legende && offertes.legende, resultat.index_colonne_legende, 3);
    return resultat;
}

std::array<const std::u32string*, 3> textes_des_colonnes(const colonnes_ajoutees& colonnes,
                                                         const classe_objet_transcripteur& transcripteur) {
    // The pointers lead into the transcriber and hold its current texts only: they must be read
    // before it is reused or destroyed.
    std::array<const std::u32string*, 3> textes{};
    std::size_t n = 0;
    if (colonnes.index_colonne_checksum >= 0)
        textes[n++] = &transcripteur.retour_chaine_checksum;
    if (colonnes.index_colonne_reel >= 0)
        textes[n++] = &transcripteur.retour_chaine_reelle;
    if (colonnes.index_colonne_legende >= 0)
        textes[n++] = &transcripteur.retour_chaine_legende;
    return textes;
}

void textes_colonnes::ajoute(const colonnes_ajoutees& colonnes,
                             const classe_objet_transcripteur& transcripteur, QStringList& champs) {
    const auto textes = textes_des_colonnes(colonnes, transcripteur);
    // The non-null pointers are packed at the front, so the first null ends the list.
    for (std::size_t i = 0; i < textes.size() && textes[i] != nullptr; ++i) {
        vers_qstring(*textes[i], textes_[i]);
        champs.append(textes_[i]);
    }
}

void ajoute_types(const colonnes_ajoutees& colonnes, std::vector<ArrayPartageStream::type_mot>& types,
                  ArrayPartageStream::type_mot type_symbologie) {
    // The tests follow the order of textes_des_colonnes; a different order would give a column its
    // neighbour's type.
    if (colonnes.index_colonne_checksum >= 0)
        types.push_back(ArrayPartageStream::mot_simple);
    if (colonnes.index_colonne_reel >= 0)
        types.push_back(type_symbologie);
    if (colonnes.index_colonne_legende >= 0)
        types.push_back(type_symbologie);
}

} // namespace veldarix::csp_partage_deux
