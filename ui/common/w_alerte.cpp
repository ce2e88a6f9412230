/*
 * Shows messages, questions and input requests in one modal window whose controls are created once
 * and reused. A public call first checks whether its do-not-show-again key lets it be skipped,
 * then gives deroule the controls to show, in order, with a layout and the texts. deroule resets
 * the window, lays it out, shows it and returns the 1-based position of the control that answered,
 * or -1 when dismissed; the caller turns that number into a caption, a menu item or a bool. While
 * an alert is up, plain messages are put off until later, whereas a question is answered as
 * dismissed.
 */
#include "ui/common/w_alerte.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/interfaces_shell.hpp"
#include "foundation/widgets/bip.hpp"
#include "ui/common/alerte_disposition.hpp"
#include "ui/common/apres_modales.hpp"
#include "ui/common/icone_produit.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QToolButton>

namespace veldarix {

namespace {

const QColor cramoisi(0x8C, 0x07, 0x36);
const QString legende_ne_plus = QStringLiteral("ne plus afficher (sauf\nmode autoformation)");
// Used both to work out a button's width from its caption and to set the height of the bottom row,
// so the two stay in step.
constexpr int hauteur_bouton = 22;
// The message's size; a message that would not fit its label at this size is set smaller.
constexpr int taille_message = 13;

// The size is in pixels, like the fixed positions and sizes this window is laid out with.
QFont police_13(const QFont& base, bool gras) {
    QFont police = base;
    police.setPixelSize(13);
    police.setBold(gras);
    return police;
}

// The input field takes the keyboard as the window opens, its text selected, as in Qt's own input
// dialogs: what the user types at once replaces it. Left to Qt, the keyboard stays with the control that
// had it when the window last showed (its OK button, after a message), or with none.
template <class Champ> void prend_la_saisie(Champ& champ) {
    // The field must already be enabled, since Qt ignores setFocus on a disabled widget; deroule
    // therefore calls this after montre. The window is not on screen yet at that point: Qt
    // remembers the choice and applies it when the window becomes active.
    champ.selectAll();
    champ.setFocus(Qt::OtherFocusReason);
}

// The width of a caption drawn on one line in the control's own font.
int largeur_texte(const QWidget& controle, const QString& legende) {
    // The check box caption holds a line feed; it is measured as a space, so the result is the
    // length of the whole caption on one line, which largeur_case then receives.
    QString une_ligne = legende;
    une_ligne.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QFontMetrics(controle.font()).horizontalAdvance(une_ligne);
}

} // namespace

w_alerte& w_alerte::instance() {
    // Lives for the whole run, so the do-not-show-again keys last until quit.
    static w_alerte* unique = new w_alerte;
    return *unique;
}

// Creates every control as a child of the window, connects them, then puts the window in its empty
// state. The two calls at the end need all the controls to exist, so a new control must be created
// before them, and added to initialise() so that it does not stay visible from one alert to the
// next.
w_alerte::w_alerte() : bip_(bibliotheque::bip) {
    setWindowTitle(QStringLiteral("Veldarix"));
    // With CustomizeWindowHint the title bar gets just what is listed: a title, and no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
    setPalette(fond);
    setAutoFillBackground(true);
    setFixedSize(alerte_disposition::largeur_initiale, alerte_disposition::hauteur_initiale);

    // Turning autoDefault off keeps Qt from making whichever button has the focus the default one;
    // bt_un_ alone holds that role, in line with keyPressEvent, which clicks it on Return.
    auto bouton = [this](bool defaut) {
        auto* bt = new QPushButton(this);
        bt->setFont(police_13(font(), true));
        bt->setAutoDefault(false);
        bt->setDefault(defaut);
        return bt;
    };
    bt_un_ = bouton(true);
    bt_deux_ = bouton(false);
    bt_trois_ = bouton(false);
    cb_ne_plus_ = new QCheckBox(this);
    cb_ne_plus_->setFont(police_13(font(), false));
    lien_un_ = new label_lien(this);
    lien_un_->setFont(police_13(lien_un_->font(), true));
    lien_un_->setAlignment(Qt::AlignCenter);
    canvas_logo_ = new QLabel(this);
    canvas_logo_->setGeometry(20, 20, 64, 64);
    canvas_logo_->setPixmap(QPixmap::fromImage(icone_produit(64)));
    canvas_logo_->setFocusPolicy(Qt::NoFocus);
    label_message_justifie_bas_ = new label_bas(this);
    label_message_justifie_centre_ = new label_centre(this);
    for (label_centre* label :
         {static_cast<label_centre*>(label_message_justifie_bas_), label_message_justifie_centre_}) {
        label->Bold = true;
        label->TextColor = cramoisi;
    }
    lien_deux_ = new label_lien(this);
    lien_deux_->setFont(police_13(lien_deux_->font(), true));
    lien_deux_->setAlignment(Qt::AlignCenter);
    ta_texte_ = new QPlainTextEdit(this);
    ta_texte_->setFont(police_13(font(), false));
    ta_texte_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ta_texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bt_menu_ = new QToolButton(this);
    bt_menu_->setFont(police_13(font(), true));
    bt_menu_->setPopupMode(QToolButton::InstantPopup);
    // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
    // remplit_menu refills this same menu for each alert.
    bt_menu_->setMenu(new QMenu(bt_menu_));
    tf_texte_ = new QLineEdit(this);
    tf_texte_->setFont(police_13(font(), false));
    label_titre_ = new QLabel(this);
    QFont police_titre = font();
    police_titre.setPixelSize(18);
    police_titre.setBold(true);
    label_titre_->setFont(police_titre);
    label_titre_->setWordWrap(true);
    // Without this, QLabel guesses the format, and a title containing tags would be drawn as rich
    // text.
    label_titre_->setTextFormat(Qt::PlainText);
    QPalette titre = label_titre_->palette();
    titre.setColor(QPalette::WindowText, cramoisi);
    label_titre_->setPalette(titre);

    // Each answering control passes itself to validation, which finds its position among the
    // controls of the current alert. The check box is not connected there: ticking it leaves the
    // alert open.
    connect(bt_un_, &QPushButton::clicked, this, [this] { validation(bt_un_); });
    connect(bt_deux_, &QPushButton::clicked, this, [this] { validation(bt_deux_); });
    connect(bt_trois_, &QPushButton::clicked, this, [this] { validation(bt_trois_); });
    connect(lien_un_, &label_lien::Action, this, [this] { validation(lien_un_); });
    connect(lien_deux_, &label_lien::Action, this, [this] { validation(lien_deux_); });
    connect(cb_ne_plus_, &QCheckBox::toggled, this, &w_alerte::cb_ne_plus_Action);
    // The menu button is an answer as the buttons are: it comes with them, before the links.
    setTabOrder(bt_trois_, bt_menu_);

    initialise();
    dimensionne_positionne();
}

// The function given must be callable: alerte_a_montrer calls it without a test, and an empty
// std::function throws when called.
void w_alerte::definir_bip(std::function<void(std::int64_t)> bip) {
    bip_ = std::move(bip);
}

// Returns true when an alert is on screen and the operation has been handed over to run later; the
// caller must then return at once. The operations passed here call the same public method again
// and capture their texts by copy, as the caller's references may be gone by then.
bool w_alerte::attend_la_fermeture(std::function<void()> operation) {
    if (affichee_ == 0)
        return false;
    apres_modales(std::move(operation));
    return true;
}

// Decides whether an alert is shown. An empty key means it cannot be skipped. A listed key skips
// it, with the beeps asked for if there is at least one, unless the training interface is visible:
// the alert then appears all the same, with its box already ticked. Call this before deroule,
// because it also sets valeur_case_, which prepare_case reads.
bool w_alerte::alerte_a_montrer(const QString& clef, std::int64_t nb_bips_si_sautee) {
    if (clef.isEmpty())
        return true;
    const bool listee = clefs_consigne_.contains(clef);
    const interface_formation* formation = formation_en_place();
    if ((formation && formation->visible()) || !listee) {
        valeur_case_ = listee;
        return true;
    }
    if (nb_bips_si_sautee >= 1)
        bip_(nb_bips_si_sautee);
    return false;
}

// Brings the window back to an empty state before each alert. It runs at the start of the next one
// rather than at the end of the current one, because the input methods read the fields after
// deroule has returned.
void w_alerte::initialise() {
    for (QWidget* controle : std::initializer_list<QWidget*>{cb_ne_plus_, bt_un_, bt_deux_, bt_trois_,
                                                             lien_un_, lien_deux_, bt_menu_}) {
        controle->setEnabled(false);
        controle->hide();
    }
    tf_texte_->setReadOnly(true);
    tf_texte_->setEnabled(false);
    tf_texte_->hide();
    tf_texte_->clear();
    ta_texte_->setReadOnly(true);
    ta_texte_->setEnabled(false);
    ta_texte_->hide();
    ta_texte_->clear();
    for (label_centre* label :
         {static_cast<label_centre*>(label_message_justifie_bas_), label_message_justifie_centre_}) {
        label->setEnabled(false);
        label->hide();
        label->Text.clear();
    }
    label_titre_->setEnabled(false);
    label_titre_->hide();
    label_titre_->clear();
    // Positions count from the first control added after this point. The 0 set below stands for
    // "no control answered" and gives an empty answer in reponse_par_position.
    controles_.clear();
    retour_operateur_ = 0;
}

// Sizes a control to its caption, shows it and adds it to the row. The order of the calls decides
// the answer's number: the first control added is 1, the second 2. The widths must be set here, as
// dimensionne_positionne reads them to place the row.
void w_alerte::ajoute_controle(QWidget* controle, const QString& legende) {
    const int texte = largeur_texte(*controle, legende);
    if (auto* label = qobject_cast<QLabel*>(controle)) {
        label->resize(texte, label->height());
        label->setText(legende);
    } else if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
        bouton->resize(alerte_disposition::largeur_bouton(hauteur_bouton, texte), hauteur_bouton);
        bouton->setText(legende);
    } else if (auto* bouton_menu = qobject_cast<QToolButton*>(controle)) {
        bouton_menu->resize(alerte_disposition::largeur_bouton(hauteur_bouton, texte), hauteur_bouton);
        bouton_menu->setText(legende);
    } else if (auto* case_a_cocher = qobject_cast<QCheckBox*>(controle)) {
        case_a_cocher->resize(alerte_disposition::largeur_case(texte), case_a_cocher->height());
        case_a_cocher->setText(legende);
    }
    controles_.push_back(controle);
    // The window itself is still hidden here, so the control appears along with it. From now on
    // isHidden() is false for it, which is what keyPressEvent and cb_ne_plus_Action test.
    controle->show();
    controle->setEnabled(true);
}

