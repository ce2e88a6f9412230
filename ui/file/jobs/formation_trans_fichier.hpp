#pragma once
// The walkthrough of the file transcription pane: the page's explanation and one step per control, in
// walkthrough order, the controls of the table preview window among them. The same texts are the context
// help of the controls.
#include <QString>

#include <vector>

namespace veldarix::formation_trans_fichier {

struct etape {
    const char* controle; // the control's object name
    bool fenetre_previsu; // the control lies in the table preview window, not in the pane
    QString message;
};

QString message_page();
// The 30 control steps, after the page step.
const std::vector<etape>& etapes();

} // namespace veldarix::formation_trans_fichier
