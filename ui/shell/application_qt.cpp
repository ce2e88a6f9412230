#include "ui/shell/application_qt.hpp"

#include "foundation/bibliotheque_debug.hpp"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

namespace veldarix::shell {

application_qt::application_qt(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's own texts (the file dialogs, the standard buttons, the context menus of text fields) in
    // French like the rest of the program, whatever the user's language.
    auto* traduction = new QTranslator(this);
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(traduction);
    } else {
        bibliotheque::msgdebug(QStringLiteral("Traductions françaises de Qt introuvables"), false);
    }
}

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
