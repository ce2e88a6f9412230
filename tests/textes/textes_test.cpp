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
    "Le dossier principal du serveur n'a pas pu être créé sous le chemin⍽:\n«⍽",
    "Le fichier «⍽",
    "Raison(s) potentielle(s)⍽:",
    "Serveur 6.1 en ligne de commande",
    "Serveur 6.1 par scrutation de dossier",
    "Voulez-vous restaurer un de ses états préalablement enregistré⍽?",
    "Voulez-vous restaurer un état de Veldarix préalablement enregistré ?",
    "a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit et a été mis à la "
    "poubelle.",
    "a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit.",
    "a été tronqué.",
    "est un alias.",
    "n'a pas pu être ouvert en lecture.\n",
    "n'a pas pu être traité en raison d'une impossibilité d'écriture dans le dossier des résultats.",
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
    "le fichier des réglages du serveur «⍽%1⍽» était endommagé⍽; il a été gardé sous le nom «⍽%2⍽» et les "
    "réglages par défaut ont été rétablis.",
    "⍽», déposé avant le démarrage de ce serveur, a été supprimé sans être exécuté.",
    // app: start-up, command line, server without windows
    "\n\nDes paramètres par défaut ont été appliqués à la fonction serveur pour la session courante.\n\n",
    "\nLes paramètres de la ligne de commande ont été ignorés.",
    "\nmais ce paramètre ",
    "\nmais la seconde partie ",
    "\nmais n'a pas pu être interprété⍽!",
    "\nn'a pas pu être créé⍽!",
    "   etc...\n",
    " demande un affichage, et aucun n'est disponible.",
    " n'existe pas encore dans cette version de Veldarix.",
    "Erreur : nombre de paramètres de la ligne de commande invalide",
    "Erreur : paramètre d'encodage de la ligne de commande invalide",
    "Erreur : paramètre fin de ligne de la ligne de commande invalide",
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
    "Veldarix⍽: %1\n",
    "aucune fenêtre à montrer, le serveur fonctionne sans affichage.",
    "est le chemin d'un alias, non d'un fichier.",
    "est le chemin d'un dossier et non d'un fichier.",
    "l'interface complète",
    "l'état «⍽%1⍽» ne peut pas être restauré sans interface.",
    "la fenêtre de choix du mode de lancement",
    "la fenêtre du rapport d'erreur",
    "la fenêtre du serveur seul",
    "mais n'ont pas pu être interprétés⍽!",
    "n'est pas le chemin d'un fichier.",
    "serveur arrêté.",
    "serveur démarré sans fenêtre sur le dossier «⍽%1⍽».",
    "un autre serveur Veldarix tient déjà la session de ce dossier serveur⍽; ce serveur ne démarre pas.",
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
    "Conformément au choix réalisé dans l'onglet⍽«⍽Gérer les polices code-barres automatiquement⍽», des "
    "polices code-barres sont en cours de désinstallation. Merci de patienter⍽!",
    "Installation réalisée⍽!\n\nSi vous ne voyez pas apparaître ",
    "La police ",
    "La session en cours d'exécution ne dispose pas du droit %1 dans le dossier d'installation de la ou des "
    "polices à traiter.\n\nCette opération est abandonnée⍽!",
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
    // ui/common: alert dialog, entry fields, file types, gauge, resolution list window, progress wheel
    "CSV Text",
    "Ce champ n'accepte qu'un nombre⍽!",
    "Ce champ n'accepte que des chiffres⍽!",
    "Erreur, saisissez un nombre entier ou décimal compris entre 72 et 3600 !",
    "Generic Text",
    "La valeur minimale de ce champ est de ",
    "Menu « Résolution d'impression »",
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
};

// The table's form back to the bytes: "⍽" is a no-break space.
std::string du_tableau(std::string_view texte) {
    constexpr std::string_view marque = "⍽";
    std::string s;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte.substr(i, marque.size()) == marque) {
            s += "\u00a0";
            i += marque.size() - 1;
        } else {
            s += texte[i];
        }
    }
    return s;
}

// A text as a row of the table, ready to be pasted in.
std::string ligne_de_tableau(const std::string& texte) {
    return "    \"" + visible(texte) + "\",";
}

TEST(TextesDuCoeur, LiteralsAreReadAsTheCompilerJoinsAndDecodesThem) {
    const std::vector<std::string> attendus = {"Le fichier «\u00a0", "deux morceaux\n", "apres ' et \"", "ü"};
    EXPECT_EQ(litteraux("f(QStringLiteral(u\"Le fichier «\\u00a0\")); // \"commentaire\"\n"
                        "g(\"deux \" /* \"non\" */ u\"morceaux\\n\", '\"', u'\\'');\n"
                        "h(\"apres ' et \\\"\", 1'000, U\"\\U000000FC\");"),
              attendus);
}

TEST(TextesDuCoeur, EveryTextIsInTheTableByteForByte) {
    const auto trouves = textes_des_dossiers(
        VELDARIX_SOURCES, {"transcription", "foundation", "server", "app", "fonts", "ui/common", "ui/fonts"});
    std::set<std::string> dans_la_table;
    for (const char* t : textes_utilisateur)
        dans_la_table.insert(du_tableau(t));
    for (const char* t : autres_litteraux)
        dans_la_table.insert(du_tableau(t));
    const std::set<std::string> dans_le_code(trouves.begin(), trouves.end());
    std::string absents, inattendus;
    for (const std::string& t : dans_la_table)
        if (!dans_le_code.count(t))
            absents += ligne_de_tableau(t) + "\n";
    for (const std::string& t : dans_le_code)
        if (!dans_la_table.count(t))
            inattendus += ligne_de_tableau(t) + "\n";
    if (!absents.empty())
        ADD_FAILURE() << "In the table, not in the code:\n" << absents;
    if (!inattendus.empty())
        ADD_FAILURE() << "In the code, not in the table:\n" << inattendus;
}

} // namespace
} // namespace veldarix::essais_textes
