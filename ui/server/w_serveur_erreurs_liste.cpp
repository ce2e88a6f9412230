/*
 * Shows the journal's lines in a wrapped list, refreshed by a one-second timer, and switches the
 * controls around it between three layouts. montrer picks the layout through maj_interface, fills
 * the list, then starts the timer; a tick asks for a merge, then either blinks the blocking
 * warning or advances the countdown gauge. The flag serveur_en_erreur_bloquante outranks the
 * requested mode wherever a layout is chosen. Hiding stops the timer, so the list follows the
 * journal again only after another montrer. The surplus of the log is trimmed in closeEvent, once
 * the application is quitting.
 */
#include "ui/server/w_serveur_erreurs_liste.hpp"

#include "app/lancement.hpp"

#include "foundation/interfaces_shell.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/hors_retenue.hpp"
#include "ui/common/texte_secable.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/apparence_serveur.hpp"
#include "ui/server/bouton_menu.hpp"
#include "ui/server/compte_a_rebours.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/server/menu_dossiers_serveur.hpp"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace veldarix {
namespace {

// A row as high as its text wrapped at the column's width (the tree view measures rows without a
// width, so that it would keep every row one line high). The style wraps at word boundaries only, and
// a longer word would run past the list's edge and be cut off there: it gets its text breakable
// anywhere, for its measure and its drawing alike.
class rangee_renvoyee : public QStyledItemDelegate {
  public:
    // The list is also the delegate's parent, so Qt deletes the delegate with it; setItemDelegate
    // alone would not take ownership.
    explicit rangee_renvoyee(QTreeWidget& liste) : QStyledItemDelegate(&liste), liste_(liste) {}
    // Measures on a copy of the option that carries the column's width. The base class passes that
    // option through initStyleOption, so the text is broken here for the same width as when it is
    // drawn.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem mesure(option);
        // The style wraps only within a valid rectangle.
        mesure.rect.setSize(QSize(liste_.columnWidth(index.column()), std::max(1, option.rect.height())));
        return QStyledItemDelegate::sizeHint(mesure, index);
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The style keeps this margin on each side of an item's text.
        const int marge = liste_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, option, &liste_) + 1;
        // With a focus margin of 2, marge is 3, and a rectangle 586 pixels wide leaves 580 for the
        // text. A width that ignored the margins would let the style wrap again and cut the last
        // characters.
        option->text = texte_secable(option->text, option->font, option->rect.width() - 2 * marge);
    }

  private:
    QTreeWidget& liste_;
};

using namespace fenetres_serveur;

constexpr int largeur_fenetre = 640;
constexpr int hauteur_fenetre = 430;
// The countdown ends after 8 ticks of the refresh timer.
constexpr std::int64_t periode_maj_ms = 1000;
constexpr std::int64_t duree_tempo_ms = 8000;

const QString legende_debloquer = QStringLiteral("Débloquer le serveur");

// The QPointer returns to null by itself when the window is destroyed, so existe then answers
// false and instance builds a new window instead of handing out a dangling reference.
QPointer<w_serveur_erreurs_liste>& unique() {
    static QPointer<w_serveur_erreurs_liste> fenetre;
    return fenetre;
}

// The parent owns the button. autoDefault is off because Return is handled in keyPressEvent, which
// picks the button that suits the layout on screen.
QPushButton* bouton(QWidget& parent, const QString& legende) {
    auto* bt = new QPushButton(legende, &parent);
    bt->setFont(police(13, true));
    bt->setAutoDefault(false);
    return bt;
}

} // namespace

w_serveur_erreurs_liste& w_serveur_erreurs_liste::instance() {
    if (unique() == nullptr) {
        unique() = new w_serveur_erreurs_liste;
    }
    return *unique();
}

bool w_serveur_erreurs_liste::existe() {
    return unique() != nullptr;
}

w_serveur_erreurs_liste::~w_serveur_erreurs_liste() = default;