// Needs valeur_case_ as alerte_a_montrer has just set it. deroule calls this after adding the
// answering controls, so the box takes the last position and does not shift their numbers.
void w_alerte::prepare_case(const QString& clef) {
    ajoute_controle(cb_ne_plus_, legende_ne_plus);
    // With the current key empty, setting the box's value leaves the list of keys alone.
    clef_consigne_courante_.clear();
    cb_ne_plus_->setChecked(valeur_case_);
    clef_consigne_courante_ = clef;
}

// Computes the window's size and the row's left edges from the widths of the controls in use, then
// places everything. It must run after the controls have been added. Controls not in the row are
// placed too, but they are hidden.
void w_alerte::dimensionne_positionne() {
    std::vector<alerte_disposition::element_rangee> rangee;
    for (const QWidget* controle : controles_)
        rangee.push_back({controle->width(), controle == cb_ne_plus_});
    const auto disposition = alerte_disposition::dimensionne_positionne(rangee);
    const int largeur = disposition.largeur;
    const int hauteur = disposition.hauteur;
    setFixedSize(largeur, hauteur);

    // The controls keep their design distances to the edges they are anchored to.
    const int bas = hauteur - alerte_disposition::hauteur_initiale;
    for (QWidget* controle :
         std::initializer_list<QWidget*>{bt_un_, bt_deux_, bt_trois_, lien_un_, lien_deux_})
        controle->setGeometry(controle->x(), 244 + bas, controle->width(), hauteur_bouton);
    bt_menu_->setGeometry(bt_menu_->x(), 246 + bas, bt_menu_->width(), hauteur_bouton);
    cb_ne_plus_->setGeometry(alerte_disposition::gauche_case, 237 + bas, cb_ne_plus_->width(), 40);
    label_message_justifie_centre_->setGeometry(96, 2, largeur - 99, disposition.hauteur_label_centre);
    label_message_justifie_bas_->setGeometry(96, 2, 377, 84);
    // The widths and heights subtract fixed margins. The area starts at 96 and is 107 narrower
    // than the window, so it ends 11 pixels from the right edge: at 489 for a width of 500. In the
    // same way its bottom stays 48 pixels above the window's.
    ta_texte_->setGeometry(96, 96, largeur - 107, hauteur - 144);
    tf_texte_->setGeometry(96, 182, largeur - 107, hauteur - 260);
    label_titre_->setGeometry(96, label_titre_->y(), largeur - 99, label_titre_->height());

    // Comes last, because the calls above keep each button's old x. disposition.gauches must hold
    // one entry per control, in the order of controles_.
    for (std::size_t i = 0; i < controles_.size(); ++i)
        controles_[i]->move(disposition.gauches[i], controles_[i]->y());
}

