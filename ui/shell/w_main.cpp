#include "ui/shell/w_main.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "foundation/widgets/fenetre_rattachee.hpp"
#include "foundation/widgets/page_web.hpp"
#include "server/traitement_instructions.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/cadre_fenetre.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/fenetres_annexes.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/services_volets.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace veldarix::shell {
namespace {

w_main* fenetre_courante = nullptr;

constexpr int largeur = 640;
constexpr int hauteur = 430;

const char* const question_codage =
    "Vous avez modifié le codage sans vérifier les options de transcription\u00A0!\r\r"
    "Voulez-vous poursuivre ou vérifier ces options\u00A0?";

// The secondary windows hidden with the main window, in the order they are hidden, then restored.
constexpr annexe ordre_minimise[] = {annexe::formation, annexe::sortie_globale, annexe::sortie_locale,
                                     annexe::details, annexe::serveur_documentation};
constexpr annexe ordre_restaure[] = {annexe::sortie_globale, annexe::sortie_locale, annexe::formation,
                                     annexe::details, annexe::serveur_documentation};

QString extension(const QString& chemin) {
    return QFileInfo(chemin).suffix().prepend(u'.');
}

bool a_extension(const type_fichier& type, const QString& chemin) {
    return type.extensions.split(u';').contains(extension(chemin), Qt::CaseInsensitive);
}

// Whether a window manager minimises the secondary window with the main window: it floats in front of it
// (transient for it), or has been minimised already.
bool part_avec(const QWidget& fenetre, const QWidget& principale) {
    const QWindow* propre = fenetre.windowHandle();
    return fenetre.isMinimized() ||
           (propre != nullptr && propre->transientParent() == principale.windowHandle());
}

} // namespace

placement position_w_main(int wf, int wm, int ws, const QRect& zone) {
    const int g = wf + wm + ws + 40;
    if (zone.width() < g) {
        // The output window goes on the right of the main window, within the screen.
        int gauche = zone.left() + zone.width() - wm - ws - 20;
        if (gauche < zone.left() + 10) {
            gauche = zone.left() + 10;
        }
        return {gauche, zone.top() + 32};
    }
    // The three side by side, centred; counted from the screen's own left, so that the window opens
    // on its screen wherever the desktop puts it.
    return {zone.left() + static_cast<int>(zone.width() / 2.0 - g / 2.0 + 10 + wf + 10), std::nullopt};
}

w_main* w_main::courante() {
    return fenetre_courante;
}

