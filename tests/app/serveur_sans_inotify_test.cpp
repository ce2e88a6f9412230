// "-o" where the kernel refuses to watch the Instructions folder (the account has used all its
// inotify instances, or all its watches): the server says once that it looks at the folder now and
// then instead, and why, answers the requests dropped there and obeys "-q". On a network file system,
// where the kernel would not tell it of the changes made from another machine, the server looks at the
// folder now and then from the start, without a watch, and has nothing to report.

#include "serveur_sans_fenetre.hpp"

#include <QDir>

#include <linux/magic.h>
#include <string_view>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* sondage = "le serveur le parcourt à intervalles réguliers";

struct refus_essaye {
    const char* nom;
    const char* panne;
    // What the server says of it.
    std::string raison;
};

void PrintTo(const refus_essaye& r, std::ostream* flux) {
    *flux << r.nom;
}

class serveur_sans_inotify : public serveur_sans_fenetre,
                             public ::testing::WithParamInterface<refus_essaye> {};

TEST_P(serveur_sans_inotify, repond_et_s_arrete_sur_ordre) {
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), QString::fromLatin1(GetParam().panne));
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("client.txt"), requete(7, "AB"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*AB*"));
    depose(QStringLiteral("suivant.txt"), requete(8, "CD"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_8.txt")), QByteArray("*CD*"));
    EXPECT_THAT(attend_erreurs(serveur, sondage).toStdString(), HasSubstr(sondage));
    arrete_par_ordre(serveur);
    EXPECT_EQ(erreurs_recues.count(sondage), 1) << erreurs_recues.toStdString();
    EXPECT_EQ(historique().count(sondage), 1) << historique().toStdString();
    EXPECT_THAT(erreurs_recues.toStdString(), HasSubstr(GetParam().raison));
}

// No instance left: the system's own reason. No watch left: the system says "No space left on device",
// which is not what is missing.
INSTANTIATE_TEST_SUITE_P(
    appel_refuse, serveur_sans_inotify,
    ::testing::Values(refus_essaye{"sans_instance", sans_instance, raison_du_systeme(EMFILE)},
                      refus_essaye{"sans_veille", sans_veille, "fs.inotify.max_user_watches"}),
    [](const ::testing::TestParamInfo<refus_essaye>& info) { return std::string(info.param.nom); });

// Whether the process holds an inotify instance.
bool tient_une_instance_inotify(qint64 processus) {
    const QString descripteurs = QStringLiteral("/proc/%1/fd").arg(processus);
    for (const QString& descripteur :
         QDir(descripteurs).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char cible[64] = {};
        const ssize_t longueur =
            ::readlink(QFile::encodeName(descripteurs + u'/' + descripteur).constData(), cible, sizeof cible);
        if (longueur > 0 &&
            std::string_view(cible, static_cast<std::size_t>(longueur)) == "anon_inode:inotify") {
            return true;
        }
    }
    return false;
}

class serveur_sur_un_reseau : public serveur_sans_fenetre {};

TEST_F(serveur_sur_un_reseau, parcourt_le_dossier_sans_le_faire_surveiller) {
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_SYSTEME_DE_FICHIERS"),
                             QStringLiteral("%1:%2").arg(NFS_SUPER_MAGIC).arg(instructions()));
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("client.txt"), requete(7, "AB"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*AB*"));
    EXPECT_FALSE(tient_une_instance_inotify(serveur.processId()));
    arrete_par_ordre(serveur);
    EXPECT_THAT(erreurs_recues.toStdString(), Not(HasSubstr(sondage)));
}

} // namespace
