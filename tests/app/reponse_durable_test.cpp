// An answer reaches the disk before anyone is told it is there. The server syncs the answer's content
// before it marks the request answered and before the rename that publishes it, then syncs the Results
// folder, which makes that rename last, before the request leaves Instructions: a power cut at any moment
// leaves the request to answer again, or a whole answer, never an empty answer to a request counted as
// answered. A result file of the command line ("-f") reaches the disk the same way. The preloaded library
// writes the calls down in the order the program made them.

#include "serveur_sans_fenetre.hpp"

#include <QDir>

namespace {

class reponse_durable : public serveur_sans_fenetre {
  protected:
    // The launches that follow write their calls down.
    void journalise_les_appels() {
        variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
        variables_en_plus.insert(QStringLiteral("ESSAI_JOURNAL_APPELS"), journal);
    }

    // Each call was made, in that order, among the others.
    void attend_dans_l_ordre(std::initializer_list<QString> ordre) const {
        const QStringList appels = QString::fromUtf8(lit(journal)).split(u'\n');
        qsizetype precedent = -1;
        for (const QString& appel : ordre) {
            const qsizetype rang = appels.indexOf(appel, precedent + 1);
            EXPECT_GT(rang, precedent) << appel.toStdString() << " after the previous call, in:\n"
                                       << appels.join(u'\n').toStdString();
            precedent = std::max(precedent, rang);
        }
    }

    const QString journal = racine.filePath(QStringLiteral("appels.txt"));
};

TEST_F(reponse_durable, sur_le_disque_avant_d_etre_publiee) {
    journalise_les_appels();
    QProcess serveur;
    demarre_serveur(serveur);
    variables_en_plus.clear();

    depose(QStringLiteral("r.txt"), requete(5, "A"));
    const QString resultat = resultats() + QStringLiteral("/Result_5.txt");
    EXPECT_EQ(attend_fichier(resultat), QByteArray("*A*"));
    EXPECT_TRUE(attend([&] {
        return QDir(instructions()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }));
    arrete_par_ordre(serveur);

    const QString temporaire = resultats() + QStringLiteral("/.Pre_5.txt");
    const QString en_cours = instructions() + QStringLiteral("/.Veldarix_en_cours_r.txt");
    const QString repondu = instructions() + QStringLiteral("/.Veldarix_repondu_r.txt");
    attend_dans_l_ordre({
        QStringLiteral("fsync ") + temporaire,
        QStringLiteral("renameat2 ") + en_cours + u' ' + repondu,
        QStringLiteral("rename ") + temporaire + u' ' + resultat,
        QStringLiteral("fsync ") + resultats(),
        QStringLiteral("unlink ") + repondu,
    });
}

TEST_F(reponse_durable, resultat_de_la_ligne_de_commande_sur_le_disque_avant_d_etre_publie) {
    journalise_les_appels();
    const issue_processus issue =
        lance({QStringLiteral("-f"), QStringLiteral("5"), QStringLiteral("U8"), QStringLiteral("10"),
               QStringLiteral("P0300*"), QStringLiteral("A")});
    EXPECT_EQ(issue.code, 0) << issue.erreurs.toStdString();
    const QString temporaire = resultats() + QStringLiteral("/Pre_5.txt");
    const QString resultat = resultats() + QStringLiteral("/Result_5.txt");
    EXPECT_EQ(lit(resultat), QByteArray("*A*"));
    attend_dans_l_ordre({
        QStringLiteral("fsync ") + temporaire,
        QStringLiteral("rename ") + temporaire + u' ' + resultat,
        QStringLiteral("fsync ") + resultats(),
    });
}

} // namespace
