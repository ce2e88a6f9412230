#pragma once
// The Code 128 font contract: which character of a font string draws which Code 128 pattern.
// The transcription writes these characters and the Code 128 fonts draw them. The font generator has
// its own copy of the map (tools/fontgen/code128.json); a test of the font folder checks the two
// against each other, glyph by glyph. The font has its glyphs on Mac OS Roman positions; each glyph is
// given here as the character a font string holds (its Unicode code point) and as its Mac Roman code.
// Widths are in modules, in the order bar, space, bar, space, bar, space (the stop adds its final bar).

#include <array>
#include <cstdint>

namespace veldarix::transcription_bibliotheque::c128 {

struct symbole {
    char32_t glyphe;        // the character in the font string (Unicode)
    std::uint8_t mac_roman; // the same character as a Mac Roman code
    const char* largeurs;   // element widths of the pattern
};

// Value glyphs, indexed by symbol value (0 to 106). The meaning of a value depends on the subset in
// use: the comment gives it for subsets A, B and C. A space, a double quote, an apostrophe and
// character 127 never occur in a font string: values 0, 2, 7 and 95 draw with accented letters.
inline constexpr std::array<symbole, 107> symboles = {{
    // {glyph, Mac Roman, widths}, then: value, meaning in subset A, B, C
    {U'ã', 139, "212222"},  //   0  space   | space   | 00
    {U'!', 33, "222122"},   //   1  !       | !       | 01
    {U'é', 142, "222221"},  //   2  "       | "       | 02
    {U'#', 35, "121223"},   //   3  #       | #       | 03
    {U'$', 36, "121322"},   //   4  $       | $       | 04
    {U'%', 37, "131222"},   //   5  %       | %       | 05
    {U'&', 38, "122213"},   //   6  &       | &       | 06
    {U'è', 143, "122312"},  //   7  '       | '       | 07
    {U'(', 40, "132212"},   //   8  (       | (       | 08
    {U')', 41, "221213"},   //   9  )       | )       | 09
    {U'*', 42, "221312"},   //  10  *       | *       | 10
    {U'+', 43, "231212"},   //  11  +       | +       | 11
    {U',', 44, "112232"},   //  12  ,       | ,       | 12
    {U'-', 45, "122132"},   //  13  -       | -       | 13
    {U'.', 46, "122231"},   //  14  .       | .       | 14
    {U'/', 47, "113222"},   //  15  /       | /       | 15
    {U'0', 48, "123122"},   //  16  0       | 0       | 16
    {U'1', 49, "123221"},   //  17  1       | 1       | 17
    {U'2', 50, "223211"},   //  18  2       | 2       | 18
    {U'3', 51, "221132"},   //  19  3       | 3       | 19
    {U'4', 52, "221231"},   //  20  4       | 4       | 20
    {U'5', 53, "213212"},   //  21  5       | 5       | 21
    {U'6', 54, "223112"},   //  22  6       | 6       | 22
    {U'7', 55, "312131"},   //  23  7       | 7       | 23
    {U'8', 56, "311222"},   //  24  8       | 8       | 24
    {U'9', 57, "321122"},   //  25  9       | 9       | 25
    {U':', 58, "321221"},   //  26  :       | :       | 26
    {U';', 59, "312212"},   //  27  ;       | ;       | 27
    {U'<', 60, "322112"},   //  28  <       | <       | 28
    {U'=', 61, "322211"},   //  29  =       | =       | 29
    {U'>', 62, "212123"},   //  30  >       | >       | 30
    {U'?', 63, "212321"},   //  31  ?       | ?       | 31
    {U'@', 64, "232121"},   //  32  @       | @       | 32
    {U'A', 65, "111323"},   //  33  A       | A       | 33
    {U'B', 66, "131123"},   //  34  B       | B       | 34
    {U'C', 67, "131321"},   //  35  C       | C       | 35
    {U'D', 68, "112313"},   //  36  D       | D       | 36
    {U'E', 69, "132113"},   //  37  E       | E       | 37
    {U'F', 70, "132311"},   //  38  F       | F       | 38
    {U'G', 71, "211313"},   //  39  G       | G       | 39
    {U'H', 72, "231113"},   //  40  H       | H       | 40
    {U'I', 73, "231311"},   //  41  I       | I       | 41
    {U'J', 74, "112133"},   //  42  J       | J       | 42
    {U'K', 75, "112331"},   //  43  K       | K       | 43
    {U'L', 76, "132131"},   //  44  L       | L       | 44
    {U'M', 77, "113123"},   //  45  M       | M       | 45
    {U'N', 78, "113321"},   //  46  N       | N       | 46
    {U'O', 79, "133121"},   //  47  O       | O       | 47
    {U'P', 80, "313121"},   //  48  P       | P       | 48
    {U'Q', 81, "211331"},   //  49  Q       | Q       | 49
    {U'R', 82, "231131"},   //  50  R       | R       | 50
    {U'S', 83, "213113"},   //  51  S       | S       | 51
    {U'T', 84, "213311"},   //  52  T       | T       | 52
    {U'U', 85, "213131"},   //  53  U       | U       | 53
    {U'V', 86, "311123"},   //  54  V       | V       | 54
    {U'W', 87, "311321"},   //  55  W       | W       | 55
    {U'X', 88, "331121"},   //  56  X       | X       | 56
    {U'Y', 89, "312113"},   //  57  Y       | Y       | 57
    {U'Z', 90, "312311"},   //  58  Z       | Z       | 58
    {U'[', 91, "332111"},   //  59  [       | [       | 59
    {U'\\', 92, "314111"},  //  60  \       | \       | 60
    {U']', 93, "221411"},   //  61  ]       | ]       | 61
    {U'^', 94, "431111"},   //  62  ^       | ^       | 62
    {U'_', 95, "111224"},   //  63  _       | _       | 63
    {U'`', 96, "111422"},   //  64  NUL     | `       | 64
    {U'a', 97, "121124"},   //  65  SOH     | a       | 65
    {U'b', 98, "121421"},   //  66  STX     | b       | 66
    {U'c', 99, "141122"},   //  67  ETX     | c       | 67
    {U'd', 100, "141221"},  //  68  EOT     | d       | 68
    {U'e', 101, "112214"},  //  69  ENQ     | e       | 69
    {U'f', 102, "112412"},  //  70  ACK     | f       | 70
    {U'g', 103, "122114"},  //  71  BEL     | g       | 71
    {U'h', 104, "122411"},  //  72  BS      | h       | 72
    {U'i', 105, "142112"},  //  73  HT      | i       | 73
    {U'j', 106, "142211"},  //  74  LF      | j       | 74
    {U'k', 107, "241211"},  //  75  VT      | k       | 75
    {U'l', 108, "221114"},  //  76  FF      | l       | 76
    {U'm', 109, "413111"},  //  77  CR      | m       | 77
    {U'n', 110, "241112"},  //  78  SO      | n       | 78
    {U'o', 111, "134111"},  //  79  SI      | o       | 79
    {U'p', 112, "111242"},  //  80  DLE     | p       | 80
    {U'q', 113, "121142"},  //  81  DC1     | q       | 81
    {U'r', 114, "121241"},  //  82  DC2     | r       | 82
    {U's', 115, "114212"},  //  83  DC3     | s       | 83
    {U't', 116, "124112"},  //  84  DC4     | t       | 84
    {U'u', 117, "124211"},  //  85  NAK     | u       | 85
    {U'v', 118, "411212"},  //  86  SYN     | v       | 86
    {U'w', 119, "421112"},  //  87  ETB     | w       | 87
    {U'x', 120, "421211"},  //  88  CAN     | x       | 88
    {U'y', 121, "212141"},  //  89  EM      | y       | 89
    {U'z', 122, "214121"},  //  90  SUB     | z       | 90
    {U'{', 123, "412121"},  //  91  ESC     | {       | 91
    {U'|', 124, "111143"},  //  92  FS      | |       | 92
    {U'}', 125, "111341"},  //  93  GS      | }       | 93
    {U'~', 126, "131141"},  //  94  RS      | ~       | 94
    {U'å', 140, "114113"},  //  95  US      | DEL     | 95
    {U'Ä', 128, "114311"},  //  96  FNC3    | FNC3    | 96
    {U'Å', 129, "411113"},  //  97  FNC2    | FNC2    | 97
    {U'Ç', 130, "411311"},  //  98  Shift   | Shift   | 98
    {U'É', 131, "113141"},  //  99  Code C  | Code C  | 99
    {U'Ñ', 132, "114131"},  // 100  Code B  | FNC4    | Code B
    {U'Ö', 133, "311141"},  // 101  FNC4    | Code A  | Code A
    {U'Ü', 134, "411131"},  // 102  FNC1    | FNC1    | FNC1
    {U'á', 135, "211412"},  // 103  Start A | Start A | Start A
    {U'à', 136, "211214"},  // 104  Start B | Start B | Start B
    {U'â', 137, "211232"},  // 105  Start C | Start C | Start C
    {U'ä', 138, "2331112"}, // 106  Stop    | Stop    | Stop
}};

inline constexpr int depart_a = 103;
inline constexpr int depart_b = 104;
inline constexpr int depart_c = 105;
inline constexpr int arret = 106;
inline constexpr int code_a = 101; // switch to subset A, from B or C
inline constexpr int code_b = 100; // switch to subset B, from A or C
inline constexpr int code_c = 99;  // switch to subset C, from A or B
inline constexpr int shift = 98;   // the next character only goes in the other of A and B
inline constexpr int fnc1 = 102;
inline constexpr int fnc2 = 97;
inline constexpr int fnc3 = 96;
inline constexpr int fnc4_a = 101;
inline constexpr int fnc4_b = 100;

// A blank quiet zone, written before the start glyph and after the stop glyph when asked for.
inline constexpr char32_t glyphe_reserve = U'ç'; // Mac Roman 141

// Single-digit glyphs: the digits 0 to 9 of subsets A and B (values 16 to 25), drawn like the value
// glyphs "0" to "9". Only subset C writes them, for the last digit of an odd run of digits, so that
// a font string shows where that digit went to subset B. Mac Roman 230 to 239.
inline constexpr std::array<char32_t, 10> glyphes_chiffre_seul = {U'Ê', U'Á', U'Ë', U'È', U'Í',
                                                                  U'Î', U'Ï', U'Ì', U'Ó', U'Ô'};

// Pair glyphs: one bar of b modules followed by one space of s modules, on Mac Roman code
// 144 + 4 × (b − 1) + (s − 1). Three of them draw the pattern of a value, two widths each: the check
// value is always written that way. The pairs (3, 4) and (4, 4) occur in no pattern and have no glyph.
inline constexpr std::array<std::array<char32_t, 4>, 4> glyphes_paire = {{
    //  space 1  space 2  space 3  space 4
    {U'ê', U'ë', U'í', U'ì'}, // bar 1: Mac Roman 144 to 147
    {U'î', U'ï', U'ñ', U'ó'}, // bar 2: Mac Roman 148 to 151
    {U'ò', U'ô', U'ö', 0},    // bar 3: Mac Roman 152 to 154
    {U'ú', U'ù', U'û', 0},    // bar 4: Mac Roman 156 to 158
}};

} // namespace veldarix::transcription_bibliotheque::c128
