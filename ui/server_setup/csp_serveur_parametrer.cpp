// The server settings pane: its controls, the launch mode and report type saved in the server
// settings file, the refusal of the instant row, the links and the self-training steps.

#include "ui/server_setup/csp_serveur_parametrer.hpp"

#include "app/lancement.hpp"
#include "foundation/bibliotheque_debug.hpp"
#include "foundation/globales_generiques.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/server_setup/reglages_serveur_volets.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/w_main.hpp"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace veldarix::serveur_programmer {
namespace {

using app::enum_lancement;

// The launch modes of the rows of the launch pop-up; the last row is refused.
constexpr std::array modes_lancement{enum_lancement::toutes_fonctions, enum_lancement::previsualisation,
                                     enum_lancement::serveur_seul};

// Plain text format keeps the label from guessing that a text with tags is rich text. The parent
// given here owns the label and deletes it.
QLabel* etiquette(const QString& nom, const QString& texte, const QRect& place, int taille, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setFont(police_interface(taille, true));
    return l;
}

label_lien* lien(const QString& nom, const QString& texte, const QRect& place, Qt::Alignment alignement,
                 QWidget* parent) {
    return habille_lien(new label_lien(parent), nom, texte, place, alignement);
}

// A pop-up that the wheel does not turn while it has no focus: each change is saved at once.
class popup_reglage : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    // An ignored event goes on to the parent widget, so turning the wheel over the pop-up can
    // still scroll what lies around it instead of changing and saving a setting.
    void wheelEvent(QWheelEvent* event) override {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};

QComboBox* popup(const QString& nom, const QRect& place, QWidget* parent) {
    auto* p = new popup_reglage(parent);
    p->setObjectName(nom);
    p->setGeometry(place);
    // The rows are long: the regular face lets the longest show whole.
    p->setFont(police_interface(13, false));
    // StrongFocus takes the focus by Tab or click but not by the wheel. With the wheel policy
    // usual for a QComboBox, the first turn would give the focus and the test in wheelEvent would
    // then let it through.
    p->setFocusPolicy(Qt::StrongFocus);
    return p;
}

// The row of a launch mode: a mode never stored (0) counts as the full interface; -1 for a mode no row
// stands for.
int rang_du_lancement(enum_lancement mode) {
    if (mode == enum_lancement::aucun)
        return 0;
    // The row is the position in modes_lancement: serveur_seul is third and gives 2. The result is
    // therefore 0 to 2 or -1, never 3, the row of the instant mode.
    const auto trouve = std::find(modes_lancement.begin(), modes_lancement.end(), mode);
    return trouve == modes_lancement.end() ? -1 : static_cast<int>(trouve - modes_lancement.begin());
}

// Existence is tested first, so that w_formation() is not called merely to learn that there is no
// training window.
bool formation_visible() {
    return shell::w_formation_existe() && shell::w_formation().fenetre().isVisible();
}

void explique(const QStringList& textes) {
    w_alerte::instance().message(textes.join(QStringLiteral("\n\n")));
}

} // namespace

