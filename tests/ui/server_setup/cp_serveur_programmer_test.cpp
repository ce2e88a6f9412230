// The client programming pane driven as a user does: its state at launch, the encoding rule and the
// line-end pop-up that reaches no forbidden pair (menu, wheel, keys), the objective summary, the
// three menus and what their rows give (clipboard, files, paths, documentation, the test run), the
// command-line display setting saved in the server settings file, and its self-training steps.

#include "app/lancement.hpp"
#include "outils_volets_serveur.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/popup_menu_propre.hpp"
#include "ui/server_setup/exemples/fichier_instructions_exemple.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace veldarix::test {
namespace {

using ::testing::HasSubstr;

// The rows of the next pop-up menu as they are offered (enabled, ticked), with a picture; then the
// row of that caption is chosen when it can be, the menu dismissed otherwise.
class menu_lu {
  public:
    // The object has to exist before the click or key that opens the menu, because that call
    // returns only once the menu is closed. The timer fires inside the menu's own event loop, and
    // the test reads the lists afterwards.
    explicit menu_lu(QString choix, QString capture_nom = {})
        : choix_(std::move(choix)), capture_(std::move(capture_nom)) {
        minuterie_.setInterval(5);
        // The lambda holds this, which is sound because the timer is a member: its connection ends
        // with the object.
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            // The cast gives null both when no pop-up is open and when the pop-up is not a menu;
            // the next tick then tries again.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            // Stopped before the rows are read, so that no later tick can append them to the lists
            // a second time.
            minuterie_.stop();
            QAction* cible = nullptr;
            for (QAction* a : menu->actions()) {
                lignes << a->text();
                actives << a->isEnabled();
                cochees << a->isChecked();
                // A row with the wanted caption that is disabled leaves cible null, so the menu is
                // dismissed. That is how a test asks for a forbidden row and sees that nothing
                // changes.
                if (a->text() == choix_ && a->isEnabled())
                    cible = a;
            }
            // Read while the menu is still open, since the next keys close it.
            position = menu->pos();
            if (!capture_.isEmpty())
                capture(*menu, capture_);
            if (cible != nullptr) {
                // Return triggers the highlighted row, so the target has to be made active first.
                menu->setActiveAction(cible);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                // The menu must be closed in this case too, or the call that opened it would not
                // return.
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        minuterie_.start();
    }
    // The three lists run in parallel: index i is the same row in each, in menu order. They stay
    // empty if no menu opened.
    QStringList lignes;
    QList<bool> actives;
    QList<bool> cochees;
    QPoint position;

  private:
    QString choix_;
    QString capture_;
    QTimer minuterie_;
};

// Each test has its own window showing the client programming pane, with its files under a
// temporary root. The clipboard and the server's module variables outlive a test, so they are
// cleared in SetUp or put back by the test that changes them.
class cp_serveur_programmer_test : public ::testing::Test {
  protected:
    fenetre_serveur f;
    // Refers to a pane owned by f, so it must stay declared after f, which is built first.
    serveur_programmer::cp_serveur_programmer& p = f.programmer();

