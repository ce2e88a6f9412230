// A launch given an instruction file answers it and ends: it never serves, so "-q" where no server runs
// ends at once with status 0, saying nothing, whatever such launches run beside it: loops of them with a
// display, each launch of which loads the windows, and one held while it writes its answer (a large file,
// a stopped process). A path whose first item is empty ("\ x": a backslash before a space) is such a path
// too, and is answered or refused as any other.

#include "affichages_inutilisables.hpp"
#include "nom_de_cas.hpp"
#include "serveur_sans_fenetre.hpp"
#include "xvfb_prive.hpp"

#include <QDir>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

class arret_pendant_des_fichiers : public serveur_sans_fenetre {
  protected:
    // The server settings that a first start writes: every function preferred.
    void SetUp() override {
        serveur_sans_fenetre::SetUp();
        ecrit_reglages(5);
        prepare_dossiers();
    }

    // The server settings with the launch mode preferred given (2: the server alone, 5: every function).
    void ecrit_reglages(char lancement_prefere) const {
        QByteArray reglages(288, '\0');
        reglages[0] = lancement_prefere;
        reglages[16] = 5;
        ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages);
    }

    // An instruction file of its own in the test's folder, answered as Result_<numero>.txt.
    QString fichier_de_requete(int numero) {
        const QString chemin = racine.filePath(QStringLiteral("requete_%1.txt").arg(numero));
        ecrit(chemin, requete(numero, "A"));
        return chemin;
    }

    QString resultat(int numero) const { return resultats() + QStringLiteral("/Result_%1.txt").arg(numero); }

    // "-q", which must end with status 0 saying nothing; what it did otherwise. Its bound is its own wait
    // for a launch still starting, 30 s, and a margin.
    std::string arret_sans_serveur() const {
        QProcess arret;
        demarre(arret, {QStringLiteral("-q")});
        if (!arret.waitForFinished(60000)) {
            arret.kill();
            arret.waitForFinished(5000);
            return "did not end\n";
        }
        const QByteArray erreurs = arret.readAllStandardError();
        return arret.exitStatus() == QProcess::NormalExit && arret.exitCode() == 0 && erreurs.isEmpty()
                   ? std::string()
                   : std::to_string(arret.exitCode()) + ": " + erreurs.toStdString() + '\n';
    }
};

// Eight loops of "veldarix FILE" with a display, each on its instruction file, side by side: one launch or
// another is always under way.
TEST_F(arret_pendant_des_fichiers, boucles_de_lancements_avec_affichage) {
    QProcess xvfb;
    affichage = demarre_xvfb(xvfb);
    ASSERT_FALSE(affichage.isEmpty()) << "Xvfb did not start";
    constexpr int boucles = 8;
    const QString fin = racine.filePath(QStringLiteral("fin_des_boucles"));
    std::vector<std::unique_ptr<QProcess>> lancements;
    for (int i = 1; i <= boucles; ++i) {
        auto& boucle = lancements.emplace_back(std::make_unique<QProcess>());
        boucle->setProcessEnvironment(environnement());
        boucle->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        boucle->start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral(R"(while [ ! -e "$1" ]; do "$2" "$3" > /dev/null; done)"),
             QStringLiteral("sh"), fin, QStringLiteral(VELDARIX_EXECUTABLE), fichier_de_requete(i)});
    }
    // Every loop under way: each has answered its file once.
    for (int i = 1; i <= boucles; ++i) {
        EXPECT_TRUE(attend([&] { return QFileInfo::exists(resultat(i)); }))
            << "loop " << i << " answered nothing";
    }
    constexpr int essais = 3;
    std::string echecs;
    for (int essai = 0; essai < essais; ++essai) {
        echecs += arret_sans_serveur();
    }
    ecrit(fin, {});
    for (auto& boucle : lancements) {
        if (!boucle->waitForFinished(20000)) {
            boucle->kill();
            boucle->waitForFinished(5000);
        }
    }
    EXPECT_EQ(echecs, std::string()) << "\"-q\" beside launches that only answer a file, " << essais
                                     << " tries";
}

// One launch held as it writes its answer, as a large file or Ctrl+Z keeps it there: with a display named
// (one that no X server serves, the launch then runs without windows), and without a display where the
// settings run the server alone.
struct lancement_retenu {
    const char* nom;
    bool affichage;
    char lancement_prefere;
};

void PrintTo(const lancement_retenu& l, std::ostream* flux) {
    *flux << l.nom;
}

const lancement_retenu lancements_retenus[] = {
    {"affichage_nomme", true, 5},
    {"serveur_seul_sans_affichage", false, 2},
};

class arret_pendant_un_fichier_retenu : public arret_pendant_des_fichiers,
                                        public ::testing::WithParamInterface<lancement_retenu> {};

INSTANTIATE_TEST_SUITE_P(Lancements, arret_pendant_un_fichier_retenu, ::testing::ValuesIn(lancements_retenus),
                         veldarix::nom_de_cas{});

TEST_P(arret_pendant_un_fichier_retenu, ne_fait_pas_attendre_l_arret) {
    ecrit_reglages(GetParam().lancement_prefere);
    if (GetParam().affichage) {
        affichage = numero_sans_serveur();
    }
    const QString temoin = racine.filePath(QStringLiteral("retenu"));
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_RENDEZ_VOUS"), QStringLiteral("open:/Results/:") + temoin);
    QProcess lancement;
    demarre(lancement, {fichier_de_requete(7)});
    variables_en_plus.clear();
    ASSERT_TRUE(lancement.waitForStarted(5000));
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(temoin); })) << "the launch was never held";

    EXPECT_EQ(arret_sans_serveur(), std::string());
    EXPECT_FALSE(lancement.waitForFinished(0)) << "\"-q\" waited for the launch to end";

    ASSERT_TRUE(QFile::remove(temoin));
    ASSERT_TRUE(lancement.waitForFinished(20000));
    EXPECT_EQ(lancement.exitCode(), 0) << lancement.readAllStandardError().toStdString();
    EXPECT_EQ(lit(resultat(7)), QByteArray("*A*"));
}

// "\ x" names the file " x" of the working folder: answered where it is an instruction file, refused where
// there is none.
struct premier_item_vide {
    const char* nom;
    bool fichier;
    int code;
    const char* erreur;
};

void PrintTo(const premier_item_vide& p, std::ostream* flux) {
    *flux << p.nom;
}

const premier_item_vide premiers_items_vides[] = {
    {"fichier_d_instructions", true, 0, ""},
    {"sans_fichier", false, 1, "n'est pas le chemin d'un fichier"},
};

class chemin_au_premier_item_vide : public arret_pendant_des_fichiers,
                                    public ::testing::WithParamInterface<premier_item_vide> {};

INSTANTIATE_TEST_SUITE_P(Chemins, chemin_au_premier_item_vide, ::testing::ValuesIn(premiers_items_vides),
                         veldarix::nom_de_cas{});

TEST_P(chemin_au_premier_item_vide, lu_comme_tout_chemin) {
    const premier_item_vide& p = GetParam();
    if (p.fichier) {
        ecrit(racine.filePath(QStringLiteral(" x")), requete(8, "B"));
    }
    const issue_processus issue = lance({QStringLiteral("\\ x")});
    EXPECT_EQ(issue.code, p.code) << issue.erreurs.toStdString();
    EXPECT_THAT(issue.erreurs.toStdString(), HasSubstr(p.erreur));
    EXPECT_EQ(lit(resultat(8)), p.fichier ? QByteArray("*B*") : QByteArray());
}

} // namespace
