/*
 * Holds the French wording of the home pane and selects from it by stage number. stade fills a
 * fresh structure, and whatever a stage leaves unset carries over from the stage shown before it.
 * message_page_accueil stands apart from the stages and depends on no number.
 */
#include "ui/home/regles/stades_accueil.hpp"

namespace veldarix::accueil {
namespace {

// Some of these texts break their lines with \r and others with \n, so code that displays or
// measures a message has to accept both.
const char* const bienvenue =
    "Ce logiciel propose deux modes de fonctionnement.\r\rUn mode d'autoformation, qui vous aidera à le "
    "découvrir et à l'utiliser au mieux. Ce mode est facile et pleinement opérationnel, nous le recommandons "
    "fortement pour vos premiers pas.\r\rUn mode expert, que vous préférerez probablement dans un second "
    "temps.\r\rVous pourrez choisir entre ces deux modes à tout moment.\r\r";

// The sentence is cut in two here so that stade can insert the product name and version; the
// trailing space belongs to the join.
const char* const avant_version =
    "Avant ce choix, si vous réalisez une mise à jour depuis une version antérieure à la version ";

const char* const apres_version =
    ", nous vous conseillons de cliquer le lien «\u00A0Version\u00A05\u00A0» pour prendre connaissance des "
    "différences avec les versions antérieures.";

const char* const notes_version_5 =
    "La version 5 de Veldarix l'adapte aux évolutions récentes ou prévisibles du système MacOS :\n- le mode "
    "64 bits, que la version 10.14 «\u00A0Mojave\u00A0» de septembre 2018 sera la dernière à ne pas "
    "exiger\u00A0;\n- l'affichage à haute résolution sur les écrans qui l'autorisent.\n\nElle apporte "
    "également de nouvelles fonctionnalités\u00A0:\n- une fonction de gestion des polices code-barres qui "
    "permet de les installer ou de les désinstaller automatiquement ou non et d'en visualiser le "
    "statut\u00A0;\n- une fonction «\u00A0serveur\u00A0» qui permet d'intégrer la transcription code-barres "
    "à un autre logiciel, tel qu'Excel, OpenOffice ou LibreOffice pour lesquels des exemples sont fournis.";

const char* const mode_autoformation =
    "Ce mode met à votre disposition une seconde fenêtre pour naviguer dans le logiciel et obtenir toutes "
    "explications sur chacune de ses fonctions.\r\rIl peut être être délaissé en fermant sa fenêtre et "
    "retrouvé par le menu «\u00A0Aide\u00A0:\u00A0Mode\u00A0d'autoformation\u00A0».";

const char* const mode_expert =
    "Dans ce mode, vous naviguerez entre les différents écrans par les onglets, les menus ou les liens que "
    "vous trouverez dans les onglets.\r\rVous pouvez à tout moment revenir en mode d'autoformation en "
    "sélectionnant le menu «\u00A0Aide\u00A0:\u00A0Mode\u00A0d'autoformation\u00A0».";

} // namespace

stade_accueil stade(std::int64_t n, const QString& version) {
    stade_accueil s;
    switch (n) {
    case 0:
        s.titre = QStringLiteral("Bienvenue dans Veldarix");
        // For version "6.1" the middle of the sentence reads "antérieure à la version Veldarix
        // 6.1, nous vous conseillons".
        s.message = QString::fromUtf8(bienvenue) + QString::fromUtf8(avant_version) +
                    QStringLiteral("Veldarix ") + version + QString::fromUtf8(apres_version);
        s.lien_version_5 = true;
        // The two mode buttons and OK exclude each other: stages 0 and 1 ask for a choice, stages
        // 2 and 3 ask for a confirmation of it.
        s.boutons_formation_expert = true;
        s.bt_ok = false;
        s.supplement_hauteur_message = 50;
        break;
    case 1:
        s.titre = QStringLiteral("Bienvenue dans\nla nouvelle version de Veldarix");
        s.message = QString::fromUtf8(notes_version_5);
        s.lien_version_5 = false;
        s.boutons_formation_expert = true;
        s.bt_ok = false;
        // An explicit 0 takes back the 50 that another stage may have set; left unset, the extra
        // height would remain.
        s.supplement_hauteur_message = 0;
        // Stage 1 alone turns the font links on; 2 and 3 turn them off, and 0 leaves them as they
        // are.
        s.liens_polices = true;
        break;
    case 2:
    case 3:
        // Both confirmations set the controls identically and differ only in title and message, so
        // a change to one mode's layout here changes the other's too.
        s.titre = n == 2 ? QStringLiteral("Bienvenue dans\rle mode d'autoformation de Veldarix")
                         : QStringLiteral("Bienvenue dans\rle mode expert de Veldarix");
        s.message = QString::fromUtf8(n == 2 ? mode_autoformation : mode_expert);
        s.lien_version_5 = false;
        s.boutons_formation_expert = false;
        s.bt_ok = true;
        s.supplement_hauteur_message = 50;
        s.liens_polices = false;
        break;
    default:
        break;
    }
    return s;
}

QString message_page_accueil() {
    return QStringLiteral(
        "Choisissez ce que vous voulez faire dans le menu de cette fenêtre «\u00A0Autoformation\u00A0» "
        "ou fermez la pour travailler en mode «\u00A0expert\u00A0»\u00A0!");
}

} // namespace veldarix::accueil
