/*
 * Lays out the manual font pane in code and drives its tree and action menu. The tree starts empty
 * and is filled on an "init" or "pref" update or when the list mode changes: either one flat list
 * of font names, or closed group rows whose content is built when they open and deleted when they
 * close. A "police" update only rewrites the statuses of the rows already built. Both menus follow
 * one path: the selected rows are recorded in selection_, the menu is composed from it, and the
 * chosen code acts on that same record.
 */
#include "ui/fonts/volets/csp_polices_manu.hpp"

#include "fonts/dossiers_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/fonts/regles/arbre_polices.hpp"
#include "ui/fonts/volets/liste_polices.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/w_main.hpp"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

namespace veldarix {

namespace {

using polices_manu::enum_menu_manuel;

// Section under which import_export_parametres keeps the list mode.
const QString section = QStringLiteral("polices_manu");
// Serves both as the second item of the pop-up and as the value its current text is compared with,
// so one constant keeps the two in step.
const QString mode_noms = QStringLiteral("noms");
const QColor cramoisi(0x8C, 0x07, 0x36);

// Plain text keeps Qt from reading a label as rich text, while a line feed, as in the body size
// heading, still breaks the line. The colour goes into the label's own copy of the palette, so the
// parent and the other labels keep theirs.
QLabel* etiquette(QWidget* parent, const QString& texte, const QRect& place, const QFont& police,
                  const QColor& couleur = Qt::black) {
    auto* label = new QLabel(texte, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(police);
    label->setGeometry(place);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, couleur);
    label->setPalette(p);
    return label;
}

// The rows shown under an open row.
int lignes_visibles_sous(const QTreeWidgetItem& ligne) {
    // Counts recursively, and a closed row adds nothing for what it holds. An open group with 3
    // sub-groups, one of them open on 4 fonts, gives 3 + 4 = 7.
    int n = 0;
    if (ligne.isExpanded())
        for (int i = 0; i < ligne.childCount(); ++i)
            n += 1 + lignes_visibles_sous(*ligne.child(i));
    return n;
}

void remplit_menu(QMenu& menu, const std::vector<polices_manu::item_menu>& items) {
    for (const polices_manu::item_menu& item : items) {
        // Only an active item with children becomes a real sub-menu. An inactive one falls through
        // and is added as a plain greyed entry, so its children can't be reached.
        if (!item.sous_menu.empty() && item.actif) {
            remplit_menu(*menu.addMenu(item.texte), item.sous_menu);
            continue;
        }
        QAction* action = menu.addAction(item.texte);
        action->setEnabled(item.actif);
        // An entry without a code keeps invalid data, which is how the two callers of exec
        // recognise a choice that leads to no action.
        if (item.code)
            action->setData(QVariant::fromValue<qlonglong>(*item.code));
    }
}

} // namespace

// Creates the controls first and connects their signals last, so that filling the pop-up doesn't
// start a listing. The tree is left empty here; maj_depuis fills it.
csp_polices_manu::csp_polices_manu(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("csp_polices_manu"));
    resize(640, 400);
    setFocusPolicy(Qt::NoFocus);
    const QFont normale = police_interface(13, true);

    label_titre_ = etiquette(this, QStringLiteral(u"Gérer les polices code-barres manuellement"),
                             {12, 4, 610, 34}, police_interface(24, true), cramoisi);

    lb_polices_ = new liste_polices(this);
    lb_polices_->setObjectName(QStringLiteral("lb_polices"));
    lb_polices_->setGeometry(12, 94, 617, 235);

    label_polices_ = etiquette(this, QStringLiteral("Polices Veldarix"), {34, 44, 168, 20}, normale);
    label_corps_ = etiquette(this, QStringLiteral("Corps\nnominal"), {313, 54, 80, 33}, normale);
    label_corps_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_dossier_installation_ =
        etiquette(this, QStringLiteral("Dossier d'installation"), {390, 68, 230, 20}, normale);

    bt_aide_ = new bouton_menu_polices(QStringLiteral("Aide"), this);
    bt_aide_->setObjectName(QStringLiteral("bt_aide"));
    bt_aide_->setGeometry(20, 360, 77, 22);
    bt_actions_manu_ = new bouton_menu_polices(QStringLiteral("Actions manuelles"), this);
    bt_actions_manu_->setObjectName(QStringLiteral("bt_actions_manu"));
    bt_actions_manu_->setGeometry(469, 360, 160, 22);

