#pragma once
// The windowed program started as the user starts it, in the temporary home that main() prepared: the
// font folders inside it, its web site a server of the test, its alerts answered by the test.
#include "fonts/dossiers_polices.hpp"
#include "foundation/site_web.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "tests/support/serveur_local.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/programme_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veldarix::promenade {

class ProgrammeDemarre : public ::testing::Test {
  protected:
    void SetUp() override {
        const QDir foyer(qEnvironmentVariable("HOME"));
        ASSERT_TRUE(foyer.mkpath("ordinateur/fonts"));
        ASSERT_TRUE(foyer.mkpath("Documents"));
        polices_fonctions::definit_emplacements_polices(foyer.filePath("ordinateur/fonts"),
                                                        foyer.filePath("data/fonts"));
        site.par_defaut.octets = test::reponse_http(200, "version = 6.1\r\n");
        bibliotheque::definit_racine_site(site.racine());
        programme = std::make_unique<shell::programme_en_fenetres>();
    }
    void TearDown() override {
        programme->termine();
        programme.reset();
    }

    static shell::w_main& principale() { return *shell::w_main::courante(); }

    // Starts the program as the user does and waits until it is ready for work.
    void demarre(bool serveur_seul) {
        const app::issue_demarrage issue =
            programme->demarre(serveur_seul ? QStringList{QStringLiteral("-o")} : QStringList{});
        ASSERT_TRUE(issue.boucle_evenements);
        if (serveur_seul)
            return;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale()));
        // A click on the splash ends it.
        QTest::mouseClick(principale().p_apropos, Qt::LeftButton);
        ASSERT_TRUE(test::attend([] { return principale().contenu_courant == shell::contenu::accueil; }));
    }

    test::serveur_local site;
    test::repondeur_alertes alertes;
    std::unique_ptr<shell::programme_en_fenetres> programme;
};

} // namespace veldarix::promenade
