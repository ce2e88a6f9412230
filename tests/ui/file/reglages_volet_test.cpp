// The pane's option menus and their rules, its settings in the preferences and state files, its refresh
// on update words, its walkthrough and context help, and its look at rest.
#include "foundation/preferences_dictionnaire.hpp"
#include "outils_fichier.hpp"
#include "tests/support/impression_qt.hpp"
#include "tests/support/resume_objectif.hpp"
#include "ui/common/liste_ouverte.hpp"
#include "ui/common/texte_des_popups.hpp"
#include "ui/file/jobs/formation_trans_fichier.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

#include <QApplication>
#include <QLabel>
#include <QMenu>

using namespace veldarix;
using namespace Qt::StringLiterals;

namespace {

// The captions, enabled states and ticks of the pop-up menu that ouvre opens, which is then dismissed.
struct menu_vu {
    QStringList lignes;
    QList<bool> actives;
    QList<bool> coches;
};
menu_vu regarde_menu(const std::function<void()>& ouvre) {
    menu_vu vu;
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        minuterie.stop();
        for (const QAction* a : menu->actions()) {
            vu.lignes << a->text();
            vu.actives << a->isEnabled();
            vu.coches << a->isChecked();
        }
        menu->close();
    });
    minuterie.start();
    ouvre();
    return vu;
}

} // namespace

class ReglagesVolet : public test::VoletFichier {};

TEST_F(ReglagesVolet, EtatInitialEtNumeroDeColonne) {
    const std::pair<const char*, QString> initiaux[] = {{"popup_delimiteur_origine", "sans, mono-colonne"},
                                                        {"popup_codage_origine", "Mac Roman"},
                                                        {"popup_transcription", "ajouter une colonne"},
                                                        {"popup_delimiteur_final", "tabulation (*.txt)"},
                                                        {"popup_codage_final", "Mac Roman"},
                                                        {"popup_fin_ligne", "MacOS X / Unix (ascii 10)"},
                                                        {"popup_guillemets", "jamais"}};
    for (const auto& [popup, texte] : initiaux)
        EXPECT_EQ(controle<QComboBox>(popup)->currentText(), texte) << popup;
    auto* numero = controle<QLineEdit>("tf_numero_colonne");
    EXPECT_FALSE(numero->isEnabled());
    EXPECT_FALSE(controle("bt_annuler")->isEnabled());
    EXPECT_FALSE(volet->jt_transcrire().isVisible());
    EXPECT_EQ(controle<QLabel>("label_objectif")->text(),
              u"Codage Code 39\nCaractère de contrôle ajouté\nFins de "
              u"ligne : caractère ascii ou syntaxe spéciale §13 et §10"_s);
    test::enregistre(principale->w, "volet_au_repos");
    // Return pushes "Transcrire un fichier" (here: the open dialog, cancelled); Escape does nothing while
    // "Annuler" is disabled.
    auto* apercu = controle("cb_previsualiser");
    apercu->setFocus();
    QTest::keyClick(apercu, Qt::Key_Escape);
    EXPECT_EQ(demandes_lecture, 0);
    QTest::keyClick(apercu, Qt::Key_Return);
    EXPECT_EQ(demandes_lecture, 1);

    choisit("popup_delimiteur_origine", u"virgule (*.csv)"_s);
    EXPECT_TRUE(numero->isEnabled());
    tape_colonne("123");
    QTest::keyClick(numero, Qt::Key_4); // a fourth digit is refused
    EXPECT_EQ(numero->text(), "123");
    choisit("popup_delimiteur_origine", u"sans, mono-colonne"_s);
    EXPECT_EQ(numero->text(), QString());
    EXPECT_FALSE(numero->isEnabled());
    choisit("popup_delimiteur_origine", u"virgule (*.csv)"_s);
    EXPECT_TRUE(numero->isEnabled());
    EXPECT_EQ(numero->text(), QString());
}

// Return and Enter go to the control that takes them: an open list picks its row and closes. Only a key
// that the focused control leaves pushes "Transcrire un fichier", such as Return once the column number
// is typed (here: the open dialog, cancelled).
TEST_F(ReglagesVolet, EntreeVaAuControleQuiLaPrend) {
    test::entree_choisit_dans_chaque_liste(
        {controle<QComboBox>("popup_delimiteur_origine"), controle<QComboBox>("popup_codage_origine"),
         controle<QComboBox>("popup_transcription"), controle<QComboBox>("popup_delimiteur_final"),
         controle<QComboBox>("popup_codage_final"), controle<QComboBox>("popup_guillemets")});
    EXPECT_EQ(demandes_lecture, 0);
    EXPECT_EQ(alertes.textes(), QStringList());

    choisit("popup_delimiteur_origine", u"virgule (*.csv)"_s);
    tape_colonne("2");
    QTest::keyClick(controle("tf_numero_colonne"), Qt::Key_Return);
    EXPECT_EQ(demandes_lecture, 1);
    EXPECT_EQ(alertes.textes(), QStringList());
}

