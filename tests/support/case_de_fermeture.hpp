#pragma once
// The close box of a window pressed as a window manager presses it: a close event delivered as the platform
// delivers it (spontaneous), unlike the program's own close().
#include <QCloseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace veldarix::test {

// Whether the window accepted to close.
inline bool presse_la_case_de_fermeture(QWidget& fenetre) {
    QCloseEvent fermeture;
    QSpontaneKeyEvent::setSpontaneous(&fermeture);
    static_cast<QObject&>(fenetre).event(&fermeture);
    return fermeture.isAccepted();
}

} // namespace veldarix::test
