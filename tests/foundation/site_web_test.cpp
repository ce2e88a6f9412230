/*
 * Turns a page name into a full address under the site's root, adding the language, and compares
 * whole strings. The root is a setting of the whole process, shared by both tests. The test that
 * changes it must therefore put the default back.
 */
#include "foundation/site_web.hpp"

#include <gtest/gtest.h>

using namespace veldarix::bibliotheque;

namespace {

TEST(site_web, adresses_des_pages) {
    EXPECT_EQ(www_local_heberge(), "https://veldarix.example/");
    const struct {
        const char* page;
        // The language goes before the first "#", after "?" or, if the page has a query already,
        // after "&". The root alone gets none.
        const char* attendu;
    } cas[] = {
        {"", "https://veldarix.example/"},
        {"utiliser.html", "https://veldarix.example/utiliser.html?lg=fr"},
        {"utiliser/historique.html", "https://veldarix.example/utiliser/historique.html?lg=fr"},
        {"utiliser/securisation.html#couleur",
         "https://veldarix.example/utiliser/securisation.html?lg=fr#couleur"},
        {"a.html?x=1#b", "https://veldarix.example/a.html?x=1&lg=fr#b"},
        {"a.html#b#c", "https://veldarix.example/a.html?lg=fr#b#c"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(adresse_page_site(c.page), c.attendu) << c.page;
    }
}

TEST(site_web, la_racine_est_un_reglage) {
    // Given without its final slash, which is added.
    definit_racine_site("http://127.0.0.1:8080/veldarix");
    EXPECT_EQ(www_local_heberge(), "http://127.0.0.1:8080/veldarix/");
    EXPECT_EQ(adresse_page_site("a.html"), "http://127.0.0.1:8080/veldarix/a.html?lg=fr");
    definit_racine_site("");
    EXPECT_EQ(www_local_heberge(), "https://veldarix.example/");
}

} // namespace
