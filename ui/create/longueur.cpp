#include "ui/create/longueur.hpp"

namespace veldarix::creer_un {

namespace {

// Units per inch. A conversion multiplies by the target's count before it divides by the source's,
// so mils become millimetres as 25.4 × X ÷ 1000, the order in which the sizing writes it.
constexpr double par_pouce[] = {25.4, 72, 1, 1000};

} // namespace

longueur longueur::points_imprimante(double n, resolution_impression resolution) {
    return mils(n * 1000 / resolution.points_par_pouce);
}

double longueur::en(unite cible) const {
    if (cible == unite_)
        return valeur_;
    return valeur_ * par_pouce[static_cast<int>(cible)] / par_pouce[static_cast<int>(unite_)];
}

double longueur::en_points_imprimante(resolution_impression resolution) const {
    return valeur_ * resolution.points_par_pouce / par_pouce[static_cast<int>(unite_)];
}

std::partial_ordering longueur::operator<=>(const longueur& autre) const {
    return valeur_ <=> autre.en(unite_);
}

bool longueur::operator==(const longueur& autre) const {
    return valeur_ == autre.en(unite_);
}

longueur longueur::operator+(const longueur& autre) const {
    return {valeur_ + autre.en(unite_), unite_};
}

longueur longueur::operator-(const longueur& autre) const {
    return {valeur_ - autre.en(unite_), unite_};
}

double longueur::operator/(const longueur& autre) const {
    return valeur_ / autre.en(unite_);
}

} // namespace veldarix::creer_un
