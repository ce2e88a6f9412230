#pragma once
// Every pane and window of the program, and how the user brings each on screen, for the tests that look
// at all of them in the program started as the user starts it (programme_demarre.hpp).
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace veldarix::promenade {

// A pane or a window of the program, and how the user brings it on screen; a window the test makes
// itself is kept in the fixture's holder. The alert is examined while it shows.
struct vue {
    std::string nom;
    bool serveur_seul = false;
    std::function<QWidget*(std::unique_ptr<QWidget>& tenue)> montre;
    bool alerte = false;
};

void PrintTo(const vue& v, std::ostream* sortie);

// Each pane of the main window, each menu of its bar, each secondary window and the alert.
std::vector<vue> toutes_les_vues();

} // namespace veldarix::promenade
