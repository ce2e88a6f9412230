// The create-one pane: its controls at their places, the update words, the showing and leaving of
// its tab, its settings, Edit > Copy, the enabling while a font is installed, and the walkthrough.
// The sizing, the font and the transcription are in csp_creer_un_taille.cpp and
// csp_creer_un_transcription.cpp.
#include "ui/create/csp_creer_un.hpp"

#include "app/lancement.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/bibliotheque_debug.hpp"
#include "foundation/globales_generiques.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/site_web.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/common/roue_progression.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/create/affichage_taille.hpp"
#include "ui/create/echelles_hauteurs.hpp"
#include "ui/create/etat_taille.hpp"
#include "ui/create/formation_creer_un.hpp"
#include "ui/create/regles_saisie.hpp"
#include "ui/create/tables_codage.hpp"
#include "ui/create/transcription_un.hpp"
#include "ui/create/vue_codage.hpp"
#include "ui/fonts/regles/police_courante.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/formation_sortie.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/w_main.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veldarix {

namespace {

using globales_generiques::changement_interne_en_cours;
namespace sf = w_sorties_fonctions;

// The section name given to the preferences calls of import_export_parametres. Reading and writing
// share it, so settings already stored under it have to be considered before it is changed.
const QString section = QStringLiteral("unique");
const QString note_logiciel = QStringLiteral(
    u"Le choix du type de logiciel a deux conséquences.\n\nLes corps fractionnaires tels que 27,35 ne sont "
    u"proposés qu'aux logiciels de PAO, seuls susceptibles de les accepter. Dans les résolutions "
    u"d'impression professionnelles, telles que 1270 ou 2540 points par pouce, ces corps fractionnaires "
    u"permettront de dimensionner le code-barres beaucoup plus finement que les seuls corps entiers.\n\nLes "
    u"formats des transferts par presse-papier ou par glisser-déposer sont adaptés :\n- traitement de "
    u"texte : transfert au format texte seul, plus formats RTF et HTML paragraphe lorsque le checkbox "
    u"«\u00A0affichage\u00A0par\u00A0police\u00A0code-barres\u00A0» est coché\u00A0;\n- tableur bureautique "
    u": transfert "
    u"au format texte seul, plus formats CSV (Comma Separated Value) , RTF et HTML tableau lorsque le "
    u"checkbox «\u00A0affichage\u00A0par\u00A0police\u00A0code-barres\u00A0» est coché\u00A0;\n- logiciel de "
    u"PAO\u00A0: "
    u"transfert au format texte seul, quelque soit l'état du checkbox "
    u"«\u00A0affichage\u00A0par\u00A0police\u00A0"
    u"code-barres\u00A0».");

// The room the layout keeps between the pane's left edge and its controls.
constexpr int marge_volet = 12;
// The group box's children are placed in the pane's coordinates by the layout.
const QPoint origine_groupe{marge_volet, 220};
// The least room between a text and its neighbour.
constexpr int ecart_texte = 4;

// Gives a control its name, place and font, and returns it with its own type so that creation and
// placing fit in one expression. Rectangles are always written in the pane's coordinates;
// dans_groupe turns them into the group box's, since Qt places a child relative to its parent:
// (92, 246) becomes (80, 26).
template <class C> C* place(C* controle, const char* nom, const QRect& rect, bool dans_groupe = false) {
    // The object name is more than a label: Event_init_formation_controles finds the controls by
    // it, so a name changed here must change in the walkthrough's steps as well.
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(dans_groupe ? rect.translated(-origine_groupe) : rect);
    controle->setFont(police_interface(13, true));
    return controle;
}

QLabel* label(QWidget* parent, const char* nom, const QString& texte, const QRect& rect,
              Qt::Alignment alignement = Qt::AlignLeft, bool dans_groupe = false) {
    auto* l = place(new QLabel(texte, parent), nom, rect, dans_groupe);
    // QLabel guesses the format by default, and would render a text that looks like markup instead
    // of showing it as written.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignement | Qt::AlignVCenter);
    // The interface font runs wider than the one the layout was drawn with.
    if (!texte.contains(u'\n'))
        ajuste_a_son_texte(*l);
    return l;
}

QLineEdit* champ_lecture(QWidget* parent, const char* nom, const QRect& rect) {
    auto* c = place(new QLineEdit(parent), nom, rect, true);
    c->setReadOnly(true);
    // Replaces the font that place has just set, so this line has to stay after the call.
    c->setFont(police_interface(13));
    QPalette p = c->palette();
    p.setColor(QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
    c->setPalette(p);
    return c;
}

// Works for each link class and returns the same type it was given, so a label_post_it does not
// come back as a plain label_lien. The fit to the text comes last, once the text, the alignment
// and the underlined font are all set, because the room needed depends on them.
template <class Lien>
Lien* lien(Lien* l, const char* nom, const QString& texte, const QRect& rect,
           Qt::Alignment alignement = Qt::AlignLeft) {
    place(l, nom, rect);
    l->setText(texte);
    l->setAlignment(alignement | Qt::AlignVCenter);
    QFont police = police_interface(13, true);
    police.setUnderline(true);
    l->setFont(police);
    ajuste_a_son_texte(*l);
    return l;
}

// A right-aligned caption that its text widened past the pane's margin keeps the margin, its text set
// smaller instead, as a text between neighbours is.
void garde_la_marge(QLabel& libelle) {
    // Only the left edge moves, so the text stays aligned on its right. A caption that begins at x
    // = 5 is 7 pixels too far left: it now begins at 12 and is 7 pixels narrower, and the text is
    // then fitted to that width.
    const int debord = marge_volet - libelle.x();
    if (debord <= 0)
        return;
    libelle.setGeometry(libelle.geometry().adjusted(debord, 0, 0, 0));
    tient_dans_sa_place(libelle, 13);
}

void colore(QLabel& l, const QColor& couleur) {
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, couleur);
    l.setPalette(p);
}

// Text stored with CR line ends, shown by a label that breaks lines on LF only.
QString affichable(QString texte) {
    // The CR LF pairs go first: if the lone CRs were replaced before them, each pair would become
    // two line breaks. "a\r\nb\rc" gives three lines with no empty one between.
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// May be null, while the main window does not exist yet for instance, and so is tested at each use
// in the pane.
shell::w_main* fenetre_principale() {
    return shell::w_main::courante();
}

} // namespace

csp_creer_un::csp_creer_un(QWidget* parent)
    : classe_page(parent), etat_(std::make_unique<creer_un::etat_taille>()) {
    // The three steps depend on their order. The controls receive their starting rows and texts
    // before anything is connected, so filling them runs none of this pane's handlers, and the tab
    // order can only link controls that exist.
    setObjectName(QStringLiteral("csp_creer_un"));
    resize(640, 400);
    setFocusPolicy(Qt::NoFocus);
    cree_controles();
    connecte_controles();
    ordonne_tabulation();
}

// Defined here rather than left to the class, because deleting what etat_ owns needs the complete
// type etat_taille, which this file includes.
csp_creer_un::~csp_creer_un() = default;

// Creates the controls, owned by their Qt parent, at the fixed places of the layout, then corrects
// those places for the real width of the texts. The corrections read geometry left by earlier
// ones, so they can't be moved freely: rows are added before a pop-up is measured, and captions
// are fitted before a neighbour is placed against them.
void csp_creer_un::cree_controles() {
    gb_police_corps = place(new QGroupBox(QStringLiteral("Police et corps"), this), "gb_police_corps",
                            {origine_groupe, QSize(530, 112)});
    QWidget* g = gb_police_corps;
    popup_legende = place(new popup_enregistrable(g), "popup_legende", {92, 246, 396, 20}, true);
    bt_hauteur = place(new fleches_haut_bas(g), "bt_hauteur", {92, 273, 15, 22}, true);
    tf_police_ = champ_lecture(g, "tf_police", {160, 273, 116, 22});
    tf_facteur = champ_lecture(g, "tf_facteur", {422, 273, 52, 22});
    bt_grandeur = place(new fleches_haut_bas(g), "bt_grandeur", {93, 300, 14, 22}, true);
    tf_corps = champ_lecture(g, "tf_corps", {160, 300, 77, 22});
    tf_largeur_x = champ_lecture(g, "tf_largeur_x", {422, 300, 43, 22});
    popup_unite_largeur_x =
        place(new popup_enregistrable(g), "popup_unite_largeur_x", {467, 299, 64, 20}, true);
    popup_unite_largeur_x->ajoute_ligne(QStringLiteral("mm"));
    popup_unite_largeur_x->ajoute_ligne(QStringLiteral("mil"));
    {
        // The blocker silences the pop-up only until the closing brace; once the scope ends its
        // signals work again for the handlers connected later.
        const QSignalBlocker silence(popup_unite_largeur_x);
        popup_unite_largeur_x->setCurrentIndex(0);
    }
    label_hauteur =
        label(g, "label_hauteur", QStringLiteral("Hauteur"), {28, 273, 60, 20}, Qt::AlignRight, true);
    label_grandeur =
        label(g, "label_grandeur", QStringLiteral("Grandeur"), {16, 300, 73, 20}, Qt::AlignRight, true);
    label_facteur = label(g, "label_facteur", QStringLiteral("Facteur de taille"), {310, 273, 107, 20},
                          Qt::AlignRight, true);
    label_pourcent = label(g, "label_pourcent", QStringLiteral("%"), {477, 273, 13, 20}, Qt::AlignLeft, true);
    label_largeur_x = label(g, "label_largeur_x", QStringLiteral(u"Largeur «\u00A0X\u00A0»"),
                            {311, 300, 107, 20}, Qt::AlignRight, true);
    label_police =
        label(g, "label_police", QStringLiteral("Police"), {110, 273, 45, 20}, Qt::AlignRight, true);
    label_corps = label(g, "label_corps", QStringLiteral("Corps"), {111, 300, 45, 20}, Qt::AlignRight, true);
    label_legende =
        label(g, "label_legende", QStringLiteral("Légende"), {19, 245, 68, 20}, Qt::AlignRight, true);
    label_sc = label(g, "label_sc", QString(), {494, 273, 37, 20}, Qt::AlignLeft, true);

    label_entree = label(this, "label_entree", QStringLiteral("Information à coder"), {13, 117, 132, 16});
    popup_logiciel = place(new popup_enregistrable(this), "popup_logiciel", {173, 192, 157, 20});
    popup_resolution_ = place(new popup_resolution(this), "popup_resolution", {509, 192, 87, 20});
    for (const QString& r : resolutions_de_depart)
        popup_resolution_->ajoute_ligne(r);
    {
        const QSignalBlocker silence(popup_resolution_);
        // Selects the third starting resolution, so resolutions_de_depart needs at least three
        // entries for this choice to exist.
        popup_resolution_->setCurrentIndex(2);
    }
    cb_details = place(new QCheckBox(QStringLiteral("Détails"), this), "cb_details", {550, 254, 71, 20});
    lien_couleur = lien(new label_lien(this), "lien_couleur", QStringLiteral("Couleurs"), {553, 286, 59, 20});
    bt_coder = place(new QPushButton(QStringLiteral("Coder"), this), "bt_coder", {544, 360, 86, 20});
    bt_enregistrer_restaurer = place(new QPushButton(QStringLiteral("Enregistrer ou restaurer"), this),
                                     "bt_enregistrer_restaurer", {109, 360, 199, 22});
    bt_aide = place(new QPushButton(QStringLiteral("Aide"), this), "bt_aide", {20, 360, 77, 22});
    label_titre = cree_label_titre(QStringLiteral("Créer un code-barres"), this);
    label_titre->setObjectName(QStringLiteral("label_titre"));
    label_titre->setGeometry(12, 0, 621, 34);
    label_objectif =
        label(this, "label_objectif", QStringLiteral("previsu\nun\ndeux\ntrois"), {12, 38, 452, 69});
    // Replaces the vertical centring that label adds. The placeholder text has line breaks, so
    // label did not resize this control to its text either: it keeps the layout's full rectangle,
    // to which later texts are fitted.
    label_objectif->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_objectif->setWordWrap(true);
    colore(*label_objectif, couleur_titre);
    label_prescriptions = label(this, "label_prescriptions", QStringLiteral("previsu"), {20, 335, 614, 16});
    QFont italique = police_interface(12);
    italique.setItalic(true);
    label_prescriptions->setFont(italique);
    colore(*label_prescriptions, couleur_titre);
    label_logiciel = label(this, "label_logiciel", QStringLiteral("Logiciel d'impression"),
                           {12, 192, 144, 20}, Qt::AlignRight);
    label_resolution = label(this, "label_resolution", QStringLiteral("Résolution d'impression"),
                             {333, 192, 171, 20}, Qt::AlignRight);
    label_ppp = label(this, "label_ppp", QStringLiteral("ppp"), {601, 192, 30, 20});
    tf_entree_mono = place(new textfield_saisie(this), "tf_entree_mono", {12, 138, 614, 22});
    tf_entree_mono->setFont(police_interface(13));
    // Both input fields start hidden. maj_interface_f_codage_options shows the one that the
    // symbology calls for, and records it in tf_entree_.
    tf_entree_mono->hide();
    lien_objectif_options = lien(new label_lien(this), "lien_objectif_options",
                                 QStringLiteral("Choisir les options"), {490, 65, 135, 20}, Qt::AlignRight);
    lien_objectif_codage = lien(new label_lien(this), "lien_objectif_codage",
                                QStringLiteral("Choisir le codage"), {499, 40, 126, 20}, Qt::AlignRight);
    lien_caracteres_acceptables =
        lien(new label_post_it(note_a_la_souris(), this), "lien_caracteres_acceptables",
             QStringLiteral("Caractères acceptables"), {470, 90, 155, 20}, Qt::AlignRight);
    pw_police_w_main = place(new roue_progression(this), "pw_police_w_main", {93, 424, 16, 16});
    pw_police_w_main->hide();
    lien_apropos_police = lien(new label_post_it(note_a_la_souris(), this), "lien_apropos_police",
                               QStringLiteral("À propos de cette police"), {285, 424, 170, 20});
    lien_apropos_logiciel = lien(new label_post_it(note_a_la_souris(), this), "lien_apropos_logiciel",
                                 QStringLiteral("?"), {158, 192, 12, 20}, Qt::AlignHCenter);
    ta_entree_multi = place(new textarea_saisie(this), "ta_entree_multi", {264, 131, 614, 44});
    ta_entree_multi->setFont(police_interface(13));
    ta_entree_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ta_entree_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ta_entree_multi->hide();
    popup_ean128 = place(new popup_enregistrable(this), "popup_ean128", {230, 165, 400, 20});
    // Its first row is as long as the pop-up is wide: the regular weight of the input fields shows it whole.
    popup_ean128->setFont(police_interface(13));
    popup_ean128->hide();
    label_ean128 = label(this, "label_ean128", QStringLiteral("Taille des codes-barres Ean128"),
                         {9, 166, 216, 20}, Qt::AlignRight);
    label_ean128->hide();
    garde_la_marge(*label_ean128);
    label_largeur_x_hors_standard =
        label(this, "label_largeur_x_hors_standard",
              QStringLiteral(u"Largeur «\u00A0X\u00A0»\nhors standard"), {296, 456, 122, 36}, Qt::AlignRight);
    colore(*label_largeur_x_hors_standard, QColor(0x8C, 0x07, 0x40));
    label_largeur_x_hors_standard->hide();
    ajuste_a_son_texte(*cb_details);

    // What the Open handlers adjust once the controls stand.
    memo_label_entree_hauteur_ = label_entree->y();
    // The box becomes 22 pixels high without its centre moving: from a height of 20, (20 - 22) / 2
    // = -1 moves it up by one pixel.
    if (!cb_details->text().contains(u'\n'))
        cb_details->setGeometry(cb_details->x(), cb_details->y() + (cb_details->height() - 22) / 2,
                                cb_details->width(), 22);
    // The link belongs to the pane and the caption to the group box, so the group's origin is
    // added back: a caption placed at 273 - 220 = 53 in the group puts the link at 273.
    lien_apropos_police->move(lien_apropos_police->x(), label_police->y() + origine_groupe.y());
    ta_entree_multi->move(tf_entree_mono->x(), ta_entree_multi->y());
    // Centres the two-line caption on the one-line caption it stands in for, then lowers it by 3
    // pixels. With heights of 36 and 20 and a line at 300, the top comes to 300 - 8 + 3 = 295.
    label_largeur_x_hors_standard->move(
        label_largeur_x_hors_standard->x(),
        static_cast<int>(label_largeur_x->y() + origine_groupe.y() -
                         (label_largeur_x_hors_standard->height() - label_largeur_x->height()) / 2.0 + 3));
    {
        // Marks the changes made in this scope as the program's own, for the handlers that test
        // Changement_interne before they act.
        const changement_interne_en_cours interne;
        for (const creer_un::logiciel_impression l :
             {creer_un::logiciel_impression::traitement_de_texte, creer_un::logiciel_impression::tableur,
              creer_un::logiciel_impression::graphique_ou_pao})
            popup_logiciel->ajoute_ligne(creer_un::texte_logiciel(l));
        popup_logiciel->setCurrentIndex(0);
        // The second argument is the row's tag, and it is the tag that gs1_en_c128 compares. The
        // visible wording can change freely; the tag "C128" can't without changing that test.
        popup_ean128->ajoute_ligne(QStringLiteral("importante, standardisée (conteneurs, palettes, cartons)"),
                                   QStringLiteral("Ean128"));
        popup_ean128->ajoute_ligne(QStringLiteral("quelconque (dont documents papier)"),
                                   QStringLiteral("C128"));
        popup_ean128->setCurrentIndex(0);
    }
    // Where the interface font runs wider, the GS1-128 pop-up's rows are set smaller to show whole.
    tient_dans_sa_place(*popup_ean128, 13);
    // The pop-ups now hold their rows, which the next two adjustments need: the first asks each
    // pop-up for the width its rows take, and the second measures captions already placed.
    popup_resolution_->ouvrir();
    ajuste_ligne_impression();
    ajuste_lien_apropos_police();
    // Focus policies are settled here, before connecte_controles runs, because that method
    // installs the event filter only on controls whose policy lets them take the keyboard. The
    // read-only fields can take it; the arrows and the wheel never do, so clicking an arrow leaves
    // the keyboard where it was.
    for (QLineEdit* c : {tf_police_, tf_facteur, tf_corps, tf_largeur_x})
        c->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{bt_hauteur, bt_grandeur, pw_police_w_main})
        w->setFocusPolicy(Qt::NoFocus);
    bt_coder->setDefault(true);
}

