// The server folders shown to the operator, with the "Attention !" alert when something is wrong;
// the path files' list and its copy to the clipboard; the alert when the server settings cannot be
// written while the full interface is up; the online documentation's address.
#include "app/lancement.hpp"
#include "outils_serveur.hpp"
#include "outils_shell.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/reglages_serveur.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/server/documentation_en_ligne.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server/menu_dossiers_serveur.hpp"
#include "ui/server/preferences_serveur.hpp"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>

using namespace veldarix;

namespace {

// Checks what reaches the operator when the server's folders, path list or settings are in order
// and when they are not. An alert is answered while the tested call is still running, so each
// test::reponse_alerte is created before the call and its fait() is read afterwards. Folders
// opened are read from dossiers.ouverts, which a test clears between two steps, and the files lie
// under the fixture's shared and preference folders. The last test needs none of this and replaces
// the address opener instead.
class DossiersOperateur : public test::EnvironnementServeur {
  protected:
    // Joins the label and the text area, label first, so that a test need not know which of the
    // two widgets carries the message.
    QString texte_alerte() const {
        const w_alerte& alerte = w_alerte::instance();
        return alerte.label_message_justifie_centre()->Text + alerte.ta_texte()->toPlainText();
    }
};

} // namespace

TEST_F(DossiersOperateur, FoldersOpenAndProblemsAreListed) {
    {
        // An answer is armed although no alert is expected: fait() staying false is the proof that
        // none appeared.
        test::reponse_alerte aucune{QStringLiteral("OK")};
        serveur::serveur_ouvre_dossiers();
        EXPECT_FALSE(aucune.fait()) << "no problem, no alert";
    }
    EXPECT_EQ(dossiers.ouverts,
              QList<QUrl>{QUrl::fromLocalFile(partage.filePath(QStringLiteral("Veldarix_Server")))});
    // Nothing in this test creates the subfolders, so finding them shows that the call made them.
    for (const char* sous : {"Instructions", "Results", "Errors"}) {
        EXPECT_TRUE(QDir(partage.filePath(QStringLiteral("Veldarix_Server/") + sous)).exists()) << sous;
    }

    // Results is a file: the main folder still opens, and the alert says what is wrong.
    dossiers.ouverts.clear();
    // The folder has to go first, since a file cannot take the name of an existing folder. The
    // empty file then prevents a folder of that name from being made again.
    QDir(partage.filePath(QStringLiteral("Veldarix_Server/Results"))).removeRecursively();
    QFile genant(partage.filePath(QStringLiteral("Veldarix_Server/Results")));
    ASSERT_TRUE(genant.open(QIODevice::WriteOnly));
    genant.close();
    QString texte;
    {
        test::reponse_alerte ok{QStringLiteral("OK")};
        test::cliche_a_l_apparition<w_alerte> cliche{QStringLiteral("alerte_attention_dossiers")};
        // The alert comes and goes within the call below, so its text is sampled every millisecond
        // while it is visible. The timer is local to the block and stops sampling at its end,
        // while texte outlives it for the checks.
        QTimer lecture;
        QObject::connect(&lecture, &QTimer::timeout, [&] {
            if (w_alerte::instance().isVisible()) {
                texte = texte_alerte();
            }
        });
        lecture.start(1);
        serveur::serveur_ouvre_dossiers();
        EXPECT_TRUE(ok.fait());
        EXPECT_TRUE(cliche.pris);
    }
    EXPECT_EQ(dossiers.ouverts.size(), 1);
    EXPECT_TRUE(texte.startsWith(serveur::texte_attention_dossiers + QStringLiteral("\n")))
        << texte.toStdString();
    // The + 1 stands for the line break after the heading: a text of exactly that size would be
    // the heading alone, without any problem named.
    EXPECT_GT(texte.size(), serveur::texte_attention_dossiers.size() + 1);

    // The same check from the folder menu, asked for the Results folder: no folder to open.
    dossiers.ouverts.clear();
    test::reponse_alerte ok{QStringLiteral("OK")};
    // The entry is chosen by its caption, which must match the menu's text exactly. The file that
    // takes the place of Results is still there.
    serveur::execute_item_menu_dossiers(QStringLiteral("Ouvrir le dossier des fichiers de résultats"));
    EXPECT_TRUE(ok.fait());
}