// The menus with room beside them show each of their rows whole, and the control after each stays clear
// of it (the text of a right-aligned caption ends at its right edge).
TEST_F(ReglagesVolet, LesMenusMontrentChaqueLigneEntiere) {
    const std::pair<const char*, const char*> menus[] = {{"popup_transcription", "cb_erreur_sur_vierge"},
                                                         {"popup_delimiteur_final", "label_codage_final"},
                                                         {"popup_fin_ligne", "label_guillemets"}};
    for (const auto& [nom, voisin] : menus) {
        const auto* popup = controle<QComboBox>(nom);
        EXPECT_EQ(test::lignes_coupees(*popup).toStdString(), "") << nom;
        const QWidget* suivant = controle(voisin);
        int debut = suivant->x();
        if (const auto* legende = qobject_cast<const QLabel*>(suivant))
            debut =
                legende->geometry().right() + 1 - legende->fontMetrics().horizontalAdvance(legende->text());
        EXPECT_GT(debut, popup->geometry().right() + 2) << nom;
    }
}

// The line end follows the output encoding, and the line-end menu offers only what the encoding can hold.
TEST_F(ReglagesVolet, FinsDeLigneSelonLeCodage) {
    auto* fin = controle<QComboBox>("popup_fin_ligne");
    const auto ouvre = [fin] { QTest::mouseClick(fin, Qt::LeftButton); };
    menu_vu vu = regarde_menu(ouvre);
    EXPECT_EQ(vu.lignes.size(), 5);
    EXPECT_EQ(vu.actives, (QList<bool>{true, true, false, false, false})); // what Mac Roman can hold
    EXPECT_EQ(vu.coches, (QList<bool>{true, false, false, false, false}));
    choisit("popup_codage_final", "Windows Latin 1");
    EXPECT_EQ(fin->currentText(), "Windows (ascii 13 ascii 10)");
    EXPECT_EQ(regarde_menu(ouvre).actives, (QList<bool>{false, false, true, false, false}));
    choisit("popup_codage_final", "Unicode UTF-8");
    EXPECT_EQ(fin->currentText(), "Windows (ascii 13 ascii 10)");
    EXPECT_EQ(regarde_menu(ouvre).actives, QList<bool>(5, true));
    {
        test::choix_menu choix("Unicode (U+2028) fin de ligne");
        ouvre();
    }
    EXPECT_EQ(fin->currentText(), "Unicode (U+2028) fin de ligne");
    choisit("popup_codage_final", "Mac Roman");
    EXPECT_EQ(fin->currentText(), "MacOS X / Unix (ascii 10)");
    // The arrow keys open the same menu rather than step past the encoding's rule.
    {
        test::choix_menu choix("MacOS 9 (ascii 13)");
        fin->setFocus();
        QTest::keyClick(fin, Qt::Key_Down);
        EXPECT_TRUE(choix.trouve);
    }
    EXPECT_EQ(fin->currentText(), "MacOS 9 (ascii 13)");
}

// An extra column the symbology does not offer is disabled in the menu and left out of the summary, the
// user's choice kept for a symbology that offers it.
TEST_F(ReglagesVolet, ColonnesAAjouterSelonLeCodage) {
    auto* resume = controle<QLineEdit>("tf_colonnes_a_ajouter");
    for (const char* colonne : {"caractère de contrôle", "information réellement codée", "légende"}) {
        test::choix_menu choix(QString::fromUtf8(colonne));
        QTest::mouseClick(controle("bt_colonnes_a_ajouter"), Qt::LeftButton);
    }
    EXPECT_EQ(resume->text(), u"caractère de contrôle  |  information réellement codée  |  légende"_s);
    // Longer than the field, the summary shows its start, the first column it names, once drawn.
    test::enregistre(*resume, "resume_colonnes_a_ajouter");
    const int premier_visible =
        resume->cursorPositionAt(QPoint(resume->contentsRect().left() + 1, resume->height() / 2));
    EXPECT_EQ(premier_visible, 0) << "shows from \"" << resume->text().mid(premier_visible, 20).toStdString()
                                  << '"';
    csp_partage_deux::detail_checksum = false; // Code 128, say
    principale->w.maj_depuis(mot_maj::codage);
    EXPECT_EQ(resume->text(), u"information réellement codée  |  légende"_s);
    const menu_vu vu =
        regarde_menu([this] { QTest::mouseClick(controle("bt_colonnes_a_ajouter"), Qt::LeftButton); });
    EXPECT_EQ(vu.actives, (QList<bool>{false, true, true}));
    EXPECT_EQ(vu.coches, (QList<bool>{false, true, true}));
    EXPECT_TRUE(volet->colonnes_choisies.checksum);
    csp_partage_deux::detail_checksum = true;
    principale->w.maj_depuis(mot_maj::options);
    EXPECT_EQ(resume->text(), u"caractère de contrôle  |  information réellement codée  |  légende"_s);
}

