// The walkthrough texts of the two panes: their steps in order, the controls they frame, and the
// messages made of two texts.
#include "ui/symbologies/formation_codages.hpp"

#include "tests/support/impression_qt.hpp"

#include <gtest/gtest.h>

#include <QStringList>

using namespace veldarix::objectif;

namespace {

// Order and repeats are kept, as a control explained in two steps must appear twice in a row.
QStringList controles(const std::vector<etape_formation>& etapes) {
    QStringList noms;
    for (const auto& e : etapes)
        noms << e.controle;
    return noms;
}

} // namespace

TEST(FormationCodages, EtapesDuChoixDuCodage) {
    const auto etapes = etapes_codage();
    EXPECT_EQ(controles(etapes),
              QStringList({"bt_codage", "tf_codage", "bt_surf", "lien_objectif_options", "image_exemple",
                           "label_legende", "ta_usage", "ta_contenu", "lien_web", "bt_aide"}));
    // The equality works both ways: the lien_web step must have an address and every other step
    // must have none.
    for (const auto& e : etapes)
        EXPECT_EQ(e.url.isEmpty(), e.controle != "lien_web") << e.controle.toStdString();
    // Indexes count from 0, so 8 is lien_web and 3, below, is lien_objectif_options. Inserting a
    // step before them shifts these numbers.
    EXPECT_EQ(etapes[8].url, "utiliser/codages.html#codages_veldarix");
    // The expected ending spans the join: the last words of the step's own text, a blank line,
    // then the sentence about the tabs.
    EXPECT_TRUE(
        etapes[3].message.endsWith("vous assurer de ces options.\n\nVous pouvez aussi atteindre cet écran "
                                   "par les onglets ou la flèche située à droite des onglets."));
    EXPECT_TRUE(message_page_codage().startsWith(
        QStringLiteral("Cet écran permet de choisir le «\u00A0codage\u00A0»")));
}

TEST(FormationCodages, EtapesDesOptions) {
    const auto etapes = etapes_options();
    EXPECT_EQ(
        controles(etapes),
        QStringList({"label_objectif", "lien_objectif_codage", "lien_caracteres_acceptables", "cb_reserves",
                     "cb_controle", "cb_controle", "popup_pzn", "popup_start_stop",
                     "popup_start_stop_codabar", "popup_isbn", "popup_fins_ligne",
                     "lien_comprendre_fins_ligne", "lien_creer_unit", "lien_transcrire_colonne",
                     "lien_transcrire_fichier", "lien_creer_fichier", "lien_transcrire_autre", "bt_aide"}));
    for (const auto& e : etapes)
        EXPECT_TRUE(e.url.isEmpty());
    // Steps 4 and 5 both frame cb_controle and share one long explanation: the first ends with the
    // continuation mark, the second opens with it and a carriage return.
    EXPECT_TRUE(etapes[4].message.endsWith(QStringLiteral("dans ce cas.\u00A0\u00A0\u00A0.../...")));
    EXPECT_TRUE(etapes[5].message.startsWith(".../...\rLorsqu'il est obligatoire et visible"));
    // The two line feeds belong to the expected ending, so the blank line before the sentence is
    // checked too.
    const QString acces =
        "\n\nVous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des onglets.";
    // The positions of the links leading to other panes: lien_objectif_codage at 1, then the five
    // from lien_creer_unit to lien_transcrire_autre at 12 to 16. lien_comprendre_fins_ligne, at
    // 11, is not among them.
    for (int i : {1, 12, 13, 14, 15, 16})
        EXPECT_TRUE(etapes[static_cast<std::size_t>(i)].message.endsWith(acces)) << i;
    // The help button's step is worded alike in both walkthroughs.
    EXPECT_EQ(etapes.back().message, etapes_codage().back().message);
    EXPECT_TRUE(message_page_options().contains("codage particulier.\n\nCes options ne sont proposées que "
                                                "lorsqu'elles ne sont ni interdites ni obligatoires"));
}
