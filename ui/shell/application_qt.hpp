#pragma once
// The application object of the windowed program. Its event dispatch is the boundary of unhandled
// failures: an exception that leaves an event handler (a menu handler, a button's operation) is
// swallowed there with a developer trace, and the program goes on running; nothing is shown. It speaks
// French in Qt's own texts too (qtbase_fr, from Debian's qt6-translations-l10n).

#include <QApplication>

namespace veldarix::shell {

class application_qt : public QApplication {
    Q_OBJECT
  public:
    application_qt(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;
};

} // namespace veldarix::shell
