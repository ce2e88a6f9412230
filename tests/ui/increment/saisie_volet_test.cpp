// The pane of incremented barcodes at rest and as the user types: its controls and their limits, the first
// and last data to code, the output menus and their rules, its settings, the update words, the lock it
// shares with the other panes, its walkthrough and links.
#include "foundation/preferences_dictionnaire.hpp"
#include "tests/support/resume_objectif.hpp"
#include "ui/common/liste_ouverte.hpp"
#include "ui/increment/jobs/formation_creer_fichier.hpp"
#include "ui/increment/outils_creation.hpp"

#include <QApplication>
#include <QLabel>
#include <QMenu>

using namespace veldarix;
using namespace Qt::StringLiterals;

class SaisieVolet : public test::VoletCreation {};

TEST_F(SaisieVolet, EtatInitial) {
    const std::pair<const char*, QString> initiaux[] = {{"popup_delimiteur_final", "tabulation (*.txt)"},
                                                        {"popup_codage_final", "Mac Roman"},
                                                        {"popup_fin_ligne", "MacOS X / Unix (ascii 10)"},
                                                        {"popup_guillemets", "jamais"}};
    for (const auto& [popup, texte] : initiaux)
        EXPECT_EQ(controle<QComboBox>(popup)->currentText(), texte) << popup;
    EXPECT_EQ(controle<QComboBox>("popup_guillemets")->count(), 3);
    for (const char* champ : {"tf_gauche", "tf_variable", "tf_droite", "tf_increment", "tf_nb_lignes",
                              "tf_tout_premier", "tf_tout_dernier", "tf_colonnes_a_ajouter"})
        EXPECT_TRUE(texte(champ).isEmpty()) << champ;
    for (const char* champ : {"tf_tout_premier", "tf_tout_dernier", "tf_colonnes_a_ajouter"}) {
        EXPECT_TRUE(controle<QLineEdit>(champ)->isReadOnly()) << champ;
        EXPECT_EQ(controle(champ)->focusPolicy(), Qt::NoFocus) << champ;
    }
    EXPECT_FALSE(controle<QAbstractButton>("cb_arret_sur_erreur")->isChecked());
    EXPECT_FALSE(controle<QAbstractButton>("cb_memoriser_derniere_valeur")->isChecked());
    EXPECT_EQ(volet->stade(), enum_stade_creer::inactif);
    EXPECT_TRUE(volet->interface_active());
    EXPECT_FALSE(controle("bt_annuler")->isEnabled());
    EXPECT_FALSE(volet->jt_creer().isVisible());
    EXPECT_EQ(controle<QLabel>("label_objectif")->text(),
              u"Codage Code 39\nCaractère de contrôle ajouté\nFins de ligne : syntaxe spéciale §13 et §10"_s);
    test::enregistre(principale->w, "volet_au_repos");
}

// The data to code follow the typing; the number fields keep to their digits.
TEST_F(SaisieVolet, DonneesACoderALaSaisie) {
    tape("tf_gauche", "A");
    tape("tf_variable", "007");
    tape("tf_droite", "Z");
    EXPECT_EQ(texte("tf_tout_premier"), "A007Z");
    EXPECT_EQ(texte("tf_tout_dernier"), "");
    tape("tf_increment", "5");
    EXPECT_EQ(texte("tf_tout_dernier"), "");
    tape("tf_nb_lignes", "3");
    EXPECT_EQ(texte("tf_tout_dernier"), "A017Z");
    tape("tf_nb_lignes", "1");
    EXPECT_EQ(texte("tf_tout_dernier"), "A007Z");
    // More digits than typed: the line grows, nothing is cut.
    tape("tf_gauche", "");
    tape("tf_droite", "");
    tape("tf_variable", "9");
    tape("tf_increment", "1");
    tape("tf_nb_lignes", "3");
    EXPECT_EQ(texte("tf_tout_dernier"), "11");
    tape("tf_increment", "0");
    EXPECT_EQ(texte("tf_tout_premier"), "9");
    EXPECT_EQ(texte("tf_tout_dernier"), "");

    // Limits: 9, 3 and 7 digits, each refusal beeps and keeps the text.
    tape("tf_variable", "1234567890");
    EXPECT_EQ(texte("tf_variable"), "123456789");
    tape("tf_increment", "1234");
    EXPECT_EQ(texte("tf_increment"), "123");
    tape("tf_nb_lignes", "12345678");
    EXPECT_EQ(texte("tf_nb_lignes"), "1234567");
    EXPECT_EQ(bips, 3);
    // A letter brings the alert and the text back; emptying the field brings its digits back.
    tape("tf_increment", "7");
    QTest::keyClick(controle("tf_increment"), Qt::Key_X);
    EXPECT_EQ(texte("tf_increment"), "7");
    EXPECT_TRUE(test::attend([this] { return !alertes.vues.empty(); }));
    EXPECT_EQ(alertes.vues.back().texte, u"Ce champ n'accepte que des chiffres\u00A0!"_s);
    efface("tf_nb_lignes");
    EXPECT_EQ(texte("tf_nb_lignes"), "1234567");
    // The constants take any character on one line.
    tape("tf_gauche", "a b;c");
    EXPECT_EQ(texte("tf_tout_premier"), "a b;c123456789");
    test::enregistre(principale->w, "volet_saisi");
}