void w_alerte::remplit_menu(const QStringList& items) {
    QMenu* menu = bt_menu_->menu();
    // Deletes the actions of the previous alert, and their connections with them; otherwise old
    // items would remain above the new ones.
    menu->clear();
    for (int i = 0; i < items.size(); ++i) {
        QAction* action = menu->addAction(items[i]);
        // The 0-based index is captured by value and stored before validation, which hides the
        // window and lets the caller go on to read it.
        connect(action, &QAction::triggered, this, [this, i] {
            index_menu_ = i;
            validation(bt_menu_);
        });
    }
}

// Records the answer, then hides the window. A null control means dismissed and gives -1.
// Otherwise the answer is the control's position plus one: with OK and Annuler shown, Annuler is
// at index 1 and gives 2. A control outside the current alert gives 0. The value must be set
// before cacher(), since deroule returns it once the window is closed.
void w_alerte::validation(QWidget* controle) {
    if (controle) {
        const auto position = std::find(controles_.begin(), controles_.end(), controle);
        retour_operateur_ = position == controles_.end() ? 0 : (position - controles_.begin()) + 1;
    } else {
        retour_operateur_ = -1;
    }
    cacher();
}

// Changes the list of keys as soon as the box is toggled, without waiting for an answer: a box
// ticked before pressing Escape still counts. Changes made while the box is hidden or has no
// current key are ignored, and a key is added once at most.
void w_alerte::cb_ne_plus_Action(bool cochee) {
    if (cb_ne_plus_->isHidden() || clef_consigne_courante_.isEmpty())
        return;
    if (cochee) {
        if (!clefs_consigne_.contains(clef_consigne_courante_))
            clefs_consigne_.append(clef_consigne_courante_);
    } else {
        clefs_consigne_.removeAll(clef_consigne_courante_);
    }
}

