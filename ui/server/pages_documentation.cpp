/*
 * Holds the texts of the built-in server documentation and gives them out by page number, counted
 * from 1. Each entry joins a title, a body and an anchor of the online page, so a caller that has
 * a page also has what it needs to point to the matching online section. The texts are fixed data:
 * callers receive a pointer into the table, not a copy.
 */
#include "ui/server/pages_documentation.hpp"

namespace veldarix::documentation_serveur {
namespace {

const page pages[] = {
    {QStringLiteral("Un serveur ? À quoi ça sert ?"),
     QStringLiteral(
         "La fonction «\u00A0serveur\u00A0» de Veldarix permet à un logiciel externe, pour autant qu'il ait "
         "été préalablement spécialement programmé, de communiquer à Veldarix une ou plusieurs informations "
         "à "
         "coder pour récupérer en retour les informations correspondantes à imprimer avec une police "
         "code-barres. Ces informations à imprimer pourront alors être utilisées immédiatement ou être "
         "mémorisées en regard des informations d'origine pour être imprimées lorsque souhaité.\n\nLe ou les "
         "logiciels externes faisant ainsi appel à Veldarix sont ci-après désignés comme "
         "«\u00A0logiciels-clients\u00A0»."),
     QStringLiteral("usage")},
    {QStringLiteral("Comment ce serveur fonctionne-t-il ?"),
     QStringLiteral(
         "Pour s'adapter au mieux aux besoins et aux possibilités de programmation des logiciels "
         "«\u00A0clients\u00A0», la fonction «\u00A0serveur\u00A0» de Veldarix peut être exécutée selon deux "
         "modes.\n\nLe mode «\u00A0exécution instantanée\u00A0» impose une installation de Veldarix sur "
         "chaque ordinateur supportant un logiciel-client. Le logiciel-client lance Veldarix avec une ligne "
         "de commande particulière comportant une partie de paramètres (la symbologie du ou des codes-barres "
         "souhaités, les options de transcription) et une partie de données à coder (un ou plusieurs "
         "codes-barres de la même symbologie). Dans ce mode, il importe peu que Veldarix soit déjà en cours "
         "d'exécution : une session instantanée s'exécute immédiatement, indépendamment d'une éventuelle "
         "session permanente, qui se poursuit en parallèle. Les résultats sont obtenus en quelques centièmes "
         "de seconde dans un fichier, dans le presse-papier ou sur la sortie standard «\u00A0StdOut\u00A0», "
         "puis la session instantanée se termine sans qu'aucune fenêtre n'ait été ouverte ou proposée.\n\nEn "
         "mode «\u00A0exécution permanente\u00A0», un dossier particulier de type «\u00A0hot folder\u00A0» "
         "est scruté très régulièrement par Veldarix à la recherche de fichiers d'instructions générés par "
         "le "
         "ou les logiciels-clients. Chaque fichier d'instructions comporte une partie de paramètres et une "
         "partie de données à coder. Pour chaque fichier d'instructions, Veldarix répond très rapidement par "
         "un fichier de résultats enregistré dans un dossier de résultats, où le logiciel-client peut le "
         "récupérer. Ce mode permet une transcription en réseau (un ordinateur serveur, un ou plusieurs "
         "ordinateurs clients), pourvu que les dossiers d'instructions et de résultats du serveur soient "
         "accessibles depuis les ordinateurs clients et que Veldarix soit exécuté en permanence, ce qui peut "
         "être réalisé dans la configuration particulière «\u00A0serveur seul\u00A0», adaptée à cet usage, "
         "ou "
         "dans la configuration habituelle «\u00A0toutes fonctions\u00A0».\n\nQuel que soit son mode de "
         "fonctionnement, la fonction serveur ne modifie pas les réglages courants de Veldarix et ne les "
         "prend pas en considération : seuls comptent les réglages transmis par le fichier d'instructions ou "
         "par la ligne de commande."),
     QStringLiteral("principes")},
    {QStringLiteral("Comment aller plus loin\u00A0?"),
     QStringLiteral(
         "Aller plus loin suppose de programmer le ou les logiciels-clients, ce qui est la tâche de "
         "l'utilisateur de Veldarix, de son prestataire de services ou de son revendeur. Cette programmation "
         "peut être réalisée dans le logiciel et avec le langage informatique de son choix.\n\nUn écran "
         "particulier de Veldarix "
         "«\u00A0Programmer\u00A0un\u00A0client\u00A0du\u00A0serveur\u00A0»\u00A0fournit :\n-\u00A0des "
         "exemples de fichiers d'instructions et de lignes de commande\u00A0;\n-\u00A0des chemins et des "
         "informations utiles à la programmation.\n\nDes exemples de clients développés avec des langages "
         "courants sont proposés pour évaluer rapidement la solution ou servir d'exemples concrets.\n\nLa "
         "lecture des explications qui suivent permettra cependant de mieux appréhender les différentes "
         "possibilités ouvertes aux développeurs."),
     QStringLiteral("plus_loin")},
    {QStringLiteral("Documentation en ligne"),
     QStringLiteral(
         "La documentation en ligne inclut les plus récents retours d'expérience.\n\nMerci de la consulter."),
     QStringLiteral("sommaire")},
};

} // namespace

// The pointer refers to static storage: it stays valid while the program runs and must not be
// deleted. Callers have to test it for null.
const page* page_numero(std::int64_t numero) {
    // The range is tested before the table is indexed: 1 gives pages[0], 4 gives pages[3], and 0,
    // 5 or a negative number gives null. The 4 is written by hand and must follow the number of
    // entries: a page added without raising it cannot be reached, and one removed without lowering
    // it would let the index run past the end.
    return numero >= 1 && numero <= 4 ? &pages[numero - 1] : nullptr;
}

// The sentence opens with "De plus" and says that the self-training window has already been
// opened, so it is meant to follow another text and is true only once that window is open.
const QString phrase_formation =
    QStringLiteral("De plus, la fenêtre d'autoformation a été automatiquement ouverte. Vous obtiendrez des "
                   "renseignements complémentaires en cliquant dans les flèches qu'elle propose.");

} // namespace veldarix::documentation_serveur