    void SetUp() override {
        // The clipboard belongs to the whole session. Without this, text copied by an earlier test
        // could pass for a result, or break the test that expects none.
        QGuiApplication::clipboard()->clear();
        f.w().montrer(shell::contenu::serveur_programmer, 0);
        // Focus and key events need a window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.w()));
    }
    // Types the text with key events, as a user would, a Return standing for each line feed. "A
    // B\n$X\n\n\n" splits into five parts and so gives four Returns, the last three parts typing
    // nothing.
    void tape_donnees(const QString& texte) {
        p.ta_info_a_coder()->clear();
        p.ta_info_a_coder()->setFocus();
        const QStringList lignes = texte.split(u'\n');
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            if (i > 0)
                QTest::keyClick(p.ta_info_a_coder(), Qt::Key_Return);
            QTest::keyClicks(p.ta_info_a_coder(), lignes[i]);
        }
    }
    // Chooses an encoding row as the pop-up's list does.
    void choisit_encodage(int rang) { p.popup_encodage()->setCurrentIndex(rang); }
    QString fichier_reglages() const {
        return f.racine.filePath(QStringLiteral("preferences/") +
                                 QString::fromLatin1(serveur::nom_fichier_reglages));
    }
};

TEST_F(cp_serveur_programmer_test, au_lancement_et_en_image) {
    EXPECT_EQ(p.popup_encodage()->currentText(), QStringLiteral("Mac Roman"));
    EXPECT_EQ(p.popup_fin_ligne()->currentText(), QStringLiteral("MacOS X / Unix (ascii 10)"));
    EXPECT_EQ(p.popup_encodage()->count(), 8);
    EXPECT_EQ(p.popup_fin_ligne()->count(), 5);
    EXPECT_TRUE(p.ta_info_a_coder()->toPlainText().isEmpty());
    EXPECT_EQ(p.tf_numero_client()->text(), QStringLiteral("1"));
    // The summary is the options pane's, with line ends in the escape syntax.
    const auto* options = f.w().page_de<shell::volet_objectif_options>(shell::contenu::objectif_options);
    // Compared with what the options pane says now rather than with a fixed text, so the two
    // cannot drift apart.
    EXPECT_EQ(p.label_objectif()->text(), options->mention_objectif_eol_syntaxe());
    EXPECT_TRUE(p.label_objectif()->text().startsWith(QStringLiteral("Codage ")))
        << p.label_objectif()->text().toStdString();
    tape_donnees(QStringLiteral("978201234567"));
    capture(f.w(), QStringLiteral("cp_serveur_programmer"));
}

TEST_F(cp_serveur_programmer_test, le_resume_suit_le_codage_choisi_ailleurs) {
    const QString avant = p.label_objectif()->text();
    // The shared value is changed directly, as another pane would do. The summary follows only
    // once the window passes on the codage notice.
    transcription_partage::numero_codage_appli = 11;
    f.w().maj_depuis(mot_maj::codage);
    EXPECT_NE(p.label_objectif()->text(), avant);
    const QString apres = p.label_objectif()->text();
    // A saisie notice concerns the typed data and must leave the summary alone.
    p.maj_depuis(mot_maj::saisie);
    EXPECT_EQ(p.label_objectif()->text(), apres);
}

TEST_F(cp_serveur_programmer_test, l_encodage_garde_une_fin_de_ligne_compatible) {
    struct cas {
        int fin_avant;
        int encodage;
        int fin_apres;
    };
    // Windows Latin 1 takes CR LF only; Mac Roman LF or CR; a Unicode row keeps any line end.
    for (const cas& c :
         {cas{0, 1, 2}, cas{3, 1, 2}, cas{2, 0, 0}, cas{4, 0, 0}, cas{1, 0, 1}, cas{2, 2, 2}}) {
        // Starts from another encoding so that the choice below is a real change: setting a pop-up
        // to the row it already shows sends no change signal.
        choisit_encodage(c.encodage == 0 ? 2 : 0);
        // Set by program, the line end may be one the current encoding forbids. The last case puts
        // rank 2 under Mac Roman, then goes to a Unicode row and finds it kept.
        p.popup_fin_ligne()->setCurrentIndex(c.fin_avant);
        choisit_encodage(c.encodage);
        EXPECT_EQ(p.popup_fin_ligne()->currentIndex(), c.fin_apres) << c.fin_avant << " " << c.encodage;
    }
}

TEST_F(cp_serveur_programmer_test, le_popup_de_fin_de_ligne_n_atteint_aucune_paire_interdite) {
    choisit_encodage(1); // Windows Latin 1: CR LF only
    ASSERT_EQ(p.popup_fin_ligne()->currentIndex(), 2);
    {
        // The caption asked for is a disabled row here, so the menu is dismissed and the selection
        // must still be 2 afterwards. The block ends this reader before the next is made, so that
        // two never watch for the same menu.
        menu_lu menu(QStringLiteral("MacOS X / Unix (ascii 10)"),
                     QStringLiteral("menu_fin_ligne_windows_latin_1"));
        clic(p.popup_fin_ligne());
        EXPECT_EQ(menu.actives, (QList<bool>{false, false, true, false, false}));
        EXPECT_EQ(menu.cochees, (QList<bool>{false, false, true, false, false}));
        // The menu's corner is the pop-up's own top left corner, one pixel lower.
        const QPoint coin = p.popup_fin_ligne()->mapToGlobal(QPoint(0, 1));
        EXPECT_EQ(menu.position, coin);
    }
    EXPECT_EQ(p.popup_fin_ligne()->currentIndex(), 2);
    // The arrows open the same menu rather than turn it; a typed letter and the wheel do nothing.
    p.popup_fin_ligne()->setFocus();
    for (Qt::Key touche : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}) {
        menu_lu menu({});
        QTest::keyClick(p.popup_fin_ligne(), touche);
        // Five rows read prove that the key did open the menu; had it turned the selection
        // instead, the list would be empty.
        EXPECT_EQ(menu.lignes.size(), 5) << touche;
    }
    // A plain combo box jumps to the next row starting with the typed letter, and some rows here
    // start with M.
    QTest::keyClick(p.popup_fin_ligne(), Qt::Key_M);
    const QPointF centre = p.popup_fin_ligne()->rect().center();
    // One notch of the wheel each way: Qt counts in eighths of a degree, so 120 is 15 degrees.
    for (int sens : {120, -120}) {
        QWheelEvent roue(centre, p.popup_fin_ligne()->mapToGlobal(centre), {}, {0, sens}, Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p.popup_fin_ligne(), &roue);
    }
    EXPECT_EQ(p.popup_fin_ligne()->currentIndex(), 2);

