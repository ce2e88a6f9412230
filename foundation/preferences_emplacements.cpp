/*
 * Finds the preferences folder and file for a mode, and on import falls back on an earlier
 * version's file when the current one is missing. fi_preferences asks dossier_preferences for a
 * tested folder, which in turn takes its path from the folders set through definit_emplacements,
 * or from the user's own where a member is empty. Those set folders are shared between threads, so
 * they are read and replaced under a mutex.
 */
#include "foundation/preferences_emplacements.hpp"

#include "foundation/interface_messages.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "foundation/preferences_textes.hpp"
#include "foundation/version_programme.hpp"
#include "instantane/reglages_lus.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

namespace veldarix::preferences {

namespace {

std::mutex verrou_emplacements;
emplacements emplacements_definis;

emplacements emplacements_en_usage() {
    emplacements dossiers;
    {
        // The lock covers the copy alone. The defaults then go into the copy, so
        // emplacements_definis keeps its empty members and they are worked out afresh at each
        // call.
        const std::lock_guard garde(verrou_emplacements);
        dossiers = emplacements_definis;
    }
    // ~/.config/Veldarix: the application's configuration folder, named here rather than taken from
    // the application and organisation names, which start-up sets late or not at all.
    // The same folder as the instant command line reads without Qt.
    if (dossiers.preferences.isEmpty()) {
        dossiers.preferences =
            QFile::decodeName(QByteArray::fromStdString(instantane::dossier_configuration())) + u'/' +
            QLatin1StringView(instantane::nom_dossier_preferences);
    }
    if (dossiers.documents.isEmpty())
        dossiers.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return dossiers;
}

// Newest first; a tag's major number is the part before "_". Files of major 5 lie in the
// preferences folder, those of major 4 in the previous-version folder.
constexpr char versions_anterieures[] =
    "5_11,5_1,5_02,5_01,5_0,4_52,4_51,4_5,4_41,4_4,4_31,4_3,4_21,4_2,4_1,4_04,4_03,4_02,4_01,4_0";

// A folder that happens to bear a preferences file's name does not count.
bool est_fichier(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.exists() && !info.isDir();
}

std::optional<QString> si(bool accepte, const QString& chemin) {
    return accepte ? std::optional(chemin) : std::nullopt;
}

std::optional<QString> cherche_version_anterieure(const QString& dossier_actuel) {
    QString majeure_en_main = QString::fromLatin1(version_majeure_mineure);
    QString dossier_en_main = dossier_actuel;
    for (const QString& tag : QString::fromLatin1(versions_anterieures).split(u',')) {
        const QString majeure = tag.section(u'_', 0, 0);
        // The folder changes only where the major does: the tags of major 5 stay in
        // dossier_actuel, and "4_52", the first of major 4, switches to the previous-version
        // folder. That folder is thus tested once, not for each tag.
        if (majeure != majeure_en_main) {
            majeure_en_main = majeure;
            if (majeure == u"4") {
                const auto dossier = dossier_preferences(mode_preferences::version_precedente);
                // Every tag from here on is of major 4, so without their folder the search is
                // over.
                if (!dossier)
                    return std::nullopt;
                dossier_en_main = *dossier;
            }
        }
        // The tag "5_02" gives "Veldarix_5_02.prefs". The list runs from newest to oldest, so the
        // first file found is the newest.
        const QString fichier =
            QDir(dossier_en_main).filePath(QStringLiteral("Veldarix_") + tag + QStringLiteral(".prefs"));
        if (est_fichier(fichier)) {
            if (liaisons().version_anterieure_reprise)
                liaisons().version_anterieure_reprise();
            return fichier;
        }
    }
    return std::nullopt;
}

} // namespace

void definit_emplacements(const emplacements& dossiers) {
    const std::lock_guard garde(verrou_emplacements);
    emplacements_definis = dossiers;
}

std::optional<QString> fi_preferences_version_anterieure() {
    const QString documents = emplacements_en_usage().documents;
    // An empty path would make QDir mean the current folder, and ".Veldarix" would be looked for
    // there.
    if (documents.isEmpty())
        return std::nullopt;
    const QString dossier = QDir(documents).filePath(QStringLiteral(".Veldarix"));
    // A plain file of that name passes this test too; dossier_preferences then checks that it is a
    // folder.
    return si(QFileInfo::exists(dossier), dossier);
}

std::optional<QString> dossier_preferences(mode_preferences mode) {
    std::optional<QString> candidat;
    if (mode == mode_preferences::version_precedente) {
        candidat = fi_preferences_version_anterieure();
    } else {
        const QString dossier = emplacements_en_usage().preferences;
        if (!dossier.isEmpty())
            candidat = QDir::cleanPath(dossier);
    }
    if (!candidat)
        return std::nullopt;
    // The result of mkpath is not looked at, because the test below finds out whether the folder
    // is there and writable.
    if (mode == mode_preferences::exporte && !QFileInfo::exists(*candidat))
        QDir().mkpath(*candidat);
    // QFileInfo caches what it reads, so it is built only once the folder may have been created.
    const QFileInfo info(*candidat);
    if (mode == mode_preferences::exporte || mode == mode_preferences::detruit)
        return si(info.isDir() && info.isWritable(), *candidat);
    return si(info.isDir() && info.isReadable(), *candidat);
}

std::optional<QString> fi_preferences(mode_preferences mode) {
    if (mode == mode_preferences::version_precedente)
        return std::nullopt;
    const auto dossier = dossier_preferences(mode);
    if (!dossier) {
        if (mode == mode_preferences::exporte)
            messages().message(textes::erreur_enregistrement_preferences, {}, 0);
        else if (mode == mode_preferences::detruit)
            messages().message(textes::erreur_destruction_preferences, {}, 0);
        return std::nullopt;
    }
    const QString fichier = QDir(*dossier).filePath(QString::fromLatin1(nom_fichier_preferences));
    // An export needs no existing file: the write creates it or replaces it.
    if (mode == mode_preferences::exporte)
        return fichier;
    if (QFileInfo::exists(fichier))
        return fichier;
    if (mode == mode_preferences::importe)
        return cherche_version_anterieure(*dossier);
    return std::nullopt;
}

} // namespace veldarix::preferences
