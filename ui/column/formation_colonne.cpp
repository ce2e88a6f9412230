/*
 * Supplies the French wording of the column pane's self-training: one general message, and a list
 * of steps that pairs a control's name with the text explaining it. Both functions take no
 * argument and read no state of the pane, so the wording describes every stage of the work at
 * once, from import through transcription to export. Since nothing here is computed from the pane,
 * a change in its controls, formats or order of work has to be carried into these texts by hand.
 */
#include "ui/column/formation_colonne.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix::colonne {

// The general message, independent of any control. It presents the round trip the pane is built
// on: a column is copied from a spreadsheet, transcribed, and pasted back.
QString message_page_colonne() {
    // The adjacent literals are merged into one string at compile time with nothing put between
    // them, so the space that ends a piece is what separates its last word from the next piece's
    // first. The second paragraph states a rule for the input: a cell holding line ends or tabs
    // must come between double quotes, character 34, the same character protege_texte puts around
    // a row on export.
    return QStringLiteral(
        "Cet écran permet de transcrire en un seul clic une colonne d'informations à coder pour obtenir une "
        "colonne d'informations à imprimer. Les deux colonnes seront transférées depuis et vers un tableur "
        "par copier-coller.\r\rSi une information à coder comporte elle-même plusieurs lignes ou des "
        "tabulations, elle devra être entourée de guillemets (d'ordre Ascii 34), ce que réalise "
        "automatiquement Excel en exportant son presse-papier.");
}

