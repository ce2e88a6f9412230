/*
 * Holds the French help texts of the file transcription screen: one introduction for the page and
 * a table of explanations tied to controls by name. Both functions only hand out fixed text; they
 * read no setting and touch no control. The table covers the screen's own controls and those of
 * the preview, told apart by a flag in the row, and follows the order in which a user would work
 * through them. Since the texts describe rules kept elsewhere, such as the extra columns or the
 * line ends an encoding allows, they have to follow when those rules change.
 */
#include "ui/file/jobs/formation_trans_fichier.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix::formation_trans_fichier {

// Introduces the page as a whole, so unlike the rows of etapes() it carries no control name and no
// flag. The text comes back by value and the caller may change its copy. No static is needed:
// QStringLiteral puts the characters in the program's read-only data, so a call copies no text.
QString message_page() {
    // The compiler joins the adjacent pieces with nothing between them, so a piece that ends
    // inside a sentence must carry its own space: "Le " and "fichier" would otherwise read
    // "Lefichier". Paragraphs are separated by \r\r, which gives three of them here. The u prefix
    // makes the literal UTF-16, so the accented letters reach the QString without a conversion at
    // run time.
    return QStringLiteral(
        u"Cet écran permet de transcrire un fichier exporté depuis une base de données ou un tableur.\r\rLe "
        u"fichier d'origine doit être au format texte et mémoriser au moins un enregistrement par "
        u"ligne.\r\rUn nouveau fichier sera créé, reprenant les données du fichier d'origine, mais avec une "
        u"des colonnes transcrites pour permettre l'impression de code-barres en impression variable.");
}

