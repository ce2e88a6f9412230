// The table preview window as the user sees it: reading, complete and partial states, the grid's header,
// band of columns, row following and highlighted column, the note on a cell, "Transcrire N lignes", more
// than 64 columns, and the ways out (close box, "Annuler", no output file).
#include "outils_fichier.hpp"
#include "tests/support/impression_qt.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/file/jobs/lignes_previsu.hpp"
#include "ui/file/table_w_previsu.hpp"
#include "ui/file/w_previsu_table.hpp"
#include "ui/shell/csp_partage_un.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cstdio>

using namespace veldarix;
using namespace Qt::StringLiterals;

namespace {

// n records of the given number of fields: "L1C1;L1C2;...".
QByteArray table_de(int n, int colonnes) {
    QByteArray octets;
    for (int l = 1; l <= n; ++l) {
        for (int c = 1; c <= colonnes; ++c)
            octets +=
                (c > 1 ? ";" : "") + QByteArray("L") + QByteArray::number(l) + "C" + QByteArray::number(c);
        octets += "\n";
    }
    return octets;
}

// A record of 12,000 characters without a line end: the reader asks whether to go on.
const QByteArray enregistrement_long = QByteArray(12000, 'x') + "\n";

bool question_enregistrement_long(const test::repondeur_alertes::alerte& a) {
    return a.texte.contains(u"sans qu'aucune fin de ligne n'ait été trouvée"_s);
}

} // namespace

class Previsualisation : public test::VoletFichier {
  protected:
    Previsualisation() {
        choisit("popup_delimiteur_origine", u"point-virgule (*.csv)"_s);
        tape_colonne("2");
        choisit("popup_codage_origine", "Unicode UTF-8");
        choisit("popup_delimiteur_final", u"point-virgule (*.csv)"_s);
        choisit("popup_codage_final", "Unicode UTF-8");
        coche("cb_previsualiser", true);
    }
    void previsualise(const QByteArray& contenu) {
        a_lire = dossier.filePath("donnees.csv");
        test::ecrit_octets(a_lire, contenu);
        QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
    }
    w_previsu_table& f() const { return fenetre_previsu(); }
    const grille_previsu& grille() const { return f().table()->etat(); }
    QColor pixel(QWidget* w, QPoint p) const { return w->grab().toImage().pixelColor(p); }
};