// The printing row holds more text than the interface font leaves room for at the layout's places,
// where the software pop-up would cut "traitement de texte": its two pop-ups show their rows in the
// regular weight of the input fields, which lets the software pop-up show its longest row whole; the
// resolution pop-up keeps only the width its rows need, and its caption moves right by what it gives back,
// clear of the software pop-up. The row's first caption keeps the pane's margin.
void csp_creer_un::ajuste_ligne_impression() {
    garde_la_marge(*label_logiciel);
    for (QComboBox* popup :
         {static_cast<QComboBox*>(popup_logiciel), static_cast<QComboBox*>(popup_resolution_)})
        popup->setFont(police_interface(13));
    // The pop-up only ever grows: when its rows need less than the layout's width, it keeps that
    // width.
    popup_logiciel->resize(std::max(popup_logiciel->width(), popup_logiciel->sizeHint().width()),
                           popup_logiciel->height());
    // The spare width is taken off the left, so the right edge stays beside "ppp". A pop-up at
    // 509, 87 wide, whose rows need 70, gives back 17 and begins at 526.
    const int rendu = popup_resolution_->width() - popup_resolution_->sizeHint().width();
    if (rendu > 0)
        popup_resolution_->setGeometry(popup_resolution_->geometry().adjusted(rendu, 0, 0, 0));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. A software pop-up at
    // 173, 157 wide, ends at 329, so the caption may begin at 329 + 1 + 4 = 334.
    const int debut_libelle = popup_logiciel->geometry().right() + 1 + ecart_texte;
    const int texte = label_resolution->fontMetrics().horizontalAdvance(label_resolution->text()) + 2;
    // The caption takes the room between the two pop-ups, or its text's width when that room is
    // too short: it then runs over its neighbour rather than losing letters.
    label_resolution->setGeometry(debut_libelle, label_resolution->y(),
                                  std::max(popup_resolution_->x() - ecart_texte - debut_libelle, texte),
                                  label_resolution->height());
}

