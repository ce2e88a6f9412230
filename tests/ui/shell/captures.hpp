#pragma once
// Where the shell's tests write their pictures (build/captures/shell/), to be looked at.
#include "tests/support/captures.hpp"
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace veldarix::test {

inline bool enregistre(const QImage& image, const QString& nom) {
    return image.save(chemin_capture(nom));
}

inline bool enregistre(QWidget& widget, const QString& nom) {
    return widget.grab().save(chemin_capture(nom));
}

} // namespace veldarix::test
