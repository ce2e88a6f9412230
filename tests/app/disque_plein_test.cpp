// The program on a full file system: the settings it cannot write are never published empty (which every
// later run would call damaged), and the server and "-f" say the system's reason when they cannot write an
// answer.

#include "serveur_sans_fenetre.hpp"
#include "tests/support/disque_plein.hpp"

#include <QDir>

#include <gmock/gmock.h>

#include <cstring>
#include <optional>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class disque_plein : public serveur_sans_fenetre {
  protected:
    // Mounts a small file system over Results; false when none can be mounted here.
    bool monte_resultats() {
        QDir().mkpath(instructions());
        plein_.emplace(resultats());
        return plein_->pourquoi_pas().isEmpty();
    }

    // Fills it, and has the system's messages said in English.
    void remplit_resultats() {
        plein_->remplit();
        ASSERT_TRUE(plein_->pourquoi_pas().isEmpty()) << plein_->pourquoi_pas().toStdString();
        variables_en_plus.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    }

    std::optional<veldarix::essais::disque_plein> plein_;
};

#define EXIGE_DES_RESULTATS_PLEINS()                                                                         \
    if (!monte_resultats()) {                                                                                \
        GTEST_SKIP() << "no full file system can be made here: " << plein_->pourquoi_pas().toStdString();    \
    }                                                                                                        \
    ASSERT_NO_FATAL_FAILURE(remplit_resultats())

// The configuration folder on a full disk, without server settings yet: three command lines in a row.
TEST_F(disque_plein, reglages_jamais_publies_vides) {
    prepare_dossiers();
    veldarix::essais::disque_plein plein(configuration());
    if (!plein.pourquoi_pas().isEmpty()) {
        GTEST_SKIP() << "no full file system can be made here: " << plein.pourquoi_pas().toStdString();
    }
    QDir().mkpath(preferences());
    plein.remplit();
    ASSERT_TRUE(plein.pourquoi_pas().isEmpty()) << plein.pourquoi_pas().toStdString();
    for (int essai = 1; essai <= 3; ++essai) {
        SCOPED_TRACE(essai);
        const issue_processus issue = lance({QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                                             QStringLiteral("P0300*"), QStringLiteral("AB")});
        const std::string erreurs = issue.erreurs.toStdString();
        EXPECT_THAT(erreurs, Not(HasSubstr("endommagé")));
        EXPECT_FALSE(erreurs.empty()) << "the run says that it could not keep its settings";
        const QStringList reglages =
            QDir(preferences())
                .entryList({QStringLiteral("*server.prefs*")}, QDir::AllEntries | QDir::Hidden);
        EXPECT_TRUE(reglages.isEmpty()) << reglages.join(u' ').toStdString();
        for (const QFileInfo& fichier : QDir(preferences()).entryInfoList(QDir::Files | QDir::Hidden)) {
            EXPECT_GT(fichier.size(), 0) << "left empty: " << fichier.fileName().toStdString();
        }
    }
}

// The Results folder on a full disk: the request cannot be answered, and the report says why as the
// system tells it, not only that the folder could not be written.
TEST_F(disque_plein, le_rapport_du_serveur_dit_la_raison_du_systeme) {
    EXIGE_DES_RESULTATS_PLEINS();
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("client.txt"), requete(12, "AB"));
    const char* raison = std::strerror(ENOSPC);
    EXPECT_THAT(attend_erreurs(serveur, raison).toStdString(), HasSubstr(raison));
    EXPECT_THAT(erreurs_recues.toStdString(), HasSubstr("client.txt"));
    arrete_par_ordre(serveur);
    EXPECT_EQ(erreurs_recues.count(raison), 1);
    EXPECT_THAT(historique().toStdString(), HasSubstr(raison));
}

// "-f" on a full Results folder ends with status 1, says the system's reason, and leaves nothing behind.
TEST_F(disque_plein, la_ligne_de_commande_dit_la_raison_du_systeme) {
    EXIGE_DES_RESULTATS_PLEINS();
    const issue_processus issue =
        lance({QStringLiteral("-f"), QStringLiteral("12"), QStringLiteral("U8"), QStringLiteral("10"),
               QStringLiteral("P0300*"), QStringLiteral("AB")});
    EXPECT_EQ(issue.code, 1);
    EXPECT_THAT(issue.erreurs.toStdString(), HasSubstr("n'a pas pu être créé"));
    EXPECT_THAT(issue.erreurs.toStdString(), HasSubstr(std::strerror(ENOSPC)));
    const QStringList restes = QDir(resultats()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(restes, QStringList{QString::fromLatin1(veldarix::essais::disque_plein::nom_remplissage)})
        << restes.join(u' ').toStdString();
}

} // namespace
