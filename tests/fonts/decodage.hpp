#pragma once
// Reads a rendered symbol back with zxing-cpp.

#include "rendu.hpp"

#include <ZXing/BarcodeFormat.h>

#include <string>

struct lecture {
    bool valide = false;
    std::string texte;   // as zxing gives it (GS1 data keeps its separators)
    std::string symbole; // the symbology identifier, such as "]C1"
};

lecture decode(const image_grise& image, ZXing::BarcodeFormat format);
