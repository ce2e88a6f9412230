// Reads one requested symbology from a grey picture without turning it; the macro precedes the
// includes so that zxing-cpp's text() gives UTF-8.
#define ZX_USE_UTF8 1
#include "decodage.hpp"

#include <ZXing/ReadBarcode.h>

lecture decode(const image_grise& image, ZXing::BarcodeFormat format) {
    const ZXing::ImageView vue(image.pixels.data(), image.largeur, image.hauteur, ZXing::ImageFormat::Lum);
    ZXing::DecodeHints conseils;
    conseils.setFormats(format);
    conseils.setTryRotate(false);
    // Keeps the outer letters, as in "C40156D".
    conseils.setReturnCodabarStartEnd(true);
    conseils.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    const ZXing::Result r = ZXing::ReadBarcode(vue, conseils);
    return {r.isValid(), r.text(), r.symbologyIdentifier()};
}