TEST_F(ReglagesVolet, EnregistresEtRestaures) {
    choisit("popup_delimiteur_origine", u"barre verticale (*.txt)"_s);
    tape_colonne("7");
    choisit("popup_guillemets", "toujours");
    coche("cb_previsualiser", true);
    volet->colonnes_choisies.legende = true;
    preferences::dictionnaire_parametres.clear();
    volet->import_export_parametres(contexte_parametres::etat, direction_parametres::exporte);
    const auto& d = preferences::dictionnaire_parametres;
    EXPECT_EQ(d.at("transcrire_fichier_popup_delimiteur_origine"), "4");
    EXPECT_EQ(d.at("transcrire_fichier_tf_numero_colonne"), "7");
    EXPECT_EQ(d.at("transcrire_fichier_popup_guillemets"), "3");
    EXPECT_EQ(d.at("transcrire_fichier_cb_previsualiser"), "True");
    EXPECT_EQ(d.at("transcrire_fichier_colonne_legende"), "True");
    EXPECT_EQ(d.size(), 14u);

    // An edited state file: digits only in the column number, a line end the encoding cannot hold
    // brought back to the one it can, the extra columns absent (false).
    preferences::dictionnaire_parametres = {{"transcrire_fichier_tf_numero_colonne", "12a"},
                                            {"transcrire_fichier_popup_codage_final", "1"},
                                            {"transcrire_fichier_popup_fin_ligne", "3"}};
    volet->import_export_parametres(contexte_parametres::etat, direction_parametres::importe);
    EXPECT_EQ(controle<QLineEdit>("tf_numero_colonne")->text(), "12");
    EXPECT_EQ(controle<QComboBox>("popup_codage_final")->currentText(), "Windows Latin 1");
    EXPECT_EQ(controle<QComboBox>("popup_fin_ligne")->currentText(), "Windows (ascii 13 ascii 10)");
    EXPECT_FALSE(volet->colonnes_choisies.legende);

    // "sans, mono-colonne" restored before the column number, which was saved empty with it.
    preferences::dictionnaire_parametres = {{"transcrire_fichier_popup_delimiteur_origine", "0"},
                                            {"transcrire_fichier_tf_numero_colonne", ""}};
    volet->import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_EQ(controle<QLineEdit>("tf_numero_colonne")->text(), QString());
    EXPECT_FALSE(controle("tf_numero_colonne")->isEnabled());
    preferences::dictionnaire_parametres.clear();
}

// The walkthrough: the page and 30 controls, the preview window's among them; the same texts as context
// help on the controls.
TEST_F(ReglagesVolet, AutoformationEtAideContextuelle) {
    ASSERT_EQ(volet->nombre_etapes(), 31);
    EXPECT_EQ(volet->messages_formation().front(), formation_trans_fichier::message_page());
    const auto& etapes = formation_trans_fichier::etapes();
    EXPECT_EQ(std::count_if(etapes.begin(), etapes.end(), [](const auto& e) { return e.fenetre_previsu; }),
              9);
    EXPECT_STREQ(etapes[13].controle, "popup_fin_ligne");
    QAction* aide = shell::menu_w_main::instance().menu_aide_contextuelle();
    aide->setChecked(true);
    volet->maj_aide_contextuelle();
    EXPECT_EQ(controle("popup_fin_ligne")->toolTip(), etapes[13].message);
    EXPECT_EQ(fenetre_previsu().bt_annuler()->toolTip(), etapes[25].message);
    EXPECT_EQ(controle("bt_annuler")->toolTip(), etapes[27].message);
    aide->setChecked(false);
    volet->maj_aide_contextuelle();
    EXPECT_EQ(controle("popup_fin_ligne")->toolTip(), QString());
}

// The links lead to the chooser and the options.
TEST_F(ReglagesVolet, Liens) {
    QTest::mouseClick(controle("lien_objectif_options"), Qt::LeftButton);
    EXPECT_EQ(principale->w.contenu_courant, shell::contenu::objectif_options);
    principale->w.montrer(shell::contenu::trans_fichier, 0);
    QTest::mouseClick(controle("lien_objectif_codage"), Qt::LeftButton);
    EXPECT_EQ(principale->w.contenu_courant, shell::contenu::objectif_codage);
}

// The longest summary shows whole, and the walkthrough's frame around it stays off the group below.
TEST_F(ReglagesVolet, ResumeDeQuatreLignes) {
    auto* options = principale->w.page_de<test::volet_verrou_essai>(shell::contenu::objectif_options);
    ASSERT_NE(options, nullptr);
    essais::verifie_resume_objectif(
        *volet, [options] { options->resume_ascii = essais::resume_quatre_lignes; }, "gb_donnees");
    test::enregistre(principale->w, "autoformation_objectif");
}
