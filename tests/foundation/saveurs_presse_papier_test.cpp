// The clipboard and drag flavours: their MIME types and the bytes of their texts.
#include "foundation/saveurs_presse_papier.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix::presse_papier;

namespace {

// Each flavour is looked up from its description and back again, by name and by MIME type, so no
// two rows may share either one.
TEST(saveurs_presse_papier, types_mime) {
    const struct {
        saveur s;
        const char* nom;
        const char* type_mime;
    } cas[] = {
        {saveur::texte, "public.utf8-plain-text", "text/plain"},
        {saveur::texte_mac_roman, "com.apple.traditional-mac-plain-text", "application/x-veldarix-macroman"},
        {saveur::rtf, "public.rtf", "text/rtf"},
        {saveur::html, "public.html", "text/html"},
        {saveur::csv, "public.comma-separated-values-text", "text/csv"},
        {saveur::image, "public.png", "image/png"},
        {saveur::marqueur, "Veldarix", "application/x-veldarix"},
    };
    // Checked before the loop, and fatal: a flavour added to saveurs() without a row here stops
    // the test.
    ASSERT_EQ(saveurs().size(), std::size(cas));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(description(c.s).nom, c.nom);
        EXPECT_EQ(description(c.s).type_mime, c.type_mime);
        EXPECT_EQ(saveur_nommee(c.nom), c.s);
        EXPECT_EQ(saveur_du_type_mime(c.type_mime), c.s);
    }
    // Names are matched with their case: "Veldarix" is known, "veldarix" gives no flavour.
    EXPECT_EQ(saveur_nommee("veldarix"), std::nullopt);
    EXPECT_EQ(saveur_du_type_mime("text/richtext"), std::nullopt);
}

TEST(saveurs_presse_papier, donnees_des_textes) {
    const QString texte = QString::fromUtf16(u"é€Ω");
    EXPECT_EQ(donnees_texte(saveur::texte, texte), texte.toUtf8());
    EXPECT_EQ(donnees_texte(saveur::html, texte), texte.toUtf8());
    EXPECT_EQ(donnees_texte(saveur::csv, texte), texte.toUtf8());
    // Mac Roman has one byte for each of the three characters, Ω included.
    EXPECT_EQ(donnees_texte(saveur::texte_mac_roman, texte), QByteArray("\x8E\xDB\xBD"));
    // RTF bytes are Windows-1252: é is E9 and € is 80, but Ω has no byte there and becomes "?".
    EXPECT_EQ(donnees_texte(saveur::rtf, texte), QByteArray("\xE9\x80?"));
    EXPECT_EQ(donnees_texte(saveur::marqueur, QStringLiteral("RTF tableau")), QByteArray("RTF tableau"));
    // An image has no text form, so the result is empty whatever the text.
    EXPECT_TRUE(donnees_texte(saveur::image, texte).isEmpty());
}

} // namespace
