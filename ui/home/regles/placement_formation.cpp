/*
 * Computes the first position of the self-training window from three rectangles, trying the left
 * side first and falling back to a place above or below.
 */
#include "ui/home/regles/placement_formation.hpp"

namespace veldarix::accueil {

QPoint position_w_formation(const QRect& main, QSize taille, const QRect& zone_ecran) {
    // With a 300 wide window and a screen starting at 0, a main window at 400 gives 90 and fits;
    // at 310 it gives 0, which the strict comparison rejects.
    const int gauche = main.left() - taille.width() - 10;
    if (zone_ecran.left() < gauche) {
        return {gauche, main.top()};
    }
    // Top plus height, because QRect::bottom() is one less for historical reasons.
    const int bas_main = main.top() + main.height();
    const int bas_ecran = zone_ecran.top() + zone_ecran.height();
    // Counted from the screen's own top, so that a screen below another measures its own room.
    const int place_dessous = bas_ecran - bas_main;
    const int place_dessus = main.top() - zone_ecran.top();
    int haut = 0;
    if (place_dessous < place_dessus) {
        haut = zone_ecran.top() + 26;
        // For a main window at 600 on a screen starting at 0, a height of 460 gives 496 < 578, so
        // the window goes to 108 and ends 32 above; otherwise it stays 26 below the screen's top.
        if (haut + taille.height() + 10 < main.top() - 22) {
            haut = main.top() - taille.height() - 32;
        }
    } else {
        haut = bas_ecran - taille.height() - 10;
        if (bas_main + 10 < haut - 16) {
            haut = bas_main + 26;
        }
    }
    return {zone_ecran.left() + 10, haut};
}

} // namespace veldarix::accueil
