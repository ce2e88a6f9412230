#pragma once
// What every implementation of the server's display interface in this program answers alike, from
// the launch state of the application object: how the program runs, and whether its operator
// window is up.

#include "server/evenements_serveur.hpp"

namespace veldarix::app {

class evenements_application : public serveur::evenements_serveur {
  public:
    serveur::cadre_execution cadre() const override;
    bool fenetre_prete() const override;
};

} // namespace veldarix::app
