#pragma once
// The font progress window as the quit policy sees it: a message under a fixed heading, a progress
// bar, shown without blocking and hidden again. The interface's window implements it; tests use a
// fake.

#include "fonts/rapport_polices.hpp"

#include <QString>

#include <cstdint>

namespace veldarix::polices_fonctions {

class interface_fenetre_polices : public interface_progression {
  public:
    // The label shows the heading, an empty line, then the message.
    virtual void affiche_texte(const QString& texte) = 0;
    // Shown centred over the application's front window (placement 1); the caller goes on at once.
    virtual void montrer_amodale(std::int64_t placement) = 0;
    virtual void cacher() = 0;
};

} // namespace veldarix::polices_fonctions
