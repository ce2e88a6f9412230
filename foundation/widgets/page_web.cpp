/*
 * Hands out a captureless lambda that forwards an address to QDesktopServices::openUrl.
 */
#include "foundation/widgets/page_web.hpp"

#include <QDesktopServices>

namespace veldarix::bibliotheque {

ouvreur_adresse ouvreur_bureau() {
    return [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); };
}

} // namespace veldarix::bibliotheque
