/*
 * Supplies the French texts that explain the screen: one message for the page as a whole and a
 * table with one entry per item explained. An entry joins a string key, a flag and its text, and
 * the table is handed out as a read-only view. Nothing is computed and no state changes, so the
 * calls can come in any order and return the same entries.
 */
#include "ui/create/formation_creer_un.hpp"

namespace veldarix::creer_un {

// The neighbouring literals are joined by the compiler into one string, so each piece needs its
// own trailing space where a word ends; without it two words would run together on screen.
// QStringLiteral builds the string data at compile time, so creating this constant allocates
// nothing.
const QString message_page_formation = QStringLiteral(
    u"Cet écran permet d'obtenir un symbole conforme au codage sélectionné, sous forme d'un texte à "
    u"transférer dans un document d'un autre logiciel, pour l'exprimer ensuite dans une police code-barres "
    u"Veldarix.");

// The span does not own the entries. It points to a static table that lasts until the program
// ends, so a caller may keep it, and repeated calls give the same addresses. Turning the table
// into an ordinary local array would leave the returned span dangling.
std::span<const etape_formation> etapes_formation() {
    // The table is built on the first call, and the language guarantees that this happens once
    // even if several threads arrive together. The span presents the entries in the order written
    // here, so moving one changes its index. The flag is true for tf_checksum, tf_reel and
    // tf_legende, and false for the others. tf_entree_mono and ta_entree_multi carry the same text
    // in two copies, so a change of wording has to be made in both. Line breaks appear both as \r
    // and as \n, so code that splits or measures a text must accept either.
    static const etape_formation etapes[] = {
        {"label_objectif", false,
         QStringLiteral(u"Cette zone détaille les objectifs qui seront respectés par les nouvelles "
                        u"transcriptions\u00A0:\r- codage\u00A0;\r- options de transcription.")},
        {"lien_objectif_codage", false,
         QStringLiteral(
             u"Ce lien mène à l'écran permettant de choisir un codage en fonction de caractéristiques "
             u"détaillées :\r- usage ;\r- information à mémoriser ;\r- représentation graphique.\n\nVous "
             u"pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des onglets.")},
        {"lien_objectif_options", false,
         QStringLiteral(
             u"Ce lien mène à l'écran permettant de mettre en œuvre des options de transcription, telles "
             u"qu'ajout de réserves d'initialisation\u00A0ou de caractère de contrôle, ainsi que d'autres "
             u"options spécifiques à un codage particulier.\n\nVous pouvez aussi atteindre cet écran par les "
             u"onglets ou la flèche située à droite des onglets.")},
        {"lien_caracteres_acceptables", false,
         QStringLiteral(
             u"Ce lien renseigne sur le nombre et les types de caractères autorisés pour composer "
             u"l'information à coder et sur la manière de saisir des caractères non affichables.")},
        {"tf_entree_mono", false,
         QStringLiteral(u"Tapez, collez ou glissez dans ce champ l'information que vous souhaitez coder, "
                        u"puis regardez le bouton «\u00A0Coder\u00A0» : s'il est actif, le nombre de "
                        u"caractères est correct pour le codage sélectionné.")},
        {"ta_entree_multi", false,
         QStringLiteral(u"Tapez, collez ou glissez dans ce champ l'information que vous souhaitez coder, "
                        u"puis regardez le bouton «\u00A0Coder\u00A0» : s'il est actif, le nombre de "
                        u"caractères est correct pour le codage sélectionné.")},
        {"popup_ean128", false,
         QStringLiteral(
             u"Veldarix permet d'appliquer deux groupes de polices à la même information à imprimer Ean 128 "
             u"- GS1 128  :\n- les polices Ean128TxxN, pour obtenir des code-barres de grandes dimensions "
             u"selon le standard d'origine, tels que ceux destinés aux containers, aux palettes, aux "
             u"cartons\u00A0;\n- les polices C128TxxN, pour obtenir des code-barres de dimensions "
             u"quelconques, dont ceux de petites dimensions à imprimer sur des documents papier.")},
        {"popup_logiciel", false,
         QStringLiteral(
             u"Ce menu permet de sélectionner le type de logiciel dans lequel le code-barres obtenu sera "
             u"transféré pour y être imprimé\u00A0:\n- soit traitement de texte bureautique (transfert aux "
             u"formats texte et graphiques, corps en valeurs entières)\u00A0;\n- soit tableur bureautique "
             u"(transfert aux formats texte, CSV et graphiques, corps en valeurs entières)\u00A0;\n- soit "
             u"logiciel de PAO (transfert au format texte seulement, corps entiers et décimaux). Un logiciel "
             u"de PAO permettra de dimensionner le code-barres beaucoup plus finement qu'un logiciel "
             u"bureautique.")},
        {"popup_resolution", false,
         QStringLiteral(u"Ce menu permet de saisir la résolution physique de l'imprimante qui imprimera le "
                        u"code-barres, exprimée en points par pouce.\r\rSi la résolution que vous envisagez "
                        u"ne figure pas dans la liste, choisissez «\u00A0Autre...\u00A0» pour l'y "
                        u"ajouter.\r\rSi vous ne connaissez pas la résolution d'impression qui sera utilisée "
                        u":\r- en impression bureautique, choisissez la résolution 300 ppp\u00A0;\r- en "
                        u"impression professionnelle, choisissez la résolution 600 ppp.")},
        {"popup_legende", false,
         QStringLiteral(u"Dans de nombreux codages, ce menu permet d'obtenir automatiquement, sous le "
                        u"code-barres,\u00A0une légende qui exprime en clair l'information mémorisée par les "
                        u"barres.\r\rL'obtention d'une légende automatique n'est pas possible lorsque "
                        u"l'information codée n'est pas exactement la même que l'information à "
                        u"légender\u00A0; dans ce cas, la légende devra être obtenue dans la mise en page, "
                        u"par un second champ exprimé dans une police traditionnelle.")},
        {"cb_details", false,
         QStringLiteral(
             u"Lorsque cette case est cochée, une fenêtre secondaire affiche les détails de la dernière "
             u"transcription réalisée.\r\rCes détails dépendront tant du codage courant que des options de "
             u"transcription. En particulier, la légende sera affichée lorsque, diffèrente de l'information "
             u"à coder, elle ne peut pas être obtenue automatiquement.")},
        {"tf_checksum", true,
         QStringLiteral(u"Ce champ affiche la valeur du caractère de contrôle :\r- soit après vérification "
                        u"si ce caractère est obligatoire dans le codage à une place déterminée et s'il "
                        u"était déjà inclus dans l'information à coder ;\r- soit après calcul et ajoût à "
                        u"droite du code-barres si ce caractère est optionnel ou si, obligatoire, il n'était "
                        u"pas déjà inclus dans l'information à coder.")},
        {"tf_reel", true,
         QStringLiteral(u"Ce champ affiche l'information réellement codée, qui peut différer de "
                        u"l'information à coder par plusieurs raisons :\r- ajout d'un caractère de contrôle "
                        u";\r- compression propre au codage utilisé, etc.\rC'est l'information qui sera "
                        u"relue par le lecteur de code-barres, sauf paramétrage particulier de ce lecteur.")},
        {"tf_legende", true,
         QStringLiteral(
             u"Ce champ montre la légende qui peut ou qui doit être adjointe au code-barres.\r\rDans "
             u"certains codages, cette légende diffère de l'information mémorisée par le code-barres car "
             u"elle inclut des espaces ou des parenthèses supplémentaires pour faciliter la compréhension. "
             u"Dans ce cas, une police code-barres ne peut pas fournir une légende automatique et vous devez "
             u"l'ajouter vous-même. ")},
        {"bt_hauteur", false,
         QStringLiteral(u"Cliquez sur la flèche haute ou basse de ce bouton pour obtenir la prochaine police "
                        u"code-barres acceptable et modifier ainsi la hauteur des barres.")},
        {"tf_police", false,
         QStringLiteral(
             u"Ce champ affiche le nom de la police code-barres à utiliser dans la mise en page pour obtenir "
             u"la hauteur de barres choisie.\n\nPour obtenir la valeur suivante et modifier les dimensions "
             u"du résultat, cliquez sur les flèches haute ou basse du bouton «\u00A0Hauteur\u00A0» s'il est "
             u"présent, sinon sur celles du bouton «\u00A0Grandeur\u00A0».")},
        {"lien_apropos_police", false,
         QStringLiteral(u"Ce lien affiche une fenêtre d'information complémentaire sur la police courante.")},
        {"bt_grandeur", false,
         QStringLiteral(
             u"Cliquez sur la flèche haute ou basse de ce bouton pour obtenir la prochaine valeur de corps "
             u"acceptable et modifier ainsi les dimensions du code-barres, tant en hauteur qu'en largeur.")},
        {"tf_corps", false,
         QStringLiteral(u"Ce champ affiche les corps qui n'entraîneront aucune micro-erreur d'impression à "
                        u"la résolution spécifiée\u00A0; pour chaque valeur possible, chaque barre sera "
                        u"représentée par un nombre entier de points d'imprimante.\r\rPour obtenir la valeur "
                        u"suivante et modifier les dimensions du résultat, cliquez sur les flèches haute ou "
                        u"basse du bouton «\u00A0Grandeur\u00A0».")},
        {"tf_facteur", false,
         QStringLiteral(
             u"Certains codages définissent une largeur nominale en autorisant une plage de variation autour "
             u"de cette largeur. Ce champ exprime alors le pourcentage de cette variation.")},
        {"label_sc", false,
         QStringLiteral(
             u"En Ean 13 et Ean 8, le facteur de taille correspondant à la largeur du code-barres est "
             u"souvent prescrit sous la forme d'un espace de valeurs désigné sous un nom allant de SC0 à "
             u"SC9.\r\rLorsque le facteur de taille est conforme au standard, soit entre 80 % à 200 %, ce "
             u"champ affiche le nom de l'espace dans lequel ce facteur se situe.\r")},
        {"tf_largeur_x", false,
         QStringLiteral(
             u"Ce champ fournit la largeur des barres fines résultant du corps sélectionné, valeur souvent "
             u"nommée «\u00A0largeur X\u00A0».\r\rIl est possible de l'afficher en millimètres ou en "
             u"millième de pouce (mil) par le menu situé à droite.\r\rÀ l'exception de Datamatrix, tous les "
             u"codages imposent des limites pour cette valeur, qu'il n'est pas possible de dépasser "
             u"largement sans imposer l'usage de lecteurs spéciaux.")},
        {"popup_unite_largeur_x", false,
         QStringLiteral(u"Ce menu permet de choisir l'unité dans laquelle la « largeur X » est exprimée, "
                        u"millimètres (mm) ou millième de pouce (mil).")},
        {"lien_couleur", false,
         QStringLiteral(
             u"Ce lien mène à une documentation sur les possibilités de mise en couleur des code-barres.")},
        {"label_prescriptions", false,
         QStringLiteral(
             u"Cette mention rappelle l'importance de dimensionner correctement le code-barres dans la mise "
             u"en page en fonction de la résolution d'impression, tant par le choix de la police que par "
             u"celui du corps, et cela d'autant plus que la résolution est faible.")},
        {"bt_coder", false,
         QStringLiteral(
             u"Ce bouton permet d'obtenir l'information à imprimer sous forme de code-barres, par "
             u"transcription de l'information à coder.\r\rIl n'est actif que lorsque l'information à coder "
             u"répond aux exigences du codage sélectionné en terme de nombre de caractères.")},
        {"bt_enregistrer_restaurer", false,
         QStringLiteral(
             u"Ce bouton permet d'enregistrer un état du logiciel dans un fichier de paramètrage "
             u"pour le restaurer par la suite, facilitant ainsi les travaux périodiques.\r\rCette "
             u"fonction peut aussi être atteinte par les menus «\u00A0Fichier\u00A0:\u00A0"
             u"Enregistrer...\u00A0» et «\u00A0Fichier\u00A0:\u00A0Restaurer...\u00A0».\r\rL'enregistrement "
             u"concerne tous les paramètres de tous les onglets et de toutes les fenêtres.")},
        {"bt_aide", false,
         QStringLiteral(
             u"Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la "
             u"compréhension de cet écran :\n- cette fenêtre d'autoformation ;\n- l'aide contextuelle en "
             u"fonction de la position du curseur ;\n- la documentation en ligne\u00A0;\nainsi que de "
             u"recentrer la fenêtre «\u00A0Information\u00A0à\u00A0imprimer\u00A0» si elle était perdue.")},
    };
    // The array converts to a span that takes its length from the array type, so an entry can be
    // added or removed without a count to update.
    return etapes;
}

} // namespace veldarix::creer_un