// Escape dismisses the alert. Return clicks the first button when it is in use, so the answer
// takes the same path as a mouse click; in an alert without that button, such as a menu alone,
// Return dismisses too. While text is typed in the multi-line field, Return does not reach here:
// the field takes it to start a new line.
void w_alerte::keyPressEvent(QKeyEvent* event) {
    const int touche = event->key();
    if (touche == Qt::Key_Escape) {
        validation(nullptr);
    } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        if (!bt_un_->isHidden() && bt_un_->isEnabled())
            bt_un_->click();
        else
            validation(nullptr);
    } else {
        w_secondaire::keyPressEvent(event);
        return;
    }
    event->accept();
}

// While true, deroule answers -1 at once without showing anything. An alert already on screen is
// dismissed, so the code waiting on it can go on.
void w_alerte::sans_operateur(bool absent) {
    operateur_absent_ = absent;
    if (absent && isVisible())
        validation(nullptr);
}

// Runs one alert from reset to answer. The meaning of second_texte depends on the layout: the
// title for titre, the initial value for the two input layouts, the text of the scrolling area for
// texte_montre. items is given when the alert has a menu, and may be null otherwise.
std::int64_t w_alerte::deroule(const QString& clef, const std::vector<controle_legende>& controles,
                               mise_en_page mise, const QString& texte, const QString& second_texte,
                               const QStringList* items) {
    if (operateur_absent_)
        return -1; // the controls on screen, if any, belong to an operation still ending
    if (affichee_ > 0) {
        // A question cannot wait without its caller: the alert on screen keeps its text and its answer,
        // and this one is answered as dismissed.
        bibliotheque::msgdebug(QStringLiteral("w_alerte : question posée pendant une autre, sans réponse"),
                               false);
        return -1;
    }
    // Made before the count's guard, so it runs once the count has fallen.
    const auto terminee = qScopeGuard([this] {
        // The two early returns above come before this guard, so an alert refused there does not
        // emit the signal.
        if (affichee_ == 0)
            emit operation_terminee();
    });
    garde_affichee garde(affichee_);
    // The order matters from here: the reset empties the row, the controls and then the box fill
    // it, and the layout needs all their widths.
    initialise();
    for (const auto& [controle, legende] : controles)
        ajoute_controle(controle, legende);
    if (!clef.isEmpty())
        prepare_case(clef);
    if (items)
        remplit_menu(*items);
    dimensionne_positionne();

    // The layouts below move the text area and the message labels for one call only.
    const QRect place_ta = ta_texte_->geometry();
    const QRect place_centre = label_message_justifie_centre_->geometry();
    const QRect place_bas = label_message_justifie_bas_->geometry();
    auto montre = [](QWidget* controle) {
        controle->setEnabled(true);
        controle->show();
    };
    // A message longer than its label is set smaller rather than cut.
    auto message_au_centre = [&] {
        // An earlier alert may have left a smaller size in the label, so it is put back to 13
        // before the label is passed to taille_qui_tient. The label's geometry must be final by
        // now, which is why the titre layout moves it first.
        label_message_justifie_centre_->FontSize = taille_message;
        label_message_justifie_centre_->FontSize = taille_qui_tient(*label_message_justifie_centre_, texte);
        label_message_justifie_centre_->Text = texte;
        montre(label_message_justifie_centre_);
    };
    auto texte_lecture_seule = [&](const QString& contenu) {
        ta_texte_->setPlainText(lignes_affichables(contenu));
        ta_texte_->setReadOnly(true);
        montre(ta_texte_);
    };
    switch (mise) {
    case mise_en_page::message_centre:
        message_au_centre();
        break;
    case mise_en_page::texte_long:
        // The area takes the centred label's place, starting 10 pixels lower and 10 pixels
        // shorter, so both end at the same height.
        ta_texte_->setGeometry(place_ta.x(), place_centre.y() + 10, place_ta.width(),
                               place_centre.height() - 10);
        texte_lecture_seule(texte);
        break;
    case mise_en_page::titre: {
        // The logo spans 20 to 84, so the message starts at 84 instead of 2. It loses those 82
        // pixels in height, which leaves its bottom edge where it was.
        const int haut_label = canvas_logo_->y() + canvas_logo_->height();
        label_message_justifie_centre_->setGeometry(place_centre.x(), haut_label, place_centre.width(),
                                                    place_centre.height() - (haut_label - place_centre.y()));
        // pixelSize() is usable here because the title's font was set in pixels; for a font set in
        // points Qt returns -1. The last argument tells whether the title has more than one line.
        const auto place = alerte_disposition::place_titre(
            canvas_logo_->y(), canvas_logo_->height(), label_titre_->font().pixelSize(),
            lignes_affichables(second_texte).contains(QLatin1Char('\n')));
        label_titre_->setGeometry(label_titre_->x(), place.haut, label_titre_->width(), place.hauteur);
        label_titre_->setText(lignes_affichables(second_texte));
        montre(label_titre_);
        message_au_centre();
        break;
    }
    case mise_en_page::saisie_monoligne:
        // Stretches the label down to 10 pixels above the field: with the field at 182 and the
        // label at 2, the height becomes 170.
        label_message_justifie_bas_->resize(place_bas.width(), tf_texte_->y() - place_bas.y() - 10);
        label_message_justifie_bas_->Text = texte;
        montre(label_message_justifie_bas_);
        tf_texte_->setText(second_texte);
        tf_texte_->setReadOnly(false);
        montre(tf_texte_);
        prend_la_saisie(*tf_texte_);
        break;
    case mise_en_page::saisie_multiligne:
        label_message_justifie_bas_->Text = texte;
        montre(label_message_justifie_bas_);
        // The text goes in as given, without lignes_affichables, because it is read back as the
        // user's answer.
        ta_texte_->setPlainText(second_texte);
        ta_texte_->setReadOnly(false);
        montre(ta_texte_);
        prend_la_saisie(*ta_texte_);
        break;
    case mise_en_page::texte_montre:
        label_message_justifie_bas_->Text = texte;
        montre(label_message_justifie_bas_);
        texte_lecture_seule(second_texte);
        break;
    }
    // The text and size were assigned directly to the labels' members, so a repaint is requested
    // for both.
    label_message_justifie_centre_->update();
    label_message_justifie_bas_->update();

    // The answer is read just below, so this call must last until the alert is closed.
    montrer_modale(1);

    ta_texte_->setGeometry(place_ta);
    label_message_justifie_centre_->setGeometry(place_centre);
    label_message_justifie_bas_->setGeometry(place_bas);
    return retour_operateur_;
}

