#pragma once
// The program's pictures, read by name from the resources that the build draws (ui/artwork/dessins).
// Main thread only.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace veldarix::images {

// The picture of that name for a screen of that device pixel ratio: the 2x rendering above 1, with
// its device pixel ratio set, so that a painter draws it at its logical size. Read once per run and
// ratio; null when the program has no picture of that name.
QImage image(const QString& nom, qreal ratio = 1);

// Every name the resources hold.
QStringList noms();

// The application icon, every size.
QIcon icone_application();

} // namespace veldarix::images
