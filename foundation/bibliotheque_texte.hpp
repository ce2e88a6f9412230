#pragma once
// Text helpers of the general helper module: line ends, month names and dates, number texts with a
// decimal comma whatever the locale, integer tests, HTML escaping, the product's basic name and
// text replacement. Pure functions, callable from any thread.

#include <QDate>
#include <QString>

#include <cstdint>

namespace veldarix::bibliotheque {

// n native line ends (LF); an empty text when n < 1.
QString eol(std::int64_t n);
// The carriage return that joins the lines of CSV text, whatever the platform.
QString fin_ligne_OS();

// Month name for the language code "en" or "fr" (any case); "erreur" for a month outside 1 to 12;
// an empty text for any other language.
QString format_mois(std::int64_t mois, const QString& langue);
// "1er mars 2024", "25 décembre 2023".
QString middle_date(const QDate& date);

// The value with a decimal comma and that many decimals, rounded to the nearest ("=", halves away
// from zero), down ("-") or up ("+"); no digit before the comma for a magnitude below 1. 99
// decimals asks for the shortest exact text.
QString str_format(double valeur, std::int64_t decimales, const QString& mode);
// The number written at the start of the text, a comma or a point as decimal separator; 0 when none.
double string_to_double(const QString& texte);

bool is_that_double_an_integer(double valeur);
// Whether the value lies strictly within 0.005 of its nearest integer; out-of-range values are
// clamped to the 64-bit range, NaN is no quasi-integer.
bool is_that_double_a_quasi_integer(double valeur);

// & < > and the double quote as entities, code points above 127 as "&#N;", line ends as "<br>".
QString htmlentities_encode(const QString& texte);

// "veldarix": the root element of the preferences files and the name in the version-check request.
QString nom_basique_appli();

// Every occurrence, or the first one, of cherche replaced, letters compared without regard to case;
// what was put in is not scanned again. An empty text to find changes nothing.
QString ReplaceAll_OK(const QString& source, const QString& cherche, const QString& remplacement);
QString Replace_OK(const QString& source, const QString& cherche, const QString& remplacement);

} // namespace veldarix::bibliotheque
