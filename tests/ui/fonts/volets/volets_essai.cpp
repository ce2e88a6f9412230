#include "volets_essai.hpp"

#include "app/lancement.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/widgets/dialogues_fichiers.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/fonts/regles/arbre_polices.hpp"
#include "ui/fonts/volets/volets_polices.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/services_volets.hpp"

#include "captures.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace veldarix::essais_polices {

namespace {

// Coding pane reduced to what its callers need: any entry is valid, the contents are empty and the
// coding is whatever the fixture holds at the time of the call.
class volet_codage_essai : public shell::page_provisoire, public shell::volet_objectif_codage {
  public:
    volet_codage_essai(QWidget* parent, const courante_essai& c) : page_provisoire(0, parent), c_(c) {}
    bool teste_valide_saisie(bool) override { return true; }
    QString ta_contenu() const override { return {}; }
    QString tf_codage() const override { return c_.codage; }

  private:
    // Not a copy: the fixture's object must outlive the pane, which holds because TearDown
    // destroys the window first.
    const courante_essai& c_;
};

// The create-one pane as the shell and the output window read it: its current font, at its nominal
// size, changing nothing of its own.
class volet_creer_essai : public shell::page_provisoire,
                          public shell::volet_creer_un,
                          public interface_creer_un {
  public:
    volet_creer_essai(QWidget* parent, const courante_essai& c) : page_provisoire(2, parent), c_(c) {}
    QString tf_police() const override { return c_.police; }
    double corps_reel() const override { return static_cast<double>(c_.corps); }
    double facteur_taille() const override { return 100; }
    std::int64_t indice_legende() const override { return 0; }
    QString police() const override { return c_.police; }
    bool police_courante_installee() const override {
        // Answers from the table of active fonts, whatever the case of the name; a file added
        // since the last refresh of that table does not count yet.
        return polices_fonctions::t_noms_polices_actives().contains(c_.police, Qt::CaseInsensitive);
    }
    QString alimente_comment() const override { return QStringLiteral("traitement de texte"); }
    void definir_tf_entree_sellength(std::int64_t) override {}
    void definir_interface_active(bool) override {}
    void decoche_cb_details() override {}
    // As the create-one pane does, it passes the engine's end on to the output window.
    void maj_depuis(mot_maj mot) override { w_sorties_fonctions::w_sortie_maj_depuis(mot); }
    // Keeps what precedes the first T: "C39T24L" gives "C39". Without a T, indexOf gives -1 and
    // left(-1) returns the whole name.
    QString entete_nom_polices() const override { return c_.police.left(c_.police.indexOf(u'T')); }
    std::int64_t corps_nominal() const override { return c_.corps; }
    QStringList legendes_possibles() const override { return {QStringLiteral("L")}; }
    std::int64_t popup_legende_index() const override { return 0; }
    QString popup_legende_texte() const override { return c_.legende; }

  private:
    const courante_essai& c_;
};

// Walks a path through the menu that opens next: each caption is found in the menu on screen, a
// parent item opens its sub-menu, the last one is chosen; a caption not found (or disabled) closes it.
class chemin_menu {
  public:
    // Build it before the click: the timer's ticks are then delivered while the menu's own event
    // loop runs, when the test code may be held inside the click.
    chemin_menu(QStringList chemin, QString capture)
        : chemin_(std::move(chemin)), capture_(std::move(capture)) {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { pas(); });
        minuterie_.start();
    }
    // Captions of the first menu only, disabled items included, in menu order; separators normally
    // appear as empty strings.
    QStringList lignes;

  private:
    void pas() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Nothing is open yet, or the sub-menu asked for has not appeared. Without the second
        // check, the next caption would be looked for in the parent menu and the walk would end
        // there.
        if (menu == nullptr || menu == dernier_)
            return;
        if (lignes.isEmpty()) {
            for (const QAction* a : menu->actions())
                lignes << a->text();
            if (!capture_.isEmpty())
                test::enregistre(*menu, capture_);
        }
        QAction* trouvee = nullptr;
        // An empty path matches nothing, so the menu is read and then closed, which is how a test
        // gets the captions without choosing any. If two enabled items share a caption, the last
        // one is taken.
        for (QAction* a : menu->actions())
            if (!chemin_.isEmpty() && a->text() == chemin_.first() && a->isEnabled())
                trouvee = a;
        if (trouvee == nullptr) {
            minuterie_.stop();
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        // For {"Voir le dossier", "ordinateur"}, the first menu uses up the first caption and
        // opens the sub-menu with the Right key; a later tick finds the new popup, uses up the
        // second caption and presses Return.
        chemin_.removeFirst();
        menu->setActiveAction(trouvee);
        dernier_ = menu;
        if (trouvee->menu() != nullptr) {
            QTest::keyClick(menu, Qt::Key_Right);
            return;
        }
        // Stopped before the key press, because the chosen command may run an event loop of its
        // own, in which further ticks would act on an unrelated popup.
        minuterie_.stop();
        QTest::keyClick(menu, Qt::Key_Return);
    }

