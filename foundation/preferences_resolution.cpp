#include "foundation/preferences_accesseurs.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_echange.hpp"
#include "foundation/preferences_nombres.hpp"

#include <QStringList>

namespace veldarix::preferences {

bool resolution_admise(double valeur) {
    return valeur >= 72 && valeur <= 3600;
}

namespace {

QString texte_liste(const menu_resolution& menu) {
    QString texte;
    for (std::int64_t ligne = 0; ligne < menu.nb_lignes() - 1; ++ligne)
        texte += menu.texte_ligne(ligne) + u';';
    return texte + QString::number(menu.index_selection());
}

// The resolution rows ascend by value, "Autre..." last: the chosen resolution is selected where it
// stands, or inserted in its place.
void fusionne(menu_resolution& menu, const QString& choisie) {
    const double valeur = bibliotheque::string_to_double(choisie);
    for (std::int64_t ligne = menu.nb_lignes() - 2; ligne >= 0; --ligne) {
        const double valeur_ligne = bibliotheque::string_to_double(menu.texte_ligne(ligne));
        if (valeur == valeur_ligne) {
            menu.selectionne(ligne);
            return;
        }
        if (valeur > valeur_ligne) {
            menu.insere_ligne(ligne + 1, choisie);
            menu.selectionne(ligne + 1);
            return;
        }
        if (ligne == 0) {
            menu.insere_ligne(0, choisie);
            menu.selectionne(0);
        }
    }
}

void applique_liste(menu_resolution& menu, QString texte, contexte_parametres contexte) {
    // The rows are written with a decimal comma: "812.8" is the row "812,8".
    texte.replace(u'.', u',');
    QStringList pieces = texte.split(u';');
    if (pieces.size() < 2)
        return;
    const std::int64_t index = lit_entier(pieces.takeLast());
    if (index > pieces.size() - 1)
        return;
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        if (!resolution_admise(bibliotheque::string_to_double(pieces[i])))
            pieces.removeAt(i);
    }
    // The index now designates a piece of the filtered list.
    if (pieces.isEmpty() || index < 0 || index > pieces.size() - 1)
        return;
    if (contexte == contexte_parametres::init) {
        menu.supprime_lignes();
        for (const QString& piece : pieces)
            menu.ajoute_ligne(piece);
        menu.ajoute_item_autre();
        menu.selectionne(index);
        return;
    }
    // A state file brings the chosen resolution only; the user's own list stays.
    fusionne(menu, pieces[index]);
}

} // namespace

void parametre_popup_resolution(menu_resolution& menu, direction_parametres direction, const QString& section,
                                contexte_parametres contexte) {
    echange(
        direction, clef(section, menu.nom()), [&] { return texte_liste(menu); },
        [&](const QString& texte) {
            applique_liste(menu, texte, contexte);
            return true;
        });
}

} // namespace veldarix::preferences
