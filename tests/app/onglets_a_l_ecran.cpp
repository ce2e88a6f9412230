#include "onglets_a_l_ecran.hpp"

#include "programme_sur_bureau.hpp"

#include <QColor>

namespace {

// The main window's panes and their tab strip take the lowest 640 x 430 pixels of its client area, under
// the menu bar; the strip stands 2 pixels in, 27 high, its more-tabs arrow 17 pixels from its end.
constexpr int hauteur_volets = 430;
constexpr int marge_bande = 2;
constexpr int hauteur_bande = 27;
constexpr int longueur_avant_fleche = 636 - 17;
// Narrower runs of crimson are the antialiased edge of something else.
constexpr int largeur_mini_close_box = 5;

// The close box's crimson, antialiased over a grey or a white tab: far more red than green or blue. The
// captions are black or grey, the tabs grey or white.
bool cramoisi(QRgb pixel) {
    return qRed(pixel) - qGreen(pixel) >= 30 && qRed(pixel) - qBlue(pixel) >= 10;
}

} // namespace

std::vector<QPoint> onglets_a_l_ecran(const QImage& ecran, const QRect& client) {
    const QRect bande(client.left() + marge_bande, client.bottom() + 1 - hauteur_volets + marge_bande,
                      longueur_avant_fleche, hauteur_bande);
    std::vector<QPoint> legendes;
    if (ecran.isNull() || !ecran.rect().contains(bande))
        return legendes;
    int fin_precedente = bande.left();
    int debut_close_box = -1;
    for (int x = bande.left(); x <= bande.right() + 1; ++x) {
        bool touche = false;
        for (int y = bande.top(); x <= bande.right() && y <= bande.bottom() && !touche; ++y)
            touche = cramoisi(ecran.pixel(x, y));
        if (touche && debut_close_box < 0) {
            debut_close_box = x;
        } else if (!touche && debut_close_box >= 0) {
            if (x - debut_close_box >= largeur_mini_close_box) {
                legendes.emplace_back((fin_precedente + debut_close_box) / 2 - client.left(),
                                      bande.center().y() - client.top());
                fin_precedente = x;
            }
            debut_close_box = -1;
        }
    }
    return legendes;
}

void programme_sur_bureau::clique_onglet(xcb_window_t principale, std::size_t rang,
                                         std::size_t en_vue) const {
    std::vector<QPoint> legendes;
    if (!attend([&] {
            legendes = onglets_a_l_ecran(bureau->ecran(), rect_client(principale));
            return legendes.size() == en_vue;
        })) {
        ADD_FAILURE() << "the screen shows " << legendes.size() << " tabs in the main window's strip, not "
                      << en_vue << "; " << ecran();
        return;
    }
    clique(principale, legendes.at(rang));
}