    label_selection_multiple_ = etiquette(
        this,
        QStringLiteral(u"Pour sélectionner plusieurs polices, cliquez avec la touche « majuscule\u00a0» ou "
                       u"«\u00a0ctrl\u00a0» enfoncée"),
        {17, 334, 605, 20}, police_interface(11, true, true), QColor(0x8C, 0x07, 0x00));

    popup_lister_par_ = new popup_polices(this);
    popup_lister_par_->setObjectName(QStringLiteral("popup_lister_par"));
    popup_lister_par_->setFont(police_interface(13, false));
    popup_lister_par_->setGeometry(117, 67, 108, 20);
    popup_lister_par_->addItems({QStringLiteral("codages"), mode_noms});
    // Index 0 is also the initial value of memo_popup_lister_par_, so the first real change of
    // mode is seen as a change.
    popup_lister_par_->setCurrentIndex(0);
    label_lister_par_ = etiquette(this, QStringLiteral(u"listées par"), {34, 66, 78, 20}, normale);

    pb_polices_ = new QProgressBar(this);
    pb_polices_->setObjectName(QStringLiteral("pb_polices"));
    pb_polices_->setGeometry(109, 361, 357, 20);
    // A range of 0 to 0 has no known length. activer_interface sets the maximum before it shows
    // the bar.
    pb_polices_->setRange(0, 0);
    pb_polices_->setValue(0);
    pb_polices_->setTextVisible(false);
    pb_polices_->hide();
    // The wrapper is built on the bar itself, so the bar must exist first. As a member, barre_ is
    // destroyed before the QWidget base deletes its children, the bar among them.
    barre_ = std::make_unique<barre_polices>(*pb_polices_);

    lien_actions_auto_ = new label_lien(this);
    lien_actions_auto_->setObjectName(QStringLiteral("lien_actions_auto"));
    lien_actions_auto_->setText(QStringLiteral(u"Gérer les polices automatiquement"));
    // It keeps the look of every link: bold, underlined.
    QFont police_lien = normale;
    police_lien.setUnderline(true);
    lien_actions_auto_->setFont(police_lien);
    lien_actions_auto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its right edge where the progress bar ends.
    lien_actions_auto_->adjustSize();
    // The bar starts at 109 and is 357 wide, hence 466. A link 220 wide would start at 246. The
    // width is known only once adjustSize has measured the text in its final font.
    lien_actions_auto_->setGeometry(466 - lien_actions_auto_->width(), 359, lien_actions_auto_->width(), 20);

    setTabOrder(lb_polices_, bt_aide_);
    setTabOrder(bt_aide_, bt_actions_manu_);
    setTabOrder(bt_actions_manu_, popup_lister_par_);

    // Also fires when code opens a row, so a group gets its content however it is opened.
    connect(lb_polices_, &QTreeWidget::itemExpanded, this, &csp_polices_manu::lb_polices_ExpandRow);
    // Closing a group removes the rows under it; they are built again, with fresh statuses, when it
    // opens again.
    connect(lb_polices_, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* ligne) { qDeleteAll(ligne->takeChildren()); });
    connect(lb_polices_, &QWidget::customContextMenuRequested, this,
            &csp_polices_manu::lb_polices_ConstructContextualMenu);
    // This signal follows a change made by code as well as by the user, whereas activated,
    // connected next, answers the user alone, even when the same item is picked again. The second
    // one therefore returns the focus to the list when nothing changed.
    connect(popup_lister_par_, &QComboBox::currentIndexChanged, this,
            &csp_polices_manu::popup_lister_par_Change);
    connect(popup_lister_par_, &QComboBox::activated, this, [this] { lb_polices_->setFocus(); });
    connect(bt_actions_manu_, &bouton_menu_polices::MouseDown, this,
            &csp_polices_manu::bt_actions_manu_MouseDown);
    connect(bt_aide_, &bouton_menu_polices::MouseDown, this,
            [this] { shell::gere_bouton_aide(*bt_aide_, *this); });
    // The main window is looked up at each click, and without one the link does nothing.
    connect(lien_actions_auto_, &label_lien::Action, this, [] {
        if (shell::w_main* fenetre = shell::w_main::courante())
            fenetre->montrer(shell::contenu::polices_auto, 1);
    });
}

csp_polices_manu::~csp_polices_manu() = default;

