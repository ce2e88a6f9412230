/*
 * Hands out three shared reporters, each a function-local static built on first use, so a caller
 * holds a reference it doesn't own.
 */
#include "fonts/rapport_polices.hpp"

namespace veldarix::polices_fonctions {

namespace {

class avant_installation final : public rapport_polices {
  public:
    bool diffuse_police() const override { return false; }
};

class alertes_seules final : public rapport_polices {
  public:
    interface_messages* alertes() override { return &messages(); }
};

} // namespace

// The base class serves as it is: its defaults show nothing yet still broadcast.
rapport_polices& rapport_silencieux() {
    static rapport_polices silencieux;
    return silencieux;
}

rapport_polices& rapport_alertes() {
    static alertes_seules alertes;
    return alertes;
}

rapport_polices& rapport_avant_installation() {
    static avant_installation avant;
    return avant;
}

} // namespace veldarix::polices_fonctions