    choisit_encodage(0); // Mac Roman: LF or CR
    {
        menu_lu menu(QStringLiteral("MacOS 9 (ascii 13)"), QStringLiteral("menu_fin_ligne_mac_roman"));
        clic(p.popup_fin_ligne());
        EXPECT_EQ(menu.actives, (QList<bool>{true, true, false, false, false}));
    }
    EXPECT_EQ(p.popup_fin_ligne()->currentIndex(), 1);
    // A Unicode row permits every line end, so the one chosen under Mac Roman is kept and all five
    // rows are offered.
    choisit_encodage(3);
    {
        menu_lu menu(QStringLiteral("Unicode (U+2029) fin de paragraphe"));
        p.popup_fin_ligne()->setFocus();
        QTest::keyClick(p.popup_fin_ligne(), Qt::Key_Space); // the keyboard opens the same menu
        EXPECT_EQ(menu.actives, (QList<bool>{true, true, true, true, true}));
    }
    EXPECT_EQ(p.popup_fin_ligne()->currentIndex(), 4);
    {
        menu_lu menu({}); // dismissed
        clic(p.popup_fin_ligne());
    }
    EXPECT_EQ(p.popup_fin_ligne()->currentIndex(), 4);
}

TEST_F(cp_serveur_programmer_test, ligne_de_commande_vers_la_sortie_standard_par_le_menu) {
    tape_donnees(QStringLiteral("A B\n$X\n\n\n"));
    alerte_repondue alerte(QStringLiteral("OK"), QStringLiteral("message_ligne_commande"));
    // The menu path and the alert's answer are prepared before the click, which runs the menu and
    // the message one after the other before it returns.
    chemin_menu menu({QStringLiteral("Obtenir un exemple de ligne de commande"),
                      QStringLiteral("pour obtention des résultats dans la sortie standard StdOut")},
                     photos_menu(QStringLiteral("menu_obtenir_exemples_")));
    clic(p.bt_obtenir_exemples());
    EXPECT_TRUE(menu.suivi);
    EXPECT_EQ(menu.lignes.size(), 4);
    const QString ligne = QGuiApplication::clipboard()->text();
    // These are the choices the pane has at launch: the 10 is its ascii 10 line end, as the test
    // changes neither pop-up.
    EXPECT_TRUE(ligne.startsWith(QStringLiteral("-s MR 10 P"))) << ligne.toStdString();
    // A space becomes its escape; the dollar sign, which a shell would expand, is quoted.
    EXPECT_TRUE(ligne.endsWith(QStringLiteral(" A§32B '$X'"))) << ligne.toStdString();
    EXPECT_THAT(alerte.texte.toStdString(), HasSubstr(ligne.toStdString()));
    // The trailing empty lines were dropped from the data area.
    EXPECT_EQ(p.ta_info_a_coder()->toPlainText(), QStringLiteral("A B\n$X"));
}