TEST_F(Previsualisation, EtatCompletEtGrille) {
    previsualise(table_de(20, 5));
    ASSERT_TRUE(test::attend([&] { return f().bt_transcrire_tout()->isVisible(); }));
    EXPECT_EQ(volet->stade(), stade_fichier::previsu_offerte);
    EXPECT_EQ(f().label_titre()->text(), u"Prévisualisation d'un fichier de données"_s);
    EXPECT_FALSE(f().tf_nb_lignes_estime()->isVisible());
    EXPECT_FALSE(f().bt_transcrire_partiel()->isVisible());
    EXPECT_FALSE(f().bt_arreter_importation()->isVisible());
    EXPECT_TRUE(f().bt_transcrire_tout()->isDefault());
    EXPECT_EQ(f().tf_nb_colonnes_affiche()->text(), "3"); // as many as 150-pixel columns fit while reading
    EXPECT_EQ(f().tf_nb_colonnes_reel()->text(), "5");
    // The grid ends 8 pixels above the row of column counts; the newest rows are in view.
    EXPECT_EQ(f().table()->geometry().bottom() + 1, f().tf_nb_colonnes_affiche()->y() - 8);
    EXPECT_EQ(grille().nb_lignes(), 21); // the 20 records and the empty end of the file
    QScrollBar* verticale = f().table()->sb_vertical();
    EXPECT_TRUE(verticale->isEnabled());
    EXPECT_EQ(verticale->value(), verticale->maximum());
    EXPECT_EQ(verticale->maximum(), 21 - grille().lignes_par_page());
    test::enregistre(f(), "previsu_complete");

    // The column to transcribe (the second) is pale yellow from top to bottom; the header is not.
    QWidget* donnees = f().table()->lb_table();
    const QRect cellule = f().table()->rectangle_cellule(grille().premiere_ligne(), 1);
    EXPECT_EQ(pixel(donnees, cellule.topLeft() + QPoint(1, 1)), QColor(255, 255, 204));
    EXPECT_EQ(pixel(donnees, QPoint(cellule.left() + 1, donnees->height() - 2)), QColor(255, 255, 204));
    EXPECT_NE(
        pixel(donnees, f().table()->rectangle_cellule(grille().premiere_ligne(), 0).topLeft() + QPoint(1, 1)),
        QColor(255, 255, 204));
    EXPECT_EQ(pixel(f().table()->lb_index(), QPoint(cellule.left() + 1, 2)), QColor(229, 229, 229));

    // The band scrolls over the five columns; the arrows show one more column, up to all five, then beep.
    QScrollBar* horizontale = f().table()->sb_horizontal();
    EXPECT_EQ(horizontale->maximum(), 2);
    donnees->setFocus();
    QTest::keyClick(donnees, Qt::Key_Right);
    EXPECT_EQ(grille().premiere_colonne(), 1);
    fleches_haut_bas* fleches = f().bt_nb_colonnes_affichees();
    const QPoint haut(fleches->width() / 2, 3);
    QTest::mouseClick(fleches, Qt::LeftButton, {}, haut);
    EXPECT_EQ(f().tf_nb_colonnes_affiche()->text(), "4");
    EXPECT_EQ(grille().premiere_colonne(), 1);
    QTest::mouseClick(fleches, Qt::LeftButton, {}, haut);
    EXPECT_EQ(f().tf_nb_colonnes_affiche()->text(), "5");
    EXPECT_EQ(grille().premiere_colonne(), 0); // the band moved left rather than past the last column
    EXPECT_EQ(bips, 0);
    QTest::mouseClick(fleches, Qt::LeftButton, {}, haut);
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(f().tf_nb_colonnes_affiche()->text(), "5");
    test::enregistre(f(), "previsu_cinq_colonnes");

    // A press on a cell shows its whole text by the pointer; a release inside closes the note.
    QStringList notes;
    shell::csp_partage_un::installe_fenetre_note(
        {[&](const QString& texte, int) { notes << texte; }, [] {}, [&] { notes << "fermée"; }});
    const QRect troisieme = f().table()->rectangle_cellule(grille().premiere_ligne() + 1, 2);
    QTest::mousePress(donnees, Qt::LeftButton, {}, troisieme.center());
    QTest::mouseRelease(donnees, Qt::LeftButton, {}, troisieme.center());
    EXPECT_EQ(notes, QStringList({QStringLiteral("L%1C3").arg(grille().premiere_ligne() + 2), "fermée"}));
    shell::csp_partage_un::installe_fenetre_note(
        {[](const QString&, int) {}, [] {}, [] {}}); // no note outlives the test's recorder

    // "Annuler" gives the pane back; nothing is written.
    QTest::mouseClick(f().bt_annuler(), Qt::LeftButton);
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(volet->interface_active());
    EXPECT_FALSE(volet->jt_transcrire().isVisible());
}

