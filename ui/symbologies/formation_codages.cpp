// The walkthrough of the chooser and options panes, texts byte for byte; a message made of two texts
// puts two native line ends between them.
#include "ui/symbologies/formation_codages.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix::objectif {
namespace {

// The closing sentence of the steps of the links to other panes.
QString acces_onglets() {
    // Appended after two line ends to the steps of links that open another pane. Links that open a
    // note or the documentation, such as lien_caracteres_acceptables and lien_web, go without it,
    // since no tab leads there.
    return QStringLiteral(
        "Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des onglets.");
}

// The step of the help button, the same in both panes.
QString aide_bouton() {
    // The list is broken with bare \r, as in most texts here, while a few others use \n. Nothing
    // in etapes converts them, so whatever displays the messages has to accept both.
    return QStringLiteral(
        "Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la compréhension "
        "de cet écran :\r- cette fenêtre d'autoformation ;\r- l'aide contextuelle en fonction de la position "
        "du curseur ;\r- la documentation en ligne.");
}

// Short form of a step, used to write the tables below. It lives only for the duration of the call
// to etapes, which copies it into an etape_formation. Entries are filled by position, so
// reordering the fields would put texts in the wrong place.
struct etape_source {
    // Object name of the control that the step explains. It is an identifier and not a text for
    // the user, so it must not be translated or reworded.
    const char* controle;
    // A QString and not a literal pointer, because several messages are put together at run time
    // from a text, the line ends and the closing sentence.
    QString message;
    // The default lets an entry stop after its message. Of all the steps in both tables, only
    // lien_web gives an address.
    const char* url = "";
};

// Keeps the order of the table and does not merge repeated names: the two cb_controle entries give
// two separate steps on the same box. An empty table would give an empty list.
std::vector<etape_formation> etapes(std::initializer_list<etape_source> sources) {
    std::vector<etape_formation> liste;
    for (const etape_source& e : sources) {
        // Converts the two char pointers as UTF-8 and copies the message, which is cheap because
        // QString shares its data. A step without an address gets an empty string, so callers need
        // no null test.
        liste.push_back({QString::fromUtf8(e.controle), e.message, QString::fromUtf8(e.url)});
    }
    return liste;
}

} // namespace

QString message_page_codage() {
    // Paragraphs are separated by \r\r here, while message_page_options uses \n\n. Code that
    // measures or splits these messages cannot count on a single kind of line end.
    return QStringLiteral(
        "Cet écran permet de choisir le «\u00A0codage\u00A0» des symboles à obtenir, autrement dit la "
        "«\u00A0langue\u00A0» dans laquelle l'information à coder doit être exprimée.\r\rDe nombreux codages "
        "ont été inventés, mais, en pratique, seuls quelques-uns sont utilisés.\r\rUn même codage peut être "
        "connu sous plusieurs noms différents, certains de ces noms limitant le domaine d'emploi du codage "
        "d'origine pour répondre à un besoin particulier.");
}

// Steps of the chooser pane, in the order in which they are listed. Each name is that of a member
// of csp_objectif_codage without its final underscore, for example "bt_surf" for bt_surf_, which
// makes it easy to check the table against the class when a control is added or renamed.
std::vector<etape_formation> etapes_codage() {
    // Computed at run time because native line ends depend on the platform. The message of
    // lien_objectif_options therefore mixes two kinds: \r\r inside its first text, then two native
    // ends, then the closing sentence.
    const QString deux_fins = bibliotheque::eol(2);
    const QString acces_par_onglets = acces_onglets();
    const QString aide = aide_bouton();
    // The entries are temporaries that last until the call returns, which is long enough since
    // etapes copies what it keeps. The address given to lien_web is a relative path with an
    // anchor, so it needs a base from whoever opens it.
    return etapes({
        {"bt_codage",
         QStringLiteral("Ce menu permet de choisir le codage par quatre méthodes :\r- par nom\u00A0;\r- par "
                        "famille\u00A0;\r- par usage\u00A0;\r- par mot-clef.")},
        {"tf_codage", QStringLiteral("Ce champ affiche le nom du codage actuellement sélectionné.")},
        {"bt_surf", QStringLiteral("Ce bouton permet de choisir le codage nom après nom.")},
        {"lien_objectif_options",
         QStringLiteral("Ce lien mène à l'écran qui vous permet de choisir les options de transcription en "
                        "fonction du codage choisi.\r\rVous devriez toujours passer par cet écran après "
                        "changement de codage pour vous assurer de ces options.") +
             deux_fins + acces_par_onglets},
        {"image_exemple",
         QStringLiteral("Ce champ affiche un exemple de symbole obtenu selon le codage sélectionné.")},
        {"label_legende", QStringLiteral("Ce champ précise les limites de l'exemple du dessus.")},
        {"ta_usage", QStringLiteral("Ce champ détaille les usages du codage sélectionné.")},
        {"ta_contenu", QStringLiteral("Ce champ détaille le nombre et les types des caractères qui pourront "
                                      "être mémorisés par un symbole obtenu selon le codage sélectionné.")},
        {"lien_web",
         QStringLiteral("Ce lien amène à la page de la documentation dédiée au codage sélectionné."),
         "utiliser/codages.html#codages_veldarix"},
        {"bt_aide", aide},
    });
}

