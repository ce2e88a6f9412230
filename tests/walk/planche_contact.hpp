#pragma once
// The contact sheet of the walk: every step's picture, in order, in a grid of equal cells, each
// picture scaled down to fit its cell (never up) above its caption, so that one look shows the whole
// walk.
#include <QImage>
#include <QString>

#include <vector>

namespace veldarix::promenade {

struct photo {
    QString legende;
    QImage image;
};

QImage planche_contact(const std::vector<photo>& photos, int colonnes = 4);

} // namespace veldarix::promenade
