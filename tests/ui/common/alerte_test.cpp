// The alert dialog: buttons, default button, answers, do-not-show-again keys, links, menus, text input,
// a message too long for its place set smaller.
#include "foundation/interfaces_shell.hpp"
#include "outils_test.hpp"
#include "tests/support/texte_entier.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/common/w_alerte.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace veldarix;
using veldarix::test::quand_visible;

namespace {

// Stands in for the training window. Only visible() varies: it returns montree, so a test turns
// self-training mode on or off by setting that field, while the update calls do nothing and the
// step stays 0.
class formation_factice : public interface_formation {
  public:
    bool visible() const override { return montree; }
    void maj_w_main(const QString&) override {}
    void maj_autres() override {}
    int etape() const override { return 0; }
    bool montree = false;
};

// Every test drives the one shared w_alerte, so whatever an alert leaves behind, kept keys
// included, reaches the tests that follow. The fixture's own fields start afresh for each test: no
// beep counted, self-training off.
class Alerte : public ::testing::Test {
  protected:
    void SetUp() override {
        // Adds the requested number of beeps instead of counting calls, so bips is a sum: a skip
        // asking for 2 and another asking for 1 leave 3.
        alerte().definir_bip([this](std::int64_t n) { bips += n; });
        installe_formation(&formation);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, which dies with the test, so
        // it has to be withdrawn here.
        installe_formation(nullptr);
        // The count of open alerts must be back to zero however the test closed its own: by
        // button, link, menu, Return or Escape.
        EXPECT_EQ(alerte().affichee(), 0);
    }
    static w_alerte& alerte() { return w_alerte::instance(); }
    // Clicks a widget in the middle, as a user would.
    static void clique(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }
    // Sends the key to the window and not to a button, so it is the dialog that decides what
    // Return and Escape mean.
    static void touche(Qt::Key cle) { QTest::keyClick(&alerte(), cle); }

    formation_factice formation;
    std::int64_t bips = 0;
};

} // namespace

// The pattern of the whole suite: message() returns only once the alert is closed, so the checks
// and the closing gesture are prepared beforehand in a quand_visible, which runs them while the
// alert is on screen. fait() then tells that they did run; without it, an alert that never showed
// would pass unnoticed.
TEST_F(Alerte, MessageUnBoutonOkParDefaut) {
    quand_visible r(alerte(), [] {
        EXPECT_EQ(alerte().size(), QSize(480, 282));
        EXPECT_FALSE(alerte().bt_un()->isHidden());
        EXPECT_TRUE(alerte().bt_un()->isDefault());
        EXPECT_EQ(alerte().bt_un()->text(), "OK");
        // Leaves a margin of 16 on both sides of the corner: 384 + 80 + 16 = 480 across and 244 +
        // 22 + 16 = 282 down.
        EXPECT_EQ(alerte().bt_un()->geometry(), QRect(384, 244, 80, 22));
        EXPECT_TRUE(alerte().cb_ne_plus()->isHidden());
        EXPECT_TRUE(alerte().bt_deux()->isHidden());
        EXPECT_EQ(alerte().label_message_justifie_centre()->Text, "Bonjour");
        EXPECT_EQ(alerte().affichee(), 1);
        touche(Qt::Key_Return);
    });
    alerte().message("Bonjour");
    EXPECT_TRUE(r.fait());
    EXPECT_EQ(alerte().retour_operateur(), 1);
    EXPECT_FALSE(alerte().isVisible());

    // Escape leaves -1 in retour_operateur(), where the OK button leaves 1, so a caller can tell a
    // dismissal from an answer. The 3 passed as beep count sounds nothing, because this alert was
    // shown and not skipped.
    quand_visible echap(alerte(), [] { touche(Qt::Key_Escape); });
    alerte().message("Bonjour", {}, 3);
    EXPECT_EQ(alerte().retour_operateur(), -1);
    EXPECT_EQ(bips, 0);
}