TEST_F(DossiersOperateur, PathListCopiedUnlessOk) {
    const QString dossier = partage.filePath(QStringLiteral("Veldarix_Server"));
    // A known content tells "left alone" apart from "copied" in the checks that follow.
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    {
        test::reponse_alerte ok{QStringLiteral("OK")};
        test::cliche_a_l_apparition<w_alerte> cliche{QStringLiteral("alerte_chemins_transmis")};
        serveur::serveur_fi_paths_transmet(dossier);
        EXPECT_TRUE(cliche.pris);
        EXPECT_EQ(ok.boutons,
                  (QStringList{QStringLiteral("OK"), QStringLiteral("Transférer dans le presse-papier")}));
    }
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("avant"));
    for (const QString& reponse : {QStringLiteral("Transférer dans le presse-papier"), QString()}) {
        QApplication::clipboard()->setText(QStringLiteral("avant"));
        // One call shows two alerts in turn, the choice and then the confirmation, so both answers
        // must be armed before it.
        test::reponse_alerte choix{reponse};
        test::reponse_alerte confirmation{QStringLiteral("OK")};
        serveur::serveur_fi_paths_transmet(dossier);
        EXPECT_EQ(QApplication::clipboard()->text(), serveur::serveur_fi_paths_liste(dossier))
            << "Escape copies too: " << reponse.toStdString();
        EXPECT_TRUE(confirmation.fait());
    }
}

TEST_F(DossiersOperateur, SettingsThatCannotBeWrittenAreToldOnlyWhenTheInterfaceIsUp) {
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::journal_seul;
    app::lancement_selon_preferences_operateur = app::enum_lancement::toutes_fonctions;
    EXPECT_TRUE(serveur::serveur_import_export_preferences_serveur(preferences::mode_preferences::exporte));
    // The value in memory is changed between export and import; otherwise an import that read
    // nothing would pass too.
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_decompte;
    EXPECT_TRUE(serveur::serveur_import_export_preferences_serveur(preferences::mode_preferences::importe));
    EXPECT_EQ(serveur::serveur_rapport_type.load(), serveur::enum_rapport_serveur::journal_seul);

    // The settings file's name is taken by a folder: the write fails.
    QFile::remove(fichier_prefs(serveur::nom_fichier_reglages));
    // The subfolder x makes the obstacle a folder that is not empty, which can neither be opened
    // as a file nor be replaced by renaming a file over it.
    ASSERT_TRUE(QDir().mkpath(fichier_prefs(serveur::nom_fichier_reglages) + "/x"));
    // The export returns false at each of the three stages, but the alert is expected at stage 4
    // alone. A new answer object per pass keeps fait() from carrying over from the previous stage.
    for (std::int64_t stade : {1, 6, 4}) {
        app::stade_lancement = static_cast<app::enum_stade_lancement>(stade);
        test::reponse_alerte ok{QStringLiteral("OK")};
        test::cliche_a_l_apparition<w_alerte> cliche{QStringLiteral("alerte_reglages_non_ecrits")};
        EXPECT_FALSE(
            serveur::serveur_import_export_preferences_serveur(preferences::mode_preferences::exporte));
        EXPECT_EQ(ok.fait(), stade == 4) << stade;
        if (stade == 4) {
            EXPECT_TRUE(cliche.pris);
            EXPECT_EQ(w_alerte::instance().label_titre()->text(), QStringLiteral("Veldarix Serveur"));
        }
    }
}

TEST(DocumentationEnLigne, PageAndAnchor) {
    EXPECT_EQ(serveur::page_doc_html({}), QStringLiteral("utiliser/serveur.html"));
    EXPECT_EQ(serveur::page_doc_html(QStringLiteral("usage")), QStringLiteral("utiliser/serveur.html#usage"));
    QStringList adresses;
    // The opener keeps a reference to the local list, so it must be removed before the test ends;
    // the reset follows the two calls.
    bibliotheque::definit_ouvreur_adresse([&](const QUrl& adresse) {
        adresses << adresse.toString();
        return true;
    });
    serveur::serveur_lance_doc_html();
    serveur::serveur_lance_doc_html(QStringLiteral("usage"));
    bibliotheque::definit_ouvreur_adresse({});
    // The language query goes between the page and the anchor. Appended after "#usage", it would
    // become part of the fragment.
    EXPECT_EQ(adresses,
              (QStringList{QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr"),
                           QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr#usage")}));
}
