#pragma once
// Lengths of the barcode sizing: millimetres, points (1/72 inch), inches, mils (1/1000 inch) and
// printer dots at a resolution, in one value type so that a body size never meets an X dimension
// as a bare number. A length keeps the unit it was made in and converts only when read in another:
// a body computed in points reads back exactly in points, an X computed in mils exactly in mils,
// which the whole-number tests of the sizing rely on.

#include <compare>

namespace veldarix::creer_un {

// A printer resolution in dots per inch; the resolution pop-up never gives one at or below zero.
struct resolution_impression {
    double points_par_pouce = 300;
};

class longueur {
  public:
    constexpr longueur() = default;

    static constexpr longueur mm(double valeur) { return {valeur, unite::millimetre}; }
    static constexpr longueur points(double valeur) { return {valeur, unite::point}; }
    static constexpr longueur pouces(double valeur) { return {valeur, unite::pouce}; }
    static constexpr longueur mils(double valeur) { return {valeur, unite::mil}; }
    // n printer dots at that resolution, held in mils as n × 1000 ÷ resolution.
    static longueur points_imprimante(double n, resolution_impression resolution);

    double en_mm() const { return en(unite::millimetre); }
    double en_points() const { return en(unite::point); }
    double en_pouces() const { return en(unite::pouce); }
    double en_mils() const { return en(unite::mil); }
    // How many dots of that resolution the length covers, fractional in general.
    double en_points_imprimante(resolution_impression resolution) const;

    // Compared, added and subtracted in the unit of the left operand.
    std::partial_ordering operator<=>(const longueur& autre) const;
    bool operator==(const longueur& autre) const;
    longueur operator+(const longueur& autre) const;
    longueur operator-(const longueur& autre) const;
    longueur operator*(double facteur) const { return {valeur_ * facteur, unite_}; }
    longueur operator/(double diviseur) const { return {valeur_ / diviseur, unite_}; }
    // The ratio of two lengths, a plain number.
    double operator/(const longueur& autre) const;

  private:
    enum class unite { millimetre, point, pouce, mil };
    constexpr longueur(double valeur, unite u) : valeur_(valeur), unite_(u) {}
    double en(unite cible) const;

    double valeur_ = 0;
    unite unite_ = unite::point;
};

} // namespace veldarix::creer_un
