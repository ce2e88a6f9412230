/*
 * Hosts the tab panes: each tab content gets a pane inside its own page of a stacked widget, and a
 * tab strip above chooses which page shows. User actions on the strip go to the main window, whose
 * own choice of content settles what the strip selects; `montrer` then brings strip, pane and page
 * into line. The open contents and their titles sit in two parallel lists indexed by strip
 * position, so every insertion or removal must touch both. `Event_Open` must run before broadcasts
 * or settings passes, which use the panes without a null check.
 */
#include "ui/shell/cp_onglets.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include <algorithm>

namespace veldarix::shell {

// The pixel layout is fixed: the strip spans 636 pixels with a margin of 2 on either side of the
// 640, and the pages start at 30 and take the remaining 400 of the 430.
cp_onglets::cp_onglets(QWidget* parent) : QWidget(parent) {
    resize(640, 430);
    setFocusPolicy(Qt::NoFocus);
    pp_onglets_ = new QStackedWidget(this);
    pp_onglets_->setGeometry(0, 30, 640, 400);
    bt_onglets_ = new CustomTabPanelTabs(this, nord);
    bt_onglets_->move(2, 2);
    bt_onglets_->resize(636, bt_onglets_->height());
    connect(bt_onglets_, &CustomTabPanelTabs::TabChanged, this, &cp_onglets::bt_onglets_TabChanged);
    connect(bt_onglets_, &CustomTabPanelTabs::TabRemoved, this, &cp_onglets::bt_onglets_TabRemoved);
    connect(bt_onglets_, &CustomTabPanelTabs::MenuCustomTabVeldarix, this,
            &cp_onglets::bt_onglets_MenuCustomTabVeldarix);
    // A callback rather than a signal, because the strip needs an answer: true keeps the tab open.
    bt_onglets_->CancelRemoveTab = [this](std::int64_t position) {
        return bt_onglets_CancelRemoveTab(position);
    };

    // The strip takes no focus: the keyboard reaches the tabs through these, and every content
    // through the menus.
    auto raccourci = [this](const QKeySequence& touches, auto action) {
        connect(new QShortcut(touches, this), &QShortcut::activated, this, action);
    };
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_PageDown),
              [this] { bt_onglets_->setValue(bt_onglets_->value() + 1); });
    // Steps back one tab and wraps: with three tabs, position 0 goes to 2. The shortcuts leave
    // `tab_changed_interne_` unset, so the change is handled as the user's own and reaches the
    // main window.
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] {
        bt_onglets_->setValue(bt_onglets_->value() > 0 ? bt_onglets_->value() - 1
                                                       : bt_onglets_->tabCount() - 1);
    });
    // A tab without a close box ignores the shortcut, which keeps the last open tab from being
    // closed from the keyboard.
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_W), [this] {
        if (bt_onglets_->closeBox(bt_onglets_->value())) {
            bt_onglets_->removeTab(bt_onglets_->value());
        }
    });
}

// Meant to run once: it adds a page per tab content without looking for an earlier one. The titles
// of all tab contents are kept here, open or not, since both `montrer` and the menu of tabs take
// them from this map.
void cp_onglets::Event_Open() {
    for (const description_contenu& d : contenus()) {
        if (!d.onglet) {
            continue;
        }
        auto* feuille = new QWidget(pp_onglets_);
        pp_onglets_->addWidget(feuille);
        classe_page* volet = cree_page(d.numero, feuille);
        volet->move(0, 0);
        volet->Event_Open();
        panes_.insert(d.numero, volet);
        pages_.insert(d.numero, feuille);
        tableau_tous_titres_.insert(d.numero, QString::fromUtf8(d.titre));
    }
}