// The size factor's caption, widened leftwards by the interface font, reaches into the room of the
// " ? " note link beside the font field: the field gives up what the link lacks, and the link stands
// between the two, touching neither.
void csp_creer_un::ajuste_lien_apropos_police() {
    // Measures leftwards from the size factor's caption. That caption is right-aligned, so its
    // visible start is its right edge less the width of its text, not its x. Values from the group
    // box get the group's position added, since the link is placed in the pane's coordinates.
    const QPoint origine = gb_police_corps->pos();
    const int debut_facteur = label_facteur->geometry().right() + 1 + origine.x() -
                              label_facteur->fontMetrics().horizontalAdvance(label_facteur->text());
    // The link's caption beside the size factor, as the size-factor families show it.
    const QString lien = creer_un::vue_du_codage(13, false, QString()).lien_police;
    const int largeur_lien = lien_apropos_police->fontMetrics().horizontalAdvance(lien) + 2;
    const int fin_police = debut_facteur - 2 * ecart_texte - largeur_lien;
    // The font field shrinks when needed and never grows. With the caption's text starting at 300
    // and a link 20 wide, the field must end by 300 - 8 - 20 = 272, which leaves 272 - 12 - 148 =
    // 112 of its 116 pixels. The link then stands from 276 to 296, 4 pixels from each neighbour.
    const int largeur = std::min(tf_police_->width(), fin_police - origine.x() - tf_police_->x());
    tf_police_->resize(largeur, tf_police_->height());
    lien_apropos_police->move(tf_police_->geometry().right() + 1 + origine.x() + ecart_texte,
                              lien_apropos_police->y());
}