// The order matters: controls are created, then the pop-ups filled from the stored settings, then
// the signals connected, so that filling cannot be taken for a user's choice. The controls are
// children of the pane and are deleted with it.
csp_serveur_parametrer::csp_serveur_parametrer(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("csp_serveur_parametrer"));
    // Places are absolute and no layout manages them. The full-width controls start at 12 and are
    // 616 wide, which leaves 12 on the right of 640; a change of the pane's width means changing
    // these rectangles too.
    resize(640, 400);
    label_titre_ = cree_label_titre(QStringLiteral("Transcrire depuis un autre logiciel"), this);
    label_titre_->setGeometry(12, 4, 616, 34);

    lien_1_a_quoi_ca_sert_ =
        lien(QStringLiteral("lien_1_a_quoi_ca_sert"), QStringLiteral(u"Un serveur ? À quoi ça sert ?"),
             {40, 48, 260, 22}, Qt::AlignLeft, this);
    lien_2_comment_ca_fonctionne_ = lien(QStringLiteral("lien_2_comment_ca_fonctionne"),
                                         QStringLiteral(u"Comment ce serveur fonctionne-t-il ?"),
                                         {330, 48, 280, 22}, Qt::AlignRight, this);
    lien_3_comment_aller_plus_ =
        lien(QStringLiteral("lien_3_comment_aller_plus"), QStringLiteral(u"Comment aller plus loin\u00A0?"),
             {190, 76, 260, 22}, Qt::AlignHCenter, this);
    // Centred on the width the link really has once dressed, which may differ from the rectangle
    // asked for. A width of 260 gives (640 - 260) / 2 = 190, the requested place; a width of 200
    // would give 220.
    lien_3_comment_aller_plus_->move((width() - lien_3_comment_aller_plus_->width()) / 2,
                                     lien_3_comment_aller_plus_->y());

    Rectangle1_ = new QFrame(this);
    Rectangle1_->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1_->setGeometry(12, 110, 616, 4);
    Rectangle1_->setAutoFillBackground(true);
    QPalette gris = Rectangle1_->palette();
    gris.setColor(QPalette::Window, QColor(100, 100, 100));
    Rectangle1_->setPalette(gris);

    label_sous_titre_ =
        etiquette(QStringLiteral("label_sous_titre"), QStringLiteral(u"Paramétrer la fonction serveur"),
                  {12, 124, 616, 26}, 18, this);
    label_prochain_lancement_ =
        etiquette(QStringLiteral("label_prochain_lancement"),
                  QStringLiteral(u"Aux prochains lancements de Veldarix, l’exécuter\u00A0:"),
                  {12, 160, 616, 22}, 13, this);
    popup_prochain_lancement_ = popup(QStringLiteral("popup_prochain_lancement"), {12, 186, 616, 26}, this);
    // A pop-up has no caption of its own, so a screen reader is given the text of the label above
    // it. Reading it from the label keeps the two the same.
    popup_prochain_lancement_->setAccessibleName(label_prochain_lancement_->text());
    label_erreur_hors_resultat_ = etiquette(
        QStringLiteral("label_erreur_hors_resultat"),
        QStringLiteral(u"En cas d'erreur du serveur ne pouvant pas être reportée dans les résultats\u00A0:"),
        {12, 226, 616, 22}, 13, this);
    popup_erreur_hors_transcription_ =
        popup(QStringLiteral("popup_erreur_hors_transcription"), {12, 252, 616, 26}, this);
    popup_erreur_hors_transcription_->setAccessibleName(label_erreur_hors_resultat_->text());

    lien_w_erreur_ = lien(QStringLiteral("lien_w_erreur"), QStringLiteral(u"Historique des erreurs"),
                          {12, 296, 250, 22}, Qt::AlignLeft, this);
    lien_dossiers_ = lien(QStringLiteral("lien_dossiers"), QStringLiteral(u"Dossiers du serveur"),
                          {12, 328, 250, 22}, Qt::AlignLeft, this);
    // The right-aligned links end where the pop-ups do: 288 + 340 = 628 here and 328 + 300 = 628
    // for the client link, as 12 + 616 for the pop-ups.
    lien_serveur_documentation_ = lien(QStringLiteral("lien_serveur_documentation"),
                                       QStringLiteral(u"Documentation en ligne de la fonction serveur"),
                                       {288, 328, 340, 22}, Qt::AlignRight, this);
    bt_aide_ = new QPushButton(QStringLiteral("Aide"), this);
    bt_aide_->setObjectName(QStringLiteral("bt_aide"));
    bt_aide_->setGeometry(12, 364, 77, 24);
    bt_aide_->setFont(police_interface(13, true));
    // In a dialog, an auto-default button could be triggered by Enter while the user is in another
    // control.
    bt_aide_->setAutoDefault(false);
    lien_programmer_un_client_ =
        lien(QStringLiteral("lien_programmer_un_client"), QStringLiteral(u"Programmer un client du serveur"),
             {328, 366, 300, 22}, Qt::AlignRight, this);

    // Both must run before the connections below, and once each, since they append their rows to
    // the pop-ups without clearing them.
    popup_prochain_lancement_Open();
    popup_erreur_hors_transcription_Open();

    // The three explanatory links react to the mouse press and share one documentation window; the
    // number picks what it shows. The links further down react to Action instead.
    connect(lien_1_a_quoi_ca_sert_, &label_lien::MouseDown, this,
            [] { w_serveur_documentation::instance().montre(1, QStringLiteral("lien")); });
    connect(lien_2_comment_ca_fonctionne_, &label_lien::MouseDown, this,
            [] { w_serveur_documentation::instance().montre(2, QStringLiteral("lien")); });
    connect(lien_3_comment_aller_plus_, &label_lien::MouseDown, this,
            [] { w_serveur_documentation::instance().montre(3, QStringLiteral("lien")); });
    connect(lien_w_erreur_, &label_lien::Action, this, [] { serveur::montre_historique_erreurs(); });
    connect(lien_dossiers_, &label_lien::Action, this, [] { serveur::serveur_ouvre_dossiers(); });
    connect(lien_serveur_documentation_, &label_lien::Action, this,
            [] { lance_doc_serveur(QStringLiteral("sommaire")); });
    connect(lien_programmer_un_client_, &label_lien::Action, this, [] {
        // With no current main window the link does nothing.
        if (shell::w_main* fenetre = shell::w_main::courante())
            fenetre->montrer(shell::contenu::serveur_programmer, 1);
    });
    // The help opens on the press, not on the release. The button is raised first so that it does
    // not stay drawn as pressed while the help is handled, and the later release no longer counts
    // as a click.
    connect(bt_aide_, &QPushButton::pressed, this, [this] {
        bt_aide_->setDown(false);
        shell::gere_bouton_aide(*bt_aide_, *this);
    });
    // The signal also fires for changes made by the program, which the refusal of the instant row
    // relies on. Code that must move the row silently has to hold the internal change guard.
    connect(popup_prochain_lancement_, &QComboBox::currentIndexChanged, this,
            [this] { popup_prochain_lancement_Change(); });
    connect(popup_erreur_hors_transcription_, &QComboBox::currentIndexChanged, this,
            [this] { popup_erreur_hors_transcription_Change(); });
}