w_main::w_main(volets construits) {
    fenetre_courante = this;
    setWindowTitle(QStringLiteral("Veldarix"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
    setPalette(fond);
    setAutoFillBackground(true);
    menu_w_main::instance().installe_dans(*menuBar());
    // Walked from the keyboard, the menu bar takes the keyboard and, its item chosen, gives it back to the
    // control that had it; with none, it keeps it, and Return and Escape then reach neither the pane nor its
    // buttons. The window takes it, as after a click on an item.
    connect(menuBar(), &QMenuBar::triggered, this, [this] {
        if (focusWidget() == menuBar())
            setFocus(Qt::OtherFocusReason);
    });
    zone_ = new QWidget(this);
    zone_->setFixedSize(largeur, hauteur);
    setCentralWidget(zone_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);

    place();
    if (construits == volets::tous)
        construit_volets();
    p_apropos = cree_volet(contenu::apropos);
    p_apropos->setCursor(Qt::PointingHandCursor);
    contenu_courant = contenu::apropos;

    AddMenuHandlers();
    menu_w_main::instance().AddEnableMenuItems(*this, [this] { Event_EnableMenuItems(); });
}

classe_page* w_main::cree_volet(std::int64_t contenu) {
    classe_page* volet = cree_page(contenu, zone_);
    volet->move(0, 0);
    volet->Event_Open();
    return volet;
}

void w_main::construit_volets() {
    if (p_onglets != nullptr)
        return;
    p_onglets = new cp_onglets(zone_);
    p_onglets->Event_Open();
    p_serveur_programmer = cree_volet(contenu::serveur_programmer);
    p_accueil = cree_volet(contenu::accueil);
    p_formation_memo = cree_volet(contenu::formation_memo);
    p_onglets->hide();
    p_serveur_programmer->hide();
    p_accueil->hide();
    p_formation_memo->hide();
    // Built after the about pane at the start-up, they go below it, as when all are built at once.
    if (p_apropos != nullptr)
        p_apropos->raise();
}

w_main::~w_main() {
    if (fenetre_courante == this) {
        fenetre_courante = nullptr;
    }
}

void w_main::place() {
    if (prepositionnee) {
        return;
    }
    // The screen of the window it comes from (the server-only window), else the primary one.
    const QScreen* ecran = ecran_de_rattachement();
    if (ecran == nullptr) {
        return;
    }
    const QRect zone = ecran->availableGeometry();
    const placement p = position_w_main(largeur_annexe(annexe::formation), largeur,
                                        largeur_annexe(annexe::sortie_locale), zone);
    // Without a top of its own, the window opens at the top of the available area, title bar included.
    const QPoint coin(p.left, p.top.value_or(zone.top()));
    place_cadre(*this, [coin](QSize) { return coin; });
}

classe_page* w_main::page(std::int64_t contenu) const {
    if (contenu != contenu::apropos && p_onglets == nullptr) {
        // Asked for before the start-up built it: built now (the window's state is not the pane's).
        const_cast<w_main*>(this)->construit_volets();
    }
    switch (contenu) {
    case contenu::serveur_programmer:
        return p_serveur_programmer;
    case contenu::accueil:
        return p_accueil;
    case contenu::apropos:
        return p_apropos;
    case contenu::formation_memo:
        return p_formation_memo;
    default:
        if (est_onglet(contenu)) {
            return p_onglets->page(contenu);
        }
        bibliotheque::msgdebug(QStringLiteral("Erreur dans w_main.page : appel du numéro %1").arg(contenu),
                               false);
        return nullptr;
    }
}

void w_main::montrer(std::int64_t n, std::int64_t mode) {
    const std::int64_t c = contenu_courant;
    if (n == c) {
        return;
    }
    bool permis = true;
    if (c == contenu::objectif_codage) {
        auto* choix = page_de<volet_objectif_codage>(c);
        permis = choix == nullptr || choix->teste_valide_saisie(false);
        if (permis && memo_numero_veldarix != transcription_partage::numero_codage_appli) {
            maj_depuis(mot_maj::codage);
            const auto* options = page_de<volet_objectif_options>(contenu::objectif_options);
            const bool sans_option = options != nullptr && options->label_sans_detail_visible();
            if (n != contenu::objectif_options && !sans_option &&
                w_alerte::instance().proposition_multi_boutons(
                    QString::fromUtf8(question_codage), QStringLiteral("Poursuivre"),
                    QStringLiteral("Vérifier"), QString(), QStringLiteral("clef_codage")) == u"Vérifier") {
                n = contenu::objectif_options;
            }
        }
    } else if (c == contenu::creer_un) {
        permis = page(c)->interface_active();
    }
    if (!permis) {
        w_formation().maj(1);
        return;
    }
    if (c >= 0 && c <= 11) {
        contenu_onglet_precedent = c;
    }
    const QWidget* const clavier_avant = focusWidget();

    switch (c) {
    case contenu::objectif_options:
        page(c)->cacher(QString());
        p_onglets->hide();
        break;
    case contenu::creer_un:
        page(c)->cacher(n == contenu::polices_auto ? QStringLiteral("w_detail") : QStringLiteral("tout"));
        if (n != contenu::polices_auto) {
            p_onglets->hide();
        }
        break;
    case contenu::polices_auto:
        if (n != contenu::creer_un) {
            page(c)->cacher(QString());
            p_onglets->hide();
        }
        break;
    case contenu::serveur_programmer:
    case contenu::accueil:
    case contenu::apropos:
    case contenu::formation_memo:
        page(c)->hide();
        break;
    default:
        p_onglets->hide();
        break;
    }

    if (est_onglet(n)) {
        p_onglets->show();
        p_onglets->montrer(n);
    } else if (classe_page* volet = page(n)) {
        if (n == contenu::accueil) {
            if (auto* accueil = dynamic_cast<volet_accueil*>(volet)) {
                accueil->affiche_stade_accueil(accueil->stade_initial());
            }
        }
        volet->show();
    }
    reprend_clavier(clavier_avant);
    contenu_courant = n;
    w_formation().maj(mode);
}

// Qt leaves the keyboard on a control that hides when no control on screen can take it (the tab host or a
// full pane hidden whole): keys typed would go on into the content left. And the tab host hands it to a
// control of the page it shows, one the user never chose. The window takes it in both cases, as after a
// click on a tab.
void w_main::reprend_clavier(const QWidget* avant) {
    QWidget* const clavier = focusWidget();
    if (clavier == nullptr || !zone_->isAncestorOf(clavier) || (clavier == avant && clavier->isVisible()))
        return;
    setFocus(Qt::OtherFocusReason);
}

void w_main::keyPressEvent(QKeyEvent* event) {
    classe_page* volet = page_courante();
    const QWidget* clavier = focusWidget();
    // A key the pane leaves comes back here from it: it goes no further.
    if (transmet_touche_ || volet == nullptr || (clavier != nullptr && clavier != this)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const QScopedValueRollback transmission(transmet_touche_, true);
    QCoreApplication::sendEvent(volet, event);
}

void w_main::maj_depuis(mot_maj mot) {
    construit_volets();
    switch (mot) {
    case mot_maj::init:
    case mot_maj::pref:
    case mot_maj::etat:
    case mot_maj::codage:
        memo_numero_veldarix = transcription_partage::numero_codage_appli;
        p_accueil->maj_depuis(mot);
        p_onglets->maj_depuis(mot);
        p_serveur_programmer->maj_depuis(mot);
        break;
    case mot_maj::quit:
        p_onglets->maj_depuis(mot);
        break;
    default:
        p_onglets->maj_depuis(mot);
        p_serveur_programmer->maj_depuis(mot);
        break;
    }
}

void w_main::import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    construit_volets();
    const QString section = QStringLiteral("main");
    try {
        const bool importe = direction == direction_parametres::importe;
        if (importe) {
            preferences::parametre_renomme(section, QStringLiteral("numero_ostrivel_appli"), section,
                                           QStringLiteral("numero_codage"));
        }
        std::int64_t numero = transcription_partage::numero_codage_appli;
        preferences::parametre_integer(numero, direction, section, QStringLiteral("numero_codage"));
        if (contexte == contexte_parametres::init) {
            std::int64_t contenu = importe
                                       ? contenu_onglet_precedent
                                       : (contenu_courant <= 11 ? contenu_courant : contenu_onglet_precedent);
            preferences::parametre_integer(contenu, direction, section, QStringLiteral("contenu"));
            if (importe) {
                contenu_onglet_precedent = contenu < 0 || contenu > 11 ? 0 : contenu;
            }
        }
        if (importe) {
            transcription_partage::numero_codage_appli = numero < 1 || numero > 23 ? 1 : numero;
        }
        p_accueil->import_export_parametres(contexte, direction);
        p_onglets->import_export_parametres(contexte, direction);
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Exception dans w_main.import_export_parametres"), false);
    }
}

void w_main::maj_aide_contextuelle() {
    for (const description_contenu& d : contenus()) {
        if (classe_page* volet = page(d.numero)) {
            volet->maj_aide_contextuelle();
        }
    }
}

void w_main::maj_formation(const QString& mot) {
    if (!mot.isEmpty()) {
        if (classe_page* volet = page_courante()) {
            volet->maj_formation(mot);
        }
        return;
    }
    for (const description_contenu& d : contenus()) {
        if (classe_page* volet = page(d.numero)) {
            volet->maj_formation(QString());
        }
    }
}

void w_main::gere_menu_aide_contextuelle() {
    QAction* item = menu_w_main::instance().menu_aide_contextuelle();
    item->setChecked(!item->isChecked());
    maj_aide_contextuelle();
}

void w_main::gere_menu_documentation() {
    bibliotheque::lance_html_racine_site(QStringLiteral("utiliser.html"));
}

void w_main::gere_menu_formation() {
    interface_w_formation& formation = w_formation();
    if (formation.fenetre().isVisible() || formation.minimisee) {
        formation.cacher();
        return;
    }
    if (minimisee) {
        restore_depuis_minimisee();
    }
    formation.montrer();
    if (contenu_courant == contenu::accueil) {
        if (auto* accueil = dynamic_cast<volet_accueil*>(p_accueil)) {
            accueil->affiche_stade_accueil(2);
        }
    }
}

// A window the window manager takes along stays minimised in its care rather than hidden: hiding it would
// withdraw it from the window manager's window list, whose entry for it brings the program back, and from
// the window manager's record of where it stands. It is asked to minimise too, for a window manager that
// leaves it on screen.
void w_main::Event_Minimize() {
    definit_w_affichee(nullptr);
    minimisee = true;
    for (annexe quelle : ordre_minimise) {
        if (annexe_existe(quelle) && fenetre_annexe(quelle).isVisible()) {
            QWidget& fenetre = fenetre_annexe(quelle);
            definit_minimisee(quelle, true);
            if (part_avec(fenetre, *this)) {
                fenetre.setWindowState(fenetre.windowState() | Qt::WindowMinimized);
            } else {
                fenetre.hide();
            }
        }
    }
}

void w_main::restore_depuis_minimisee() {
    showNormal();
    raise();
    activateWindow();
    definit_w_affichee(this);
    minimisee = false;
    restore_w_secondaires();
}

void w_main::restore_w_secondaires() {
    for (annexe quelle : ordre_restaure) {
        if (shell::minimisee(quelle)) {
            remontre(fenetre_annexe(quelle));
            definit_minimisee(quelle, false);
        }
    }
}

// On this desktop a minimised window stays in the task bar: the secondary windows go with it, and
// come back when the user brings it back from there.
void w_main::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* changement = static_cast<QWindowStateChangeEvent*>(event);
        const bool avant = changement->oldState().testFlag(Qt::WindowMinimized);
        if (isMinimized() && !avant) {
            Event_Minimize();
        } else if (!isMinimized() && avant && minimisee) {
            definit_w_affichee(this);
            minimisee = false;
            restore_w_secondaires();
        }
    }
    QMainWindow::changeEvent(event);
}