void csp_creer_un::connecte_controles() {
    connect(bt_hauteur, &fleches_haut_bas::Up, this, [this] { change_hauteur(0); });
    connect(bt_hauteur, &fleches_haut_bas::Down, this, [this] { change_hauteur(1); });
    connect(bt_grandeur, &fleches_haut_bas::Up, this,
            [this] { maj_dimensionnement(creer_un::mot_taille::plus); });
    connect(bt_grandeur, &fleches_haut_bas::Down, this,
            [this] { maj_dimensionnement(creer_un::mot_taille::moins); });
    connect(popup_legende, &QComboBox::currentIndexChanged, this, &csp_creer_un::popup_legende_Change);
    connect(popup_logiciel, &QComboBox::currentIndexChanged, this, &csp_creer_un::popup_logiciel_Change);
    connect(popup_resolution_, &popup_resolution::Change, this, &csp_creer_un::popup_resolution_Change);
    connect(popup_resolution_, &popup_resolution::MouseDown, this, [] { sf::w_sortie_deselectionner_cb(); });
    connect(popup_ean128, &QComboBox::currentIndexChanged, this, &csp_creer_un::popup_ean128_Change);
    connect(popup_unite_largeur_x, &QComboBox::currentIndexChanged, this, [this] {
        // A row set by the program, such as one restored from the settings, does nothing here;
        // whoever sets it under changement_interne_en_cours has to see to the display.
        if (globales_generiques::Changement_interne == 0)
            affiche_largeur_x_et_facteur(affichage_courant());
    });
    // The check box is the switch for the details window: code that wants the window closed for
    // good unticks the box, as decoche_cb_details does, rather than hiding the window and leaving
    // a tick that no longer matches.
    connect(cb_details, &QCheckBox::toggled, this, [](bool coche) {
        if (coche)
            w_details::instance().montrer();
        else
            w_details::instance().cacher();
    });
    connect(lien_couleur, &label_lien::Action, this, [] {
        bibliotheque::lance_html_racine_site(QStringLiteral("utiliser/securisation.html#couleur"));
    });
    connect(bt_coder, &QPushButton::clicked, this, [this] { transcrire(true); });
    // Acts on the press, while the mouse button is still down. The release may then go to whatever
    // the call opens instead of this button, so setDown(false) raises it again afterwards.
    connect(bt_enregistrer_restaurer, &QPushButton::pressed, this, [this] {
        shell::gere_bouton_enregistrer_restaurer(*bt_enregistrer_restaurer);
        bt_enregistrer_restaurer->setDown(false);
    });
    connect(bt_aide, &QPushButton::pressed, this, [this] {
        shell::gere_bouton_aide(*bt_aide, *this);
        bt_aide->setDown(false);
    });
    // Every change of the datum, typed or set by the program, throws the shown result away.
    const auto saisie = [this] {
        // The swap of input fields in maj_interface_f_codage_options sets and clears texts as
        // well, so it comes through here too. The old result goes first, then Coder is judged on
        // the new text.
        maj_interface_raz_transcription();
        maj_interface_bouton_coder();
    };
    connect(tf_entree_mono, &textfield_saisie::TextChange, this, saisie);
    connect(ta_entree_multi, &textarea_saisie::TextChange, this, saisie);
    connect(tf_entree_mono, &textfield_saisie::MouseDown, this, [] { sf::w_sortie_deselectionner_cb(); });
    connect(lien_objectif_options, &label_lien::Action, this, [] {
        if (shell::w_main* w = fenetre_principale())
            w->montrer(shell::contenu::objectif_options, 1);
    });
    connect(lien_objectif_codage, &label_lien::Action, this, [] {
        if (shell::w_main* w = fenetre_principale())
            w->montrer(shell::contenu::objectif_codage, 1);
    });
    connect(lien_caracteres_acceptables, &label_lien::MouseDown, this,
            [] { shell::csp_partage_un::montre_caracteres_acceptables(); });
    connect(lien_apropos_police, &label_lien::MouseDown, this,
            [] { shell::csp_partage_un::post_it_police(); });
    // The automatic font pane shows the current font: every change of its name, the program's own
    // included, is copied there.
    connect(tf_police_, &QLineEdit::textChanged, this, [this](const QString& nom) {
        // A name that arrives while the font pane can't be reached yet is simply not passed on.
        if (volet_polices_auto* volet = volet_polices())
            volet->definit_police_courante(nom);
    });
    connect(lien_apropos_logiciel, &label_lien::MouseDown, this,
            [] { note_a_la_souris().montre(note_logiciel, 0); });

    // Every control that can take the keyboard, for the selected result's hold on it (eventFilter).
    for (QWidget* controle : findChildren<QWidget*>())
        if (controle->focusPolicy() != Qt::NoFocus)
            controle->installEventFilter(this);
    // In a scrolling text control, mouse presses arrive at the viewport and not at the control
    // itself, so the press that ends the selection in eventFilter would be missed without this
    // second filter.
    ta_entree_multi->viewport()->installEventFilter(this);

    shell::menu_w_main& barre = shell::menu_w_main::instance();
    barre.AddMenuHandler(*this, QStringLiteral("EditCopy"), [this] { return EditCopy_Action(); });
    // Runs when the menu is about to be brought up to date. Copy is enabled only if this pane is
    // the current page and a result is selected; EditCopy_Action checks its own conditions again
    // when it is called.
    barre.AddEnableMenuItems(*this, [this] {
        if (shell::w_main* w = fenetre_principale();
            w != nullptr && w->page_courante() == this && dessin_code_barres::cb_selectionne)
            barre_edit_copy_active();
    });
}