void csp_serveur_parametrer::popup_prochain_lancement_Open() {
    // Held until the end of the method: adding the first row and choosing the current one both
    // change the index, and popup_prochain_lancement_Change would otherwise save a setting nobody
    // chose.
    const globales_generiques::changement_interne_en_cours interne;
    // The first three rows follow the order of modes_lancement, and the fourth is the refused one.
    // A row added or moved must be changed together here, in modes_lancement, in the explanations
    // and in the test on row 3.
    popup_prochain_lancement_->addItems(
        {QStringLiteral(u"en exécution permanente toutes fonctions, dont serveur et interface opérateur"),
         QStringLiteral(u"en exécution permanente serveur seul, avec fenêtre temporisée au lancement"),
         QStringLiteral(u"en exécution permanente serveur seul, sans fenêtre au lancement"),
         QStringLiteral(u"en exécution serveur instantané")});
    const int rang = rang_du_lancement(app::lancement_selon_preferences_operateur);
    // A rank of -1 leaves the pop-up with no row chosen rather than showing a mode that is not the
    // stored one; the stored value itself is not altered.
    popup_prochain_lancement_->setCurrentIndex(rang);
    if (rang < 0) {
        bibliotheque::msgdebug(
            QStringLiteral("Erreur en csp_serveur_parametrer:popup_prochain_lancement.open"), false);
    }
}

