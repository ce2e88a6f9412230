/*
 * Keeps one slot per secondary window, with its factory, the window once made and its minimised
 * flag. The self-training window's own state lives behind w_formation() instead, so reads and
 * writes of it branch there first.
 */
#include "ui/shell/fenetres_annexes.hpp"

#include "ui/shell/formation.hpp"

#include <QPointer>
#include <QWidget>

#include <array>

namespace veldarix::shell {
namespace {

struct place {
    std::function<QWidget*()> fabrique;
    // Turns null when the window is destroyed, so the next fenetre_annexe() makes another.
    QPointer<QWidget> fenetre;
    bool minimisee = false;
};

// Indexed by the enum value: serveur_documentation, the last, is 4.
std::array<place, 5>& places() {
    static std::array<place, 5> toutes;
    return toutes;
}

place& place_de(annexe quelle) {
    return places()[static_cast<std::size_t>(quelle)];
}

// The width a window has when it is made (the output windows are 350 wide).
int largeur_initiale(annexe quelle) {
    return quelle == annexe::details || quelle == annexe::serveur_documentation ? 400 : 350;
}

// A hidden window of the width that the real one will have.
QWidget* remplacante(annexe quelle) {
    auto* fenetre = new QWidget(nullptr, Qt::Tool);
    fenetre->setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre->resize(largeur_initiale(quelle), 430);
    return fenetre;
}

} // namespace

QWidget& fenetre_annexe(annexe quelle) {
    if (quelle == annexe::formation) {
        return w_formation().fenetre();
    }
    place& p = place_de(quelle);
    // A factory installed after the window exists changes nothing until that window is destroyed.
    if (p.fenetre == nullptr) {
        p.fenetre = p.fabrique ? p.fabrique() : remplacante(quelle);
    }
    return *p.fenetre;
}

bool annexe_existe(annexe quelle) {
    return quelle == annexe::formation ? w_formation_existe() : place_de(quelle).fenetre != nullptr;
}

int largeur_annexe(annexe quelle) {
    // Details not made yet gives 400 and creates nothing, while formation is made here if needed.
    return quelle == annexe::formation || annexe_existe(quelle) ? fenetre_annexe(quelle).width()
                                                                : largeur_initiale(quelle);
}

void installe_fabrique_annexe(annexe quelle, std::function<QWidget*()> fabrique) {
    place_de(quelle).fabrique = std::move(fabrique);
}

// Asking about formation makes its window; the other flags are read without creating one.
bool minimisee(annexe quelle) {
    return quelle == annexe::formation ? w_formation().minimisee : place_de(quelle).minimisee;
}

void definit_minimisee(annexe quelle, bool valeur) {
    if (quelle == annexe::formation) {
        w_formation().minimisee = valeur;
    } else {
        place_de(quelle).minimisee = valeur;
    }
}

} // namespace veldarix::shell
