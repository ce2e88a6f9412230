// The file transcription pane driven as a user drives it: the settings chosen in its menus, a data file
// chosen or dropped, previewed or not, the questions on failing records answered, the report read; the
// result compared byte for byte with the expected files and read back by Python's csv module; cancel,
// quit, a result file that would replace the data file, and the lock of the other panes.
#include "outils_fichier.hpp"
#include "tests/support/impression_qt.hpp"
#include "ui/file/table_w_previsu.hpp"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>

#include <cstdio>

using namespace veldarix;
using namespace Qt::StringLiterals;

namespace {

const QString question_entete = QStringLiteral(u"La présence d'un entête dans le fichier de données amène à "
                                               u"corriger votre choix concernant son codage !");

// A file of n records "REFnnnnnnn;CODEn;Article n" whose second column Code 39 transcribes.
QString fichier_long(const QString& dossier, int n) {
    const QString chemin = dossier + "/long.csv";
    std::FILE* f = std::fopen(QFile::encodeName(chemin).constData(), "w");
    for (int i = 0; i < n; ++i)
        std::fprintf(f, "REF%07d;CODE%d;Article %d\n", i, i, i % 97);
    std::fclose(f);
    return chemin;
}

// The records of a result read back strictly; nothing when it does not parse.
std::optional<std::vector<QStringList>> relit(const QString& chemin) {
    return test::lit_csv_python(chemin, "utf-8", u';');
}

// How many records of fichier_long a result holds, all whole and in order (result fields hold no ";"):
// -1 when a line is not the record of its place.
std::int64_t enregistrements_entiers(const QString& chemin) {
    const QStringList lignes = QString::fromUtf8(test::octets(chemin)).split(u'\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringList champs = lignes[i].split(u';');
        if (champs.size() != 4 || champs[0] != QStringLiteral("REF%1").arg(i, 7, 10, QChar(u'0')) ||
            champs[3] != QStringLiteral("Article %1").arg(i % 97))
            return -1;
    }
    return lignes.size();
}

} // namespace

class TranscriptionVolet : public test::VoletFichier {
  protected:
    // The output settings that the tests below do not vary: ";" in UTF-8, LF, quotes where needed.
    void sortie_simple() {
        choisit("popup_delimiteur_origine", u"point-virgule (*.csv)"_s);
        tape_colonne("2");
        choisit("popup_codage_origine", "Unicode UTF-8");
        choisit("popup_delimiteur_final", u"point-virgule (*.csv)"_s);
        choisit("popup_codage_final",
                "Unicode UTF-8"); // on its way past Windows Latin 1 the line end became CR LF
        test::choix_menu choix("MacOS X / Unix (ascii 10)");
        QTest::mouseClick(controle("popup_fin_ligne"), Qt::LeftButton);
        choisit("popup_guillemets", u"si nécessaire"_s);
    }
    // The report: the job's title and a single "OK" (its questions have two buttons).
    QString rapport() const {
        for (const auto& a : alertes.vues)
            if (a.texte.startsWith(csp_partage_un::titre_transcription) && a.boutons == QStringList{"OK"})
                return a.texte;
        return {};
    }
};

