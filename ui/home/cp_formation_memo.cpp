/*
 * Lays out a fixed explanation, two buttons and a link for saving and restoring the program's
 * state, and keeps no state of its own. The buttons hand over directly to the preferences
 * functions, and the link asks the main window for the previous tab. The long texts are UTF-8
 * literals, converted to QString where they are used.
 */
#include "ui/home/cp_formation_memo.hpp"

#include "foundation/preferences_fichiers.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/home/controles_accueil.hpp"
#include "ui/shell/w_main.hpp"

#include <QLabel>
#include <QPushButton>

namespace veldarix {
namespace {

// A double CR leaves a blank line between paragraphs, and the no-break spaces hold each quoted
// menu path together. Adjacent literals join with nothing between them, so a piece that stops
// inside a sentence needs its trailing space.
const char* const explication =
    "Cette fonction vous permet d'enregistrer dans un fichier l'état du logiciel, c'est à dire ses réglages "
    "courants. Il sera ensuite possible d'ouvrir ce fichier pour revenir exactement à ces réglages.\r\rPar "
    "ce moyen, vous pourrez mémoriser la façon dont vous avez obtenu un code à barres, pour contrôle "
    "ultérieur, communication à un tiers ou obtention ultérieure d'un autre code à barres comparable.\r\r"
    "Nota 1 : en mode expert, vous accéderez à cette fonction par les menus "
    "«\u00A0Fichier\u00A0:\u00A0Enregistrer\u00A0l'état\u00A0du\u00A0logiciel\u00A0sous…\u00A0» et "
    "«\u00A0Fichier\u00A0:\u00A0Restaurer\u00A0un\u00A0état\u00A0enregistré\u00A0du\u00A0logiciel…\u00A0»."
    "\r\rNota 2 : lorsque vous quittez le logiciel, les réglages courants sont automatiquement enregistrés "
    "pour être restaurés à son prochain lancement.";

// Not drawn on the pane: Event_init_formation_page hands it to the self-training walkthrough.
const char* const message_page =
    "Hors mode expert, vous n'aurez la possibilité d'enregistrer l'état du logiciel que par le menu "
    "«\u00A0Fichier\u00A0».\r\rEn mode d'autoformation, un écran dédié s'insère dans le processus pour en "
    "expliciter l'usage.";

} // namespace

cp_formation_memo::cp_formation_memo(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("cp_formation_memo"));
    resize(640, 430);
    canvas_logo_ = logo_64(this);
    // titre() enlarges the 29-pixel box about its middle when the font's line is taller: a
    // 33-pixel line gives a top of 32 instead of 34.
    label_titre_ = titre({96, 34, 524, 29}, QColor(0x99, 0x00, 0x00), this);
    label_titre_->setText(QStringLiteral("Enregistrer l'état du logiciel"));
    label_message_ = new label_centre(this);
    label_message_->setGeometry(22, 87, 598, 272);
    label_message_->Bold = true;
    label_message_->Text = QString::fromUtf8(explication);
    // The accessible name takes the text through lignes_affichables, as its line ends are bare
    // CRs.
    label_message_->setAccessibleName(lignes_affichables(label_message_->Text));
    bt_enregistrer_ =
        bouton_gras(QStringLiteral("Enregistrer l'état du logiciel sous…"), {310, 363, 310, 20}, this);
    bt_restaurer_ =
        bouton_gras(QStringLiteral("Restaurer un état enregistré du logiciel…"), {310, 390, 310, 20}, this);
    // Right-aligned, so a text that is too wide grows leftwards, away from the buttons at x 310:
    // one needing 230 pixels starts at 68 instead of 82.
    lien_revenir_ =
        lien(QStringLiteral("Revenir vers l'onglet précédent"), {82, 390, 216, 20}, Qt::AlignRight, this);
    bt_enregistrer_->setObjectName(QStringLiteral("bt_enregistrer"));
    bt_restaurer_->setObjectName(QStringLiteral("bt_restaurer"));
    lien_revenir_->setObjectName(QStringLiteral("lien_revenir"));

    setTabOrder(bt_enregistrer_, bt_restaurer_);
    connect(bt_enregistrer_, &QPushButton::clicked, this, [] { preferences::exporte_fichier_etat(); });
    connect(bt_restaurer_, &QPushButton::clicked, this, [] { preferences::choisit_importe_fichier_etat(); });
    // Nothing is captured; the pane serves as context, so the connection ends with it.
    connect(lien_revenir_, &label_lien::Action, this, [] {
        if (shell::w_main* fenetre = shell::w_main::courante()) {
            fenetre->montrer(fenetre->contenu_onglet_precedent, 1);
        }
    });
}

void cp_formation_memo::Event_init_formation_page(QString& message, QString&) {
    message = QString::fromUtf8(message_page);
}

} // namespace veldarix
