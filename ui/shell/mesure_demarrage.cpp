/*
 * Each measuring function checks the environment variable, takes its reading, then hands one
 * finished line to a helper that opens the file, appends and closes it, so no file stays open
 * between stages.
 */
#include "ui/shell/mesure_demarrage.hpp"

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <sys/resource.h>

namespace veldarix::shell::mesure_demarrage {
namespace {

QString fichier() {
    return qEnvironmentVariable("VELDARIX_MESURE_DEMARRAGE");
}

void ajoute(const QByteArray& ligne) {
    QFile sortie(fichier());
    // If the file cannot be opened, the line is dropped and the program carries on.
    if (sortie.open(QIODevice::Append)) {
        sortie.write(ligne + '\n');
    }
}

} // namespace

bool active() {
    return !fichier().isEmpty();
}

void note(const char* etape) {
    if (!active()) {
        return;
    }
    // Read before the file is opened, so this line's own write is not counted in its stamp.
    const auto maintenant = std::chrono::steady_clock::now().time_since_epoch();
    ajoute(QByteArray(etape) + ' ' +
           QByteArray::number(static_cast<qlonglong>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count())));
}

void note_processeur(const char* etape) {
    if (!active()) {
        return;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // With 1 s and 250000 µs in total, this gives 1000 + 250 = 1250.0 ms.
    const double ms = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    ajoute(QByteArray(etape) + "_cpu_ms " + QByteArray::number(ms, 'f', 1));
}

void note_memoire() {
    if (!active()) {
        return;
    }
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly)) {
        return;
    }
    for (const QByteArray& ligne : statut.readAll().split('\n')) {
        if (ligne.startsWith("VmRSS:")) {
            // "VmRSS:    51234 kB" loses its six-character label and padding, then keeps "51234".
            ajoute("rss_ko " + ligne.mid(6).trimmed().split(' ').value(0));
        }
    }
}

} // namespace veldarix::shell::mesure_demarrage
