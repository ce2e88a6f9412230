#pragma once
// "-c" on a private Xvfb: the clipboard as another program reads it, and the clipboard keepers left on
// the test's display.

#include "processus_sur_affichage.hpp"

#include <QDir>
#include <QList>

#include <sys/types.h>

class presse_papier_sur_affichage : public processus_sur_affichage {
  protected:
    QByteArray lit_presse_papier() const {
        return lance_sur_affichage(QStringLiteral(OUTIL_PRESSE_PAPIER), {}).sortie;
    }

    // The clipboard keepers of this test's display.
    QList<pid_t> gardiens() const {
        const QByteArray variable = "DISPLAY=" + affichage.toLatin1();
        QList<pid_t> trouves;
        for (const QString& nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            const QString processus = QStringLiteral("/proc/") + nom;
            if (QFileInfo(processus + QStringLiteral("/exe"))
                    .symLinkTarget()
                    .endsWith(u"/veldarix-presse-papier") &&
                lit(processus + QStringLiteral("/environ")).split('\0').contains(variable)) {
                trouves.append(nom.toInt());
            }
        }
        return trouves;
    }

    // The keeper of this test's display, or 0.
    pid_t gardien() const {
        const QList<pid_t> trouves = gardiens();
        return trouves.isEmpty() ? 0 : trouves.first();
    }
};
