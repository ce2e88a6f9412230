/*
 * Resolves a screen through fallbacks, the next tried only when the previous gives null; the
 * usable area is read from that same result.
 */
#include "foundation/widgets/ecran_de_rattachement.hpp"

#include "foundation/interfaces_shell.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace veldarix {

QScreen* ecran_de_rattachement(const QWidget* rattachement) {
    if (rattachement == nullptr)
        if (const interface_application* application = application_en_place())
            rattachement = application->w_affichee();
    if (rattachement != nullptr)
        if (QScreen* ecran = rattachement->window()->screen())
            return ecran;
    return QGuiApplication::primaryScreen();
}

QRect zone_de_rattachement(const QWidget* rattachement) {
    const QScreen* ecran = ecran_de_rattachement(rattachement);
    return ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

QScreen* ecran_sous(const QRect& cadre, const QWidget& fenetre) {
    // Null when the middle falls in a gap between monitors or beyond them.
    if (QScreen* ecran = QGuiApplication::screenAt(cadre.center()))
        return ecran;
    return fenetre.screen();
}

} // namespace veldarix
