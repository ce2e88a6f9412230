// The instant command lines answer byte for byte as the fixture recorded them: standard output, standard
// error, exit status and the result files of "-f", for a wide set of command lines (every encoding and
// line end, escapes, empty items, the symbologies and their errors, GS1 reports, the errors of the
// command line itself), run one after the other in one set of folders, the first launch creating the
// settings file. The fixture was recorded from the program before its instant forms were made to run
// without Qt; run with VELDARIX_ENREGISTRE_DIFFERENTIEL=1 the test records it again instead of comparing.

#include "processus_veldarix.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class differentiel_ligne_commande : public processus_veldarix {
  protected:
    // The result files left in the Results folder, name and bytes, removed once read.
    QJsonObject prend_resultats() const {
        QJsonObject fichiers;
        QDir dossier(resultats());
        for (const QString& nom : dossier.entryList(QDir::Files, QDir::Name)) {
            fichiers.insert(nom, QString::fromLatin1(lit(dossier.filePath(nom)).toBase64()));
            dossier.remove(nom);
        }
        return fichiers;
    }

    // What one command line gave, in the fixture's form; the temporary root is named @RACINE@.
    QJsonObject issue_de(const QStringList& arguments) const {
        const issue_processus issue = lance(arguments);
        QByteArray erreurs = issue.erreurs;
        erreurs.replace(racine.path().toUtf8(), "@RACINE@");
        return {{QStringLiteral("code"), issue.code},
                {QStringLiteral("sortie"), QString::fromLatin1(issue.sortie.toBase64())},
                {QStringLiteral("erreurs"), QString::fromLatin1(erreurs.toBase64())},
                {QStringLiteral("resultats"), prend_resultats()}};
    }
};

TEST_F(differentiel_ligne_commande, chaque_ligne_de_commande_repond_comme_enregistre) {
    QFile fichier(QStringLiteral(FIXTURE_DIFFERENTIEL));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QJsonArray cas = QJsonDocument::fromJson(fichier.readAll()).array();
    fichier.close();
    ASSERT_GT(cas.size(), 100);
    const bool enregistre = qEnvironmentVariableIsSet("VELDARIX_ENREGISTRE_DIFFERENTIEL");
    for (qsizetype i = 0; i < cas.size(); ++i) {
        QJsonObject c = cas[i].toObject();
        QStringList arguments;
        for (const QJsonValue& argument : c[QStringLiteral("arguments")].toArray()) {
            arguments.append(argument.toString());
        }
        const QJsonObject issue = issue_de(arguments);
        if (enregistre) {
            for (auto it = issue.begin(); it != issue.end(); ++it) {
                c.insert(it.key(), it.value());
            }
            cas[i] = c;
            continue;
        }
        SCOPED_TRACE(("case " + QString::number(i) + ": " + arguments.join(u' ')).toStdString());
        EXPECT_EQ(issue[QStringLiteral("code")], c[QStringLiteral("code")]);
        for (const char* flux : {"sortie", "erreurs"}) {
            EXPECT_EQ(QByteArray::fromBase64(issue[QLatin1StringView(flux)].toString().toLatin1()),
                      QByteArray::fromBase64(c[QLatin1StringView(flux)].toString().toLatin1()))
                << flux;
        }
        EXPECT_EQ(issue[QStringLiteral("resultats")], c[QStringLiteral("resultats")]);
    }
    if (enregistre) {
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(QJsonDocument(cas).toJson(QJsonDocument::Indented));
    }
}

} // namespace