// The encoding moves a line end it cannot hold; the line-end menu offers only those it can.
TEST_F(SaisieVolet, FinDeLigneSelonLeCodage) {
    choisit("popup_codage_final", "Unicode UTF-8");
    choisit_fin_ligne("Windows (ascii 13 ascii 10)");
    choisit("popup_codage_final", "Mac Roman");
    EXPECT_EQ(controle<QComboBox>("popup_fin_ligne")->currentText(), "MacOS X / Unix (ascii 10)");
    choisit_fin_ligne("MacOS 9 (ascii 13)");
    choisit("popup_codage_final", "Windows Latin 1");
    EXPECT_EQ(controle<QComboBox>("popup_fin_ligne")->currentText(), "Windows (ascii 13 ascii 10)");
    // The menu offers the five line ends, only CR LF enabled and ticked; dismissed, it changes nothing.
    QList<bool> actives;
    QList<bool> coches;
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        minuterie.stop();
        for (const QAction* a : menu->actions()) {
            actives << a->isEnabled();
            coches << a->isChecked();
        }
        menu->close();
    });
    minuterie.start();
    QTest::mouseClick(controle("popup_fin_ligne"), Qt::LeftButton);
    EXPECT_EQ(actives, (QList<bool>{false, false, true, false, false}));
    EXPECT_EQ(coches, (QList<bool>{false, false, true, false, false}));
    EXPECT_EQ(controle<QComboBox>("popup_fin_ligne")->currentText(), "Windows (ascii 13 ascii 10)");
    choisit("popup_guillemets", u"toujours"_s);
    colonnes(true, false, true);
    EXPECT_EQ(texte("tf_colonnes_a_ajouter"), u"caractère de contrôle  |  légende"_s);
}

