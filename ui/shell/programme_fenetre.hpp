#pragma once
// The program with windows: the application object, every interface of the layers below bound to
// its windowed implementation, the start-up run with the windows it may open, the event loop, and
// the end of the run.

#include "app/demarrage.hpp"

#include <QStringList>

#include <memory>

namespace veldarix::shell {

// The windowed program's objects, each interface of the layers below bound to them for their
// lifetime; the application object of Qt must exist first. The walk test runs the program through it.
class programme_en_fenetres {
  public:
    programme_en_fenetres();
    ~programme_en_fenetres();
    programme_en_fenetres(const programme_en_fenetres&) = delete;
    programme_en_fenetres& operator=(const programme_en_fenetres&) = delete;

    // The start-up, with the process arguments (the executable excluded).
    app::issue_demarrage demarre(const QStringList& arguments);
    // True once a quit was agreed to: a quit taken during the start-up, in an event loop of its own,
    // means the main loop is not to be entered.
    bool quitte_acceptee() const;
    // The end of a run whose event loop has returned.
    void termine();

  private:
    struct pieces;
    std::unique_ptr<pieces> pieces_;
};

// Runs the program with the process's arguments, argc and argv as it received them (Qt is given none of
// them); calls affichage_ouvert once Qt holds its connection to the display; returns the process's exit
// status.
int programme_fenetre(int& argc, char** argv, void (*affichage_ouvert)());

} // namespace veldarix::shell
