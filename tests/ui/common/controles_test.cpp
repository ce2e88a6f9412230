// The resolution pop-up, the file types and the Edit menu bar, the secondary window's hiding, the
// drawn labels, links and arrows as widgets.
#include "foundation/interfaces_shell.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "tests/support/texte_entier.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_secondaire.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix;

namespace {

// The list window as the small windows will build it: OK rebuilds the rows and sets the value.
class liste_factice : public interface_liste_resolutions {
  public:
    void montrer(popup_resolution& origine, const QStringList& resolutions) override {
        // Noted before the test on ok, so that a cancelled window can be checked for the rows it
        // was given.
        recues = resolutions;
        if (!ok)
            return;
        origine.remplace_resolutions(nouvelles);
        // The replacement covers the resolutions alone, so the "Autre..." row has to be added
        // again after them.
        origine.ajoute_item_autre();
        if (!selection.isEmpty())
            origine.valeur = selection.replace(',', '.').toDouble();
        else
            origine.annule_changement();
    }
    // False stands for a cancelled window: montrer() then returns without touching the pop-up.
    bool ok = false;
    QStringList nouvelles;
    QString selection;
    QStringList recues;
};

class PopupResolution : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list is set on the class, not on one pop-up, and has to be there before a test
        // chooses "Autre...".
        popup_resolution::definir_liste_resolutions(&liste);
        popup.addItems(resolutions_de_depart);
        popup.setCurrentIndex(2);
        popup.ouvrir();
        // Connected last, so that filling and opening the pop-up are not counted as changes.
        QObject::connect(&popup, &popup_resolution::Change, [this] { ++changements; });
    }
    // The pointer kept by the class would otherwise outlive liste, which is destroyed with the
    // fixture.
    void TearDown() override { popup_resolution::definir_liste_resolutions(nullptr); }
    // Chooses a row by its text. A text that is not in the list gives -1 from findText() and so
    // deselects the current row.
    void choisit(const QString& texte) { popup.setCurrentIndex(popup.findText(texte)); }

    liste_factice liste;
    popup_resolution popup;
    int changements = 0;
};

} // namespace

TEST(RangeeLaPlusProche, Voisins) {
    const std::vector<double> valeurs{200, 300, 600};
    EXPECT_EQ(rangee_la_plus_proche(valeurs, 300), 1);
    // 260 lies 40 from 300 and 60 from 200, so row 1 wins; 240 is the mirror case and gives row 0.
    EXPECT_EQ(rangee_la_plus_proche(valeurs, 260), 1);
    EXPECT_EQ(rangee_la_plus_proche(valeurs, 240), 0);
    EXPECT_EQ(rangee_la_plus_proche(valeurs, 250), 1); // equal distances: the higher row
    // Values outside the list go to its nearest end, and an empty list gives -1, which callers
    // must not use as a row.
    EXPECT_EQ(rangee_la_plus_proche(valeurs, 100), 0);
    EXPECT_EQ(rangee_la_plus_proche(valeurs, 900), 2);
    EXPECT_EQ(rangee_la_plus_proche({}, 900), -1);
}

TEST_F(PopupResolution, OuvertureEtChoix) {
    EXPECT_EQ(popup.valeur, 300);
    EXPECT_EQ(popup.itemText(popup.count() - 1), "Autre...");
    choisit("600");
    EXPECT_EQ(popup.valeur, 600);
    EXPECT_EQ(changements, 1);
    // Choosing the row already shown changes nothing and sends no signal.
    choisit("600");
    EXPECT_EQ(changements, 1);
}

TEST_F(PopupResolution, LeProprietaireReprendUnChoixRefuse) {
    // A whole number and one with a decimal comma, since the refused choice has to bring back the
    // exact row in both cases.
    for (const QString depart : {"300", "812,8"}) {
        choisit(depart);
        // Taken after the starting row is chosen, because that choice may itself count as a
        // change.
        const int avant = changements;
        QTest::mousePress(&popup, Qt::LeftButton);
        // The press may have opened the list as a pop-up window, which then has to receive Escape;
        // otherwise the key goes to the control itself.
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &popup,
                        Qt::Key_Escape);
        // The press has noted the value held before the choice, the one a refusal returns to.
        EXPECT_EQ(popup.valeur_memo, popup.valeur);
        // The connection serves once, so that the second turn of the loop starts without the
        // handler of the first.
        QObject::connect(
            &popup, &popup_resolution::Change, &popup, [this] { popup.annule_changement(); },
            Qt::SingleShotConnection);
        choisit("1200");
        EXPECT_EQ(popup.currentText(), depart);
        EXPECT_EQ(changements, avant + 1); // the refused choice only, no second one
    }
}

