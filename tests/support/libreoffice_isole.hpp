#pragma once
// LibreOffice started by a test: its profile and everything it writes for itself (its settings, the
// dconf flags that GLib keeps in the runtime or cache folder, the folder of the extensions installed for
// every account) stay in the test's temporary folder, never in the home of whoever runs the tests nor
// in LibreOffice's installation. A conversion whose LibreOffice crashed is run once more.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>

namespace veldarix::essais {

// The environment given, with the home and XDG folders in the folder "foyer" of the test's folder (the
// runtime folder is the test's folder itself: private, as GLib wants it).
inline QProcessEnvironment
environnement_libreoffice(const QTemporaryDir& dossier,
                          QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment()) {
    const QString foyer = dossier.filePath(QStringLiteral("foyer"));
    environnement.insert(QStringLiteral("HOME"), foyer);
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), foyer + QStringLiteral("/.config"));
    environnement.insert(QStringLiteral("XDG_CACHE_HOME"), foyer + QStringLiteral("/.cache"));
    environnement.insert(QStringLiteral("XDG_DATA_HOME"), foyer + QStringLiteral("/.local/share"));
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier.path());
    return environnement;
}

// What LibreOffice is asked: the files converted in one start, headless.
struct conversion_libreoffice {
    QString profil; // folder of its throw-away profile, of its own when conversions go side by side
    QString filtre; // as --convert-to takes it: "odt", "txt:Text (encoded):UTF8", "pdf"…
    QString sortie; // folder of the converted files
    QStringList fichiers;
    QProcessEnvironment environnement; // environnement_libreoffice(…)
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
};

// The signal that ended LibreOffice, or 0. soffice hands over to its launcher, which reports the office
// process killed by signal N as its own exit status 128 + N; Qt gives the signal of a process that it
// saw killed as its exit code.
inline int signal_fatal(const QProcess& processus) {
    if (processus.exitStatus() == QProcess::CrashExit)
        return processus.exitCode();
    const int statut = processus.exitCode();
    return statut > 128 && statut < 128 + 65 ? statut - 128 : 0;
}

// A conversion started at once, so that several go side by side, and awaited by attend(). LibreOffice
// aborts on the exceptions it does not catch, some of which come from the state of the machine (a folder
// that another start made an instant before): a conversion whose LibreOffice crashed is started once
// more from a new profile, saying so in the test's output; a second crash fails, as does any other
// failure.
class conversion_en_cours {
  public:
    explicit conversion_en_cours(conversion_libreoffice demande) : demande_(std::move(demande)) {
        processus_.setProcessEnvironment(demande_.environnement);
        processus_.setProcessChannelMode(QProcess::MergedChannels);
        demarre();
    }

    // Waits five minutes at most for each start.
    ::testing::AssertionResult attend() {
        for (int depart = 1;; ++depart) {
            if (!processus_.waitForFinished(300'000))
                return ::testing::AssertionFailure() << "LibreOffice did not finish converting " << quoi()
                                                     << ": " << processus_.errorString().toStdString();
            const int signal = signal_fatal(processus_);
            const std::string messages = processus_.readAll().toStdString();
            if (signal == 0 && processus_.exitCode() == 0)
                return ::testing::AssertionSuccess();
            if (signal == 0)
                return ::testing::AssertionFailure()
                       << "LibreOffice ended with status " << processus_.exitCode() << " converting "
                       << quoi() << ":\n"
                       << messages;
            if (depart == 2)
                return ::testing::AssertionFailure()
                       << "LibreOffice crashed again (signal " << signal << ") converting " << quoi() << ":\n"
                       << messages;
            std::cout << "LibreOffice crashed (signal " << signal << ") converting " << quoi()
                      << "; trying once more. It said:\n"
                      << messages << std::endl;
            QDir(demande_.profil).removeRecursively();
            demarre();
        }
    }

  private:
    // The folder of the extensions installed for every account is in the profile's folder too: the
    // installation's own is written by a LibreOffice that may (as root), and of two first starts on a
    // machine that make its folders at the same instant, one aborts.
    void demarre() {
        const QStringList options = {
            "-env:UserInstallation=" + QUrl::fromLocalFile(demande_.profil).toString(),
            "-env:UNO_SHARED_PACKAGES_CACHE=" +
                QUrl::fromLocalFile(demande_.profil + "/extensions_partagees").toString(),
            "--headless",
            "--norestore",
            "--convert-to",
            demande_.filtre,
            "--outdir",
            demande_.sortie};
        processus_.start(demande_.soffice, options + demande_.fichiers);
    }

    // "a.rtf, b.html to odt"
    std::string quoi() const {
        QStringList noms;
        for (const QString& fichier : demande_.fichiers)
            noms << QFileInfo(fichier).fileName();
        return (noms.join(QStringLiteral(", ")) + " to " + demande_.filtre).toStdString();
    }

    conversion_libreoffice demande_;
    QProcess processus_;
};

// One conversion, to its end.
inline ::testing::AssertionResult convertit(conversion_libreoffice demande) {
    return conversion_en_cours(std::move(demande)).attend();
}

} // namespace veldarix::essais