// Builds the window without showing it; the child widgets belong to it through Qt's parent links.
// Positions are written for the 640 by 430 size set first. The lower row is placed at y 441, below
// the bottom edge, and stays there until the first montrer raises it to the countdown row.
w_serveur_erreurs_liste::w_serveur_erreurs_liste()
    : fenetre_rattachee<QWidget>(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      ancrages_(*this) {
    setWindowTitle(QStringLiteral("Veldarix Serveur"));
    applique_fond(*this);
    // Its buttons act on the server only: they answer during a request to the web site.
    hors_retenue(*this);
    resize(largeur_fenetre, hauteur_fenetre);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    QLabel* logo = cree_logo(*this);
    ancrages_.place(*logo, logo->geometry(), gauche | haut);
    QLabel* titre = cree_label(*this, QStringLiteral("Veldarix Serveur\nHistorique des erreurs"),
                               {96, 20, 452, 64}, police(26, true), true, cramoisi);
    titre->setObjectName(QStringLiteral("label_titre"));
    ancrages_.place(*titre, titre->geometry(), gauche | haut);

    lb_erreurs_ = new QTreeWidget(this);
    lb_erreurs_->setObjectName(QStringLiteral("lb_erreurs"));
    lb_erreurs_->setFont(police(13));
    lb_erreurs_->setHeaderHidden(true);
    lb_erreurs_->setRootIsDecorated(false);
    lb_erreurs_->setColumnCount(1);
    // Each line wraps within the list's width, which its one column always fills: a long message
    // (a path, a file name) is read whole without scrolling sideways.
    lb_erreurs_->header()->setStretchLastSection(true);
    lb_erreurs_->setWordWrap(true);
    lb_erreurs_->setTextElideMode(Qt::ElideNone);
    lb_erreurs_->setUniformRowHeights(false);
    lb_erreurs_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lb_erreurs_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lb_erreurs_->setItemDelegate(new rangee_renvoyee(*lb_erreurs_));
    // The wrapped rows take their new heights when the width changes.
    connect(lb_erreurs_->header(), &QHeaderView::sectionResized, lb_erreurs_, &QTreeWidget::doItemsLayout,
            Qt::QueuedConnection);
    ancrages_.place(*lb_erreurs_, {20, 96, 600, 276}, tous);

    label_bloque_ =
        cree_label(*this, QStringLiteral("Le serveur en scrutation est bloqué en raison d'une erreur\u00A0!"),
                   {13, 366, 448, 20}, police(14, true), false, cramoisi);
    label_bloque_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reduit_au_cadre({label_bloque_});
    label_bloque_->hide();
    ancrages_.place(*label_bloque_, label_bloque_->geometry(), droite | bas);
    bt_debloquer_ = bouton(*this, legende_debloquer);
    ancrages_.place(*bt_debloquer_, {465, 366, 156, 20}, droite | bas);

    pb_jauge_ = new QProgressBar(this);
    prepare_jauge(*pb_jauge_);
    ancrages_.place(*pb_jauge_, {20, 394, 406, 20}, gauche | droite | bas);
    bt_arreter_tempo_ = bouton(*this, QStringLiteral("Arrêter la temporisation"));
    ancrages_.place(*bt_arreter_tempo_, {438, 394, 183, 20}, droite | bas);

    label_garder_ = cree_label(*this, QStringLiteral("Garder au plus"), {12, 441, 109, 20}, police(13, true));
    label_garder_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ancrages_.place(*label_garder_, label_garder_->geometry(), gauche | bas);
    tf_nb_non_purge_ = new textfield_entier_positif(this);
    tf_nb_non_purge_->setObjectName(QStringLiteral("tf_nb_non_purge"));
    tf_nb_non_purge_->setFont(police(13));
    tf_nb_non_purge_->setAlignment(Qt::AlignRight);
    // Set before TextChange is connected, so this placeholder does not overwrite
    // serveur_nb_erreurs_gardees; the real count replaces it at the end of the constructor.
    tf_nb_non_purge_->setText(QStringLiteral("1"));
    ancrages_.place(*tf_nb_non_purge_, {124, 441, 27, 22}, gauche | bas);
    label_erreurs_ = cree_label(*this, QStringLiteral("erreurs à la prochaine session"), {154, 441, 228, 20},
                                police(13, true));
    label_erreurs_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ancrages_.place(*label_erreurs_, label_erreurs_->geometry(), gauche | bas);
    bt_afficher_ = new bouton_menu(QStringLiteral("Afficher"), this);
    bt_afficher_->setFont(police(13, true));
    ancrages_.place(*bt_afficher_, {397, 441, 77, 21}, droite | bas);
    bt_vider_ = bouton(*this, QStringLiteral("Vider"));
    ancrages_.place(*bt_vider_, {486, 441, 59, 20}, droite | bas);
    bt_fermer_ = bouton(*this, QStringLiteral("Fermer"));
    ancrages_.place(*bt_fermer_, {557, 441, 64, 20}, droite | bas);

    timer_maj_ = new QTimer(this);
    timer_maj_->setInterval(static_cast<int>(periode_maj_ms));
    connect(timer_maj_, &QTimer::timeout, this, &w_serveur_erreurs_liste::timer_maj_Action);
    connect(bt_fermer_, &QPushButton::clicked, this, &w_serveur_erreurs_liste::bt_fermer_Action);
    // The emptied journal has fewer lines than the list shows, which is what makes
    // montre_lignes_nouvelles clear the list at once instead of at the next tick.
    connect(bt_vider_, &QPushButton::clicked, this, [this] {
        journal_.supprime_erreurs();
        montre_lignes_nouvelles();
    });
    // Any mode but 0 ends the countdown: the gauge is hidden, and timer_maj_Action then leaves
    // cumul_tempo_ alone.
    connect(bt_arreter_tempo_, &QPushButton::clicked, this, [this] { maj_interface(1); });
    connect(bt_debloquer_, &QPushButton::clicked, this, &w_serveur_erreurs_liste::bt_debloquer_Action);
    connect(bt_afficher_, &bouton_menu::MouseDown, this,
            [this] { serveur::ft_serv_erreur_affiche_bt_afficher(*bt_afficher_); });
    // The shared count follows the field at each change. An emptied field gives 0, since
    // toLongLong returns 0 for text that is not a number.
    connect(tf_nb_non_purge_, &textfield_saisie::TextChange, this,
            [this] { serveur::serveur_nb_erreurs_gardees = tf_nb_non_purge_->text().toLongLong(); });

    // One chain serves the three layouts, because Qt skips hidden widgets when Tab moves the
    // focus.
    setTabOrder(lb_erreurs_, bt_debloquer_);
    setTabOrder(bt_debloquer_, bt_arreter_tempo_);
    setTabOrder(bt_arreter_tempo_, tf_nb_non_purge_);
    setTabOrder(tf_nb_non_purge_, bt_afficher_);
    setTabOrder(bt_afficher_, bt_vider_);
    setTabOrder(bt_vider_, bt_fermer_);

    // Centred on the screen of the window the user works in, then 30 pixels down and right, as the
    // kept-count field opens.
    const QRect zone = zone_de_rattachement();
    // On a 1920 by 1080 area starting at 0, 0 this gives x = (1920 - 640) / 2 + 30 = 670 and y =
    // (1080 - 430) / 2 + 30 = 355.
    move(zone.left() + (zone.width() - largeur_fenetre) / 2 + 30,
         zone.top() + (zone.height() - hauteur_fenetre) / 2 + 30);
    tf_nb_non_purge_->valeur_mini = 0;
    tf_nb_non_purge_->nb_maxi_chiffres = 2;
    tf_nb_non_purge_->setText(QString::number(serveur::serveur_nb_erreurs_gardees.load()));
}

// Updates the layout first, then treats two cases: a window already visible is at most brought
// back from its minimised state, and a hidden one is placed (the first time), filled, given its
// running timer and shown.
void w_serveur_erreurs_liste::montrer(bool de_lui_meme) {
    // Done before the visibility test, so a window already on screen changes layout too; mode 0
    // restarts its countdown from zero unless the server is blocked.
    maj_interface(serveur::vt_serv_erreurs_liste_comment_montrer());
    if (isVisible()) {
        // Asked for while the window manager has it minimised, it comes back where it stood.
        if (!de_lui_meme && isMinimized()) {
            remontre(*this);
            montre_devant(*this);
        }
        return;
    }
    // Runs once: later calls keep the place the user gave the window, and the lower row has
    // already been moved.
    if (!fenetre_initialisee_) {
        const interface_application* application = application_en_place();
        const QWidget* affichee = application != nullptr ? application->w_affichee() : nullptr;
        // With no application window on display, the window's own corner is the starting point, so
        // it moves 30 pixels further from where the constructor put it.
        const QPoint coin = affichee != nullptr ? affichee->geometry().topLeft() : geometry().topLeft();
        setGeometry(QRect(coin + QPoint(30, 30), size()));
        // The lower row takes the place of the gauge and its button, at y 394 in the initial size,
        // with bt_afficher_ at 395. The two rows can share it because maj_interface shows one or
        // the other, except in the blocked layout, where the gauge row is hidden as well.
        const int rangee = bt_arreter_tempo_->y();
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 label_garder_, tf_nb_non_purge_, label_erreurs_, bt_vider_, bt_fermer_, bt_afficher_}) {
            QRect place = controle->geometry();
            place.moveTop(controle == bt_afficher_ ? rangee + 1 : rangee);
            ancrages_.place(*controle, place,
                            controle == label_garder_ || controle == tf_nb_non_purge_ ||
                                    controle == label_erreurs_
                                ? gauche | bas
                                : droite | bas);
        }
    }
    // Filled before the window appears; the timer's first tick comes a full second later.
    lb_erreurs_maj_demande();
    fenetre_initialisee_ = true;
    timer_maj_->start();
    if (de_lui_meme)
        montre_de_lui_meme(*this);
    else
        montre_devant(*this);
}