// The rows are in reading order, not sorted. The flag is true for the nine rows about the preview,
// from table_formation to bt_transcrire_tout, and false for the rows before and after them. A name
// alone does not identify a row: bt_annuler with true closes the preview without touching the
// file, while bt_annuler with false interrupts a running transcription. A search by name only
// would stop at the preview's row and show the wrong help, so name and flag must be compared
// together.
const std::vector<etape>& etapes() {
    // Built on the first call and kept until the program ends; C++ makes this first initialisation
    // safe between threads. Two rows join their parts with bibliotheque::eol(2), so they are put
    // together at that moment and not again. The names from popup_delimiteur_final to
    // tf_colonnes_a_ajouter are the object names that groupe_sortie gives its controls: renaming
    // one there means renaming it here. The limit of 64 displayed columns is written in two rows,
    // table_formation and tf_nb_colonnes_reel, and the three extra columns are listed in two rows
    // as well, so such a change has to be made in both.
    static const std::vector<etape> table = {
        {"label_objectif", false,
         QStringLiteral(u"Cette zone détaille les objectifs qui seront respectés par les nouvelles "
                        u"transcriptions\u00A0:\r- codage\u00A0;\r- options de transcription.")},
        {"lien_objectif_codage", false,
         QStringLiteral(
             u"Ce lien mène à l'écran permettant de choisir un codage en fonction de caractéristiques "
             u"détaillées :\r- usage ;\r- information à mémoriser ;\r- représentation graphique.") +
             bibliotheque::eol(2) +
             QStringLiteral(u"Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à "
                            u"droite des onglets.")},
        {"lien_objectif_options", false,
         QStringLiteral(u"Ce lien mène à l'écran permettant de mettre en œuvre des options de transcription, "
                        u"telles qu'ajout de réserves d'initialisation\u00A0ou de caractère de contrôle, "
                        u"ainsi que d'autres options spécifiques à un codage particulier.") +
             bibliotheque::eol(2) +
             QStringLiteral(u"Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à "
                            u"droite des onglets.")},
        {"lien_caracteres_acceptables", false,
         QStringLiteral(
             u"Ce lien renseigne sur le nombre et les types de caractères autorisés pour composer "
             u"l'information à coder et sur la manière de saisir des caractères non affichables.")},
        {"popup_delimiteur_origine", false,
         QStringLiteral(u"Ce menu permet de choisir le délimiteur à rechercher entre les différentes "
                        u"colonnes du fichier à transcrire.")},
        {"tf_numero_colonne", false,
         QStringLiteral(
             u"Saisissez ici le numéro de la colonne à transcrire, pour autant que le fichier à transcrire "
             u"n'ait pas été déclaré mono-colonne.\r\rLa première colonne doit être numérotée 1.")},
        {"popup_codage_origine", false,
         QStringLiteral(
             u"Ce menu permet de choisir dans quel codage le fichier d'origine va être lu.\r\rCe réglage "
             u"doit correspondre à celui qui a présidé à la création de ce fichier :\r- Mac Roman, UTF-8 ou "
             u"UTF-16 si le fichier de données à été obtenu sous MacOS\u00A0;\r- Windows, UTF-8 ou UTF-16 si "
             u"le fichier de données à été obtenu sous Windows.")},
        {"cb_previsualiser", false,
         QStringLiteral(
             u"Cette case permet de prévisualiser les données du fichier telles que le logiciel les voit en "
             u"fonction des réglages de délimiteur, de numéro de colonne et de codage. \r\rAdaptez ces "
             u"réglages au mieux de votre connaissance, cochez cette case puis cliquez sur le bouton "
             u"transcrire : vous visualiserez le contenu du fichier puis vous pourrez le transcrire ou non, "
             u"en tout ou en partie, selon ce que vous voyez.")},
        {"popup_transcription", false,
         QStringLiteral(u"Choisissez ici si vous souhaitez que les données à imprimer sous forme de "
                        u"code-barres :\r- écrasent les données de la colonne à coder\u00A0;\r- remplissent "
                        u"une nouvelle colonne ajoutée à droite de la colonne à coder.")},
        {"cb_erreur_sur_vierge", false,
         QStringLiteral(u"Lorsque elle est cochée, cette case provoque une erreur si l'enregistrement à "
                        u"coder est vierge.")},
        {"cb_arret_sur_erreur", false,
         QStringLiteral(u"Lorsque cette case est cochée, les erreurs éventuelles seront signalées aussitôt "
                        u"que rencontrées par un message qui laissera le choix de poursuivre ou d'arrêter "
                        u"l'enregistrement du fichier.")},
        {"popup_delimiteur_final", false,
         QStringLiteral(
             u"Ce menu permet de choisir le délimiteur à insérer entre les différentes colonnes "
             u"du fichier à obtenir.\r\rAttention : si le délimiteur du fichier à obtenir n'est "
             u"pas identique au délimiteur du fichier à transcrire, il est conseillé d'adjoindre "
             u"des guillemets «\u00A0si\u00A0nécessaire\u00A0» ou «\u00A0toujours\u00A0», sauf à générer "
             u"une erreur lorsque que le nouveau délimiteur est inclus dans un enregistrement.")},
        {"popup_codage_final", false,
         QStringLiteral(
             u"Ce menu permet de choisir dans quel codage le fichier de résultats va être créé.\nAttention : "
             u"certains caractères Mac Roman ou Unicode n'ont pas leur équivalent en Windows Latin 1 et "
             u"inversement. Ces caractères seront traduits sans message d'erreur soit par «\u00A0?\u00A0» "
             u"soit par le caractère non-accentué équivalent.\n\nEn UTF-8, l'entête facultatif est constitué "
             u"des trois octets EF-BB-BF.\n\nEn UTF-16, l'entête généralement présent est constitué de deux "
             u"octets FF-FE.")},
        {"popup_fin_ligne", false,
         QStringLiteral(u"Ce menu permet de choisir le caractère de fin de ligne du fichier de résultats, "
                        u"les possibilités de choix dépendant du codage de ce fichier.\r\rQuelque soit ce "
                        u"choix, les « retour-chariots\u00A0» éventuellement inclus dans des enregistrements "
                        u"protégés par guillemets resteront inchangés.")},
        {"popup_guillemets", false,
         QStringLiteral(
             u"Les guillemets qui entourent les champs sont utilisés pour insérer des retours-chariots ou "
             u"des caractères identiques au délimiteur à l'intérieur même de ces champs.\rLe logiciel permet "
             u"de choisir de les reproduire s'ils étaient présents dans le fichier à transcrire, de les "
             u"ajouter au besoin ou systématiquement, ou de ne jamais les ajouter au risque de déclarer la "
             u"ligne en erreur s'ils apparaissent nécessaires.\rDans ce dernier cas, l'erreur est inscrite "
             u"dans le premier champ rencontré en erreur\u00A0; le nombre de champs ou de lignes en erreur "
             u"qui suivent est alors imprédictible.")},
        {"bt_colonnes_a_ajouter", false,
         QStringLiteral(
             u"Cliquez ce bouton pour ajouter des colonnes complémentaires à côté de la colonne des "
             u"résultats, pour obtenir :\r- le caractère de contrôle, s'il a été ajouté ou "
             u"contrôlé\u00A0;\r- l'information réellement codée, qui peut être différente de l'information "
             u"à coder\u00A0;\r- la légende qui peut ou doit être ajoutée à côté du code-barres.\r\rNota : "
             u"les possibilités dépendent tant du codage que des options de transcription sélectionnées.")},
        {"tf_colonnes_a_ajouter", false,
         QStringLiteral(
             u"Ce champ affiche les colonnes qui seront ajoutées au fichier pour fournir les données "
             u"complémentaires :\r- le caractère de contrôle\u00A0;\r- l'information réellement "
             u"codée\u00A0;\r- la légende\u00A0;\rselon sélection du bouton de gauche.")},
        {"bt_transcrire", false,
         QStringLiteral(
             u"Ce bouton permet de choisir le fichier de données à transcrire, de désigner le fichier de "
             u"résultats puis de lancer la transcription.\n\nVous pouvez aussi glisser-déposer un fichier de "
             u"données dans la fenêtre du logiciel ou sur son icône.")},
        {"table_formation", true,
         QStringLiteral(
             u"Ce tableau affiche le fichier tel que le lit le logiciel en fonction des réglages "
             u"courants.\r\rSi vous voyez de nombreux caractères U, changez l'encodage de lecture pour un "
             u"des codages Unicode UTF16.\r\rSeules les 64 premières colonnes d'un fichier peuvent être "
             u"visualisées dans cette fenêtre , mais le fichier n'est pas pour autant tronqué.")},
        {"tf_nb_lignes_estime", true,
         QStringLiteral(u"Lorsque la pré-visualisation ne porte que sur une partie du fichier, ce champ "
                        u"indique approximativement le nombre de lignes du fichier, nombre estimé en "
                        u"fonction des lignes scrutées et affichées.\r")},
        {"bt_nb_colonnes_affichees", true,
         QStringLiteral(
             u"Ce bouton permet de faire varier le nombre de colonnes affichées.\r\rRéduisez ce nombre pour "
             u"augmenter la largeur des colonnes, augmentez-le pour voir plus de colonnes en même temps.")},
        {"tf_nb_colonnes_affiche", true,
         QStringLiteral(u"Ce champ indique le nombre de colonnes réellement affichées. Faîtes varier ce "
                        u"nombre par le double bouton situé à sa gauche.")},
        {"tf_nb_colonnes_reel", true,
         QStringLiteral(
             u"Ce champ indique le nombre de colonnes maximum trouvées dans les lignes scrutées.\r\rSeules "
             u"les 64 premières colonnes peuvent être affichées dans cette fenêtre.")},
        {"bt_arreter_importation", true,
         QStringLiteral(u"Ce bouton arrête l'importation du fichier dans la prévisualisation.\r\rArrêter "
                        u"cette importation n'aura aucune conséquence sur la transcription ultérieure, qui "
                        u"concernera l'ensemble du fichier.")},
        {"bt_transcrire_partiel", true,
         QStringLiteral(u"Ce bouton amène au choix du nom du fichier à obtenir puis lance une transcription "
                        u"partielle de ce fichier permettant de valider les réglages.")},
        {"bt_annuler", true,
         QStringLiteral(u"Ce bouton ferme la pré-visualisation sans réaliser d'opération sur le fichier.")},
        {"bt_transcrire_tout", true,
         QStringLiteral(u"Ce bouton amène au choix du nom du fichier à obtenir puis lance la transcription "
                        u"de toutes les lignes du fichier à transcrire.")},
        {"bt_annuler", false,
         QStringLiteral(u"Une fois la transcription d'un fichier lancée, ce bouton permet d'interrompre ce "
                        u"traitement.")},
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
             u"compréhension de cet écran :\r- cette fenêtre d'autoformation ;\r- l'aide contextuelle en "
             u"fonction de la position du curseur ;\r- la documentation en ligne.")},
    };
    // The reference leads to the one shared table, so callers may keep it, or pointers to its
    // rows, until the program's static objects are destroyed. Nothing can add or remove a row
    // after the first call, because the vector is const; a row's position therefore stays valid
    // too, though inserting a row in the source shifts those after it.
    return table;
}

} // namespace veldarix::formation_trans_fichier