// Follows one key through its life: ticked, skipped by every kind of question tried here, shown
// again in self-training mode, unticked, then shown normally.
TEST_F(Alerte, CleNePlusAfficherPourLaSession) {
    const QString clef = "install_font";
    quand_visible r(alerte(), [&] {
        EXPECT_FALSE(alerte().cb_ne_plus()->isHidden());
        EXPECT_FALSE(alerte().cb_ne_plus()->isChecked());
        EXPECT_EQ(alerte().cb_ne_plus()->x(), 12);
        EXPECT_EQ(alerte().cb_ne_plus()->text(), "ne plus afficher (sauf\nmode autoformation)");
        alerte().cb_ne_plus()->click();
        // The key is kept as soon as the box is clicked, before the alert is closed.
        EXPECT_TRUE(alerte().clefs_consigne().contains(clef));
        clique(alerte().bt_un());
    });
    alerte().message("Police installée.", clef, 2);
    ASSERT_TRUE(r.fait());

    // Skipped for the rest of the run, beeping its count, and the counter never moves.
    alerte().message("Police installée.", clef, 2);
    EXPECT_EQ(bips, 2);
    alerte().message("Police installée.", clef, 0);
    EXPECT_EQ(bips, 2);
    // A skipped OK/Cancel question answers with its default, here true, and adds its 1 beep to the
    // 2 already counted.
    EXPECT_TRUE(alerte().proposition_ok_annuler("Sûr ?", true, clef, 1)); // the default
    EXPECT_EQ(bips, 3);
    // The questions that answer with a caption or an index give an empty string when skipped, so a
    // caller must be ready for a reply that matches none of its choices. No count is passed, and
    // bips stays at 3.
    EXPECT_EQ(alerte().proposition_multi_boutons("?", "A", "B", "", clef), "");
    EXPECT_EQ(alerte().proposition_bouton_lien("?", "OK", "lien", clef), "");
    EXPECT_EQ(alerte().proposition_menu("?", "Menu", {"a"}, clef), "");
    EXPECT_EQ(bips, 3);

    // In self-training mode it shows again, ticked; unticking takes the key back at once.
    formation.montree = true;
    quand_visible formation_r(alerte(), [&] {
        EXPECT_TRUE(alerte().cb_ne_plus()->isChecked());
        alerte().cb_ne_plus()->click();
        EXPECT_FALSE(alerte().clefs_consigne().contains(clef));
        clique(alerte().bt_un());
    });
    alerte().message("Police installée.", clef, 2);
    ASSERT_TRUE(formation_r.fait());
    // Self-training is switched off before the last message, so that its showing can only come
    // from the key having been taken back.
    formation.montree = false;
    quand_visible encore(alerte(), [] { clique(alerte().bt_un()); });
    alerte().message("Police installée.", clef, 2);
    EXPECT_TRUE(encore.fait());
}

// Two clicks while the alert is open keep the key and then drop it. The key is one no other test
// uses, since the kept keys live in the shared alert.
TEST_F(Alerte, CocherPuisDecocherNeChangeRien) {
    quand_visible r(alerte(), [] {
        alerte().cb_ne_plus()->click();
        alerte().cb_ne_plus()->click();
        clique(alerte().bt_un());
    });
    alerte().message("Texte", "aller_retour");
    EXPECT_FALSE(alerte().clefs_consigne().contains("aller_retour"));
}

// Plays the same gesture on both kinds of question, which order their buttons differently. OK
// stays first whatever the default, so Return gives true even with a default of false; Yes/No puts
// the default first, so the same Return gives false. Escape answers false to both, even where the
// default is true.
TEST_F(Alerte, OkAnnulerEtOuiNon) {
    struct cas {
        Qt::Key touche_ou_bouton; // Key_unknown: press bt_deux
        bool defaut;
        bool attendu_ok_annuler;
        bool attendu_oui_non;
    };
    const cas table[] = {
        {Qt::Key_Return, false, true, false}, // default false: "Non" is first, Return presses it
        {Qt::Key_Return, true, true, true},
        {Qt::Key_Escape, true, false, false},
        {Qt::Key_unknown, false, false, true}, // second button: "Annuler" / "Oui"
    };
    for (const auto& c : table) {
        // Shared by both questions of a row. It is called only while an alert is open, within the
        // same turn of the loop, so the reference to c is still good.
        auto agit = [&] {
            if (c.touche_ou_bouton == Qt::Key_unknown)
                clique(alerte().bt_deux());
            else
                touche(c.touche_ou_bouton);
        };
        quand_visible a(alerte(), agit);
        EXPECT_EQ(alerte().proposition_ok_annuler("Continuer ?", c.defaut), c.attendu_ok_annuler);
        quand_visible b(alerte(), [&] {
            EXPECT_EQ(alerte().bt_un()->text(), c.defaut ? "Oui" : "Non");
            agit();
        });
        EXPECT_EQ(alerte().proposition_oui_non("Continuer ?", c.defaut), c.attendu_oui_non);
    }
}

