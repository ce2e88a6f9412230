/*
 * Runs the pane that takes a column of texts from the clipboard, transcribes it and exports the
 * result. Menu choices and Edit commands end in lancer_action, which gathers the settings on the
 * main thread, hands them to travail_ and starts the gauge; the gauge's timer then carries what
 * travail_.tic() reports into the table, until fin_travail opens the pane again. The enabled state
 * of bt_action_ serves as the busy flag, so one job runs at a time. Resets and re-exports asked
 * for meanwhile wait in two flags that fin_travail plays back.
 */
#include "ui/column/csp_trans_colonne.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/bibliotheque_texte.hpp"
#include "foundation/corps_entier.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/column/formation_colonne.hpp"
#include "ui/column/import_colonne.hpp"
#include "ui/column/menus_colonne.hpp"
#include "ui/column/navigation_erreurs.hpp"
#include "ui/column/presse_papier_colonne.hpp"
#include "ui/column/table_colonnes.hpp"
#include "ui/column/volet_creer_un_colonne.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <chrono>
#include <exception>

namespace veldarix {
namespace {

using namespace colonne;
using enum enum_stade_colonne;

// The preferences section the pane's settings are read from and written to; with another name,
// settings already saved would no longer be found.
const QString section = QStringLiteral("transcription_colonne");
const QString nombre_d_erreurs = QStringLiteral("Nombre d'erreurs");

// The line of the bottom row on which the job's caption, gauge and cancel button stand.
constexpr int ligne_du_bas = 361;

// A caption boxed in by its neighbours and the pane's edge keeps this many pixels clear of them when
// its text is set smaller to fit.
constexpr int marge_voisins = 2;

// Plain text format keeps a caption holding something like "<b>" from being read as markup. The
// caller chooses the horizontal alignment only, since vertical centring is added here.
QLabel* label(const QString& nom, const QString& texte, const QRect& place, Qt::Alignment alignement,
              QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setFont(police_interface(13, true));
    return l;
}

// Returns the pointer with the type it was given, so that a label_lien or a label_post_it can be
// created, set up and stored in its own member in one statement.
template <class Lien>
Lien* lien(Lien* l, const QString& nom, const QString& texte, const QRect& place,
           Qt::Alignment alignement = Qt::AlignRight) {
    l->setObjectName(nom);
    l->setText(texte);
    l->setGeometry(place);
    l->setAlignment(alignement | Qt::AlignVCenter);
    QFont police = police_interface(13, true);
    police.setUnderline(true);
    l->setFont(police);
    return l;
}

QPushButton* bouton(const QString& nom, const QString& texte, const QRect& place, QWidget* parent) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(police_interface(13, true));
    return b;
}

// A menu built for one press, at a point of the screen; the text of the item chosen, or nothing.
QString choix_menu(const std::vector<item_menu>& items, QPoint ecran, QWidget* parent) {
    QMenu menu(parent);
    menu.setFont(police_interface(13));
    for (const item_menu& i : items) {
        if (i.texte == separateur) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(i.texte);
        a->setEnabled(i.actif);
        // The tick is display only: the choice is reported by its text, and it is up to the caller
        // to flip whatever the tick stands for.
        if (i.coche) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
    // exec runs its own event loop, so timers and other events are still handled while the menu is
    // open. What a caller read beforehand may be out of date when this returns.
    const QAction* choisie = menu.exec(ecran);
    return choisie != nullptr ? choisie->text() : QString();
}

QString choix_menu(const QStringList& textes, QPoint ecran, QWidget* parent) {
    std::vector<item_menu> items;
    for (const QString& t : textes)
        items.push_back({t});
    return choix_menu(items, ecran, parent);
}

// The pop-up menus of the table open a little above and left of the press.
QPoint sous_la_souris(QPoint ecran) {
    return ecran - QPoint(10, 10);
}

// Widens a pop-up to its widest row; the controls after it on its row move right by as much.
void elargit(QComboBox& popup, std::initializer_list<QWidget*> suivants) {
    // The old width is kept because the fitting changes it in place: a pop-up going from 160 to
    // 185 pixels moves a follower from x 412 to 437. Followers must have their geometry already,
    // since each moves from its current x.
    const int avant = popup.width();
    ajuste_a_son_texte(popup);
    for (QWidget* w : suivants)
        w->move(w->x() + popup.width() - avant, w->y());
}

// Callers test the pointer: without a main window, montre_contenu does nothing and the lookups of
// the options page fall back to an empty text.
shell::w_main* fenetre() {
    return shell::w_main::courante();
}

void montre_contenu(std::int64_t contenu) {
    if (shell::w_main* f = fenetre())
        f->montrer(contenu, 1);
}

} // namespace

// travail_ is built from the gauge, so jt_colonnes_ must be declared before it in the class:
// members are initialised in the order of their declaration, not of this list. cree_controles
// comes before connecte, which uses the controls it creates.
csp_trans_colonne::csp_trans_colonne(QWidget* parent)
    : classe_page(parent), jt_colonnes_(new jauge_thread(this)), travail_(*jt_colonnes_) {
    setObjectName(QStringLiteral("csp_trans_colonne"));
    resize(640, 400);
    setFocusPolicy(Qt::NoFocus);
    cree_controles();
    connecte();
}

csp_trans_colonne::~csp_trans_colonne() {
    // The worker uses the job's data, which go before the gauge does.
    jt_colonnes_->arreter();
}

// Places every control at fixed coordinates in the 640 by 400 pane, which is their parent and
// deletes them. The object names matter: the self-training finds its controls by them. Filling the
// pop-ups here, before connecte, means that it sets off neither a format change nor an export.
void csp_trans_colonne::cree_controles() {
    label_titre_ = cree_label_titre(QStringLiteral("Transcrire une colonne"), this);
    label_titre_->setGeometry(12, 4, 621, 34);

    lb_colonnes_ = new table_colonnes(this);
    lb_colonnes_->setObjectName(QStringLiteral("lb_colonnes"));
    lb_colonnes_->setGeometry(13, 114, 614, 207);
    // The table's text is two points below the panes' text.
    lb_colonnes_->setFont(police_interface(13 - 2));
    lb_colonnes_->horizontalHeader()->setFont(police_interface(13 - 2));
    modele_ = new modele_colonnes(travail_, this);
    lb_colonnes_->setModel(modele_);
    // 24 is the starting width of the row-number column. vide_tableau comes back to it, and
    // jt_colonnes_Timer widens it as rows are added. The widths come after setModel, because a
    // view without a model has no columns to size.
    lb_colonnes_->applique_largeurs(24);
    lb_colonnes_->setAccessibleName(QStringLiteral("Tableau des colonnes"));

    bt_action_ = bouton(QStringLiteral("bt_action"), QStringLiteral("Action"), {547, 360, 80, 22}, this);
    bt_erreurs_ = new fleches_haut_bas(this);
    bt_erreurs_->setObjectName(QStringLiteral("bt_erreurs"));
    bt_erreurs_->setGeometry(523, 360, 13, 23);
    bt_erreurs_->setEnabled(false);
    bt_erreurs_->setFocusPolicy(Qt::NoFocus);
    bt_erreurs_->setAccessibleName(QStringLiteral("Erreur précédente ou suivante"));

    // Shows the number of errors at rest and the position among them once the arrows are used,
    // hence a field that the pane writes and the user cannot edit.
    tf_nombre_erreurs_ = new QLineEdit(this);
    tf_nombre_erreurs_->setObjectName(QStringLiteral("tf_nombre_erreurs"));
    tf_nombre_erreurs_->setGeometry(460, 360, 59, 22);
    tf_nombre_erreurs_->setReadOnly(true);
    tf_nombre_erreurs_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tf_nombre_erreurs_->setFont(police_interface(13, true));
    QPalette gris = tf_nombre_erreurs_->palette();
    gris.setColor(QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
    tf_nombre_erreurs_->setPalette(gris);
    label_nombre_erreurs_ = label(QStringLiteral("label_nombre_erreurs"), nombre_d_erreurs,
                                  {338, 361, 117, 20}, Qt::AlignRight, this);
    tf_nombre_erreurs_->setAccessibleName(nombre_d_erreurs);

    label_objectif_ =
        label(QStringLiteral("label_objectif"), QString(), {12, 38, 452, 71}, Qt::AlignLeft, this);
    // label() centres vertically; this text wraps in a box 71 pixels high and must start at its
    // top, so the alignment is set again.
    label_objectif_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_objectif_->setWordWrap(true);
    QPalette cramoisi = label_objectif_->palette();
    cramoisi.setColor(QPalette::WindowText, couleur_titre);
    label_objectif_->setPalette(cramoisi);
    lien_objectif_codage_ = lien(new label_lien(this), QStringLiteral("lien_objectif_codage"),
                                 QStringLiteral("Choisir le codage"), {499, 40, 126, 20});

    // Lies from x 464 to 534, over the error count and its arrows, which take 460 to 536.
    // activer_interface shows one group or the other, so they must never be visible together.
    bt_annuler_ =
        bouton(QStringLiteral("bt_annuler"), QStringLiteral("Annuler"), {464, ligne_du_bas, 70, 20}, this);
    bt_annuler_->hide();
    bt_aide_ = bouton(QStringLiteral("bt_aide"), QStringLiteral("Aide"), {21, 360, 77, 22}, this);

    // The gauge's bar is shortened to the room the bottom row leaves it.
    jt_colonnes_->setObjectName(QStringLiteral("jt_colonnes"));
    jt_colonnes_->setGeometry(303, ligne_du_bas, 156, 20);
    // 45 + 111 gives 156, the whole width of the gauge. The gauge itself ends at 303 + 156 = 459,
    // before the cancel button at 464, and the caption on its left ends at 105 + 196 = 301.
    jt_colonnes_->pb_jauge()->setGeometry(45, 0, 111, 20);
    jt_colonnes_->setFocusPolicy(Qt::NoFocus);
    label_mention_ = label(QStringLiteral("label_mention"), QStringLiteral("Mention"),
                           {105, ligne_du_bas, 196, 20}, Qt::AlignRight, this);
    label_mention_->hide();

    lien_objectif_options_ = lien(new label_lien(this), QStringLiteral("lien_objectif_options"),
                                  QStringLiteral("Choisir les options"), {490, 65, 135, 20});
    lien_caracteres_acceptables_ =
        lien(new label_post_it(note_a_la_souris(), this), QStringLiteral("lien_caracteres_acceptables"),
             QStringLiteral("Caractères acceptables"), {470, 90, 155, 20});

    // The rows carry the texts of noms_formats unchanged, because lancer_action turns the current
    // text back into a format with format_nomme.
    popup_format_ = new popup_enregistrable(this);
    popup_format_->setObjectName(QStringLiteral("popup_format"));
    popup_format_->setGeometry(248, 332, 160, 20);
    popup_format_->setFont(police_interface(13, true));
    for (const QString& nom : noms_formats())
        popup_format_->ajoute_ligne(nom);
    popup_format_->setCurrentIndex(0);
    label_presse_papier_ =
        label(QStringLiteral("label_presse_papier"), QStringLiteral("Format d'export en presse-papier"),
              {11, 332, 234, 20}, Qt::AlignRight, this);
    tient_dans_sa_place(*label_presse_papier_, 13, marge_voisins);
    popup_format_->setAccessibleName(label_presse_papier_->text());
    // Shares x 248 with the format pop-up, and vue_format_ tells when each is shown. The y of 410
    // does not last: the move that follows gives 332 + (20 - 36) / 2 = 324, so that the 36-pixel
    // link straddles the 20-pixel row.
    lien_corps_fractionnaire_ = lien(new label_lien(this), QStringLiteral("lien_corps_fractionnaire"),
                                     QStringLiteral("format texte en raison\nd'un corps fractionnaire"),
                                     {248, 410, 162, 36}, Qt::AlignHCenter);
    // Centred on the height of the caption of the row.
    lien_corps_fractionnaire_->move(248, 332 + (20 - 36) / 2);
    tient_dans_sa_place(*lien_corps_fractionnaire_, 13, marge_voisins);
    lien_corps_fractionnaire_->hide();
    lien_police_corps_ = lien(new label_lien(this), QStringLiteral("lien_police_corps"),
                              QStringLiteral("police corps"), {412, 332, 156, 20}, Qt::AlignLeft);
    lien_police_corps_->hide();
    // Starts at x 412 like lien_police_corps_, both being companions of the format pop-up.
    // lancer_action compares the current row with protege, so the two texts must come from the
    // same constants.
    popup_protection_texte_ = new QComboBox(this);
    popup_protection_texte_->setObjectName(QStringLiteral("popup_protection_texte"));
    popup_protection_texte_->setGeometry(412, 332, 87, 20);
    popup_protection_texte_->setFont(police_interface(13, true));
    popup_protection_texte_->addItems({protege, pur});
    popup_protection_texte_->setAccessibleName(QStringLiteral("Protection du format texte"));
    lien_protection_ = lien(new label_post_it(note_a_la_souris(), this), QStringLiteral("lien_protection"),
                            QStringLiteral("\u00A0?\u00A0"), {504, 332, 18, 20}, Qt::AlignHCenter);
    // Goes from left to right: widening the format pop-up moves the three controls after it, then
    // widening the protection pop-up moves its help link again. The link thus receives both
    // shifts.
    elargit(*popup_format_, {lien_police_corps_, popup_protection_texte_, lien_protection_});
    elargit(*popup_protection_texte_, {lien_protection_});

    for (QWidget* w :
         std::initializer_list<QWidget*>{label_nombre_erreurs_, lien_objectif_codage_, lien_objectif_options_,
                                         lien_caracteres_acceptables_, label_presse_papier_})
        ajuste_a_son_texte(*w);

    // Each call puts its second widget right after its first, so the chain is built from its head,
    // each call starting from the widget where the previous one ended.
    setTabOrder(lb_colonnes_, bt_action_);
    setTabOrder(bt_action_, bt_aide_);
    setTabOrder(bt_aide_, tf_nombre_erreurs_);
    setTabOrder(tf_nombre_erreurs_, bt_annuler_);
    setTabOrder(bt_annuler_, popup_format_);
    setTabOrder(popup_format_, popup_protection_texte_);
}

// Ties the controls, the gauge and the application's menus to the methods below. The handlers
// capture this, so they are only valid while the pane exists.
void csp_trans_colonne::connecte() {
    // Run is the worker's side and Timer the main thread's: execute() computes, and what it
    // produces reaches the widgets only through jt_colonnes_Timer.
    jt_colonnes_->Run = [this] { travail_.execute(); };
    jt_colonnes_->Timer = [this] { jt_colonnes_Timer(); };
    lb_colonnes_->MouseDown = [this](int x, int y, QPoint ecran) {
        return lb_colonnes_MouseDown(x, y, ecran);
    };
    lb_colonnes_->CellClick = [this](int ligne, int colonne, QPoint ecran) {
        lb_colonnes_CellClick(ligne, colonne, ecran);
    };
    // The menu opens on the press, not on the release. The button is raised first because the
    // menu's event loop can take the release, which would leave the button drawn as pressed.
    connect(bt_action_, &QPushButton::pressed, this, [this] {
        bt_action_->setDown(false);
        bt_action_MouseDown();
    });
    connect(bt_erreurs_, &fleches_haut_bas::Up, this, [this] { montre_erreur(-1); });
    connect(bt_erreurs_, &fleches_haut_bas::Down, this, [this] { montre_erreur(+1); });
    // The click only raises a request. The pane stays busy until the timer sees the end of the job
    // and calls fin_travail, as for a job that runs to its end.
    connect(bt_annuler_, &QPushButton::clicked, this,
            [this] { jt_colonnes_->arret_premature_demande = true; });
    // Escape cancels while the button is shown.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), bt_annuler_);
    // The window context makes Escape work wherever the focus is in the window. The button being
    // the shortcut's parent limits it to the time of a job, since Qt does not fire a shortcut
    // whose parent widget is hidden.
    echap->setContext(Qt::WindowShortcut);
    connect(echap, &QShortcut::activated, bt_annuler_, &QPushButton::click);
    connect(bt_aide_, &QPushButton::pressed, this, [this] {
        bt_aide_->setDown(false);
        shell::gere_bouton_aide(*bt_aide_, *this);
    });
    connect(lien_objectif_codage_, &label_lien::Action, this,
            [] { montre_contenu(shell::contenu::objectif_codage); });
    connect(lien_objectif_options_, &label_lien::Action, this,
            [] { montre_contenu(shell::contenu::objectif_options); });
    connect(lien_caracteres_acceptables_, &label_lien::MouseDown, this,
            [] { shell::csp_partage_un::montre_caracteres_acceptables(); });
    connect(popup_format_, &QComboBox::currentIndexChanged, this, [this] { popup_format_Change(); });
    // The protection does not change which controls are shown, so this goes straight to the export
    // without passing through popup_format_Change.
    connect(popup_protection_texte_, &QComboBox::currentIndexChanged, this,
            [this] { reexporte_si_export_en_place(); });
    connect(lien_corps_fractionnaire_, &label_lien::Action, this,
            [this] { lien_corps_fractionnaire_Action(); });
    connect(lien_police_corps_, &label_lien::Action, this, [this] { lien_police_corps_Action(); });
    connect(lien_protection_, &label_lien::MouseDown, this,
            [] { note_a_la_souris().montre(note_protection(), 700); });

    auto& menus = shell::menu_w_main::instance();
    menus.AddMenuHandler(*this, QStringLiteral("EditCopy"), [this] { return _EditCopy_Action(); });
    menus.AddMenuHandler(*this, QStringLiteral("EditPaste"), [this] { return _EditPaste_Action(); });
    menus.AddMenuHandler(*this, QStringLiteral("EditClear"), [this] { return _EditClear_Action(); });
    menus.AddEnableMenuItems(*this, [this] { Event_EnableMenuItems(); });
}

// ---- The page protocol ----

void csp_trans_colonne::maj_depuis(mot_maj mot) {
    // The first four words rewrite the headers and fall through, so they also refresh the
    // objective's text and drop the results; options does only the latter two. Results are dropped
    // because they were obtained under the former settings. The words not listed change nothing.
    switch (mot) {
    case mot_maj::init:
    case mot_maj::pref:
    case mot_maj::etat:
    case mot_maj::codage:
        modele_->definir_entetes({QStringLiteral(" "), QStringLiteral("Colonne à coder"),
                                  QStringLiteral("Colonne à imprimer"), mention_erreur});
        [[fallthrough]];
    case mot_maj::options: {
        const shell::w_main* f = fenetre();
        const auto* options =
            f ? f->page_de<shell::volet_objectif_options>(shell::contenu::objectif_options) : nullptr;
        // Without a window or an options page the text is emptied, so that no outdated objective
        // stays on display.
        ecrit_a_sa_place(*label_objectif_, options ? options->mention_objectif_eol_saisi() : QString(), 13);
        raz_transcription();
        break;
    }
    default:
        break;
    }
}

// Reads or writes according to direction. The two menu switches go with the init context only, the
// format pop-up with every context. An exception skips the settings that remain and goes to
// msgdebug, and the pane carries on with the values it has.
void csp_trans_colonne::import_export_parametres(contexte_parametres contexte,
                                                 direction_parametres direction) {
    try {
        if (contexte == contexte_parametres::init) {
            preferences::parametre_boolean(actions_multiples, direction, section,
                                           QStringLiteral("actions_multiples"), false);
            preferences::parametre_boolean(rapport_final, direction, section, QStringLiteral("rapport_final"),
                                           false);
        }
        preferences::parametre_popup(*popup_format_, direction, section);
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Exception en csp_trans_colonne.import_export_parametres"),
                               false);
    }
}

// The font and the size belong to another pane and may have changed since this one was last in
// front, so the export-format area is worked out again at each display.
void csp_trans_colonne::montrer() {
    const volet_creer_un_colonne& creer = creer_un_pour_colonne();
    vue_format_ = vue_a_l_affichage(creer.texte_corps(), creer.tf_police(), creer.corps_reel(),
                                    popup_format_->currentText());
    applique_zone_format();
}

// Asks a running job to stop and gives the worker two seconds to do so. The answer is true in
// either case: this pane never refuses to be left.
bool csp_trans_colonne::quitter() {
    if (jt_colonnes_->run_en_cours()) {
        jt_colonnes_->arret_premature_demande = true;
        jt_colonnes_->arreter(std::chrono::seconds(2));
    }
    return true;
}

// No separate busy flag exists: lancer_action, the resets and the Edit commands all rely on this
// button. Disabling it for another reason would make them behave as if a job were running.
bool csp_trans_colonne::interface_active() const {
    return bt_action_->isEnabled();
}

// Swaps the two faces of the bottom row: error count and arrows at rest, cancel button during a
// job. Passing true enables the arrows whatever the number of errors, so erreurs_maj must follow
// to settle their state.
void csp_trans_colonne::activer_interface(bool actif) {
    for (QWidget* w : std::initializer_list<QWidget*>{lb_colonnes_, bt_erreurs_, bt_action_})
        w->setEnabled(actif);
    for (QWidget* w : std::initializer_list<QWidget*>{label_nombre_erreurs_, tf_nombre_erreurs_, bt_erreurs_})
        w->setVisible(actif);
    bt_annuler_->setVisible(!actif);
    // The focus moves only when the pane is on display, so that a job started behind another page
    // does not take the keyboard away from it.
    if (!actif && isVisible())
        bt_annuler_->setFocus(Qt::OtherFocusReason);
}

enum_stade_colonne csp_trans_colonne::stade() const {
    return travail_.lit([](const donnees_colonne& d) { return d.stade; });
}

// ---- The jobs ----

void csp_trans_colonne::lancer_action(const QString& action) {
    // One job at a time, whatever asks for it.
    if (!interface_active())
        return;
    // The steps are deduced from the text alone, so callers must pass one of the strings of the
    // action namespace, exactly as written there.
    const etapes_action e = etapes(action);
    std::optional<QString> texte;
    // The clipboard is examined before anything is cleared: when it holds no text, or the pane's
    // own export, the user gets a message and the table keeps its contents.
    if (e.importer) {
        switch (contenu_presse_papier()) {
        case enum_contenu_presse_papier::sans_texte:
            messages().message(rapport_initie(action) + message_sans_texte, {}, 0);
            return;
        case enum_contenu_presse_papier::export_veldarix:
            messages().message(rapport_initie(action) + message_export_veldarix, {}, 0);
            return;
        case enum_contenu_presse_papier::texte:
            break;
        }
        // Read here because Qt's clipboard belongs to the main thread; the worker finds the text
        // in its settings. For an action without import the optional stays empty.
        texte = texte_presse_papier();
    }
    if (e.vider)
        vide_tableau();
    reglages_travail r;
    r.action = action;
    r.texte_presse_papier = std::move(texte);
    if (e.transcrire) {
        const shell::w_main* f = fenetre();
        const auto* options =
            f ? f->page_de<shell::volet_objectif_options>(shell::contenu::objectif_options) : nullptr;
        // The tag counts only for symbologies 8 and 9; the others leave line ends unchanged.
        // Without an options page the tag is empty, which for 8 and 9 means that line ends are
        // forbidden.
        r.fins_de_lignes = mode_fins_de_ligne(transcription_partage::numero_codage_appli,
                                              options ? options->popup_fins_ligne_etiquette() : QString());
        // Each job gets a transcriber of its own, set up here on the main thread from the user's
        // entries and then moved to travail_ with the other settings.
        r.transcripteur = std::make_unique<classe_objet_transcripteur>();
        r.transcripteur->initie_selon_saisies_operateur();
        // A blank cell is a blank row, not an error.
        r.transcripteur->init_erreur_si_vierge = false;
    }
    // The pop-up's own hidden flag: a pane behind another tab still exports in its format.
    if (popup_format_->isHidden())
        format_ = enum_formats::texte;
    else
        format_ = format_nomme(popup_format_->currentText()).value_or(format_);
    // format_ outlives the job: when the pop-up's text names none of the five formats, the
    // previous value stays in use. A hidden pop-up resets it to plain text.
    r.format = format_;
    r.protection_texte = popup_protection_texte_->currentText() == protege;
    const volet_creer_un_colonne& creer = creer_un_pour_colonne();
    r.police = creer.tf_police();
    r.corps = corps_entier(creer.corps_reel());
    r.rapport_final = rapport_final;
    action_ = action;
    // The pane is closed before the worker starts, so that no event finds it free during the job.
    // prepare comes before commencer because the worker needs its settings in place; r has been
    // moved from and must not be used afterwards.
    activer_interface(false);
    travail_.prepare(std::move(r));
    jt_colonnes_->commencer();
}

// The data go first, then the model that shows them, then the scroll position and widths.
// erreurs_maj ends the sequence because it counts the errors in the emptied data. lancer_action
// calls this before the job starts, while the pane is still free.
void csp_trans_colonne::vide_tableau() {
    travail_.vide_tableau();
    modele_->vide();
    lb_colonnes_->scrollToTop();
    lb_colonnes_->applique_largeurs(24);
    erreurs_maj();
}

// Drops the results once the settings behind them have changed. During a job the request is only
// noted, and several of them make a single reset when fin_travail runs. When travail_ answers
// false, the view and the error count are left as they are.
void csp_trans_colonne::raz_transcription() {
    if (!interface_active()) {
        raz_en_attente_ = true;
        return;
    }
    if (!travail_.raz_transcription())
        return;
    // resultats_changes takes inclusive bounds, hence the last row's index and not the row count.
    modele_->resultats_changes(0, modele_->rowCount() - 1);
    erreurs_maj();
}

// One firing of the gauge's timer: tic() says what has changed, and each change is carried to its
// control. New rows are added first, because the results, the scrolling and the selection that
// follow address rows the model must already have.
void csp_trans_colonne::jt_colonnes_Timer() {
    const affichage_tic a = travail_.tic();
    if (a.lignes_apres > a.lignes_avant) {
        modele_->ajoute_lignes(a.lignes_apres);
        // Each widening called for adds 8 pixels to the number column's present width: two of them
        // take it from 24 to 40. Zero leaves the widths alone.
        if (const int fois = elargissements_numeros(a.lignes_avant, a.lignes_apres))
            lb_colonnes_->applique_largeurs(lb_colonnes_->largeur_numeros() + 8 * fois);
    }
    // Refreshes only the rows transcribed since the last firing: going from 10 to 25 rows repaints
    // rows 10 to 24.
    if (a.transcrites_apres > a.transcrites_avant)
        modele_->resultats_changes(a.transcrites_avant, a.transcrites_apres - 1);
    if (a.nombre_erreurs)
        tf_nombre_erreurs_->setText(QString::number(*a.nombre_erreurs));
    if (a.defile_vers && *a.defile_vers >= 0)
        lb_colonnes_->scrollTo(modele_->index(static_cast<int>(*a.defile_vers), 1));
    // Three cases: no value leaves the selection alone, a negative value clears it, and any other
    // value is the row to select.
    if (a.selection) {
        if (*a.selection < 0)
            lb_colonnes_->clearSelection();
        else
            lb_colonnes_->selectRow(static_cast<int>(*a.selection));
    }
    // Written here and not by the worker, since the clipboard belongs to the main thread. When
    // nothing has been exported, the clipboard keeps what it holds.
    if (!a.presse_papier.empty())
        ecrit_presse_papier(a.presse_papier);
    if (a.mention) {
        label_mention_->setText(*a.mention);
        tient_dans_sa_place(*label_mention_, 13, marge_voisins);
        label_mention_->show();
    }
    // Tested last, so that the rows, the count and the clipboard of this firing are in place
    // before the pane opens again. tir_final() is asked only once fini() is true.
    if (travail_.fini() && jt_colonnes_->tir_final())
        fin_travail();
}

// Closes a job on the main thread. The gauge is ended before the pane reopens, and action_ is
// cleared so that the messages of the cell menu, which begin with rapport_initie(action_), no
// longer name the finished job.
void csp_trans_colonne::fin_travail() {
    label_mention_->clear();
    label_mention_->hide();
    jt_colonnes_->terminer();
    action_.clear();
    activer_interface(true);
    // Must follow activer_interface(true), which has just enabled the arrows without looking at
    // the number of errors.
    erreurs_maj();
    // The exchange reads the flag and lowers it in one step. This has to come after the pane is
    // free: raz_transcription would otherwise find it busy and raise the flag again. It also comes
    // before the postponed export, which tests the stage this reset leaves.
    if (std::exchange(raz_en_attente_, false))
        raz_transcription();
    // After this firing has let the worker end: a new job starts on a free gauge.
    if (std::exchange(reexport_en_attente_, false))
        QMetaObject::invokeMethod(
            this, [this] { reexporte_si_export_en_place(); }, Qt::QueuedConnection);
}

// ---- The action menu and the Edit menu ----

void csp_trans_colonne::bt_action_MouseDown() {
    if (!interface_active())
        return;
    // Both counts are taken in a single reading, so that the menu is built from figures that
    // belong together.
    const auto [lignes, transcrites] = travail_.lit([](const donnees_colonne& d) {
        return std::pair{static_cast<std::int64_t>(d.tableau_a_coder.size()),
                         d.nbLignesTranscritesEtAffichees};
    });
    const QString choisi =
        choix_menu(menu_action(stade(), lignes, transcrites, actions_multiples, rapport_final),
                   bt_action_->mapToGlobal(QPoint(4, 8)), this);
    if (choisi.isEmpty())
        return;
    // The two switches flip a setting and start nothing. An item that is neither a switch nor the
    // preview is passed on as an action, so its text must be one of the action strings.
    if (choisi == item::actions_multiples)
        actions_multiples = !actions_multiples;
    else if (choisi == item::rapport_final)
        rapport_final = !rapport_final;
    else if (choisi == item::previsualiser)
        previsualiser_presse_papier();
    else
        lancer_action(choisi);
}

// Does nothing when another page is in front, since the Edit items belong to the application's
// menu and their state is then that page's affair. An exception is reported to msgdebug and goes
// no further.
void csp_trans_colonne::Event_EnableMenuItems() {
    try {
        const shell::w_main* f = fenetre();
        if (f == nullptr || f->page_courante() != this)
            return;
        auto& menus = shell::menu_w_main::instance();
        // While a job runs the pane's Edit commands do nothing: their items say so.
        const activation_edition a =
            interface_active() ? activation_edition_colonne(stade()) : activation_edition{};
        menus.EditCopy()->setEnabled(a.copier);
        menus.EditPaste()->setEnabled(a.coller);
        menus.EditClear()->setEnabled(a.effacer);
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Exception dans csp_trans_colonne.EnableMenuItem"), false);
    }
}

// The command of an Edit item, while the pane is the current page. Shortcuts reach here whatever the
// items showed: the stage and the busy state are tested again.
bool csp_trans_colonne::commande_edition(const QString& action) {
    // False means that this pane is not the current page. True means that the command was
    // addressed to it, even when the stage or a running job kept it from being carried out.
    const shell::w_main* f = fenetre();
    if (f == nullptr || f->page_courante() != this)
        return false;
    const activation_edition a = activation_edition_colonne(stade());
    // A text other than the export and the import is judged as the clear, so only these three
    // actions may be passed here.
    const bool permise = action == action::exporter   ? a.copier
                         : action == action::importer ? a.coller
                                                      : a.effacer;
    if (permise && interface_active())
        lancer_action(action);
    return true;
}

bool csp_trans_colonne::_EditCopy_Action() {
    return commande_edition(action::exporter);
}

bool csp_trans_colonne::_EditPaste_Action() {
    return commande_edition(action::importer);
}

bool csp_trans_colonne::_EditClear_Action() {
    return commande_edition(action::vider);
}

// ---- The table and its menus ----

bool csp_trans_colonne::lb_colonnes_MouseDown(int x, int y, QPoint ecran) {
    // A press on the table ends the browsing of errors, whatever it leads to: the selection goes
    // and the field shows the count again.
    erreurs_maj();
    pression_table p;
    // The press is described by plain values, and dispatche_pression decides from them alone.
    // rowAt gives -1 when the press is below the last row.
    for (int c = 0; c < 4; ++c)
        p.largeurs[static_cast<std::size_t>(c)] = lb_colonnes_->columnWidth(c);
    p.x = x;
    p.ligne = lb_colonnes_->rowAt(y);
    p.nb_lignes = modele_->rowCount();
    p.lignes_transcrites =
        travail_.lit([](const donnees_colonne& d) { return d.nbLignesTranscritesEtAffichees; });
    const issue_pression issue = dispatche_pression(p);
    // True says that the press has been dealt with here; false leaves it to the table, for a press
    // on a cell or outside the columns.
    switch (issue.reponse) {
    case reponse_pression::rien:
        return true;
    case reponse_pression::menu_cellule:
    case reponse_pression::hors_des_colonnes:
        return false;
    case reponse_pression::menu_table:
        menu_de_table(issue.colonne, ecran);
        return true;
    }
    return true;
}

void csp_trans_colonne::menu_de_table(int colonne, QPoint ecran) {
    const std::int64_t transcrites =
        travail_.lit([](const donnees_colonne& d) { return d.nbLignesTranscritesEtAffichees; });
    const QString choisi =
        choix_menu(menu_table(colonne, modele_->rowCount(), transcrites), sous_la_souris(ecran), this);
    // The item chosen is translated into an action, and an empty result, meaning that it stands
    // for none, starts nothing.
    if (const QString action = action_de_l_item(choisi); !action.isEmpty())
        lancer_action(action);
}

// Opens the menu of a cell in column 1, the data to encode, or column 2, the text to print. The
// row number in column 0 and the error in column 3 have none.
void csp_trans_colonne::lb_colonnes_CellClick(int ligne, int colonne, QPoint ecran) {
    if (colonne != 1 && colonne != 2)
        return;
    // The text is taken out as a value, so the menu can stay open without holding on to the job's
    // data. A row that is out of range or not yet transcribed gives an empty text.
    const QString texte = travail_.lit([&](const donnees_colonne& d) {
        const auto i = static_cast<std::size_t>(ligne);
        if (colonne == 1)
            return i < d.tableau_a_coder.size() ? d.tableau_a_coder[i] : QString();
        return ligne < d.nbLignesTranscritesEtAffichees ? d.tableau_a_imprimer[i] : QString();
    });
    const bool remplie = !texte.isEmpty();
    if (colonne == 1 || remplie)
        modele_->marque(QPoint(colonne, ligne));
    const QString choisi = choix_menu(menu_cellule(colonne, remplie), sous_la_souris(ecran), this);
    item_cellule(choisi, ligne, colonne, texte);
    // The item chosen may have emptied the table through lancer_action, so the row is checked
    // again before its mark is removed.
    if (ligne < modele_->rowCount())
        modele_->marque(std::nullopt);
}

// Recognises the item by its text. Inspecting, copying and transferring use the text read before
// the menu opened; editing and pasting go through remplace_cellule; whatever remains is tried as
// an action.
void csp_trans_colonne::item_cellule(const QString& item, int ligne, int colonne, const QString& texte) {
    if (item == item::inspecter) {
        messages().message(rapport_initie(action_) + texte_inspection(ligne, colonne, texte), {}, 0);
    } else if (item == item::copier_cellule) {
        ecrit_texte_presse_papier(texte);
    } else if (item == item::transferer) {
        creer_un_pour_colonne().definir_tf_entree_text(texte);
        montre_contenu(shell::contenu::creer_un);
    } else if (item == item::editer) {
        // texte_a_editer and texte_edite convert the text on its way into the editor and back. The
        // cell is replaced only when the entry is accepted, so cancelling leaves it untouched.
        QString saisie = texte_a_editer(texte);
        if (w_alerte::instance().saisie_texte_multilignes(
                rapport_initie(action_) + intitule_cellule(ligne, 1), saisie))
            remplace_cellule(ligne, texte_edite(saisie));
    } else if (item == item::coller_cellule) {
        if (const std::optional<QString> colle = texte_presse_papier())
            remplace_cellule(ligne, texte_colle_dans_cellule(*colle));
        else
            messages().message(rapport_initie(action_) + message_sans_texte, {}, 0);
    } else if (const QString action = action_de_l_item(item); !action.isEmpty()) {
        lancer_action(action);
    }
}

// When change_cellule answers false, nothing is redrawn or transcribed. Otherwise the new data are
// shown first, and the row's result is then brought into line with them.
void csp_trans_colonne::remplace_cellule(int ligne, const QString& texte) {
    if (!travail_.change_cellule(ligne, texte))
        return;
    modele_->donnee_changee(ligne);
    retranscrire_ligne_et_exporter_eventuellement(ligne);
}

// Transcribes a single row directly, without going through the gauge. The export that may follow
// is a full job, and it runs only if the clipboard still holds this pane's export, so that a text
// copied from elsewhere is not overwritten.
void csp_trans_colonne::retranscrire_ligne_et_exporter_eventuellement(std::int64_t ligne) {
    const retranscription r = travail_.retranscrit_ligne(ligne);
    if (r.transcrite)
        modele_->resultats_changes(ligne, ligne);
    // Called only when the errors have changed, because erreurs_maj also clears the selection and
    // restarts the browsing.
    if (r.erreurs_changees)
        erreurs_maj();
    if (contenu_presse_papier() == enum_contenu_presse_papier::export_veldarix)
        lancer_action(action::exporter);
}

// Tries three cases in order: a text, which is shown; a graphic format named by the marker, which
// is only described; and nothing usable. A clipboard with both a text and the marker is therefore
// previewed as text.
void csp_trans_colonne::previsualiser_presse_papier() {
    if (const std::optional<QString> texte = texte_presse_papier()) {
        const QString apercu = texte_apercu(*texte);
        if (apercu.isEmpty())
            messages().message(QStringLiteral("Le presse-papier est vide\u00A0!"), {}, 0);
        else
            w_alerte::instance().montre_texte(QStringLiteral("Aperçu du presse-papier"), apercu);
        return;
    }
    if (const std::optional<QString> format = format_du_marqueur()) {
        messages().message(QStringLiteral("Le presse-papier mémorise une transcription au format "
                                          "graphique\u00A0:\n\n     ") +
                               *format + bibliotheque::eol(2) +
                               QStringLiteral("Ce format ne peut pas être visualisé ici."),
                           {}, 0);
        return;
    }
    messages().message(
        QStringLiteral(
            "Le presse-papier ne mémorise aucun texte susceptible d'être visualisé ou importé\u00A0!"),
        {}, 0);
}

// ---- The error count and navigation ----

void csp_trans_colonne::erreurs_maj() {
    // Puts the error area back at rest: no selection, the count or a blank for zero, and arrows
    // enabled only if there is an error. An index of -1 means that browsing has not begun, which
    // montre_erreur relies on.
    lb_colonnes_->clearSelection();
    const std::int64_t erreurs =
        travail_.lit([](const donnees_colonne& d) { return d.nbLignesTranscritesErreur(); });
    tf_nombre_erreurs_->setText(erreurs != 0 ? QString::number(erreurs) : QString());
    bt_erreurs_->setEnabled(erreurs != 0);
    indice_ligne_erreur_ = -1;
    label_nombre_erreurs_->setText(nombre_d_erreurs);
}

// Moves to the previous error with -1 or the next with +1. The list is copied so that the count
// and the row looked up come from the same state; when navigue_erreurs gives no step, nothing
// changes.
void csp_trans_colonne::montre_erreur(int pas) {
    const std::vector<std::int64_t> indices =
        travail_.lit([](const donnees_colonne& d) { return d.tableau_indices_erreurs; });
    const auto n = static_cast<std::int64_t>(indices.size());
    const std::optional<pas_erreur> p = navigue_erreurs(n, indice_ligne_erreur_, pas);
    if (!p)
        return;
    // On the first step after erreurs_maj the caption changes, since the field now gives a
    // position and not a count. The test must come before the index is overwritten below.
    if (indice_ligne_erreur_ < 0)
        label_nombre_erreurs_->setText(mention_erreur);
    if (p->bip)
        messages().bip(1);
    indice_ligne_erreur_ = p->indice;
    // The index is a position in the list of errors, not a table row: with errors on rows 4, 9 and
    // 17, position 1 selects row 9.
    const int ligne = static_cast<int>(indices[static_cast<std::size_t>(indice_ligne_erreur_)]);
    lb_colonnes_->selectRow(ligne);
    lb_colonnes_->scrollTo(modele_->index(ligne, 1));
    tf_nombre_erreurs_->setText(texte_position_erreur(indice_ligne_erreur_, n));
}

// ---- The export-format area ----

void csp_trans_colonne::applique_zone_format() {
    // Carries vue_format_ to the controls. The caption is written before it is fitted, as the
    // fitting depends on its text. Hiding the format pop-up has an effect beyond display:
    // lancer_action then exports as plain text.
    label_presse_papier_->setText(vue_format_.label_presse_papier);
    tient_dans_sa_place(*label_presse_papier_, 13, marge_voisins);
    popup_format_->setVisible(vue_format_.popup_format);
    lien_corps_fractionnaire_->setVisible(vue_format_.lien_corps_fractionnaire);
    lien_police_corps_->setVisible(vue_format_.lien_police_corps);
    popup_protection_texte_->setVisible(vue_format_.popup_protection_texte);
    lien_protection_->setVisible(vue_format_.lien_protection);
    // An empty legend leaves the link with the text it had.
    if (!vue_format_.legende_police_corps.isEmpty())
        lien_police_corps_->setText(vue_format_.legende_police_corps);
}

// The view is brought up to date before the export is considered, because lancer_action looks at
// whether the pop-up is hidden to choose its format.
void csp_trans_colonne::popup_format_Change() {
    suit_format(vue_format_, popup_format_->currentText());
    applique_zone_format();
    reexporte_si_export_en_place();
}

// A change of the export settings exports the column again at once while the clipboard still holds
// the pane's export; during a job, once the job has ended.
void csp_trans_colonne::reexporte_si_export_en_place() {
    if (!interface_active()) {
        reexport_en_attente_ = true;
        return;
    }
    // Both tests are needed: the stage says that an export was the last thing completed, and the
    // clipboard says that nothing has replaced it since.
    if (stade() == export_montre && contenu_presse_papier() == enum_contenu_presse_papier::export_veldarix)
        lancer_action(action::exporter);
}

void csp_trans_colonne::lien_corps_fractionnaire_Action() {
    const QString reponse =
        messages().proposition_bouton_lien(message_corps_fractionnaire(creer_un_pour_colonne().texte_corps()),
                                           bouton_annuler, lien_creer_un, {});
    // The reply is compared with the cancel button's text; any other reply opens the pane where
    // the size can be changed.
    if (reponse != bouton_annuler)
        montre_contenu(shell::contenu::creer_un);
}

// The message quotes the font and size as they stand in the other pane at the time of the click,
// and leads there unless the user cancels.
void csp_trans_colonne::lien_police_corps_Action() {
    const volet_creer_un_colonne& creer = creer_un_pour_colonne();
    const QString reponse = messages().proposition_bouton_lien(
        message_police_corps(creer.tf_police(), creer.corps_reel()), bouton_annuler, lien_creer_un, {});
    if (reponse != bouton_annuler)
        montre_contenu(shell::contenu::creer_un);
}

// ---- The self-training ----

void csp_trans_colonne::Event_init_formation_page(QString& message, QString&) {
    // Only the first text is supplied; the second is left as it was received.
    message = message_page_colonne();
}

void csp_trans_colonne::Event_init_formation_controles() {
    // The steps name their controls by object name, so renaming one in cree_controles means
    // renaming it in the steps too: findChild returns null for a name it does not find.
    for (const etape_formation_colonne& etape : etapes_formation_colonne())
        ajout_controle_formation(findChild<QWidget*>(etape.controle), etape.message, {}, nullptr);
}

// Hands the registry a function that builds the pane, not a pane: it is created when that function
// is called, and belongs to the parent passed in.
void enregistre_volet_colonne() {
    shell::enregistre_page(shell::contenu::trans_colonne,
                           [](QWidget* parent) { return new csp_trans_colonne(parent); });
}

} // namespace veldarix