void csp_serveur_parametrer::popup_prochain_lancement_Change() {
    // A change made by the program is neither explained nor saved.
    if (globales_generiques::Changement_interne != 0)
        return;
    const int rang = popup_prochain_lancement_->currentIndex();
    // The bound comes from modes_lancement, so the index used just below is valid: row 1 stores
    // previsualisation, while row 3 is past the end of the array and goes on to the refusal.
    if (rang >= 0 && rang < static_cast<int>(modes_lancement.size())) {
        // activated and currentIndexChanged both report a change of row: one save for one choice.
        app::lancement_selon_preferences_operateur = modes_lancement[static_cast<std::size_t>(rang)];
        if (formation_visible()) {
            // One list of paragraphs for each row that can be saved, in the same order as
            // modes_lancement. The lists are built on the first explanation and kept for the later
            // ones.
            static const QStringList explications[] = {
                {QStringLiteral(u"Aux prochains lancements de Veldarix, le dossier serveur sera scruté en "
                                u"tâche de fond, toutes actions de cet opérateur restant possibles par "
                                u"l'interface opérateur actuellement visible."),
                 QStringLiteral(u"Ce paramétrage sera ensuite reconduit de lancement en lancement jusqu'à la "
                                u"prochaine modification.")},
                {QStringLiteral(
                     u"Aux prochains lancements de Veldarix, le dossier des instructions sera scruté sans "
                     u"interface opérateur, donc sans risque d'arrêt par inadvertance. Une fenêtre "
                     u"temporisée signalera ce lancement à l'opérateur et lui permettra de modifier ce "
                     u"paramètrage pour lancer l'ensemble des fonctions."),
                 QStringLiteral(u"Ce paramétrage sera ensuite reconduit de lancement en lancement jusqu'à la "
                                u"prochaine modification."),
                 QStringLiteral(u"Pour une sureté de fonctionnement encore plus grande, lancez le serveur "
                                u"par ligne de commande\u00A0!")},
                {QStringLiteral(
                     u"Aux prochains lancements de Veldarix, le dossier des instructions sera scruté sans "
                     u"interface opérateur, minimisant donc le risque d'arrêt du serveur par "
                     u"inadvertance.\n\nCependant, lancer Veldarix une nouvelle fois fera réapparaître sa "
                     u"fenêtre et permettra de changer ce paramétrage pour lancer toutes les fonctions."),
                 QStringLiteral(u"Ce paramétrage sera ensuite reconduit de lancement en lancement jusqu'à la "
                                u"prochaine modification."),
                 QStringLiteral(u"Pour une sureté de fonctionnement encore plus grande, lancez le serveur "
                                u"par ligne de commande\u00A0!")}};
            explique(explications[rang]);
        }
        // The call takes no argument, so the global mode has to be set before it. It comes after
        // the explanation and outside its condition, so the choice is saved with or without the
        // training window.
        enregistre_reglages_serveur();
        return;
    }
    // The remaining case is -1, when no row is chosen: nothing to save and nothing to refuse.
    if (rang != 3)
        return;
    // The instant mode comes from a command line, not from this menu: refused, then the row of the
    // launch mode in force is chosen again, as if the user had chosen it.
    w_alerte::instance().message(QStringLiteral(
        u"L’exécution en serveur instantané ne résultera pas du choix de ce menu, mais d'un lancement de "
        u"Veldarix par une ligne de commande dotée de paramètres d'instructions. Les résultats seront alors "
        u"obtenus :\n- soit dans un fichier ;\n- soit dans le presse-papiers ;\n- soit dans la sortie "
        u"standard StdOut\u00A0;\nsans que Veldarix ne soit pour autant lancé en exécution permanente.\n\nIl "
        u"est aussi possible de double-cliquer un fichier d'instructions, mais cette opération lancera ou "
        u"maintiendra Veldarix en exécution permanente."));
    // No guard is held here, so this call runs the method a second time for the restored row,
    // explains it if training is visible, and saves it. It cannot loop, as the rank is at most 2.
    // A mode without a row gives -1, which max turns into row 0, so the full interface is then
    // stored.
    popup_prochain_lancement_->setCurrentIndex(
        std::max(rang_du_lancement(app::lancement_selon_preferences_operateur), 0));
}

