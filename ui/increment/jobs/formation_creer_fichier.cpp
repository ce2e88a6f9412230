/*
 * Supplies the French help of the incremented-barcode pane: one message for the page and a table
 * pairing each control's object name with its text. The pane's Event_init_formation_page takes the
 * message, and Event_init_formation_controles walks the table, finding each widget by its name
 * with findChild. Nine of the steps carry no wording of their own here: partage fetches it from
 * the table of formation_trans_fichier, so a change made there shows here too. The table is built
 * once, at the first call of etapes(), and is only read afterwards.
 */
#include "ui/increment/jobs/formation_creer_fichier.hpp"

#include "ui/file/jobs/formation_trans_fichier.hpp"

#include <algorithm>
#include <cstring>

namespace veldarix::formation_creer_fichier {

namespace {

// The file transcription pane's text of the control of that name in the pane.
QString partage(const char* controle) {
    // A plain linear search is enough: partage is called only while the table in etapes() is being
    // built, so its cost is paid once per shared step.
    const auto& etapes = formation_trans_fichier::etapes();
    const auto e = std::find_if(etapes.begin(), etapes.end(), [controle](const auto& e) {
        // Steps flagged fenetre_previsu are passed over, so a name present both there and among
        // the unflagged steps gives the unflagged text. The names are const char*, hence strcmp:
        // == would compare addresses instead of letters.
        return !e.fenetre_previsu && std::strcmp(e.controle, controle) == 0;
    });
    // A name that is not found gives an empty text, without any message. When a control is renamed
    // in the other table, the matching partage call below has to follow, or its step keeps its
    // place and loses its text.
    return e != etapes.end() ? e->message : QString();
}

} // namespace

QString message_page() {
    return QStringLiteral(
        u"Cet écran permet de générer un fichier texte composé d'un nombre déterminé de lignes mémorisant "
        u"chacune un code-barres incrémenté.\r\rL'information à coder sera constituée des parties suivantes :"
        u"\r- une partie gauche constante, soit composée de caractères acceptables par le codage courant, "
        u"soit vierge\u00A0;\r- une partie centrale numérique entière, dont chaque nouvel enregistrement "
        u"pourra être incrémenté\u00A0;\r- une partie droite constante, de syntaxe comparable à celle de la "
        u"partie gauche.");
}

// The reference stays valid until the program ends, as the table is a function-local static, so a
// caller may iterate over it without copying.
const std::vector<etape>& etapes() {
    // Each name must equal the widget's object name to the letter, since findChild returns null
    // when nothing matches. The names are string literals, so the bare pointers kept in the steps
    // never dangle. Moving an entry moves its step in the walkthrough.
    static const std::vector<etape> table = {
        {"label_objectif", partage("label_objectif")},
        {"lien_objectif_codage", partage("lien_objectif_codage")},
        {"lien_objectif_options", partage("lien_objectif_options")},
        {"lien_caracteres_acceptables", partage("lien_caracteres_acceptables")},
        {"tf_gauche",
         QStringLiteral(u"Saisissez ici ce que vous souhaitez retrouver à la gauche de chaque information à "
                        u"coder.\r\rLe résultat de la totalité de l'information à coder de la première ligne "
                        u"est immédiatement visualisé dans la zone la plus à droite.")},
        {"tf_variable",
         QStringLiteral(
             u"Saisissez ici ce que vous souhaitez retrouver au milieu de chaque information à "
             u"coder.\r\rCette information composée de chiffres formera un nombre qui sera "
             u"incrémenté à chaque nouvelle ligne.\rVous pouvez inclure autant de zéros que vous "
             u"souhaitez en entête, par exemple 0001 pour une série de code-barres allant de 0001 "
             u"à 9999.\r\rLe contenu de la première ligne est immédiatement visualisé dans la zone "
             u"de droite.")},
        {"tf_droite",
         QStringLiteral(u"Saisissez ici ce que vous souhaitez retrouver à la droite de chaque information à "
                        u"coder.\r\rLe résultat de la totalité de l'information à coder de la première ligne "
                        u"est immédiatement visualisé dans la zone la plus à droite.")},
        {"tf_tout_premier",
         QStringLiteral(u"Visualisez ici ce que vous obtiendrez en tant qu'information à coder dans la "
                        u"première ligne du fichier de résultats.")},
        {"tf_increment",
         QStringLiteral(u"Saisissez ici le nombre à ajouter à la variable pour créer une nouvelle ligne à "
                        u"partir de la précédente.")},
        {"tf_nb_lignes",
         QStringLiteral(
             u"Saississez ici le nombre total de lignes que vous souhaitez obtenir dans le fichier "
             u"de résultats.\r\rLe contenu de la dernière ligne est immédiatement visualisé dans la "
             u"zone de droite.")},
        {"cb_memoriser_derniere_valeur",
         QStringLiteral(u"Lorsque cette case est cochée, et après chaque création d'un fichier, la valeur de "
                        u"la variable incrémentée est mémorisée en tant que que variable initiale pour la "
                        u"prochaine création.\r\rLa variable est mémorisée d'une session du logiciel à "
                        u"l'autre et il est également possible d'enregistrer l'état du logiciel, ce qui rend "
                        u"possible la tenue d'une liste incrémentée, telle par exemple qu'une liste de "
                        u"numéros de série.")},
        {"cb_arret_sur_erreur", partage("cb_arret_sur_erreur")},
        {"tf_tout_dernier",
         QStringLiteral(u"Visualisez ici ce que vous obtiendrez en tant qu'information à coder dans la "
                        u"dernière ligne du fichier de résultats.")},
        {"popup_delimiteur_final",
         QStringLiteral(u"Ce menu permet de choisir le délimiteur à insérer entre les différentes colonnes "
                        u"du fichier à obtenir.")},
        {"popup_codage_final",
         QStringLiteral(u"Ce menu permet de choisir dans quel codage le fichier de résultats va être "
                        u"créé.\n\nEn UTF-8, l'entête facultatif est constitué des trois octets EF-BB-BF.\n\n"
                        u"En UTF-16, l'entête généralement présent est constitué de deux octets FF-FE.")},
        {"popup_fin_ligne",
         QStringLiteral(
             u"Ce menu permet de choisir le caractère de fin de ligne du fichier de résultats, les "
             u"possibilités de choix dépendant du codage de ce fichier.")},
        {"popup_guillemets",
         QStringLiteral(
             u"Les guillemets qui entourent les champs sont utilisés pour insérer des "
             u"retours-chariots ou des caractères identiques au délimiteur à l'intérieur même de "
             u"ces champs.\rLe logiciel permet de choisir de les ajouter au besoin ou "
             u"systématiquement, ou de ne jamais les ajouter au risque de déclarer la ligne en "
             u"erreur s'ils apparaissent nécessaires.\rDans ce dernier cas, l'erreur est inscrite "
             u"dans le premier champ rencontré en erreur\u00A0; le nombre de champs ou de lignes en "
             u"erreur qui suivent est alors imprédictible.")},
        {"bt_colonnes_a_ajouter", partage("bt_colonnes_a_ajouter")},
        {"tf_colonnes_a_ajouter", partage("tf_colonnes_a_ajouter")},
        {"bt_creer",
         QStringLiteral(
             u"Ce bouton permet de désigner le fichier de résultats puis de lancer la génération.")},
        {"bt_annuler",
         QStringLiteral(u"Une fois la génération d'un fichier lancée, ce bouton permet d'interrompre ce "
                        u"traitement.")},
        {"bt_enregistrer_restaurer", partage("bt_enregistrer_restaurer")},
        {"bt_aide", partage("bt_aide")},
    };
    return table;
}

} // namespace veldarix::formation_creer_fichier
