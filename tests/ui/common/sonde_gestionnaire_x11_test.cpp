// The program's probe of the window manager, on a bare X server where the test plays the window manager:
// only the window manager's answer to the last request tells that it has come to it, not the program's own
// withdrawal of the answer before, which the X server tells at once (the program handed the keyboard to a
// question the window manager was minimising, which brought it back).
#include "foundation/proprietes_x11.hpp"
#include "ui/common/sonde_gestionnaire.hpp"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using namespace veldarix;
using x11::reponse_x;

namespace {

struct deconnexion {
    void operator()(xcb_connection_t* connexion) const { xcb_disconnect(connexion); }
};
using connexion_x = std::unique_ptr<xcb_connection_t, deconnexion>;

// Once the X server has carried out every request the connection sent.
void aller_retour(xcb_connection_t* connexion) {
    reponse_x<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(connexion, xcb_get_input_focus(connexion), nullptr));
}

// Every event the X server has sent the connection so far.
std::vector<reponse_x<xcb_generic_event_t>> evenements_recus(xcb_connection_t* connexion) {
    aller_retour(connexion);
    std::vector<reponse_x<xcb_generic_event_t>> recus;
    while (xcb_generic_event_t* evenement = xcb_poll_for_event(connexion))
        recus.emplace_back(evenement);
    return recus;
}

class SondeDuGestionnaireX11 : public ::testing::Test {
  protected:
    connexion_x programme{xcb_connect(nullptr, nullptr)};
    connexion_x gestionnaire{xcb_connect(nullptr, nullptr)};

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        ASSERT_EQ(xcb_connection_has_error(programme.get()), 0);
        ASSERT_EQ(xcb_connection_has_error(gestionnaire.get()), 0);
        const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(gestionnaire.get())).data->root;
        const std::uint32_t redirection = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        const reponse_x<xcb_generic_error_t> refus(xcb_request_check(
            gestionnaire.get(), xcb_change_window_attributes_checked(gestionnaire.get(), racine,
                                                                     XCB_CW_EVENT_MASK, &redirection)));
        ASSERT_EQ(refus, nullptr) << "a window manager already runs";
    }

    // The windows whose frame the window manager has been asked for, once the program's requests are done.
    std::vector<xcb_window_t> demandes_recues() {
        aller_retour(programme.get());
        const xcb_atom_t demande = x11::atome(gestionnaire.get(), "_NET_REQUEST_FRAME_EXTENTS");
        std::vector<xcb_window_t> fenetres;
        for (const auto& evenement : evenements_recus(gestionnaire.get()))
            if (const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(evenement.get());
                (evenement->response_type & 0x7F) == XCB_CLIENT_MESSAGE && message->type == demande)
                fenetres.push_back(message->window);
        return fenetres;
    }

    void repond(xcb_window_t fenetre) {
        const std::array<std::uint32_t, 4> cadre{1, 1, 20, 1};
        xcb_change_property(gestionnaire.get(), XCB_PROP_MODE_REPLACE, fenetre,
                            x11::atome(gestionnaire.get(), "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32,
                            cadre.size(), cadre.data());
        evenements_recus(gestionnaire.get());
    }

    int reponses(x11::sonde_du_gestionnaire& sonde) {
        int nombre = 0;
        for (const auto& evenement : evenements_recus(programme.get()))
            nombre += sonde.repond(*evenement) ? 1 : 0;
        return nombre;
    }
};

TEST_F(SondeDuGestionnaireX11, OnlyTheWindowManagersAnswerToTheLastRequestCounts) {
    x11::sonde_du_gestionnaire sonde(programme.get());
    for (int fois = 1; fois <= 3; ++fois) {
        SCOPED_TRACE(fois);
        sonde.demande();
        const std::vector<xcb_window_t> recues = demandes_recues();
        ASSERT_EQ(recues.size(), 1u) << "the window manager was not asked";
        EXPECT_EQ(reponses(sonde), 0) << "an answer before the window manager gave one";
        EXPECT_EQ(sonde.a_repondu(), fois > 1);
        repond(recues.front());
        EXPECT_EQ(reponses(sonde), 1) << "the window manager's answer was missed";
    }
}

} // namespace