TEST_F(cp_serveur_programmer_test, sans_donnee_la_demande_est_refusee_et_le_champ_le_dit) {
    alerte_repondue alerte(QStringLiteral("OK"), QStringLiteral("message_aucune_donnee"));
    chemin_menu menu({QStringLiteral("Obtenir un exemple de ligne de commande"),
                      QStringLiteral("pour obtention des résultats dans le presse-papier")});
    clic(p.bt_obtenir_exemples());
    EXPECT_TRUE(alerte.fait);
    // This means something only because SetUp emptied the clipboard: the refused request must not
    // have written to it.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    // toRawText keeps the no-break space before the exclamation mark, which toPlainText would turn
    // into an ordinary space.
    EXPECT_EQ(p.ta_info_a_coder()->document()->toRawText(),
              QStringLiteral("Saisir ici l'information à coder\u00A0!"));
    // The keyboard is given back to the data field, so the operator can type there at once.
    EXPECT_EQ(f.w().focusWidget(), p.ta_info_a_coder());
}

TEST_F(cp_serveur_programmer_test, fichier_d_instructions_ecrit_par_le_menu) {
    tape_donnees(QStringLiteral("123"));
    choisit_encodage(3); // UTF-8 with its mark
    // The answer that the save dialog will give, set before the click because the dialog runs
    // inside it.
    f.fichier_a_ecrire = f.racine.filePath(QStringLiteral("instructions.veldarix"));
    alerte_repondue alerte(QStringLiteral("OK"), QStringLiteral("message_fichier_enregistre"));
    chemin_menu menu({QStringLiteral("Obtenir un exemple de fichier d'instructions")});
    clic(p.bt_obtenir_exemples());
    EXPECT_TRUE(alerte.fait);
    QFile fichier(f.fichier_a_ecrire);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    // The file must hold exactly the bytes built from the pane's current entries, with no
    // conversion of line ends on the way to the disk.
    EXPECT_EQ(octets,
              QByteArray::fromStdString(serveur_programmer::octets_fichier_instructions(p.saisies())));
    // EF BB BF is the UTF-8 mark and C2 A7 the section sign in UTF-8. The line after the header is
    // the process number, 1 at launch.
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF\xC2\xA7Veldarix\n1\nP")) << octets.toStdString();
    // The data come last, with no line end after them.
    EXPECT_TRUE(octets.endsWith("\n123"));
    EXPECT_THAT(alerte.texte_long.toStdString(), HasSubstr("éditeur d'octets"));
}

TEST_F(cp_serveur_programmer_test, essai_d_un_fichier_par_le_moteur) {
    // A file the pane itself wrote, for process 7, then a file that is no instruction file.
    serveur_programmer::saisies_exemple saisies{QStringLiteral("Unicode UTF-8 sans entête"),
                                                QStringLiteral("10"),
                                                QStringLiteral("007"),
                                                QStringLiteral("P0300*"),
                                                {QStringLiteral("AB")}};
    const QString essai = f.racine.filePath(QStringLiteral("essai.veldarix"));
    // Written by the pane's own functions, so the test run reads just what an operator would have
    // been given.
    ASSERT_TRUE(serveur_programmer::ecrit_fichier_instructions(
        essai, serveur_programmer::octets_fichier_instructions(saisies)));
    f.fichier_a_lire = essai;
    {
        alerte_repondue alerte(QStringLiteral("Ouvrir ce dossier"), QStringLiteral("message_essai_reussi"));
        chemin_menu menu({QStringLiteral("Tester un fichier d'instructions")},
                         photos_menu(QStringLiteral("menu_obtenir_autres_")));
        clic(p.bt_obtenir_autres());
        EXPECT_EQ(alerte.titre, QStringLiteral("Veldarix Serveur"));
        // Process number "007" names the result file by its value, 7.
        EXPECT_THAT((alerte.texte + alerte.texte_long).toStdString(), HasSubstr("Result_7.txt"));
        EXPECT_EQ(alerte.boutons, (QStringList{"OK", "Ouvrir ce fichier", "Ouvrir ce dossier"}));
    }
    const QString resultats = f.partage() + QStringLiteral("/Veldarix_Server/Results");
    QFile resultat(resultats + QStringLiteral("/Result_7.txt"));
    ASSERT_TRUE(resultat.open(QIODevice::ReadOnly));
    // The whole file is these four bytes: neither a mark before nor a line end after, in line with
    // the encoding chosen without header.
    EXPECT_EQ(resultat.readAll(), QByteArray("*AB*"));
    EXPECT_TRUE(QFile::exists(essai)); // the tested file stays where it is
    // The alert's third button opened the results folder. value(0) gives an empty text if nothing
    // was opened, so a failure is reported instead of reading past the end.
    EXPECT_EQ(f.adresses.value(0), QUrl::fromLocalFile(resultats).toString());

    const QString texte = f.racine.filePath(QStringLiteral("texte.txt"));
    QFile ecrit(texte);
    ASSERT_TRUE(ecrit.open(QIODevice::WriteOnly));
    ecrit.write("rien d'un fichier d'instructions\n");
    ecrit.close();
    f.fichier_a_lire = texte;
    alerte_repondue erreur(QStringLiteral("OK"), QStringLiteral("message_essai_en_erreur"));
    // Called directly this time, the way through the menu being covered above.
    p.executer_fichier_instructions();
    EXPECT_EQ(erreur.titre, QStringLiteral("Veldarix Serveur\nFichier en erreur"));
    // A file in error has no result to open, so the two opening buttons are missing.
    EXPECT_EQ(erreur.boutons, (QStringList{"OK"}));
    EXPECT_THAT((erreur.texte + erreur.texte_long).toStdString(), HasSubstr("texte.txt"));
}