void w_main::closeEvent(QCloseEvent* event) {
    if (!quitte_) {
        // The close box asks the application to quit, once this close has returned: the quit closes
        // the window again.
        event->ignore();
        QMetaObject::invokeMethod(
            this, [] { quitter_depuis_operateur(); }, Qt::QueuedConnection);
        return;
    }
    // The quit's own close: the panes hear it last (the automatic font pane's quit policy).
    maj_depuis(mot_maj::quit);
    event->accept();
}

void w_main::Event_EnableMenuItems() {
    for (QMenu* menu : menu_w_main::instance().menus()) {
        menu->menuAction()->setEnabled(barre_menus_active);
    }
}

QString w_main::fi_dropable(const QMimeData* donnees) const {
    if (donnees == nullptr || !donnees->hasUrls() || donnees->urls().isEmpty()) {
        return {};
    }
    const QUrl adresse = donnees->urls().constFirst();
    if (!adresse.isLocalFile()) {
        return {};
    }
    const QString chemin = adresse.toLocalFile();
    const QFileInfo info(chemin);
    if (!info.exists() || info.isDir()) {
        return {};
    }
    if (contenu_courant == contenu::trans_fichier) {
        for (const type_fichier* type : ensemble_fichiers_drop::tous()) {
            if (a_extension(*type, chemin)) {
                return chemin;
            }
        }
        return {};
    }
    return a_extension(ensemble_fichiers_drop::type_natif(), chemin) ? chemin : QString();
}

void w_main::dragEnterEvent(QDragEnterEvent* event) {
    drag_en_cours = !fi_dropable(event->mimeData()).isEmpty();
    if (drag_en_cours) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        reactive_toutes_fenetres();
    } else {
        event->ignore();
    }
}

void w_main::dragMoveEvent(QDragMoveEvent* event) {
    if (drag_en_cours) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void w_main::dragLeaveEvent(QDragLeaveEvent* event) {
    drag_en_cours = false;
    event->accept();
}

void w_main::dropEvent(QDropEvent* event) {
    drag_en_cours = false;
    const QString fichier = fi_dropable(event->mimeData());
    if (fichier.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const bool texte = a_extension(ensemble_fichiers_drop::type_texte(), fichier) ||
                       a_extension(ensemble_fichiers_drop::type_csv(), fichier);
    if (texte && contenu_courant == contenu::trans_fichier) {
        if (auto* volet = page_de<volet_trans_fichier>(contenu::trans_fichier)) {
            volet->drop_fichier(fichier);
        }
        return;
    }
    serveur::serveur_traite_fi_operateur(fichier, 3);
}

} // namespace veldarix::shell
