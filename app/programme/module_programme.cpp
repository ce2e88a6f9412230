#include "app/affichage.hpp"
#include "app/chargement_fenetres.hpp"
#include "app/choix_application.hpp"
#include "app/composition_sans_fenetre.hpp"
#include "app/demarrage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "app/fenetres_lancement.hpp"
#include "app/lancement.hpp"
#include "app/ligne_commande.hpp"
#include "app/limite_fichiers_ouverts.hpp"
#include "app/signaux_arret.hpp"
#include "instantane/attente_verrou.hpp"
#include "server/session.hpp"

#include "app/programme/programme_qt.hpp"

#include <QCoreApplication>

#include <type_traits>

// The program on Qt, a module of its own (lib/veldarix/ beside bin/) that the executable loads for every
// launch it does not answer itself. With a display, a launch that may open a window runs the windowed
// program, loaded then from its module (so does any launch that the settings make open one: the received
// command line to be shown, or settings that can be neither read nor written); the instant command
// lines, and every launch without a display, run on a QCoreApplication and never load a window library.
extern "C" Q_DECL_EXPORT int veldarix_programme_qt(int* argc, char** argv, int sortie_refusee,
                                                   veldarix::instantane::verrous_au_lancement verrous) {
    using namespace veldarix::app;
    sortie_standard_refusee(sortie_refusee);
    const QStringList arguments = arguments_du_processus(*argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    const ligne_commande ligne = decoupe_ligne_commande(arguments);
    if (const QString manque = peut_ouvrir_fenetre(ligne) ? fichiers_ouverts_insuffisants() : QString();
        !manque.isEmpty()) {
        ecrit_erreur_standard(manque);
        return 1;
    }
    // The display is asked only when a window would open: the question loads the X library for a while,
    // and keeps its connection until the windows have their own.
    if ((peut_ouvrir_fenetre(ligne) || fenetres_selon_reglages(ligne)) && affichage_disponible_tenu()) {
        return lance_programme_fenetre(*argc, argv, verrous);
    }
    // The instant command lines arm no quit: a stop signal ends them as it always has.
    if (!peut_ouvrir_fenetre(ligne)) {
        rend_signaux_arret();
    }
    veldarix::serveur::serveur_adopte_session(verrous);
    ligne_commande_qt pour_qt(argv[0]);
    QCoreApplication qt(pour_qt.argc(), pour_qt.argv());

    evenements_sans_fenetre evenements;
    installe(composition_sans_fenetre(evenements));
    interface_sans_fenetre fenetres;
    application programme(fenetres, evenements, QCoreApplication::applicationFilePath());

    const issue_demarrage issue = programme.Event_Open(arguments);
    int code = issue.code_sortie;
    if (issue.boucle_evenements) {
        if (const int boucle = QCoreApplication::exec(); boucle != 0) {
            code = boucle;
        }
        programme.termine();
        if (lancement_reel == enum_lancement::serveur_seul) {
            ecrit_erreur_standard(QString::fromUtf8(veldarix::instantane::texte_serveur_arrete));
        }
    }
    installe({});
    return code;
}

static_assert(std::is_same_v<decltype(&veldarix_programme_qt), veldarix::app::programme_qt_module>);
