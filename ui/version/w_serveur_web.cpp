/*
 * Turns an asynchronous GET into a call that returns the reply's body: get() runs a local event
 * loop until the request ends or the time-out fires. Meanwhile operator input and outside work are
 * held back, and en_cours_ refuses a second request made from inside the loop. If the wait lasts,
 * the window comes up with a bar driven by elapsed time, and it is hidden before the reply is
 * judged. Each failure gives an empty body and traces its reason.
 */
#include "ui/version/w_serveur_web.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/bibliotheque_texte.hpp"
#include "foundation/interfaces_shell.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/common/apres_modales.hpp"
#include "ui/common/hors_retenue.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/version/requete_http.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <optional>

namespace veldarix {

namespace {

// Holds back the operator's input while it lives: the caller of a request resumes on the state it left.
// A close asked by the window manager is refused too.
class retenue_saisie : public QObject {
  public:
    // Installed on the application, the filter sees events before their receivers do, so one
    // object covers the windows created during the wait too.
    retenue_saisie() { qApp->installEventFilter(this); }
    ~retenue_saisie() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* destinataire, QEvent* evenement) override {
        if (passe_la_retenue(*destinataire))
            return false;
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            // A close() called by the program still goes through. Filtering alone would leave the
            // event accepted, which reads as consent to close, hence the ignore().
            if (!evenement->spontaneous())
                return false;
            evenement->ignore();
            return true;
        default:
            return false;
        }
    }
};

bool adresse_web(const QUrl& adresse) {
    return adresse.isValid() && (adresse.scheme() == u"http" || adresse.scheme() == u"https");
}

void trace_echec(const QString& url, const QString& raison) {
    bibliotheque::msgdebug(QStringLiteral("Erreur d'acquisition du web_service en url : ") +
                               bibliotheque::eol(1) + url + bibliotheque::eol(1) + raison,
                           false);
}

} // namespace

w_serveur_web& w_serveur_web::instance() {
    // Never deleted, so that no widget is destroyed after the QApplication at exit.
    static w_serveur_web* unique = new w_serveur_web;
    return *unique;
}

