// The French texts of the transcription error codes, in their full and one-line forms.

#include "transcription/classe_objet_transcripteur.hpp"
#include "transcription/table_codages.hpp"

#include <string>
#include <string_view>

namespace veldarix {
namespace {

// The native line end of the program is LF.
std::u32string fins_de_ligne(std::int64_t nombre) {
    // A negative count is brought to 0 before the cast, which would otherwise turn it into an
    // enormous length.
    return std::u32string(nombre > 0 ? static_cast<std::size_t>(nombre) : 0, U'\n');
}

// std::to_string gives only ASCII digits and perhaps a minus sign, so widening char by char is
// enough.
std::u32string nombre(std::int64_t valeur) {
    const std::string chiffres = std::to_string(valeur);
    return std::u32string(chiffres.begin(), chiffres.end());
}

// The name of a dispatcher parameter that a message can name.
std::u32string_view nom_parametre(std::int64_t numero) {
    // Numbers other than 1 and 5 give an empty name, and the message then shows the number alone.
    switch (numero) {
    case 1:
        return U"codage";
    case 5:
        return U"chaine_speciale";
    default:
        return U"";
    }
}

// The text of error code 5, the symbology's own special case; empty when it has none.
std::u32string_view cas_particulier(std::int64_t numero_codage,
                                    std::u32string_view transcription_bibliotheque::codage::*texte) {
    // The member pointer chooses between the full and the one-line text of the row, so both forms
    // share this lookup. An unknown symbology number gives an empty text.
    const auto* ligne = transcription_bibliotheque::cherche_codage(numero_codage);
    return ligne != nullptr ? ligne->*texte : std::u32string_view();
}

// Tells whether the special string may be read as a GS1 report. Other symbologies, and unknown
// numbers, answer false, so their special string never reaches the message.
bool porte_rapport_gs1(std::int64_t numero_codage) {
    const auto* ligne = transcription_bibliotheque::cherche_codage(numero_codage);
    return ligne != nullptr && ligne->parametre == transcription_bibliotheque::sorte_parametre::rapport_gs1;
}

// The same codes 6 to 13 have the "Information Ean 128 - GS1 128 invalide" texts below: a new GS1
// code has to be added in both switches and in this range.
constexpr bool est_code_gs1(std::int64_t code) {
    return code >= 6 && code <= 13;
}

// The symbology number matters for code 5 only; the other texts depend on the code alone.
std::u32string_view texte_complet(std::int64_t code, std::int64_t numero_codage) {
    switch (code) {
    case 1:
        return U"Le nombre de caractères de l'information à coder n'est pas acceptable par le codage courant "
               U"!";
    case 2:
        return U"Un caractère de l'information à coder n'est pas acceptable par le codage demandé !";
    case 3:
        return U"Un des paramètres transmis à la bibliothèque de transcription n'est pas acceptable !";
    case 4:
        return U"Le caractère de contrôle ne correspond pas à l'information qui le précède !";
    case 5:
        return cas_particulier(numero_codage, &transcription_bibliotheque::codage::cas_particulier_complet);
    case 6:
        return U"Information Ean 128 - GS1 128 invalide : identifiant erroné, inconnu ou non "
               U"numérique\u00A0!";
    case 7:
        return U"Information Ean 128 - GS1 128 invalide : identifiant incomplet ou inconnu\u00A0!";
    case 8:
        return U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée non numérique\u00A0!";
    case 9:
        return U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée hors format date "
               U"AAMM\u00A0!";
    case 10:
        return U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée hors format date "
               U"AAMMJJ\u00A0!";
    case 11:
        return U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de longueur "
               U"incorrecte\u00A0!";
    case 12:
        return U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de longueur "
               U"incorrecte "
               U"ou non limitée par un caractère FNC1 (Ü or §§1)!";
    case 13:
        return U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de format "
               U"incorrect\u00A0!";
    // Codes without a text, 0 included, give an empty string rather than an error.
    default:
        return U"";
    }
}

// One-line counterpart of texte_complet, with the same codes; a case added to one needs its twin
// in the other.
std::u32string_view texte_simplifie(std::int64_t code, std::int64_t numero_codage) {
    switch (code) {
    case 1:
        return U"Erreur : nombre de caractères invalide";
    case 2:
        return U"Erreur : présence d'un caractère invalide";
    case 3:
        // Left open at the end on purpose: message_erreur_simplifie appends the parameter's number
        // and name.
        return U"Erreur : paramètre de bibliothèque de transcription n°";
    case 4:
        return U"Erreur : caractère de contrôle invalide";
    case 5:
        return cas_particulier(numero_codage, &transcription_bibliotheque::codage::cas_particulier_simplifie);
    case 6:
        return U"Erreur\u00A0: identifiant erroné, inconnu ou non numérique";
    case 7:
        return U"Erreur : identifiant incomplet ou inconnu";
    case 8:
        return U"Erreur\u00A0: identifiant erroné ou donnée non numérique";
    case 9:
        return U"Erreur :  identifiant erroné ou donnée hors format date AAMM";
    case 10:
        return U"Erreur :  identifiant erroné ou donnée hors format date AAMMJJ";
    case 11:
        return U"Erreur : identifiant erroné ou donnée de longueur incorrecte";
    case 12:
        return U"Erreur : identifiant erroné ou donnée de longueur incorrecte ou non limitée";
    case 13:
        return U"Erreur : identifiant erroné ou donnée de format incorrect";
    default:
        return U"";
    }
}

} // namespace

// Uses position for code 3 only, where it is a parameter number and not a place in the data. For
// the other codes the line says nothing of where the error is.
std::u32string classe_objet_transcripteur::message_erreur_simplifie(std::int64_t code,
                                                                    std::int64_t position) const {
    std::u32string message(texte_simplifie(code, init_numero_codage));
    if (code == 3) {
        // Completes the open text: position 5 gives "n°5 chaine_speciale".
        message.append(nombre(position)).append(U" ").append(nom_parametre(position));
    }
    return message;
}

// Builds the message in up to four parts: the text of the code, the parameter for code 3, the GS1
// report, then the character to look at. Unlike the one-line form it is not const, because code 3
// also changes the object's state.
std::u32string classe_objet_transcripteur::message_erreur_complet(std::int64_t code, std::int64_t position,
                                                                  std::u32string& speciale) {
    std::u32string message(texte_complet(code, init_numero_codage));
    if (code == 3) {
        // The parameter number is named here: no position line follows.
        message.append(U"\n\nVérifiez le paramètre n°")
            .append(nombre(position))
            .append(U" : ")
            .append(nom_parametre(position));
        // For code 3 the position is a parameter number, so the stored error location is reset: it
        // must not be taken for a character of the data.
        retour_emplacement_erreur = 0;
    }

    // The GS1-128 encoder leaves its report there: identifier, tab, data of that element.
    if (porte_rapport_gs1(init_numero_codage) && !speciale.empty()) {
        // Without a tab, find gives npos and the substr below takes the whole string as the
        // identifier; the data line is then left out.
        const auto tabulation = speciale.find(U'\t');
        message.append(fins_de_ligne(2))
            .append(U"Identifiant\u00A0: ")
            .append(speciale.substr(0, tabulation));
        if (tabulation != std::u32string::npos) {
            // A second tab ends the data, and what follows it is not shown. In "10", tab, "ABC",
            // tab, the tabs are at 2 and 6, so 6 - 2 - 1 = 3 characters are taken. With no second
            // tab, npos as the length takes all the rest.
            const auto suite = speciale.find(U'\t', tabulation + 1);
            message.append(fins_de_ligne(1))
                .append(U"Donnée\u00A0: ")
                .append(speciale.substr(tabulation + 1,
                                        suite == std::u32string::npos ? suite : suite - tabulation - 1));
        }
    }

    // A position of 0 means that no single character is at fault, so no line is added. GS1 codes
    // say "à partir du", as the fault may lie further on: position 4 gives "Vérifiez à partir du
    // 4ème caractère !" for code 8, but "Vérifiez le 4ème caractère !" for code 2.
    if (code != 3 && position > 0) {
        message.append(fins_de_ligne(2))
            .append(est_code_gs1(code) ? U"Vérifiez à partir du " : U"Vérifiez le ")
            .append(nombre(position))
            .append(position == 1 ? U" er caractère !" : U"ème caractère !");
    }
    return message;
}

} // namespace veldarix