// Only the message is filled in; the url stays as the caller passed it.
void csp_polices_manu::Event_init_formation_page(QString& message, QString&) {
    message = QStringLiteral(
        u"Cet écran liste les polices qui accompagnent Veldarix et qui sont nécessaires pour visualiser et "
        u"pour "
        u"imprimer des code-barres.\n\nIl permet de les sélectionner pour les installer, pour les "
        u"désinstaller ou "
        u"pour les exporter en fichier en vue d'une installation par un autre gestionnaire de polices.");
}

// Attaches a help text to each control the user can act on. The controls must already exist, which
// the constructor ensures.
void csp_polices_manu::Event_init_formation_controles() {
    ajout_controle_formation(
        popup_lister_par_,
        QStringLiteral(
            u"Ce menu permet de choisir, dans la liste de dessous,  le mode d'affichage des polices "
            u"code-barres proposées par Veldarix selon l'un des deux critères\u00a0:\n- les "
            u"codages\u00a0;\n- l'ordre alphabétique de leurs noms."),
        {}, nullptr);
    ajout_controle_formation(
        lb_polices_,
        QStringLiteral(
            u"Cette liste fournit le statut de chacune des polices de Veldarix :\n- installée, pouvant "
            u"être désinstallée par Veldarix\u00a0;\n- non installée, pouvant être installée par "
            u"Veldarix\u00a0;\n- installée de façon spéciale, par un autre moyen que Veldarix, qui ne "
            u"pourra donc pas la désinstaller.\n\nUne fois installée, une police pourra être affichée "
            u"par toute application de la session courante de l'ordinateur, mais certaines "
            u"applications nécessiteront un redémarrage pour prendre en considération cette "
            u"modification."),
        {}, nullptr);
    ajout_controle_formation(
        bt_actions_manu_,
        QStringLiteral(
            u"Ce menu permet de choisir l'action à réaliser sur la ou les polices sélectionnées dans la "
            u"liste du dessus :\n- installation\u00a0;\n- désinstallation\u00a0;\n- enregistrement en "
            u"fichiers.\n\nIl permet également d'ouvrir le dossier d'installation des "
            u"polices\u00a0ordinateur."),
        {}, nullptr);
    ajout_controle_formation(
        lien_actions_auto_,
        QStringLiteral(u"Ce lien amène à l'onglet permettant de gérer automatiquement la police "
                       u"utilisée par «\u00a0Créer\u00a0un\u00a0code-barres\u00a0»."),
        {}, nullptr);
    ajout_controle_formation(
        bt_aide_,
        QStringLiteral(
            u"Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la "
            u"compréhension de cet écran :\r- cette fenêtre d'autoformation ;\r- l'aide contextuelle en "
            u"fonction de la position du curseur ;\r- la documentation en ligne."),
        {}, nullptr);
}

// The rights level that the actions consult.
void csp_polices_manu::Open() {
    polices_fonctions::droits_version_polices_affecte();
}

// ---- The tree ----

void csp_polices_manu::lister_selon_popup() {
    // Every listing starts from an empty list seen from its top: emptying the tree leaves the scroll
    // bar where it was until the next layout, which keeps it when the new list is long enough.
    lb_polices_->clear();
    lb_polices_->scrollToTop();
    if (texte_popup_lister_par() == mode_noms)
        lister_par_noms();
    else
        lister_par_codages();
}

QString csp_polices_manu::texte_popup_lister_par() const {
    return popup_lister_par_->currentText();
}

void csp_polices_manu::lister_par_codages() {
    // Only the top level is added, as closed rows without children. Their codes are what
    // lb_polices_ExpandRow later uses to find their content.
    for (const polices_manu::ligne_groupe& l : polices_manu::lignes_codages())
        lb_polices_->ajoute_dossier(nullptr, l.titre, l.code, true);
}

void csp_polices_manu::lister_par_noms() {
    // The null parent makes each font a top-level row, which affiche_polices_avec_une_selectionnee
    // relies on when it searches by name.
    ajoute_polices(nullptr, polices_manu::polices_par_noms());
}

// Each font asks its status as its row is added.
void csp_polices_manu::ajoute_polices(QTreeWidgetItem* parent,
                                      const std::vector<polices_manu::ligne_police>& polices) {
    // The folders are resolved once for the whole batch and passed to each status request, instead
    // of being resolved again for every font.
    const polices_fonctions::dossiers_statut dossiers = polices_fonctions::resout_dossiers_statut();
    for (const polices_manu::ligne_police& p : polices)
        lb_polices_->ajoute_police(parent, p.nom, p.corps,
                                   polices_fonctions::retourne_statut_police(p.nom, dossiers));
}

