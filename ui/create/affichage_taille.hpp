#pragma once
// What the create-one pane shows of a sizing: the X dimension in millimetres or mils, the EAN size
// class, the size factor, the body size and the current font; the prescription line that repeats
// the fields as shown; and the advice to prefer layout software at an unusual resolution. Texts
// only, from the sizing state; the pane puts them in its fields.

#include "ui/create/etat_taille.hpp"
#include "ui/create/issue_taille.hpp"

#include <QString>

#include <cstdint>
#include <optional>

namespace veldarix::creer_un {

// The value with a decimal comma and that many decimals, rounded as the mode says ("=" nearest,
// "-" down, "+" up); a magnitude below 1 keeps its leading zero ("0,34").
QString texte_decimal(double valeur, std::int64_t decimales, const QString& mode = QStringLiteral("="));

// "13,3" in mils, "0,34" in millimetres.
QString texte_largeur_x(longueur largeur_x, unite_largeur_x unite);
// "SC0" to "SC9" for an X within the EAN standard, empty outside it.
QString classe_taille_ean(longueur largeur_x);
// The EAN/UPC size factor: X in percent of 13 mils.
double facteur_taille_ean_upc(longueur largeur_x);
// Whole for office software ("31", the body copied into word processors: corps_entier), two decimals
// for layout software ("45,00").
QString texte_corps(longueur corps_reel, logiciel_impression logiciel);

struct affichage_taille {
    QString largeur_x;
    std::optional<QString> classe;  // EAN-13, EAN-8, ISBN only; otherwise the label stays as it is
    bool hors_standard = false;     // the label "Largeur « X » hors standard" in place of "Largeur « X »"
    std::optional<QString> facteur; // EAN/UPC, GS1-128 and ITF-14; otherwise the field stays as it is
    QString corps;
    QString police;
};
// Every field of the sizing state.
affichage_taille affichage(const etat_taille& etat, const contexte_taille& contexte);

// The prescription from the texts that the factor, font and body fields show: "Pour éviter les
// micro-défauts d'impression, utilisez la police EanT36N en corps 36 !", or for the size-factor
// families "Pour obtenir un facteur de taille de 100 %, utilisez la police …".
QString prescription(const contexte_taille& contexte, const QString& facteur, const QString& police,
                     const QString& corps);

// The advice alert (key "pref_pao") when office software leaves only a reduced choice of sizes at
// this resolution: not a whole multiple of 300 dots per inch for EAN and UPC, of 100 for the other
// linear symbologies; never for GS1-128 and ITF-14.
std::optional<message_alerte> alerte_resolution_prefere_pao(std::int64_t numero_codage,
                                                            resolution_impression resolution);

} // namespace veldarix::creer_un
