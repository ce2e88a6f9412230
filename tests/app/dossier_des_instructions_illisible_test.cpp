// The server cannot read the listing of Instructions: its descriptors are all used for a while, or the
// folder, another account's, lets it in and write but not read (mode 1733). It says once why, with the
// system's reason, and answers meanwhile the requests whose arrival the kernel tells; it keeps what it
// had reported, and does not report it again once it reads the folder again; and "-q" stops it, its
// order being looked for by name.

#include "autre_compte.hpp"

#include <QDir>

#include <linux/magic.h>
#include <sys/stat.h>

namespace {

using ::testing::HasSubstr;

struct lecture_refusee {
    const char* nom;
    // The folder is another account's, and its mode 1733 while the fault lasts; otherwise the server's
    // descriptors are all used.
    bool droits;
    // On a network file system, the folder listed at every pass; otherwise watched by the kernel, which
    // watches no folder that the server may not read.
    bool sur_un_reseau;
    // The fault is there from the start; otherwise it comes once the server has reported a request that it
    // cannot read, and goes before the server is stopped.
    bool des_le_demarrage;
};

void PrintTo(const lecture_refusee& l, std::ostream* flux) {
    *flux << l.nom;
}

const lecture_refusee cas[] = {
    {"descripteurs_au_depart", false, false, true},
    {"descripteurs_sur_reseau", false, true, false},
    {"droits_au_depart", true, false, true},
    {"droits_sur_reseau", true, true, false},
};

// Neither opened nor, in a folder the server does not own, renamed.
constexpr const char* erreur_illisible =
    "«\u00A0illisible.txt\u00A0», trouvé dans le dossier des instructions, n'a "
    "pas pu être";

class lecture_du_dossier_refusee : public autre_compte_test,
                                   public ::testing::WithParamInterface<lecture_refusee> {
  protected:
    void debut_de_panne() const {
        if (GetParam().droits) {
            ASSERT_EQ(::chmod(QFile::encodeName(instructions()).constData(), 01733), 0);
        } else {
            ecrit(temoin(), {});
        }
    }
    void fin_de_panne() const {
        if (GetParam().droits) {
            ASSERT_EQ(::chmod(QFile::encodeName(instructions()).constData(), 01777), 0);
        } else {
            ASSERT_TRUE(QFile::remove(temoin()));
        }
    }
    QString temoin() const { return racine.filePath(QStringLiteral("panne_en_cours")); }
    // A request of the server's account: in a folder that is not the server's, no other one may be
    // claimed there.
    void depose_une_demande(const QString& nom, const QByteArray& contenu) {
        if (lanceur.isEmpty()) {
            depose(nom, contenu);
        } else {
            depose_par_le_serveur(nom, contenu);
        }
    }
};

TEST_P(lecture_du_dossier_refusee, dit_pourquoi_et_obeit) {
    const lecture_refusee& c = GetParam();
    if (c.droits || !c.des_le_demarrage) {
        EXIGE_UN_AUTRE_COMPTE();
        sert_sous_le_compte_du_serveur();
    }
    if (c.droits) {
        // Made as the server makes them, by an account that is not the server's.
        ASSERT_EQ(::mkdir(QFile::encodeName(serveur()).constData(), 01777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(serveur()).constData(), 01777), 0);
        ASSERT_EQ(::mkdir(QFile::encodeName(instructions()).constData(), 01777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(instructions()).constData(), 01777), 0);
    } else {
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"),
                                 QStringLiteral("open:%1:/Instructions$").arg(EMFILE));
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNE_TANT_QUE"), temoin());
    }
    if (c.sur_un_reseau) {
        variables_en_plus.insert(QStringLiteral("ESSAI_SYSTEME_DE_FICHIERS"),
                                 QStringLiteral("%1:%2").arg(NFS_SUPER_MAGIC).arg(instructions()));
    }
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    if (c.des_le_demarrage) {
        debut_de_panne();
    }
    QProcess serveur;
    demarre_serveur(serveur);
    // Only the server runs with the faults.
    variables_en_plus.clear();

    if (!c.des_le_demarrage) {
        const issue_processus depot = comme_autre_compte(
            QStringLiteral(R"(umask 077 && printf '\302\247Veldarix\n5\nP0300*\nA' > "$1/_illisible.txt" && )"
                           R"(mv -T "$1/_illisible.txt" "$1/illisible.txt")"),
            {instructions()});
        ASSERT_EQ(depot.code, 0) << depot.erreurs.toStdString();
        EXPECT_THAT(attend_erreurs(serveur, erreur_illisible).toStdString(), HasSubstr(erreur_illisible));
        debut_de_panne();
    }
    const QByteArray pourquoi =
        (QStringLiteral("Le contenu du dossier des instructions n'a pas pu être lu («\u00A0") +
         QString::fromStdString(raison_du_systeme(c.droits ? EACCES : EMFILE)) + QStringLiteral("\u00A0»)"))
            .toUtf8();
    EXPECT_THAT(attend_erreurs(serveur, pourquoi.constData()).toStdString(),
                HasSubstr(pourquoi.toStdString()));
    if (!c.droits && !c.sur_un_reseau) {
        // The kernel names it.
        depose_une_demande(QStringLiteral("pendant.txt"), requete(6, "B"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_6.txt")), QByteArray("*B*"));
    }
    if (!c.des_le_demarrage) {
        fin_de_panne();
        depose_une_demande(QStringLiteral("apres.txt"), requete(7, "C"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*C*"));
    }
    arrete_par_ordre(serveur);
    if (c.des_le_demarrage) {
        fin_de_panne();
    }
    EXPECT_EQ(erreurs_recues.count(pourquoi), 1) << erreurs_recues.toStdString();
    EXPECT_EQ(historique().count(pourquoi), 1) << historique().toStdString();
    if (!c.des_le_demarrage) {
        EXPECT_EQ(erreurs_recues.count(erreur_illisible), 1) << erreurs_recues.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(causes, lecture_du_dossier_refusee, ::testing::ValuesIn(cas),
                         [](const ::testing::TestParamInfo<lecture_refusee>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
