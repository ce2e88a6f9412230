/*
 * Exercises the screen helpers on real widgets: what they measure, paint, select and locate, then
 * what they do outside the window, such as pausing, opening an address or showing a message.
 * Painting is checked pixel by pixel on an image, and positions against the place the window
 * really got. The site root, the address opener and the debug display are settings of the process,
 * so the tests that replace them restore them before ending.
 */
#include "foundation/widgets/bip.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "foundation/widgets/debug_widgets.hpp"
#include "foundation/widgets/page_web.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/site_web.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

using namespace veldarix::bibliotheque;

namespace {

TEST(controles_ecran, largeur_d_un_texte) {
    EXPECT_EQ(string_width("", "DejaVu Sans", 12, true, false), 0);
    const int regulier = string_width("Transcrire", "DejaVu Sans", 12, false, false);
    EXPECT_GT(regulier, 0);
    // At least as wide, not strictly wider, so a bold face with the same widths passes.
    EXPECT_GE(string_width("Transcrire", "DejaVu Sans", 12, true, false), regulier);
}

QRgb couleur_cadre = qRgb(0x8C, 0x07, 0x36);

// Returns a white image with the frame of the control painted on it. The pen is checked after the
// call, so encadre_controle must leave its own pen set on the painter.
QImage cadre_de(QWidget& controle, int decalage) {
    QImage image(200, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels; the checks for white need this fill.
    image.fill(Qt::white);
    QPainter peintre(&image);
    encadre_controle(peintre, controle, decalage);
    EXPECT_EQ(peintre.pen().color().rgb(), couleur_cadre);
    EXPECT_EQ(peintre.pen().width(), 4);
    return image;
}

// The band lies just outside the control: square corners for a check box, rounded for a push
// button; the offset moves the frame up.
TEST(controles_ecran, cadre_autour_d_un_controle) {
    QWidget fenetre;
    QCheckBox case_a_cocher(&fenetre);
    // The control covers x 40 to 119 and y 60 to 89. The band is 4 pixels wide around it: x 36 to
    // 39 and 120 to 123, y 56 to 59 and 90 to 93.
    case_a_cocher.setGeometry(40, 60, 80, 30);
    QImage image = cadre_de(case_a_cocher, 0);
    EXPECT_EQ(image.pixel(36, 56), couleur_cadre);       // outer corner
    EXPECT_EQ(image.pixel(39, 59), couleur_cadre);       // inner corner
    EXPECT_EQ(image.pixel(123, 93), couleur_cadre);      // opposite corner
    EXPECT_EQ(image.pixel(41, 61), qRgb(255, 255, 255)); // the control itself is left alone
    EXPECT_EQ(image.pixel(35, 55), qRgb(255, 255, 255));

    // Moved up by 20, the band runs from y 36 to 73, so row 80 on the left side is white again.
    image = cadre_de(case_a_cocher, 20);
    EXPECT_EQ(image.pixel(36, 36), couleur_cadre);
    EXPECT_EQ(image.pixel(60, 71), couleur_cadre);       // bottom band, 20 pixels higher
    EXPECT_EQ(image.pixel(60, 91), qRgb(255, 255, 255)); // where it was without the offset
    EXPECT_EQ(image.pixel(36, 80), qRgb(255, 255, 255));

    QPushButton bouton(&fenetre);
    bouton.setGeometry(40, 60, 80, 30);
    image = cadre_de(bouton, 0);
    EXPECT_EQ(image.pixel(36, 56), qRgb(255, 255, 255)); // rounded corner
    // The straight part of the left side is painted at the same x where the corner is not.
    EXPECT_EQ(image.pixel(36, 75), couleur_cadre);

    QGroupBox groupe(&fenetre);
    groupe.setGeometry(10, 20, 150, 150);
    // The frame is placed in window coordinates: the group's own position is added to that of the
    // box.
    QCheckBox dans_le_groupe(&groupe);
    dans_le_groupe.setGeometry(30, 40, 50, 20);
    image = cadre_de(dans_le_groupe, 0);
    EXPECT_EQ(image.pixel(36, 56), couleur_cadre); // 10 + 30 - 4, 20 + 40 - 4
}

TEST(controles_ecran, double_clic) {
    // The recorded click outlives the call, and times are in microseconds.
    const double t = 1e15; // after any click recorded so far
    EXPECT_FALSE(double_clic(t));
    EXPECT_TRUE(double_clic(t + 300000));
    // A double click does not move the record: this one is still measured from t, 0.6 s away. Had
    // the previous call moved it, the next would be 0.2 s away and count as double. The last call
    // is 0.2 s after the new record at t + 800000.
    EXPECT_TRUE(double_clic(t + 600000));
    EXPECT_FALSE(double_clic(t + 800000)); // 0.8 s after the recorded click: a new record
    EXPECT_TRUE(double_clic(t + 1000000));
}

TEST(controles_ecran, selection_d_une_ligne_par_son_texte) {
    QComboBox menu;
    selectionne_item(menu, "x"); // empty menu: nothing happens
    menu.addItems({"Mac Roman", "Unicode UTF-8", "unicode utf-8"});
    menu.setCurrentIndex(0);
    // A text not in the menu leaves the current row as it was.
    selectionne_item(menu, "Latin 9");
    EXPECT_EQ(menu.currentIndex(), 0);
    // Case is ignored and the first match wins: rows 1 and 2 both fit, and row 1 is taken.
    selectionne_item(menu, "UNICODE UTF-8");
    EXPECT_EQ(menu.currentIndex(), 1);
}

TEST(controles_ecran, positions_a_l_ecran) {
    QWidget fenetre;
    fenetre.setGeometry(100, 200, 400, 300);
    QPushButton bouton(&fenetre);
    bouton.setGeometry(10, 20, 50, 20);
    QWidget conteneur(&fenetre);
    conteneur.setGeometry(30, 40, 200, 200);
    QPushButton dedans(&conteneur);
    dedans.setGeometry(5, 6, 50, 20);
    QWidget sous_conteneur(&conteneur);
    sous_conteneur.setGeometry(7, 8, 100, 100);
    QPushButton tout_au_fond(&sous_conteneur);
    tout_au_fond.setGeometry(1, 2, 50, 20);
    fenetre.show();
    // Read after show(), since the window system may place the window elsewhere than at the 100,
    // 200 asked for.
    const QPoint origine = fenetre.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(left_absolu(bouton), origine.x() + 10);
    EXPECT_EQ(top_absolu(bouton), origine.y() + 20);
    EXPECT_EQ(left_absolu(dedans), origine.x() + 35);
    EXPECT_EQ(top_absolu(dedans), origine.y() + 46);
    // Every level of containers counts.
    EXPECT_EQ(left_absolu(tout_au_fond), origine.x() + 30 + 7 + 1);
    EXPECT_EQ(top_absolu(tout_au_fond), origine.y() + 40 + 8 + 2);
    // Counted from the available area, which leaves out a panel at the top of the screen.
    const int haut = QGuiApplication::primaryScreen()->availableGeometry().top();
    EXPECT_EQ(top_w(true), haut + 32);
    EXPECT_EQ(top_w(false), haut + 10);
}

TEST(controles_ecran, bip_pause_apres_chaque_son) {
    const auto debut = std::chrono::steady_clock::now();
    bip(0);
    bip(2);
    // The pauses are spent inside the calls, so they block the caller. Only a lower bound is
    // checked, as a loaded machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(600));
}

TEST(page_web, ouvre_la_page_avec_la_langue) {
    QStringList ouvertes;
    // Gathers the addresses instead of opening them. It holds a reference to a local list, so it
    // must be removed before the test returns.
    definit_ouvreur_adresse([&ouvertes](const QUrl& adresse) {
        ouvertes << adresse.toString();
        return true;
    });
    definit_racine_site("http://127.0.0.1:9/");
    lance_html_racine_site("");
    lance_html_racine_site("utiliser/securisation.html#couleur");
    lance_html_racine_site("a.html?x=1#b");
    definit_racine_site("");
    definit_ouvreur_adresse({});
    EXPECT_EQ(ouvertes, QStringList({"http://127.0.0.1:9/",
                                     "http://127.0.0.1:9/utiliser/securisation.html?lg=fr#couleur",
                                     "http://127.0.0.1:9/a.html?x=1&lg=fr#b"}));
}

TEST(trace, montree_dans_une_boite_modale) {
    definit_afficheur_debug(afficheur_boite_message());
    QString montre;
    // Set before msgdebug, which does not return while the modal box is open: the timer fires in
    // the box's own event loop, reads the text, then accepts the box to let the call end.
    QTimer::singleShot(0, [&montre] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        montre = boite->text();
        boite->accept();
    });
    msgdebug("Exception en w_main.maj_depuis", true);
    definit_afficheur_debug({});
    // The "debug : " prefix is added to the message on its way to the box.
    EXPECT_EQ(montre, "debug : Exception en w_main.maj_depuis");
}

} // namespace