void cp_onglets::montrer(std::int64_t contenu) {
    if (!est_onglet(contenu)) {
        return;
    }
    // Finds the content's position, or opens its tab at the place that keeps the numbers
    // ascending. With 0, 1 and 4 open, asking for 2 starts at position 3, steps over 4 and stops
    // after 1, giving position 2 and the list 0, 1, 2, 4. A content already open is never inserted
    // twice.
    auto& courants = tableau_contenus_courants_;
    auto trouve = std::find(courants.begin(), courants.end(), contenu);
    std::int64_t position = trouve - courants.begin();
    if (trouve == courants.end()) {
        position = static_cast<std::int64_t>(courants.size());
        while (position > 0 && courants[static_cast<std::size_t>(position - 1)] >= contenu) {
            --position;
        }
        courants.insert(courants.begin() + position, contenu);
        // Same position as in the list of contents: the two lists must stay aligned, as the
        // strip's captions are rewritten from this one.
        tableau_titres_courants_.insert(position, tableau_tous_titres_.value(contenu));
        // The strip only appends at its end: the captions put every title in its place.
        tab_changed_interne_ = true;
        bt_onglets_->appendTab(QString());
        for (qsizetype i = 0; i < tableau_titres_courants_.size(); ++i) {
            bt_onglets_->setCaption(i, tableau_titres_courants_[i]);
        }
        // Needed after an opening too: going from one tab to two gives the first its close box
        // back.
        maj_cases_fermetures();
    }
    if (bt_onglets_->value() != position) {
        // Marks the selection as the host's own, so that `bt_onglets_TabChanged` swallows it
        // instead of asking the main window to show a content that is already being shown.
        tab_changed_interne_ = true;
        bt_onglets_->setValue(position);
    }
    // The pane refreshes itself before its page becomes the current one.
    if (classe_page* volet = page(contenu)) {
        volet->montrer();
    }
    pp_onglets_->setCurrentWidget(pages_.value(contenu));
    pp_onglets_->update();
}

void cp_onglets::maj_cases_fermetures() {
    const bool fermables = bt_onglets_->tabCount() != 1;
    for (std::int64_t i = 0; i < bt_onglets_->tabCount(); ++i) {
        bt_onglets_->setCloseBox(i, fermables);
    }
}

// Runs for each selection the strip reports. The flag is read and cleared in one step, so it
// covers a single notification; the next one counts as the user's. A position outside the open
// contents is ignored.
void cp_onglets::bt_onglets_TabChanged(std::int64_t position) {
    if (std::exchange(tab_changed_interne_, false)) {
        return;
    }
    w_main* fenetre = w_main::courante();
    if (fenetre == nullptr || position < 0 ||
        position >= static_cast<std::int64_t>(tableau_contenus_courants_.size())) {
        return;
    }
    const std::int64_t contenu = tableau_contenus_courants_[static_cast<std::size_t>(position)];
    fenetre->montrer(contenu, 1);
    if (fenetre->contenu_courant != contenu) {
        // The main window kept or chose another content: the strip comes back to it.
        const auto& courants = tableau_contenus_courants_;
        // The content kept may be a full pane, which has no tab; the strip then stays as it is.
        const auto garde = std::find(courants.begin(), courants.end(), fenetre->contenu_courant);
        if (garde != courants.end()) {
            bt_onglets_->setValue(garde - courants.begin());
        }
    }
    // The strip takes no focus, so the keyboard is handed back to the window after a pick.
    window()->setFocus();
}

// The strip has already chosen its new selection when this runs. Both lists must be shortened
// first, because that selection is a position among the remaining tabs: read against the old list,
// it could name the wrong content. A negative selection switches nothing.
void cp_onglets::bt_onglets_TabRemoved(std::int64_t position) {
    tableau_contenus_courants_.erase(tableau_contenus_courants_.begin() + position);
    tableau_titres_courants_.removeAt(position);
    maj_cases_fermetures();
    const std::int64_t selection = bt_onglets_->value();
    if (w_main* fenetre = w_main::courante(); fenetre != nullptr && selection >= 0) {
        fenetre->montrer(tableau_contenus_courants_[static_cast<std::size_t>(selection)], 1);
    }
}

// Answers true to keep the tab. The symbology tab stays while its entry does not pass the pane's
// validity test; other contents close freely, save the case below. An unknown position does not
// hold the closing back.
bool cp_onglets::bt_onglets_CancelRemoveTab(std::int64_t position) {
    if (position < 0 || position >= static_cast<std::int64_t>(tableau_contenus_courants_.size())) {
        return false;
    }
    const std::int64_t contenu = tableau_contenus_courants_[static_cast<std::size_t>(position)];
    if (contenu == contenu::objectif_codage) {
        auto* choix = dynamic_cast<volet_objectif_codage*>(page(contenu));
        return choix != nullptr && !choix->teste_valide_saisie(false);
    }
    // A busy create-one pane cannot be left, so its tab cannot close either: the tab and the page
    // shown would part.
    if (contenu == contenu::creer_un) {
        const w_main* fenetre = w_main::courante();
        // The pane is looked at only when it is the content on screen; `interface_active` false
        // means busy, and so refuses the closing.
        return fenetre != nullptr && fenetre->contenu_courant == contenu &&
               !page(contenu)->interface_active();
    }
    return false;
}