// Turns a 1-based answer into its caption: 2 with {"OK", "Annuler"} gives "Annuler". 0 and -1 give
// an empty string. The captions must be in the order in which the controls were given to deroule.
QString w_alerte::reponse_par_position(std::int64_t retour, const QStringList& legendes) const {
    return retour >= 1 && retour <= legendes.size() ? legendes[static_cast<int>(retour - 1)] : QString();
}

// Called when the menu itself gave the answer, so the handler set in remplit_menu has just stored
// the index.
QString w_alerte::reponse_menu(const QStringList& items) const {
    // The index may be -1 or left from an earlier call with more items.
    return index_menu_ >= 0 && index_menu_ < items.size() ? items[index_menu_] : QString();
}

// The wait is tested first: a message put off neither checks its key nor beeps now, but does both
// when it is called again.
void w_alerte::message(const QString& texte, const QString& clef, std::int64_t nb_bips) {
    if (attend_la_fermeture([this, texte, clef, nb_bips] { message(texte, clef, nb_bips); }) ||
        !alerte_a_montrer(clef, nb_bips))
        return;
    deroule(clef, {{bt_un_, QStringLiteral("OK")}}, mise_en_page::message_centre, texte);
}

// defaut is returned just when the key skips the question. Once it is shown, OK alone gives true,
// so Escape gives false even if defaut is true.
bool w_alerte::proposition_ok_annuler(const QString& texte, bool defaut, const QString& clef,
                                      std::int64_t nb_bips) {
    if (!alerte_a_montrer(clef, nb_bips))
        return defaut;
    return deroule(clef, {{bt_un_, QStringLiteral("OK")}, {bt_deux_, QStringLiteral("Annuler")}},
                   mise_en_page::message_centre, texte) == 1;
}

