#pragma once
// The self-training walkthrough of the create-one pane: the page message and, in order, the steps of
// its own controls (three of them in the details window). The output windows' steps come between
// "Coder" and the two buttons of the lower left; the pane appends them there.

#include <QString>

#include <span>

namespace veldarix::creer_un {

struct etape_formation {
    const char* controle; // the control's object name
    bool dans_details;    // the control lies in the details window
    QString message;
};

extern const QString message_page_formation;
// Steps 1 to 26, then 41 and 42; the output windows' steps are appended after the 26th.
std::span<const etape_formation> etapes_formation();
inline constexpr std::size_t etapes_avant_sortie = 26;

} // namespace veldarix::creer_un