TEST_F(PopupResolution, AutreAnnuleOuValide) {
    choisit("600");
    changements = 0;
    // liste.ok is still false, so this is a cancelled window. It was given the resolutions without
    // the "Autre..." row, and the former "600" comes back.
    choisit("Autre...");
    EXPECT_EQ(liste.recues, resolutions_de_depart);
    EXPECT_EQ(popup.currentText(), "600");
    // Even a cancelled visit to the list counts as one change.
    EXPECT_EQ(changements, 1);

    liste.ok = true;
    liste.nouvelles = {"200", "250", "400"};
    liste.selection = "250";
    choisit("Autre...");
    EXPECT_EQ(popup.resolutions(), liste.nouvelles);
    EXPECT_EQ(popup.itemText(3), "Autre...");
    EXPECT_EQ(popup.currentText(), "250");
    EXPECT_EQ(popup.valeur, 250);

    // Without a selection, the former value's nearest row; alone, the only row.
    struct cas {
        QStringList nouvelles;
        double avant;
        QString attendu;
    };
    // Each case starts from 250. Between 200 and 300 the distances are equal and the higher row is
    // taken; between 200 and 400 they are 50 and 150, so 200 is. With 500 and 600, or 100 and 150,
    // the row at the nearer end is chosen.
    const cas table[] = {{{"200", "300"}, 250, "300"},
                         {{"200", "400"}, 250, "200"},
                         {{"500", "600"}, 250, "500"},
                         {{"100", "150"}, 250, "150"},
                         {{"999"}, 250, "999"}};
    for (const auto& c : table) {
        // The first visit still has "250" as its selection and puts the pop-up on a known row. The
        // selection is then cleared for the visit under test.
        choisit("Autre...");
        liste.selection.clear();
        liste.nouvelles = c.nouvelles;
        // Sets the former value directly, so that it need not be one of the rows; valeur_memo gets
        // a number that matches none of them.
        popup.valeur = c.avant;
        popup.valeur_memo = -1;
        choisit("Autre...");
        EXPECT_EQ(popup.currentText(), c.attendu) << c.avant;
        EXPECT_EQ(popup.valeur, c.attendu.toDouble());
        // Prepares the known rows that the first visit of the next turn will install.
        liste.nouvelles = {"250", "251"};
        liste.selection = "250";
    }
}

TEST(TypesFichiers, EnsembleEtTypesParDelimiteur) {
    EXPECT_EQ(ensemble_fichiers_drop::All(), "Veldarix;Generic Text;CSV Text");
    // Two calls give the same address: the type is one shared object, not a new one per call.
    EXPECT_EQ(&ensemble_fichiers_drop::type_natif(), &ensemble_fichiers_drop::type_natif());
    EXPECT_EQ(ensemble_fichiers_drop::type_natif().premiere_extension(), ".veldarix");
    EXPECT_EQ(ensemble_fichiers_drop::type_csv().filtre(), "CSV Text (*.csv)");
    struct cas {
        std::int64_t code;
        const char* nom;
        const char* extensions;
    };
    // The code is that of the delimiter character, 9 for a tab or 44 for a comma. 0 and 35 have no
    // caption of their own and fall back to the plain name, whose trailing space is part of the
    // expected text.
    const cas table[] = {{9, "Texte (délimiteur: tabulation)", ".txt"},
                         {32, "Texte (délimiteur: espace)", ".txt;.prn"},
                         {44, "Texte (délimiteur: virgule)", ".csv;.txt"},
                         {59, "Texte (délimiteur: point-virgule)", ".csv;.txt"},
                         {124, "Texte (délimiteur: barre verticale)", ".txt"},
                         {0, "Texte ", ".txt;.csv"},
                         {35, "Texte ", ".txt;.csv"}};
    for (const auto& c : table) {
        const type_fichier type = file_table_type::filetype_table(c.code);
        EXPECT_EQ(type.nom, QString::fromUtf8(c.nom));
        EXPECT_EQ(type.extensions, c.extensions);
    }
    // Of ".txt;.prn", the part before the first semicolon is the one returned.
    EXPECT_EQ(file_table_type::filetype_table(32).premiere_extension(), ".txt");
}