void csp_polices_manu::lb_polices_ExpandRow(QTreeWidgetItem* ligne) {
    // Fills a row only if it has no children, so content already there isn't doubled. The code
    // stored in column 0 decides what goes in: its sub-groups if it has some, otherwise the fonts
    // of that family directly.
    if (ligne->childCount() == 0) {
        const std::int64_t code = ligne->data(0, liste_polices::role_etiquette).toLongLong();
        const std::vector<polices_manu::ligne_groupe> sous_groupes = polices_manu::sous_groupes(code);
        for (const polices_manu::ligne_groupe& g : sous_groupes)
            lb_polices_->ajoute_dossier(ligne, g.titre, g.code, false);
        if (sous_groupes.empty())
            ajoute_polices(ligne, polices_manu::polices_de_famille(code));
    }
    // Only a top-level row closes its neighbours. Opening a sub-group leaves the other sub-groups
    // as they are.
    if (ligne->parent() == nullptr)
        un_seul_codage_ouvert(ligne);
}

// One symbology row open at a time, so that a font shows at most once: the others close, and the
// one just opened stays where it was in the view.
void csp_polices_manu::un_seul_codage_ouvert(QTreeWidgetItem* ouvert) {
    // The position is read before anything closes, because closing rows moves the scroll bar by
    // itself.
    QScrollBar* defilement = lb_polices_->verticalScrollBar();
    const int position = defilement->value();
    const int index = lb_polices_->indexOfTopLevelItem(ouvert);
    // Groups below the opened one are closed without being counted, since removing rows there
    // doesn't shift what is above them.
    for (int i = lb_polices_->topLevelItemCount() - 1; i > index; --i)
        lb_polices_->topLevelItem(i)->setExpanded(false);
    int retirees_au_dessus = 0;
    for (int i = index - 1; i >= 0; --i) {
        QTreeWidgetItem* ligne = lb_polices_->topLevelItem(i);
        // Must come before the row is closed: closing deletes its children through the
        // itemCollapsed handler, and the count would then be 0.
        retirees_au_dessus += lignes_visibles_sous(*ligne);
        ligne->setExpanded(false);
    }
    // The list scrolls by item, so the bar's value is a number of rows and the count can be
    // subtracted directly. With position 7 and 6 rows removed above, the new value is 1. A
    // negative result is brought back to the bar's minimum.
    defilement->setValue(position - retirees_au_dessus);
}

void csp_polices_manu::popup_lister_par_Change() {
    // The remembered index avoids a second listing for a mode already shown, which would lose the
    // open groups and the selection. The focus goes to the list in either case.
    if (popup_lister_par_->currentIndex() != memo_popup_lister_par_) {
        memo_popup_lister_par_ = popup_lister_par_->currentIndex();
        lister_selon_popup();
    }
    lb_polices_->setFocus();
}

// ---- The page protocol ----

void csp_polices_manu::maj_depuis(mot_maj mot) {
    switch (mot) {
    case mot_maj::police: {
        const polices_fonctions::dossiers_statut dossiers = polices_fonctions::resout_dossiers_statut();
        // Column 1, the body size, is filled for fonts only, so an empty text there marks a group
        // row to skip. Fonts in closed groups aren't in the tree and need no update: they ask for
        // their status when built.
        for (QTreeWidgetItemIterator it(lb_polices_); *it; ++it)
            if (!(*it)->text(1).isEmpty())
                liste_polices::definit_statut(
                    **it, polices_fonctions::retourne_statut_police((*it)->text(0), dossiers));
        // Repaints the whole viewport because the green of an installed font also covers the
        // indentation, which drawBranches paints from the status.
        lb_polices_->viewport()->update();
        break;
    }
    case mot_maj::init:
    // Listing again closes every group and drops the selection, unlike the "police" case.
    case mot_maj::pref:
        lister_selon_popup();
        break;
    default:
        break;
    }
}

void csp_polices_manu::import_export_parametres(contexte_parametres, direction_parametres direction) {
    preferences::parametre_popup(*popup_lister_par_, direction, section);
}

// Refreshes the statuses in place rather than listing again, so coming back to the pane keeps open
// groups, selection and scroll position.
void csp_polices_manu::montrer() {
    polices_fonctions::maj_t_polices_actives();
    maj_depuis(mot_maj::police);
}

