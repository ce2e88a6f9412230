/*
 * Proposes a result file name from the data file's name and refuses a result path that leads to
 * the data file.
 */
#include "ui/file/jobs/fichier_resultat.hpp"

#include "ui/file/jobs/messages_travaux.hpp"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace veldarix::fichier_resultat {

QString nom_propose_transcription(const QString& fichier_entree) {
    QStringList parties = QFileInfo(fichier_entree).fileName().split(QLatin1Char('.'));
    // A name without a dot is one part and is kept whole; ".csv" splits into an empty part and
    // "csv", which gives "_result".
    if (parties.size() >= 2)
        parties.removeLast();
    return parties.join(QLatin1Char('.')) + QStringLiteral("_result");
}

// A path that does not exist yet makes stat fail, so the answer is false and a new result file is
// accepted.
bool meme_fichier(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    // stat follows links: a link to the data file is the data file.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::optional<QString> refus_sortie(const QString& fichier_entree, const QString& fichier_sortie) {
    if (meme_fichier(fichier_entree, fichier_sortie))
        return messages_travaux::sortie_egale_entree;
    return std::nullopt;
}

} // namespace veldarix::fichier_resultat
