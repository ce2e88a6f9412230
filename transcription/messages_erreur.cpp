// The French texts of the transcription error codes, in their full and one-line forms.

#include "transcription/classe_objet_transcripteur.hpp"

#include <string>
#include <string_view>

namespace veldarix {
namespace {

// The native line end of the program is LF.
std::u32string fins_de_ligne(std::int64_t nombre) {
    return std::u32string(nombre > 0 ? static_cast<std::size_t>(nombre) : 0, U'\n');
}

std::u32string nombre(std::int64_t valeur) {
    const std::string chiffres = std::to_string(valeur);
    return std::u32string(chiffres.begin(), chiffres.end());
}

// The name of a dispatcher parameter that a message can name.
std::u32string_view nom_parametre(std::int64_t numero) {
    switch (numero) {
    case 1:
        return U"codage";
    case 5:
        return U"chaine_speciale";
    default:
        return U"";
    }
}

constexpr bool est_code_gs1(std::int64_t code) {
    return code >= 6 && code <= 13;
}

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
        switch (numero_codage) {
        case 17:
        case 18:
            return U"Le nombre de chiffres est acceptable, mais, en raison d'un cas particulier, ces "
                   U"chiffres "
                   U"constituent une information CIP 7 invalide !";
        case 19:
            return U"Le nombre de chiffres est acceptable, mais ces chiffres constituent un cas particulier "
                   U"d'une information PZN invalide !";
        case 20:
            return U"Les trois premiers chiffres d'un nombre ISBN doivent être 978 ou 979 !";
        case 21:
            return U"Information Italian Pharmacode invalide : après décompression, le numéro comporte plus "
                   U"de "
                   U"neuf chiffres ! ";
        default:
            return U"";
        }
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
    default:
        return U"";
    }
}

std::u32string_view texte_simplifie(std::int64_t code, std::int64_t numero_codage) {
    switch (code) {
    case 1:
        return U"Erreur : nombre de caractères invalide";
    case 2:
        return U"Erreur : présence d'un caractère invalide";
    case 3:
        return U"Erreur : paramètre de bibliothèque de transcription n°";
    case 4:
        return U"Erreur : caractère de contrôle invalide";
    case 5:
        switch (numero_codage) {
        case 17:
        case 18:
            return U"Erreur : nombre CIP 7 invalide";
        case 19:
            return U"Erreur : numéro PZN invalide";
        case 20:
            return U"Erreur : entête ISBN invalide";
        case 21:
            return U"Erreur : information Italian Pharma invalide";
        default:
            return U"";
        }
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

std::u32string classe_objet_transcripteur::message_erreur_simplifie(std::int64_t code,
                                                                    std::int64_t position) const {
    std::u32string message(texte_simplifie(code, init_numero_codage));
    if (code == 3) {
        message.append(nombre(position)).append(U" ").append(nom_parametre(position));
    }
    return message;
}

std::u32string classe_objet_transcripteur::message_erreur_complet(std::int64_t code, std::int64_t position,
                                                                  std::u32string& speciale) {
    std::u32string message(texte_complet(code, init_numero_codage));
    if (code == 3) {
        // The parameter number is named here: no position line follows.
        message.append(U"\n\nVérifiez le paramètre n°")
            .append(nombre(position))
            .append(U" : ")
            .append(nom_parametre(position));
        retour_emplacement_erreur = 0;
    }

    // The GS1-128 encoder leaves its report there: identifier, tab, data of that element.
    if (init_numero_codage == 12 && !speciale.empty()) {
        const auto tabulation = speciale.find(U'\t');
        message.append(fins_de_ligne(2))
            .append(U"Identifiant\u00A0: ")
            .append(speciale.substr(0, tabulation));
        if (tabulation != std::u32string::npos) {
            const auto suite = speciale.find(U'\t', tabulation + 1);
            message.append(fins_de_ligne(1))
                .append(U"Donnée\u00A0: ")
                .append(speciale.substr(tabulation + 1,
                                        suite == std::u32string::npos ? suite : suite - tabulation - 1));
        }
    }

    if (code != 3 && position > 0) {
        message.append(fins_de_ligne(2))
            .append(est_code_gs1(code) ? U"Vérifiez à partir du " : U"Vérifiez le ")
            .append(nombre(position))
            .append(position == 1 ? U" er caractère !" : U"ème caractère !");
    }
    return message;
}

} // namespace veldarix
