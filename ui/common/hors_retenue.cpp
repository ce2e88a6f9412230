/*
 * Resolves an event's receiver to its top-level widget, then lets it pass if that widget carries
 * the mark set by hors_retenue or is the active popup or modal widget at the time of the call.
 */
#include "ui/common/hors_retenue.hpp"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace veldarix {
namespace {

constexpr char marque[] = "veldarix_hors_retenue";

// The top-level widget an event sent to this widget or window reaches.
const QWidget* fenetre_de(const QObject& destinataire) {
    if (destinataire.isWidgetType())
        return static_cast<const QWidget&>(destinataire).window();
    // Qt also delivers input to the QWindow behind a widget, so the owner is found by comparing
    // handles.
    if (destinataire.isWindowType())
        for (const QWidget* haute : QApplication::topLevelWidgets())
            if (haute->windowHandle() == &destinataire)
                return haute;
    return nullptr;
}

} // namespace

void hors_retenue(QWidget& fenetre) {
    fenetre.setProperty(marque, true);
}

bool passe_la_retenue(const QObject& destinataire) {
    const QWidget* fenetre = fenetre_de(destinataire);
    return fenetre != nullptr &&
           (fenetre->property(marque).toBool() || fenetre == QApplication::activePopupWidget() ||
            fenetre == QApplication::activeModalWidget());
}

} // namespace veldarix
