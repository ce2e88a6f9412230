/*
 * Builds the fixed-size window of a server-only instance and keeps one guarded pointer to it. The
 * constructor lays out the controls and connects them. From then on the window is either shown and
 * registered with the shell as the displayed window, or hidden with minimisee set, and the
 * handlers here move it between these two states. A close request is refused unless
 * ferme_instance() or the end of the application allows it.
 */
#include "ui/server/w_serveur_seul.hpp"

#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/apparence_serveur.hpp"
#include "ui/server/documentation_en_ligne.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QWidget>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace veldarix {
namespace {

using namespace fenetres_serveur;

// The QPointer goes back to null by itself when the window is deleted, by whatever path, so
// existe() and instance() can't be left with a dangling address.
QPointer<w_serveur_seul>& unique() {
    static QPointer<w_serveur_seul> fenetre;
    return fenetre;
}

const QString texte_message = QStringLiteral(
    "En raison d'un paramétrage réalisé dans une précédente session dotée de toutes les fonctions opérateur "
    "et "
    "dans son onglet «\u00A0Transcrire\u00A0depuis\u00A0un\u00A0autre\u00A0logiciel\u00A0», Veldarix "
    "fonctionne dans un mode "
    "serveur "
    "seul.\n\nDans ce mode serveur seul, Veldarix ne fait que scruter un dossier de fichiers d'instructions "
    "pour "
    "y répondre par des fichiers de résultats.\n\nVous avez ici la possibilité d'obtenir les fonctions "
    "opérateur complètes, de quitter le logiciel ou de poursuivre son exécution dans le mode actuel.");

QPushButton* bouton(QWidget& parent, const QString& legende, const QRect& place) {
    auto* bt = new QPushButton(legende, &parent);
    bt->setFont(police(13, true));
    bt->setGeometry(place);
    bt->setAutoDefault(false);
    return bt;
}

label_lien* lien(QWidget& parent, const QString& texte, const QRect& place) {
    auto* l = new label_lien(&parent);
    l->setText(texte);
    l->setFont(police(13, true, true));
    l->setGeometry(place);
    return l;
}

} // namespace

w_serveur_seul& w_serveur_seul::instance() {
    // Also true after ferme_instance(), which empties the pointer: the next call then builds a
    // fresh window, with minimisee false.
    if (unique() == nullptr) {
        unique() = new w_serveur_seul;
    }
    return *unique();
}

bool w_serveur_seul::existe() {
    return unique() != nullptr;
}

void w_serveur_seul::ferme_instance() {
    w_serveur_seul* fenetre = unique().data();
    if (fenetre == nullptr) {
        return;
    }
    // Emptied before close(), so that existe() already answers false while the old window is still
    // going away, and a call to instance() in the meantime makes a new one.
    unique() = nullptr;
    // Must precede close(): closeEvent() ignores the request while this is false.
    fenetre->fermeture_autorisee_ = true;
    fenetre->close();
    // It may be closing from inside one of its own buttons.
    fenetre->deleteLater();
}

