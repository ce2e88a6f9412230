#pragma once
// One picture of the program: its name in the resources, its size in logical pixels and the code
// that draws it. Each family of pictures lists its own in one file of this folder (dessins_*.cpp);
// catalogue.cpp gathers the families. To add pictures: write a family file returning its list and add
// it to the catalogue; the build renders them and the program reads them with images::image(nom).

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QPainter;

namespace veldarix::images {

struct dessin {
    QString nom;
    QSize taille;
    // Draws in logical coordinates (0, 0) to taille on a transparent picture; the painter is already
    // scaled for the device pixel ratio being rendered.
    std::function<void(QPainter&)> dessine;
};

// Every picture of the program, family after family.
std::vector<dessin> catalogue();

// The families.
std::vector<dessin> dessins_onglets();
std::vector<dessin> dessins_icone();
// The example pictures of the symbology catalogue, set in the barcode fonts (registered beforehand).
std::vector<dessin> dessins_codages();
std::vector<dessin> dessins_apropos();

// The application icon drawn into a square of that side (the desktop's icon sizes).
void dessine_icone(QPainter& peintre, int cote);

// Bars across the zone: widths in modules, bar first, the zone's width shared among them.
void dessine_barres(QPainter& peintre, std::span<const int> modules, const QRectF& zone,
                    const QColor& couleur);

} // namespace veldarix::images
