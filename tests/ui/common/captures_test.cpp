// Writes a picture of every dialog variant and control into the build tree (captures/), to be looked
// at as a user would: French texts whole, nothing cut.
#include "outils_test.hpp"
#include "tests/support/captures.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/icone_produit.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/common/w_alerte.hpp"

#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace veldarix;
using veldarix::test::chemin_capture;
using veldarix::test::quand_visible;

namespace {

// Renders the widget with its children and writes the picture under the path chemin_capture gives
// for nom. A path that cannot be written makes save() return false rather than throw, so callers
// have to check the result.
bool enregistre(QWidget& widget, const QString& nom) {
    return widget.grab().save(chemin_capture(nom));
}

// Shows one operation of the alert dialog, saves its picture, then closes it with Escape.
template <class Operation> void capture_alerte(const QString& nom, Operation operation) {
    w_alerte& alerte = w_alerte::instance();
    bool enregistree = false;
    // The callback has to be in place before operation() is called: the dialog is pictured and
    // closed from inside that call, and the expectation below runs once it has returned.
    quand_visible r(alerte, [&] {
        // Runs the event loop for 20 ms, so that pending layout and paint events are handled
        // before the picture is taken.
        QTest::qWait(20);
        enregistree = enregistre(alerte, nom);
        QTest::keyClick(&alerte, Qt::Key_Escape);
    });
    operation(alerte);
    // The flag starts at false, so this fails when the file is not written and also when the
    // callback did not run.
    EXPECT_TRUE(enregistree) << nom.toStdString();
}

// Twelve rows, the blank one included, with \r as line end. The three variants meant for long
// texts share it, so their pictures can be compared.
const QString texte_long =
    "Le fichier « commandes.csv » contient 12 lignes dont la colonne choisie est vide.\r"
    "Ces lignes seront transcrites comme des lignes d'erreur, avec le message « Donnée vide ».\r\r"
    "Ligne 4 : la donnée « 12345 » n'a pas la longueur attendue par le code EAN 13 (12 ou 13 chiffres).\r"
    "Ligne 9 : le caractère « é » n'est pas accepté par le code 39.\r"
    "Ligne 15 : la clé de contrôle ne correspond pas aux données.\r"
    "Ligne 21 : la donnée est vide.\r"
    "Ligne 22 : la donnée est vide.\r"
    "Ligne 30 : la donnée « ABC » ne contient pas que des chiffres.\r"
    "Ligne 31 : la donnée « 0 » est trop courte.\r"
    "Ligne 40 : la donnée est vide.\r"
    "Vous pouvez corriger le fichier puis relancer la transcription.";

} // namespace

