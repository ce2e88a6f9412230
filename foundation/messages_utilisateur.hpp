#pragma once
// Plain messages to the user ("OK" button only, no do-not-show-again key, no beep).
// Foundation code cannot show a window: the interface installs its alert dialog here, and until it
// does (command line, server without display, tests) messages go to standard error.

#include <QString>

namespace veldarix {

class messages_utilisateur {
  public:
    virtual ~messages_utilisateur() = default;
    virtual void message(const QString& texte) = 0;
};

// The receiver in place; never null.
messages_utilisateur& messages();

// Puts a receiver in place (not owned; it must outlive its use); null puts back standard error.
void installe_messages(messages_utilisateur* recepteur);

} // namespace veldarix