// Lists every tab content, open or not, with the current one checked, so a closed tab can be
// reopened from here. Without a main window `courant` is -1, which matches no content number, and
// no row is checked.
void cp_onglets::bt_onglets_MenuCustomTabVeldarix(std::int64_t x, std::int64_t y) {
    const w_main* fenetre = w_main::courante();
    const std::int64_t courant = fenetre != nullptr ? fenetre->contenu_courant : -1;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menu_onglets"));
    for (const description_contenu& d : contenus()) {
        if (!d.onglet) {
            continue;
        }
        QAction* ligne = menu.addAction(tableau_tous_titres_.value(d.numero));
        ligne->setData(QVariant::fromValue<qlonglong>(d.numero));
        ligne->setCheckable(true);
        ligne->setChecked(d.numero == courant);
    }
    // `exec` runs its own event loop until the menu closes, so the main window is fetched again
    // afterwards rather than kept from before. Picking the content already current does nothing.
    const QAction* choisie = menu.exec(QPoint(static_cast<int>(x), static_cast<int>(y)));
    if (choisie == nullptr) {
        return;
    }
    const std::int64_t contenu = choisie->data().toLongLong();
    if (w_main* principale = w_main::courante(); principale != nullptr && contenu != courant) {
        principale->montrer(contenu, 1);
    }
}

// The order in each list is the order of the calls. The switch has no default, so a compiler that
// checks enumerations can report a new word left out; the last return covers a value outside the
// enumeration.
std::vector<std::int64_t> cp_onglets::destinataires(mot_maj mot) {
    using namespace contenu;
    switch (mot) {
    case mot_maj::police:
        return {creer_un, polices_manu};
    case mot_maj::init:
    case mot_maj::pref:
        return {objectif_codage, objectif_options, creer_un,      polices_auto,
                trans_colonne,   trans_fichier,    creer_fichier, polices_manu};
    case mot_maj::etat:
        return {objectif_codage, objectif_options, creer_un, trans_colonne, trans_fichier, creer_fichier};
    case mot_maj::codage:
        return {objectif_options, creer_un, trans_colonne, trans_fichier, creer_fichier};
    case mot_maj::options:
        return {creer_un, trans_colonne, trans_fichier, creer_fichier};
    case mot_maj::formation:
        return {creer_un};
    case mot_maj::quit:
        return {polices_auto};
    case mot_maj::page:
    case mot_maj::saisie:
        return {};
    }
    return {};
}

// The tabs open only after the panes have taken the word, so `montrer` works on panes already
// brought up to date.
void cp_onglets::maj_depuis(mot_maj mot) {
    for (std::int64_t contenu : destinataires(mot)) {
        page(contenu)->maj_depuis(mot);
    }
    if (mot == mot_maj::init || mot == mot_maj::pref) {
        restaure_onglets();
    }
}

// On import the saved tab set goes to a separate list and leaves the open tabs alone until the
// next "init" or "pref" word restores them; on export the open tabs are written. An exception ends
// the pass: the panes after the one that threw are not called, and the caller sees a normal
// return.
void cp_onglets::import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    try {
        if (contexte == contexte_parametres::init) {
            // State files carry no tab set.
            auto& cible = direction == direction_parametres::importe ? tableau_contenus_session_precedante
                                                                     : tableau_contenus_courants_;
            preferences::parametre_tableau_integer(cible, direction, QStringLiteral("onglets"),
                                                   QStringLiteral("contenu"));
        }
        using namespace contenu;
        for (std::int64_t c : {objectif_options, creer_un, trans_colonne, trans_fichier, creer_fichier,
                               polices_manu, polices_auto, version}) {
            page(c)->import_export_parametres(contexte, direction);
        }
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Exception en cp_onglets.import_export_parametres"), false);
    }
}

void cp_onglets::restaure_onglets() {
    if (tableau_contenus_session_precedante.empty()) {
        for (std::int64_t contenu :
             {contenu::objectif_codage, contenu::objectif_options, contenu::creer_un}) {
            montrer(contenu);
        }
        return;
    }
    // `montrer` filters the saved numbers: one that is not a tab content, such as 13, is passed
    // over, and a repeated one only selects its tab again. Each call selects its tab, so the last
    // valid number ends up selected.
    for (std::int64_t contenu : tableau_contenus_session_precedante) {
        montrer(contenu);
    }
}

bool cp_onglets::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        suit_activation();
    }
    return QWidget::event(event);
}

void cp_onglets::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    suit_activation();
}

// Without a main window only the activation counts. Both conditions are read afresh on each call,
// so a repeated call does no harm.
void cp_onglets::suit_activation() {
    const w_main* fenetre = w_main::courante();
    bt_onglets_->setEnabled(isActiveWindow() && (fenetre == nullptr || fenetre->barre_menus_active));
}

} // namespace veldarix::shell