// The fourteen settings go out and come back, under "creer_fichier"; a restored pair of encoding and line
// end that the encoding cannot hold is put right; a restore brings the data to code.
TEST_F(SaisieVolet, Reglages) {
    tape("tf_gauche", "LOT-");
    tape("tf_variable", "0098");
    tape("tf_droite", "-B");
    tape("tf_increment", "2");
    tape("tf_nb_lignes", "10");
    coche("cb_arret_sur_erreur", true);
    coche("cb_memoriser_derniere_valeur", true);
    choisit("popup_delimiteur_final", u"barre verticale (*.txt)"_s);
    choisit("popup_codage_final", "Unicode UTF-16");
    choisit_fin_ligne("Unicode (U+2029) fin de paragraphe");
    choisit("popup_guillemets", u"si nécessaire"_s);
    colonnes(false, true, true);
    preferences::dictionnaire_parametres.clear();
    volet->import_export_parametres(contexte_parametres::etat, direction_parametres::exporte);
    const std::map<QString, QString> attendu = {
        {"creer_fichier_tf_gauche", "LOT-"},       {"creer_fichier_tf_variable", "0098"},
        {"creer_fichier_tf_droite", "-B"},         {"creer_fichier_tf_increment", "2"},
        {"creer_fichier_tf_nb_lignes", "10"},      {"creer_fichier_popup_delimiteur_final", "3"},
        {"creer_fichier_popup_codage_final", "4"}, {"creer_fichier_popup_fin_ligne", "4"},
        {"creer_fichier_popup_guillemets", "1"},
    };
    const auto& d = preferences::dictionnaire_parametres;
    for (const auto& [clef, valeur] : attendu) {
        ASSERT_TRUE(d.contains(clef)) << clef.toStdString();
        EXPECT_EQ(d.at(clef), valeur) << clef.toStdString();
    }
    EXPECT_EQ(d.size(), 14u);
    const auto sauvegarde = d;

    // A new start: the settings come back whole, the data to code with them.
    ouvre_fenetre();
    preferences::dictionnaire_parametres = sauvegarde;
    volet->import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_EQ(texte("tf_tout_premier"), "LOT-0098-B");
    EXPECT_EQ(texte("tf_tout_dernier"), "LOT-0116-B");
    EXPECT_TRUE(controle<QAbstractButton>("cb_memoriser_derniere_valeur")->isChecked());
    EXPECT_EQ(controle<QComboBox>("popup_fin_ligne")->currentText(), "Unicode (U+2029) fin de paragraphe");
    preferences::dictionnaire_parametres.clear();
    volet->import_export_parametres(contexte_parametres::etat, direction_parametres::exporte);
    EXPECT_EQ(preferences::dictionnaire_parametres, sauvegarde);

    // An edited file: non-digits dropped, Windows Latin 1 with U+2028 gives CR LF, a missing column key
    // gives false, a missing field key leaves the field.
    preferences::dictionnaire_parametres = {{"creer_fichier_tf_variable", "12a3"},
                                            {"creer_fichier_popup_codage_final", "1"},
                                            {"creer_fichier_popup_fin_ligne", "3"}};
    volet->import_export_parametres(contexte_parametres::etat, direction_parametres::importe);
    EXPECT_EQ(texte("tf_variable"), "123");
    EXPECT_EQ(texte("tf_gauche"), "LOT-");
    EXPECT_EQ(controle<QComboBox>("popup_fin_ligne")->currentText(), "Windows (ascii 13 ascii 10)");
    EXPECT_EQ(volet->colonnes_choisies(), (csp_partage_deux::colonnes{}));
    preferences::dictionnaire_parametres.clear();
}

// The update words: the objective and the columns summary follow the symbology; "saisie" alone rebuilds
// the data to code; other words change nothing.
TEST_F(SaisieVolet, MotsDeMiseAJour) {
    colonnes(true, true, false);
    csp_partage_deux::detail_reel = false; // the new symbology has no data-really-coded column
    volet->maj_depuis(mot_maj::codage);
    EXPECT_EQ(texte("tf_colonnes_a_ajouter"), u"caractère de contrôle"_s);
    EXPECT_TRUE(volet->colonnes_choisies().reel);
    controle<QLineEdit>("tf_tout_premier")->setText("x");
    for (mot_maj mot : {mot_maj::police, mot_maj::formation, mot_maj::quit, mot_maj::page})
        volet->maj_depuis(mot);
    EXPECT_EQ(texte("tf_tout_premier"), "x");
    volet->maj_depuis(mot_maj::saisie);
    EXPECT_EQ(texte("tf_tout_premier"), "");
}