TEST(TypesFichiers, MenuEditionCopieLeChampActif) {
    QWidget fenetre;
    auto* barre = new menu_copier_windows(&fenetre);
    auto* champ = new textfield_saisie(&fenetre);
    fenetre.show();
    champ->setText("à copier");
    champ->selectAll();
    champ->setFocus();
    QApplication::setActiveWindow(&fenetre);
    // Focus may arrive after setFocus() has returned, and the menu copies from the field that has
    // it, so the test waits up to a second and stops if it does not come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == champ; }, 1000));
    EXPECT_EQ(barre->menu_edition()->title(), "Édition");
    EXPECT_EQ(barre->EditCopy()->text(), "&Copier");
    // Emptied so that the text found afterwards can only come from the menu entry.
    QApplication::clipboard()->clear();
    barre->EditCopy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "à copier");
}

namespace {
class formation_pas_a_pas : public interface_formation {
  public:
    bool visible() const override { return true; }
    // Stands for the walkthrough: "-" goes back one step but stops at 0, and the window then has
    // its framed control set again, or removed once the step lies outside it. Calls that change
    // nothing are counted too, which lets a test see how often the window asked.
    void maj_w_main(const QString& mot) override {
        ++appels;
        if (mot == "-" && etape_ > 0)
            --etape_;
        if (fenetre)
            fenetre->definir_controle_encadre(etape_ >= premiere_etape_hors ? controle : nullptr);
    }
    void maj_autres() override { ++rafraichissements; }
    int etape() const override { return etape_; }

    int etape_ = 3;
    int premiere_etape_hors = 1; // steps from here on point into the window; below, elsewhere
    int appels = 0;
    int rafraichissements = 0;
    w_secondaire* fenetre = nullptr;
    QWidget* controle = nullptr;
};
} // namespace

TEST(SecondaireCacher, ReculeJusquAQuitterLaFenetre) {
    w_secondaire fenetre;
    auto* bouton = new QWidget(&fenetre);
    formation_pas_a_pas formation;
    formation.fenetre = &fenetre;
    formation.controle = bouton;
    // The walkthrough is installed for the whole program, so the test takes it out again before
    // the local object is destroyed.
    installe_formation(&formation);
    fenetre.montrer_amodale(0);
    fenetre.definir_controle_encadre(bouton);
    formation.premiere_etape_hors = 2; // steps 3 and 2 lie in the window, step 1 elsewhere
    // From step 3, a first "-" leads to 2, still framed in the window, and a second to 1, where
    // the frame is gone and the window can hide. The other windows are then refreshed once.
    fenetre.cacher();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(formation.etape(), 1);
    EXPECT_EQ(formation.rafraichissements, 1);

    // The walkthrough's first step lies in the window: a step back changes nothing, and the window hides.
    formation.etape_ = 0;
    formation.premiere_etape_hors = 0;
    fenetre.montrer_amodale(0);
    fenetre.definir_controle_encadre(bouton);
    fenetre.cacher();
    EXPECT_FALSE(fenetre.isVisible());
    // Two calls from the first part and one here: a step back that leaves the step at 0 is not
    // tried again, or hiding would go on without end.
    EXPECT_EQ(formation.appels, 3);
    installe_formation(nullptr);
}

TEST(LabelsDessines, LabelHautPrendLaHauteurDeSonTexte) {
    label_haut label;
    label.marge = 10;
    label.Text = "une\ndeux\ntrois";
    // A height of 5 is far too small for three lines, so the label has to grow for the test to
    // pass.
    label.resize(200, 5);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    label.repaint();
    const QFontMetrics mesures(label.police());
    // The width is the label's 200 less two margins of 10 and 4 more. The rectangle is very tall,
    // so that the height found depends on the text alone.
    const int texte = mesures.boundingRect(QRect(0, 0, 176, 10000), Qt::TextWordWrap, label.Text).height();
    // The 20 is the margin of 10 above and below the text; the font's ascent is added to the
    // measured height.
    EXPECT_EQ(label.height(), mesures.ascent() + texte + 20);
}