void csp_creer_un::ordonne_tabulation() {
    // setTabOrder links two controls at a time, so the list is walked in neighbouring pairs: 15
    // controls, 14 links. Both input fields are in it, and Tab passes over whichever is hidden.
    // The arrows are left out, since they refuse the keyboard.
    const QList<QWidget*> ordre{tf_entree_mono, popup_logiciel,  popup_resolution_,
                                popup_legende,  tf_police_,      tf_facteur,
                                tf_corps,       tf_largeur_x,    popup_unite_largeur_x,
                                cb_details,     bt_coder,        bt_enregistrer_restaurer,
                                bt_aide,        ta_entree_multi, popup_ean128};
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void csp_creer_un::barre_edit_copy_active() {
    if (QAction* copier = shell::menu_w_main::instance().EditCopy())
        copier->setEnabled(true);
}

bool csp_creer_un::eventFilter(QObject* objet, QEvent* evenement) {
    switch (evenement->type()) {
    case QEvent::KeyPress:
        // The one-line field takes a tab as data, as the multi-line one does.
        if (objet == tf_entree_mono) {
            // The filter sees the key before the field does, which is what stops Qt from moving
            // the keyboard to the next control. Only a bare Tab is taken: Shift+Tab still leaves
            // the field. The inserted tab replaces any selected text, as typing would.
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            if (touche->key() == Qt::Key_Tab && touche->modifiers() == Qt::NoModifier) {
                tf_entree_mono->insert(QStringLiteral("\t"));
                return true;
            }
        }
        break;
    case QEvent::FocusIn:
        // The selected result holds the keyboard, as the output canvas held it once it had taken it after
        // "Coder"; the output window now comes without it, so the result holds it while no control of the
        // pane does. The keyboard moved by the keyboard to a control (Tab, Shift+Tab, a mnemonic) leaves the
        // result and ends the selection, as the canvas losing the keyboard would, and so does a click into
        // the input field. The field refuses the keyboard that the window system or the program hands back
        // (the window activated again, a menu closed, the pane shown again): it stays with the result, and
        // Edit > Copy copies the result.
        if (dessin_code_barres::cb_selectionne) {
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
            const bool saisie = objet == tf_entree_mono || objet == ta_entree_multi;
            // The keyboard reasons count for every filtered control, a click only for the two
            // input fields: clicking a pop-up or a button therefore keeps the result selected.
            // After deselecting, the event goes on and the control takes the keyboard normally.
            if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason ||
                raison == Qt::ShortcutFocusReason || (saisie && raison == Qt::MouseFocusReason)) {
                sf::w_sortie_deselectionner_cb();
            } else if (saisie) {
                // Both lines are needed: clearFocus gives the keyboard up, and returning true
                // keeps the field from handling a FocusIn that no longer holds, so it does not
                // show itself as active.
                static_cast<QWidget*>(objet)->clearFocus();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
        // Covers the multi-line field only; the one-line field reports its clicks through its
        // MouseDown signal, connected in connecte_controles.
        if (objet == ta_entree_multi->viewport())
            sf::w_sortie_deselectionner_cb();
        break;
    default:
        break;
    }
    return classe_page::eventFilter(objet, evenement);
}

void csp_creer_un::keyPressEvent(QKeyEvent* event) {
    // Return presses the default button, Coder, unless the multi-line field took it as a new line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && bt_coder->isEnabled() &&
        bt_coder->isVisible()) {
        // click() emits clicked as the mouse does, so the key follows the same path to
        // transcrire(true). When Coder is disabled or hidden, the key goes on to the base class
        // instead.
        bt_coder->click();
        return;
    }
    classe_page::keyPressEvent(event);
}

volet_polices_auto* csp_creer_un::volet_polices() const {
    // None while the main window still builds its tab host.
    const shell::w_main* w = fenetre_principale();
    // The tab host is tested as well as the window, because the window can already be current
    // while its tabs are still being created. Callers have to accept null.
    return w != nullptr && w->p_onglets != nullptr
               ? w->page_de<volet_polices_auto>(shell::contenu::polices_auto)
               : nullptr;
}

// ---- The update words ----

bool csp_creer_un::gs1_en_c128() const {
    // The answer comes from the pop-up even while it is hidden, so the last choice still shows
    // under symbologies it does not concern. That is why it is passed on together with the
    // symbology number rather than used alone.
    return popup_ean128->etiquette().compare(QStringLiteral("C128"), Qt::CaseInsensitive) == 0;
}

// Reloads what the pane keeps from the symbology tables. A number outside 1 to 23 leaves the
// former values in place rather than emptying them. Otherwise legendes_possibles_ is refilled with
// exactly four entries, so that its index is the legend row, 0 to 3.
void csp_creer_un::maj_tables_codage() {
    const std::int64_t numero = transcription_partage::numero_codage_appli;
    if (numero < 1 || numero > 23)
        return;
    entete_nom_polices_ = creer_un::entete_nom_polices(numero, gs1_en_c128());
    legendes_possibles_.clear();
    for (std::int64_t ligne = 0; ligne < 4; ++ligne)
        legendes_possibles_ << creer_un::suffixe_legende(numero, gs1_en_c128(), ligne);
    type_caractere_controle_ = creer_un::type_caractere_controle(numero);
}

// Only translates the update word into text; both forms then follow the single path below.
void csp_creer_un::maj_depuis(mot_maj mot) {
    maj_depuis_mot(QString::fromLatin1(nom(mot)));
}

// The centre of the pane's updates: etapes_de_mise_a_jour decides from the word which steps run,
// and this method fixes their order. The internal-change mark lasts for the whole run, so pop-ups
// refilled on the way are not taken for the user's choices.
void csp_creer_un::maj_depuis_mot(const QString& mot) {
    const changement_interne_en_cours interne;
    const creer_un::etapes_mise_a_jour etapes = creer_un::etapes_de_mise_a_jour(mot);
    // The tables come before everything else, so that the coding options and the sizing below work
    // with those of the current symbology.
    if (etapes.options_codage || etapes.dimensionnement)
        maj_tables_codage();
    if (etapes.police) {
        // The font's name is read from its field and looked up without regard to case, so
        // "eant36n" matches an active "EanT36N".
        police_courante_installee_ =
            polices_fonctions::t_noms_polices_actives().contains(police(), Qt::CaseInsensitive);
        // The wheel is hidden before the interface is enabled, because definir_interface_active
        // shows the sizing arrows only if it finds the wheel hidden. In the other order the arrows
        // would stay hidden.
        pw_police_w_main->hide();
        definir_interface_active(true);
        sf::w_sortie_maj_depuis(mot_maj::police);
    }
    if (etapes.raz_transcription)
        maj_interface_raz_transcription();
    if (etapes.options_codage)
        maj_interface_f_codage_options(*etapes.options_codage);
    if (etapes.bouton_coder)
        maj_interface_bouton_coder();
    if (etapes.dimensionnement)
        maj_dimensionnement(*etapes.dimensionnement);
    // Comes last because the prescription repeats the texts of the font, body and factor fields,
    // which the sizing step may just have rewritten.
    if (etapes.prescription)
        affiche_prescription();
}

// Null without a main window; callers then use an empty text in place of the options pane's
// values.
const shell::volet_objectif_options* csp_creer_un::volet_options() const {
    const shell::w_main* w = fenetre_principale();
    return w ? w->page_de<shell::volet_objectif_options>(shell::contenu::objectif_options) : nullptr;
}

creer_un::vue_codage csp_creer_un::vue_courante() const {
    const shell::volet_objectif_options* options = volet_options();
    return creer_un::vue_du_codage(transcription_partage::numero_codage_appli, gs1_en_c128(),
                                   options ? options->popup_fins_ligne_etiquette() : QString());
}

// Fits the pane to the symbology and its options: the input field in use, the controls shown, the
// legend list, and then the sizing that goes with the legend. The word matters twice: it decides
// whether the typed datum moves to the other field, and whether the legend is chosen again.
void csp_creer_un::maj_interface_f_codage_options(const QString& mot) {
    const shell::volet_objectif_options* options = volet_options();
    ecrit_a_sa_place(*label_objectif, affichable(options ? options->mention_objectif_eol_saisi() : QString()),
                     13);
    w_details::instance().maj_interface_f_options();

    const creer_un::vue_codage vue = vue_courante();
    // The datum follows the user from one field to the other only when the symbology or its
    // options change. For any other word the field that appears keeps the text it already holds,
    // such as one restored from the settings.
    const bool reporte = mot == u"codage" || mot == u"options";
    QWidget* voulu = vue.saisie_multiligne ? static_cast<QWidget*>(ta_entree_multi) : tf_entree_mono;
    // Nothing is swapped when the right field is already in use, so a repeated update leaves the
    // typed text alone. In both branches the old field is read before it is cleared; the reverse
    // would carry over an empty text.
    if (voulu != tf_entree_) {
        if (vue.saisie_multiligne) {
            ta_entree_multi->show();
            if (reporte)
                ta_entree_multi->setPlainText(tf_entree_mono->text());
            tf_entree_mono->clear();
            tf_entree_mono->hide();
            // Keeps the caption as far above the taller field as it stood above the one-line
            // field: with the layout's places, 131 + 117 - 138 = 110, which is 21 pixels above the
            // field's top.
            label_entree->move(
                label_entree->x(),
                static_cast<int>(ta_entree_multi->y() + memo_label_entree_hauteur_ - tf_entree_mono->y()));
        } else {
            tf_entree_mono->show();
            // The text goes through fins_ligne_sans because the destination holds a single line.
            if (reporte)
                tf_entree_mono->setText(creer_un::fins_ligne_sans(ta_entree_multi->toPlainText()));
            ta_entree_multi->clear();
            ta_entree_multi->hide();
            label_entree->move(label_entree->x(), static_cast<int>(memo_label_entree_hauteur_));
        }
        tf_entree_ = voulu;
    }
    label_ean128->setVisible(vue.taille_ean128);
    popup_ean128->setVisible(vue.taille_ean128);
    for (QWidget* c :
         std::initializer_list<QWidget*>{popup_resolution_, label_resolution, label_ppp, popup_logiciel,
                                         label_logiciel, lien_apropos_logiciel, bt_hauteur, label_hauteur})
        c->setVisible(vue.impression);
    for (QWidget* c : std::initializer_list<QWidget*>{tf_facteur, label_facteur, label_pourcent})
        c->setVisible(vue.facteur);
    label_sc->setVisible(vue.classe);
    lien_apropos_police->setText(vue.lien_police);
    lien_apropos_police->resize(vue.largeur_lien_police, lien_apropos_police->height());
    ajuste_a_son_texte(*lien_apropos_police);

    // The list is emptied and rebuilt, which loses the selected row. The legend is therefore taken
    // again from etat_->indice_legende, and ligne_legende_retenue turns it into a row of the new
    // list.
    popup_legende->setCurrentIndex(-1);
    popup_legende->clear();
    for (const QString& ligne : creer_un::lignes_liste_legende(vue.legende))
        popup_legende->ajoute_ligne(ligne);
    popup_legende->setCurrentIndex(
        static_cast<int>(creer_un::ligne_legende_retenue(vue.legende, etat_->indice_legende)));
    maj_activation_popup_legende(vue);

    // Only a change of symbology may pick another legend, and only where the legend follows the
    // symbology. In every other case the legend stays and the body is brought into agreement with
    // it. Either way the calculation is handed to applique, and its answers argument is not used.
    if (mot == u"codage" && vue.legende_suit_le_codage)
        applique([this](const creer_un::reponses_taille&) {
            return creer_un::maj_legende_f_codage(*etat_, contexte());
        });
    else
        applique([this](const creer_un::reponses_taille&) {
            return creer_un::accorde_corps_a_la_legende(*etat_, contexte());
        });
    maj_interface_bouton_coder();
}

void csp_creer_un::maj_activation_popup_legende(const creer_un::vue_codage& vue) {
    // Both conditions must hold: a list that offers a choice, and an interface that is not
    // switched off, as during a font installation.
    popup_legende->setEnabled(creer_un::liste_legende_active(vue.legende) && interface_active_get_);
}

void csp_creer_un::maj_interface_bouton_coder() {
    // The text judged is the one-line field's. While the multi-line field is in use the other one
    // has been cleared by the swap, so what is typed in ta_entree_multi does not enter into this
    // call.
    bt_coder->setEnabled(creer_un::coder_actif(transcription_partage::numero_codage_appli,
                                               tf_entree_mono->text(), transcription_partage::options_1D()) &&
                         interface_active_get_);
}

void csp_creer_un::maj_interface_raz_transcription() {
    // The string is emptied before the output is sized and drawn again, so the redraw finds
    // nothing to draw; drawing first would leave the old bar code in view. The two canvases and
    // the three result fields of the details window are then disabled until something enables them
    // again.
    dessin_code_barres::chaine_cb_a_dessiner.clear();
    sf::w_sortie_dimensionne_dessine_sortie();
    w_sortie_locale().canvas_cb()->setEnabled(false);
    w_sortie_globale().canvas_cb()->setEnabled(false);
    w_details& details = w_details::instance();
    for (QLineEdit* champ : {details.tf_checksum(), details.tf_reel(), details.tf_legende()})
        champ->clear();
    for (QLineEdit* champ : {details.tf_checksum(), details.tf_reel(), details.tf_legende()})
        champ->setEnabled(false);
}

// ---- Showing and leaving ----

void csp_creer_un::montrer() {
    // Does nothing until the launch has reached its last stage, so a tab selected while the
    // program is starting opens no window.
    if (app::stade_lancement != app::enum_stade_lancement::toutes_fonctions)
        return;
    const changement_interne_en_cours interne;
    // The tick is what remembers that the user wants the details window: cacher hides the window
    // without unticking the box, and this brings it back.
    if (cb_details->isChecked())
        w_details::instance().montrer();
    sf::w_sortie_montrer(shell::contenu::creer_un);
    if (shell::w_main* w = fenetre_principale()) {
        w->show();
        w->minimisee = false;
    }
}

// Leaves the pane. The details window is hidden directly and the check box stays as it is, so that
// montrer can restore it. Only the word "tout" hides the output as well; with any other word it
// stays on the screen.
void csp_creer_un::cacher(const QString& quoi) {
    if (w_details::instance().isVisible())
        w_details::instance().hide();
    if (quoi == u"tout")
        sf::w_sortie_cacher();
}

void csp_creer_un::definir_interface_active(bool actif) {
    const std::int64_t numero = transcription_partage::numero_codage_appli;
    // Numbers 12 and 13 are sized with the "Grandeur" arrows, the others with the "Hauteur"
    // arrows; only the pair in use has its visibility changed here.
    QWidget* fleches = numero == 12 || numero == 13 ? bt_grandeur : bt_hauteur;
    // isHidden() tells whether the wheel itself was hidden, whereas isVisible() would also be
    // false whenever the pane is not on the screen, and the arrows would then appear during an
    // installation.
    fleches->setVisible(pw_police_w_main->isHidden());
    for (QWidget* c : std::initializer_list<QWidget*>{
             bt_aide, bt_coder, bt_enregistrer_restaurer, bt_hauteur, bt_grandeur, cb_details,
             lien_caracteres_acceptables, lien_couleur, lien_objectif_codage, lien_objectif_options,
             popup_legende, popup_logiciel, popup_resolution_, popup_unite_largeur_x})
        c->setEnabled(actif);
    // tf_entree_ is tested because no input field is chosen before the first update of the coding
    // options.
    if (tf_entree_)
        tf_entree_->setEnabled(actif);
    // Stored before the two calls below, since both read it: with the former value, Coder and the
    // legend pop-up would stay disabled after the interface has been switched on again.
    interface_active_get_ = actif;
    // Controls with a rule of their own get it back rather than a plain enabling: Coder follows the
    // datum's length, the legend pop-up its list (a fixed legend stays fixed).
    if (actif) {
        maj_interface_bouton_coder();
        maj_activation_popup_legende(vue_courante());
    }
    // The switched controls repaint before a long installation goes on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void csp_creer_un::decoche_cb_details() {
    // Unticking emits toggled, whose handler hides the details window. If the box is already
    // unticked no signal goes out and nothing happens.
    cb_details->setChecked(false);
}

// ---- Settings and Edit menu ----

void csp_creer_un::import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    {
        // The same calls serve reading and writing, as direction says. The mark ends with this
        // block, so the restored rows and texts count as the program's own changes, while the
        // output's settings below are handled outside it.
        const changement_interne_en_cours interne;
        // An exception ends the pane's own settings at the point where it occurs and is traced;
        // the output's settings are still handled afterwards.
        try {
            preferences::parametre_textfield(*tf_entree_mono, direction, section, QString());
            preferences::parametre_textarea(*ta_entree_multi, direction, section, QString());
            preferences::parametre_popup(*popup_ean128, direction, section);
            preferences::parametre_integer(etat_->indice_legende, direction, section,
                                           QStringLiteral("legende"));
            preferences::parametre_popup(*popup_logiciel, direction, section);
            preferences::parametre_popup_resolution(*popup_resolution_, direction, section, contexte);
            // parametre_double works on a plain number, so the length is handed over in points.
            // Writing it back afterwards is what brings an imported value into the state.
            const auto reel = [&](creer_un::longueur& corps, const char* nom) {
                double points = corps.en_points();
                preferences::parametre_double(points, direction, section, QString::fromLatin1(nom));
                corps = creer_un::longueur::points(points);
            };
            preferences::parametre_integer(etat_->corps_nominal_ean_upc, direction, section,
                                           QStringLiteral("corps_nominal_ean_upc"));
            reel(etat_->corps_reel_ean_upc, "corps_reel_ean_upc");
            preferences::parametre_integer(etat_->corps_nominal_1D, direction, section,
                                           QStringLiteral("corps_nominal_1D"));
            reel(etat_->corps_reel_1D, "corps_reel_1D");
            preferences::parametre_integer(etat_->corps_nominal_GS1_128, direction, section,
                                           QStringLiteral("corps_nominal_GS1_128"));
            preferences::parametre_integer(etat_->corps_reel_GS1_128, direction, section,
                                           QStringLiteral("corps_reel_GS1_128"));
            preferences::parametre_integer(etat_->corps_nominal_ITF, direction, section,
                                           QStringLiteral("corps_nominal_ITF"));
            // The unit of X is treated in the init context alone, so a settings exchange in any
            // other context leaves the user's unit as it is.
            if (contexte == contexte_parametres::init)
                preferences::parametre_popup(*popup_unite_largeur_x, direction, section);
            // A state file is outside input: every family's bodies and the legend row come back into
            // range, not only the current family's, so that no later sizing divides by a zero body.
            if (direction == direction_parametres::importe)
                creer_un::repare_corps_importes(*etat_, transcription_partage::numero_codage_appli,
                                                gs1_en_c128());
        } catch (const std::exception&) {
            bibliotheque::msgdebug(QStringLiteral("Exception en csp_creer_un.import_export_parametres"),
                                   false);
        }
    }
    sf::w_sortie_import_export_parametres(contexte, direction);
}

