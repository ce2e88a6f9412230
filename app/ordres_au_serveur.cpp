#include "app/ordres_au_serveur.hpp"

#include "app/evenements_sans_fenetre.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/identite_processus.hpp"
#include "server/ordres_internes.hpp"
#include "server/session.hpp"

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

namespace veldarix::app {
namespace {

using namespace std::chrono_literals;

// How long "-q" waits for its server to take the order and end; then, where the server took it, for its
// end; and for its end after SIGTERM.
constexpr std::chrono::seconds attente_de_l_ordre = 5s;
constexpr std::chrono::seconds attente_apres_prise = 10s;
constexpr std::chrono::seconds attente_du_signal = 10s;
// How long "-q" waits for a launch still starting on its folder to take the session or decide not to.
constexpr std::chrono::seconds attente_du_demarrage = 30s;

struct serveur_nomme {
    pid_t processus;
    QByteArray identite;
};

// The server that holds the session, by its process; none when nothing holds it any more.
std::optional<serveur_nomme> serveur_de_la_session() {
    const auto detenteur = serveur::serveur_detenteur_session();
    const auto identite = detenteur ? serveur::identite_processus(detenteur->processus) : std::nullopt;
    if (!identite) {
        return std::nullopt;
    }
    return serveur_nomme{detenteur->processus, *identite};
}

// Whether that server has ended: another process holds the session, or none does. A lock that the system
// shows held by a process that has ended is held still, by a process that inherited it: then only a try
// tells, which /proc spares a server starting at that moment otherwise.
bool a_fini(const serveur_nomme& serveur) {
    if (const auto detenteur = serveur_de_la_session()) {
        return detenteur->identite != serveur.identite;
    }
    return !serveur::serveur_mutex_session_permanente(serveur::session_teste);
}

bool attend_la_fin(const serveur_nomme& serveur, std::chrono::seconds limite) {
    const auto fin = std::chrono::steady_clock::now() + limite;
    while (!a_fini(serveur)) {
        if (std::chrono::steady_clock::now() >= fin) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Stops the server as a service manager does, and waits for its end: an empty text once it has ended,
// which is said on standard error after `pourquoi`; else why it has not. SIGCONT follows SIGTERM: a server
// stopped by SIGSTOP (Ctrl+Z in its terminal) would take it only once continued.
QString arrete_par_signal(const serveur_nomme& serveur, const QString& pourquoi) {
    if (::kill(serveur.processus, SIGTERM) != 0 && !a_fini(serveur)) {
        return pourquoi + QStringLiteral(" Le signal SIGTERM n'a pas pu être envoyé au serveur (processus "
                                         "%1)\u00A0: %2.")
                              .arg(serveur.processus)
                              .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ::kill(serveur.processus, SIGCONT);
    if (!attend_la_fin(serveur, attente_du_signal)) {
        return pourquoi +
               QStringLiteral(" Le serveur (processus %1) ne s'est pas arrêté sur le signal SIGTERM.")
                   .arg(serveur.processus);
    }
    ecrit_erreur_standard(pourquoi +
                          QStringLiteral(" Le serveur (processus %1) a été arrêté par le signal SIGTERM.")
                              .arg(serveur.processus));
    return {};
}

// Whether a server holds the session once the launches still starting on this folder have taken it or
// decided not to (the mark let go: the session is looked at once more, as a launch takes it before it lets
// go); nullopt where one is still starting when the wait ends.
std::optional<bool> session_apres_les_demarrages() {
    const auto fin = std::chrono::steady_clock::now() + attente_du_demarrage;
    while (!serveur::serveur_mutex_session_permanente(serveur::session_teste)) {
        if (!serveur::serveur_demarrage_en_cours()) {
            return serveur::serveur_mutex_session_permanente(serveur::session_teste);
        }
        if (std::chrono::steady_clock::now() >= fin) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

} // namespace

QString ecrit_instruction_interne(serveur::ordre_interne ordre, serveur::mode_localisation mode,
                                  const QString& argument) {
    const auto serveur = serveur_de_la_session();
    if (!serveur) {
        return QStringLiteral("le serveur qui tenait la session s'est arrêté entre-temps.");
    }
    QString pourquoi;
    serveur::serveur_fi_instruction_interne_cree(
        serveur::instruction_interne(ordre, argument, serveur->identite), mode, &pourquoi);
    return pourquoi;
}

QString ordonne_arret() {
    const QString non_remis =
        QStringLiteral("L'ordre d'arrêt n'a pas pu être remis au serveur Veldarix\u00A0: ");
    const auto session_tenue = session_apres_les_demarrages();
    if (!session_tenue) {
        // Another process that holds the mark exclusive is no launch, and keeps every launch from marking
        // itself: whether one starts behind it cannot be told.
        if (const QString retenu = serveur::serveur_demarrage_retenu(); !retenu.isEmpty()) {
            return non_remis + retenu +
                   QStringLiteral(
                       " depuis %1 secondes\u00A0; les lancements de Veldarix qui démarrent sur ce "
                       "dossier serveur attendent qu'il le lâche.")
                       .arg(attente_du_demarrage.count());
        }
        return non_remis + QStringLiteral("un lancement de Veldarix démarre encore sur ce dossier serveur "
                                          "après %1 secondes sans en avoir pris la session.")
                               .arg(attente_du_demarrage.count());
    }
    if (!*session_tenue) {
        return {};
    }
    QString pourquoi = serveur::serveur_obstacle_session();
    if (pourquoi.isEmpty()) {
        if (const QString sans_lecteur = serveur::serveur_ordres_sans_lecteur(); !sans_lecteur.isEmpty()) {
            pourquoi = sans_lecteur + u'.';
        }
    }
    if (!pourquoi.isEmpty()) {
        return non_remis + pourquoi;
    }
    const auto serveur = serveur_de_la_session();
    if (!serveur) {
        // Ended meanwhile, unless the session is held still: a holder that cannot be named is no end.
        return serveur::serveur_mutex_session_permanente(serveur::session_teste)
                   ? non_remis +
                         QStringLiteral("le processus qui tient la session n'a pas pu être identifié.")
                   : QString();
    }
    serveur::ordre_depose ordre;
    if (!serveur::serveur_fi_instruction_interne_cree(
            serveur::instruction_interne(serveur::ordre_interne::quitte, {}, serveur->identite),
            serveur::mode_localisation::operateur, &pourquoi, &ordre)) {
        return arrete_par_signal(*serveur, non_remis + pourquoi);
    }
    if (attend_la_fin(*serveur, attente_de_l_ordre)) {
        return {};
    }
    // Taken back before the signal: an order not carried out is never carried out later.
    if (serveur::reprend_ordre(ordre)) {
        return arrete_par_signal(*serveur, QStringLiteral("Le serveur Veldarix (processus %1) n'a pas pris "
                                                          "l'ordre d'arrêt en %2 secondes\u00A0; l'ordre a "
                                                          "été retiré.")
                                               .arg(serveur->processus)
                                               .arg(attente_de_l_ordre.count()));
    }
    if (attend_la_fin(*serveur, attente_apres_prise)) {
        return {};
    }
    // Gone from Instructions: taken, or removed unread by a server that did not know itself by that name.
    return arrete_par_signal(
        *serveur, QStringLiteral("L'ordre d'arrêt a été retiré du dossier des instructions, mais le "
                                 "serveur Veldarix (processus %1) ne s'est pas arrêté en %2 secondes.")
                      .arg(serveur->processus)
                      .arg((attente_de_l_ordre + attente_apres_prise).count()));
}

} // namespace veldarix::app
