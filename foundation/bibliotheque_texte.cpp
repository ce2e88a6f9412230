/*
 * Turns dates and numbers into display texts, reads numbers back, and escapes or replaces text.
 * Numbers are rounded and printed with a point first; str_format then drops a leading zero and
 * puts in the comma as its last steps. string_to_double takes the opposite way, turning commas
 * into points through ReplaceAll_OK before it parses. Nothing is shared between calls but the
 * constant month tables, and the replacement functions work on copies of their source.
 */
#include "foundation/bibliotheque_texte.hpp"

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

namespace veldarix::bibliotheque {
namespace {

constexpr std::array<const char16_t*, 12> mois_fr = {u"janvier",   u"février", u"mars",     u"avril",
                                                     u"mai",       u"juin",    u"juillet",  u"août",
                                                     u"septembre", u"octobre", u"novembre", u"décembre"};
constexpr std::array<const char16_t*, 12> mois_en = {u"January",   u"February", u"March",    u"April",
                                                     u"May",       u"June",     u"July",     u"August",
                                                     u"September", u"October",  u"November", u"December"};

// "0.5" → ".5", "-0.3" → "-.3": the pattern's digit places before the separator are optional.
QString sans_zero_de_tete(QString texte) {
    const qsizetype signe = texte.startsWith(u'-') ? 1 : 0;
    // The zero must stand first or right after the sign: "10.5" has "10" there and stays whole.
    if (texte.mid(signe, 2) == QLatin1String("0.")) {
        texte.remove(signe, 1);
    }
    return texte;
}

QString virgule_decimale(QString texte) {
    const qsizetype point = texte.indexOf(u'.');
    if (point >= 0) {
        texte[point] = u',';
    }
    return texte;
}

} // namespace

QString eol(std::int64_t n) {
    return n < 1 ? QString() : QString(static_cast<qsizetype>(n), u'\n');
}

QString fin_ligne_OS() {
    return QStringLiteral("\r");
}

QString format_mois(std::int64_t mois, const QString& langue) {
    const std::array<const char16_t*, 12>* noms = nullptr;
    if (langue.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) {
        noms = &mois_en;
    } else if (langue.compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0) {
        noms = &mois_fr;
    } else {
        return {};
    }
    // Tested after the language, so month 13 gives "erreur" in "fr" but an empty text in "de". It
    // also keeps the index mois - 1 within the table.
    if (mois < 1 || mois > 12) {
        return QStringLiteral("erreur");
    }
    return QString::fromUtf16((*noms)[static_cast<std::size_t>(mois - 1)]);
}

// An invalid QDate has day, month and year 0 and so gives "0 erreur 0".
QString middle_date(const QDate& date) {
    QString jour = QString::number(date.day());
    if (jour == QLatin1String("1")) {
        jour += QLatin1String("er");
    }
    return jour + u' ' + format_mois(date.month(), QStringLiteral("fr")) + u' ' +
           QString::number(date.year());
}

QString str_format(double valeur, std::int64_t decimales, const QString& mode) {
    // Returns before the mode is looked at and keeps the leading zero: 0.5 gives "0,5" here, but
    // ",5" with one decimal.
    if (decimales == 99) {
        return virgule_decimale(QLocale::c().toString(valeur, 'g', QLocale::FloatingPointShortest));
    }
    // The second argument is the result for an unknown mode: NaN as a marker when no decimals are
    // asked for, the unrounded product otherwise.
    const auto arrondi = [&mode](double x, double sinon) {
        if (mode == QLatin1String("=")) {
            return std::round(x);
        }
        if (mode == QLatin1String("-")) {
            return std::floor(x);
        }
        if (mode == QLatin1String("+")) {
            return std::ceil(x);
        }
        return sinon;
    };
    if (decimales == 0) {
        const double entier = arrondi(valeur, std::numeric_limits<double>::quiet_NaN());
        // A NaN that came in as the value is not taken for the unknown-mode marker; it goes on to
        // the formatter.
        if (std::isnan(entier) && !std::isnan(valeur)) {
            return {}; // an unknown mode
        }
        return QString::number(entier + 0.0, 'f', 0); // + 0.0 turns -0 into 0
    }
    // The factor stays a 64-bit integer: at most 18 decimals.
    const int places = static_cast<int>(std::clamp<std::int64_t>(decimales, 0, 18));
    std::int64_t facteur = 1;
    for (int i = 0; i < places; ++i) {
        facteur *= 10;
    }
    // Rounding happens on the scaled value: 2.25 with one decimal becomes 22.5, which "=" takes to
    // 23 and "2,3", and "-" to 22 and "2,2".
    const double produit = valeur * static_cast<double>(facteur);
    double quotient = arrondi(produit, produit) / static_cast<double>(facteur);
    if (quotient == 0.0) {
        quotient = 0.0; // no "-" in front of a zero
    }
    QString texte = QString::number(quotient, 'f', places);
    // Serves the unknown modes, whose product was not rounded: -0.001 with two decimals prints as
    // "-0.00", loses its sign and ends as ",00".
    if (texte.startsWith(u'-') && QString(texte).remove(u'-').remove(u'0').remove(u'.').isEmpty()) {
        texte.remove(0, 1); // a tiny negative value rounded by the formatter to zero
    }
    return virgule_decimale(sans_zero_de_tete(texte));
}

double string_to_double(const QString& texte) {
    const QString source = ReplaceAll_OK(texte, QStringLiteral(","), QStringLiteral(".")).trimmed();
    qsizetype fin = 0;
    if (fin < source.size() && (source[fin] == u'-' || source[fin] == u'+')) {
        ++fin;
    }
    bool point = false;
    bool chiffre = false;
    for (; fin < source.size(); ++fin) {
        const QChar c = source[fin];
        if (c >= u'0' && c <= u'9') {
            chiffre = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Without a digit, as in "-" or ".", there is no number to convert.
    return chiffre ? source.left(fin).toDouble() : 0.0;
}

bool is_that_double_an_integer(double valeur) {
    // NaN compares unequal to itself and gives false; an infinity gives true.
    return valeur == std::round(valeur);
}

bool is_that_double_a_quasi_integer(double valeur) {
    if (std::isnan(valeur)) {
        return false;
    }
    constexpr double plus_grand = 9223372036854774784.0; // the largest double below 2^63
    // Clamped before the cast, because converting a double outside the 64-bit range is undefined
    // behaviour. With 2.996, n is 3 and the test 2.995 < 2.996 holds; 2.99 fails it.
    const auto n = static_cast<double>(
        static_cast<std::int64_t>(std::clamp(std::round(valeur), -plus_grand, plus_grand)));
    return n - 0.005 < valeur && valeur < n + 0.005;
}

QString htmlentities_encode(const QString& texte) {
    QString resultat;
    resultat.reserve(texte.size());
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texte[i].unicode();
        switch (c) {
        case u'"':
            resultat += QLatin1String("&quot;");
            break;
        case u'&':
            resultat += QLatin1String("&amp;");
            break;
        case u'<':
            resultat += QLatin1String("&lt;");
            break;
        case u'>':
            resultat += QLatin1String("&gt;");
            break;
        case u'\r':
            if (i + 1 < n && texte[i + 1] == u'\n') {
                ++i; // CR LF is one line end
            }
            resultat += QLatin1String("<br>");
            break;
        case u'\n':
            resultat += QLatin1String("<br>");
            break;
        default:
            if (c <= 127) {
                resultat += QChar(c);
            } else {
                // A surrogate pair must become one entity: U+1F600 gives "&#128512;", not two
                // numbers. An unpaired surrogate is written with its own unit value.
                char32_t point = c;
                if (QChar::isHighSurrogate(c) && i + 1 < n && texte[i + 1].isLowSurrogate()) {
                    point = QChar::surrogateToUcs4(c, texte[++i].unicode());
                }
                resultat += QLatin1String("&#") + QString::number(point) + u';';
            }
        }
    }
    return resultat;
}

QString nom_basique_appli() {
    return QStringLiteral("Veldarix").toLower().replace(u' ', u'_');
}

QString ReplaceAll_OK(const QString& source, const QString& cherche, const QString& remplacement) {
    // Qt's replace would insert the replacement around every character if the text to find were
    // empty.
    if (cherche.isEmpty()) {
        return source;
    }
    return QString(source).replace(cherche, remplacement, Qt::CaseInsensitive);
}

QString Replace_OK(const QString& source, const QString& cherche, const QString& remplacement) {
    // indexOf finds an empty text at position 0, hence the forced -1.
    const qsizetype position = cherche.isEmpty() ? -1 : source.indexOf(cherche, 0, Qt::CaseInsensitive);
    if (position < 0) {
        return source;
    }
    return QString(source).replace(position, cherche.size(), remplacement);
}

} // namespace veldarix::bibliotheque
