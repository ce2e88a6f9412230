/*
 * Displays one server error at a time in a single reusable window that stays on top. montrer reads
 * the message slot, derives the title from the text's first character, then either refreshes the
 * visible window or places and shows it. "Fermer", the Enter keys and a close box drawn by the
 * window manager all lead to bt_fermer_Action, which hides the window or ends the instance.
 */
#include "ui/server/w_serveur_erreur_simple.hpp"

#include "app/lancement.hpp"

#include "foundation/interfaces_shell.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/hors_retenue.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/apparence_serveur.hpp"
#include "ui/server/bouton_menu.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/server/menu_dossiers_serveur.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace veldarix {
namespace {

using namespace fenetres_serveur;

constexpr int taille_titre = 18;

// The QPointer resets itself if the window is destroyed, so instance() can build another.
QPointer<w_serveur_erreur_simple>& unique() {
    static QPointer<w_serveur_erreur_simple> fenetre;
    return fenetre;
}

} // namespace

// The comparison is case-sensitive. An empty text gives a null character, which matches neither
// letter and so takes the folder scanning title.
QString titre_erreur_simple(const QString& texte) {
    const QChar lettre = texte.isEmpty() ? QChar() : texte.front();
    if (lettre == u'D') {
        return QStringLiteral("Veldarix\nErreur en exécution de fichier");
    }
    if (lettre == u'L') {
        return QStringLiteral("Veldarix Serveur\nErreur en ligne de commande");
    }
    return QStringLiteral("Veldarix Serveur\nErreur en scrutation de dossier");
}

w_serveur_erreur_simple& w_serveur_erreur_simple::instance() {
    if (unique() == nullptr) {
        unique() = new w_serveur_erreur_simple;
    }
    return *unique();
}

bool w_serveur_erreur_simple::existe() {
    return unique() != nullptr;
}

w_serveur_erreur_simple::w_serveur_erreur_simple()
    : fenetre_rattachee<QWidget>(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Veldarix Serveur"));
    applique_fond(*this);
    // Its buttons act on the server only: they answer during a request to the web site.
    hors_retenue(*this);
    setFixedSize(480, 282);
    cree_logo(*this);
    // The title's two lines stand centred on the middle of the logo.
    const int haut = static_cast<int>(20 + 64 / 2.0 - 1.2 * taille_titre);
    // With a size of 18, the top is 20 + 32 - 21.6 = 30.4, cut to 30, and the height 43.2, cut to
    // 43. The label thus spans 30 to 73, around the logo's middle at 52. Changing taille_titre
    // moves both values together.
    label_titre_ = cree_label(*this, {}, {96, haut, 381, static_cast<int>(2.4 * taille_titre)},
                              police(taille_titre, true), true, cramoisi);
    label_titre_->setObjectName(QStringLiteral("label_titre"));
    label_message_ = new label_centre(this);
    label_message_->setObjectName(QStringLiteral("label_message_justifie_centre"));
    label_message_->setGeometry(96, 82, 381, 150);
    label_message_->marge = 0;
    label_message_->centrage_vertical = QStringLiteral("center");
    label_message_->FontSize = 13;
    label_message_->Bold = true;
    label_message_->TextColor = cramoisi;
    bt_afficher_ = new bouton_menu(QStringLiteral("Afficher"), this);
    bt_afficher_->setFont(police(13, true));
    bt_afficher_->setGeometry(307, 245, 77, 21);
    bt_fermer_ = new QPushButton(QStringLiteral("Fermer"), this);
    bt_fermer_->setFont(police(13, true));
    bt_fermer_->setGeometry(396, 244, 64, 20);
    bt_fermer_->setDefault(true);
    connect(bt_fermer_, &QPushButton::clicked, this, &w_serveur_erreur_simple::bt_fermer_Action);
    connect(bt_afficher_, &bouton_menu::MouseDown, this,
            [this] { serveur::ft_serv_erreur_affiche_bt_afficher(*bt_afficher_); });
    setTabOrder(bt_fermer_, bt_afficher_);
}

void w_serveur_erreur_simple::montrer() {
    const QString texte = serveur::vt_serv_erreur_simple_message();
    // The title is taken from the raw slot text because it depends on the origin letter; only the
    // message goes through message_de_fenetre.
    ecrit_a_sa_place(*label_titre_, titre_erreur_simple(texte), taille_titre);
    label_message_->Text = lignes_affichables(serveur::message_de_fenetre(texte));
    // A window already on screen is only repainted: it is neither moved nor raised again, and the
    // focus stays where it was.
    if (isVisible()) {
        label_titre_->update();
        label_message_->update();
        return;
    }
    const interface_application* application = application_en_place();
    // Stays null without an application interface or a displayed window; the placement then
    // receives no rectangle to centre on.
    QWidget* affichee = application != nullptr ? application->w_affichee() : nullptr;
    const QRect zone = zone_de_rattachement(affichee);
    const std::optional<QRect> sur =
        affichee != nullptr ? std::optional<QRect>(affichee->geometry()) : std::nullopt;
    setGeometry(QRect(position_secondaire(1, sur, size(), zone), size()));
    // The operator window is raised first, so that the error window, shown just after, ends up in
    // front of it.
    if (affichee != nullptr) {
        affichee->raise();
    }
    label_message_->update();
    montre_de_lui_meme(*this);
    bt_fermer_->setFocus();
}

void w_serveur_erreur_simple::cacher() {
    hide();
}

void w_serveur_erreur_simple::bt_fermer_Action() {
    // An instance launched only to report an error has nothing left to do once it is dismissed, so
    // it quits. In other launches the window is just hidden and instance() returns it again for
    // the next error.
    if (app::lancement_reel == app::enum_lancement::rapport_erreur) {
        quitte_depuis_operateur();
    } else {
        cacher();
    }
}

// It asks for no close box, but a window manager may draw one anyway (openbox): that box does what "Fermer"
// does, once this close has returned (it may quit). Another close is refused unless the application quits.
void w_serveur_erreur_simple::closeEvent(QCloseEvent* event) {
    if (application_quitte()) {
        event->accept();
        return;
    }
    event->ignore();
    // spontaneous() is true for a close coming from the window system and false for a close() call
    // made by the program, which therefore has no effect here.
    if (event->spontaneous())
        QMetaObject::invokeMethod(this, &w_serveur_erreur_simple::bt_fermer_Action, Qt::QueuedConnection);
}

void w_serveur_erreur_simple::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    devant_sous_le_pointeur(*this);
}

void w_serveur_erreur_simple::keyPressEvent(QKeyEvent* event) {
    // Qt's default button acts only inside a QDialog, and this is a plain widget, so setDefault
    // alone would not make Return or the keypad's Enter press "Fermer". click() goes through the
    // same connection as the mouse.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        bt_fermer_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace veldarix