// The default answer goes on the first button, the one Return clicks, so the result is compared by
// caption and not by position. With defaut false, "Non" comes first and a click on "Oui" returns
// 2, which maps back to "Oui" and gives true. Dismissing gives an empty caption, hence false
// whatever defaut is.
bool w_alerte::proposition_oui_non(const QString& texte, bool defaut, const QString& clef,
                                   std::int64_t nb_bips) {
    if (!alerte_a_montrer(clef, nb_bips))
        return defaut;
    const QString premier = defaut ? QStringLiteral("Oui") : QStringLiteral("Non");
    const QString second = defaut ? QStringLiteral("Non") : QStringLiteral("Oui");
    const std::int64_t retour =
        deroule(clef, {{bt_un_, premier}, {bt_deux_, second}}, mise_en_page::message_centre, texte);
    return reponse_par_position(retour, {premier, second}) == QLatin1String("Oui");
}

namespace {
// Buttons 2 and 3 exist only with a caption; the answer is counted among the buttons shown.
QStringList legendes_boutons(const QString& legende1, const QString& legende2, const QString& legende3) {
    // An empty second caption closes the gap: with "A", "" and "C" the list is {"A", "C"}, so "C"
    // goes on bt_deux_ and answers as 2.
    QStringList legendes{legende1};
    if (!legende2.isEmpty())
        legendes.append(legende2);
    if (!legende3.isEmpty())
        legendes.append(legende3);
    return legendes;
}
} // namespace

