/*
 * Traces go from msgdebug through affiche to the display held in one mutex-guarded slot, or to
 * Qt's warning output while that slot is empty. On the application's thread, or with no
 * application object, the text is displayed at once. Another thread queues the display and blocks
 * until the event loop takes it, so that loop must be running.
 */
#include "foundation/bibliotheque_debug.hpp"

#include "foundation/bibliotheque_texte.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace veldarix::bibliotheque {
namespace {

std::mutex verrou_afficheur;
afficheur_debug afficheur_courant;

void affiche(const QString& texte) {
    afficheur_debug afficheur;
    {
        // The slot is copied under the lock and called after its release: a display that itself
        // called definit_afficheur_debug would otherwise deadlock.
        const std::lock_guard verrou(verrou_afficheur);
        afficheur = afficheur_courant;
    }
    (afficheur ? afficheur : afficheur_sortie_erreur())(texte);
}

} // namespace

void definit_afficheur_debug(afficheur_debug afficheur) {
    const std::lock_guard verrou(verrou_afficheur);
    afficheur_courant = std::move(afficheur);
}

afficheur_debug afficheur_debug_installe() {
    const std::lock_guard verrou(verrou_afficheur);
    return afficheur_courant;
}

afficheur_debug afficheur_sortie_erreur() {
    return [](const QString& texte) { qWarning().noquote() << texte; };
}

void msgdebug(const QString& message, bool afficher) {
    if (!afficher) {
        return;
    }
    const QString texte = QStringLiteral("debug : ") + message;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        affiche(texte);
        return;
    }
    // The main thread takes the message on its next turn of the event loop; the caller waits for
    // that, not for the message box to be closed.
    struct remise {
        std::mutex verrou;
        std::condition_variable prise;
        bool faite = false;
    };
    // Shared ownership keeps the mutex and the condition alive for the lambda, which may still be
    // in notify_all when the waiting caller has returned.
    auto etat = std::make_shared<remise>();
    QMetaObject::invokeMethod(
        application,
        [etat, texte] {
            {
                const std::lock_guard verrou(etat->verrou);
                etat->faite = true;
            }
            etat->prise.notify_all();
            affiche(texte);
        },
        Qt::QueuedConnection);
    std::unique_lock verrou(etat->verrou);
    // The predicate covers a delivery that came before the wait, as well as spurious wake-ups.
    etat->prise.wait(verrou, [&] { return etat->faite; });
}

void debug_erreur_fichier(const QString& origine) {
    msgdebug(
        QStringLiteral(u"Une erreur est survenue pendant une opération sur un fichier !\n\nL'opération est "
                       u"annulée.") +
            eol(2) + QStringLiteral(u"debug dans le module « ") + origine + QStringLiteral(u" »"),
        false);
}

} // namespace veldarix::bibliotheque
