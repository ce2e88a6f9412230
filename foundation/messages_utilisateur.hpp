#pragma once
// Plain messages to the user ("OK" button only, no do-not-show-again key, no beep), and the questions
// that foundation code asks on the main thread. Foundation code cannot show a window: the interface
// installs its alert dialog here, and until it does (command line, server without display, tests)
// messages go to standard error and questions, which nobody can answer there, are dismissed.

#include <QString>

namespace veldarix {

class messages_utilisateur {
  public:
    virtual ~messages_utilisateur() = default;
    virtual void message(const QString& texte) = 0;
    // A question with two or three buttons (an empty third caption: none); the caption pressed, or ""
    // when the question was dismissed.
    virtual QString proposition_multi_boutons(const QString& texte, const QString& legende1,
                                              const QString& legende2, const QString& legende3) = 0;
};

// The receiver in place; never null.
messages_utilisateur& messages();

// Puts a receiver in place (not owned; it must outlive its use); null puts back standard error.
void installe_messages(messages_utilisateur* recepteur);

} // namespace veldarix
