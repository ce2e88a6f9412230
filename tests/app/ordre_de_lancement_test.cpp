// The start-up in this process, with windows that only note what they see: the server that takes
// the session is already scanning when its interface opens.

#include "app/demarrage.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace veldarix;

namespace {

// Stands in for the real windows: whichever call would open an interface or show the report notes
// the server's scanning flag at that moment and answers true, so that the test can check
// afterwards what held when it opened.
class fenetres_temoins : public app::interface_fenetres_lancement {
  public:
    // Empty until one of those calls comes, which tells "nothing opened" from "opened with no scan
    // running"; a later call overwrites the value.
    std::optional<bool> scrutation_a_l_ouverture;

    std::optional<bool> montre_ligne_commande(const QString&, const QString&) override { return false; }
    std::optional<app::enum_lancement> choisit_lancement() override {
        return app::enum_lancement::toutes_fonctions;
    }
    bool lance_toutes_fonctions(const QString&, const QString&) override { return note(); }
    bool lance_serveur_seul() override { return note(); }
    bool montre_rapport(const QString&) override { return note(); }

  private:
    bool note() {
        scrutation_a_l_ouverture = serveur::serveur_scan_en_cours.load();
        return true;
    }
};

TEST(ordre_de_lancement, scrutation_avant_l_interface) {
    QTemporaryDir racine;
    qputenv("VELDARIX_SHARED_DIR", racine.filePath(QStringLiteral("partage")).toUtf8());
    qputenv("XDG_CONFIG_HOME", racine.filePath(QStringLiteral("config")).toUtf8());
    // QCoreApplication keeps references to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char nom[] = "veldarix";
    char* argv[] = {nom, nullptr};
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));

    app::evenements_sans_fenetre evenements;
    fenetres_temoins fenetres;
    app::application lancement(fenetres, evenements, QStringLiteral("/opt/veldarix/veldarix"));
    const app::issue_demarrage issue = lancement.Event_Open({QStringLiteral("-a")});
    EXPECT_TRUE(issue.boucle_evenements);
    // An assertion, not an expectation: the next line dereferences the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(fenetres.scrutation_a_l_ouverture.has_value());
    EXPECT_TRUE(*fenetres.scrutation_a_l_ouverture);
    lancement.termine();
    // The flag outlives the start-up object, so its fall is checked after termine().
    EXPECT_FALSE(serveur::serveur_scan_en_cours);
}

} // namespace