// The list's enabled state doubles as the busy flag, since activer_interface switches it with the
// other controls. A disabled parent makes this false too.
bool csp_polices_manu::interface_active() const {
    return lb_polices_->isEnabled();
}

void csp_polices_manu::affiche_polices_avec_une_selectionnee(const QString& nom_police) {
    // Names are top-level rows only in this mode. In the other one a font may sit in a group that
    // hasn't been built.
    if (texte_popup_lister_par() != mode_noms)
        bibliotheque::selectionne_item(*popup_lister_par_, mode_noms);
    lb_polices_->clearSelection();
    // Without the recursive flag, findItems looks at top-level rows only, and the whole name must
    // match. An unknown name leaves the list with nothing selected.
    const QList<QTreeWidgetItem*> trouvees = lb_polices_->findItems(nom_police, Qt::MatchExactly, 0);
    if (trouvees.isEmpty())
        return;
    lb_polices_->scrollToItem(trouvees.first(), QAbstractItemView::PositionAtTop);
    lb_polices_->setCurrentItem(trouvees.first());
    lb_polices_->viewport()->update();
    lb_polices_->setFocus();
}

// ---- The busy state ----

void csp_polices_manu::definit_occupation(std::int64_t n) {
    rapport_.occupe(static_cast<int>(n));
}

// Zero means idle and any other value means busy, with n as the length of the bar. The value
// returns to 0 before the new maximum is set, so a run doesn't start from the progress of the
// previous one.
void csp_polices_manu::activer_interface(int n) {
    if (n != 0) {
        pb_polices_->setValue(0);
        pb_polices_->setMaximum(n);
    }
    const bool actif = n == 0;
    for (QWidget* controle : std::initializer_list<QWidget*>{bt_actions_manu_, lien_actions_auto_, bt_aide_,
                                                             lb_polices_, popup_lister_par_})
        controle->setEnabled(actif);
    // The link and the bar share the same strip at the bottom of the pane, so one is hidden
    // whenever the other shows.
    lien_actions_auto_->setVisible(actif);
    pb_polices_->setVisible(!actif);
    update();
}

// ---- The action menu ----

std::unique_ptr<QMenu> csp_polices_manu::menu_manuel_compose(enum_menu_manuel origine) {
    // Takes the name and status of each selected row and stores the composed selection before
    // building the menu. The current row's status is passed separately and stays unset when the
    // list has no current row.
    std::vector<polices_manu::ligne_selectionnee> lignes;
    for (QTreeWidgetItemIterator it(lb_polices_, QTreeWidgetItemIterator::Selected); *it; ++it)
        lignes.push_back({(*it)->text(0), liste_polices::statut(**it)});
    selection_ = polices_manu::compose_selection(lignes);
    std::optional<std::int64_t> statut_courant;
    if (const QTreeWidgetItem* courante = lb_polices_->currentItem())
        statut_courant = liste_polices::statut(*courante);
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("menu_manuel"));
    remplit_menu(*menu, polices_manu::menu_manuel_compose(selection_, origine, statut_courant));
    return menu;
}

void csp_polices_manu::menu_manuel_traite(std::int64_t code) {
    // Acts on the selection recorded by the last menu_manuel_compose, not on the rows selected
    // now, so a menu must have been composed first.
    polices_manu::menu_manuel_traite(code, selection_, *this);
}

void csp_polices_manu::bt_actions_manu_MouseDown() {
    // The menu must live to the end of the method: it owns the chosen action, whose data is read
    // after exec returns. Dismissing the menu gives null and nothing is done.
    const std::unique_ptr<QMenu> menu = menu_manuel_compose(polices_manu::depuis_bouton);
    const QAction* choisie = menu->exec(QPoint(bibliotheque::left_absolu(*bt_actions_manu_) + 4,
                                               bibliotheque::top_absolu(*bt_actions_manu_) + 8));
    if (choisie != nullptr && choisie->data().isValid())
        menu_manuel_traite(choisie->data().toLongLong());
}

void csp_polices_manu::lb_polices_ConstructContextualMenu(const QPoint& position) {
    const std::unique_ptr<QMenu> menu = menu_manuel_compose(polices_manu::depuis_liste);
    // The requested position is relative to the viewport, not to the list's frame, so the viewport
    // converts it to screen coordinates.
    const QAction* choisie = menu->exec(lb_polices_->viewport()->mapToGlobal(position));
    if (choisie != nullptr && choisie->data().isValid())
        menu_manuel_traite(choisie->data().toLongLong());
}

} // namespace veldarix