// "Arrêter l'importation" pressed during the reading (here while the reader waits at its question on a
// long record): the rows read are offered, with an estimate of the file's lines and "Transcrire N lignes",
// which transcribes exactly those records and reports the quantity as restricted.
TEST_F(Previsualisation, EtatPartielEtTranscrireNLignes) {
    QByteArray contenu;
    for (int i = 1; i <= 30; ++i)
        contenu += "REF" + QByteArray::number(i) + ";CODE" + QByteArray::number(i) + ";Article\n";
    contenu += enregistrement_long;
    for (int i = 31; i <= 60; ++i)
        contenu += "REF" + QByteArray::number(i) + ";CODE" + QByteArray::number(i) + ";Article\n";
    bool en_lecture_vue = false;
    alertes.choix = [&](const test::repondeur_alertes::alerte& a) -> QString {
        if (question_enregistrement_long(a) && volet->stade() == stade_fichier::previsualisation) {
            en_lecture_vue = f().bt_arreter_importation()->isVisible() &&
                             f().bt_arreter_importation()->isDefault() &&
                             !f().bt_nb_colonnes_affichees()->isEnabled() && grille().nb_lignes() == 30 &&
                             f().tf_nb_colonnes_reel()->text() == "3";
            test::enregistre(f(), "previsu_lecture");
            test::enregistre(principale->w, "volet_previsualisation_en_cours");
            f().bt_arreter_importation()->click();
        }
        return a.boutons.contains("Poursuivre") ? QStringLiteral("Poursuivre") : QStringLiteral("OK");
    };
    previsualise(contenu);
    ASSERT_TRUE(test::attend([&] { return f().bt_transcrire_partiel()->isVisible(); }));
    EXPECT_TRUE(en_lecture_vue);
    EXPECT_EQ(f().label_titre()->text(), u"Prévisualisation d'un fichier de données (partie)"_s);
    EXPECT_TRUE(f().label_explication()->text().startsWith(u"Cet écran montre une partie du contenu"_s));
    EXPECT_EQ(grille().nb_lignes(), 31); // the record in hand when the reading stopped ends it
    EXPECT_EQ(f().bt_transcrire_partiel()->text(), "Transcrire 31 lignes");
    EXPECT_TRUE(f().tf_nb_lignes_estime()->isVisible());
    EXPECT_EQ(f().tf_nb_lignes_estime()->text(),
              textes_previsu::estimation_lignes(31, volet->jt_transcrire().pourcentage()));
    EXPECT_LT(volet->jt_transcrire().pourcentage(), 100);
    EXPECT_EQ(f().table()->geometry().bottom() + 1, f().tf_nb_lignes_estime()->y() - 8);
    test::enregistre(f(), "previsu_partielle");

    a_enregistrer = dossier.filePath("resultat.csv");
    alertes.vues.clear();
    QTest::mouseClick(f().bt_transcrire_partiel(), Qt::LeftButton);
    ASSERT_TRUE(test::attend([&] { return au_repos(); }, 20000));
    EXPECT_FALSE(f().isVisible());
    const auto relu = test::lit_csv_python(a_enregistrer, "utf-8", u';');
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->size(), 31u);
    EXPECT_EQ(relu->back(), QStringList{QString(12000, u'x')});
    EXPECT_TRUE(alertes.vues.back().texte.endsWith(
        u"31 lignes ont été traitées (quantité restreinte par annulation opérateur), dont\u00A0:\n- 30 ont "
        u"été "
        u"transcrites correctement\n- une a été détectée avec un nombre insuffisant de colonnes"_s))
        << alertes.vues.back().texte.toStdString();
}

namespace {

class volet_previsu_muet : public volet_previsu {
  public:
    void previsu_ecourter() override {}
    void previsu_annuler() override {}
    void transcrire_depuis_previsu(std::int64_t, bool) override {}
    void previsu_abandonnee() override {}
};

} // namespace

// A reading stopped after more than a million rows: "Transcrire N lignes" shows its count whole, its
// right edge still on the buttons' column, clear of the estimate beside it.
TEST(PrevisualisationLongue, TranscrireNLignesShowsASevenDigitCount) {
    volet_previsu_muet volet;
    w_previsu_table f(volet);
    f.montrer(0);
    lignes_previsu lignes;
    for (int i = 0; i < 1'234'567; ++i)
        lignes.ajoute(QStringList{QStringLiteral("x")});
    f.ajouter_lignes(std::move(lignes));
    f.terminer_importation(1, 40);
    const QPushButton* bouton = f.bt_transcrire_partiel();
    ASSERT_TRUE(bouton->isVisible());
    ASSERT_EQ(bouton->text(), "Transcrire 1234567 lignes");
    EXPECT_GE(bouton->width(), bouton->sizeHint().width()) << "the caption is not cut";
    EXPECT_EQ(bouton->geometry().right(), f.bt_transcrire_tout()->geometry().right());
    const QLabel* estimation = f.label_nb_lignes_estime();
    EXPECT_LT(estimation->x() + estimation->fontMetrics().horizontalAdvance(estimation->text()), bouton->x());
    test::enregistre(f, "previsu_partielle_million");
}

