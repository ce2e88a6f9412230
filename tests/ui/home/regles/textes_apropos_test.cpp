// The about pane's lines for each kind of build, the French dates, and the web link's text.
#include "ui/home/regles/textes_apropos.hpp"

#include <gtest/gtest.h>

using namespace veldarix::accueil;

namespace {

// A release build with fixed values, so the expected lines depend neither on the machine nor on
// the day. pre_version, debug and date_construction keep their defaults, and the tests change them
// on a copy.
construction publication() {
    construction c;
    c.version = QStringLiteral("6.1");
    c.date_publication = QDate(2026, 10, 10);
    c.architecture = QStringLiteral("x86_64");
    return c;
}

// Keeps the texts alone, so a whole pane compares as one list; sizes and baselines are checked
// apart.
QStringList textes(const std::vector<ligne_apropos>& lignes) {
    QStringList t;
    for (const ligne_apropos& l : lignes) {
        t << l.texte;
    }
    return t;
}

} // namespace

TEST(TextesAPropos, PublicationPendantEtApresLeLancement) {
    const auto pendant = lignes_apropos(publication(), true);
    EXPECT_EQ(textes(pendant), (QStringList{"Veldarix", "Version 6.1 Linux", "du 10 octobre 2026",
                                            QString::fromUtf8("en exécution sur processeur x86_64"),
                                            "Lancement en cours..."}));
    // Both arrays run parallel to the five expected lines. The loop follows pendant.size(), so a
    // line added to the pane needs an entry in each.
    const double tailles[] = {45.5, 23.4, 19.5, 19.5, 19.5};
    const int bases[] = {130, 200, 224, 248, 314};
    for (std::size_t i = 0; i < pendant.size(); ++i) {
        EXPECT_EQ(pendant[i].taille, tailles[i]);
        EXPECT_EQ(pendant[i].base, bases[i]);
    }
    EXPECT_EQ(lignes_apropos(publication(), false).size(), 4u) << "no start-up line once started";
}

TEST(TextesAPropos, SortesDeConstruction) {
    construction c = publication();
    c.pre_version = 3;
    c.debug = true;
    // Index 1 is the version line and index 2 the date line. Passing false drops the start-up line
    // at the end, which leaves these positions unchanged.
    EXPECT_EQ(lignes_apropos(c, false)[1].texte, QStringLiteral("Version 6.1 Beta 3 DEBUG Linux"));
    // Without a release date, the moment of the build, without leading zeros.
    c.date_publication = {};
    c.date_construction = QDateTime(QDate(2026, 3, 1), QTime(9, 5, 3));
    EXPECT_EQ(lignes_apropos(c, false)[2].texte, QString::fromUtf8("du 1er mars 2026 à 9h5'3"));
}

// Only the first of the month takes "er": the 1st gives "1er", the 2nd stays "2" and the 31st
// "31".
TEST(TextesAPropos, DatesEnFrancais) {
    EXPECT_EQ(date_du(QDate(2027, 2, 1)), QString::fromUtf8("du 1er février 2027"));
    EXPECT_EQ(date_du(QDate(2026, 8, 31)), QString::fromUtf8("du 31 août 2026"));
    EXPECT_EQ(date_du(QDate(2026, 12, 2)), QString::fromUtf8("du 2 décembre 2026"));
    // A zero second is still written, as the final 0 of 23h59'0.
    EXPECT_EQ(moment_du(QDateTime(QDate(2026, 10, 10), QTime(23, 59, 0))),
              QString::fromUtf8("du 10 octobre 2026 à 23h59'0"));
}

TEST(TextesAPropos, CetteConstruction) {
    // These are the values of the build under test. The architecture and date vary with it, so
    // they are checked for presence alone, while the version is exact and has to follow each
    // release.
    const construction c = construction_en_cours();
    EXPECT_EQ(c.version, QStringLiteral("6.1"));
    EXPECT_FALSE(c.architecture.isEmpty());
    EXPECT_TRUE(c.date_publication.isValid() || c.date_construction.isValid());
}

TEST(TextesAPropos, AdresseDuLien) {
    EXPECT_EQ(adresse_affichee(QStringLiteral("https://veldarix.example/")),
              QStringLiteral("veldarix.example"));
    EXPECT_EQ(adresse_affichee(QStringLiteral("http://127.0.0.1:8080/veldarix/")),
              QStringLiteral("127.0.0.1/veldarix"));
}
