// The examples that the client programming pane gives programmers, run for real: every example
// instruction file the pane can write (each encoding with each line end it allows) dropped into the
// Instructions folder of a running server, and the same data through the example command lines run
// by a POSIX shell. The server's result file, where the pane says it will be, and each command line's
// answer must hold the same font strings.

#include "processus_veldarix.hpp"
#include "server/dossiers_serveur.hpp"
#include "ui/server_setup/exemples/chemins_clients.hpp"
#include "ui/server_setup/exemples/choix_exemple.hpp"
#include "ui/server_setup/exemples/fichier_instructions_exemple.hpp"
#include "ui/server_setup/exemples/lignes_commande_exemple.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <memory>
#include <vector>

#include <gmock/gmock.h>

namespace {

using namespace veldarix::serveur_programmer;
using ::testing::HasSubstr;

class exemples_programmeur : public processus_veldarix {
  protected:
    void SetUp() override { qputenv("VELDARIX_SHARED_DIR", partage().toUtf8()); }
    void TearDown() override { qunsetenv("VELDARIX_SHARED_DIR"); }

    static QByteArray attend_fichier(const QString& chemin) {
        const QDeadlineTimer limite(20000);
        while (!QFileInfo::exists(chemin) && !limite.hasExpired()) {
            QThread::msleep(10);
        }
        return lit(chemin);
    }

    // The command lines as a programmer pastes them after the executable's path, each run by sh,
    // four at a time; their answers in order.
    std::vector<issue_processus> par_le_shell(const QStringList& lignes) const {
        prepare_dossiers();
        std::vector<issue_processus> issues(static_cast<std::size_t>(lignes.size()));
        constexpr qsizetype ensemble = 4;
        for (qsizetype debut = 0; debut < lignes.size(); debut += ensemble) {
            std::vector<std::unique_ptr<QProcess>> shells;
            for (qsizetype i = debut; i < std::min(debut + ensemble, lignes.size()); ++i) {
                auto& sh = shells.emplace_back(std::make_unique<QProcess>());
                sh->setProcessEnvironment(environnement());
                sh->setWorkingDirectory(racine.path());
                sh->start(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           protege_pour_shell(QStringLiteral(VELDARIX_EXECUTABLE)) + u' ' + lignes[i]});
                sh->closeWriteChannel();
            }
            for (std::size_t k = 0; k < shells.size(); ++k) {
                QProcess& sh = *shells[k];
                EXPECT_TRUE(sh.waitForFinished(20000))
                    << lignes[debut + static_cast<qsizetype>(k)].toStdString();
                issues[static_cast<std::size_t>(debut) + k] = {sh.exitCode(), sh.readAllStandardOutput(),
                                                               sh.readAllStandardError()};
            }
        }
        return issues;
    }
};

// One example: an allowed pair of encoding and line end, with its own process number.
struct exemple {
    const ligne_encodage* encodage;
    const ligne_fin_ligne* fin;
    saisies_exemple saisies;
    QString resultat;   // where the pane says the result file will be
    QByteArray reponse; // what the server wrote there
    QString nom() const { return encodage->texte.toString() + u'/' + fin->tag.toString(); }
};