// "Annuler" at the long-record question stops the reading there, as "Arrêter l'importation" does.
TEST_F(Previsualisation, AnnulerALaQuestionDEnregistrementLong) {
    alertes.choix = [](const test::repondeur_alertes::alerte& a) {
        return question_enregistrement_long(a) ? QStringLiteral("Annuler") : QStringLiteral("OK");
    };
    previsualise(table_de(4, 3) + enregistrement_long + table_de(4, 3));
    ASSERT_TRUE(test::attend([&] { return f().bt_transcrire_partiel()->isVisible(); }));
    EXPECT_EQ(grille().nb_lignes(), 4);
    EXPECT_EQ(f().bt_transcrire_partiel()->text(), "Transcrire 4 lignes");
}

// A file wider than the grid: 64 columns shown, "> 64" while reading, then the real count and a message.
TEST_F(Previsualisation, PlusDe64Colonnes) {
    previsualise(table_de(3, 70));
    ASSERT_TRUE(test::attend([&] { return f().bt_transcrire_tout()->isVisible(); }));
    EXPECT_EQ(grille().nb_colonnes(), 64);
    EXPECT_EQ(f().tf_nb_colonnes_reel()->text(), "70");
    ASSERT_TRUE(test::attend([&] { return !alertes.vues.empty(); }));
    EXPECT_EQ(
        alertes.vues.back().texte,
        u"La transcription du fichier concernera ses 70 colonnes, mais l'affichage sera limité dans cette "
        u"fenêtre aux 64 premières\u00A0!"_s);
    test::enregistre(f(), "previsu_70_colonnes");
    QTest::keyClick(&f(), Qt::Key_Escape); // as the close box once the reading is over
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(volet->interface_active());
}

// The close box during the reading cancels the preview: the window goes, the pane is given back.
TEST_F(Previsualisation, FermetureDurantLaLecture) {
    alertes.choix = [&](const test::repondeur_alertes::alerte& a) {
        if (question_enregistrement_long(a))
            f().close();
        return QStringLiteral("Poursuivre");
    };
    previsualise(table_de(5, 3) + enregistrement_long + table_de(5, 3));
    ASSERT_TRUE(test::attend([&] { return au_repos(); }));
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(grille().nb_lignes(), 0);
}

// The pane's "Annuler" while the file is read shortens the preview; no output file chosen after
// "Transcrire" gives the pane back with the window gone.
TEST_F(Previsualisation, AnnulerDuVoletPuisSansFichierDeResultats) {
    alertes.choix = [&](const test::repondeur_alertes::alerte& a) {
        if (question_enregistrement_long(a))
            QTest::mouseClick(controle("bt_annuler"), Qt::LeftButton);
        return QStringLiteral("Poursuivre");
    };
    previsualise(table_de(5, 3) + enregistrement_long + table_de(5, 3));
    ASSERT_TRUE(test::attend([&] { return f().bt_transcrire_partiel()->isVisible(); }));
    EXPECT_EQ(grille().nb_lignes(), 6);
    a_enregistrer.clear(); // the save dialog cancelled
    QTest::mouseClick(f().bt_transcrire_tout(), Qt::LeftButton);
    // The preview's reader ends on its own thread.
    EXPECT_TRUE(test::attend([&] { return au_repos(); }));
    EXPECT_FALSE(f().isVisible());
}

// A file whose byte-order mark says another encoding than the one chosen: the preview reads it as the mark
// says, and the menu follows with a message over the preview window.
TEST_F(Previsualisation, MarqueDOrdreDesOctets) {
    choisit("popup_codage_origine", "Mac Roman");
    previsualise(QByteArray("\xEF\xBB\xBF") + u"réf;été\n"_s.toUtf8());
    ASSERT_TRUE(test::attend([&] { return f().bt_transcrire_tout()->isVisible(); }));
    EXPECT_EQ(controle<QComboBox>("popup_codage_origine")->currentText(), "Unicode UTF-8");
    EXPECT_EQ(alertes.textes().front(),
              u"La présence d'un entête dans le fichier de données amène à corriger votre "
              u"choix concernant son codage !"_s);
    EXPECT_EQ(grille().lignes().champ(0, 1), u"été"_s);
}