// Captions are laid out from the right edge leftwards, the first one at x 384, and the answer is
// the caption itself rather than a button number.
TEST_F(Alerte, MultiBoutonsRepondLaLegendePressee) {
    quand_visible r(alerte(), [] {
        EXPECT_EQ(alerte().bt_un()->x(), 384);
        EXPECT_LT(alerte().bt_deux()->geometry().right(), alerte().bt_un()->x());
        EXPECT_LT(alerte().bt_trois()->geometry().right(), alerte().bt_deux()->x());
        clique(alerte().bt_trois());
    });
    EXPECT_EQ(alerte().proposition_multi_boutons("Choisir", "Un", "Deux", "Trois"), "Trois");
    quand_visible seul(alerte(), [] {
        // An empty caption hides its button, so one call serves for one, two or three buttons.
        // Escape then gives an empty string, which no visible button can answer.
        EXPECT_TRUE(alerte().bt_deux()->isHidden());
        touche(Qt::Key_Escape);
    });
    EXPECT_EQ(alerte().proposition_multi_boutons("Choisir", "Un", "", ""), "");
}

TEST_F(Alerte, LaFenetreGranditPourDeLonguesLegendes) {
    const QString longue = QString("Ne pas installer la police maintenant");
    quand_visible r(alerte(), [] {
        // Works out the width the row needs: one margin of 16, then each control's width plus 16.
        // The checkbox counts as well, because the call below passes a key; four controls
        // therefore add 5 x 16 = 80 to their own widths.
        int besoin = 16;
        for (QWidget* c :
             {static_cast<QWidget*>(alerte().bt_un()), static_cast<QWidget*>(alerte().bt_deux()),
              static_cast<QWidget*>(alerte().bt_trois()), static_cast<QWidget*>(alerte().cb_ne_plus())})
            besoin += c->width() + 16;
        EXPECT_GT(besoin, 480);
        EXPECT_EQ(alerte().width(), besoin);
        // The height grows in the same ratio as the width, rounded up: a width of 600 would give
        // 282 x 600 / 480 = 352.5, hence 353.
        EXPECT_EQ(alerte().height(), static_cast<int>(std::ceil(282.0 * besoin / 480)));
        // QRect::bottom() is the last row inside the rectangle, so a margin of 16 reads as height
        // - 17. At the usual size: 244 + 22 - 1 = 265 = 282 - 17.
        EXPECT_EQ(alerte().bt_un()->geometry().bottom(), alerte().height() - 17);
        clique(alerte().bt_un());
    });
    EXPECT_EQ(alerte().proposition_multi_boutons("Choisir", longue, longue, longue, "longues"), longue);
    // The enlargement belongs to one alert only: the next one, with a short caption, opens at 480
    // x 282 again.
    quand_visible apres(alerte(), [] {
        EXPECT_EQ(alerte().size(), QSize(480, 282));
        clique(alerte().bt_un());
    });
    alerte().message("Retour à la taille normale");
}

// Some alerts move the message or the text area for their own needs. The geometry is checked once
// while open and again after closing, since the widgets are shared and the next alert relies on
// finding them in their usual place.
TEST_F(Alerte, TitreEtTextesLongsRemisEnPlace) {
    quand_visible r(alerte(), [] {
        EXPECT_EQ(alerte().label_titre()->geometry(), QRect(96, 30, 381, 43));
        // A title pushes the message's top down without moving its bottom edge: 84 + 150 = 234, as
        // 2 + 232 = 234 without one.
        EXPECT_EQ(alerte().label_message_justifie_centre()->geometry(), QRect(96, 84, 381, 150));
        clique(alerte().bt_un());
    });
    EXPECT_EQ(alerte().proposition_multi_boutons_titre("Ligne 1\nLigne 2", "Texte", "OK", "", ""), "OK");
    EXPECT_EQ(alerte().label_message_justifie_centre()->geometry(), QRect(96, 2, 381, 232));

    quand_visible long_r(alerte(), [] {
        // A long text with no caption above it starts at 12 instead of 96 and keeps the same
        // bottom: 12 + 222 = 96 + 138 = 234.
        EXPECT_EQ(alerte().ta_texte()->geometry(), QRect(96, 12, 373, 222));
        EXPECT_TRUE(alerte().ta_texte()->isReadOnly());
        EXPECT_TRUE(alerte().label_message_justifie_centre()->isHidden());
        clique(alerte().bt_deux());
    });
    EXPECT_EQ(alerte().proposition_multi_boutons_long("Long\rtexte", "OK", "Annuler", ""), "Annuler");
    EXPECT_EQ(alerte().ta_texte()->geometry(), QRect(96, 96, 373, 138));

    quand_visible montre(alerte(), [] {
        EXPECT_EQ(alerte().ta_texte()->geometry(), QRect(96, 96, 373, 138));
        // The carriage return passed by the caller comes out as a line break in the text area.
        EXPECT_EQ(alerte().ta_texte()->toPlainText(), "ligne 1\nligne 2");
        EXPECT_TRUE(alerte().cb_ne_plus()->isHidden());
        touche(Qt::Key_Return);
    });
    alerte().montre_texte("Légende", "ligne 1\rligne 2");
    EXPECT_TRUE(montre.fait());
}

