#pragma once
// LibreOffice started by a test: its profile and everything it writes for itself (its settings, the
// dconf flags that GLib keeps in the runtime or cache folder) stay in the test's temporary folder, never
// in the home of whoever runs the tests.
#include <QProcessEnvironment>
#include <QTemporaryDir>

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

} // namespace veldarix::essais