// Each entry holds a control's name first and its explanation second. The names match the pane's
// members without their final underscore, for example lb_colonnes for lb_colonnes_, so renaming a
// control there calls for the same change here; as they are plain strings, the compiler will not
// notice a mismatch. A new vector is built on each call, and it keeps the entries in the order
// written.
std::vector<etape_formation_colonne> etapes_formation_colonne() {
    // Fetched once and shared by the three entries that set a closing remark apart from their main
    // text. It is a run-time value, which QStringLiteral cannot contain, so those entries are made
    // of two literals joined to it with +. The other entries write their breaks directly as \r or
    // \n inside the literal.
    const QString eol2 = bibliotheque::eol(2);
    return {
        {QStringLiteral("label_objectif"),
         QStringLiteral("Cette zone détaille les objectifs qui seront respectés par les nouvelles "
                        "transcriptions\u00A0:\r- codage\u00A0;\r- options de transcription.")},
        {QStringLiteral("lien_objectif_codage"),
         QStringLiteral(
             "Ce lien mène à l'écran permettant de choisir un codage en fonction de caractéristiques "
             "détaillées :\r- usage ;\r- information à mémoriser ;\r- représentation graphique.") +
             eol2 +
             QStringLiteral(
                 "Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des "
                 "onglets.")},
        {QStringLiteral("lien_objectif_options"),
         QStringLiteral(
             "Ce lien mène à l'écran permettant de mettre en œuvre des options de transcription, telles "
             "qu'ajout de réserves d'initialisation\u00A0ou de caractère de contrôle, ainsi que d'autres "
             "options spécifiques à un codage particulier.") +
             eol2 +
             QStringLiteral(
                 "Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des "
                 "onglets.")},
        {QStringLiteral("lien_caracteres_acceptables"),
         QStringLiteral("Ce lien renseigne sur le nombre et les types de caractères autorisés pour composer "
                        "l'information à coder et sur la manière de saisir des caractères non affichables.")},
        {QStringLiteral("lb_colonnes"),
         QStringLiteral(
             "Après importation du presse-papier, ce tableau visualisera :\r- dans la première colonne, le "
             "numéro des lignes importées\u00A0;\r- dans la deuxième colonne, le contenu du presse-papier "
             "en tant qu'informations à coder.\rAprès transcription, s'ajouteront :\r- la colonne "
             "d'informations à imprimer ;\r- les erreurs éventuelles\u00A0ou, en 2D, la forme obtenue ou la "
             "forme minimale nécessaire.\r\rCliquez sur une cellule pour en observer, en transférer ou en "
             "modifier le contenu.")},
        {QStringLiteral("popup_format"),
         QStringLiteral(
             "Ce menu permet de choisir le format «\u00A0informatique\u00A0» des code-barres obtenus dans "
             "le presse-papier après transcription d'une colonne.\n\nLorsque le corps déterminé "
             "préalablement dans l'onglet «\u00A0Créer\u00A0code-barres\u00A0» est entier, il est possible "
             "de choisir 3 formats graphiques différents plutôt que le format texte.\nPour choisir entre ces "
             "formats, le plus simple est de procéder par essais successifs en «\u00A0collant\u00A0» les "
             "différents contenus possibles du presse-papier dans le document d'impression ou de "
             "mémorisation.\n")},
        {QStringLiteral("lien_police_corps"),
         QStringLiteral(
             "Ce lien rappelle le nom et le corps de la police qui seront intégrés aux formats graphiques "
             "obtenus par cet onglet dans le presse-papier.\n\nCes éléments, qui influeront sur la "
             "dimension et la légende des code-barres obtenus, doivent être préalablement réglés dans "
             "l'onglet «\u00A0Créer\u00A0code-barres\u00A0», ou même dans les onglets "
             "«\u00A0Choisir\u00A0codage\u00A0» et «\u00A0Choisir\u00A0options\u00A0».\n")},
        {QStringLiteral("lien_corps_fractionnaire"),
         QStringLiteral(
             "Ce lien apparaît lorsque le corps préalablement déterminé dans l'onglet «\u00A0Créer\u00A0"
             "code-barres\u00A0» n'est pas entier, par exemple «\u00A036,05\u00A0» et non "
             "«\u00A036\u00A0».\n\nDans ce cas, il n'est pas possible d'intégrer ce corps dans les formats "
             "graphiques proposés : seule l'obtention des code-barres au format texte reste possible.\n")},
        {QStringLiteral("popup_protection_texte"),
         QStringLiteral(
             "Lorsque l'export en presse-papier est demandé au format texte, ce menu permet de choisir "
             "entre un format texte pur et un format texte protégé par des guillemets, à la manière du "
             "format CSV (Comma Separaded Value).") +
             eol2 +
             QStringLiteral(
                 "Une information plus détaillée est disponible sous le lien «\u00A0?\u00A0» à droite du "
                 "menu.")},
        {QStringLiteral("lien_protection"),
         QStringLiteral(
             "Lorsque l'export en presse-papier est demandé au format texte, ce lien ouvre un post-it "
             "précisant ce qu'est la protection du format texte, à quoi elle sert, comment elle est "
             "réalisée et quand la mettre en œuvre.")},
        {QStringLiteral("tf_nombre_erreurs"),
         QStringLiteral("Cette zone affiche le nombre de lignes du tableau qui ont amenées une erreur de "
                        "transcription.")},
        {QStringLiteral("bt_erreurs"),
         QStringLiteral("Ce bouton permet de rechercher dans le tableau la ou les lignes qui ont amené une "
                        "erreur de transcription.")},
        {QStringLiteral("bt_action"),
         QStringLiteral(
             "Selon l'état du tableau, ce bouton permet de :\r- importer le presse-papier en tant que "
             "colonne à coder ;\r- transcrire la colonne à coder pour obtenir la colonne à imprimer ;\r- "
             "exporter la colonne à imprimer vers le presse-papier.\r\rCes tâches peuvent être réalisées "
             "indépendamment ou regroupées en une seule opération et donner lieu ou non à un rapport "
             "d'exécution.\r\rCe bouton permet également de vider complètement le tableau.")},
        {QStringLiteral("bt_aide"),
         QStringLiteral(
             "Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la "
             "compréhension de cet écran :\r- cette fenêtre d'autoformation ;\r- l'aide contextuelle en "
             "fonction de la position du curseur ;\r- la documentation en ligne.")},
    };
}

} // namespace veldarix::colonne