TEST_F(Alerte, UnMessageTropLongPourSaPlaceEstEcritPlusPetit) {
    const QString phrase = QStringLiteral("Une phrase d'explication assez longue pour cette alerte. ");
    // The message alone has the whole height beside the logo; under a title, the room below the logo. Both
    // are too long for their place at the usual size in every sans-serif family a desktop may prefer,
    // the narrowest included.
    const std::function<void()> montre[] = {
        [&] { alerte().message(phrase.repeated(20)); },
        [&] {
            alerte().proposition_multi_boutons_titre("Ligne 1\nLigne 2", phrase.repeated(13), "OK", "", "");
        },
    };
    for (const auto& affiche : montre) {
        quand_visible r(alerte(), [] {
            const label_centre& message = *alerte().label_message_justifie_centre();
            EXPECT_LT(message.FontSize, 13);
            // The block counts the first line's ascent over the wrapped lines.
            EXPECT_LE(message.hauteur_bloc() - QFontMetrics(message.police()).ascent(), message.height());
            clique(alerte().bt_un());
        });
        affiche();
        EXPECT_TRUE(r.fait());
    }
    // A short message goes back to size 13, so the reduction made for the long ones does not stick
    // to the shared label.
    quand_visible court(alerte(), [] {
        EXPECT_EQ(alerte().label_message_justifie_centre()->FontSize, 13);
        clique(alerte().bt_un());
    });
    alerte().message("Bonjour");
    EXPECT_TRUE(court.fait());
}

// The path contains no space, so breaking lines between words is not enough to fit it in the
// label's width; the no-break spaces also tie the quotation marks to it.
TEST_F(Alerte, UnCheminDuMessageSeLitEnEntier) {
    quand_visible r(alerte(), [] {
        EXPECT_TRUE(test::montre_tout_son_texte(*alerte().label_message_justifie_centre()));
        clique(alerte().bt_un());
    });
    alerte().message(
        QStringLiteral("Le fichier «\u00A0/home/utilisateur/Documents/Veldarix_Server/Instructions/"
                       "commande_du_client_numero_20261216_0001.txt\u00A0» n'a pas pu être lu."));
    EXPECT_TRUE(r.fait());
}

