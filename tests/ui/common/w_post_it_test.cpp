// The note window: its place at the pointer, its width and height, following the pointer while a
// link is held, and its closing on a key, a click, the loss of focus or a release inside the link.
#include "tests/support/captures.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/w_post_it.hpp"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace veldarix;

namespace {

const QString texte_long =
    "Les caractères acceptés par le code 128 sont tous les caractères ASCII de 0 à 127.\r\r"
    "Pour saisir un caractère de contrôle, tapez « § » suivi de son code sur deux chiffres : "
    "§13 pour un retour chariot, §10 pour un saut de ligne, §09 pour une tabulation.\r"
    "Les caractères de fonction s'écrivent §§1, §§2, §§3 et §§4, et le caractère 127 s'écrit §§7.\r\r"
    "Une donnée qui comporte d'autres caractères est refusée, et la position du premier caractère "
    "refusé est indiquée dans le message d'erreur.";

w_post_it& note() {
    w_post_it* existante = w_post_it::existante();
    EXPECT_NE(existante, nullptr);
    return *existante;
}

// Closes any note a test left, and lets Qt destroy it.
void ferme_tout() {
    note_a_la_souris().fermer();
    QApplication::processEvents();
}

class NotePostIt : public ::testing::Test {
  protected:
    void TearDown() override { ferme_tout(); }
};

} // namespace

TEST(DeltaXNote, MoitieDeLaLargeurMoinsDixVersZero) {
    const std::pair<int, int> cas[] = {{426, 203}, {500, 240}, {301, 140}, {700, 340}, {0, -10}};
    for (const auto& [largeur, delta] : cas)
        EXPECT_EQ(delta_x_note(largeur), delta) << largeur;
}

TEST_F(NotePostIt, SouvreSousLePointeurALaLargeurDemandee) {
    QCursor::setPos(600, 300);
    note_a_la_souris().montre("Une ligne.", 0);
    w_post_it* premiere = &note();
    EXPECT_TRUE(premiere->isVisible());
    EXPECT_EQ(premiere->geometry().topLeft(), QPoint(600 - 203, 298));
    EXPECT_EQ(premiere->width(), 426);
    EXPECT_EQ(premiere->height(), w_post_it::hauteur_minimale); // one line: a low note

    // Shown again while visible: the same window takes the new text, width and place.
    QCursor::setPos(640, 320);
    note_a_la_souris().montre(texte_long, 700);
    EXPECT_EQ(&note(), premiere);
    EXPECT_EQ(note().delta_x(), 340);
    EXPECT_EQ(note().geometry().topLeft(), QPoint(640 - 340, 318));
    const int haute_a_700 = note().height();
    EXPECT_GT(haute_a_700, w_post_it::hauteur_minimale);

    note_a_la_souris().montre(texte_long, 0);
    EXPECT_EQ(note().width(), 426);
    EXPECT_GT(note().height(), haute_a_700); // narrower, so taller
    EXPECT_EQ(note().geometry().top(), 318); // it grows downwards from the pointer
    // The text fits: the label's height is the note's.
    EXPECT_EQ(note().label_texte()->height(), note().height());
    EXPECT_EQ(note().label_texte()->width(), 426);
}

TEST_F(NotePostIt, SuitLePointeurSansChangerDEcart) {
    QCursor::setPos(500, 400);
    note_a_la_souris().montre("Suivre", 500);
    QCursor::setPos(530, 460);
    note_a_la_souris().suit_le_curseur();
    EXPECT_EQ(note().pos(), QPoint(530 - 240, 458));
    EXPECT_EQ(note().width(), 500);

    // After a close a drag shows nothing.
    ferme_tout();
    note_a_la_souris().suit_le_curseur();
    EXPECT_EQ(w_post_it::existante(), nullptr);
}

TEST_F(NotePostIt, SeFermeSurUneToucheUnClicOuUnePerteDeFocus) {
    const auto ouvre = [] {
        note_a_la_souris().montre(texte_long, 0);
        ASSERT_TRUE(QTest::qWaitFor([] { return note().label_texte()->hasFocus(); }, 1000));
    };

    ouvre();
    QTest::keyClick(note().label_texte(), Qt::Key_A);
    EXPECT_EQ(w_post_it::existante(), nullptr);

    ouvre();
    QTest::mouseClick(note().label_texte(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w_post_it::existante(), nullptr);

    ouvre();
    QWidget autre;
    autre.resize(200, 100);
    autre.show();
    autre.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return w_post_it::existante() == nullptr; }, 1000));

    // Each use after a close makes a new note at its design size.
    QApplication::processEvents();
    w_post_it& nouvelle = w_post_it::instance();
    EXPECT_FALSE(nouvelle.isVisible());
    EXPECT_EQ(nouvelle.size(), QSize(w_post_it::largeur_design, w_post_it::hauteur_design));
    EXPECT_EQ(nouvelle.delta_x(), 0);
}

TEST_F(NotePostIt, UnLienTenuMontreLaNoteQuiSuitEtSeFermeAuRelacheDedans) {
    QWidget panneau;
    panneau.move(100, 100);
    auto* disposition = new QVBoxLayout(&panneau);
    auto* lien = new label_post_it(note_a_la_souris());
    lien->setText("caractères acceptables");
    disposition->addWidget(lien);
    QObject::connect(lien, &label_lien::MouseDown, [] { note_a_la_souris().montre(texte_long, 560); });
    panneau.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));

    const QPoint dedans(10, 5);
    QCursor::setPos(lien->mapToGlobal(dedans));
    QTest::mousePress(lien, Qt::LeftButton, {}, dedans);
    ASSERT_NE(w_post_it::existante(), nullptr);
    EXPECT_EQ(note().pos(), lien->mapToGlobal(dedans) - QPoint(270, 2));

    // Dragged out of the link: the note follows, and a release there leaves it where it is.
    const QPoint dehors(dedans + QPoint(150, 90));
    QCursor::setPos(lien->mapToGlobal(dehors));
    QTest::mouseMove(lien, dehors);
    EXPECT_EQ(note().pos(), lien->mapToGlobal(dehors) - QPoint(270, 2));
    QTest::mouseRelease(lien, Qt::LeftButton, {}, dehors);
    ASSERT_NE(w_post_it::existante(), nullptr);

    // Held again and released inside the link: closed.
    QTest::mousePress(lien, Qt::LeftButton, {}, dedans);
    QTest::mouseRelease(lien, Qt::LeftButton, {}, dedans);
    EXPECT_EQ(w_post_it::existante(), nullptr);
}

TEST_F(NotePostIt, Image) {
    QCursor::setPos(400, 200);
    note_a_la_souris().montre(texte_long, 560);
    QTest::qWait(20);
    QDir().mkpath(test::dossier_captures() + QStringLiteral("/version"));
    EXPECT_TRUE(note().grab().save(test::dossier_captures() + QStringLiteral("/version/w_post_it.png")));
    note_a_la_souris().montre("Cliquez pour fermer.", 0);
    QTest::qWait(20);
    EXPECT_TRUE(
        note().grab().save(test::dossier_captures() + QStringLiteral("/version/w_post_it_une_ligne.png")));
}