// Five data files (UTF-8 with its mark, Windows-1252, Mac Roman, UTF-16 both ways; LF, CR, CR LF; quoted
// fields holding delimiters and line ends), each set up in the menus, some previewed first, with "Arrêt
// sur erreur" ticked and every question answered "Poursuivre": the results are the expected files.
TEST_F(TranscriptionVolet, TranscritLesFichiersDeReference) {
    struct cas {
        const char* entree;
        const char* delimiteur_entree;
        const char* codage_choisi;
        bool previsualiser;
        const char* delimiteur_sortie;
        const char* codage_sortie;
        const char* fin_ligne;
        const char* guillemets;
        const char* attendu;
        const char* codec_python;
        QChar delimiteur;
        bool question_entete; // a byte-order mark corrects the encoding chosen
        int questions;        // records in error, each asked about
    };
    const cas table[] = {
        {"utf8_bom_pointvirgule_crlf.csv", "point-virgule (*.csv)", "Mac Roman", true, "virgule (*.csv)",
         "Unicode UTF-8 avec entête", "Windows (ascii 13 ascii 10)", "si nécessaire",
         "virgule_utf8bom_crlf.csv", "utf-8-sig", u',', true, 2},
        {"cp1252_virgule_lf.csv", "virgule (*.csv)", "Windows Latin 1", false, "point-virgule (*.csv)",
         "Windows Latin 1", "Windows (ascii 13 ascii 10)", "si nécessaire", "pointvirgule_cp1252_crlf.csv",
         "cp1252", u';', false, 2},
        {"macroman_tabulation_cr.txt", "tabulation (*.txt)", "Mac Roman", true, "tabulation (*.txt)",
         "Mac Roman", "MacOS 9 (ascii 13)", "toujours", "tabulation_macroman_cr_toujours.txt", "mac_roman",
         u'\t', false, 2},
        {"utf16le_barre_crlf.txt", "barre verticale (*.txt)", "Unicode UTF-16", false,
         "barre verticale (*.txt)", "Unicode UTF-16", "MacOS X / Unix (ascii 10)",
         "idem fichier à transcrire", "barre_utf16_lf_idem.txt", "utf-16", u'|', false, 2},
        // "jamais": the fields that need quotes become errors, each asked about too.
        {"utf16be_pointvirgule_lf.csv", "point-virgule (*.csv)", "Unicode UTF-16", true, "virgule (*.csv)",
         "Unicode UTF-8", "MacOS X / Unix (ascii 10)", "jamais", "virgule_utf8_lf_jamais.csv", "utf-8", u',',
         true, 5},
    };
    // The extra columns: the check character and the legend.
    for (const char* colonne : {"caractère de contrôle", "légende"}) {
        test::choix_menu choix(QString::fromUtf8(colonne));
        QTest::mouseClick(controle("bt_colonnes_a_ajouter"), Qt::LeftButton);
        EXPECT_TRUE(choix.trouve);
    }
    EXPECT_EQ(controle<QLineEdit>("tf_colonnes_a_ajouter")->text(), u"caractère de contrôle  |  légende"_s);
    coche("cb_arret_sur_erreur", true);
    for (const cas& c : table) {
        SCOPED_TRACE(c.entree);
        alertes.vues.clear();
        choisit("popup_delimiteur_origine", QString::fromUtf8(c.delimiteur_entree));
        tape_colonne("2");
        choisit("popup_codage_origine", QString::fromUtf8(c.codage_choisi));
        coche("cb_previsualiser", c.previsualiser);
        choisit("popup_delimiteur_final", QString::fromUtf8(c.delimiteur_sortie));
        choisit("popup_codage_final", QString::fromUtf8(c.codage_sortie));
        {
            test::choix_menu choix(QString::fromUtf8(c.fin_ligne));
            QTest::mouseClick(controle("popup_fin_ligne"), Qt::LeftButton);
            ASSERT_TRUE(choix.trouve);
        }
        choisit("popup_guillemets", QString::fromUtf8(c.guillemets));
        a_lire = test::fixture(QStringLiteral("entree/") + c.entree);
        a_enregistrer = dossier.filePath(QStringLiteral("resultat_") + c.attendu);
        QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
        if (c.previsualiser) {
            w_previsu_table& f = fenetre_previsu();
            ASSERT_TRUE(test::attend([&] { return f.bt_transcrire_tout()->isVisible(); }));
            EXPECT_EQ(f.label_titre()->text(), u"Prévisualisation d'un fichier de données"_s);
            EXPECT_EQ(f.table()->etat().colonne_selectionnee(), 1);
            EXPECT_EQ(f.tf_nb_colonnes_reel()->text(), "3");
            EXPECT_FALSE(volet->interface_active());
            QTest::mouseClick(f.bt_transcrire_tout(), Qt::LeftButton);
        }
        ASSERT_TRUE(test::attend([&] { return au_repos(); }, 20000));
        EXPECT_FALSE(fenetre_previsu().isVisible());
        EXPECT_EQ(test::octets(a_enregistrer),
                  test::octets(test::fixture(QStringLiteral("attendu/") + c.attendu)));
        const auto relu = test::lit_csv_python(a_enregistrer, c.codec_python, c.delimiteur);
        ASSERT_TRUE(relu.has_value());
        EXPECT_EQ(relu->size(), 6u);
        EXPECT_EQ(alertes.textes().count(question_entete), c.question_entete ? 1 : 0);
        int questions = 0;
        for (const auto& a : alertes.vues)
            questions += a.boutons == QStringList{"Annuler", "Poursuivre"} ? 1 : 0;
        EXPECT_EQ(questions, c.questions);
        EXPECT_TRUE(rapport().contains(u"7 lignes ont été traitées, dont\u00A0:"_s))
            << rapport().toStdString();
    }
    // The proposed name follows the data file and the output delimiter.
    EXPECT_EQ(nom_propose, "utf16be_pointvirgule_lf_result.csv");
}