// Common path of the three multi-button questions, which differ in layout and title. An empty
// result means either skipped by its key or dismissed; the caller cannot tell which. There are at
// most three captions, so the index stays within the array of buttons.
QString w_alerte::question_boutons(mise_en_page mise, const QString& titre, const QString& texte,
                                   const QString& legende1, const QString& legende2, const QString& legende3,
                                   const QString& clef) {
    if (!alerte_a_montrer(clef, 0))
        return {};
    const QStringList legendes = legendes_boutons(legende1, legende2, legende3);
    std::vector<controle_legende> controles;
    QPushButton* const boutons[] = {bt_un_, bt_deux_, bt_trois_};
    for (int i = 0; i < legendes.size(); ++i)
        controles.push_back({boutons[i], legendes[i]});
    return reponse_par_position(deroule(clef, controles, mise, texte, titre), legendes);
}

QString w_alerte::proposition_multi_boutons(const QString& texte, const QString& legende1,
                                            const QString& legende2, const QString& legende3,
                                            const QString& clef) {
    return question_boutons(mise_en_page::message_centre, {}, texte, legende1, legende2, legende3, clef);
}

QString w_alerte::proposition_multi_boutons_long(const QString& texte, const QString& legende1,
                                                 const QString& legende2, const QString& legende3,
                                                 const QString& clef) {
    return question_boutons(mise_en_page::texte_long, {}, texte, legende1, legende2, legende3, clef);
}

QString w_alerte::proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                                  const QString& legende1, const QString& legende2,
                                                  const QString& legende3, const QString& clef) {
    return question_boutons(mise_en_page::titre, titre, texte, legende1, legende2, legende3, clef);
}

void w_alerte::message_long(const QString& texte, const QString& clef, std::int64_t nb_bips) {
    if (attend_la_fermeture([this, texte, clef, nb_bips] { message_long(texte, clef, nb_bips); }) ||
        !alerte_a_montrer(clef, nb_bips))
        return;
    deroule(clef, {{bt_un_, QStringLiteral("OK")}}, mise_en_page::texte_long, texte);
}

// Takes no key, so it cannot be skipped. The caption goes in the label at the top and the text in
// the scrolling area below it.
void w_alerte::montre_texte(const QString& legende, const QString& texte) {
    if (attend_la_fermeture([this, legende, texte] { montre_texte(legende, texte); }))
        return;
    deroule({}, {{bt_un_, QStringLiteral("OK")}}, mise_en_page::texte_montre, legende, texte);
}

// The list of captions repeats the order of the controls, button then link; changing one without
// the other would return the wrong caption. The same holds for the link variants below.
QString w_alerte::proposition_bouton_lien(const QString& texte, const QString& bouton, const QString& lien,
                                          const QString& clef) {
    if (!alerte_a_montrer(clef, 0))
        return {};
    return reponse_par_position(
        deroule(clef, {{bt_un_, bouton}, {lien_un_, lien}}, mise_en_page::message_centre, texte),
        {bouton, lien});
}

QString w_alerte::proposition_2boutons_lien(const QString& texte, const QString& legende1,
                                            const QString& legende2, const QString& lien,
                                            const QString& clef) {
    if (!alerte_a_montrer(clef, 0))
        return {};
    return reponse_par_position(deroule(clef, {{bt_un_, legende1}, {bt_deux_, legende2}, {lien_un_, lien}},
                                        mise_en_page::message_centre, texte),
                                {legende1, legende2, lien});
}

