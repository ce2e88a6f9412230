// Every text of the headless core, byte for byte: read from the sources and held against the table of
// the messages as the user must see them ("⍽" is a no-break space, which the eye cannot tell from a
// space in the code). A text changed, added or removed must be changed here too, against its source.

#include "litteraux_sources.hpp"

#include <gtest/gtest.h>

#include <set>

namespace veldarix::essais_textes {
namespace {

// The messages, whole or in the pieces that the code joins with names and numbers, by folder.
const char* const textes_utilisateur[] = {
    // transcription: the error messages and their pieces
    "\n\nVérifiez le paramètre n°",
    " er caractère !",
    "Donnée⍽: ",
    "Erreur :  identifiant erroné ou donnée hors format date AAMM",
    "Erreur :  identifiant erroné ou donnée hors format date AAMMJJ",
    "Erreur : caractère de contrôle invalide",
    "Erreur : entête ISBN invalide",
    "Erreur : identifiant erroné ou donnée de format incorrect",
    "Erreur : identifiant erroné ou donnée de longueur incorrecte",
    "Erreur : identifiant erroné ou donnée de longueur incorrecte ou non limitée",
    "Erreur : identifiant incomplet ou inconnu",
    "Erreur : information Italian Pharma invalide",
    "Erreur : nombre CIP 7 invalide",
    "Erreur : nombre de caractères invalide",
    "Erreur : numéro PZN invalide",
    "Erreur : paramètre de bibliothèque de transcription n°",
    "Erreur : présence d'un caractère invalide",
    "Erreur⍽: identifiant erroné ou donnée non numérique",
    "Erreur⍽: identifiant erroné, inconnu ou non numérique",
    "ISBN ",
    "Identifiant⍽: ",
    "Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de format incorrect⍽!",
    "Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de longueur incorrecte ou non "
    "limitée par un caractère FNC1 (Ü or §§1)!",
    "Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de longueur incorrecte⍽!",
    "Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée hors format date AAMMJJ⍽!",
    "Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée hors format date AAMM⍽!",
    "Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée non numérique⍽!",
    "Information Ean 128 - GS1 128 invalide : identifiant erroné, inconnu ou non numérique⍽!",
    "Information Ean 128 - GS1 128 invalide : identifiant incomplet ou inconnu⍽!",
    "Information Italian Pharmacode invalide : après décompression, le numéro comporte plus de neuf chiffres "
    "! ",
    "Le caractère de contrôle ne correspond pas à l'information qui le précède !",
    "Le nombre de caractères de l'information à coder n'est pas acceptable par le codage courant !",
    "Le nombre de chiffres est acceptable, mais ces chiffres constituent un cas particulier d'une "
    "information PZN invalide !",
    "Le nombre de chiffres est acceptable, mais, en raison d'un cas particulier, ces chiffres constituent "
    "une information CIP 7 invalide !",
    "Les trois premiers chiffres d'un nombre ISBN doivent être 978 ou 979 !",
    "Un caractère de l'information à coder n'est pas acceptable par le codage demandé !",
    "Un des paramètres transmis à la bibliothèque de transcription n'est pas acceptable !",
    "Vérifiez le ",
    "Vérifiez à partir du ",
    "ème caractère !",
    // transcription: the names of the symbologies, as the catalogue shows them
    "CIP 128",
    "CIP 39",
    "CIP HR",
    "Code 128 jeu A seulement",
    "Code 128 jeu B seulement",
    "Code 128 jeu C seulement",
    "Code 128 jeux A, B et C optimisés",
    "Code 2/5 entrelacé",
    "Code 2/5 non entrelacé",
    "Code 39",
    "Code S",
    "Ean 128 - GS1 128",
    "Ean 13",
    "Ean 8",
    "ITF 14",
    "Italian Pharmacode",
    // foundation: encodings, delimited files, preferences and state files, dates
    " caractères ont été lus dans le fichier de données en lecture sans qu'aucune fin de ligne n'ait été "
    "trouvée⍽!\n\nLe codage sélectionné pour ce fichier ne paraît pas correct ou ce fichier ne paraît pas "
    "être structuré !",
    " et ",
    " heure",
    " minute",
    " seconde",
    "Ce fichier ne semble pas être un état enregistré de Veldarix, ou il est endommagé !",
    "Ce fichier ne semble pas être un état enregistré de Veldarix⍽!",
    "Choisissez un fichier de mémorisation de l'état du logiciel⍽!",
    "Erreur : guillemets nécessaires",
    "Erreur : le logiciel n'a pas réussi à détruire son fichier de préférences dans le répertoire « "
    "Application Data⍽» de l'utilisateur actuel !",
    "L'état du logiciel a été correctement enregistré !",
    "Le paramétrage de Veldarix a été partiellement restauré !",
    "Le paramétrage de Veldarix a été totalement restauré⍽!",
    "Mac Roman",
    "Une erreur a été détectée dans l'enregistrement de l'état du logiciel⍽! Erreur n°1",
    "Une erreur est survenue pendant l'écriture du fichier !\n\nCe fichier est peut-être déjà ouvert par une "
    "autre application⍽?\n\nL'opération a été abandonnée !",
    "Une erreur est survenue pendant une opération sur un fichier !\n\nL'opération est annulée.",
    "Unicode UTF-16",
    "Unicode UTF-16 inverse (Big Endian)",
    "Unicode UTF-16 sans entête",
    "Unicode UTF-8",
    "Unicode UTF-8 avec entête",
    "Windows Latin 1",
    "août",
    "décembre",
    "février",
    // foundation/widgets: the file dialogs
    "Choisissez un dossier pour le ou les fichiers à enregistrer !",
    "Choisissez un répertoire et un nom pour le fichier à enregistrer !",
    "Erreur !\n\nLe fichier pré-existant est protégé en écriture, il ne sera pas possible de le "
    "remplacer⍽!\n\nL'opération est annulée !",
    "Erreur !\n\nLe répertoire choisi est protégé en écriture, il ne sera pas possible d'y enregistrer un "
    "fichier⍽!\n\nL'opération est annulée !",
    "Fichier interdit en lecture !\n\nOuverture annulée !",
    "Sélectionnez le fichier à ouvrir !",
    "sans titre",
    // server: folders, errors, instruction files, state restoring
    " - %1h %2mn %3s - ",
    " est actuellement en exécution masquée.",
    " est actuellement lancé en mode serveur seul.",
    " ⍽», désigné par l'opérateur, ",
    " », transmis par ligne de commande, ",
    "- au codage MacRoman :",
    "- au codage UTF-16 :",
    "- au codage UTF-8 :",
    "Cette erreur entraîne le blocage du serveur en scrutation⍽!",
    "Chemins des fichiers «⍽Veldarix.path_...⍽», selon codage interne de chacun de ces fichiers :",
    "Erreur⍽: paramètre de transcription invalide",
    "Il a été transféré dans le dossier des fichiers d'instructions erronés.",
    "Il n'a pas pu être traité⍽!",
    "Il n'a pas pu être transféré dans le dossier des erreurs⍽!\nCette erreur entraîne le blocage du serveur "
    "en scrutation⍽!",
    "Le dossier des erreurs est en réalité un fichier et non un répertoire⍽!",
    "Le dossier des erreurs est interdit en écriture⍽!",
    "Le dossier des erreurs n'a pas pu être créé sous le chemin⍽:\n«⍽",
    "Le dossier des instructions est en réalité un fichier et non un répertoire⍽!",
    "Le dossier des instructions est interdit en lecture⍽!",
    "Le dossier des instructions n'a pas pu être créé sous le chemin⍽:\n«⍽",
    "Le dossier des résultats est en réalité un fichier et non un répertoire⍽!",
    "Le dossier des résultats est interdit en écriture⍽!",
    "Le dossier des résultats n'a pas pu être créé sous le chemin⍽:\n«⍽",
    "Le dossier principal du serveur est en réalité un fichier et non un répertoire⍽!",
    "Le dossier principal du serveur est interdit en écriture⍽!",
    "Le nom du dossier «⍽%1⍽» (%2) n'est pas en UTF-8⍽; Veldarix ne peut pas y tenir son dossier serveur.",
    "dossier des documents",
    "variable VELDARIX_SHARED_DIR",
    "Le dossier principal du serveur n'a pas pu être créé sous le chemin⍽:\n«⍽",
    "Le fichier «⍽",
    "Raison(s) potentielle(s)⍽:",
    "Serveur ",
    " en ligne de commande",
    " par scrutation de dossier",
    "Voulez-vous restaurer un de ses états préalablement enregistré⍽?",
    "Voulez-vous restaurer un état de Veldarix préalablement enregistré ?",
    "a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit et a été mis à la "
    "poubelle.",
    "a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit.",
    "a été tronqué.",
    "est un alias.",
    "n'a pas pu être ouvert en lecture",
    "n'a pas pu être ouvert en lecture.\n",
    "n'a pas pu être traité en raison d'une impossibilité d'écriture dans le dossier des résultats.",
    "\nRaison donnée par le système⍽: ",
    "n'a pas pu être traité⍽!",
    "n'a pas pu être traité⍽parce que\nun fichier de résultats nommé «⍽",
    "ne présente pas un entête de fichier d'instructions valide ou a été tronqué.",
    "ne présente pas un numéro de process correct ou a été tronqué.",
    "ne présente pas une première fin de ligne de fichier d'instructions ou a été tronqué.",
    "⍽»",
    "⍽» n'a pas pu être interprété !\nCe n'est :\n- ni un fichier d'état⍽;\n- ni un fichier "
    "d'instructions⍽;\n- ni un fichier de script⍽!",
    "⍽» préexiste dans le dossier des résultats⍽!",
    "⍽» semble mémoriser un état de Veldarix préalablement enregistré.\n\nVoulez-vous tenter de restaurer "
    "cet état ?",
    "⍽», choisi par l'opérateur pour un essai, ",
    "⍽», trouvé dans le dossier des instructions, ",
    "⍽», trouvé dans le dossier des instructions, est verrouillé et ne pourra être ni détruit ni déplacé par "
    "Veldarix.\nCette erreur entraîne le blocage du serveur en scrutation⍽!\nAffichez le dossier des "
    "instructions et déplacez ou supprimez ce fichier manuellement⍽!",
    "était encore en cours d'écriture.\n",
    "L'ordre interne «⍽",
    "Le dossier des erreurs est en réalité un alias (lien symbolique), que Veldarix ne suit pas⍽!",
    "Le dossier des instructions est en réalité un alias (lien symbolique), que Veldarix ne suit pas⍽!",
    "Le dossier des résultats est en réalité un alias (lien symbolique), que Veldarix ne suit pas⍽!",
    "Le dossier principal du serveur est en réalité un alias (lien symbolique), que Veldarix ne suit pas⍽!",
    "Le serveur en scrutation s'est débloqué de lui-même⍽: l'obstacle qui le bloquait a disparu.",
    "Le dossier principal du serveur a été supprimé⍽:\n«⍽",
    "⍽»\nLe serveur en scrutation ne le recrée pas⍽: il attend qu'il soit recréé, au prochain lancement de "
    "Veldarix ou par «⍽Ouvrir⍽les⍽dossiers⍽du⍽serveur⍽».",
    "le fichier des réglages du serveur «⍽%1⍽» était endommagé⍽; il a été gardé sous le nom «⍽%2⍽» et les "
    "réglages par défaut ont été rétablis.",
    "⍽», qui ne s'adresse pas à ce serveur, a été supprimé sans être exécuté.",
    "⍽», qui ne nomme aucun serveur, a été supprimé sans être exécuté⍽: seul «⍽veldarix -q⍽» (ou le signal "
    "SIGTERM) arrête le serveur.",
    // server: a file left for a later pass
    "n'a pas pu être renommé pour être traité",
    ".\nIl reste dans le dossier des instructions et sera repris plus tard.",
    // server: what another account could do through the server folder, the session lock, the orders
    " et appartient à un autre compte (uid %1)",
    "- %1 appartient à un autre compte (uid %2), qui peut y changer les fichiers que lisent les clients",
    "- %1 est ouvert en écriture aux autres comptes sans le bit «⍽sticky⍽» (chmod +t)⍽: n'importe quel "
    "compte peut y renommer ou remplacer ce que le serveur y a écrit",
    "Attention⍽: un autre compte de cet ordinateur peut changer ce que lisent les clients du serveur⍽:\n",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des instructions, porte un nom de travail du serveur%2.\nLe "
    "serveur l'a renommé «⍽%3⍽», un nom qu'il ne lit jamais, pour traiter le fichier d'instructions de ce "
    "nom⍽; supprimez ce dossier.",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des instructions, porte un nom de travail du serveur%2.\nLe "
    "serveur n'a pas pu le renommer (%3)⍽; il traite le fichier d'instructions de ce nom sous un autre nom. "
    "Supprimez ce dossier.",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des résultats, porte le nom d'un fichier de résultats%2.\nLe "
    "serveur l'a renommé «⍽%3⍽», un nom qu'il ne lit jamais, pour y écrire la réponse de ce numéro⍽; "
    "supprimez ce dossier.",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des résultats, porte le nom d'un fichier de résultats%2.\nLe "
    "serveur n'a pas pu le renommer (%3)⍽; supprimez ce dossier.",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des erreurs, porte le nom d'un fichier d'instructions "
    "erroné%2.\nLe serveur l'a renommé «⍽%3⍽», un nom qu'il ne lit jamais, pour y transférer le fichier "
    "d'instructions erroné de ce nom⍽; supprimez ce dossier.",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des erreurs, porte le nom d'un fichier d'instructions "
    "erroné%2.\nLe serveur n'a pas pu le renommer (%3)⍽; supprimez ce dossier.",
    "Le fichier «⍽%1⍽», trouvé dans le dossier des instructions, porte un nom de travail du serveur%2.\nCe "
    "n'est pas le serveur qui l'a nommé ainsi, et il ne peut ni le supprimer ni le renommer⍽: il le laisse "
    "sans le traiter. Supprimez ce fichier.",
    "Le fichier «⍽%1⍽», trouvé dans le dossier des instructions, porte un nom de travail du serveur%2.\nIl "
    "attend d'être repris plus tard, mais un nouveau fichier «⍽%3⍽» porte le nom qu'il reprendrait, et le "
    "serveur n'a pas pu le renommer (%4)⍽; supprimez ce fichier.",
    "Le fichier «⍽%1⍽», trouvé dans le dossier des instructions, porte un nom de travail du serveur%2.\nIl "
    "attend d'être repris plus tard, mais un nouveau fichier «⍽%3⍽» porte le nom qu'il reprendrait⍽: le "
    "serveur l'a renommé «⍽%4⍽», un nom qu'il ne lit jamais, pour traiter le nouveau⍽; supprimez ce fichier.",
    "Le fichier verrou de la session serveur «⍽",
    "⍽» n'est plus celui que ce serveur tenait (un autre système de fichiers a été monté sur le dossier "
    "partagé, ou le fichier a été remplacé), et ",
    " tient la session de ce dossier serveur⍽: ce serveur ne le sert plus tant que la session y est tenue.",
    "Le fichier verrou de la session serveur «⍽%1⍽» %2⍽; aucun serveur Veldarix ne peut démarrer sur ce "
    "dossier serveur tant que ce fichier n'est pas supprimé.",
    "Le fichier verrou de la session serveur «⍽%1⍽» ne peut pas être verrouillé⍽: le système de fichiers "
    "refuse le verrou («⍽%2⍽»)⍽; aucun serveur Veldarix ne peut démarrer sur ce dossier serveur tant qu'il "
    "le refuse.",
    "Le fichier verrou de la session serveur «⍽%1⍽» n'a pas pu être créé dans le dossier «⍽%2⍽» («⍽%3⍽»)⍽; "
    "aucun serveur Veldarix ne peut démarrer sur ce dossier serveur tant que ce fichier ne peut pas y être "
    "créé.",
    "Le fichier verrou de la session serveur «⍽%1⍽» n'a pas pu être créé⍽: le dossier «⍽%2⍽» n'a pas pu être "
    "créé («⍽%3⍽»)⍽; aucun serveur Veldarix ne peut démarrer sur ce dossier serveur tant que ce dossier ne "
    "peut pas être créé.",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des instructions, porte le nom des ordres que les lancements "
    "de Veldarix transmettent au serveur%2.\nLe serveur l'a renommé «⍽%3⍽», un nom qu'il ne lit jamais⍽; "
    "supprimez ce dossier.",
    "Le dossier «⍽%1⍽», trouvé dans le dossier des instructions, porte le nom des ordres que les lancements "
    "de Veldarix transmettent au serveur%2.\nLe serveur n'a pas pu le renommer (%3)⍽; les ordres lui "
    "parviennent sous un autre nom. Supprimez ce dossier.",
    "⍽», trouvé dans le dossier des instructions, porte le nom des ordres que les lancements de Veldarix "
    "transmettent au serveur",
    ".\nLes ordres parviennent au serveur sous un autre nom⍽; supprimez ce fichier.",
    "appartient à un autre compte (uid %1), qui seul peut l'ouvrir",
    "de ce compte",
    "est pris par un dossier",
    "est pris par un fichier d'un autre compte (uid %1)",
    "est pris par un fichier spécial",
    "est pris par un ordre précédent, que le serveur n'a pas lu",
    "est un lien symbolique, que Veldarix ne suit pas",
    "le dossier des instructions est inutilisable.",
    "le nom «⍽%1⍽» %2.",
    "n'a pas pu être ouvert ni créé",
    "n'a pas pu être écrit",
    "n'est pas un fichier ordinaire",
    "un processus inconnu",
    "«⍽%1⍽»",
    "⍽;\n",
    // instantane: what holds a lock in the way of a launch, which waits for it; the program's line on
    // standard error
    " («⍽",
    " tient un verrou exclusif sur le fichier verrou de démarrage «⍽",
    " tient un verrou partagé sur le fichier verrou de la session serveur «⍽",
    "Veldarix⍽: ",
    "d'un autre compte (uid ",
    "le processus ",
    "le serveur Veldarix (processus ",
    "un autre processus",
    "un autre serveur Veldarix (processus ",
    "⍽; Veldarix attend qu'il le lâche pour démarrer.",
    "⍽; Veldarix attend qu'il le lâche pour prendre la session.",
    "⍽»)",
    // app: start-up, command line, server without windows
    " depuis %1 secondes⍽; les lancements de Veldarix qui démarrent sur ce dossier serveur attendent qu'il "
    "le "
    "lâche.",
    " Le serveur (processus %1) a été arrêté par le signal SIGTERM.",
    " Le serveur (processus %1) ne s'est pas arrêté sur le signal SIGTERM.",
    " Le signal SIGTERM n'a pas pu être envoyé au serveur (processus %1)⍽: %2.",
    "L'ordre d'arrêt a été retiré du dossier des instructions, mais le serveur Veldarix (processus %1) ne "
    "s'est "
    "pas arrêté en %2 secondes.",
    "Le serveur Veldarix (processus %1) n'a pas pris l'ordre d'arrêt en %2 secondes⍽; l'ordre a été retiré.",
    "le serveur qui tenait la session s'est arrêté entre-temps.",
    "Le serveur Veldarix de ce compte (processus %1) fonctionne sans affichage⍽: il ne peut pas %2. "
    "Arrêtez-le par «⍽veldarix -q⍽» pour lancer Veldarix avec ses fenêtres.",
    "montrer de fenêtre",
    "restaurer l'état «⍽%1⍽»",
    "\n\nDes paramètres par défaut ont été appliqués à la fonction serveur pour la session courante.\n\n",
    "\nLes paramètres de la ligne de commande ont été ignorés.",
    "\nmais ce paramètre ",
    "\nmais la seconde partie ",
    "\nmais n'a pas pu être interprété⍽!",
    "\nn'a pas pu être créé⍽!",
    "   etc...\n",
    " demande un affichage, et aucun n'est disponible.",
    " tient déjà la session de ce dossier serveur⍽; ce serveur ne démarre pas.",
    " tient la session de ce dossier serveur, et seul un serveur Veldarix de ce compte lirait un ordre de ce "
    "compte",
    "⍽; Veldarix ne démarre pas.",
    "/proc/self/exe ne nomme pas l'exécutable",
    "Erreur : nombre de paramètres de la ligne de commande invalide",
    "Erreur : paramètre d'encodage de la ligne de commande invalide",
    "Erreur : paramètre fin de ligne de la ligne de commande invalide",
    "L'ordre d'arrêt n'a pas pu être remis au serveur Veldarix⍽: ",
    "le processus qui tient la session n'a pas pu être identifié.",
    "un lancement de Veldarix démarre encore sur ce dossier serveur après %1 secondes sans en avoir pris la "
    "session.",
    "Le fichier de résultats correspondant aux paramètres de ligne de commande⍽:\n",
    "Le fichier en lancement n'a pas été exécuté.",
    "Le paramètre de ligne de commande suivant a été trouvé⍽:\n",
    "Le paramètre de ligne de commande suivant a été trouvé⍽:\n ",
    "Les paramètres de la ligne de commande ont été ignorés.",
    "Les paramètres de ligne de commande suivants ont été trouvés⍽:\n",
    "Les paramètres de ligne de commande suivants ont été trouvés⍽:\n -p ",
    "Veldarix\nErreur en exécution de fichier",
    "Veldarix Serveur\nErreur en ligne de commande",
    "Veldarix n'a pas pu importer au lancement les paramètres de sa fonction serveur.",
    "Veldarix n'a pas pu placer les résultats de la ligne de commande dans le presse-papier",
    "Veldarix⍽: le programme n'a pas pu être chargé⍽: %s\n",
    "aucune fenêtre à montrer, le serveur fonctionne sans affichage.",
    "ce processus ne peut ouvrir que %1 fichiers à la fois (limite «⍽ulimit -n⍽») et Veldarix en demande au "
    "moins %2⍽; Veldarix ne démarre pas.",
    "est le chemin d'un alias, non d'un fichier.",
    "est le chemin d'un dossier et non d'un fichier.",
    "l'interface complète",
    "l'état «⍽%1⍽» ne peut pas être restauré sans interface.",
    "la fenêtre de choix du mode de lancement",
    "la fenêtre du rapport d'erreur",
    "l'affichage «⍽%1⍽» a refusé la connexion de Veldarix («⍽%2⍽»)",
    "⍽; Veldarix lui a présenté l'autorisation d'accès du fichier «⍽%1⍽» %2.",
    "⍽; Veldarix n'avait aucune autorisation d'accès à lui présenter⍽: le fichier «⍽%1⍽» %2 %3.",
    "(variable XAUTHORITY)",
    "(par défaut, sans variable XAUTHORITY)",
    "n'existe pas",
    "n'a pas pu être lu («⍽%1⍽»)",
    "la fenêtre du serveur seul",
    "les fenêtres n'ont pas pu être chargées⍽: %1",
    "mais n'ont pas pu être interprétés⍽!",
    "n'est pas le chemin d'un fichier.",
    "serveur arrêté.",
    "serveur démarré sans fenêtre sur le dossier «⍽%1⍽».",
    "Le serveur en scrutation attend que son dossier «⍽%1⍽» soit utilisable.",
    "Le système ne signale pas au serveur les changements du dossier des instructions («⍽",
    "⍽»)⍽: le serveur le parcourt à intervalles réguliers, et essaiera plus tard de le faire surveiller de "
    "nouveau.",
    "Le dossier des instructions a changé sans que le système le signale au serveur, comme sur un système "
    "de fichiers partagé entre plusieurs machines⍽: le serveur le parcourt désormais à intervalles "
    "réguliers.",
    "Le dossier des instructions «⍽",
    "⍽» n'est plus celui que le serveur surveillait (lui ou le dossier du serveur a été remplacé, ou un "
    "autre système de fichiers a été monté par-dessus), sans que le système le signale⍽: le serveur "
    "surveille désormais celui qui porte ce nom, et en lit le contenu.",
    "le compte a atteint la limite du système sur le nombre de dossiers surveillés, "
    "fs.inotify.max_user_watches",
    "Le contenu du dossier des instructions n'a pas pu être lu («⍽",
    "⍽»)⍽: le serveur essaiera de nouveau de le lire⍽; d'ici là, il ne traite que les demandes dont le "
    "système lui signale l'arrivée, et les ordres que les autres lancements de Veldarix de ce compte "
    "laissent sous leur propre nom⍽; «⍽veldarix -q⍽» l'arrête dans tous les cas.",
    "un autre Veldarix tient la session, et l'ordre n'a pas pu lui être remis⍽: ",
    "un signal d'arrêt (SIGTERM, SIGINT, SIGHUP) mettra fin à Veldarix sans qu'il puisse s'arrêter "
    "proprement⍽: %1.",
    "⍽: aucun affichage n'est disponible.",
    // fonts: library, folders, installing, uninstalling, saving
    "\n\nInstallées hors des dossiers de polices de Veldarix, ces polices ont été laissées en place⍽: ",
    "\n\nPour les %1 polices à désinstaller, seuls %2 fichiers ont pu être désinstallés.",
    "\n\nPour les %1 polices à désinstaller, un seul fichier a pu être désinstallé.",
    "\n\nSeule 1 police sur %1 semble avoir été installée⍽!",
    "\n\nSeules %1 polices sur %2 semblent avoir été installées !",
    "\n\ndans le logiciel où vous souhaitez la",
    " dans le dossier choisi⍽!",
    " polices ",
    " visualiser, quittez ce logiciel (et non pas Veldarix⍽!) puis relancez-le.",
    "1 police ",
    "Cette opération ne peut pas être réalisée par défaut de droit d'administration.\n\nPour permettre à "
    "Veldarix d’installer ses polices code-barres, ",
    "Choisir ce dossier",
    "Choisissez un dossier pour le ou les fichiers de police à enregistrer !",
    "Conformément au choix réalisé dans l'onglet⍽«⍽Gérer⍽les⍽polices⍽code-barres⍽automatiquement⍽», des "
    "polices code-barres sont en cours de désinstallation. Merci de patienter⍽!",
    "Installation réalisée⍽!\n\nSi vous ne voyez pas apparaître ",
    "La police ",
    "La session en cours d'exécution ne dispose pas du droit %1 dans le dossier d'installation de la ou des "
    "polices à traiter.\n\nCette opération est abandonnée⍽!",
    "Le sous-dossier des polices Veldarix ne peut pas être créé dans le dossier des polices de la "
    "bibliothèque utilisateur⍽:\n«⍽%1⍽»\n\nCe dossier est le vôtre, et non celui de l'ordinateur⍽: aucune "
    "session d'administration n'est nécessaire, mais il doit être accessible en écriture.\n\nVous pouvez "
    "aussi enregistrer les polices code-barres en tant que fichiers et les installer à votre convenance et "
    "par vos propres moyens.",
    "Le sous-dossier des polices Veldarix ne peut pas être créé par défaut de droit "
    "d'administration.\n\nPour le créer et permettre à Veldarix d’y installer ses polices code-barres, ",
    "Opération en cours sur polices code-barres⍽!\n\n",
    "Ouvrir le dossier d'enregistrement",
    "Pour une raison indéterminée, le dossier des polices de la bibliothèque %1 est "
    "inaccessible.\n\nL'opération est abandonnée.",
    "Télécharger la dernière version",
    "Un défaut d'installation de Veldarix a été détecté.\n\nTéléchargez sa dernière version puis recommencez "
    "l'installation.",
    "Une erreur semble être survenue pendant l'installation d'une police !",
    "Une erreur semble être survenue pendant l'installation de plusieurs polices !",
    "Une erreur semble être survenue pendant la désinstallation d'une police⍽!",
    "Une erreur semble être survenue pendant la désinstallation de plusieurs polices⍽!",
    "a été enregistrée en tant que fichier, à charge pour vous de l'installer par le moyen de votre choix",
    "d'écriture",
    "de lecture",
    "la police \n\n    ",
    "lancez Veldarix dans une session d'administration.\n\nVous pouvez aussi enregistrer les polices "
    "code-barres en tant que fichiers et les installer à votre convenance et par vos propres moyens.",
    "les polices nouvellement installées dans le logiciel où vous souhaitez les",
    "n'a pas pu être enregistrée en tant que fichier",
    "n'ont pas pu être enregistrées en tant que fichier",
    "ont été enregistrées en tant que fichiers, à charge pour vous de les installer par le moyen de votre "
    "choix",
    "étaient déjà enregistrées en tant que fichier",
    "était déjà enregistrée en tant que fichier",
    // ui/fonts: the manual and the automatic font panes
    " 1 police sur les ",
    " dans le dossier",
    " en tant que fichiers",
    " la police sélectionnée",
    " les ",
    " police",
    " polices sélectionnées",
    " sur les ",
    " sélectionnées",
    ", technologie TrueType/OpenType, corps nominal ",
    "Actions manuelles",
    "Au lancement de Veldarix",
    "Au lancement de Veldarix, si elle n'est pas installée",
    "CIP 128",
    "CIP 39",
    "CIP HR",
    "Ce bouton permet d'enregistrer un état du logiciel dans un fichier de paramètrage pour le restaurer "
    "par la suite, facilitant ainsi les travaux périodiques.\r\rLa même fonction est accessible par les "
    "menus «⍽Fichier⍽:⍽Enregistrer...⍽» et «⍽Fichier⍽:⍽Restaurer...⍽».\r\rL'état enregistré comprend "
    "l'ensemble des paramètres de tous les onglets et de toutes les fenêtres.",
    "Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la compréhension "
    "de cet écran :\n- cette fenêtre d'autoformation ;\n- l'aide contextuelle en fonction de la position "
    "du curseur ;\n- la documentation en ligne⍽;\nainsi que de recentrer la fenêtre «⍽Information⍽à⍽"
    "imprimer⍽» si elle était perdue.",
    "Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la compréhension "
    "de cet écran :\r- cette fenêtre d'autoformation ;\r- l'aide contextuelle en fonction de la position "
    "du curseur ;\r- la documentation en ligne.",
    "Ce lien affiche une fenêtre d'information complémentaire sur la police courante.",
    "Ce lien amène à l'onglet permettant de gérer automatiquement la police utilisée par «⍽Créer⍽un⍽"
    "code-barres⍽».",
    "Ce lien mène à l'écran permettant d'obtenir des code-barres de façon unitaire, de les dimensionner "
    "en fonction de la résolution d'impression, puis de les transférer dans une mise en page sous forme "
    "de texte pur ou formatté.",
    "Ce menu permet d'installer automatiquement la police code-barres courante au lancement de Veldarix, "
    "si elle ne l'était pas.",
    "Ce menu permet d'installer automatiquement la police code-barres courante pendant l'utilisation de "
    "Veldarix, lorsque cette installation est nécessaire à la visualisation de l'information à imprimer "
    "sous la forme graphique d'un code-barres, ce qui permet d'obtenir les dimensions du code-barres et "
    "de le transférer dans le document de mise en page dans ce format graphique.",
    "Ce menu permet de choisir l'action à réaliser sur la ou les polices sélectionnées dans la liste du "
    "dessus :\n- installation⍽;\n- désinstallation⍽;\n- enregistrement en fichiers.\n\nIl permet "
    "également d'ouvrir le dossier d'installation des polices⍽ordinateur.",
    "Ce menu permet de choisir, dans la liste de dessous,  le mode d'affichage des polices code-barres "
    "proposées par Veldarix selon l'un des deux critères⍽:\n- les codages⍽;\n- l'ordre alphabétique de "
    "leurs noms.",
    "Ce menu permet de désinstaller automatiquement les polices code-barres à la fermeture de Veldarix.",
    "Ce menu permet de désinstaller automatiquement, pendant la création d'un code-barres, la police qui "
    "n'est plus nécessaire à sa visualisation parce que remplacée par une autre.",
    "Cet écran liste les polices qui accompagnent Veldarix et qui sont nécessaires pour visualiser et "
    "pour imprimer des code-barres.\n\nIl permet de les sélectionner pour les installer, pour les "
    "désinstaller ou pour les exporter en fichier en vue d'une installation par un autre gestionnaire de "
    "polices.",
    "Cet écran permet de gérer automatiquement les polices code-barres de cet ordinateur, et "
    "particulièrement celle utilisée par la fenêtre «⍽Information⍽à⍽imprimer⍽» et appelée «⍽police "
    "courante⍽».",
    "Cette liste fournit le statut de chacune des polices de Veldarix :\n- installée, pouvant être "
    "désinstallée par Veldarix⍽;\n- non installée, pouvant être installée par Veldarix⍽;\n- installée de "
    "façon spéciale, par un autre moyen que Veldarix, qui ne pourra donc pas la désinstaller.\n\nUne "
    "fois installée, une police pourra être affichée par toute application de la session courante de "
    "l'ordinateur, mais certaines applications nécessiteront un redémarrage pour prendre en "
    "considération cette modification.",
    "Cette opération nécessite que Veldarix soit exécuté dans une session disposant des droits "
    "d'administration, ce qui n'est pas actuellement le cas.\n\nCette opération est abandonnée⍽!",
    "Cette zone détaille les caractéristiques de la police courante⍽:\n- codage⍽;\n- technologie⍽;\n- "
    "corps nominal⍽;\n- légende éventuelle.",
    "Codabar, avec légende",
    "Codabar, sans légende",
    "Codage ",
    "Code 128 jeu A seulement",
    "Code 128 jeu A seulement, avec légende",
    "Code 128 jeu B seulement",
    "Code 128 jeu B seulement, avec légende",
    "Code 128 jeu C seulement",
    "Code 128 jeu C seulement, avec légende",
    "Code 128 jeux A, B et C optimisés",
    "Code 128 jeux A, B et C, sans légende",
    "Code 2/5 entrelacé",
    "Code 2/5 entrelacé, avec légende",
    "Code 2/5 entrelacé, sans légende",
    "Code 2/5 non entrelacé",
    "Code 2/5 non entrelacé, avec légende",
    "Code 2/5 non entrelacé, sans légende",
    "Code 39",
    "Code 39, avec légende",
    "Code 39, sans légende",
    "Code S",
    "Code S, avec légende",
    "Code S, sans légende",
    "Créer un code-barres",
    "Dossier d'installation",
    "Désinstaller",
    "Désinstaller la ou les polices sélectionnées",
    "Désinstaller la police Veldarix susceptible de l’être⍽?",
    "Désinstaller les ",
    "Désinstaller toutes les polices Veldarix",
    "Désinstaller toutes les polices Veldarix⍽?",
    "Ean 128 - GS1 128",
    "Ean 13",
    "Ean 13 et 8, légende renforcée",
    "Ean 13 et 8, légende réduite",
    "Ean 13 et 8, légende standard",
    "Ean 13 et 8, sans légende",
    "Ean 8",
    "En création de code-barres, aussi souvent que souhaité",
    "Enregistrer la ou des polices sélectionnées en tant que fichiers",
    "Enregistrer la police sélectionnée en tant que fichier",
    "Enregistrer les ",
    "Enregistrer ou restaurer",
    "Gérer les polices automatiquement",
    "Gérer les polices code-barres automatiquement",
    "Gérer les polices code-barres manuellement",
    "ITF 14",
    "Il n'y a aucune police Veldarix susceptible d'être désinstallée⍽!",
    "Installer en dossier utilisateur",
    "Installer la ou les polices sélectionnées dans le dossier",
    "Installer les polices Veldarix en dossier utilisateur",
    "Italian Pharmacode",
    "L'installation de polices en dossier ordinateur nécessite que Veldarix soit exécuté dans une "
    "session disposant du droit d'administration, ce qui n'est pas actuellement le cas !",
    "L'installation de polices en dossier ordinateur nécessite que Veldarix soit exécuté dans une "
    "session disposant du droit d'administration, ce qui n'est pas actuellement le cas⍽:\n- soit "
    "choisissez d'installer les polices Veldarix en dossier utilisateur (elles ne seront utilisables que "
    "par cet utilisateur)⍽;\n- soit annulez et relancez Veldarix dans une session d'administration⍽;\n- "
    "soit annulez, puis, par ce même menu, enregistrez les polices en tant que fichiers, ouvrez le "
    "dossier des polices ordinateur, glissez-y les fichiers enregistrés puis choisissez un compte "
    "d'administrateur.",
    "L'opération est abandonnée⍽!",
    "La police courante de Veldarix est déterminée par les choix du codage, de la légende et de la "
    "taille du code-barres.\n\nSon installation est nécessaire pour visualiser le code-barres et ses "
    "dimensions dans la fenêtre «⍽Information⍽à⍽imprimer⍽», et pour transférer cette information sous "
    "forme de texte formaté dans le document de mise en page.",
    "MSI, avec légende",
    "MSI, sans légende",
    "Ne pas installer",
    "Parce que vous devez d'abord déployer la liste des polices code-barres :\n- soit en cliquant sur "
    "les lignes commençant par un triangle⍽;\n- soit en choisissant un affichage différent par le menu "
    "au-dessus de cette liste⍽;\npuis sélectionner une ou plusieurs polices.",
    "Parce que vous devez d'abord sélectionner une ou plusieurs polices.",
    "Plus d’information",
    "Police code-barres courante, actuellement utilisable par Veldarix",
    "Polices Veldarix",
    "Pour créer un sous-dossier Veldarix dans le dossier des polices de l'ordinateur, lancez Veldarix "
    "dans une session d'administration.\n\nVous pouvez aussi enregistrer les polices code-barres en tant "
    "que fichiers et les installer à votre convenance et par vos propres moyens.",
    "Pour sélectionner plusieurs polices, cliquez avec la touche « majuscule⍽» ou «⍽ctrl⍽» enfoncée",
    "Pour une raison indéterminée, le dossier des polices de la bibliothèque ordinateur est "
    "inaccessible.\n\nL'opération est abandonnée.",
    "Pour une raison indéterminée, le dossier des polices de la bibliothèque utilisateur est "
    "inaccessible.\n\nL'opération est abandonnée.",
    "Pour une raison indéterminée, le sous-dossier Veldarix de la bibliothèque utilisateur est "
    "inaccessible.\n\nL'opération est abandonnée.",
    "Pourquoi les lignes de menu ci-dessus sont-elles désactivées ?",
    "Tout déselectionner",
    "Veldarix n'étant pas exécuté dans une session d'administration, seule la police située en dossier "
    "utilisateur peut être désinstallée.",
    "Veldarix n'étant pas exécuté dans une session d'administration, seules les polices installées en "
    "répertoire utilisateur pourront être supprimées⍽!",
    "Veldarix n'étant pas exécuté dans une session d'administration, seules les polices situées en "
    "dossier utilisateur peuvent être désinstallées.",
    "Veldarix ordinateur",
    "Veldarix utilisateur",
    "Voir le dossier",
    "Voir le dossier Veldarix ordinateur",
    "Voir le dossier Veldarix utilisateur",
    "Voir le dossier ordinateur",
    "Voir le dossier utilisateur",
    "Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des onglets.",
    "doit être ajoutée à l'aide d'une police classique",
    "dossier Veldarix ordinateur",
    "dossier Veldarix utilisateur",
    "dossier ordinateur",
    "dossier utilisateur",
    "désinstaller l'ancienne police code-barres courante",
    "désinstaller toutes les polices code-barres",
    "désinstaller toutes les polices code-barres sauf la police courante",
    "installation indéterminée",
    "installation spéciale",
    "installer la nouvelle police code-barres courante en dossier Veldarix ordinateur",
    "installer la nouvelle police code-barres courante en dossier Veldarix utilisateur",
    "installer la nouvelle police code-barres courante en dossier ordinateur",
    "installer la nouvelle police code-barres courante en dossier utilisateur",
    "installer la police code-barres courante en dossier Veldarix ordinateur",
    "installer la police code-barres courante en dossier Veldarix utilisateur",
    "installer la police code-barres courante en dossier ordinateur",
    "installer la police code-barres courante en dossier utilisateur",
    "listées par",
    "légende ",
    "n'installer aucune police",
    "ne désinstaller aucune police",
    "ne pas désinstaller l'ancienne police code-barres courante",
    "ne pas installer la nouvelle police code-barres courante",
    "non installée",
    "peut être ajoutée à l'aide d'une police classique",
    "polices Veldarix susceptibles de l'être⍽?",
    "sans légende",
    "À la fermeture de Veldarix",
    // ui/common: alert dialog, entry fields, file types, gauge, resolution list window, progress wheel
    "CSV Text",
    "Ce champ n'accepte qu'un nombre⍽!",
    "Ce champ n'accepte que des chiffres⍽!",
    "Erreur, saisissez un nombre entier ou décimal compris entre 72 et 3600 !",
    "Generic Text",
    "La valeur minimale de ce champ est de ",
    "Menu «⍽Résolution⍽d'impression⍽»",
    "Opération en cours",
    "Ouvrir le dossier du fichier obtenu",
    "Résolution d'impression",
    "Texte ",
    "Texte (délimiteur: barre verticale)",
    "Texte (délimiteur: espace)",
    "Texte (délimiteur: point-virgule)",
    "Texte (délimiteur: tabulation)",
    "Texte (délimiteur: virgule)",
    "Tout sélectionner",
    "ne plus afficher (sauf\nmode autoformation)",
    "⍽!",
    "Édition",
};

// Literals that read as text but are not shown to the user: queries, formats, developer traces.
const char* const autres_litteraux[] = {
    // formats, queries, data and the words of the internal instructions
    "<?xml ve",
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><",
    "SELECT * FROM t WHERE n = ?1",
    "SELECT count(*) FROM sqlite_master",
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
    "public.data, public.content",
    "⍽⍽",
    "§",
    "\u2028",
    "\u2029",
    "confirme ",
    "erreur ",
    "etat ",
    "lancement ",
    // the mark the kernel puts after the executable of a process whose file was replaced
    " (deleted)",
    // the markup of the RTF and HTML documents
    ".er {font-family: Arial, sans-serif; font-size: 11pt;}",
    ".ok {font-family: ",
    "; font-size: ",
    "<!DOCTYPE html>",
    "<html>\n<head>\n<title>Veldarix barcode</title>",
    "<p class=",
    "<p style=\"font-family: ",
    "<table><tr><td style=\"font-family: ",
    "<tr><td class=",
    "\\cell \\row",
    "\\f1\\fs22 ",
    "\\par ",
    "\\pard ",
    "\\trowd \\cellx9360 \\intbl ",
    "\\uc0 ",
    "{\\f1\\fswiss Arial;}",
    "{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil ",
    // the font library's built-in key (a setting's default)
    "Veldarix gardien police numérique",
    // developer traces and checks
    "Exception en csp_polices_auto.import_export_parametres",
    "the table follows the order of the enumeration",
    " »",
    " » n'est pas un nom d'élément",
    "Erreur n° %1 dans la fonction database_polices_ouvrir",
    "Erreur n°%1 dans la fonction database_polices_extraire",
    "bibliotheque : get_dossier",
    "bibliotheque : get_read_fichier",
    "bibliotheque : get_save_fichier",
    "bibliotheque : get_save_folder",
    "cree_xml_depuis_dictionnaire_parametres : la clef « ",
    "debug : ",
    "debug dans le module « ",
    "preferences : exporte_xml",
    "SQLCipher : %1",
    "w_alerte : question posée pendant une autre, sans réponse",
};

// The table's form back to the bytes: "⍽" is a no-break space.
std::string du_tableau(std::string_view texte) {
    constexpr std::string_view marque = "⍽";
    // The result is never longer than the row: each mark of three bytes becomes a no-break space
    // of two, and the other bytes are kept. The row "⍽⍽" goes in as six bytes and comes out as
    // four.
    std::string s;
    // The walk goes by bytes, not by characters. This is sound in UTF-8, where the lead byte of a
    // character never occurs inside another one, so the mark cannot be found astride two
    // characters.
    for (size_t i = 0; i < texte.size(); ++i) {
        // All three bytes have to be compared. The curly apostrophe of "Veldarix d’installer" is
        // E2 80 99 and starts with the same byte as the mark, so a test on the first byte alone
        // would destroy it. Near the end of the row substr returns a shorter view, which simply
        // compares unequal, so no bound has to be checked.
        if (texte.substr(i, marque.size()) == marque) {
            // The two bytes C2 A0 must match what the scanner yields for the sources, and
            // ajoute_utf8 always writes UTF-8. The comparison therefore needs the compiler to
            // encode ordinary literals in UTF-8 as well; with another execution character set,
            // this literal and the accented rows would differ from the texts read from the files.
            s += "\u00a0";
            // Moves to the last byte of the mark and lets the loop step past it. In "Donnée⍽: "
            // the é takes two bytes, so the mark stands at 7 to 9: i goes from 7 to 9 here, then
            // to 10, the colon. The row has 12 bytes and the result 11.
            i += marque.size() - 1;
        } else {
            // Ordinary spaces pass through here unchanged, which is the point of the mark: "Erreur
            // : " and "Erreur⍽: " in a row stay two different texts, and a source that swaps one
            // kind of space for the other fails the test.
            s += texte[i];
        }
    }
    // What is returned can be compared byte for byte with the strings of textes_des_dossiers. A
    // source literal that contained the mark itself could not be written in the tables, since each
    // mark is turned into a no-break space.
    return s;
}

// A text as a row of the table, ready to be pasted in.
std::string ligne_de_tableau(const std::string& texte) {
    // visible() escapes quotes and backslashes, so the row is a valid literal again: a source text
    // of \par and a space is printed as "\\par " between its quotes. The four spaces and the comma
    // are those of the table's own rows. The comma matters, because the compiler silently joins a
    // row without one to the row after it. The printed row is one line however long the text is;
    // it may be cut into adjacent literals in the table, since the compiler puts them together
    // before du_tableau sees them.
    return "    \"" + visible(texte) + "\",";
}

// Checks the scanner alone, on a few lines of made-up source held in memory, with no file read and
// no filter for readable text. The comparison with the tables below rests on this scanner, so when
// both tests fail this is the one to look at first: a scanner that joins or decodes wrongly would
// report many texts that nobody has changed.
TEST(TextesDuCoeur, LiteralsAreReadAsTheCompilerJoinsAndDecodesThem) {
    // Vectors are compared entry by entry, so the order and the number of literals count as much
    // as their bytes. The words "commentaire" and "non" are absent because they stand in comments,
    // and the two character literals that hold a quote leave no trace either; had one of them
    // opened a string, the entries after it would be shifted or swallowed.
    const std::vector<std::string> attendus = {"Le fichier «\u00a0", "deux morceaux\n", "apres ' et \"", "ü"};
    EXPECT_EQ(litteraux("f(QStringLiteral(u\"Le fichier «\\u00a0\")); // \"commentaire\"\n"
                        "g(\"deux \" /* \"non\" */ u\"morceaux\\n\", '\"', u'\\'');\n"
                        "h(\"apres ' et \\\"\", 1'000, U\"\\U000000FC\");"),
              attendus);
}

// Compares two sets in both directions, so that a text can neither appear in the sources nor
// vanish from them without a change to the tables. The scanner sees literals, not finished
// messages: a message built at run time around a name or a number is held as its pieces, and their
// leading and trailing spaces count. A changed text fails twice, with its old form listed as
// missing from the code and its new form as missing from the table.
TEST(TextesDuCoeur, EveryTextIsInTheTableByteForByte) {
    // The walk goes down into subfolders, so "foundation" also covers foundation/widgets. Of ui,
    // only common and fonts are read here; adding a folder to this list requires a row for each
    // readable literal in it, developer traces included. A row whose text exists only outside
    // these folders would be reported as absent from the code.
    const auto trouves =
        textes_des_dossiers(VELDARIX_SOURCES, {"transcription", "instantane", "foundation", "server", "app",
                                               "fonts", "ui/common", "ui/fonts"});
    // Both tables end up in one set. A text that two folders share, such as "CIP 128", may
    // therefore have a row under each heading without harm, and the headings that group the rows
    // are for the reader only: the test does not notice a text that moves from one of these
    // folders to another.
    std::set<std::string> dans_la_table;
    // Rows are plain C strings, so each is read up to its first null character. A row must also be
    // a text that the filter for readable text lets through: "août" and "février" have an accent
    // and belong here, whereas a row "mars", with neither a space nor an accent, could never be
    // found in the code and would fail. If a comma is missing between two rows, their joined text
    // is reported as absent from the code and the two real texts as absent from the table.
    for (const char* t : textes_utilisateur)
        dans_la_table.insert(du_tableau(t));
    // These literals pass the same filter as the messages, so the scan returns them although no
    // user reads them, and they need a row to be accepted. Which of the two tables holds a row
    // makes no difference to the result. It only tells the reader whether the text is shown, so
    // the choice for a new row has to be made by hand.
    for (const char* t : autres_litteraux)
        dans_la_table.insert(du_tableau(t));
    // A set drops the repeats, since a text used in ten places comes back ten times from the scan.
    // The price is that the test knows only whether a text occurs: removing one of two uses goes
    // unnoticed, and the row becomes superfluous with the last use. The set also orders the texts
    // by their bytes, so the lists below come out the same whatever order the folders were walked
    // in.
    const std::set<std::string> dans_le_code(trouves.begin(), trouves.end());
    // The differences are gathered in full before anything is reported, so one run shows all the
    // rows to change, instead of stopping at the first.
    std::string absents, inattendus;
    // First direction, from the tables to the code: finds rows whose text was removed or altered
    // in the sources. The text has already been through du_tableau, and ligne_de_tableau turns it
    // back into the form of its row, with marks for the no-break spaces, so that the row can be
    // searched for in this file. A row cut into adjacent literals is printed whole, so it is best
    // found by a few of its words.
    for (const std::string& t : dans_la_table)
        if (!dans_le_code.count(t))
            absents += ligne_de_tableau(t) + "\n";
    // Second direction, from the code to the tables: finds texts that are new or altered in the
    // sources. Before such a row is pasted in, its marks deserve a look: the test holds the text
    // to whatever the table says, so a plain space where a no-break space belongs would be
    // accepted from then on just like a correct one.
    for (const std::string& t : dans_le_code)
        if (!dans_la_table.count(t))
            inattendus += ligne_de_tableau(t) + "\n";
    // ADD_FAILURE marks the test as failed but lets it go on, so the second list is still printed
    // after this one. A text that was only reworded shows up in both lists, and seeing the old and
    // new rows in one run tells a rewording from a removal.
    if (!absents.empty())
        ADD_FAILURE() << "In the table, not in the code:\n" << absents;
    // An entry here without a counterpart in the first list is a new text, or one that passes the
    // filter only since its last change, for example a single word that was given a space. When
    // both lists are empty nothing is printed and the test passes, which means that the tables and
    // the scanned folders hold exactly the same set of readable literals.
    if (!inattendus.empty())
        ADD_FAILURE() << "In the code, not in the table:\n" << inattendus;
}

} // namespace
} // namespace veldarix::essais_textes