// A word wider than a line (a path, a long file name) goes on over the next lines rather than being cut at
// the edge; a text whose words all fit is drawn as written. The long words are wider than the line by a
// good margin in every sans-serif family a desktop may prefer, the narrowest included.
TEST(LabelsDessines, UnMotPlusLargeQueLaLigneSeLitEnEntier) {
    const struct {
        const char* nom;
        QString texte;
        // Tells whether the text is expected to be drawn exactly as written.
        bool mots_qui_tiennent;
    } cas[] = {
        {"phrase",
         QStringLiteral("Une phrase ordinaire, dont chaque mot tient dans la ligne, et qui va à la "
                        "ligne entre ses mots."),
         true},
        {"chemin",
         QStringLiteral(
             "Le fichier verrou de la session serveur «\u00A0/home/utilisateur/Documents/"
             "Partages_atelier_expedition/.org.veldarix.Veldarix.veldarix_6.1_0.tmp\u00A0» n'a pas "
             "pu être créé."),
         false},
        {"nom",
         QStringLiteral("Instructions_du_client_pour_la_transcription_de_la_semaine_52_de_l_annee_2026_"
                        "version_finale_relue_et_corrigee.txt"),
         false},
    };
    // In the path, no-break spaces tie the quotation marks to it, so they belong to the same long
    // word.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        label_centre label;
        label.Bold = true;
        label.resize(381, 150);
        label.Text = c.texte;
        EXPECT_TRUE(test::montre_tout_son_texte(label));
        // Only invisible break opportunities are added, and only where a word needs them.
        EXPECT_EQ(label.texte_dessine().remove(QChar(0x200B)), c.texte);
        // Works both ways: a text with a word too wide must have received break points, and one
        // whose words fit must not have any.
        EXPECT_EQ(label.texte_dessine() == c.texte, c.mots_qui_tiennent);
    }
}

TEST(LabelsDessines, CouleursDuLienEtActionSurRelacheDedans) {
    label_lien lien;
    lien.setText("Ouvrir");
    // The width of 60 makes x = 5 a point inside the link and x = 90, used below, a point outside
    // it.
    lien.resize(60, 20);
    int actions = 0;
    QObject::connect(&lien, &label_lien::Action, [&] { ++actions; });
    EXPECT_EQ(lien.couleur(), couleur_lien_repos);
    QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(lien.couleur(), couleur_lien_presse);
    QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(lien.couleur(), couleur_lien_repos);
    QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
    // Released outside, the link returns to its resting colour without sending Action, so a press
    // can be called off by moving away.
    QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(90, 5));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(lien.couleur(), couleur_lien_repos);
}