w_serveur_web::w_serveur_web() {
    setWindowTitle(QStringLiteral("Veldarix"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    // The children are placed by absolute coordinates: the label spans 11 to 485, leaving 11 on
    // each side.
    setFixedSize(496, 76);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(241, 241, 241));
    setPalette(fond);
    setAutoFillBackground(true);

    label_message_ =
        new QLabel(QStringLiteral("Acquisition Internet en cours\u00A0! Merci de patienter\u00A0!"), this);
    QFont police = label_message_->font();
    police.setPixelSize(13);
    police.setBold(true);
    label_message_->setFont(police);
    label_message_->setAlignment(Qt::AlignCenter);
    label_message_->setGeometry(11, 10, 474, 20);

    pg_serveur_web_ = new QProgressBar(this);
    pg_serveur_web_->setGeometry(120, 36, 246, 20);
    pg_serveur_web_->setTextVisible(false);
    pg_serveur_web_->setRange(0, 0);
    pg_serveur_web_->setValue(0);
}

// Only get() takes the window down, through hide(), which sends no close event.
void w_serveur_web::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// Swallows the keys, so Escape cannot dismiss the window during the wait.
void w_serveur_web::keyPressEvent(QKeyEvent*) {}

void w_serveur_web::affiche_par_timer(std::int64_t ecoules) {
    // Override cursors stack: get() restores this one exactly once, on the strength of apparue.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* principale = application_en_place() ? application_en_place()->w_affichee() : nullptr;
    if (principale)
        principale->repaint();
    const QRect zone = zone_de_rattachement(principale);
    std::optional<QRect> dessous;
    if (principale)
        dessous = principale->frameGeometry();
    move(position_secondaire(1, dessous, frameGeometry().size(), zone));
    pg_serveur_web_->setValue(static_cast<int>(ecoules));
    // Above the main window with the keyboard, also when it comes again: without a window manager a
    // window shown again keeps its old place in the stack, under the windows raised since.
    montre_devant(*this);
    emit affiche();
}

QByteArray w_serveur_web::get(const QString& url, bool montrer, std::int64_t delai_secondes) {
    const QUrl adresse(url);
    if (en_cours_ || !adresse_web(adresse)) {
        trace_echec(url, en_cours_ ? QStringLiteral("une requête est déjà en cours")
                                   : QStringLiteral("adresse refusée"));
        return {};
    }
    en_cours_ = true;
    const retenue_saisie retenue;
    // Work from outside (a state file handed over by a second start) waits too: before the window comes
    // up nothing is modal, and it would run inside this loop, under the caller.
    const retenue_travaux travaux_retenus;
    // The loop runs events that may destroy this widget; the QPointer then becomes null instead of
    // dangling.
    const QPointer<QWidget> avant = QApplication::activeWindow();

    QEventLoop boucle;
    QString raison;
    // The callback refers to boucle, so boucle is declared first and outlives the request.
    const std::unique_ptr<requete_http> reponse = demarre_requete_http(
        adresse, taille_maximale, [&boucle] { boucle.quit(); }, raison);
    if (!reponse) {
        en_cours_ = false;
        trace_echec(url, raison);
        return {};
    }
    QTimer echeance;
    echeance.setSingleShot(true);
    echeance.setTimerType(Qt::PreciseTimer);
    connect(&echeance, &QTimer::timeout, &boucle, &QEventLoop::quit);
    // Counted from after the module's loading, and over the redirections too. A negative delay
    // becomes 0.
    echeance.start(static_cast<int>(std::max<std::int64_t>(0, delai_secondes) * 1000));

    // The bar counts sixtieths of a second from the start of the request, up to the time-out.
    QElapsedTimer chrono;
    chrono.start();
    // 1500 ms gives 90 ticks.
    const auto ticks = [&chrono] { return chrono.elapsed() * 60 / 1000; };
    QTimer apparition;
    QTimer barre;
    bool apparue = false; // with the wait cursor
    if (montrer && delai_secondes > 1) {
        pg_serveur_web_->setRange(0, static_cast<int>(delai_secondes * 60));
        apparition.setSingleShot(true);
        // These lambdas hold locals by reference; the timers that call them are locals as well and
        // end with them.
        connect(&apparition, &QTimer::timeout, this, [&] {
            apparue = true;
            rendra_le_clavier_a(avant);
            affiche_par_timer(ticks());
            barre.start(16);
        });
        connect(&barre, &QTimer::timeout, this, [&] {
            const qint64 ecoules = ticks();
            // With 5 seconds the maximum is 300: tick 301, at 5017 ms, hides the window if the
            // loop has not ended yet.
            if (ecoules > pg_serveur_web_->maximum())
                hide();
            else if (pg_serveur_web_->value() != ecoules)
                pg_serveur_web_->setValue(static_cast<int>(ecoules));
        });
        apparition.start(delai_affichage_ms);
    }

    // A request already finished has called quit() before exec(), which has no effect: the loop
    // would then last until the time-out.
    if (!reponse->finie())
        boucle.exec();

    apparition.stop();
    barre.stop();
    hide();
    // Not isVisible(): the bar's timer may have hidden the window already, and the cursor must
    // still be restored.
    if (apparue) {
        QGuiApplication::restoreOverrideCursor();
        // Without a window manager nobody gives the keyboard back.
        rend_clavier(*this, avant);
    }

    QByteArray corps;
    const int statut = reponse->statut();
    // A reply that finishes just as the time-out fires is still used. Abandoning may run the
    // callback again, harmless on a loop that has ended.
    if (!reponse->finie()) {
        raison = QStringLiteral("délai dépassé");
        reponse->abandonne();
    } else if (!reponse->erreur().isEmpty()) {
        raison = reponse->erreur();
    } else if (statut < 200 || statut > 299) {
        // Also catches a redirection the module did not follow, which ends without an error but
        // with a 3xx status.
        raison = QStringLiteral("statut HTTP ") + QString::number(statut);
    } else {
        // A body of exactly taille_maximale bytes is kept; a longer one is dropped whole and
        // traced as an empty reply.
        corps = reponse->corps();
        if (corps.size() > taille_maximale)
            corps.clear();
        if (corps.isEmpty())
            raison = QStringLiteral("réponse vide");
    }
    en_cours_ = false;
    if (corps.isEmpty())
        trace_echec(url, raison);
    return corps;
}

} // namespace veldarix
