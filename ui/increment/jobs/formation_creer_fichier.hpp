#pragma once
// The walkthrough of the pane of incremented barcodes: the page's explanation and one step per control,
// in walkthrough order. The same texts are the context help of the controls. The steps the pane shares
// with the file transcription pane (objective, links, extra columns, save and help buttons) take that
// pane's texts.
#include <QString>

#include <vector>

namespace veldarix::formation_creer_fichier {

struct etape {
    const char* controle; // the control's object name
    QString message;
};

QString message_page();
// The 23 control steps, after the page step.
const std::vector<etape>& etapes();

} // namespace veldarix::formation_creer_fichier
