#pragma once
// How readable a text is in a picture: the contrast ratio (as WCAG defines it, from 1:1 to 21:1) between
// the colour most of an area shows (what the text is drawn on) and the colour of that area that stands
// out most from it (the text's ink, where a stroke covers whole pixels).
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace veldarix::test {

inline double luminance(const QColor& c) {
    const auto lineaire = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

inline double rapport_contraste(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct lecture_contraste {
    QColor fond;
    QColor encre;
    double rapport = 1.0;
};

// The area is clipped to the picture; an empty one reads 1:1.
inline lecture_contraste lit_contraste(const QImage& image, const QRect& zone) {
    const QRect dedans = zone.intersected(image.rect());
    lecture_contraste lu;
    if (dedans.isEmpty())
        return lu;
    QHash<QRgb, int> nombres;
    for (int y = dedans.top(); y <= dedans.bottom(); ++y)
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            ++nombres[image.pixel(x, y) | 0xFF000000u];
    QRgb fond = 0;
    int plus = 0;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        if (it.value() > plus) {
            plus = it.value();
            fond = it.key();
        }
    lu.fond = QColor::fromRgb(fond);
    lu.encre = lu.fond;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it) {
        const double r = rapport_contraste(lu.fond, QColor::fromRgb(it.key()));
        if (r > lu.rapport) {
            lu.rapport = r;
            lu.encre = QColor::fromRgb(it.key());
        }
    }
    return lu;
}

} // namespace veldarix::test