// A transcription error asked about and answered "Annuler": the record in hand is written, the file is
// closed whole, and no report follows.
TEST_F(TranscriptionVolet, ArretALaQuestion) {
    sortie_simple();
    coche("cb_arret_sur_erreur", true);
    a_lire = test::fixture("entree/utf8_bom_pointvirgule_crlf.csv");
    a_enregistrer = dossier.filePath("resultat.csv");
    alertes.choix = [](const test::repondeur_alertes::alerte& a) {
        return a.boutons.contains("Poursuivre") ? QStringLiteral("Annuler") : QStringLiteral("OK");
    };
    QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
    ASSERT_TRUE(test::attend([&] { return au_repos(); }));
    EXPECT_TRUE(
        alertes.vues.back().texte.endsWith(u"dans le 2ème enregistrement de la 1ère ligne du fichier !"_s))
        << alertes.vues.back().texte.toStdString();
    EXPECT_EQ(rapport(), QString());
    EXPECT_EQ(relit(a_enregistrer),
              (std::vector<QStringList>{
                  {u"réf"_s, "code", u"Erreur : présence d'un caractère invalide"_s, u"libellé"_s}}));
}

// "Annuler" during the job: the records done so far stay in the chosen file, closed whole, and the report
// says the quantity was restricted.
TEST_F(TranscriptionVolet, AnnulerPendantLaTranscription) {
    sortie_simple();
    a_lire = fichier_long(dossier.path(), 1000000);
    a_enregistrer = dossier.filePath("resultat.csv");
    QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
    ASSERT_EQ(volet->stade(), stade_fichier::transcription);
    EXPECT_TRUE(volet->jt_transcrire().isVisible());
    EXPECT_FALSE(controle("bt_enregistrer_restaurer")->isVisible());
    test::enregistre(principale->w, "volet_transcription_en_cours");
    QTest::mouseClick(controle("bt_annuler"), Qt::LeftButton);
    ASSERT_TRUE(test::attend([&] { return au_repos(); }, 20000));
    const std::int64_t n = enregistrements_entiers(a_enregistrer); // the last one whole too
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 1000000);
    EXPECT_EQ(volet->bilan().comptes.nb_lignes, n);
    EXPECT_TRUE(rapport().contains(
        QStringLiteral(
            u"%1 lignes ont été traitées correctement (quantité restreinte par annulation opérateur)")
            .arg(n)))
        << rapport().toStdString();
    EXPECT_EQ(test::noms_dans(dossier.path()), QStringList({"long.csv", "resultat.csv"}));
}

// Escape during the job, on the control of the pane that has the focus, pushes "Annuler".
TEST_F(TranscriptionVolet, EchapPendantLaTranscription) {
    sortie_simple();
    a_lire = fichier_long(dossier.path(), 1000000);
    a_enregistrer = dossier.filePath("resultat.csv");
    QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
    ASSERT_EQ(volet->stade(), stade_fichier::transcription);
    // The window back in front once the file dialogs have gone.
    principale->w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale->w));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus != nullptr && volet->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Escape);
    ASSERT_TRUE(test::attend([&] { return au_repos(); }, 20000));
    EXPECT_TRUE(rapport().contains(u"(quantité restreinte par annulation opérateur)"_s))
        << rapport().toStdString();
}