    QStringList chemin_;
    QString capture_;
    QMenu* dernier_ = nullptr;
    QTimer minuterie_;
};

// Canonical paths make a folder reached through a symbolic link equal to its target. Only the two
// roots and their direct Veldarix subfolders have a name of their own: a font in
// utilisateur/Veldarix gives "dossier Veldarix utilisateur", one in utilisateur/autre gives
// "installation spéciale".
QString statut_de_dossier(const QString& dossier, const QString& ordinateur, const QString& utilisateur) {
    const QString d = QFileInfo(dossier).canonicalFilePath();
    const QString o = QFileInfo(ordinateur).canonicalFilePath();
    const QString u = QFileInfo(utilisateur).canonicalFilePath();
    if (d == o)
        return QStringLiteral("dossier ordinateur");
    if (d == u)
        return QStringLiteral("dossier utilisateur");
    if (d == o + "/Veldarix")
        return QStringLiteral("dossier Veldarix ordinateur");
    if (d == u + "/Veldarix")
        return QStringLiteral("dossier Veldarix utilisateur");
    return QStringLiteral(u"installation spéciale");
}

} // namespace

void VoletsPolices::SetUp() {
    EnvironnementPolices::SetUp();
    installe_messages(&messages);
    bibliotheque::interface_dialogues dialogues;
    // Stands in for the folder chooser: it records the prompt and button as "prompt|button" and
    // returns dossier_choisi as it is at that moment, so a test sets it before the action.
    dialogues.choisit_dossier = [this](const bibliotheque::demande_dialogue& d) {
        invites_dossier << d.invite + u'|' + d.bouton;
        return dossier_choisi;
    };
    bibliotheque::definit_interface_dialogues(dialogues);
    // Last point where a derived fixture can change rights, folders or configuration before the
    // window and its panes exist.
    avant_fenetre();
    hote_ = std::make_unique<shell::hote_polices_fenetre>();
    // The font code receives a bare pointer while the fixture keeps ownership, so the host has to
    // live as long as fonts may be handled.
    polices_fonctions::definit_hote(hote_.get());
    app::stade_lancement = app::enum_stade_lancement::toutes_fonctions;
    installe_volets_polices();
    shell::enregistre_page(0, [this](QWidget* p) { return new volet_codage_essai(p, courante); });
    shell::enregistre_page(2, [this](QWidget* p) { return new volet_creer_essai(p, courante); });
    fenetre_ = std::make_unique<shell::w_main>();
    fenetre_->maj_depuis(mot_maj::init);
    fenetre_->show();
    fenetre_->activateWindow();
    // Simulated clicks and keys need an active window; if it never becomes active, SetUp stops
    // here and the font pane is not shown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    fenetre_->montrer(shell::contenu::polices_manu, 0);
}

void VoletsPolices::TearDown() {
    // The window goes first because its panes refer to the fixture and its host. The registry,
    // launch stage and dialogue hook outlive a test and are put back for the next one; the host
    // goes last, after the base fixture has finished.
    fenetre_.reset();
    shell::oublie_pages_enregistrees();
    app::stade_lancement = app::enum_stade_lancement::avant;
    bibliotheque::definit_interface_dialogues({});
    EnvironnementPolices::TearDown();
    hote_.reset();
}

csp_polices_manu& VoletsPolices::manu() {
    return *fenetre_->page_de<csp_polices_manu>(shell::contenu::polices_manu);
}

csp_polices_auto& VoletsPolices::automatique() {
    return *fenetre_->page_de<csp_polices_auto>(shell::contenu::polices_auto);
}

// The tree as the operator sees it: children of a collapsed row are left out. A row whose second
// column is empty gives its name alone, the others give their three columns joined by bars.
QStringList VoletsPolices::lignes() const {
    QStringList l;
    for (QTreeWidgetItemIterator it(fenetre_->page_de<csp_polices_manu>(7)->lb_polices()); *it; ++it)
        if (!(*it)->parent() || (*it)->parent()->isExpanded())
            l << ((*it)->text(1).isEmpty() ? (*it)->text(0)
                                           : (*it)->text(0) + u'|' + (*it)->text(1) + u'|' + (*it)->text(2));
    return l;
}

