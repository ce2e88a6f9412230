#pragma once
// Files for the tests of the file jobs: the fixtures, the bytes of a result, a strict reading of a result
// by Python's csv module (an independent reader), the names left in a folder, and the child program that
// is killed in the middle of a job.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace veldarix::test {

QString fixture(const QString& nom);
QByteArray octets(const QString& chemin);
void ecrit_octets(const QString& chemin, const QByteArray& contenu);

// The records of the file as Python's csv module reads them, strictly (a malformed file gives nothing),
// with the Python codec name ("utf-8-sig", "cp1252", "mac_roman", "utf-16"...).
std::optional<std::vector<QStringList>> lit_csv_python(const QString& chemin, const QString& codec,
                                                       QChar delimiteur);

// Every entry of the folder, hidden ones included (a temporary file left behind shows here).
QStringList noms_dans(const QString& dossier);

// The child program travaux_enfant, run until its job asks its first question, then killed with SIGKILL.
class enfant_travail {
  public:
    explicit enfant_travail(const QStringList& arguments);
    ~enfant_travail();
    // True once the child says its job waits at a question.
    bool attend_question();
    void tue();

  private:
    QProcess processus_;
};

} // namespace veldarix::test
