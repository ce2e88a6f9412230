#pragma once
// An Xvfb of the test's own, started on a display number that it picks itself among the free ones.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// Starts Xvfb in the process given, with the screen given as its -screen option writes it
// ("1920x1200x24"; Xvfb's own when empty) and, when one is given, the file of the authorisations it
// accepts (its -auth option: it then admits only the clients that present one of them), and returns the
// display it serves (":N"); an empty text when it did not start within 30 s (a machine under load can be
// that slow). The process's destructor stops it.
inline QString demarre_xvfb(QProcess& xvfb, const QString& ecran = {}, const QString& autorisations = {}) {
    // Xvfb writes the number of the display it took on descriptor 1. Without -noreset, it resets whenever
    // its last client leaves (a helper that ends), and refuses whoever connects meanwhile. Without -r, a key
    // that xdotool presses and a busy machine keeps it from releasing within the server's repeat delay
    // repeats: a path typed into a dialog came in with letters doubled.
    QStringList options{QStringLiteral("-displayfd"), QStringLiteral("1"),        QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"),        QStringLiteral("-noreset"), QStringLiteral("-r")};
    if (!ecran.isEmpty()) {
        options << QStringLiteral("-screen") << QStringLiteral("0") << ecran;
    }
    if (!autorisations.isEmpty()) {
        options << QStringLiteral("-auth") << autorisations;
    }
    xvfb.start(QStringLiteral("/usr/bin/Xvfb"), options);
    if (!xvfb.waitForStarted(5000)) {
        return {};
    }
    const QDeadlineTimer limite(30000);
    QByteArray numero;
    while (!numero.contains('\n') && !limite.hasExpired()) {
        xvfb.waitForReadyRead(100);
        numero += xvfb.readAllStandardOutput();
    }
    return numero.contains('\n') ? u':' + QString::fromLatin1(numero.trimmed()) : QString();
}

// Adds to the authorisation file (made when missing) a key of its own for the display (":N"), as xauth
// writes it; false when xauth failed.
inline bool ajoute_autorisation(const QString& fichier, const QString& affichage, const QByteArray& cle) {
    QProcess xauth;
    xauth.start(QStringLiteral("xauth"),
                {QStringLiteral("-q"), QStringLiteral("-f"), fichier, QStringLiteral("add"), affichage,
                 QStringLiteral("."), QString::fromLatin1(cle.toHex())});
    return xauth.waitForFinished(10000) && xauth.exitStatus() == QProcess::NormalExit &&
           xauth.exitCode() == 0;
}
