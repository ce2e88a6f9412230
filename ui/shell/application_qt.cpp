#include "ui/shell/application_qt.hpp"

#include "foundation/bibliotheque_debug.hpp"

#include <exception>

namespace veldarix::shell {

application_qt::application_qt(int& argc, char** argv) : QApplication(argc, argv) {}

bool application_qt::notify(QObject* destinataire, QEvent* evenement) {
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& erreur) {
        bibliotheque::msgdebug(
            QStringLiteral("Exception non traitée : ") + QString::fromLocal8Bit(erreur.what()), false);
    } catch (...) {
        bibliotheque::msgdebug(QStringLiteral("Exception non traitée"), false);
    }
    return false;
}

} // namespace veldarix::shell