TEST_F(Alerte, LiensRepondentLeurLegende) {
    quand_visible r(alerte(), [] {
        const QRect bouton = alerte().bt_un()->geometry();
        const QRect lien = alerte().lien_un()->geometry();
        EXPECT_EQ(bouton.x(), 384);
        // The link sits to the left of the button with the same gap of 16 as between buttons.
        EXPECT_EQ(lien.x() + lien.width() + 16, bouton.x());
        EXPECT_TRUE(alerte().cb_ne_plus()->isHidden());
        clique(alerte().lien_un());
    });
    // The three ways out are told apart by the answer alone: the link's caption, the button's
    // caption, or an empty string for Escape.
    EXPECT_EQ(alerte().proposition_bouton_lien("Fini", "OK", "Ouvrir le dossier du fichier obtenu"),
              "Ouvrir le dossier du fichier obtenu");
    quand_visible b(alerte(), [] { clique(alerte().bt_un()); });
    EXPECT_EQ(alerte().proposition_bouton_lien("Fini", "OK", "Lien"), "OK");
    quand_visible e(alerte(), [] { touche(Qt::Key_Escape); });
    EXPECT_EQ(alerte().proposition_bouton_lien("Fini", "OK", "Lien"), "");

    quand_visible deux(alerte(), [] { clique(alerte().lien_deux()); });
    EXPECT_EQ(alerte().proposition_bouton_2liens("?", "OK", "Lien 1", "Lien 2"), "Lien 2");
    quand_visible deux_boutons(alerte(), [] { clique(alerte().bt_deux()); });
    EXPECT_EQ(alerte().proposition_2boutons_lien("?", "Un", "Deux", "Lien"), "Deux");
    // The links take no keyboard: Tab from the button passes them by, Return answers with the button.
    quand_visible clavier(alerte(), [] {
        // Puts the focus on the button first, so that Tab starts from a known control whatever the
        // previous alert left behind.
        alerte().bt_un()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(alerte().bt_un(), Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<label_lien*>(alerte().focusWidget()), nullptr);
        QTest::keyClick(alerte().focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(alerte().proposition_bouton_2liens("?", "OK", "Lien 1", "Lien 2"), "OK");

    // An empty link caption still takes its position.
    quand_visible vide(alerte(), [] {
        EXPECT_EQ(alerte().lien_un()->width(), 0);
        clique(alerte().lien_deux());
    });
    EXPECT_EQ(alerte().proposition_bouton_2liens("?", "OK", "", "Autre"), "Autre");

    quand_visible long_r(alerte(), [] {
        EXPECT_EQ(alerte().ta_texte()->geometry(), QRect(96, 12, 373, 222));
        clique(alerte().lien_un());
    });
    EXPECT_EQ(alerte().proposition_long_bouton_lien("Fichier écrit", "OK", "Voir"), "Voir");
    EXPECT_EQ(alerte().ta_texte()->geometry(), QRect(96, 96, 373, 138));

    const QString clef = "long_lien";
    quand_visible coche(alerte(), [] {
        alerte().cb_ne_plus()->click();
        clique(alerte().bt_un());
    });
    // The first call is shown, and the box is ticked before OK. The second has no gesture
    // prepared: it must return by itself, with an empty answer and 2 beeps. The total of 2 also
    // shows that the first call sounded none.
    alerte().proposition_long_bouton_lien("Fichier écrit", "OK", "Voir", clef, 2);
    EXPECT_EQ(alerte().proposition_long_bouton_lien("Fichier écrit", "OK", "Voir", clef, 2), "");
    EXPECT_EQ(bips, 2);
}

// Covers two kinds of answer: the variants with a button or a link give the chosen item's text or
// the caption pressed, while proposition_menu() gives the item's position.
TEST_F(Alerte, MenusRepondentLeTexteOuLIndice) {
    const QStringList items{"Dans le dossier utilisateur", "Dans le dossier ordinateur", "Enregistrer"};
    quand_visible r(alerte(), [&] {
        EXPECT_TRUE(alerte().bt_un()->isHidden()); // no default button beside a menu
        // With the first button hidden, the second takes the place against the right margin, and
        // the menu button goes to its left.
        EXPECT_EQ(alerte().bt_deux()->x(), alerte().width() - 16 - alerte().bt_deux()->width());
        EXPECT_LT(alerte().bt_menu()->geometry().right(), alerte().bt_deux()->x());
        ASSERT_EQ(alerte().bt_menu()->menu()->actions().size(), 3);
        alerte().bt_menu()->menu()->actions()[1]->trigger();
    });
    EXPECT_EQ(
        alerte().proposition_menu_bouton("Police absente", "Installer", items, "Annuler", "w_sortie_police"),
        items[1]);
    quand_visible bouton(alerte(), [] { clique(alerte().bt_deux()); });
    EXPECT_EQ(alerte().proposition_menu_bouton("Police absente", "Installer", items, "Annuler"), "Annuler");
    quand_visible retour(alerte(), [] { touche(Qt::Key_Return); }); // no default button: a dismissal
    EXPECT_EQ(alerte().proposition_menu_bouton("Police absente", "Installer", items, "Annuler"), "");

    // The position is counted from 0 and returned as text: the third item gives "2" and the first
    // "0", which stays distinct from the empty string of a dismissal.
    quand_visible indice(alerte(), [] { alerte().bt_menu()->menu()->actions()[2]->trigger(); });
    EXPECT_EQ(alerte().proposition_menu("Choisir", "Menu", items), "2");
    quand_visible premier(alerte(), [] { alerte().bt_menu()->menu()->actions()[0]->trigger(); });
    EXPECT_EQ(alerte().proposition_menu("Choisir", "Menu", items), "0");

    // A later menu with fewer items shows only its own; its link still answers.
    quand_visible moins(alerte(), [] {
        EXPECT_EQ(alerte().bt_menu()->menu()->actions().size(), 1);
        clique(alerte().lien_un());
    });
    EXPECT_EQ(
        alerte().proposition_menu_lien("Chemin", "Obtenir un ou plusieurs chemins...", {"Seul"}, "Dossier"),
        "Dossier");
    // A menu with no item still opens its alert, and Escape dismisses it as usual.
    quand_visible vide(alerte(), [] {
        EXPECT_TRUE(alerte().bt_menu()->menu()->actions().isEmpty());
        touche(Qt::Key_Escape);
    });
    EXPECT_EQ(alerte().proposition_menu_lien("Chemin", "Menu", {}, "Dossier"), "");
}

// The text goes in and comes back through the same variable. Cancel returns false and leaves it
// untouched, although the field was edited; OK returns true and writes the field as it is, outer
// spaces included.
TEST_F(Alerte, SaisieMonoligne) {
    QString saisie = "  texte  ";
    quand_visible annule(alerte(), [] {
        EXPECT_EQ(alerte().tf_texte()->text(), "  texte  ");
        EXPECT_FALSE(alerte().tf_texte()->isReadOnly());
        EXPECT_EQ(alerte().label_message_justifie_bas()->geometry(), QRect(96, 2, 377, 170));
        alerte().tf_texte()->setText("autre");
        clique(alerte().bt_deux());
    });
    EXPECT_FALSE(alerte().saisie_texte_monoligne("Nom :", saisie));
    EXPECT_EQ(saisie, "  texte  ");
    // The caption is 170 high over the one-line field and returns to 84 after closing, the height
    // that the multi-line window expects.
    EXPECT_EQ(alerte().label_message_justifie_bas()->height(), 84);

    quand_visible ok(alerte(), [] {
        alerte().tf_texte()->setText(" édité ");
        clique(alerte().bt_un());
    });
    EXPECT_TRUE(alerte().saisie_texte_monoligne("Nom :", saisie));
    EXPECT_EQ(saisie, " édité ");

    // Emptying the field and pressing OK is a real answer: true with an empty text. Only the
    // returned value separates it from a cancellation.
    quand_visible vide(alerte(), [] {
        alerte().tf_texte()->clear();
        clique(alerte().bt_un());
    });
    EXPECT_TRUE(alerte().saisie_texte_monoligne("Nom :", saisie));
    EXPECT_EQ(saisie, "");

    double nombre = 3.5;
    // No gesture is prepared for this call, so it has to return without waiting for the user; a
    // false result leaves the number at 3.5.
    EXPECT_FALSE(alerte().saisie_nombre("?", nombre, saisie));
    EXPECT_EQ(nombre, 3.5);
}

TEST_F(Alerte, SaisieMultilignes) {
    QString saisie = "a\nb";
    quand_visible ok(alerte(), [] {
        EXPECT_EQ(alerte().ta_texte()->geometry(), QRect(96, 96, 373, 138));
        EXPECT_EQ(alerte().label_message_justifie_bas()->geometry(), QRect(96, 2, 377, 84));
        alerte().ta_texte()->setFocus();
        // Moves the cursor after the "b" first. Tab must then insert a character instead of
        // passing the focus on, so that "a\nb" becomes "a\nb\tc".
        QTest::keyClick(alerte().ta_texte(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(alerte().ta_texte(), Qt::Key_Tab);
        QTest::keyClick(alerte().ta_texte(), Qt::Key_C);
        clique(alerte().bt_un());
    });
    EXPECT_TRUE(alerte().saisie_texte_multilignes("Cellule :", saisie));
    EXPECT_EQ(saisie, "a\nb\tc");
}

// The barcode data are given back as typed: a no-break space stays one, and a line break typed with
// Shift+Return stays a line separator.
TEST_F(Alerte, SaisieMultilignesGardeLesCaracteresSpeciaux) {
    // QPlainTextEdit::toPlainText() turns a no-break space into a plain one and a line separator
    // into "\n", so an answer read straight from it would fail the comparison at the end.
    QString saisie = QString::fromUtf16(u"a\u00A0b\nc");
    quand_visible ok(alerte(), [] {
        alerte().ta_texte()->setFocus();
        QTest::keyClick(alerte().ta_texte(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(alerte().ta_texte(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(alerte().ta_texte(), Qt::Key_D);
        clique(alerte().bt_un());
    });
    EXPECT_TRUE(alerte().saisie_texte_multilignes("Cellule :", saisie));
    EXPECT_EQ(saisie, QString::fromUtf16(u"a\u00A0b\nc\u2028d"));
}

// An input window opens with its field holding the keyboard and its text selected, as Qt's own input
// dialogs open: what the user types at once replaces the text, after a message has left the keyboard on a
// button.
TEST_F(Alerte, LaSaisieOuvreAvecLeChampAuClavier) {
    // Each row pairs an input call with the field that should receive the keys. The fields can be
    // taken once before the loop because they belong to the shared alert, not to one opening of
    // it.
    const struct {
        const char* nom;
        std::function<bool(QString&)> saisie;
        QWidget* champ;
    } cas[] = {
        {"multilignes", [](QString& s) { return alerte().saisie_texte_multilignes("Cellule :", s); },
         alerte().ta_texte()},
        {"monoligne", [](QString& s) { return alerte().saisie_texte_monoligne("Nom :", s); },
         alerte().tf_texte()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        quand_visible message(alerte(), [] { touche(Qt::Key_Return); });
        alerte().message("Avant");
        // The starting text shows whether it was selected: without the selection, the typed
        // letters would be added to "avant" instead of replacing it.
        QString saisie = "avant";
        quand_visible tape(alerte(), [&c] {
            // The control the window gives the keys typed to it.
            EXPECT_TRUE(QTest::qWaitFor([&c] { return alerte().focusWidget() == c.champ; }, 1000))
                << "the keyboard is in "
                << (alerte().focusWidget() ? alerte().focusWidget()->metaObject()->className()
                                           : "no control");
            for (const char t : {'n', 'e', 'u', 'f'})
                QTest::keyClick(alerte().windowHandle(), t);
            clique(alerte().bt_un());
        });
        EXPECT_TRUE(c.saisie(saisie));
        EXPECT_TRUE(tape.fait());
        EXPECT_EQ(saisie.toStdString(), "neuf");
    }
}

// The guard adds one when built and takes it off when destroyed. It lives inside the try block, so
// unwinding destroys it before the handler is entered: 0, then 1, then 0 again, with no call
// needed on the error path.
TEST(GardeAffichee, LeCompteurRetombeMemeSurUneErreur) {
    std::int64_t affichee = 0;
    try {
        garde_affichee garde(affichee);
        EXPECT_EQ(affichee, 1);
        throw std::runtime_error("échec de construction");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(affichee, 0);
}

TEST_F(Alerte, LesMessagesDesModulesSansFenetrePassentParLAlerte) {
    messages_alerte recepteur;
    // The receiver is a local object, so it is uninstalled before the test ends; messages() would
    // otherwise keep pointing to it after its destruction.
    installe_messages(&recepteur);
    quand_visible r(alerte(), [] {
        EXPECT_EQ(alerte().label_message_justifie_centre()->Text, "Fichier de préférences illisible.");
        EXPECT_TRUE(alerte().cb_ne_plus()->isHidden());
        clique(alerte().bt_un());
    });
    messages().message("Fichier de préférences illisible.", {}, 0);
    installe_messages(nullptr);
    EXPECT_TRUE(r.fait());
}

// A question asked through messages() keeps the order of its captions: the first goes to bt_un,
// the second to bt_deux, and the empty third shows no button. The caption pressed comes back
// unchanged through the receiver.
TEST_F(Alerte, LesQuestionsDesModulesSansFenetrePassentParLAlerte) {
    messages_alerte recepteur;
    installe_messages(&recepteur);
    quand_visible r(alerte(), [] {
        EXPECT_EQ(alerte().bt_un()->text(), "Annuler");
        EXPECT_EQ(alerte().bt_deux()->text(), "Poursuivre");
        EXPECT_TRUE(alerte().bt_trois()->isHidden());
        EXPECT_TRUE(alerte().cb_ne_plus()->isHidden());
        clique(alerte().bt_deux());
    });
    EXPECT_EQ(messages().proposition_multi_boutons("Lire la suite ?", "Annuler", "Poursuivre", "", ""),
              "Poursuivre");
    installe_messages(nullptr);
    EXPECT_TRUE(r.fait());
}
