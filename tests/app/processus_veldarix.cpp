/*
 * Runs the executable as a child process whose home, settings, runtime and shared folders lie
 * under the fixture's temporary folder. The environment starts from the caller's own and is then
 * narrowed. The folders are made before the start, because the program is given them and runs from
 * inside the temporary one. lance adds the wait and gathers the exit code and both outputs; small
 * helpers read and write the tests' files.
 */
#include "processus_veldarix.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QProcessEnvironment processus_veldarix::environnement() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out first, so that a value from the caller's desktop cannot get through where nothing
    // is put back below, as for XDG_DATA_HOME.
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "VELDARIX_SHARED_DIR", "XDG_DATA_HOME"}) {
        env.remove(QString::fromLatin1(nom));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!affichage.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), affichage);
    }
    env.insert(QStringLiteral("HOME"), racine.filePath(QStringLiteral("maison")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), racine.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("VELDARIX_SHARED_DIR"), partage());
    env.insert(QStringLiteral("VELDARIX_SITE_ROOT"), racine_site);
    // Last, so that a test's variable wins over the same name set above.
    env.insert(variables_en_plus);
    return env;
}

void processus_veldarix::prepare_dossiers() const {
    for (const char* dossier : {"maison", "config", "runtime", "partage"}) {
        QDir().mkpath(racine.filePath(QString::fromLatin1(dossier)));
    }
    QFile::setPermissions(racine.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void processus_veldarix::demarre(QProcess& processus, const QStringList& arguments) const {
    prepare_dossiers();
    processus.setProcessEnvironment(environnement());
    processus.setWorkingDirectory(racine.path());
    if (lanceur.isEmpty()) {
        processus.start(QStringLiteral(VELDARIX_EXECUTABLE), arguments);
    } else {
        // With lanceur {a, b}, a is the program started, and its arguments are b, the executable,
        // then the test's own.
        processus.start(lanceur.first(),
                        lanceur.mid(1) + QStringList{QStringLiteral(VELDARIX_EXECUTABLE)} + arguments);
    }
}

issue_processus processus_veldarix::lance(const QStringList& arguments) const {
    QProcess processus;
    demarre(processus, arguments);
    processus.closeWriteChannel();
    EXPECT_TRUE(processus.waitForFinished(20000)) << arguments.join(u' ').toStdString();
    // An exit code means nothing after a crash, hence -1.
    return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
            processus.readAllStandardOutput(), processus.readAllStandardError()};
}

QByteArray processus_veldarix::lit(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

void processus_veldarix::ecrit(const QString& chemin, const QByteArray& octets) {
    // Everything before the last slash: "/a/b/c.txt" gives "/a/b".
    QDir().mkpath(chemin.section(u'/', 0, -2));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

QByteArray utf16le(const QString& texte) {
    // size() counts 16-bit units, so "ab" gives 4 bytes.
    return QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
}

QString dossier_au_calme() {
    // Kept across restarts and used by few programs: only the tests on a display make their folders there.
    const QFileInfo partage(QStringLiteral("/var/tmp"));
    const QString base = partage.isDir() && partage.isWritable() ? partage.filePath() : QDir::tempPath();
    return base + QStringLiteral("/veldarix-essai-XXXXXX");
}