TEST_F(cp_serveur_programmer_test, chemins_reels_du_dossier_serveur_copies_sur_demande) {
    alerte_repondue alerte(QStringLiteral("Transférer dans le presse-papier"),
                           QStringLiteral("message_chemin_resultats"), 1);
    chemin_menu menu({QStringLiteral("Obtenir le chemin du sous-dossier des fichiers de résultats")});
    clic(p.bt_obtenir_autres());
    const QString attendu = f.partage() + QStringLiteral("/Veldarix_Server/Results");
    // The path given is that of a folder that exists, so a client can use it at once.
    EXPECT_TRUE(QFileInfo(attendu).isDir());
    EXPECT_THAT(QGuiApplication::clipboard()->text().toStdString(), HasSubstr(attendu.toStdString()));
    // The copy is confirmed by a second alert, which follows the one that offered it.
    EXPECT_EQ(alerte.suivante, QStringLiteral("L'information a été transférée dans le presse-papier\u00A0!"));

    // The result file of the number typed, named by its value.
    p.tf_numero_client()->setFocus();
    // The field holds "1" at launch. Typing 2 at its end gives "12", then 0 at its start gives
    // "012", whose value is still 12.
    QTest::keyClick(p.tf_numero_client(), Qt::Key_End);
    QTest::keyClicks(p.tf_numero_client(), QStringLiteral("2"));
    QTest::keyClick(p.tf_numero_client(), Qt::Key_Home);
    QTest::keyClicks(p.tf_numero_client(), QStringLiteral("0"));
    ASSERT_EQ(p.tf_numero_client()->text(), QStringLiteral("012"));
    alerte_repondue resultat(QStringLiteral("OK"));
    chemin_menu menu_resultat({QStringLiteral("Obtenir le chemin du fichier des résultats")});
    clic(p.bt_obtenir_exemples());
    EXPECT_THAT((resultat.texte + resultat.texte_long).toStdString(),
                HasSubstr((attendu + QStringLiteral("/Result_12.txt")).toStdString()));
}

TEST_F(cp_serveur_programmer_test, documentation_par_sujet) {
    chemin_menu menu({QStringLiteral("Numéro de process-client")},
                     photos_menu(QStringLiteral("menu_programmer_")));
    clic(p.bt_programmer());
    EXPECT_EQ(menu.lignes.size(), 17);
    ASSERT_EQ(f.adresses.size(), 1);
    // The subject becomes the fragment of one common documentation page, so the browser opens it
    // at the right section.
    EXPECT_TRUE(f.adresses[0].endsWith(QStringLiteral("utiliser/serveur.html?lg=fr#numero_process")))
        << f.adresses[0].toStdString();
}

TEST_F(cp_serveur_programmer_test, la_case_de_la_ligne_de_commande_est_enregistree_aussitot) {
    serveur::serveur_afficher_ligne_commande = 0;
    // The preferred launch mode is set to a known value before the click, since the click saves
    // the server settings at once.
    app::lancement_selon_preferences_operateur = app::enum_lancement::toutes_fonctions;
    clic(p.cb_afficher_ligne_commande());
    EXPECT_TRUE(p.cb_afficher_ligne_commande()->isChecked());
    EXPECT_EQ(serveur::serveur_afficher_ligne_commande.load(), 1);
    // The settings file has a fixed size. The check also proves that it was written, as the size
    // of a missing file is 0.
    EXPECT_EQ(QFileInfo(fichier_reglages()).size(), serveur::taille_fichier_reglages);
    // Cleared in memory first, so that the 1 found after the import can only have come from the
    // file.
    serveur::serveur_afficher_ligne_commande = 0;
    std::int64_t lancement = 0;
    ASSERT_TRUE(
        serveur::importe_reglages_serveur(f.racine.filePath(QStringLiteral("preferences")), lancement));
    EXPECT_EQ(serveur::serveur_afficher_ligne_commande.load(), 1);
    // Both variables belong to the whole process and this fixture does not restore them, so the
    // test puts them back itself.
    serveur::serveur_afficher_ligne_commande = 0;
    app::lancement_selon_preferences_operateur = app::enum_lancement::aucun;
}

