// "-o" beside 100,000 names in Instructions that give it nothing to do: empty requests, which wait there
// until they are written, and the temporary names of clients that never renamed them, which the server
// never reads. Once it has seen them, the idle server uses next to no processor while the kernel watches
// the folder; where the kernel refuses (no inotify instance left), it looks at the folder and at each
// waiting file now and then, at a small cost. The processor time is the server's own, read from /proc:
// a busy machine slows the server down, it does not add to that time.

#include "serveur_sans_fenetre.hpp"

#include <QDeadlineTimer>
#include <QDir>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

constexpr int cent_mille = 100000;

struct noms_laisses {
    const char* nom;
    // The start of the 100,000 names.
    const char* prefixe;
    // The fault that takes the kernel's watch away (see serveur_sans_fenetre.hpp), or none.
    const char* panne;
    // The server's processor time over 5 s, at most.
    milliseconds plafond;
    // When the 5 s begin, after the start: without a watch, once the waiting files, looked at again after
    // 1, 2, 4, 8 then 16 s (each time a little early), have begun to wait 32 s.
    milliseconds debut_de_mesure;
};

void PrintTo(const noms_laisses& n, std::ostream* flux) {
    *flux << n.nom;
}

const noms_laisses noms_des_cas[] = {
    {"demandes_vides", "vide_", nullptr, milliseconds(250), milliseconds(0)},
    {"noms_jamais_lus", "_client_", nullptr, milliseconds(250), milliseconds(0)},
    {"demandes_vides_sans_surveillance", "vide_", sans_instance, milliseconds(1000), milliseconds(32000)},
};

class serveur_au_repos : public serveur_sans_fenetre, public ::testing::WithParamInterface<noms_laisses> {};

TEST_P(serveur_au_repos, cent_mille_noms_ne_coutent_presque_rien) {
    const noms_laisses& n = GetParam();
    ASSERT_TRUE(QDir().mkpath(instructions()));
    for (int i = 0; i < cent_mille; ++i) {
        const QByteArray chemin = QFile::encodeName(
            instructions() + QStringLiteral("/%1%2.txt").arg(QLatin1String(n.prefixe)).arg(i));
        const int d = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(d, 0) << chemin.constData();
        ::close(d);
    }
    if (n.panne != nullptr) {
        variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), QString::fromLatin1(n.panne));
    }
    QProcess serveur;
    demarre_serveur(serveur);
    const QDeadlineTimer debut_de_mesure(n.debut_de_mesure);
    // The first may be found among the names that the server goes through at start; the second is
    // answered once it has been through them all.
    for (const int numero : {1, 2}) {
        depose(QStringLiteral("honnete.txt"), requete(numero, "A"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_%1.txt").arg(numero)),
                  QByteArray("*A*"));
    }
    while (!debut_de_mesure.hasExpired()) {
        serveur.waitForReadyRead(static_cast<int>(debut_de_mesure.remainingTime()));
        erreurs_recues += serveur.readAllStandardError();
    }

    peu_de_processeur(serveur, temps_processeur(serveur.processId()), QDeadlineTimer(5000), n.plafond);
    arrete_par_ordre(serveur);
}

INSTANTIATE_TEST_SUITE_P(noms, serveur_au_repos, ::testing::ValuesIn(noms_des_cas),
                         [](const ::testing::TestParamInfo<noms_laisses>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
