/*
 * Test files are read and written here as raw bytes, so that encodings and line ends reach the
 * comparisons unchanged. Two outside processes complete the picture: a Python interpreter that
 * reads a result back as JSON, and the child program, which is started by the constructor, watched
 * through its standard output and killed at the latest by the destructor.
 */
#include "fichiers_essai.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace veldarix::test {

namespace {
const char* const script_csv = R"(import csv, json, sys
chemin, codec, delimiteur = sys.argv[1], sys.argv[2], sys.argv[3]
with open(chemin, newline='', encoding=codec) as f:
    json.dump(list(csv.reader(f, delimiter=delimiteur, strict=True)), sys.stdout)
)";
}

QString fixture(const QString& nom) {
    return QStringLiteral(VELDARIX_FIXTURES_TRAVAUX) + QLatin1Char('/') + nom;
}

QByteArray octets(const QString& chemin) {
    QFile f(chemin);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrit_octets(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(contenu);
}

std::optional<std::vector<QStringList>> lit_csv_python(const QString& chemin, const QString& codec,
                                                       QChar delimiteur) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script_csv), chemin, codec, QString(delimiteur)});
    // A malformed file makes the strict reader raise, so Python exits with a non-zero code and the
    // caller gets nullopt.
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(python.readAllStandardOutput());
    std::vector<QStringList> lignes;
    // A blank line comes back as an empty list and stays a record without fields.
    for (const QJsonValue& ligne : document.array()) {
        QStringList champs;
        for (const QJsonValue& champ : ligne.toArray())
            champs << champ.toString();
        lignes.push_back(champs);
    }
    return lignes;
}

QStringList noms_dans(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace veldarix::test

namespace veldarix::test {

enfant_travail::enfant_travail(const QStringList& arguments) {
    processus_.start(QStringLiteral(TRAVAUX_ENFANT), arguments);
}

enfant_travail::~enfant_travail() {
    tue();
}

bool enfant_travail::attend_question() {
    // Output can arrive in pieces, hence the loop until a full line is there; the 60 seconds apply
    // to each wait, not to the total.
    while (!processus_.canReadLine())
        if (!processus_.waitForReadyRead(60000))
            return false;
    return processus_.readLine().trimmed() == "question";
}

void enfant_travail::tue() {
    if (processus_.state() == QProcess::NotRunning)
        return;
    processus_.kill(); // SIGKILL: no handler, no clean-up
    // Waiting here ensures the child is gone before its files are looked at.
    processus_.waitForFinished(30000);
}

} // namespace veldarix::test