// Each capture_alerte call pictures one variant and closes the dialog before the next one. The
// first argument names the picture, so a name used twice would overwrite the earlier file.
TEST(Captures, VariantesDuDialogue) {
    capture_alerte("message", [](w_alerte& a) {
        a.message("La police « C128T24A » a été installée dans le dossier des polices de l'utilisateur.\r\r"
                  "Elle est disponible pour tous vos logiciels.",
                  "capture_install_font");
    });
    // The same operation as above, called without its last argument.
    capture_alerte("message_sans_clef", [](w_alerte& a) {
        a.message("Erreur, saisissez un nombre entier ou décimal compris entre 72 et 3600 !");
    });
    capture_alerte("ok_annuler", [](w_alerte& a) {
        a.proposition_ok_annuler("Le fichier « résultat.txt » existe déjà.\r\rVoulez-vous le remplacer ?",
                                 false);
    });
    capture_alerte("oui_non",
                   [](w_alerte& a) { a.proposition_oui_non("Voulez-vous quitter Veldarix ?", false); });
    capture_alerte("multi_boutons", [](w_alerte& a) {
        a.proposition_multi_boutons(
            "La police nécessaire à ce code n'est pas installée.\r\rQue souhaitez-vous faire ?", "Installer",
            "Ne pas installer", "Annuler", "capture_police");
    });
    capture_alerte("annuler_poursuivre", [](w_alerte& a) {
        a.proposition_multi_boutons(
            "La ligne 1542 du fichier dépasse 10 000 caractères.\r\rVoulez-vous poursuivre la lecture ?",
            "Annuler", "Poursuivre", "");
    });
    capture_alerte("multi_boutons_long",
                   [](w_alerte& a) { a.proposition_multi_boutons_long(texte_long, "OK", "Annuler", ""); });
    // The title holds a \r of its own, so the picture shows a heading on two lines.
    capture_alerte("multi_boutons_titre", [](w_alerte& a) {
        a.proposition_multi_boutons_titre("Transcription terminée\rsans erreur",
                                          "2 500 lignes transcrites en 1,2 seconde.\r\rLe fichier obtenu est "
                                          "« commandes_transcrites.csv ».",
                                          "OK", "", "");
    });
    capture_alerte("message_long", [](w_alerte& a) { a.message_long(texte_long); });
    capture_alerte("montre_texte", [](w_alerte& a) {
        a.montre_texte("Ligne de commande reçue :",
                       "veldarix -f P0810 \"ABC123\" -o /home/utilisateur/Documents/sortie.txt\rU8 10");
    });
    capture_alerte("bouton_lien", [](w_alerte& a) {
        a.proposition_bouton_lien("La transcription est terminée.\r\r2 500 lignes ont été écrites dans "
                                  "« commandes_transcrites.csv ».",
                                  "OK", "Ouvrir le dossier du fichier obtenu");
    });
    capture_alerte("2boutons_lien", [](w_alerte& a) {
        a.proposition_2boutons_lien("Les polices ont été enregistrées.", "OK", "Annuler",
                                    "Ouvrir le dossier d'enregistrement");
    });
    capture_alerte("bouton_2liens", [](w_alerte& a) {
        a.proposition_bouton_2liens("L'installation des polices semble endommagée.", "Annuler",
                                    "Page de téléchargement", "Aide");
    });
    capture_alerte("long_bouton_lien", [](w_alerte& a) {
        a.proposition_long_bouton_lien(texte_long, "OK", "Ouvrir le dossier du fichier obtenu");
    });
    capture_alerte("menu_bouton", [](w_alerte& a) {
        a.proposition_menu_bouton(
            "La police « C39T36R » nécessaire à ce code n'est pas installée.", "Installer",
            {"Dans le dossier des polices de l'utilisateur", "Dans le dossier des polices de l'ordinateur"},
            "Annuler", "capture_w_sortie_police");
    });
    capture_alerte("menu_lien", [](w_alerte& a) {
        a.proposition_menu_lien(
            "Comment voulez-vous obtenir le chemin de l'exécutable ?", "Obtenir un ou plusieurs chemins...",
            {"Chemin de l'exécutable", "Chemin du dossier serveur"}, "Ouvrir le dossier serveur");
    });
    capture_alerte("menu", [](w_alerte& a) {
        a.proposition_menu("Choisissez une résolution :", "Résolution", {"300", "600"});
    });
    capture_alerte("saisie_monoligne", [](w_alerte& a) {
        // The field is pictured with an initial text that has an accent and an apostrophe, not
        // empty.
        QString nom = "Étiquettes d'expédition";
        a.saisie_texte_monoligne("Saisissez le nom du fichier à créer :", nom);
    });
    capture_alerte("saisie_multilignes", [](w_alerte& a) {
        // Lines are separated by \n here, whereas the messages given to the dialog use \r.
        QString cellule = "Première ligne\nSeconde ligne";
        a.saisie_texte_multilignes("Modifiez le contenu de la cellule :", cellule);
    });

    // The open menu of the menu button, as the user sees it after pressing it.
    w_alerte& alerte = w_alerte::instance();
    bool menu_capture = false;
    quand_visible r(alerte, [&] {
        // The menu is fetched inside the callback, while the call at the end of this test is in
        // progress, so that it is the one with that call's three entries.
        QMenu* menu = alerte.bt_menu()->menu();
        // popup() returns at once, where exec() would hold the callback until the menu closed. The
        // button's geometry is relative to its parent, hence the mapping through the dialog to get
        // a screen position just under the button.
        menu->popup(alerte.mapToGlobal(alerte.bt_menu()->geometry().bottomLeft()));
        QTest::qWait(20);
        // An open menu is a window of its own and would not appear in a picture of the dialog, so
        // the menu itself is grabbed.
        menu_capture = enregistre(*menu, "menu_ouvert");
        // The menu is put away first, so that it does not stay open over a dialog that Escape has
        // closed.
        menu->hide();
        QTest::keyClick(&alerte, Qt::Key_Escape);
    });
    // This call opens the dialog and so triggers the callback prepared above. It has one entry
    // more than the menu_bouton variant.
    alerte.proposition_menu_bouton("La police est absente.", "Installer",
                                   {"Dans le dossier des polices de l'utilisateur",
                                    "Dans le dossier des polices de l'ordinateur",
                                    "Enregistrer les fichiers de police..."},
                                   "Annuler");
    EXPECT_TRUE(menu_capture);
}