TEST_F(exemples_programmeur, chaque_paire_permise_repond_pareil_par_fichier_et_par_ligne_de_commande) {
    QProcess serveur;
    demarre(serveur, {QStringLiteral("-o")});
    ASSERT_TRUE(serveur.waitForStarted(5000));
    ASSERT_TRUE(QDir().mkpath(instructions()));

    // Code 39 with a space, a dollar sign (which a shell would expand), an empty line, a letter the
    // symbology refuses (its error text carries accents and no-break spaces) and a last datum.
    saisies_exemple saisies;
    saisies.parametre = QStringLiteral("P0300*");
    saisies.lignes = QStringList{QStringLiteral("A B"), QStringLiteral("$1.5%"), QString(),
                                 QStringLiteral("é"), QStringLiteral("XY")};

    std::vector<exemple> exemples;
    for (const ligne_encodage& encodage : encodages()) {
        for (int rang = 0; rang < static_cast<int>(fins_de_ligne().size()); ++rang) {
            if (!fin_ligne_permise(encodage.texte, rang))
                continue;
            const int numero = static_cast<int>(exemples.size()) + 1;
            exemple& e = exemples.emplace_back(
                exemple{&encodage, &fins_de_ligne()[static_cast<std::size_t>(rang)], saisies, {}, {}});
            e.saisies.encodage = encodage.texte.toString();
            e.saisies.tag_fin_ligne = e.fin->tag.toString();
            // Leading zeros as a programmer may type them: the result file is named by the value.
            e.saisies.numero_client = QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
            e.resultat = chemin_du_serveur(sorte_chemin::resultat, e.saisies.numero_client);
            ASSERT_EQ(e.resultat, resultats() + QStringLiteral("/Result_%1.txt").arg(numero));
            ASSERT_TRUE(ecrit_fichier_instructions(instructions() +
                                                       QStringLiteral("/exemple_%1.veldarix").arg(numero),
                                                   octets_fichier_instructions(e.saisies)));
        }
    }
    ASSERT_EQ(exemples.size(), 33u);

    for (exemple& e : exemples) {
        e.reponse = attend_fichier(e.resultat);
        ASSERT_TRUE(QFile::remove(e.resultat)) << e.nom().toStdString();
        // The answer in the example's own encoding and line ends.
        const QString fin = e.fin->caracteres.toString();
        std::string attendu(e.encodage->entete);
        veldarix::codage::ajoute_encode(
            attendu, QStringList{QStringLiteral("*A_B*"), QStringLiteral("*$1.5%*"), QString()}.join(fin),
            e.encodage->encodage);
        EXPECT_TRUE(e.reponse.startsWith(QByteArray::fromStdString(attendu))) << e.nom().toStdString();
        const QString texte = veldarix::codage::decode(
            std::string_view(e.reponse.constData(), static_cast<std::size_t>(e.reponse.size()))
                .substr(e.encodage->entete.size()),
            e.encodage->encodage);
        EXPECT_THAT(texte.toStdString(), HasSubstr("Erreur")) << e.nom().toStdString();
        EXPECT_TRUE(texte.endsWith(fin + QStringLiteral("*XY*"))) << e.nom().toStdString();
    }

    // Every pair to standard output; to a result file, the first pair of each encoding (the file
    // answer is written by the same code as standard output, only its destination differs).
    QStringList sorties;
    QStringList fichiers;
    std::vector<const exemple*> par_fichier;
    for (const exemple& e : exemples) {
        sorties << ligne_transcription('s', e.saisies);
        if (par_fichier.empty() || par_fichier.back()->encodage != e.encodage) {
            fichiers << ligne_transcription('f', e.saisies);
            par_fichier.push_back(&e);
        }
    }
    const std::vector<issue_processus> reponses_sortie = par_le_shell(sorties);
    for (std::size_t i = 0; i < exemples.size(); ++i) {
        const exemple& e = exemples[i];
        EXPECT_EQ(reponses_sortie[i].code, 0)
            << e.nom().toStdString() << reponses_sortie[i].erreurs.toStdString();
        EXPECT_EQ(reponses_sortie[i].sortie, e.reponse) << e.nom().toStdString();
    }
    const std::vector<issue_processus> reponses_fichier = par_le_shell(fichiers);
    for (std::size_t i = 0; i < par_fichier.size(); ++i) {
        const exemple& e = *par_fichier[i];
        EXPECT_EQ(reponses_fichier[i].code, 0)
            << e.nom().toStdString() << reponses_fichier[i].erreurs.toStdString();
        EXPECT_EQ(lit(e.resultat), e.reponse) << e.nom().toStdString();
    }
    EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
    EXPECT_TRUE(serveur.waitForFinished(10000));
}

} // namespace
