// Every writer of the program's files on a full file system: the writing fails, says so by its result,
// and leaves the file it writes as it was (absent, or whole), never empty or cut short.

#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_xml.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/journal_erreurs.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "tests/support/contenu_fichier.hpp"
#include "tests/support/disque_plein.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace veldarix::serveur;

// More than what is left in the last page of a file already there.
const QByteArray long_texte(3 * 4096, 'z');

struct ecrivain {
    const char* nom;
    const char* fichier; // what it writes, in the folder on the full disk
    // What the folder holds before the disk is filled: that file, and others the writer reads.
    std::vector<std::pair<const char*, QByteArray>> avant;
    // Runs the writer: true when it says that it wrote (a writer that says nothing answers false).
    std::function<bool(const QString& dossier, const QString& fichier)> ecrit;
};

class ecritures_disque_plein : public ::testing::Test {
  protected:
    void TearDown() override {
        veldarix::preferences::definit_emplacements({});
        serveur_nb_erreurs_gardees = 5;
    }
    QTemporaryDir racine;
};

TEST_F(ecritures_disque_plein, rien_de_vide_ni_de_tronque_n_est_publie) {
    const QByteArray entree = "@avant\nmessage\n";
    const std::vector<ecrivain> ecrivains = {
        {"reglages_du_serveur",
         "Veldarix_6.1_0_server.prefs",
         {},
         [](const QString& dossier, const QString&) {
             std::int64_t lancement = 5;
             return exporte_reglages_serveur(dossier, lancement);
         }},
        {"reglages_du_serveur_remplaces",
         "Veldarix_6.1_0_server.prefs",
         {{"Veldarix_6.1_0_server.prefs", QByteArray(288, '\0')}},
         [](const QString& dossier, const QString&) {
             std::int64_t lancement = 2;
             return exporte_reglages_serveur(dossier, lancement);
         }},
        {"preferences",
         "Veldarix_6.1_0.prefs",
         {},
         [](const QString&, const QString& fichier) { return veldarix::preferences::exporte_xml(fichier); }},
        {"fichier_partage",
         "Veldarix.version",
         {},
         [](const QString&, const QString& fichier) { return ecrit_fichier_partage(fichier, long_texte); }},
        {"depot_d_erreurs",
         "Veldarix_Server_New_Errors.txt",
         {{"Veldarix_Server_New_Errors.txt", entree}},
         [](const QString&, const QString&) {
             serveur_consigne(QString::fromLatin1(long_texte));
             return false;
         }},
        {"premier_depot",
         "Veldarix_Server_New_Errors.txt",
         {},
         [](const QString&, const QString&) {
             serveur_consigne(QString::fromLatin1(long_texte));
             return false;
         }},
        {"historique_fusionne",
         "Veldarix_Server_Errors.txt",
         {{"Veldarix_Server_Errors.txt", entree},
          {"Veldarix_Server_New_Errors.txt", "@apres\n" + long_texte + "\n"}},
         [](const QString&, const QString&) {
             journal_erreurs().lb_erreurs_maj_demande();
             return false;
         }},
    };
    for (const ecrivain& e : ecrivains) {
        SCOPED_TRACE(e.nom);
        const QString dossier = racine.filePath(QString::fromLatin1(e.nom));
        veldarix::essais::disque_plein plein(dossier);
        if (!plein.pourquoi_pas().isEmpty()) {
            GTEST_SKIP() << "no full file system can be made here: " << plein.pourquoi_pas().toStdString();
        }
        QStringList attendus{QString::fromLatin1(veldarix::essais::disque_plein::nom_remplissage)};
        for (const auto& [nom, octets] : e.avant) {
            QFile fichier(dossier + u'/' + QString::fromLatin1(nom));
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            ASSERT_EQ(fichier.write(octets), octets.size());
            attendus << fichier.fileName().section(u'/', -1);
        }
        const QString fichier = dossier + u'/' + QString::fromLatin1(e.fichier);
        const QByteArray deja = contenu(fichier);
        const bool existait = QFile::exists(fichier);
        plein.remplit();
        ASSERT_TRUE(plein.pourquoi_pas().isEmpty()) << plein.pourquoi_pas().toStdString();
        veldarix::preferences::definit_emplacements({dossier, dossier + QStringLiteral("/docs")});

        EXPECT_FALSE(e.ecrit(dossier, fichier)) << "a failed writing is said";
        EXPECT_EQ(QFile::exists(fichier), existait) << "nothing is published";
        EXPECT_EQ(contenu(fichier), deja) << "the file stays whole";
        QStringList restes = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& attendu : attendus) {
            restes.removeAll(attendu);
        }
        EXPECT_TRUE(restes.isEmpty()) << "left behind: " << restes.join(u' ').toStdString();
    }
}

} // namespace