// Builds one window with a sample of the controls in a column, then pictures it whole. The widgets
// are created with new and not deleted here: the layout gives them to fenetre, which destroys them
// at the end of the test.
TEST(Captures, Controles) {
    QWidget fenetre;
    fenetre.setAutoFillBackground(true);
    QPalette fond = fenetre.palette();
    // The same grey is given to the arrows' BackColor below, so that they blend into the window.
    fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
    fenetre.setPalette(fond);
    auto* colonne = new QVBoxLayout(&fenetre);

    auto* icone = new QLabel;
    icone->setPixmap(QPixmap::fromImage(icone_produit(64)));
    colonne->addWidget(icone);

    jauge_thread* jauge = new jauge_thread;
    jauge->definir_jauge_visible(true);
    // Sets the value that the last expectation of this test reads back as "37" from the gauge's
    // label.
    jauge->sur_timer(37);
    jauge->setFixedSize(255, 20);
    colonne->addWidget(jauge);

    auto* champ = new textfield_saisie;
    champ->setText("Donnée : 3 760 123 456 789");
    colonne->addWidget(champ);
    auto* entier = new textfield_entier_positif;
    entier->setText("1250");
    colonne->addWidget(entier);
    auto* reel = new textfield_reel_positif;
    reel->setText("812,8");
    colonne->addWidget(reel);
    auto* zone = new textarea_saisie;
    zone->setPlainText("Première ligne\nSeconde ligne");
    // A fixed height keeps the text area from taking the free space of the column.
    zone->setFixedHeight(60);
    colonne->addWidget(zone);

    auto* popup = new popup_resolution;
    popup->addItems(resolutions_de_depart);
    // Index 2 is the third row. It is chosen before ouvrir(), the same order as in the fixture of
    // the pop-up's own tests.
    popup->setCurrentIndex(2);
    popup->ouvrir();
    colonne->addWidget(popup);

    auto* ligne = new QHBoxLayout;
    auto* gauche = new fleche_gauche;
    auto* droite = new fleche_droite;
    // The list needs one element type, so the left arrow is cast to its base class fleche_droite;
    // the loop then treats both arrows alike.
    for (fleche_droite* fleche : {static_cast<fleche_droite*>(gauche), droite}) {
        fleche->BackColor = QColor(0xF1, 0xF1, 0xF1);
        fleche->setFixedSize(30, 20);
        ligne->addWidget(fleche);
    }
    auto* lien = new label_lien;
    lien->setText("Ouvrir le dossier du fichier obtenu");
    ligne->addWidget(lien);
    colonne->addLayout(ligne);

    const QString exemple = "Texte d'exemple sur deux lignes\rdessiné par le programme";
    // The cast to label_centre gives the three labels one type. They get the same text, font,
    // colour and size, so the differences left in the picture come from their classes.
    for (label_centre* label : {new label_centre, static_cast<label_centre*>(new label_bas),
                                static_cast<label_centre*>(new label_haut)}) {
        label->Text = exemple;
        label->Bold = true;
        label->TextColor = QColor(0x8C, 0x07, 0x36);
        label->setFixedSize(320, 70);
        label->setAutoFillBackground(true);
        QPalette blanc = label->palette();
        blanc.setColor(QPalette::Window, Qt::white);
        // A white ground on the grey window shows where each label's rectangle ends, and so how
        // the text is placed inside it.
        label->setPalette(blanc);
        colonne->addWidget(label);
    }
    fenetre.resize(360, 560);
    fenetre.show();
    // Stops the test if the window does not appear, since a picture of it would then prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QTest::qWait(20);
    EXPECT_TRUE(enregistre(fenetre, "controles"));
    // The icon is saved a second time by itself, straight from its image, so it can be judged
    // without the window around it.
    EXPECT_TRUE(icone_produit(64).save(chemin_capture("icone_64")));
    EXPECT_EQ(jauge->label_jauge()->text(), "37");
}
