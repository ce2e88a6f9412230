#include "app/gui/garde_presse_papier.hpp"
#include "app/signaux_arret.hpp"

int main(int argc, char** argv) {
    // Started by a program that may still hold them back: the keeper ends on them.
    veldarix::app::rend_signaux_arret();
    return veldarix::app::garde_presse_papier(argc, argv);
}
