#include "app/gui/garde_presse_papier.hpp"

int main(int argc, char** argv) {
    return veldarix::app::garde_presse_papier(argc, argv);
}
