/*
 * Derives the legend rows, the nominal bodies and the font names from one source, the font family
 * that famille_du_codage returns for a symbology number and the GS1 flag. Its letters decide which
 * list the pop-up gets, and that list decides how a row maps back to a letter. The same number and
 * flag must therefore be passed to each function, or the row and the suffix no longer agree.
 */
#include "ui/create/tables_codage.hpp"

#include "fonts/familles_polices.hpp"

#include <algorithm>

namespace veldarix::creer_un {

namespace {

// The legend letters of the symbology's fonts, in the order of the legend rows.
QString lettres(std::int64_t numero_codage, bool gs1_en_c128) {
    return polices_fonctions::famille_du_codage(numero_codage, gs1_en_c128).lettres;
}

// Marks the font variant without a legend; a family whose letters lack it has legend fonts only.
constexpr QChar sans_legende = u'N';

} // namespace

QString entete_nom_polices(std::int64_t numero_codage, bool gs1_en_c128) {
    return polices_fonctions::famille_du_codage(numero_codage, gs1_en_c128).tete;
}

liste_legende liste_legende_du_codage(std::int64_t numero_codage, bool gs1_en_c128) {
    const QString l = lettres(numero_codage, gs1_en_c128);
    // Tested before the sizes, because a family without "N" would otherwise be sorted by its
    // letter count and its row 0 would wrongly stand for a font.
    if (!l.isEmpty() && !l.contains(sans_legende))
        return liste_legende::factice;
    if (l.size() >= 4)
        return liste_legende::quatre_lignes;
    if (l.size() >= 2)
        return liste_legende::deux_lignes;
    // One row, and none for a number that names no symbology.
    return numero_codage == 8 ? liste_legende::peut_etre_ajoutee : liste_legende::doit_etre_ajoutee;
}

QStringList lignes_liste_legende(liste_legende liste) {
    switch (liste) {
    case liste_legende::quatre_lignes:
        return {"sans", "automatique, standard", "automatique, réduite", "automatique, renforcée"};
    case liste_legende::deux_lignes:
        return {"sans", "automatique"};
    case liste_legende::factice:
        return {"factice", "automatique"};
    case liste_legende::peut_etre_ajoutee:
        return {"peut être ajoutée à l'aide d'une police classique"};
    case liste_legende::doit_etre_ajoutee:
        return {"doit être ajoutée à l'aide d'une police classique"};
    }
    return {};
}

std::int64_t ligne_legende_retenue(liste_legende liste, std::int64_t indice_legende) {
    switch (liste) {
    case liste_legende::quatre_lignes:
        return std::clamp<std::int64_t>(indice_legende, 0, 3);
    case liste_legende::deux_lignes:
        // An index of 2 or 3, valid in the four-row list, becomes 1 here, so a legend stays
        // selected when the list shrinks.
        return indice_legende >= 0 && indice_legende < 2 ? indice_legende : 1;
    case liste_legende::factice:
        return 1;
    case liste_legende::peut_etre_ajoutee:
    case liste_legende::doit_etre_ajoutee:
        return 0;
    }
    return 0;
}

bool liste_legende_active(liste_legende liste) {
    return liste != liste_legende::factice;
}

QString suffixe_legende(std::int64_t numero_codage, bool gs1_en_c128, std::int64_t ligne_legende) {
    const QString l = lettres(numero_codage, gs1_en_c128);
    // Behind a placeholder row 0 the letters start at row 1.
    const std::int64_t rang = liste_legende_du_codage(numero_codage, gs1_en_c128) == liste_legende::factice
                                  ? ligne_legende - 1
                                  : ligne_legende;
    // Guards the at() below, which needs a valid position. With a placeholder, row 0 gives rank -1
    // and so no letter, while row 1 gives rank 0, the first letter.
    if (rang < 0 || rang >= l.size())
        return {};
    return l.at(rang);
}

std::vector<std::int64_t> corps_nominal_possibles(std::int64_t numero_codage, bool gs1_en_c128,
                                                  std::int64_t indice_legende) {
    const polices_fonctions::famille_codage famille =
        polices_fonctions::famille_du_codage(numero_codage, gs1_en_c128);
    // Works on a copy, since remove changes the string in place and the full letters are still
    // needed on the next line.
    const QString avec_legende = QString(famille.lettres).remove(sans_legende);
    const bool sans_existe = famille.lettres.contains(sans_legende);
    QChar lettre;
    // With letters "NLR", index 2 looks up "L" and index 0 looks up "N"; with "AB", index 0 falls
    // back to "A"; with "N" alone, index 2 falls back to "N". The first legend letter speaks for
    // all of them, so the index only matters as above 0 or not.
    if (indice_legende > 0)
        lettre = avec_legende.isEmpty() ? sans_legende : avec_legende.front();
    else
        lettre = sans_existe || avec_legende.isEmpty() ? sans_legende : avec_legende.front();
    const polices_fonctions::rangee_famille* rangee = polices_fonctions::rangee(famille.tete + u'T', lettre);
    // No matching row in the font table gives an empty list, so callers must check before taking
    // the first body.
    return rangee != nullptr ? rangee->corps : std::vector<std::int64_t>{};
}

QString nom_police_courante(std::int64_t numero_codage, bool gs1_en_c128, std::int64_t corps_nominal,
                            std::int64_t ligne_legende) {
    // The body is written as given, without a lookup, so it should be one that
    // corps_nominal_possibles lists for the same symbology. A row without a letter leaves the name
    // ending in the digits.
    return entete_nom_polices(numero_codage, gs1_en_c128) + u'T' + QString::number(corps_nominal) +
           suffixe_legende(numero_codage, gs1_en_c128, ligne_legende);
}

} // namespace veldarix::creer_un
