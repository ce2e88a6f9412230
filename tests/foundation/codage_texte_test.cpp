/*
 * The conversions in codage are compared with iconv over the whole 8-bit tables and on a mixed
 * text in the UTF encodings, in both directions. Where iconv differs or has no answer, the
 * expected values are written out by hand, as they are for faulty input, byte swapping and paths
 * shown in messages. Byte strings are mostly compared through hex, so that a mismatch can be read.
 */
#include "foundation/codage_texte.hpp"

#include "outils_flux_test.hpp"

#include <gtest/gtest.h>

using veldarix::codage::ajoute_encode;
using veldarix::codage::decode;
using veldarix::codage::encodage;
using namespace veldarix::outils_flux;

namespace {

std::string encode(const QString& texte, encodage e) {
    std::string octets;
    // ajoute_encode appends to its argument, so it starts here from an empty string.
    ajoute_encode(octets, texte, e);
    return octets;
}

std::string octets_de(int premier, int dernier, std::initializer_list<int> sauf = {}) {
    std::string octets;
    // Both bounds are included. The counter is an int because a char could not pass 255 to end the
    // loop.
    for (int o = premier; o <= dernier; ++o) {
        if (std::find(sauf.begin(), sauf.end(), o) == sauf.end()) {
            octets.push_back(static_cast<char>(o));
        }
    }
    return octets;
}

// Every byte of Mac OS Roman, both ways. glibc maps C6 to U+0394 and F0 to U+E01E where Apple's
// table, ours, has U+2206 and U+F8FF; U+0394 is accepted as an alias of C6 on the way back.
TEST(codage_texte, mac_roman_suit_iconv_sauf_les_deux_ecarts_connus) {
    const std::string tous = octets_de(0, 255);
    QString attendu = QString::fromUtf8(iconv("MACINTOSH", "UTF-8", tous));
    // With one character for each byte, the index in the text equals the byte value; the
    // replacements at C6 and F0 rely on it.
    ASSERT_EQ(attendu.size(), 256);
    // iconv's own values are checked before they are overwritten, so a change in its table fails
    // here and not in the comparison with ours.
    EXPECT_EQ(attendu[0xC6], QChar(0x0394));
    EXPECT_EQ(attendu[0xF0], QChar(0xE01E));
    attendu[0xC6] = QChar(0x2206);
    attendu[0xF0] = QChar(0xF8FF);
    EXPECT_EQ(decode(tous, encodage::mac_roman), attendu);
    EXPECT_EQ(hex(encode(attendu, encodage::mac_roman)), hex(tous));

    QString sans_ecarts = attendu;
    // iconv has no Mac Roman byte for these two characters, so they are taken out before its
    // result is compared with ours.
    sans_ecarts.remove(QChar(0x2206)).remove(QChar(0xF8FF));
    EXPECT_EQ(hex(encode(sans_ecarts, encodage::mac_roman)), hex(depuis_utf8("MACINTOSH", sans_ecarts)));
    EXPECT_EQ(encode(QString(QChar(0x0394)), encodage::mac_roman), "\xC6");
}

// The five bytes that Windows-1252 leaves undefined are no characters for iconv; ours keeps them as
// the C1 controls of the same value.
TEST(codage_texte, windows_1252_suit_iconv) {
    const std::string definis = octets_de(0, 255, {0x81, 0x8D, 0x8F, 0x90, 0x9D});
    const QString attendu = QString::fromUtf8(iconv("WINDOWS-1252", "UTF-8", definis));
    // 256 bytes less the five undefined ones.
    ASSERT_EQ(attendu.size(), 251);
    EXPECT_EQ(decode(definis, encodage::windows_latin_1), attendu);
    EXPECT_EQ(hex(encode(attendu, encodage::windows_latin_1)), hex(definis));

    const std::string indefinis = "\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(decode(indefinis, encodage::windows_latin_1),
              QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(encode(decode(indefinis, encodage::windows_latin_1), encodage::windows_latin_1), indefinis);
}

TEST(codage_texte, utf_suivent_iconv_dans_les_deux_sens) {
    // The text has characters of one, two, three and four bytes in UTF-8; the last kind is a
    // surrogate pair in UTF-16.
    const QString texte = QString::fromUtf16(u"Aé€ ñ;\"x\"\r\n\u2028\u2029 汉字 \U0001F600 fin");
    const struct {
        encodage e;
        const char* nom_iconv;
    } cas[] = {{encodage::utf8, "UTF-8"}, {encodage::utf16_le, "UTF-16LE"}, {encodage::utf16_be, "UTF-16BE"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom_iconv);
        const std::string reference = depuis_utf8(c.nom_iconv, texte);
        EXPECT_EQ(hex(encode(texte, c.e)), hex(reference));
        EXPECT_EQ(decode(reference, c.e), texte);
    }
}

TEST(codage_texte, un_caractere_hors_du_jeu_8_bits_devient_un_point_d_interrogation) {
    // U+1F600 takes two QChar but gives a single "?", so the replacement works by code point.
    const QString texte = QString::fromUtf16(u"a\u0142b\U0001F600c\u2028d");
    EXPECT_EQ(encode(texte, encodage::mac_roman), "a?b?c?d");
    EXPECT_EQ(encode(texte, encodage::windows_latin_1), "a?b?c?d");
}

TEST(codage_texte, fautes_de_codage) {
    // The literal is cut in two because "b" is a hexadecimal digit and would otherwise be read as
    // part of the \xFF escape.
    EXPECT_EQ(decode("a\xFF"
                     "b",
                     encodage::utf8),
              QString::fromUtf16(u"a\uFFFDb"));
    // The length is given because the text holds a zero byte. The third byte is half a UTF-16 unit
    // and becomes U+FFFD.
    EXPECT_EQ(decode(std::string("A\0B", 3), encodage::utf16_le), QString::fromUtf16(u"A\uFFFD"));
    // A surrogate without its partner is written as EF BF BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(encode(QString(QChar(0xD800)), encodage::utf8), "\xEF\xBF\xBD");
}

TEST(codage_texte, inverse_utf16) {
    using veldarix::codage::inverse_utf16;
    EXPECT_EQ(inverse_utf16(std::string("\x00\x41\x00\x42", 4)), std::string("\x41\x00\x42\x00", 4));
    // A last byte without a partner is kept in its place, not dropped.
    EXPECT_EQ(inverse_utf16(std::string("\x00\x41\x7A", 3)), std::string("\x41\x00\x7A", 3));
}

} // namespace

// A path shown in a message: each byte that is not part of valid UTF-8 is a "?", wherever it stands.
TEST(codage_texte, chemin_affichable_montre_les_octets_hors_utf8_en_point_d_interrogation) {
    struct cas {
        const char* quoi;
        std::string_view octets;
        QString montre;
    };
    // Each bad byte gives its own "?", so E9 E8 gives two. In the Latin-1 path E9 would announce a
    // three-byte sequence in UTF-8, yet only that byte is replaced and the slash after it is kept.
    const cas table[] = {
        {"UTF-8", "/srv/caf\xC3\xA9", QStringLiteral("/srv/caf\u00E9")},
        {"Latin-1 at the end", "/srv/caf\xE9", QStringLiteral("/srv/caf?")},
        {"Latin-1 inside", "/srv/caf\xE9/demande.txt", QStringLiteral("/srv/caf?/demande.txt")},
        {"a sequence cut short", "a\xC3", QStringLiteral("a?")},
        {"two bytes", "\xE9\xE8", QStringLiteral("??")},
        {"empty", "", QString()},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(veldarix::codage::chemin_affichable(c.octets), c.montre);
    }
}