// CustomizeWindowHint drops the default decorations, leaving just those listed: a title bar and a
// minimise button.
w_serveur_seul::w_serveur_seul()
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QStringLiteral("Veldarix Serveur"));
    applique_fond(*this);
    setFixedSize(600, 405);

    bt_poursuivre_ =
        bouton(*this, QStringLiteral("Poursuivre l'exécution en serveur seul"), {305, 365, 275, 20});
    // The window is a plain QWidget, not a QDialog, so Qt doesn't send Return to the default
    // button; keyPressEvent() does that.
    bt_poursuivre_->setDefault(true);
    cree_logo(*this);
    QLabel* titre = cree_label(*this, QStringLiteral("Veldarix Serveur"), {94, 36, 236, 30}, police(26, true),
                               false, cramoisi);
    titre->setObjectName(QStringLiteral("label_titre"));
    elargit_au_texte(*titre);
    cree_label(*this, QStringLiteral("Fonctionnement en mode serveur seul"), {20, 100, 494, 22},
               police(16, true))
        ->setObjectName(QStringLiteral("label_sous_titre"));
    cree_label(*this, texte_message, {20, 130, 560, 163}, police(13), true)
        ->setObjectName(QStringLiteral("label_message"));
    bt_obtenir_toutes_fonctions_ =
        bouton(*this, QStringLiteral("Obtenir les fonctions opérateur"), {343, 305, 237, 20});
    bt_arreter_ = bouton(*this, QStringLiteral("Quitter l'exécution de Veldarix"), {343, 335, 237, 20});
    lien_w_erreur_ = lien(*this, QStringLiteral("Historique des erreurs"), {20, 335, 159, 20});
    lien_dossiers_ = lien(*this, QStringLiteral("Dossiers du serveur"), {20, 305, 136, 20});
    lien_documentation_ =
        lien(*this, QStringLiteral("Consulter la documentation par Internet"), {20, 365, 186, 20});
    // The links may run up to the button of their row, which keeps its box.
    for (auto [l, bt] :
         {std::pair{lien_w_erreur_, bt_arreter_}, std::pair{lien_dossiers_, bt_obtenir_toutes_fonctions_},
          std::pair{lien_documentation_, bt_poursuivre_}}) {
        // Takes the width the text needs, up to 10 pixels short of the button. For the error
        // history link that is at most 343 - 10 - 20 = 313 pixels.
        l->resize(std::min(l->sizeHint().width(), bt->x() - 10 - l->x()), l->height());
    }
    reduit_au_cadre({lien_dossiers_, lien_w_erreur_, lien_documentation_});
    reduit_au_cadre({bt_obtenir_toutes_fonctions_, bt_arreter_, bt_poursuivre_});
    setTabOrder(bt_poursuivre_, bt_obtenir_toutes_fonctions_);
    setTabOrder(bt_obtenir_toutes_fonctions_, bt_arreter_);

    connect(bt_poursuivre_, &QPushButton::clicked, this, &w_serveur_seul::met_de_cote);
    // The initial screen is chosen before the switch to the full functions is started, not after.
    connect(bt_obtenir_toutes_fonctions_, &QPushButton::clicked, this, [] {
        definit_ecran_initial(shell::contenu::serveur_parametrer);
        serveur_seul_vers_toutes_fonctions();
    });
    connect(bt_arreter_, &QPushButton::clicked, this, [this] {
        hide();
        quitte_depuis_operateur();
    });
    connect(lien_w_erreur_, &label_lien::Action, this, [] { serveur::montre_historique_erreurs(); });
    connect(lien_dossiers_, &label_lien::Action, this, [] { serveur::serveur_ouvre_dossiers(); });
    connect(lien_documentation_, &label_lien::Action, this, [] { serveur::serveur_lance_doc_html(); });

    // Centres the window in the zone: in one of 1920 by 1080 at the origin, the corner lands at
    // 660, 337.
    const QRect zone = zone_de_rattachement();
    move(zone.left() + (zone.width() - width()) / 2, zone.top() + (zone.height() - height()) / 2);
}

// Hiding alone isn't enough: the shell must also stop holding this window as the displayed one,
// and minimisee must record why it is hidden. restore_depuis_minimisee() undoes all three.
void w_serveur_seul::met_de_cote() {
    hide();
    shell::definit_w_affichee(nullptr);
    minimisee = true;
}

void w_serveur_seul::restore_depuis_minimisee() {
    remontre(*this);
    raise();
    activateWindow();
    shell::definit_w_affichee(this);
    minimisee = false;
}

// Minimising puts the window away as "Poursuivre…" does; the platform's restore does nothing more.
void w_serveur_seul::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The same event type also comes when the window is restored, hence the test of isMinimized().
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        minimisee = true;
        shell::definit_w_affichee(nullptr);
        // Once the minimise has finished showing the window.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    }
}

// Covers close requests that don't need a close box, such as a keyboard shortcut of the platform.
void w_serveur_seul::closeEvent(QCloseEvent* event) {
    if (fermeture_autorisee_ || application_quitte()) {
        event->accept();
        return;
    }
    event->ignore();
}

void w_serveur_seul::keyPressEvent(QKeyEvent* event) {
    // Return and keypad Enter click the focused button. If the focus is on something else or
    // nowhere, the cast gives null and "Poursuivre…" is clicked instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QPushButton* focalise = qobject_cast<QPushButton*>(focusWidget());
        (focalise != nullptr ? focalise : bt_poursuivre_)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace veldarix
