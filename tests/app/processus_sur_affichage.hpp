#pragma once
// The real veldarix executable on a real X display: a private Xvfb started for the test, on a free
// display number, and stopped after it.

#include "processus_veldarix.hpp"
#include "xvfb_prive.hpp"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <functional>

class processus_sur_affichage : public processus_veldarix {
  protected:
    processus_sur_affichage() : processus_veldarix(dossier_au_calme()) {}

    QProcess xvfb;
    QString affichage;
    // The screen Xvfb makes, as its -screen option writes it ("1920x1200x24"); Xvfb's own when empty.
    QString ecran_xvfb;

    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/usr/bin/Xvfb")))
            << "Xvfb is missing: its package, xvfb, is in deps.txt (./test.sh installs it)";
        affichage = demarre_xvfb(xvfb, ecran_xvfb);
        ASSERT_FALSE(affichage.isEmpty());
    }

    void TearDown() override {
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
    }

    QProcessEnvironment environnement_affichage() const {
        QProcessEnvironment env = environnement();
        env.insert(QStringLiteral("DISPLAY"), affichage);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // Starts a program on the display (not through a shell).
    void demarre_sur_affichage(QProcess& processus, const QString& programme,
                               const QStringList& arguments) const {
        prepare_dossiers();
        processus.setProcessEnvironment(environnement_affichage());
        processus.setWorkingDirectory(racine.path());
        processus.start(programme, arguments);
    }

    // Waits for a condition the program brings about, at most the time given.
    static bool attend(const std::function<bool()>& condition, int millisecondes = 20000) {
        const QDeadlineTimer limite(millisecondes);
        while (!condition()) {
            if (limite.hasExpired()) {
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }

    // xdotool on the test's display; its standard output, or nothing when it fails.
    QByteArray xdotool(const QStringList& arguments) const {
        QProcess outil;
        outil.setProcessEnvironment(environnement_affichage());
        outil.start(QStringLiteral("xdotool"), arguments);
        if (!outil.waitForFinished(10000) || outil.exitStatus() != QProcess::NormalExit ||
            outil.exitCode() != 0) {
            return {};
        }
        return outil.readAllStandardOutput().trimmed();
    }

    // The visible windows whose title matches the pattern, in the order the display lists them.
    QList<QByteArray> fenetres_visibles(const QString& titre) const {
        const QByteArray fenetres = xdotool(
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titre});
        return fenetres.isEmpty() ? QList<QByteArray>() : fenetres.split('\n');
    }

    issue_processus lance_sur_affichage(const QString& programme, const QStringList& arguments) const {
        QProcess processus;
        demarre_sur_affichage(processus, programme, arguments);
        processus.closeWriteChannel();
        EXPECT_TRUE(processus.waitForFinished(20000));
        return {processus.exitCode(), processus.readAllStandardOutput(), processus.readAllStandardError()};
    }
};
