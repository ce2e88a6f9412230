// The wait for a window drawn (bureau_x11::attend_peinture) on a window that the test shows and draws into
// itself as a program does, with no background of its own (as Qt's windows): under each window manager, it
// returns once the window has been drawn again and then left alone, and says so when nothing is drawn, when
// the drawing never stops, or when the window is not on screen.

#include "foundation/proprietes_x11.hpp"
#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using ::testing::HasSubstr;
using veldarix::x11::reponse_x;

// What the window's program does: nothing, draw the window whenever the server asks (Expose), or draw it
// every few milliseconds.
enum class conduite { muette, repond, sans_cesse };

// Short bounds: each wait that must fail runs to its end.
constexpr int calme_ms = 100;
constexpr int attente_courte_ms = 1500;

class fenetre_dessinee_a_la_main : public programme_sur_bureau {
  protected:
    // A connection of the test's own, standing for the program's, and its thread that answers the server.
    xcb_connection_t* connexion = nullptr;
    xcb_window_t fenetre = 0;
    xcb_gcontext_t pinceau = 0;
    std::atomic<conduite> conduite_ = conduite::muette;
    std::atomic<bool> fini = false;
    std::thread programme_de_la_fenetre;

    void SetUp() override {
        programme_sur_bureau::SetUp();
        if (HasFatalFailure())
            return;
        connexion = xcb_connect(affichage.toLatin1().constData(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(connexion), 0);
        const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data;
        // No background: the server paints nothing into it when it shows or is exposed.
        fenetre = xcb_generate_id(connexion);
        const std::uint32_t exposition = XCB_EVENT_MASK_EXPOSURE;
        xcb_create_window(connexion, XCB_COPY_FROM_PARENT, fenetre, ecran->root, 200, 200, 400, 300, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &exposition);
        pinceau = xcb_generate_id(connexion);
        const std::uint32_t bleu = 0x3366cc;
        xcb_create_gc(connexion, pinceau, fenetre, XCB_GC_FOREGROUND, &bleu);
        xcb_flush(connexion);
        programme_de_la_fenetre = std::thread([this] {
            while (!fini) {
                bool exposee = false;
                while (const reponse_x<xcb_generic_event_t> evenement{xcb_poll_for_event(connexion)})
                    exposee = exposee || (evenement->response_type & 0x7F) == XCB_EXPOSE;
                if ((exposee && conduite_ == conduite::repond) || conduite_ == conduite::sans_cesse)
                    dessine();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }

    void TearDown() override {
        fini = true;
        if (programme_de_la_fenetre.joinable())
            programme_de_la_fenetre.join();
        if (connexion != nullptr)
            xcb_disconnect(connexion);
        programme_sur_bureau::TearDown();
    }

    bool a_l_ecran() const {
        const reponse_x<xcb_get_window_attributes_reply_t> attributs(xcb_get_window_attributes_reply(
            connexion, xcb_get_window_attributes(connexion, fenetre), nullptr));
        return attributs && attributs->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Shown or hidden, once the window manager has done it.
    ::testing::AssertionResult montree(bool oui) {
        if (oui)
            xcb_map_window(connexion, fenetre);
        else
            xcb_unmap_window(connexion, fenetre);
        xcb_flush(connexion);
        if (attend([&] { return a_l_ecran() == oui; }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window did not " << (oui ? "show" : "go");
    }

    void dessine() const {
        const xcb_rectangle_t tout = {0, 0, 400, 300};
        xcb_poly_fill_rectangle(connexion, fenetre, pinceau, 1, &tout);
        xcb_flush(connexion);
    }
};

using peinture_attendue = sous_chaque_gestionnaire<fenetre_dessinee_a_la_main>;

INSTANTIATE_TEST_SUITE_P(Gestionnaires, peinture_attendue, ::testing::ValuesIn(gestionnaires_des_bureaux),
                         veldarix::nom_de_cas{});

TEST_P(peinture_attendue, la_fenetre_redessinee_puis_laissee_au_calme) {
    // The rest that ends the wait: against a drawing every few milliseconds, long enough that a busy machine
    // holding the drawing thread back a while does not make one.
    struct cas {
        const char* nom;
        conduite c;
        bool a_l_ecran;
        int calme;
        const char* echec; // what the failure says; none where the wait returns
    };
    const cas suite[] = {
        {"its program draws nothing", conduite::muette, true, calme_ms, "was not drawn"},
        {"its program draws it when asked", conduite::repond, true, calme_ms, nullptr},
        {"its program draws it every few milliseconds", conduite::sans_cesse, true, 1000, "never left alone"},
        {"its program draws it when asked again", conduite::repond, true, calme_ms, nullptr},
        {"hidden", conduite::repond, false, calme_ms, "not on screen"},
    };
    ASSERT_TRUE(montree(true));
    for (const cas& c : suite) {
        SCOPED_TRACE(c.nom);
        conduite_ = c.c;
        ASSERT_TRUE(montree(c.a_l_ecran));
        const ::testing::AssertionResult peinte =
            bureau->attend_peinture({fenetre}, c.calme, attente_courte_ms);
        if (c.echec == nullptr) {
            EXPECT_TRUE(peinte);
        } else {
            EXPECT_FALSE(peinte);
            EXPECT_THAT(peinte.message(), HasSubstr(c.echec));
        }
    }
}

} // namespace