TEST_F(cp_serveur_programmer_test, les_etapes_d_autoformation_se_suivent) {
    EXPECT_EQ(p.nombre_etapes(), 19);
    p.maj_formation(QString());
    std::vector<std::int64_t> etapes;
    // The reset above leaves the training at step 0 and each "+" goes on by one, so 18 calls lead
    // from step 1 to step 18: with step 0, the 19 counted.
    for (int i = 0; i < 18; ++i) {
        p.maj_formation(QStringLiteral("+"));
        etapes.push_back(p.stade_formation());
    }
    EXPECT_EQ(etapes.front(), 1);
    EXPECT_EQ(etapes.back(), 18);
    // The help text pairs each byte-order mark with its byte order.
    EXPECT_THAT(p.messages_formation()[8].toStdString(),
                HasSubstr("FF-FE ou FE-FF selon l'ordre LittleEndian ou BigEndian"));
}

// "Désigner un fichier (un dossier) pour obtenir son chemin": the choice is made in the program's own file
// dialogs, which give the keyboard back to the window once closed, and the path chosen is shown.
TEST_F(cp_serveur_programmer_test, le_chemin_designe_passe_par_les_dialogues_du_programme) {
    // The pointer to member says which prepared answer a row fills in, the file's or the folder's,
    // so that one loop serves both.
    struct cas_designe {
        const char* ligne;
        QString fenetre_serveur::*reponse;
        const char* titre;
        const char* nom; // the file's or the folder's, in the temporary folder
    };
    const cas_designe cas[] = {
        {"Désigner un fichier pour obtenir son chemin", &fenetre_serveur::fichier_a_lire,
         "Chemin du fichier sélectionné", "choisi.txt"},
        {"Désigner un dossier pour obtenir son chemin", &fenetre_serveur::dossier_a_lire,
         "Chemin du dossier sélectionné", "choisi"},
    };
    for (const cas_designe& c : cas) {
        SCOPED_TRACE(c.ligne);
        const QString choisi = f.racine.filePath(QString::fromLatin1(c.nom));
        QDir().mkpath(f.racine.filePath(QStringLiteral("choisi")));
        // Opening the temporary object creates an empty file, closed again at the end of the
        // statement.
        QFile(f.racine.filePath(QStringLiteral("choisi.txt"))).open(QIODevice::WriteOnly);
        f.*c.reponse = choisi;
        // A dialog of Qt's own, opened in place of the program's, is dismissed and counted.
        int autres_dialogues = 0;
        QTimer veille;
        // Without this watch, another file dialog would wait for an answer and hang the test;
        // dismissed and counted, it becomes a plain failure below. The lambda refers to the
        // counter, which outlives the timer because it is declared first.
        QObject::connect(&veille, &QTimer::timeout, [&] {
            if (auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ++autres_dialogues;
                dialogue->reject();
            }
        });
        veille.start(5);
        alerte_repondue alerte(QStringLiteral("OK"));
        // fromUtf8 is needed because the captions hold accented letters; the file names above are
        // plain ASCII.
        chemin_menu menu({QString::fromUtf8(c.ligne)});
        clic(p.bt_obtenir_autres());
        EXPECT_TRUE(menu.suivi);
        EXPECT_EQ(autres_dialogues, 0) << "a file dialog other than the program's opened";
        EXPECT_TRUE(alerte.fait) << "no path shown";
        // The title is what tells the two rows apart: the folder's path is also the beginning of
        // the file's, so the path alone would not.
        EXPECT_THAT(alerte.texte_long.toStdString(), HasSubstr(c.titre));
        EXPECT_THAT(alerte.texte_long.toStdString(), HasSubstr(choisi.toStdString()));
    }
}

} // namespace
} // namespace veldarix::test