// The program told to quit during the job: the quit question names the transcription; on "Fermer et
// quitter" the job stops, shows nothing more, and its file is closed whole before the quit goes on.
TEST_F(TranscriptionVolet, QuitterPendantLaTranscription) {
    sortie_simple();
    a_lire = fichier_long(dossier.path(), 1000000);
    a_enregistrer = dossier.filePath("resultat.csv");
    QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
    ASSERT_EQ(volet->stade(), stade_fichier::transcription);
    alertes.choix = [](const test::repondeur_alertes::alerte&) { return QStringLiteral("Annuler"); };
    EXPECT_FALSE(volet->quitter()); // "Annuler": the job goes on
    EXPECT_EQ(
        alertes.vues.back().texte,
        u"Veldarix\n\nUn fichier de données variables est en cours de transcription. \n\nSouhaitez-vous le "
        u"fermer en l'état et quitter Veldarix\u00A0?"_s);
    alertes.choix = [](const test::repondeur_alertes::alerte&) {
        return QStringLiteral("Fermer et quitter");
    };
    EXPECT_TRUE(volet->quitter());
    EXPECT_FALSE(volet->jt_transcrire().run_en_cours());
    EXPECT_EQ(alertes.vues.size(), 2u); // the two quit questions, no report
    const std::int64_t n = enregistrements_entiers(a_enregistrer);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 1000000);
    EXPECT_EQ(test::noms_dans(dossier.path()), QStringList({"long.csv", "resultat.csv"}));
}

// The data file chosen again as the result file is refused: nothing is written, the data file stays.
TEST_F(TranscriptionVolet, SortieEgaleEntreeRefusee) {
    sortie_simple();
    a_lire = dossier.filePath("donnees.csv");
    test::ecrit_octets(a_lire, "a;ABC\n");
    a_enregistrer = a_lire;
    QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
    ASSERT_TRUE(test::attend([&] { return !alertes.vues.empty(); }));
    EXPECT_TRUE(alertes.vues.back().texte.contains(u"ne peut pas remplacer le fichier de données"_s));
    EXPECT_TRUE(au_repos());
    EXPECT_EQ(test::octets(a_lire), "a;ABC\n");
}

// The settings check: a column number is needed for a table of several columns, and it is not zero.
TEST_F(TranscriptionVolet, NumeroDeColonneVerifie) {
    choisit("popup_delimiteur_origine", u"point-virgule (*.csv)"_s);
    a_lire = dossier.filePath("jamais_ouvert.csv");
    for (const char* numero : {"", "0"}) {
        alertes.vues.clear();
        if (*numero != 0)
            tape_colonne(numero);
        QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
        ASSERT_TRUE(test::attend([&] { return !alertes.vues.empty(); }));
        EXPECT_TRUE(alertes.vues.back().texte.startsWith(u"Erreur\u00A0!"_s));
        EXPECT_TRUE(au_repos());
    }
}

// While a job runs the pane, the other file pane, the chooser and the options are locked, "Annuler" is
// the pane's only button, and a file dropped on the main window is ignored; all come back at the end.
TEST_F(TranscriptionVolet, VerrouPendantLeTravailEtDepotIgnore) {
    sortie_simple();
    coche("cb_arret_sur_erreur", true);
    a_lire = test::fixture("entree/utf8_bom_pointvirgule_crlf.csv");
    a_enregistrer = dossier.filePath("resultat.csv");
    const QString autre = dossier.filePath("autre.csv");
    test::ecrit_octets(autre, "x;ABC\n");
    bool depose = false;
    alertes.choix = [&](const test::repondeur_alertes::alerte& a) {
        if (!depose && a.boutons.contains("Poursuivre")) {
            depose = true;
            EXPECT_FALSE(volet->interface_active());
            EXPECT_TRUE(controle("bt_annuler")->isEnabled());
            EXPECT_EQ(journal_creation, QStringList({"interface 0", "annuler désactivé"}));
            EXPECT_EQ(verrous_codage, std::vector<bool>{false});
            EXPECT_EQ(verrous_options, std::vector<bool>{false});
            volet->drop_fichier(autre); // the running job keeps its files
        }
        return a.boutons.contains("Poursuivre") ? QStringLiteral("Poursuivre") : QStringLiteral("OK");
    };
    QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
    ASSERT_TRUE(test::attend([&] { return au_repos(); }, 20000));
    EXPECT_TRUE(depose);
    EXPECT_EQ(journal_creation,
              QStringList({"interface 0", "annuler désactivé", "interface 1", "annuler désactivé"}));
    EXPECT_EQ(verrous_options, (std::vector<bool>{false, true}));
    EXPECT_FALSE(controle("bt_annuler")->isEnabled());
    EXPECT_TRUE(controle("bt_enregistrer_restaurer")->isVisible());
    EXPECT_EQ(relit(a_enregistrer)->size(), 6u); // the data file's records, not the dropped file's
    test::enregistre(principale->w, "volet_apres_transcription");
}

