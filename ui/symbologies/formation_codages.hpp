#pragma once
// What the self-training walkthrough says about the chooser and options panes: each pane's page message
// and its steps in order, a step naming the control it frames (the control's object name in the pane),
// its message and its learn-more page under the site root (usually none).

#include <QString>

#include <vector>

namespace veldarix::objectif {

struct etape_formation {
    QString controle;
    QString message;
    QString url;
};

QString message_page_codage();
std::vector<etape_formation> etapes_codage();

QString message_page_options();
std::vector<etape_formation> etapes_options();

} // namespace veldarix::objectif
