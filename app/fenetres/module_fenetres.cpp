// The windowed program as a module of its own (lib/veldarix/ beside bin/), which main loads only when
// a window may open: the instant command lines and the windowless server, which do not load it, map
// Qt Core and none of Qt Gui, Qt Widgets and their display libraries.

#include "app/chargement_fenetres.hpp"
#include "app/fenetres/fenetres_programme.hpp"
#include "server/scrutation.hpp"
#include "server/session.hpp"
#include "ui/shell/programme_fenetre.hpp"

#include <QtGlobal>

#include <chrono>
#include <cstdlib>
#include <type_traits>

extern "C" Q_DECL_EXPORT int veldarix_programme_fenetre(int* argc, char** argv, void (*affichage_ouvert)(),
                                                        veldarix::instantane::verrous_au_lancement verrous) {
    veldarix::serveur::serveur_adopte_session(verrous);
    // The panes and small windows take the place of their stand-ins.
    veldarix::app::installe_fenetres_programme();
    // A display that goes away ends the windowed program by exit(): the scanning thread is stopped
    // first, so that the server ends instead of aborting on a thread still running.
    std::atexit([] { veldarix::serveur::serveur_arrete_scan(std::chrono::seconds(1)); });
    return veldarix::shell::programme_fenetre(*argc, argv, affichage_ouvert);
}

static_assert(std::is_same_v<decltype(&veldarix_programme_fenetre), veldarix::app::programme_fenetre_module>);