// Sets the visibility of all the switched controls on each call, so it can go from any layout to
// any other without knowing the previous one.
void w_serveur_erreurs_liste::maj_interface(std::int64_t mode) {
    const bool bloquee = serveur::serveur_en_erreur_bloquante;
    const bool tempo = !bloquee && mode == 0;
    label_bloque_->setVisible(bloquee);
    QRect liste = lb_erreurs_->geometry();
    // The list stops 10 pixels above the first row in use. With the initial positions, that is 394
    // - 96 - 10 = 288 high, or 366 - 96 - 10 = 260 when blocked, to leave room for the warning.
    liste.setHeight((bloquee ? bt_debloquer_->y() : bt_arreter_tempo_->y()) - liste.top() - 10);
    // The new height goes through ancrages_ because resizeEvent applies the anchors again.
    ancrages_.place(*lb_erreurs_, liste, tous);
    bt_debloquer_->setVisible(bloquee);
    pb_jauge_->setVisible(tempo);
    bt_arreter_tempo_->setVisible(tempo);
    if (tempo) {
        cumul_tempo_ = 0;
        definit_jauge(*pb_jauge_, 0);
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{label_garder_, tf_nb_non_purge_, label_erreurs_,
                                                             bt_afficher_, bt_vider_, bt_fermer_}) {
        controle->setVisible(!tempo);
    }
}