QString message_page_options() {
    // Reaches the page through Event_init_formation_page of the options pane. The last sentence
    // describes what maj_f_symbologie does on screen, so a change in the rule that decides which
    // options appear would have to be reflected in this text as well.
    return QStringLiteral(
        "Cet écran permet de mettre en œuvre des options de transcription propres à de nombreux codages, "
        "telles qu'ajout de réserves d'initialisation\u00A0ou de caractère de contrôle, ainsi que d'autres "
        "options spécifiques à un codage particulier."
        "\n\n"
        "Ces options ne sont proposées que lorsqu'elles ne sont ni interdites ni obligatoires dans le codage "
        "courant.");
}

// Steps of the options pane. The names must equal the object names set in the constructor of
// csp_objectif_options_1D, including those in its table of links, because
// Event_init_formation_controles looks them up with findChild. The list does not depend on the
// current symbology: it also holds steps for controls that are hidden at the time, such as
// popup_pzn when the symbology has no PZN choice.
std::vector<etape_formation> etapes_options() {
    const QString deux_fins = bibliotheque::eol(2);
    // Shared by six steps: the link back to the chooser and the five links to the transcription
    // panes.
    const QString acces_par_onglets = acces_onglets();
    // Last step of the list, as in the chooser pane, under the same object name "bt_aide" in both.
    const QString aide = aide_bouton();
    // The two cb_controle entries form one explanation cut in two: the first ends with ".../..."
    // and the second opens with it, so they have to stay next to each other and in this order. In
    // the Codabar step, the sixteen possibilities are the four start letters times the four stop
    // letters, 4 x 4 = 16; the figure would have to follow any change in the letters offered.
    return etapes({
        {"label_objectif",
         QStringLiteral("Cette zone détaille les objectifs qui seront respectés par les nouvelles "
                        "transcriptions\u00A0:\r- codage\u00A0;\r- options de transcription.")},
        {"lien_objectif_codage",
         QStringLiteral(
             "Ce lien mène à l'écran permettant de choisir un codage en fonction de caractéristiques "
             "détaillées :\r- usage ;\r- information à mémoriser ;\r- représentation graphique.") +
             deux_fins + acces_par_onglets},
        {"lien_caracteres_acceptables",
         QStringLiteral("Ce lien renseigne sur le nombre et les types de caractères autorisés pour composer "
                        "l'information à coder et sur la manière de saisir des caractères non affichables.")},
        {"cb_reserves",
         QStringLiteral(
             "Les réserves d'initialisation sont des zones blanches à gauche et à droite du code-barres qui "
             "indiquent au lecteur où commencer et où finir une tentative de lecture.\r\rCocher cette case "
             "assure que des réserves de largeur standardisée minimale seront ajoutées. Cette option est "
             "hautement recommandée, mais, dans certains codages, elle ajoute des signes normalisés à la "
             "légende. La décocher exige de prévoir les réserves dans la mise en page, par exemple en "
             "centrant le code-barres dans une zone blanche de largeur suffisante.")},
        {"cb_controle",
         QStringLiteral(
             "Un caractère de contrôle est un caractère calculé sur l'information à coder puis ajouté à "
             "cette information pour augmenter la sécurité de son transfert.\rSelon le codage, ce caractère "
             "de contrôle est :\r- impossible\u00A0;\r- optionnel et visible\u00A0;\r- obligatoire et "
             "visible ;\r- obligatoire et masqué.\r\rLorsqu'il est optionnel et visible, il ne sera vérifié "
             "à la lecture que si le lecteur est paramétré pour cela, avant d'être ou non transmis. Cette "
             "case n'est affichée que dans ce cas.\u00A0\u00A0\u00A0.../...")},
        {"cb_controle",
         QStringLiteral(".../...\rLorsqu'il est obligatoire et visible\u00A0:\r- s'il est présent dans "
                        "l'information à coder, il sera vérifié par ce logiciel ;\r- s'il n'est pas présent, "
                        "il sera automatiquement calculé et ajouté par ce logiciel.\rÀ la lecture, il sera "
                        "systématiquement vérifié avant d'être ou non transmis selon paramétrage du "
                        "lecteur.\r\rLorsqu'il est obligatoire et masqué, il sera automatiquement calculé et "
                        "ajouté par ce logiciel. À la lecture, il sera vérifié mais jamais transmis.")},
        {"popup_pzn",
         QStringLiteral(
             "Ce menu permet de choisir le type de code-barres PZN à réaliser :\r- PZN7, composé de 7 "
             "chiffres dont un caractère de contrôle ;\r- PZN8, composé de 8 chiffres dont un caractère de "
             "contrôle.\r\rLe nouveau codage PZN8 s'impose à compter du 1er janvier 2013. Pour obtenir un "
             "nombre PZN8 à partir d'un nombre PZN7, ajouter simplement un zéro à gauche du nombre PZN7.")},
        {"popup_start_stop",
         QStringLiteral("Dans les codages Code 39 et Codabar, ce menu permet de choisir des caractères start "
                        "et stop légendés ou non.\n\nCe choix n'a pas de conséquence si une police "
                        "code-barres non légendée est utilisée.")},
        {"popup_start_stop_codabar",
         QStringLiteral(
             "Dans le codage Codabar, ce menu permet de choisir les caractères de start et de stop entre A, "
             "B, C ou D.\r\rSelon le paramétrage du lecteur, ces caractères seront transmis ou non, ce qui "
             "permet d'enrichir la valeur transmise de seize possibilités.")},
        {"popup_isbn",
         QStringLiteral(
             "Le codage ISBN exige que le code-barres commence par 978 ou 979.\r\rCe menu permet de choisir "
             "l'une de ces deux valeurs pour l'ajouter automatiquement si l'information à coder ne comporte "
             "que 9 ou 10 chiffres.\r\rIl permet également d'obliger à la saisie de l'entête ; dans ce cas, "
             "l'information à coder doit commencer par 978 ou 979 et être suivie de 9 ou 10 chiffres.")},
        {"popup_fins_ligne",
         QStringLiteral(
             "Ce menu répond simultanément à deux questions\u00A0:\n- les caractères de fin de ligne "
             "sont-ils autorisés dans l'information à coder\u00A0?\n- par quel(s) caractère(s) ascii "
             "doivent-ils être représentés dans le code barres ?\n\nLes réponses ne sont valables que pour "
             "les fonctions «\u00A0créer\u00A0un\u00A0code\u00A0barres\u00A0» et "
             "«\u00A0transcrire\u00A0une\u00A0colonne\u00A0», les "
             "autres fonctions imposant une logique différente.")},
        {"lien_comprendre_fins_ligne",
         QStringLiteral("Ce lien donne accès à une explication détaillée du choix des fins de ligne dans les "
                        "codages qui les acceptent.")},
        {"lien_creer_unit",
         QStringLiteral("Ce lien mène à l'écran permettant d'obtenir des code-barres de façon unitaire, de "
                        "les dimensionner en fonction de la résolution d'impression, puis de les transférer "
                        "dans une mise en page sous forme de texte pur ou formatté.") +
             deux_fins + acces_par_onglets},
        {"lien_transcrire_colonne",
         QStringLiteral("Ce lien mène à l'écran permettant de transcrire en quelques clics toute une colonne "
                        "d'un tableur, en vue d'un publipostage, d'une mise en page automatique ou d'une "
                        "impression variable.") +
             deux_fins + acces_par_onglets},
        {"lien_transcrire_fichier",
         QStringLiteral("Ce lien mène à l'écran permettant d'enrichir un fichier existant d'une nouvelle "
                        "colonne de code-barres.\r\rCe fichier devra mémoriser à l'origine une table "
                        "comportant une colonne de données à coder. Un fichier de ce type est utilisable "
                        "pour un publipostage, une mise en page automatique ou une impression variable.") +
             deux_fins + acces_par_onglets},
        {"lien_creer_fichier",
         QStringLiteral("Ce lien mène à l'écran permettant de générer un fichier composé d'une suite de "
                        "code-barres incrémentés.\n\nCe fichier pourra servir de données pour un "
                        "publipostage, une mise en page automatique ou une impression variable.") +
             deux_fins + acces_par_onglets},
        {"lien_transcrire_autre",
         QStringLiteral(
             "Ce lien mène à l'écran permettant de paramétrer la fonction serveur de Veldarix. Cette "
             "fonction est susceptible d'apporter une fonction de transcription code-barres à un logiciel "
             "extérieur intervenant en tant que client, après adaptation de ce logiciel extérieur.") +
             deux_fins + acces_par_onglets},
        {"bt_aide", aide},
    });
}

} // namespace veldarix::objectif