void csp_serveur_parametrer::popup_erreur_hors_transcription_Open() {
    // Same guard as for the launch pop-up, so that showing the stored type does not write it back.
    const globales_generiques::changement_interne_en_cours interne;
    popup_erreur_hors_transcription_->addItems(
        {QStringLiteral(u"la mémoriser puis l'afficher dans une fenêtre temporisée sur l'écran du serveur"),
         QStringLiteral(u"la mémoriser puis l'afficher dans une fenêtre permanente sur l'écran du serveur"),
         QStringLiteral(u"la mémoriser en historique sans l'afficher immédiatement"),
         QStringLiteral(u"afficher un message simplifié sur l'écran du serveur")});
    const auto type = static_cast<std::int64_t>(serveur::serveur_rapport_type.load());
    // The stored value is the row itself. A value outside 0 to 3, for instance 7, gives -1 and
    // leaves the pop-up blank, without the debug message the launch pop-up sends.
    popup_erreur_hors_transcription_->setCurrentIndex(type >= 0 && type <= 3 ? static_cast<int>(type) : -1);
}

void csp_serveur_parametrer::popup_erreur_hors_transcription_Change() {
    if (globales_generiques::Changement_interne != 0)
        return;
    const int rang = popup_erreur_hors_transcription_->currentIndex();
    // The rank serves below both as an index into four explanations and as the stored value, so
    // anything outside 0 to 3 stops here, including -1 for no row.
    if (rang < 0 || rang > 3)
        return;
    // Indexed by row, so there must be as many entries as rows. The third is empty on purpose:
    // that row has no explanation, and the empty text is tested before a message is shown.
    static const QString explications[] = {
        QStringLiteral(
            u"Après choix de cette option, une erreur du serveur amènera\u00A0:\n- l'enregistrement d'un "
            u"message d'erreur dans un historique des erreurs\u00A0;\n- l'affichage d'une fenêtre à "
            u"fermeture temporisée dédiée à la visualisation et à la gestion de cet historique."),
        QStringLiteral(
            u"Après choix de cette option, une erreur du serveur amènera\u00A0:\n- l'enregistrement d'un "
            u"message d'erreur dans un historique des erreurs\u00A0;\n- l'affichage d'une fenêtre permanente "
            u"dédiée à la visualisation et à la gestion de cet historique."),
        {},
        QStringLiteral(u"Après choix de cette option, une erreur du serveur se traduira par une fenêtre "
                       u"d'erreur simplifiée, sans écriture dans l'historique.")};
    if (formation_visible() && !explications[rang].isEmpty())
        w_alerte::instance().message(explications[rang]);
    // The row number is cast directly, so the order of the rows must match the values of
    // enum_rapport_serveur. Reordering the menu alone would change the meaning of settings already
    // saved.
    serveur::serveur_rapport_type = static_cast<serveur::enum_rapport_serveur>(rang);
    enregistre_reglages_serveur();
}

// The step is recorded before the training window is updated, so that the update finds the new
// step.
void csp_serveur_parametrer::maj_w_formation(std::int64_t n) {
    definit_stade_formation(n);
    shell::w_formation().maj(1);
}