// Errors that arrive while the window is hidden are not merged here; montrer asks for the merge
// before it shows the list again.
void w_serveur_erreurs_liste::cacher() {
    timer_maj_->stop();
    hide();
}

// The merge comes first, so new errors appear in every layout. A blocked server then returns
// early, which keeps the countdown from hiding a window whose button is needed.
void w_serveur_erreurs_liste::timer_maj_Action() {
    lb_erreurs_maj_demande();
    if (serveur::serveur_en_erreur_bloquante) {
        // The server became blocked since the last layout change. maj_interface shows the warning,
        // so the test below finds it visible and this first tick hides it and leaves the caption
        // on the button.
        if (bt_debloquer_->isHidden()) {
            maj_interface(1);
        }
        // The warning and the button's caption take turns every second.
        const bool montre = label_bloque_->isHidden();
        label_bloque_->setVisible(montre);
        bt_debloquer_->setText(montre ? QString() : legende_debloquer);
        return;
    }
    // A hidden gauge means that no countdown is running. isHidden reads the widget's own state,
    // whatever the state of the window around it.
    if (pb_jauge_->isHidden()) {
        return;
    }
    // Counts ticks, not elapsed time: the first gives 1000 * 100 / 8000 = 12.5 on the gauge, the
    // seventh 87.5, and the eighth reaches 8000 and ends the display.
    cumul_tempo_ += periode_maj_ms;
    if (cumul_tempo_ < duree_tempo_ms) {
        definit_jauge(*pb_jauge_, static_cast<double>(cumul_tempo_) * 100 / duree_tempo_ms);
    } else {
        quitte_ou_cache();
    }
}