bool csp_creer_un::EditCopy_Action() {
    const shell::w_main* w = fenetre_principale();
    // Returns false when another page is in front or no result is highlighted, so that Copy is not
    // reported as done here; true means the clipboard has been filled.
    if (w == nullptr || w->page_courante() != this || !sf::w_sortie_cb_bleute())
        return false;
    alimente_clipboard_w_sortie();
    return true;
}

// ---- What the output and the shell read ----

double csp_creer_un::corps_reel() const {
    // The body depends on the symbology and the software as well as on the state, so it is worked
    // out at each call and never kept; the length is given in points.
    return creer_un::corps_reel(*etat_, contexte()).en_points();
}

double csp_creer_un::facteur_taille() const {
    return etat_->facteur_taille;
}

std::int64_t csp_creer_un::indice_legende() const {
    return etat_->indice_legende;
}

std::int64_t csp_creer_un::corps_nominal() const {
    return creer_un::corps_nominal(*etat_, contexte());
}

QString csp_creer_un::police() const {
    // The field is where the current font's name is kept: maj_depuis_mot looks up this same text
    // to learn whether the font is installed, so anything written there counts as the font in use.
    return tf_police_->text();
}

QString csp_creer_un::texte_corps() const {
    return tf_corps->text();
}

QString csp_creer_un::alimente_comment() const {
    return creer_un::mot_cible(transcription_partage::numero_codage_appli, contexte().logiciel);
}