// Only the message is filled; the address parameter is unnamed and keeps the value the caller gave
// it.
void csp_serveur_parametrer::Event_init_formation_page(QString& message, QString&) {
    message = QStringLiteral(u"Cet onglet permet de paramétrer la fonction serveur de Veldarix, qui met ce "
                             u"logiciel au service d'un autre logiciel intervenant en tant que client.") +
              QStringLiteral(
                  u"\n\nCe logiciel-client génère des instructions, puis soit les enregistre dans un "
                  u"fichier, soit les "
                  u"transmet à Veldarix par une ligne de commande.\n\nCes instructions sont alors exécutées "
                  u"par Veldarix, "
                  u"et les résultats sont mis à la disposition du logiciel-client de plusieurs manières.");
}

// Registers one training step per control, following the pane from the three links at the top down
// to its bottom row. A control added to the pane needs its own call here to have a step.
void csp_serveur_parametrer::Event_init_formation_controles() {
    // Shortens the calls below: the address may be left out, as it is for the two pop-ups, the
    // client link and the help button, and the last argument is null for all the steps.
    const auto etape = [this](QWidget* controle, const QString& message, const QString& url = {}) {
        ajout_controle_formation(controle, message, url, nullptr);
    };
    // Shared by the first two links, whose windows are placed in the same way; the third link has
    // a text of its own.
    const QString fenetre_a_placer = QStringLiteral(
        u"Si ce n'est pas déjà fait, cliquez ce lien, déplacez la fenêtre qui s'ouvre à l'endroit souhaité "
        u"de "
        u"l'écran, redimensionnez-la si nécessaire et cliquez à l'intérieur pour placer son contenu dans le "
        u"presse-papiers\u00A0; sinon, poursuivez.");
    etape(lien_1_a_quoi_ca_sert_,
          QStringLiteral(u"Ce lien ouvre une fenêtre qui explique ce que permet la fonction "
                         u"«\u00A0serveur\u00A0» de Veldarix.") +
              QStringLiteral("\n\n") + fenetre_a_placer,
          QStringLiteral("utiliser/serveur.html"));
    // The address is relative, and the part after "#" names a section of the page, so a renamed
    // section must be changed here too.
    etape(lien_2_comment_ca_fonctionne_,
          QStringLiteral(u"Ce lien ouvre ou met à jour une fenêtre qui explique sommairement comment "
                         u"fonctionne la fonction «\u00A0serveur\u00A0» de Veldarix.") +
              QStringLiteral("\n\n") + fenetre_a_placer,
          QStringLiteral("utiliser/serveur.html#principes"));
    etape(lien_3_comment_aller_plus_,
          QStringLiteral(u"Ce lien affiche ou met à jour une fenêtre qui explique sommairement comment aller "
                         u"au delà de la documentation, par les aides fournies par Veldarix, dans la mise en "
                         u"œuvre de sa fonction «\u00A0serveur\u00A0».\n\nIl invite ensuite à utiliser le "
                         u"mode d'auto-formation de Veldarix et l'active s'il ne l'est pas déjà."),
          QStringLiteral("utiliser/serveur.html#plus_loin"));
    // No dock and no key held at launch here: starting Veldarix again brings its window back.
    etape(
        popup_prochain_lancement_,
        QStringLiteral(u"Ce menu permet de spécialiser Veldarix pour que, aux prochains lancements, seule la "
                       u"fonction serveur soit lancée.") +
            QStringLiteral(
                u"\n\nUne fenêtre temporisée peut, au choix, signaler ce lancement et permettre de modifier "
                u"ce "
                u"choix.\n\nQuel que soit ce choix, le lancement habituel s'obtient à tout moment en lançant "
                u"Veldarix une nouvelle fois\u00A0: sa fenêtre réapparaît alors.\n\nLa fonction serveur peut "
                u"aussi "
                u"être lancée selon d'autres modes par ligne de commande."));
    // This text sets apart transcription errors, reported in the result, from errors of the server
    // itself, which are the ones this pop-up governs.
    etape(
        popup_erreur_hors_transcription_,
        QStringLiteral(
            u"Lorsqu'une erreur de transcription survient (par exemple, lorsqu'un caractère de l'information "
            u"à coder n'est pas acceptable dans la symbologie à obtenir), cette erreur est rapportée dans le "
            u"résultat de la transcription et son traitement est laissé au soin du logiciel-client.") +
            QStringLiteral(
                u"\n\nUne erreur due à la fonction serveur elle-même peut être affichée immédiatement, ou "
                u"enregistrée dans un historique des erreurs pour être affichée, immédiatement ou non, dans "
                u"une "
                u"fenêtre dédiée\u00A0: ce menu permet de choisir entre ces possibilités."));
    // The tab and section names quoted at the end are joined by no-break spaces so that a line
    // wrap does not split them. They repeat titles of this pane, so a change of title must be
    // carried over here.
    etape(lien_w_erreur_,
          QStringLiteral(u"Ce lien ouvre la fenêtre de l'historique des erreurs qui n'ont pas pu être "
                         u"reportées dans un fichier de résultats.") +
              QStringLiteral(
                  u"\n\nÀ la fermeture de Veldarix, cet historique est purgé automatiquement, le "
                  u"nombre d'erreurs "
                  u"conservées étant réglé dans cette fenêtre.\n\nLes conditions d'affichage de "
                  u"cette fenêtre après "
                  u"une erreur non bloquante se choisissent dans cet onglet même, "
                  u"«\u00A0Transcrire\u00A0depuis\u00A0un\u00A0autre\u00A0"
                  u"logiciel\u00A0», rubrique «\u00A0Paramétrer\u00A0la\u00A0fonction\u00A0serveur\u00A0»."),
          QStringLiteral("utiliser/serveur.html#erreurs"));
    etape(
        lien_dossiers_,
        QStringLiteral(
            u"Ce lien créera les dossiers du serveur s'ils ne sont pas déjà créés, puis les ouvrira.") +
            QStringLiteral(
                u"\n\nCes dossiers sont\u00A0:\n- le dossier «\u00A0chaud\u00A0» des fichiers "
                u"d'instructions, "
                u"qui peuvent aussi être transmises par ligne de commande\u00A0;\n- le dossier des fichiers "
                u"de "
                u"résultats, qui peuvent aussi être obtenus dans le presse-papiers ou dans la sortie "
                u"standard\u00A0;\n- le dossier des erreurs, qui reçoit les fichiers d'instructions "
                u"fautifs.\n\nDes fichiers suffixés «\u00A0.path_xx\u00A0» y sont aussi créés pour donner le "
                u"chemin de l'exécutable Veldarix."),
        QStringLiteral("utiliser/serveur.html#dossier_server"));
    etape(lien_serveur_documentation_,
          QStringLiteral(u"Ce lien ouvrira la documentation en ligne du serveur Veldarix dans votre "
                         u"navigateur Internet habituel."),
          QStringLiteral("utiliser/serveur.html"));
    etape(lien_programmer_un_client_,
          QStringLiteral(
              u"Ce lien ouvre un écran destiné à la personne en charge de programmer le logiciel-client.") +
              QStringLiteral(
                  u"\n\nCet écran propose\u00A0:\n- des exemples d'instructions, en fichiers ou en lignes de "
                  u"commande avec paramètres\u00A0;\n- les chemins pour lancer Veldarix, lui transmettre des "
                  u"instructions et obtenir les résultats\u00A0;\n- des informations sommaires, à compléter "
                  u"par la "
                  u"documentation en ligne\u00A0;\n- un lien vers des exemples de logiciels-clients fournis "
                  u"avec "
                  u"leurs sources."));
    etape(bt_aide_,
          QStringLiteral(
              u"Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la "
              u"compréhension de cet écran :\r- cette fenêtre d'autoformation ;\r- l'aide contextuelle en "
              u"fonction de la position du curseur ;\r- la documentation en ligne."));
}

} // namespace veldarix::serveur_programmer
