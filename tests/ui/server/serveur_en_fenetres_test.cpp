// The server running with windows, its scanning thread live: a malformed instruction file shows the
// window of the report type (the list window in its countdown or permanent, nothing but the log, the
// single error window), a file opened by the operator its own single error, and a blocking error
// shows the blocked layout, whose unblock button resumes the scanning. The thread starts once per
// process, so the whole road is one test.
#include "outils_serveur.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/traitement_instructions.hpp"
#include "ui/common/label_centre.hpp"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <chrono>

using namespace veldarix;

namespace {

class ServeurEnFenetres : public test::EnvironnementServeur {
  protected:
    void depose(const QString& nom, const QByteArray& octets) {
        const QDir instructions(
            serveur::serveur_fi_dossier_instructions(serveur::mode_localisation::operateur));
        QFile fichier(instructions.filePath(QStringLiteral(".") + nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
        fichier.close();
        // Dropped whole, as a client does.
        ASSERT_TRUE(QFile::rename(fichier.fileName(), instructions.filePath(nom)));
    }
    static bool liste_contient(const QString& texte) {
        const QTreeWidget* liste = w_serveur_erreurs_liste::instance().lb_erreurs();
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            if (liste->topLevelItem(i)->text(0).contains(texte)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(ServeurEnFenetres, MalformedFilesAndABlockingErrorWithTheScanningRunning) {
    serveur::serveur_verifie_cree_dossiers();
    const QDir resultats(serveur::serveur_fi_dossier_resultats(serveur::mode_localisation::operateur));
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_decompte;
    serveur::serveur_run_en_thread();

    depose(QStringLiteral("mauvais.txt"), "pas d'entête");
    QTRY_VERIFY_WITH_TIMEOUT(
        w_serveur_erreurs_liste::existe() && w_serveur_erreurs_liste::instance().isVisible(), 10000);
    w_serveur_erreurs_liste& liste = w_serveur_erreurs_liste::instance();
    EXPECT_TRUE(liste.pb_jauge()->isVisible()) << "the countdown of report type 0";
    QTRY_VERIFY(liste_contient(QStringLiteral("mauvais.txt")));
    liste.cacher();

    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_permanente;
    depose(QStringLiteral("permanent.txt"), "sans entête");
    QTRY_VERIFY_WITH_TIMEOUT(liste.isVisible(), 10000);
    EXPECT_FALSE(liste.pb_jauge()->isVisible()) << "no countdown in report type 1";
    EXPECT_TRUE(liste.bt_fermer()->isVisible());
    QTRY_VERIFY(liste_contient(QStringLiteral("permanent.txt")));
    QTest::mouseClick(liste.bt_fermer(), Qt::LeftButton);
    EXPECT_FALSE(liste.isVisible());

    // Report type 2 logs without showing: the entry waits in the deposit file.
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::journal_seul;
    depose(QStringLiteral("journal.txt"), "sans entête non plus");
    QTRY_VERIFY_WITH_TIMEOUT(
        lit(serveur::serveur_fi_fichier_erreurs_depot(preferences::mode_preferences::importe))
            .contains(QStringLiteral("journal.txt")),
        10000);

    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::fenetre_simple;
    depose(QStringLiteral("autre.txt"), "ni entête ni rien");
    QTRY_VERIFY_WITH_TIMEOUT(
        w_serveur_erreur_simple::existe() && w_serveur_erreur_simple::instance().isVisible(), 10000);
    EXPECT_EQ(w_serveur_erreur_simple::instance().label_titre()->text(),
              QStringLiteral("Veldarix Serveur\nErreur en scrutation de dossier"));
    EXPECT_TRUE(w_serveur_erreur_simple::instance().label_message_justifie_centre()->Text.contains(
        QStringLiteral("autre.txt")));
    EXPECT_FALSE(liste.isVisible()) << "neither report type 2 nor 3 shows the list";
    QTest::mouseClick(w_serveur_erreur_simple::instance().bt_fermer(), Qt::LeftButton);

    // A file that the operator opens or drops, the scanning running: its own title.
    const QString ouvert = partage.filePath(QStringLiteral("ouvert.txt"));
    QFile fichier_ouvert(ouvert);
    ASSERT_TRUE(fichier_ouvert.open(QIODevice::WriteOnly));
    fichier_ouvert.write("rien de lisible");
    fichier_ouvert.close();
    serveur::serveur_traite_fi_operateur(ouvert, serveur::origine_operateur);
    QTRY_VERIFY(w_serveur_erreur_simple::instance().isVisible());
    EXPECT_EQ(w_serveur_erreur_simple::instance().label_titre()->text(),
              QStringLiteral("Veldarix\nErreur en exécution de fichier"));
    EXPECT_TRUE(w_serveur_erreur_simple::instance().label_message_justifie_centre()->Text.contains(
        QStringLiteral("ouvert.txt")));

    // A file in the place of Errors: the refused request stays and the server blocks.
    const QString erreurs = QFileInfo(resultats.path()).dir().filePath(QStringLiteral("Errors"));
    ASSERT_TRUE(QDir(erreurs).removeRecursively());
    QFile a_la_place(erreurs);
    ASSERT_TRUE(a_la_place.open(QIODevice::WriteOnly));
    a_la_place.close();
    depose(QStringLiteral("bloque.txt"), "pas d'entête non plus");
    QTRY_VERIFY_WITH_TIMEOUT(liste.isVisible(), 10000);
    EXPECT_TRUE(serveur::serveur_en_erreur_bloquante);
    EXPECT_TRUE(liste.bt_debloquer()->isVisible());
    EXPECT_FALSE(liste.pb_jauge()->isVisible());
    QTRY_VERIFY(liste_contient(QStringLiteral("journal.txt")));
    ASSERT_TRUE(QFile::remove(erreurs));
    // The operator's button is the way out: nothing is moved until it is pressed.
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(erreurs + QStringLiteral("/bloque.txt")));
    if (liste.bt_debloquer()->text().isEmpty()) {
        liste.timer_maj_Action();
    }
    QTest::mouseClick(liste.bt_debloquer(), Qt::LeftButton);
    EXPECT_FALSE(liste.isVisible()) << "report type 3 hides the list once unblocked";
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(erreurs + QStringLiteral("/bloque.txt")).isFile(), 10000);
    EXPECT_TRUE(serveur::serveur_arrete_scan(std::chrono::seconds(5)));
}
