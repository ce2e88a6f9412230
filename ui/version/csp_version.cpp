/*
 * Shows the running version beside the latest one available and asks the site for the latter. The
 * constructor lays out the widgets at fixed positions; affiche then fills them from etat_, the
 * state that the saved setting, the web reply and the display share. acquiert_version_web changes
 * that state without redrawing, so affiche has to follow it, as it does in montrer. The decisions
 * about when to ask, how to read the reply and what to show are left to the verification_version
 * functions, which work on etat_.
 */
#include "ui/version/csp_version.hpp"

#include "app/lancement.hpp"
#include "foundation/bibliotheque_debug.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/widgets/page_web.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/version/w_serveur_web.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <exception>

namespace veldarix {

namespace {

const QString section = QStringLiteral("version");
const QString page_historique = QStringLiteral("utiliser/historique.html");
const QString page_telecharger = QStringLiteral("telecharger.html#veldarix");

QFont police(QFont base, int taille, bool gras) {
    // The font comes in by value, so callers pass a widget's current font and set the result back,
    // changing only size and weight. The size is in pixels to suit the fixed pixel geometry of the
    // pane.
    base.setPixelSize(taille);
    base.setBold(gras);
    return base;
}

QLabel* etiquette(const QString& texte, QWidget* parent) {
    auto* label = new QLabel(texte, parent);
    // By default a QLabel guesses whether its text is rich text; plain text makes it show any
    // markup literally.
    label->setTextFormat(Qt::PlainText);
    label->setFont(police(label->font(), 13, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A read-only, bold, grey field of a version number; the text from the site is plain text.
QLineEdit* champ_version(const QString& texte, QWidget* parent) {
    auto* champ = new QLineEdit(texte, parent);
    champ->setReadOnly(true);
    champ->setFont(police(champ->font(), 13, true));
    champ->setAlignment(Qt::AlignCenter);
    QPalette gris = champ->palette();
    // Base is the background role of an entry field. palette() gives a copy to work on, so the
    // change shows only once it is set back on the field.
    gris.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
    champ->setPalette(gris);
    return champ;
}

label_lien* lien(const QString& texte, const QString& page, QWidget* parent) {
    auto* l = new label_lien(parent);
    l->setText(texte);
    l->setFont(police(l->font(), 13, true));
    // Callers only move the link and never give it a size, so it is sized here, after the text and
    // font that determine its width.
    l->adjustSize();
    // The page is captured by value because the handler runs long after this function has
    // returned. Passing the link as context ends the connection when the link is destroyed.
    QObject::connect(l, &label_lien::Action, l, [page] { bibliotheque::lance_html_racine_site(page); });
    return l;
}

} // namespace

csp_version::csp_version(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("csp_version"));
    resize(640, 400);

    label_titre_ = new QLabel(this);
    label_titre_->setTextFormat(Qt::PlainText);
    label_titre_->setFont(police(label_titre_->font(), 24, true));
    QPalette cramoisi = label_titre_->palette();
    // WindowText is the role a label draws its text with. The title's text itself is set in
    // affiche.
    cramoisi.setColor(QPalette::WindowText, QColor(0x8C, 0x07, 0x36));
    label_titre_->setPalette(cramoisi);
    label_titre_->setGeometry(12, 4, 616, 36);

    label_version_executee_ = etiquette(QStringLiteral("Version du logiciel en exécution"), this);
    label_version_executee_->setGeometry(12, 80, 244, 24);
    tf_version_executee_ = champ_version(verification_version::version_en_execution, this);
    tf_version_executee_->setGeometry(264, 80, 50, 24);
    // The label and the field are separate widgets, so the field borrows the label's text as the
    // name that assistive tools announce.
    tf_version_executee_->setAccessibleName(label_version_executee_->text());
    lien_historique_ = lien(QStringLiteral("Historique des versions"), page_historique, this);
    lien_historique_->move(326, 83);

    label_version_dispo_ = etiquette(QStringLiteral("Dernière version disponible"), this);
    label_version_dispo_->setGeometry(12, 120, 244, 24);
    tf_version_disponible_ = champ_version(etat_.version_disponible_affichee, this);
    tf_version_disponible_->setGeometry(264, 120, 50, 24);
    tf_version_disponible_->setAccessibleName(label_version_dispo_->text());
    // This link opens the same history page as the one above, but affiche shows or hides it
    // according to the version state, while the other stays visible.
    lien_les_avantages_ = lien(QStringLiteral("Les avantages de la dernière version"), page_historique, this);
    lien_les_avantages_->move(326, 123);

    label_message_disponible_ = new QLabel(this);
    label_message_disponible_->setTextFormat(Qt::PlainText);
    // The message has to wrap inside its fixed box of 316 by 160 pixels; the download link begins
    // to its right, at x = 376.
    label_message_disponible_->setWordWrap(true);
    label_message_disponible_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_message_disponible_->setFont(police(label_message_disponible_->font(), 13, false));
    label_message_disponible_->setGeometry(40, 170, 316, 160);
    lien_telecharger_ = lien(QStringLiteral("Télécharger la dernière version"), page_telecharger, this);
    lien_telecharger_->move(376, 170);

    cb_prevenir_une_fois_ = new case_enregistrable(
        QStringLiteral("ne prévenir qu'une seule fois à chaque nouvelle version"), this);
    cb_prevenir_une_fois_->setObjectName(QStringLiteral("cb_prevenir_une_fois"));
    cb_prevenir_une_fois_->setFont(police(cb_prevenir_une_fois_->font(), 13, false));
    cb_prevenir_une_fois_->setGeometry(12, 360, 616, 24);

    // This must come last, as affiche writes to the title, the fields, the message and two of the
    // links, which must all exist by then.
    affiche();
}

// Only the page message is supplied; the second output is left as the caller passed it.
void csp_version::Event_init_formation_page(QString& message, QString&) {
    message =
        QStringLiteral("Cet écran vérifie la version du logiciel en cours d'exécution, la dernière version "
                       "disponible et permet la mise à jour.");
}

// Six controls receive an explanation. The link to the advantages of the latest version has none
// of its own. The pointers come from the constructor, so a control added there needs a call here
// to be explained as well.
void csp_version::Event_init_formation_controles() {
    ajout_controle_formation(
        tf_version_executee_,
        QStringLiteral("Ce champ indique le numéro de version du logiciel en cours d'exécution."), {},
        nullptr);
    ajout_controle_formation(
        tf_version_disponible_,
        QStringLiteral("Ce champ indique le numéro de la plus récente version disponible de ce logiciel."),
        {}, nullptr);
    ajout_controle_formation(
        label_message_disponible_,
        QStringLiteral(
            "Ce champ détaille les conditions de la mise à jour vers la version la plus récente\u00A0:\r"
            "- d'une sous-version à l'autre (de 6.1 à 6.2 par exemple), la mise à jour corrige des "
            "difficultés, apporte des mises à jour et des fonctions nouvelles mineures\u00A0;\r"
            "- d'une version à l'autre (de 6 à 7 par exemple), la mise à jour est majeure\u00A0: elle suit "
            "l'évolution des systèmes d'exploitation et apporte des fonctions nouvelles majeures."),
        {}, nullptr);
    ajout_controle_formation(
        lien_historique_,
        QStringLiteral("Ce lien mène à un historique précisant les apports des nouvelles versions."), {},
        nullptr);
    ajout_controle_formation(
        lien_telecharger_, QStringLiteral("Ce lien mène à la page de téléchargement de la dernière version."),
        {}, nullptr);
    ajout_controle_formation(
        cb_prevenir_une_fois_,
        QStringLiteral("Ce bouton vous permet d'être informé d'une nouvelle version à chaque lancement de ce "
                       "logiciel ou une seule fois, à sa mise à disposition."),
        {}, nullptr);
}

void csp_version::import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    // The settings are handled in the init context alone; a call for any other context changes
    // nothing.
    if (contexte != contexte_parametres::init)
        return;
    try {
        // The direction is handed on to both calls, so one list of settings serves for reading and
        // for writing. The section and key names identify the saved values, and renaming them
        // would lose what users have stored.
        preferences::parametre_checkbox(*cb_prevenir_une_fois_, direction, section);
        preferences::parametre_double(etat_.derniere_version_disponible_observee, direction, section,
                                      QStringLiteral("derniere_version_disponible_observee"));
    } catch (const std::exception&) {
        // A failure is reported as a debug message and goes no further. If the first setting
        // throws, the second is skipped, and etat_ keeps the observed version it had.
        bibliotheque::msgdebug(QStringLiteral("Exception en csp_version.import_export_parametres"), false);
    }
}

void csp_version::acquiert_version_web() {
    // The state decides whether a request is worth making; if not, neither the network nor etat_
    // is touched.
    if (!verification_version::demande_utile(etat_))
        return;
    // Read once, before the request, and used for both the request's parameters and the handling
    // of the reply, so the two agree even if the start-up stage advances while the request is
    // running.
    const bool interface_prete = app::stade_lancement == app::enum_stade_lancement::toutes_fonctions;
    const shell::application_fenetree* application = shell::application_fenetree::instance();
    // There may be no windowed application object yet, in which case the version pane does not
    // count as the initial screen.
    const bool version_en_premier = application && application->ecran_initial == shell::contenu::version;
    const verification_version::parametres_demande demande =
        verification_version::parametres_selon_stade(interface_prete);
    // The request turns the event loop: the pane must still be there when it returns.
    const QPointer<csp_version> vivant(this);
    const QByteArray corps = w_serveur_web::instance().get(verification_version::adresse_verification(),
                                                           demande.montrer, demande.delai_secondes);
    if (!vivant)
        return;
    // The tick is read after the request, so a change the user makes while waiting is taken into
    // account.
    verification_version::applique_reponse(etat_, corps, interface_prete, version_en_premier,
                                           cb_prevenir_une_fois_->isChecked());
}

void csp_version::montrer() {
    // Before all functions are available the call does nothing, not even a redraw.
    if (app::stade_lancement != app::enum_stade_lancement::toutes_fonctions)
        return;
    // When leve_marque_sans_reponse returns true, this pass makes no request and only redraws from
    // the present state; the next call examines the state afresh.
    if (!verification_version::leve_marque_sans_reponse(etat_))
        acquiert_version_web();
    affiche();
}

void csp_version::affiche() {
    // Everything variable on the pane is derived from etat_ in one go, so calling this repeatedly
    // is harmless and needs no network. The running version is not refreshed, as it was set once
    // in the constructor.
    const verification_version::affichage_version vue = verification_version::affichage(etat_);
    label_titre_->setText(vue.titre);
    tf_version_disponible_->setText(vue.version_disponible);
    // setText leaves the cursor at the end, which would scroll a long text in this 50-pixel field
    // to its tail; moving the cursor to 0 shows its beginning.
    tf_version_disponible_->setCursorPosition(0);
    label_message_disponible_->setText(vue.message);
    lien_telecharger_->setVisible(vue.lien_telecharger);
    lien_les_avantages_->setVisible(vue.lien_les_avantages);
}

void enregistre_volet_version() {
    // Only the factory is registered here; the pane is built when the factory is called, and the
    // parent it is given then owns it.
    shell::enregistre_page(shell::contenu::version, [](QWidget* parent) { return new csp_version(parent); });
}

} // namespace veldarix
