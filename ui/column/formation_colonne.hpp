#pragma once
// The self-training texts of the column pane: the page's own explanation and one step per control,
// in walkthrough order, each naming its control by object name. They are also the controls' help
// tags while context help is on.

#include <QString>

#include <vector>

namespace veldarix::colonne {

QString message_page_colonne();

struct etape_formation_colonne {
    QString controle;
    QString message;
};
std::vector<etape_formation_colonne> etapes_formation_colonne();

} // namespace veldarix::colonne