QString w_alerte::proposition_bouton_2liens(const QString& texte, const QString& bouton, const QString& lien1,
                                            const QString& lien2, const QString& clef) {
    if (!alerte_a_montrer(clef, 0))
        return {};
    return reponse_par_position(deroule(clef, {{bt_un_, bouton}, {lien_un_, lien1}, {lien_deux_, lien2}},
                                        mise_en_page::message_centre, texte),
                                {bouton, lien1, lien2});
}

QString w_alerte::proposition_long_bouton_lien(const QString& texte, const QString& bouton,
                                               const QString& lien, const QString& clef,
                                               std::int64_t nb_bips) {
    if (!alerte_a_montrer(clef, nb_bips))
        return {};
    return reponse_par_position(
        deroule(clef, {{bt_un_, bouton}, {lien_un_, lien}}, mise_en_page::texte_long, texte), {bouton, lien});
}

QString w_alerte::proposition_menu(const QString& texte, const QString& legende_menu,
                                   const QStringList& items, const QString& clef) {
    if (!alerte_a_montrer(clef, 0))
        return {};
    // Cleared so that a choice made in an earlier alert cannot be returned for this one.
    index_menu_ = -1;
    const std::int64_t retour =
        deroule(clef, {{bt_menu_, legende_menu}}, mise_en_page::message_centre, texte, {}, &items);
    // Gives the item's index as text, unlike the two methods below, which give the item itself:
    // "0" for the first item, and an empty string when dismissed.
    return retour == -1 ? QString() : QString::number(index_menu_);
}

// The menu is control 1 and the link control 2, so 1 is turned into the chosen item's text and 2
// into the link's caption.
QString w_alerte::proposition_menu_lien(const QString& texte, const QString& legende_menu,
                                        const QStringList& items, const QString& lien, const QString& clef) {
    if (!alerte_a_montrer(clef, 0))
        return {};
    const std::int64_t retour = deroule(clef, {{bt_menu_, legende_menu}, {lien_un_, lien}},
                                        mise_en_page::message_centre, texte, {}, &items);
    if (retour == 1)
        return reponse_menu(items);
    return retour == 2 ? lien : QString();
}

// The button is control 1 here and the menu control 2, the reverse of proposition_menu_lien. As
// bt_un_ is not shown, Return dismisses the alert instead of pressing the button.
QString w_alerte::proposition_menu_bouton(const QString& texte, const QString& legende_menu,
                                          const QStringList& items, const QString& bouton,
                                          const QString& clef) {
    if (!alerte_a_montrer(clef, 0))
        return {};
    // The menu stands beside a plain push button: no default button in this one.
    const std::int64_t retour = deroule(clef, {{bt_deux_, bouton}, {bt_menu_, legende_menu}},
                                        mise_en_page::message_centre, texte, {}, &items);
    if (retour == 2)
        return reponse_menu(items);
    return retour == 1 ? bouton : QString();
}

// saisie gives the initial text and receives the new one on OK; on any other outcome it is left
// untouched and the result is false. The field still holds what was typed after deroule returns,
// since it is cleared when the next alert starts.
bool w_alerte::saisie_texte_monoligne(const QString& texte, QString& saisie) {
    const std::int64_t retour =
        deroule({}, {{bt_un_, QStringLiteral("OK")}, {bt_deux_, QStringLiteral("Annuler")}},
                mise_en_page::saisie_monoligne, texte, saisie);
    if (retour == 1)
        saisie = tf_texte_->text();
    return retour == 1;
}

// Same contract as saisie_texte_monoligne. Two lines typed as "a" and "b" come back as "a", a line
// feed and "b".
bool w_alerte::saisie_texte_multilignes(const QString& texte, QString& saisie) {
    const std::int64_t retour =
        deroule({}, {{bt_un_, QStringLiteral("OK")}, {bt_deux_, QStringLiteral("Annuler")}},
                mise_en_page::saisie_multiligne, texte, saisie);
    // The text as typed: its no-break spaces and line separators kept, its paragraphs ended by a line feed.
    if (retour == 1)
        saisie = ta_texte_->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    return retour == 1;
}

bool w_alerte::saisie_nombre(const QString&, double&, QString&) {
    return false;
}

} // namespace veldarix
