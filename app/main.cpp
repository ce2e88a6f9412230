#include "app/demarrage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "app/fenetres_lancement.hpp"
#include "app/lancement.hpp"
#include "app/ligne_commande.hpp"
#include "app/presse_papier.hpp"
#include "ui/output/installation_sortie.hpp"
#include "ui/shell/programme_fenetre.hpp"
#include "ui/symbologies/volets_objectif.hpp"
#include "ui/version/petites_fenetres.hpp"

#include <QCoreApplication>

#include <csignal>

// With a display, a launch that may open a window runs the windowed program; the instant command
// lines, and every launch without a display, run on a QCoreApplication.
int main(int argc, char** argv) {
    // A reader that went away makes the write fail, not the process die.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (veldarix::app::affichage_disponible() &&
        veldarix::app::peut_ouvrir_fenetre(veldarix::app::decoupe_ligne_commande(arguments))) {
        // The panes and small windows built so far take the place of their stand-ins.
        veldarix::installe_petites_fenetres();
        veldarix::enregistre_volets_objectif();
        veldarix::installe_fenetres_sortie();
        return veldarix::shell::programme_fenetre(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    QCoreApplication application(argc, argv);

    veldarix::app::evenements_sans_fenetre evenements;
    veldarix::serveur::installe_evenements(&evenements);
    veldarix::app::interface_sans_fenetre fenetres;
    veldarix::app::application programme(fenetres, evenements, QCoreApplication::applicationFilePath());

    const veldarix::app::issue_demarrage issue = programme.Event_Open(QCoreApplication::arguments().mid(1));
    if (!issue.boucle_evenements) {
        veldarix::serveur::installe_evenements(nullptr);
        return issue.code_sortie;
    }
    const int code = QCoreApplication::exec();
    programme.termine();
    if (veldarix::app::lancement_reel == veldarix::app::enum_lancement::serveur_seul) {
        veldarix::app::ecrit_erreur_standard(QStringLiteral("serveur arrêté."));
    }
    veldarix::serveur::installe_evenements(nullptr);
    return code;
}
