#pragma once
// Controls placed at fixed pixel positions that keep their distance to chosen edges of a resizable
// window: a control tied to the left and right edges grows with the width, one tied to the right
// edge only moves with it; likewise for top and bottom. A control that the program moves is placed
// again through here, so its distances follow its new place.

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace veldarix::fenetres_serveur {

enum bord : unsigned { gauche = 1, droite = 2, haut = 4, bas = 8, tous = 15 };

// The place of a control at the window size `taille`, from its place at the size `reference`.
QRect place_ancree(const QRect& place, unsigned bords, QSize reference, QSize taille);

class ancrages {
  public:
    explicit ancrages(QWidget& fenetre) : fenetre_(fenetre) {}

    // Puts the control at that place for the window's current size and keeps it tied to those edges.
    void place(QWidget& controle, const QRect& place, unsigned bords);
    // Places every control again for the window's current size.
    void applique();

  private:
    struct ancre {
        QWidget* controle;
        QRect place;
        QSize reference;
        unsigned bords;
    };
    QWidget& fenetre_;
    std::vector<ancre> ancres_;
};

} // namespace veldarix::fenetres_serveur
