#pragma once
// A request to the web site holds back the operator's input while it waits, so that its caller resumes
// on the state it left. Some input passes all the same: to the server's windows, which open by themselves
// and act on nothing such a caller resumes on, and to a menu or modal window open above the others, which
// the request could never outlive if nobody could answer it.

class QObject;
class QWidget;

namespace veldarix {

// Marks a window whose input changes nothing a caller waiting on a request resumes on.
void hors_retenue(QWidget& fenetre);

// Whether input sent to this widget or window passes a hold on the operator's input.
bool passe_la_retenue(const QObject& destinataire);

} // namespace veldarix