// Locking one file pane locks the other (its "Annuler" stays disabled), the chooser and the options, once.
TEST_F(SaisieVolet, VerrouDesVoletsFichiers) {
    auto* autre = principale->w.page_de<csp_trans_fichier>(shell::contenu::trans_fichier);
    ASSERT_NE(autre, nullptr);
    volet->definir_interface_active(false);
    for (const char* nom :
         {"tf_gauche", "tf_variable", "tf_droite", "tf_increment", "tf_nb_lignes",
          "cb_memoriser_derniere_valeur", "cb_arret_sur_erreur", "popup_delimiteur_final",
          "popup_codage_final", "popup_fin_ligne", "popup_guillemets", "bt_colonnes_a_ajouter", "bt_creer"})
        EXPECT_FALSE(controle(nom)->isEnabled()) << nom;
    EXPECT_TRUE(controle("bt_annuler")->isEnabled());
    EXPECT_TRUE(controle("bt_enregistrer_restaurer")->isHidden());
    EXPECT_TRUE(controle("bt_aide")->isEnabled());
    EXPECT_FALSE(autre->interface_active());
    EXPECT_FALSE(autre->findChild<QWidget*>("bt_annuler")->isEnabled());
    volet->definir_interface_active(false);
    EXPECT_EQ(verrous_codage, std::vector<bool>{false});
    EXPECT_EQ(verrous_options, std::vector<bool>{false});
    volet->definir_interface_active(true);
    EXPECT_TRUE(autre->interface_active());
    EXPECT_FALSE(controle("bt_annuler")->isEnabled());

    // From the other side.
    autre->definir_interface_active(false);
    EXPECT_FALSE(volet->interface_active());
    EXPECT_FALSE(controle("bt_annuler")->isEnabled());
    autre->definir_interface_active(true);
    EXPECT_TRUE(volet->interface_active());
    EXPECT_EQ(verrous_codage, (std::vector<bool>{false, true, false, true}));
    // No job: the quit asks nothing.
    EXPECT_TRUE(volet->quitter());
    EXPECT_TRUE(alertes.vues.empty());
}

// The walkthrough stops at the page and at each of its 23 controls; the links lead to contents 0 and 1.
TEST_F(SaisieVolet, AutoformationEtLiens) {
    EXPECT_EQ(volet->nombre_etapes(), 24);
    const QStringList& messages = volet->messages_formation();
    ASSERT_EQ(messages.size(), 24);
    EXPECT_EQ(messages[0], formation_creer_fichier::message_page());
    EXPECT_TRUE(messages[0].contains(u"soit vierge\u00A0;\r- une partie centrale"_s));
    EXPECT_EQ(messages[1], u"Cette zone détaille les objectifs qui seront respectés par les nouvelles "
                           u"transcriptions\u00A0:\r- codage\u00A0;\r- options de transcription."_s);
    EXPECT_TRUE(messages[23].startsWith(u"Ce bouton permet de visualiser ou de masquer"_s));
    EXPECT_EQ(messages[22].count(u'\u00A0'), 8);
    for (const QString& m : messages)
        EXPECT_FALSE(m.isEmpty());
    // Each stop shows its control.
    volet->maj_formation(QString());
    for (int i = 1; i < 24; ++i) {
        volet->maj_formation("+");
        EXPECT_EQ(volet->stade_formation(), i);
        if (i == 6)
            test::enregistre(principale->w, "autoformation_variable");
    }
    QTest::mouseClick(controle("lien_objectif_options"), Qt::LeftButton);
    EXPECT_EQ(principale->w.contenu_courant, shell::contenu::objectif_options);
    principale->w.montrer(shell::contenu::creer_fichier, 0);
    QTest::mouseClick(controle("lien_objectif_codage"), Qt::LeftButton);
    EXPECT_EQ(principale->w.contenu_courant, shell::contenu::objectif_codage);
}

// Return and Enter go to the control that takes them: an open list picks its row and closes; "Créer un
// fichier" is not pushed.
TEST_F(SaisieVolet, EntreeVaAuControleQuiLaPrend) {
    test::entree_choisit_dans_chaque_liste({controle<QComboBox>("popup_delimiteur_final"),
                                            controle<QComboBox>("popup_codage_final"),
                                            controle<QComboBox>("popup_guillemets")});
    EXPECT_EQ(demandes_enregistrement, 0);
    EXPECT_EQ(alertes.textes(), QStringList());
}

// The longest summary shows whole, and the walkthrough's frame around it stays off the group below.
TEST_F(SaisieVolet, ResumeDeQuatreLignes) {
    auto* options = principale->w.page_de<test::volet_options_essai>(shell::contenu::objectif_options);
    ASSERT_NE(options, nullptr);
    essais::verifie_resume_objectif(
        *volet, [options] { options->resume_syntaxe = essais::resume_quatre_lignes; }, "gb_premiere_ligne");
    test::enregistre(principale->w, "autoformation_objectif");
}