TEST(LabelsDessines, FlecheInactiveNePrendPasLaPression) {
    fleche_gauche fleche;
    // The left arrow is the right one with another direction: the signal connected below is
    // declared in fleche_droite.
    EXPECT_EQ(fleche.direction, "left");
    fleche.resize(30, 20);
    int actions = 0;
    QObject::connect(&fleche, &fleche_droite::Action, [&] { ++actions; });
    QTest::mouseClick(&fleche, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(fleche.FrontColor, couleur_fleche_repos);
    fleche.setEnabled(false);
    QTest::mouseClick(&fleche, Qt::LeftButton);
    // The count stays at 1, the click made while the arrow was enabled.
    EXPECT_EQ(actions, 1);
}

TEST_F(PopupResolution, EnregistreEtRelitSesRangeesParLesPreferences) {
    choisit("812,8");
    popup.setObjectName("popup_resolution");
    // The dictionary is shared by the whole program; values left by another test could hide a
    // failed export.
    preferences::dictionnaire_parametres.clear();
    preferences::parametre_popup_resolution(popup, direction_parametres::exporte, "creer",
                                            contexte_parametres::init);
    // The key is the prefix, an underscore and the object name. The value lists the rows without
    // "Autre...", then the index of the chosen one counted from 0: "812,8" is the seventh row,
    // hence 6.
    EXPECT_EQ(preferences::dictionnaire_parametres["creer_popup_resolution"],
              "200;204;300;360;600;800;812,8;1200;1219,2;1270;1800;2400;2540;3600;6");

    popup_resolution relu;
    // The same object name is needed for the import to find the key written above.
    relu.setObjectName("popup_resolution");
    // A single row, unlike the saved ones, so that the list found afterwards must come from the
    // preferences.
    relu.addItem("300");
    relu.ouvrir();
    int changements_relu = 0;
    QObject::connect(&relu, &popup_resolution::Change, [&] { ++changements_relu; });
    preferences::parametre_popup_resolution(relu, direction_parametres::importe, "creer",
                                            contexte_parametres::init);
    EXPECT_EQ(relu.resolutions(), resolutions_de_depart);
    EXPECT_EQ(relu.itemText(relu.count() - 1), "Autre...");
    EXPECT_EQ(relu.currentText(), "812,8");
    EXPECT_DOUBLE_EQ(relu.valeur, 812.8);
    EXPECT_EQ(changements_relu, 1); // the rows came in silently; the selection is one change
}

TEST(ChampsEtPreferences, LeChampEnregistreSonTexteSousSonNom) {
    textfield_saisie champ;
    champ.setObjectName("tf_gauche");
    // The trailing space is meant: it has to survive both the export and the import.
    champ.setText("Lot ");
    preferences::dictionnaire_parametres.clear();
    preferences::parametre_textfield(champ, direction_parametres::exporte, "creer", "");
    EXPECT_EQ(preferences::dictionnaire_parametres["creer_tf_gauche"], "Lot ");
    // Emptied first, so that the text found at the end has been read back from the dictionary.
    champ.clear();
    preferences::parametre_textfield(champ, direction_parametres::importe, "creer", "");
    EXPECT_EQ(champ.text(), "Lot ");
}

namespace {
class note_factice : public interface_note {
  public:
    void montre(const QString&, std::int64_t) override {}
    void suit_le_curseur() override { ++suivis; }
    void fermer() override { ++fermetures; }
    int suivis = 0;
    int fermetures = 0;
};

// Counts the two calls apart, because the placing test expects the windows to be brought forward
// without being reactivated.
class application_factice : public interface_application {
  public:
    QWidget* w_affichee() const override { return fenetre; }
    void reactive_toutes_fenetres() override { ++reactivations; }
    void ramene_toutes_fenetres() override { ++ramenees; }
    QWidget* fenetre = nullptr;
    int reactivations = 0;
    int ramenees = 0;
};
} // namespace

TEST(LabelsDessines, LaNoteSuitLeCurseurEtSeFermeSurUnRelacheDedans) {
    note_factice note;
    // The label holds on to the note given here, which is declared first and so is destroyed after
    // it.
    label_post_it lien(note);
    lien.setText("Pourquoi ?");
    lien.resize(80, 20);
    QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand to carry the left button as still held during the move. At x = 200 it is well
    // outside the 80 pixels of the label, and the note follows all the same.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(200, 5), QPointF(200, 5), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(&lien, &deplacement);
    EXPECT_EQ(note.suivis, 1);
    QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(note.fermetures, 0); // released outside: the note stays
    QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
    // A few pixels of movement between press and release do not matter as long as the release is
    // inside the label.
    QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(note.fermetures, 1);
}

TEST(SecondairePositionner, CentreSurLaFenetreAfficheeApresLAvoirRamenee) {
    QWidget principale;
    principale.setGeometry(100, 50, 600, 400);
    principale.show();
    application_factice application;
    application.fenetre = &principale;
    // Gives the window under test its reference window; removed at the end, since the application
    // object is local to this test.
    installe_application(&application);
    w_secondaire fenetre;
    fenetre.resize(480, 282);
    fenetre.positionner(1);
    // Brought forward, the keyboard left where it is: the window placed takes it as it shows.
    EXPECT_EQ(application.ramenees, 1);
    EXPECT_EQ(application.reactivations, 0);
    // Taken with the window's frame, as both expected positions are reckoned from its outer edge
    // and not from its contents.
    const QRect cadre = principale.frameGeometry();
    EXPECT_EQ(fenetre.pos(), position_secondaire(1, cadre, fenetre.frameGeometry().size(), QRect()));
    fenetre.positionner(2);
    // In this mode the window is not centred but shifted by 21 pixels right and down from the
    // corner of the main one.
    EXPECT_EQ(fenetre.pos(), cadre.topLeft() + QPoint(21, 21));
    installe_application(nullptr);
}