// Searches collapsed branches too and returns the first row with that name, or null when there is
// none; the tree keeps ownership.
QTreeWidgetItem* VoletsPolices::ligne(const QString& nom) const {
    for (QTreeWidgetItemIterator it(fenetre_->page_de<csp_polices_manu>(7)->lb_polices()); *it; ++it)
        if ((*it)->text(0) == nom)
            return *it;
    return nullptr;
}

void VoletsPolices::clique(const QString& nom, Qt::KeyboardModifiers touches) {
    QTreeWidgetItem* l = ligne(nom);
    ASSERT_NE(l, nullptr) << nom.toStdString();
    // The click is aimed at viewport coordinates, so the row must be scrolled into view before its
    // rectangle is computed.
    arbre().scrollToItem(l);
    QTest::mouseClick(arbre().viewport(), Qt::LeftButton, touches, arbre().visualItemRect(l).center());
}

QStringList VoletsPolices::actions(const QStringList& chemin, const QString& capture) {
    // Declared before the click so that its timer is already running, and kept until the end of
    // the call so that it can finish the path and hand over the captions. The wait that follows
    // the click lets callers read final statuses.
    chemin_menu choix(chemin, capture);
    QTest::mouseClick(manu().bt_actions_manu(), Qt::LeftButton);
    attend_fin_verification();

    return choix.lignes;
}

// True only when everything is usable again: menus, tabs, list and buttons enabled, the link to
// the automatic actions shown and the progress bar hidden.
bool VoletsPolices::tout_actif() {
    bool menus = true;
    for (QMenu* m : shell::menu_w_main::instance().menus())
        menus = menus && m->menuAction()->isEnabled();
    csp_polices_manu& v = manu();
    // The tabs also follow their window's activation, which the offscreen platform does not give back
    // after a pop-up menu: the operator comes back to the window, and the strip hears of it.
    w().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w()));
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(w().p_onglets, &activation);
    return menus && w().p_onglets->bt_onglets()->isEnabled() && v.lb_polices()->isEnabled() &&
           v.bt_actions_manu()->isEnabled() && v.bt_aide()->isEnabled() &&
           v.popup_lister_par()->isEnabled() && !v.lien_actions_auto()->isHidden() &&
           v.pb_polices()->isHidden();
}

// Not the negation of tout_actif: a half-locked window makes both false. A single menu still
// enabled is enough to fail, hence the "or" over the menus, and the progress bar must be showing.
bool VoletsPolices::tout_inactif() {
    bool menus = false;
    for (QMenu* m : shell::menu_w_main::instance().menus())
        menus = menus || m->menuAction()->isEnabled();
    csp_polices_manu& v = manu();
    return !menus && !w().p_onglets->bt_onglets()->isEnabled() && !v.lb_polices()->isEnabled() &&
           !v.bt_actions_manu()->isEnabled() && !v.bt_aide()->isEnabled() &&
           !v.popup_lister_par()->isEnabled() && v.lien_actions_auto()->isHidden() &&
           !v.pb_polices()->isHidden();
}

// A second opinion on the statuses: fc-list runs as a separate process and reads the font folders
// itself, so the result does not depend on the program's own table.
QMap<QString, QString> VoletsPolices::statuts_fontconfig() const {
    QProcess fc;
    // A tab separates family and path because either may contain spaces.
    fc.start(QStringLiteral("fc-list"), {QStringLiteral("--format=%{family}\t%{file}\n")});
    EXPECT_TRUE(fc.waitForFinished(20000));
    QMap<QString, QString> statuts;
    // Every known font starts as not installed, so the map has an entry for each and the loop
    // below overwrites only those that fontconfig finds.
    for (const polices_manu::ligne_police& p : polices_manu::polices_par_noms())
        statuts.insert(p.nom, QStringLiteral(u"non installée"));
    for (const QString& l : QString::fromUtf8(fc.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString famille = l.section(u'\t', 0, 0);
        // Leaves out fonts that are not bar code fonts. If a family is listed from two folders,
        // the last one listed wins.
        if (polices_fonctions::est_police_code_barres(famille))
            statuts.insert(famille, statut_de_dossier(QFileInfo(l.section(u'\t', 1)).absolutePath(),
                                                      ordinateur(), utilisateur()));
    }
    return statuts;
}

} // namespace veldarix::essais_polices
