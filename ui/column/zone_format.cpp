/*
 * Decides what the export-format area shows and writes its texts, as plain values that a caller
 * can apply or compare. The typed body size is examined first: a fractional one closes the choice
 * of format, while a whole one leads to the font caption and then to the rule that depends on the
 * format row. That same rule serves again when the row changes, on the view already built. The
 * caption and the font message take their figure from one conversion, so they agree for the same
 * real body size.
 */
#include "ui/column/zone_format.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/corps_entier.hpp"

#include <cmath>

namespace veldarix::colonne {

vue_zone_format vue_a_l_affichage(const QString& tf_corps, const QString& police, double corps_reel,
                                  const QString& texte_format) {
    const double corps = bibliotheque::string_to_double(tf_corps);
    vue_zone_format vue;
    // The typed size decides here, not the real one: "36,05" reads as 36.05, differs from its
    // truncation 36 and takes this branch; "36" goes on below.
    if (corps != std::trunc(corps)) {
        vue.label_presse_papier = QStringLiteral("Format d'export en presse-papier\u00A0:");
        vue.popup_format = false;
        vue.lien_corps_fractionnaire = true;
        // Leaves early with the structure's defaults for the rest: protection pop-up and its link
        // shown, font link hidden, font caption empty. The format row's text plays no part.
        return vue;
    }
    vue.label_presse_papier = QStringLiteral("Format d'export en presse-papier");
    // Built from the real body size, unlike the test above: font C39T36N with a whole result of 36
    // gives "C39T36N 36 pts".
    vue.legende_police_corps = police + u' ' + texte_corps(corps_reel) + QStringLiteral(" pts");
    // Relies on popup_format, which still holds its default of true here; hiding the pop-up after
    // this call would leave the links unsuited to it.
    suit_format(vue, texte_format);
    return vue;
}

void suit_format(vue_zone_format& vue, const QString& texte_format) {
    // With the pop-up hidden, the row's text is ignored and the text format holds, so calling this
    // on a fractional view keeps its font link hidden. A row text other than format_texte, even an
    // empty one, counts as a graphic format while the pop-up is shown.
    const bool texte = !vue.popup_format || texte_format == format_texte;
    vue.lien_police_corps = !texte;
    vue.popup_protection_texte = texte;
    vue.lien_protection = texte;
}

QString texte_corps(double corps_reel) {
    // The size the office software receives, the one the drawing shows.
    return QString::number(corps_entier(corps_reel));
}

QString message_corps_fractionnaire(const QString& tf_corps) {
    // Quotes the size exactly as typed, comma included, so the user recognises the entry from the
    // create-one pane.
    return QStringLiteral("Le corps actuellement sélectionné - ") + tf_corps +
           QStringLiteral(
               " pts - étant fractionnaire, il n'est pas possible de l'affecter à un format "
               "graphique tel que Rich Text Format ou HTML, car ces formats graphiques "
               "n'acceptent que les corps entiers.\n\nPour obtenir un de ces formats graphiques, "
               "allez dans l'onglet «\u00A0Créer\u00A0code-barres\u00A0» et choisissez un logiciel "
               "d'impression bureautique, tel que traitement de texte ou tableur.");
}

QString message_police_corps(const QString& police, double corps_reel) {
    // Names the font and whole size the reader must install. The tab names are written out in the
    // text, so renaming a tab means changing them here too.
    return QStringLiteral(
               "Les code-barres obtenus en formats graphiques, par cet onglet et dans le presse-papier, "
               "nécessiteront, pour être correctement visualisés, l'installation de la police «\u00A0") +
           police + QStringLiteral("\u00A0» en corps ") + texte_corps(corps_reel) +
           QStringLiteral(
               " pts.\n\nLa taille ou la légende des codes-barres obtenus ici, donc la police et son corps, "
               "peuvent être modifiés dans l'onglet «\u00A0Créer\u00A0code-barres\u00A0», ou même dans les "
               "onglets «\u00A0Choisir\u00A0codage\u00A0» ou «\u00A0Choisir\u00A0options\u00A0»\u00A0!");
}

QString note_protection() {
    // The row name «protégé» is spelled out in this text, not taken from the constant protege: the
    // two must change together.
    return QStringLiteral("Lorsque l'export en presse-papier est demandé au format texte, ce menu permet de "
                          "choisir entre un format texte pur et un format texte protégé par des guillemets, "
                          "à la manière du format CSV (Comma Separaded Value).") +
           bibliotheque::eol(2) +
           QStringLiteral(
               "Lorsque ce menu est positionné sur «\u00A0protégé\u00A0» :\n- le vide de chaque ligne "
               "vierge de l'information à imprimer est remplacé par un espace d'ordre Ascii32\u00A0;\n- des "
               "guillements sont ajoutés de part et d'autre de chacune des lignes à imprimer.\nCes "
               "modifications préservent les informations à imprimer du comportement des tableurs Excel, "
               "Open Office et Libre Office qui, en leur absence\u00A0:\n- n'apporte aucune modification à "
               "une case affectée lorsqu'on lui colle une ligne vierge\u00A0;\n- modifient ou suppriment "
               "d'autorité certains caractères peu utilisés en provenance du presse-papier.\n\nCe choix "
               "«\u00A0protégé\u00A0» devrait être systématiquement utilisé, sauf à avoir vérifié que les "
               "guillemets sont maintenus par le copier-coller, ce qui sera le cas lorsqu'il sera réalisé "
               "vers un logiciel de mise en page respectant le format texte.\n\nIl pourra de plus être "
               "nécessaire :\n- de supprimer les automatismes de substitution de caractères ou de "
               "corrections automatiques du logiciel dans lequel on colle la colonne ;\n- de coller le "
               "format texte protégé avec l'option "
               "«\u00A0champ\u00A0entre\u00A0guillemets\u00A0comme\u00A0texte\u00A0» validée.\n- dans "
               "le cas d'informations à coder de format constant, de vérifier pour chaque code-barres est "
               "obtenu par le même nombre de caractères, ne serait-ce qu\u2019en observant la largeur de "
               "ces code-barres.\n\nEnfin, un test de lecture systématique de tous les code-barres obtenus "
               "est toujours conseillé.\n\nCette difficulté ne se retrouve pas dans les formats graphiques, "
               "qui seront parfaitement sûrs pour autant qu'ils soient acceptés par le logiciel de mise en "
               "page.");
}

} // namespace veldarix::colonne
