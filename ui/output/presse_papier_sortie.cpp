/*
 * Turns one barcode result into MIME data for a kind of target software. saveurs_offertes chooses
 * the flavours from the target word and the drawing type, then remplit has the matching writer
 * produce each one, in spreadsheet or word-processor form. donnees does the same into a new object
 * that the caller owns.
 */
#include "ui/output/presse_papier_sortie.hpp"

#include "foundation/corps_entier.hpp"
#include "foundation/sortie_csv.hpp"
#include "foundation/sortie_html.hpp"
#include "foundation/sortie_rtf.hpp"
#include "ui/output/type_dessin.hpp"

#include <QMimeData>

namespace veldarix::presse_papier_sortie {

namespace {

using presse_papier::saveur;

bool est(const QString& mot, const QString& attendu) {
    return mot.compare(attendu, Qt::CaseInsensitive) == 0;
}

void ajoute(QMimeData& donnees, saveur s, const QString& texte) {
    donnees.setData(QString::fromLatin1(presse_papier::description(s).type_mime),
                    presse_papier::donnees_texte(s, texte));
}

} // namespace

std::vector<saveur> saveurs_offertes(const QString& mot_cible, std::int64_t type_dessin) {
    const bool bureautique = est(mot_cible, mot_traitement_de_texte) || est(mot_cible, mot_tableur);
    if (!bureautique && !est(mot_cible, mot_graphique))
        return {};
    std::vector<saveur> saveurs{saveur::texte, saveur::texte_mac_roman};
    // RTF and HTML are built around the barcode font, so they need a result drawn in it. A
    // spreadsheet target gets four flavours with dessin_police_cb, but only the two text ones with
    // dessin_police_absente.
    if (bureautique && type_dessin == w_sorties_fonctions::dessin_police_cb)
        saveurs.insert(saveurs.end(), {saveur::rtf, saveur::html});
    return saveurs;
}

void remplit(QMimeData& donnees, const resultat& r) {
    const bool tableur = est(r.mot_cible, mot_tableur);
    const std::int64_t corps = corps_entier(r.corps_reel);
    // Only a spreadsheet target has its plain text shaped by the CSV writer; the others receive
    // the font string as it is.
    const QString texte = tableur ? sortie_csv().creer_un_tableur(r.chaine) : r.chaine;
    for (const saveur s : saveurs_offertes(r.mot_cible, r.type_dessin)) {
        switch (s) {
        case saveur::rtf: {
            sortie_rtf rtf(r.police, corps);
            ajoute(donnees, s,
                   tableur ? rtf.creer_un_tableur(r.chaine) : rtf.creer_un_traitement_de_texte(r.chaine));
            break;
        }
        case saveur::html: {
            const sortie_html html(r.police, corps);
            ajoute(donnees, s,
                   tableur ? html.creer_un_tableur(r.chaine) : html.creer_un_traitement_de_texte(r.chaine));
            break;
        }
        default:
            // Both plain-text flavours share the same string; ajoute encodes it according to the
            // flavour.
            ajoute(donnees, s, texte);
        }
    }
}

std::unique_ptr<QMimeData> donnees(const resultat& r) {
    auto resultat = std::make_unique<QMimeData>();
    remplit(*resultat, r);
    return resultat;
}

} // namespace veldarix::presse_papier_sortie
