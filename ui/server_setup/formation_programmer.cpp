// The self-training walkthrough of the client programming pane: what the pane is for, then one step
// per control, which is also the control's context help.

#include "ui/server_setup/cp_serveur_programmer.hpp"

#include "ui/common/champs_numeriques.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/popup_menu_propre.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace veldarix::serveur_programmer {

void cp_serveur_programmer::Event_init_formation_page(QString& message, QString&) {
    message = QStringLiteral(
        u"Cet écran est destiné aux informaticiens souhaitant programmer un logiciel-client de la fonction "
        u"serveur de Veldarix.\n\nIl fournit\u00A0:\n-\u00A0des exemples de fichiers d'instruction et de "
        u"paramètres de lignes de commande\u00A0;\n-\u00A0des chemins de fichiers et de dossiers \u00A0;\n- "
        u"une documentation technique de développement\u00A0;\n- des exemples de solutions obtenues avec des "
        u"logiciels standard.");
}

// Makes one registration per control, in the order of the statements. The control pointers are
// read at the moment of each call, so this has to run after the pane has built its controls. A
// control added to the pane gets no help text from here until it has its own call below.
void cp_serveur_programmer::Event_init_formation_controles() {
    // Takes a QWidget* so that group boxes, labels, links, fields and buttons can all be passed
    // alike. A call with two arguments leaves url as an empty text. The lambda captures this and
    // is used only while the method runs, so the capture cannot outlive the pane.
    const auto etape = [this](QWidget* controle, const QString& message, const QString& url = {}) {
        // The fourth argument is null for every step of this pane; a step that needs another value
        // has to call ajout_controle_formation itself.
        ajout_controle_formation(controle, message, url, nullptr);
    };
    // This step explains the whole group box before its details: the inputs shape the content of
    // the examples, and the client number also shapes the path of the results file, a point that
    // the step of tf_numero_client_ takes up again.
    etape(
        gb_obtention_,
        QStringLiteral(
            u"Les saisies de cette zone détermineront, en fonction entre autres des réglages courants de "
            u"Veldarix :\n- le contenu des exemples de fichiers d'instructions ou de paramètres de ligne de "
            u"commande, tels que le logiciel-client doit les générer avant de les communiquer à Veldarix "
            u";\n- le chemin du fichier de résultats, qui dépendra du numéro de process-client choisi."));
    // The two bullets, encoding and options, match the two links explained next. The last
    // paragraph states a rule of the server: a transcription takes its orders from the
    // instructions that started it and leaves the operator's settings unchanged.
    etape(
        label_objectif_,
        QStringLiteral(
            u"Cette zone détaille les objectifs qui seront introduits dans la partie paramètres des exemples "
            u"que vous obtiendrez\u00A0:\n- codage des code-barres\u00A0;\n- options de transcription.\n\n"
            u"Introduits dans les instructions, ces paramètres affranchissent une transcription par le "
            u"serveur des réglages courants de Veldarix\u00A0: une transcription par le serveur ne prend ses "
            u"ordres que des instructions qui l'ont lancée, et ne modifie jamais les réglages de l'interface "
            u"opérateur."));
    etape(lien_objectif_codage_,
          QStringLiteral(
              u"Ce lien mène à l'écran permettant de choisir un codage en fonction de caractéristiques "
              u"détaillées :\r- usage ;\r- information à mémoriser ;\r- représentation graphique."));
    // The adjacent literals are joined into one text before the program runs, with nothing put
    // between them. The space that ends a piece is therefore part of the sentence, and without it
    // two words would run together.
    etape(lien_objectif_options_,
          QStringLiteral(u"Ce lien mène à l'écran permettant de mettre en œuvre des options de "
                         u"transcription, telles qu'ajout de réserves d'initialisation\u00A0ou de caractère "
                         u"de contrôle, ainsi que d'autres options spécifiques à un codage particulier."));
    // Characters that cannot be typed come up again at ta_info_a_coder_, which gives the § syntax
    // itself; the two texts have to agree.
    etape(
        lien_caracteres_acceptables_,
        QStringLiteral(u"Ce lien renseigne sur le nombre et les types de caractères autorisés pour composer "
                       u"l'information à coder et sur la manière de saisir des caractères non affichables."));
    // The address is relative: a page, then an anchor after the #. The anchor has to exist in the
    // online page; with an unknown one a browser still opens the page, but not at the passage
    // meant.
    etape(tf_numero_client_,
          QStringLiteral(
              u"Ce numéro de process-client sera intégré aux instructions pour composer le nom du fichier de "
              u"résultats, différentiant ainsi chaque client et chaque process d'un même client."),
          QStringLiteral("utiliser/serveur.html#numero_process"));
    // A line break typed in the field separates two data, while §10 or §13 puts a break inside
    // one. For a command line, element_donnee turns each data line into one word: "A B" becomes
    // "A§32B", and a typed "AB§10CD" stays as it is because § is kept.
    etape(ta_info_a_coder_,
          QStringLiteral(u"Saisissez dans cette zone l'information ou les informations à coder (une par "
                         u"ligne) que vous souhaitez obtenir dans l' exemple que vous obtiendrez.\n\nPour "
                         u"introduire une fin de ligne dans une information à coder, utilisez la syntaxe §10 "
                         u"ou §13 ou §13§10.\n\nPour introduire un espace dans une information à coder à "
                         u"transmettre par ligne de commande, utilisez la syntaxe §32."));
    // The byte-order marks are paired with their byte orders as they are: FF-FE little-endian.
    etape(
        popup_encodage_,
        QStringLiteral(
            u"Ce menu permet de choisir\u00A0:\n- l'encodage interne des fichiers obtenus en tant "
            u"qu'exemples\u00A0;\n- l'encodage interne spécifié par les lignes de commande\u00A0;\nqui "
            u"détermineront chacun l'encodage interne des résultats obtenus.\n\nEn UTF-8, l'entête "
            u"facultatif est constitué des trois octets EF-BB-BF.\n\nEn UTF-16, l'entête généralement "
            u"présent est constitué de deux octets FF-FE ou FE-FF selon l'ordre LittleEndian ou BigEndian."));
    // The encoding chosen at the previous step decides which rows can be picked: the menu of
    // popup_fin_ligne_exemple disables those that fin_ligne_permise refuses for that encoding.
    etape(popup_fin_ligne_,
          QStringLiteral(
              u"Ce menu permet de choisir :\n- le caractère de fin de ligne des fichiers obtenus en tant "
              u"qu'exemples ;\n- le caractère de fin de ligne spécifié par les lignes de commande ;\nqui "
              u"détermineront chacun le caractère de fin de ligne des résultats obtenus."));
    // The text promises parameters to add to a command line, not a complete line, in keeping with
    // ligne_transcription and ligne_fichier, which leave out the executable's path. The programmer
    // can get that path from the menu of bt_obtenir_autres_.
    etape(bt_obtenir_exemples_,
          QStringLiteral(u"Ce menu permet d'obtenir\u00A0:\n- soit , sur disque, un exemple de fichier "
                         u"d'instructions\u00A0;\n- soit, dans le presse-papier, des exemples de paramètres "
                         u"à joindre à une ligne de commande ;\n- soit, dans le presse-papier, le chemin du "
                         u"fichiers de résultats\u00A0;\n- soit, dans le presse-papier, le seul paramètre de "
                         u"transcription\u00A0;\nchacun correspondant précisément aux saisies précédentes."));
    // Several steps point into the same page and differ by their anchor alone, so a renamed page
    // has to be changed in each of them.
    etape(bt_programmer_,
          QStringLiteral(u"Ce menu donne accès à tout ce qu'il faut savoir pour programmer un "
                         u"logiciel-client.\n\nCette documentation en ligne inclut les plus récents retours "
                         u"d'expérience.\n\nMerci de la consulter."),
          QStringLiteral("utiliser/serveur.html#sommaire"));
    // The paths offered here are described as independent of the pane's inputs, whereas those of
    // bt_obtenir_exemples_ follow the inputs exactly.
    etape(bt_obtenir_autres_,
          QStringLiteral(u"Ce menu transfère dans le presse-papiers\u00A0:\n- les chemins invariables des "
                         u"principaux sous-dossiers du serveur Veldarix\u00A0;\n- le chemin de l'exécutable "
                         u"Veldarix ou ceux permettant de rendre ce chemin invariant et dont l'usage est "
                         u"conseillé\u00A0;\n- le chemin de n'importe quel fichier ou dossier situé sur le "
                         u"disque ou dans le réseau local, qu'il suffira de désigner."));
    // The text limits the effect to launches that come after the box is ticked; it has to change
    // if the option ever acts on the current one.
    etape(cb_afficher_ligne_commande_,
          QStringLiteral(u"Lorsque cette case est cochée, une fenêtre affichera systématiquement à chaque "
                         u"lancement suivant, qu'il soit pour exécution permanente ou instantanée :\n- la "
                         u"ligne de commande reçue par Veldarix ;\n- l'interprétation que fait Veldarix des "
                         u"éventuels paramètres associés à cette ligne.\n\nCette option est conseillée en "
                         u"première phase de mise au point d'un lancement par ligne de commande."));
    // These pieces carry no u prefix, yet the result is the same UTF-16 text, because
    // QStringLiteral adds the prefix itself.
    etape(lien_exemples_evaluation_,
          QStringLiteral(
              "Ce lien amène sur des logiciel-clients disponibles pour évaluation rapide ou en tant "
              "qu'exemples de développement.\n\nPour une démonstration complète de la fonction serveur "
              "de Veldarix, nous vous recommandons l'un de ces logiciels-clients : libres d'usage, ils "
              "sont fournis avec leurs sources et en exécutables pour Windows, Mac et Linux."),
          QStringLiteral("utiliser/serveur.html#exemples"));
    // The text warns that the link may write to the disk, since missing folders are created before
    // they are opened.
    etape(lien_dossiers_,
          QStringLiteral(
              "Ce lien créera les dossiers du serveur s'ils ne sont pas déjà créés, puis les "
              "ouvrira.\n\nCes dossiers sont :\n- le dossier « chaud » des fichiers d'instructions, "
              "qui peuvent aussi être transmises par ligne de commande ;\n- le dossier des fichiers de "
              "résultats, qui peuvent aussi être obtenus dans le presse-papiers ou dans la sortie "
              "standard ;\n- le dossier des erreurs, qui reçoit les fichiers d'instructions "
              "fautifs.\n\nDes fichiers suffixés « .path_xx » y sont aussi créés pour donner le chemin "
              "de l'exécutable Veldarix."),
          QStringLiteral("utiliser/serveur.html#dossier_server"));
    // Without an anchor, the address leads to the top of the page whose sections the other steps
    // point to.
    etape(lien_serveur_documentation_,
          QStringLiteral(u"Ce lien ouvrira la documentation en ligne du serveur Veldarix dans votre "
                         u"navigateur Internet habituel."),
          QStringLiteral("utiliser/serveur.html"));
    etape(lien_revenir_,
          QStringLiteral(
              u"Ce lien permet de quitter cet écran pour revenir vers l'onglet précédemment affiché"));
    // The three aids listed are the first three rows of the menu built by gere_bouton_aide. Its
    // re-centring row is left out here because it appears on two other panes only.
    etape(bt_aide_,
          QStringLiteral(
              u"Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la "
              u"compréhension de cet écran :\r- cette fenêtre d'autoformation ;\r- l'aide contextuelle en "
              u"fonction de la position du curseur ;\r- la documentation en ligne."));
}

} // namespace veldarix::serveur_programmer