void w_serveur_erreurs_liste::lb_erreurs_maj_demande() {
    journal_.lb_erreurs_maj_demande();
    montre_lignes_nouvelles();
}

void w_serveur_erreurs_liste::montre_lignes_nouvelles() {
    const auto& lignes = journal_.lignes();
    // A shorter journal means that lines were removed, so the list is rebuilt from its first line.
    if (lignes.size() < lignes_montrees_) {
        lb_erreurs_->clear();
        lignes_montrees_ = 0;
    }
    // This return also guarantees that nouvelles is not empty when back() is called below.
    if (lignes.size() == lignes_montrees_) {
        return;
    }
    QFont gras = lb_erreurs_->font();
    gras.setBold(true);
    gras.setUnderline(true);
    QList<QTreeWidgetItem*> nouvelles;
    nouvelles.reserve(static_cast<qsizetype>(lignes.size() - lignes_montrees_));
    for (auto i = static_cast<qsizetype>(lignes_montrees_); i < lignes.size(); ++i) {
        auto* rangee = new QTreeWidgetItem(QStringList{lignes[i].texte});
        // Keeps the journal's number for the line with its row, apart from the displayed text.
        rangee->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(lignes[i].numero));
        if (lignes[i].est_horodatage()) {
            rangee->setFont(0, gras);
        }
        nouvelles << rangee;
    }
    // The list takes ownership of the new items. Adding them in one call avoids a separate
    // insertion for each line.
    lb_erreurs_->addTopLevelItems(nouvelles);
    lignes_montrees_ = lignes.size();
    lb_erreurs_->scrollToItem(nouvelles.back());
}

// Shared by the end of the countdown and the close button: a process launched as rapport_erreur
// quits, while in the other launch modes the window is merely hidden.
void w_serveur_erreurs_liste::quitte_ou_cache() {
    if (app::lancement_reel == app::enum_lancement::rapport_erreur) {
        fenetres_serveur::quitte_depuis_operateur();
    } else {
        cacher();
    }
}

void w_serveur_erreurs_liste::bt_fermer_Action() {
    quitte_ou_cache();
}

void w_serveur_erreurs_liste::bt_debloquer_Action() {
    // The scanning thread resumes its passes at its next look at the flag.
    serveur::serveur_en_erreur_bloquante = false;
    maj_interface(1);
    // The blinking may have left the caption empty, so it is restored for the next time the button
    // is shown.
    bt_debloquer_->setText(legende_debloquer);
    if (serveur::serveur_rapport_type == serveur::enum_rapport_serveur::fenetre_simple) {
        cacher();
    }
}

// It asks for no close box, but a window manager may draw one anyway (openbox): that box does what "Fermer"
// does, once this close has returned (it may quit). Another close is refused unless the application quits.
void w_serveur_erreurs_liste::closeEvent(QCloseEvent* event) {
    if (!fenetres_serveur::application_quitte()) {
        event->ignore();
        if (event->spontaneous())
            QMetaObject::invokeMethod(this, &w_serveur_erreurs_liste::bt_fermer_Action, Qt::QueuedConnection);
        return;
    }
    serveur::serveur_arret_scan_demande = true;
    // Stopped before the trim, so that no later tick merges entries into a journal already purged.
    timer_maj_->stop();
    journal_.purge_surplus_erreurs();
    event->accept();
}

void w_serveur_erreurs_liste::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    devant_sous_le_pointeur(*this);
}

void w_serveur_erreurs_liste::keyPressEvent(QKeyEvent* event) {
    // Return presses the default button of the layout on screen.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !tf_nb_non_purge_->hasFocus()) {
        // During the countdown Return stops it; in the other layouts it acts as the close button.
        // In the kept-count field the key goes to the base class, so confirming a number does not
        // hide the window.
        QPushButton* defaut = bt_arreter_tempo_->isVisible() ? bt_arreter_tempo_ : bt_fermer_;
        if (defaut->isVisible()) {
            defaut->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void w_serveur_erreurs_liste::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ancrages_.applique();
}

} // namespace veldarix
