#pragma once
// Reading the X server through xcb: atoms by name and the 32-bit values of window properties, each reply
// freed with the object that holds it. Header only, without Qt: the windows and the clipboard keeper of
// "veldarix -c", which has no window, both read the X server so.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace veldarix::x11 {

struct liberation {
    void operator()(void* reponse) const { std::free(reponse); }
};
template <class T> using reponse_x = std::unique_ptr<T, liberation>;

inline xcb_atom_t atome(xcb_connection_t* connexion, const char* nom) {
    const reponse_x<xcb_intern_atom_reply_t> reponse(xcb_intern_atom_reply(
        connexion, xcb_intern_atom(connexion, 0, static_cast<std::uint16_t>(std::strlen(nom)), nom),
        nullptr));
    return reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window property, empty when the window has none or no longer exists (the
// error is taken here, not left to the connection's event queue).
inline std::vector<std::uint32_t> valeurs(xcb_connection_t* connexion, xcb_window_t fenetre, xcb_atom_t nom,
                                          xcb_atom_t type) {
    xcb_generic_error_t* erreur = nullptr;
    const reponse_x<xcb_get_property_reply_t> reponse(xcb_get_property_reply(
        connexion, xcb_get_property(connexion, 0, fenetre, nom, type, 0, 1024), &erreur));
    std::free(erreur);
    if (!reponse || reponse->format != 32)
        return {};
    const auto* debut = static_cast<const std::uint32_t*>(xcb_get_property_value(reponse.get()));
    return {debut, debut + xcb_get_property_value_length(reponse.get()) / sizeof(std::uint32_t)};
}

inline std::vector<std::uint32_t> valeurs(xcb_connection_t* connexion, xcb_window_t fenetre, const char* nom,
                                          xcb_atom_t type) {
    return valeurs(connexion, fenetre, atome(connexion, nom), type);
}

} // namespace veldarix::x11