// A data file dropped on the main window while the pane is shown: the same sequence as the button, without
// the open dialog; with the preview ticked, the preview window opens on it.
TEST_F(TranscriptionVolet, DepotSurLaFenetrePrincipale) {
    sortie_simple();
    coche("cb_previsualiser", true);
    const QString fichier = dossier.filePath("depose.csv");
    test::ecrit_octets(fichier, "a;ABC\nb;DEF\n");
    QMimeData donnees;
    donnees.setUrls({QUrl::fromLocalFile(fichier)});
    QDragEnterEvent entree(QPoint(320, 200), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&principale->w, &entree);
    ASSERT_TRUE(entree.isAccepted());
    QDropEvent depot(QPointF(320, 200), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&principale->w, &depot);
    ASSERT_TRUE(test::attend([&] { return fenetre_previsu().bt_transcrire_tout()->isVisible(); }));
    EXPECT_EQ(fenetre_previsu().table()->etat().nb_lignes(), 3); // two records and the empty end of file
    QTest::mouseClick(fenetre_previsu().bt_annuler(), Qt::LeftButton);
    EXPECT_FALSE(fenetre_previsu().isVisible());
    // The preview's reader ends on its own thread.
    EXPECT_TRUE(test::attend([&] { return au_repos(); }));
}

// A job of the file creation pane locks this pane as well (its "Annuler" too), the chooser and the options;
// its end gives them back, the column number staying off with a single-column input.
TEST_F(TranscriptionVolet, VerrouParLeTravailDeCreation) {
    choisit("popup_delimiteur_origine", u"sans, mono-colonne"_s);
    auto* creation = principale->w.page_de<shell::volet_fichier>(shell::contenu::creer_fichier);
    ASSERT_NE(creation, nullptr);
    const char* commandes[] = {"popup_delimiteur_origine", "popup_codage_origine",   "cb_previsualiser",
                               "popup_transcription",      "cb_erreur_sur_vierge",   "cb_arret_sur_erreur",
                               "bt_colonnes_a_ajouter",    "popup_delimiteur_final", "popup_guillemets",
                               "popup_codage_final",       "popup_fin_ligne",        "bt_transcrire"};
    creation->definir_interface_active(false);
    EXPECT_FALSE(volet->interface_active());
    for (const char* nom : commandes)
        EXPECT_FALSE(controle(nom)->isEnabled()) << nom;
    EXPECT_FALSE(controle("tf_numero_colonne")->isEnabled());
    EXPECT_FALSE(controle("bt_annuler")->isEnabled()); // only the pane that runs the job can cancel it
    EXPECT_FALSE(controle("bt_enregistrer_restaurer")->isVisible());
    EXPECT_EQ(verrous_codage, std::vector<bool>{false});
    EXPECT_EQ(verrous_options, std::vector<bool>{false});

    creation->definir_interface_active(true);
    EXPECT_TRUE(volet->interface_active());
    for (const char* nom : commandes)
        EXPECT_TRUE(controle(nom)->isEnabled()) << nom;
    EXPECT_FALSE(controle("tf_numero_colonne")->isEnabled());
    EXPECT_FALSE(controle("bt_annuler")->isEnabled());
    EXPECT_TRUE(controle("bt_enregistrer_restaurer")->isVisible());
    EXPECT_EQ(verrous_options, (std::vector<bool>{false, true}));
}