std::int64_t csp_creer_un::popup_legende_index() const {
    // The row shown in the pop-up, or -1 when none is selected. It can differ from indice_legende,
    // which is the state's own index, since ligne_legende_retenue stands between the two.
    return popup_legende->currentIndex();
}

QString csp_creer_un::popup_legende_texte() const {
    return popup_legende->currentText();
}

// ---- The walkthrough ----

void csp_creer_un::Event_init_formation_page(QString& message, QString&) {
    // Only the first text is filled; the second one is left as the caller passed it.
    message = creer_un::message_page_formation;
}

void csp_creer_un::Event_init_formation_controles() {
    w_details& details = w_details::instance();
    const auto etape = [&](const creer_un::etape_formation& e) {
        const QString nom = QString::fromLatin1(e.controle);
        // The control is searched by object name in the window that holds it, the details window
        // or this pane. For a control of the details window that window is passed along too, so
        // that the step is tied to the right one.
        QWidget* controle = e.dans_details ? details.findChild<QWidget*>(nom) : findChild<QWidget*>(nom);
        ajout_controle_formation(controle, e.message, QString(), e.dans_details ? &details : nullptr);
    };
    const auto etapes = creer_un::etapes_formation();
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        // The output's steps go in just before the step with this index: with a value of 10, ten
        // steps of the pane come first. The index must stay below the number of steps, or the
        // output's would never be added.
        if (i == creer_un::etapes_avant_sortie)
            sf::w_sortie_ajout_controles_formation(*this);
        etape(etapes[i]);
    }
}

// Registers a way to build the pane, not the pane itself: it is created when the factory is
// called, and belongs to the parent given then.
void enregistre_volet_creer_un() {
    shell::enregistre_page(shell::contenu::creer_un,
                           [](QWidget* parent) { return new csp_creer_un(parent); });
}

} // namespace veldarix
