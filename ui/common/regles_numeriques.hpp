#pragma once
// The rules of the numeric input fields, kept apart from the widgets so they can be checked alone.
#include <QString>
#include <cstdint>

namespace veldarix {

enum class verdict_saisie {
    accepte,
    vide,             // whole-number field: the last accepted text comes back, selected
    pas_des_chiffres, // alert "Ce champ n'accepte que des chiffres !"
    pas_un_nombre,    // alert "Ce champ n'accepte qu'un nombre !"
    trop_de_chiffres, // one beep
    sous_le_minimum,  // alert only when the field asks for it
};

// Digits only, at most nb_maxi_chiffres of them, worth at least valeur_mini (leading zeros allowed).
verdict_saisie examine_entier_positif(const QString& texte, std::int64_t nb_maxi_chiffres,
                                      std::int64_t valeur_mini);

// Digits with at most one separator ("," or "."), within the digit limits on either side; empty is fine.
verdict_saisie examine_reel_positif(const QString& texte, std::int64_t nb_maxi_chiffres_entiers,
                                    std::int64_t nb_maxi_chiffres_decimaux);

} // namespace veldarix
