// "veldarix -q" where no server runs ends with status 0 and makes nothing: neither the shared documents
// folder (~/Documents) nor the session's lock file, nor anything in the configuration folder (the server
// settings file). Where the home cannot hold that folder, no server can
// run either: that is no server running too.

#include "nom_de_cas.hpp"
#include "processus_veldarix.hpp"

#include <QDir>
#include <QFileInfo>

#include <ostream>

namespace {

struct cas_sans_serveur {
    const char* nom;
    // The home given (relative: in the test's folder), and the shared folder given (none: ~/Documents).
    const char* maison;
    const char* partage;
    // What must not be there afterwards, in the test's folder (none: nothing there to make).
    const char* absent;
};

void PrintTo(const cas_sans_serveur& c, std::ostream* flux) {
    *flux << c.nom;
}

const cas_sans_serveur arrets_sans_serveur[] = {
    {"documents_de_la_maison", "maison", nullptr, "maison/Documents"},
    {"partage_sans_verrou", "maison", "partage", "partage/.org.veldarix.Veldarix.veldarix_6.1_0.tmp"},
    {"dossier_partage_absent", "maison", "absent/partage", "absent"},
    {"maison_qui_est_un_fichier", "/dev/null", nullptr, nullptr},
    {"maison_impossible_a_creer", "/proc/veldarix_sans_maison", nullptr, nullptr},
};

class arret_sans_serveur : public processus_veldarix,
                           public ::testing::WithParamInterface<cas_sans_serveur> {};

INSTANTIATE_TEST_SUITE_P(Cas, arret_sans_serveur, ::testing::ValuesIn(arrets_sans_serveur),
                         veldarix::nom_de_cas{});

TEST_P(arret_sans_serveur, rien_n_est_cree) {
    const cas_sans_serveur& c = GetParam();
    const QString maison = QString::fromLatin1(c.maison);
    variables_en_plus.insert(QStringLiteral("HOME"),
                             maison.startsWith(u'/') ? maison : racine.filePath(maison));
    variables_en_plus.insert(QStringLiteral("VELDARIX_SHARED_DIR"),
                             c.partage == nullptr ? QString()
                                                  : racine.filePath(QString::fromLatin1(c.partage)));
    const issue_processus arret = lance({QStringLiteral("-q")});
    EXPECT_EQ(arret.code, 0) << arret.erreurs.toStdString();
    EXPECT_EQ(arret.erreurs, QByteArray());
    if (c.absent != nullptr) {
        EXPECT_FALSE(QFileInfo::exists(racine.filePath(QString::fromLatin1(c.absent))))
            << c.absent << " was made";
    }
    EXPECT_EQ(QDir(configuration()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList())
        << "made in the configuration folder";
}

} // namespace
