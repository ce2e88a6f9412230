// The preview of a 1 GB data file as the user starts it in the file transcription pane (the pane on
// screen, the preview ticked, the file dropped on the pane), on the offscreen platform:
// - premieres_lignes_ms: from the drop to the first rows painted in the grid (target under 200 ms);
// - ouverture_ms: the drop itself, which opens the preview window before the reading starts;
// - blocage_max_ms: the longest time the event loop went without turning while the file was read (a
//   1 ms timer's longest gap; target: never over 100 ms);
// - blocage_au_repos_ms: the same pulse while the pane sits idle as long, no file read: what the machine
//   alone costs (on a machine shared with other busy programs it can pass 100 ms by itself);
// - arret_ms: from "Arrêter l'importation" to the partial preview on screen;
// - lignes_lues, octets_par_ligne: the rows read, and the memory each row kept costs;
// - lecture_Mo_s: the reading speed.
// BM_previsualisation_1_Go reads a few seconds, then the user stops it, three times (the times are the
// worst of the runs; a busy machine only ever adds to them); BM_previsualisation_1_Go_entier reads the
// whole file to the complete preview, then the user scrolls it from the first row to the last: the time
// of the reading (lecture_s), the memory the preview added (memoire_Mo), the whole process's resident
// memory at its highest while reading and scrolling, as the kernel records it (residente_max_Mo; target:
// at most 256 MB whatever the file's size and the length of its rows), and the longest time one step of
// the scrolling took, rows read again from the file included (defilement_max_ms; target: under 100 ms).
// BM_previsualisation_entiere does the same with files of short rows, of 8 and 16 bytes (one and two
// fields), at 1 and 2 GB: the most rows, hence the most pages, for their size.

#include "bench/memoire_residente.hpp"
#include "ui/file/csp_trans_fichier.hpp"
#include "ui/file/table_w_previsu.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace veldarix;

constexpr qint64 taille_fichier = qint64{1} << 30;
constexpr int duree_lecture_ms = 3000;

// The i-th line of a file of lines of about that length: "REF0000001;3760000000017;Article 1;..." (45
// bytes or so, four fields), a 7-digit counter and its line end (8 bytes), or two of them (16 bytes).
int ecrit_ligne(char (&ligne)[96], long long i, int longueur) {
    switch (longueur) {
    case 8:
        return std::snprintf(ligne, sizeof ligne, "%07lld\n", i % 10000000);
    case 16:
        return std::snprintf(ligne, sizeof ligne, "%07lld;%07lld\n", i % 10000000, (i * 7) % 10000000);
    default:
        return std::snprintf(ligne, sizeof ligne, "REF%07lld;%013lld;Article %lld;%lld,%02lld EUR\n", i,
                             3760000000000LL + i, i % 977, i % 500, i % 100);
    }
}

// Lines up to that size. Returns the number of lines written.
long long ecrit_donnees(const QString& chemin, qint64 taille = taille_fichier, int longueur = 45) {
    std::FILE* f = std::fopen(QFile::encodeName(chemin).constData(), "w");
    std::vector<char> tampon;
    tampon.reserve(1 << 20);
    qint64 ecrits = 0;
    long long i = 0;
    for (; ecrits < taille; ++i) {
        char ligne[96];
        const int n = ecrit_ligne(ligne, i, longueur);
        tampon.insert(tampon.end(), ligne, ligne + n);
        ecrits += n;
        if (tampon.size() > (1u << 20) - 100) {
            std::fwrite(tampon.data(), 1, tampon.size(), f);
            tampon.clear();
        }
    }
    std::fwrite(tampon.data(), 1, tampon.size(), f);
    std::fclose(f);
    return i;
}

// Records when the grid first paints rows.
class guetteur_peinture : public QObject {
  public:
    guetteur_peinture(const table_w_previsu& table, const QElapsedTimer& chrono)
        : table_(table), chrono_(chrono) {}
    qint64 premiere_peinture_ns = -1;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && premiere_peinture_ns < 0 && table_.etat().nb_lignes() > 0)
            premiere_peinture_ns = chrono_.nsecsElapsed();
        return QObject::eventFilter(objet, evenement);
    }

  private:
    const table_w_previsu& table_;
    const QElapsedTimer& chrono_;
};

// One preview as the user runs it: the pane on screen, the file dropped on it, the rows read until
// lire_jusqua says the user has seen enough; the event loop's pulse is watched all along.
struct seance_previsu {
    csp_trans_fichier volet;
    w_previsu_table& fenetre = volet.previsualisation();
    QElapsedTimer chrono;
    guetteur_peinture guetteur{*fenetre.table(), chrono};
    QTimer pouls;
    qint64 dernier_ns = 0;
    qint64 blocage_max_ns = 0;
    qint64 ouverture_ns = 0;

    seance_previsu() {
        volet.findChild<QAbstractButton*>("cb_previsualiser")->setChecked(true);
        volet.show();
        // The pane has been painted before the user drops a file on it.
        tourne_pendant(300);
        fenetre.table()->lb_table()->installEventFilter(&guetteur);
        // The event loop's pulse: the longest gap between two turns of a 1 ms timer.
        pouls.setInterval(1);
        QObject::connect(&pouls, &QTimer::timeout, [this] {
            const qint64 maintenant = chrono.nsecsElapsed();
            blocage_max_ns = std::max(blocage_max_ns, maintenant - dernier_ns);
            dernier_ns = maintenant;
        });
    }
    static void tourne_pendant(int ms) {
        QElapsedTimer attente;
        attente.start();
        while (attente.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The longest gap of the pulse while the pane sits idle for ms: what the machine alone costs the event
    // loop (other programs taking the processors), to set beside blocage_max_ms.
    double blocage_au_repos_ms(int ms) {
        chrono.start();
        dernier_ns = 0;
        blocage_max_ns = 0;
        pouls.start();
        tourne_pendant(ms);
        pouls.stop();
        return static_cast<double>(blocage_max_ns) / 1e6;
    }
    void depose(const QString& donnees) {
        chrono.start();
        pouls.start();
        volet.drop_fichier(donnees);
        ouverture_ns = chrono.nsecsElapsed();
        blocage_max_ns = 0; // from here on, the reading
        dernier_ns = ouverture_ns;
    }
    // Turns the event loop until fini() or the time limit; the milliseconds it took.
    template <class Fini> double tourne_jusqua(Fini fini, qint64 limite_ms) {
        const qint64 debut = chrono.nsecsElapsed();
        while (!fini() && chrono.elapsed() < limite_ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return static_cast<double>(chrono.nsecsElapsed() - debut) / 1e6;
    }
    std::int64_t lignes() const { return fenetre.table()->etat().nb_lignes(); }
    double premieres_lignes_ms() const { return static_cast<double>(guetteur.premiere_peinture_ns) / 1e6; }
    double blocage_max_ms() const { return static_cast<double>(blocage_max_ns) / 1e6; }
};

// Written once for both benchmarks.
struct fichier_1_go {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("donnees.csv");
    double octets_par_ligne =
        static_cast<double>(taille_fichier) / static_cast<double>(ecrit_donnees(chemin));

    static const fichier_1_go& partage() {
        static const fichier_1_go fichier;
        return fichier;
    }
};

// The reading stopped by the user after a few seconds ("Arrêter l'importation"), three times.
void BM_previsualisation_1_Go(benchmark::State& etat) {
    const fichier_1_go& donnees = fichier_1_go::partage();
    double premieres_lignes_ms = 0;
    double ouverture_ms = 0;
    double blocage_max_ms = 0;
    double arret_max_ms = 0;
    double temoin_max_ms = 0;
    for (auto _ : etat) {
        seance_previsu s;
        temoin_max_ms = std::max(temoin_max_ms, s.blocage_au_repos_ms(duree_lecture_ms));
        const double rss_avant = rss_mo();
        s.depose(donnees.chemin);
        s.tourne_jusqua([] { return false; }, duree_lecture_ms);
        const std::int64_t lignes = s.lignes();
        const double rss_lecture = rss_mo();
        s.fenetre.bt_arreter_importation()->click();
        const double arret_ms =
            s.tourne_jusqua([&] { return s.fenetre.bt_transcrire_partiel()->isVisible(); }, 60000);
        s.pouls.stop();
        s.fenetre.bt_annuler()->click();

        etat.SetIterationTime(s.premieres_lignes_ms() / 1000.0);
        premieres_lignes_ms = std::max(premieres_lignes_ms, s.premieres_lignes_ms());
        ouverture_ms = std::max(ouverture_ms, static_cast<double>(s.ouverture_ns) / 1e6);
        blocage_max_ms = std::max(blocage_max_ms, s.blocage_max_ms());
        arret_max_ms = std::max(arret_max_ms, arret_ms);
        etat.counters["lignes_lues"] = static_cast<double>(lignes);
        etat.counters["octets_par_ligne"] =
            lignes > 0 ? (rss_lecture - rss_avant) * 1024.0 * 1024.0 / static_cast<double>(lignes) : 0.0;
        etat.counters["lecture_Mo_s"] =
            static_cast<double>(lignes) * donnees.octets_par_ligne / 1e6 / (duree_lecture_ms / 1000.0);
    }
    etat.counters["premieres_lignes_ms"] = premieres_lignes_ms;
    etat.counters["ouverture_ms"] = ouverture_ms;
    etat.counters["blocage_max_ms"] = blocage_max_ms;
    etat.counters["arret_ms"] = arret_max_ms;
    etat.counters["blocage_au_repos_ms"] = temoin_max_ms;
}

// The whole file read to the end (the complete preview, every row kept), then scrolled from end to end,
// then the window closed: the window's pulse over the whole reading, the memory the rows take and the
// process's peak resident memory from the drop to the end of the scrolling.
void previsualisation_entiere(benchmark::State& etat, const QString& chemin, double octets_par_ligne) {
    for (auto _ : etat) {
        seance_previsu s;
        const double rss_avant = rss_mo();
        remet_rss_max();
        s.depose(chemin);
        const double lecture_ms =
            s.tourne_jusqua([&] { return s.fenetre.bt_transcrire_tout()->isVisible(); }, 600000);
        const double rss_lecture = rss_mo();
        s.tourne_pendant(500); // the complete preview shown, the user looks at it
        s.pouls.stop();
        // The user drags the scroll bar from the first row to the last, in 200 steps, each one painted.
        QScrollBar* barre = s.fenetre.table()->sb_vertical();
        double defilement_max_ms = 0;
        for (int pas = 0; pas <= 200; ++pas) {
            QElapsedTimer etape;
            etape.start();
            barre->setValue(static_cast<int>(static_cast<qint64>(barre->maximum()) * pas / 200));
            s.fenetre.table()->lb_table()->repaint();
            defilement_max_ms = std::max(defilement_max_ms, static_cast<double>(etape.nsecsElapsed()) / 1e6);
        }
        const double residente_max_mo = rss_max_mo();
        s.fenetre.bt_annuler()->click();
        const std::int64_t lignes = s.lignes();
        etat.SetIterationTime(lecture_ms / 1000.0);
        etat.counters["premieres_lignes_ms"] = s.premieres_lignes_ms();
        etat.counters["blocage_max_ms"] = s.blocage_max_ms();
        etat.counters["lignes_lues"] = static_cast<double>(lignes);
        etat.counters["lecture_s"] = lecture_ms / 1000.0;
        etat.counters["lecture_Mo_s"] = static_cast<double>(lignes) * octets_par_ligne / 1e3 / lecture_ms;
        etat.counters["memoire_Mo"] = rss_lecture - rss_avant;
        etat.counters["residente_max_Mo"] = residente_max_mo;
        etat.counters["defilement_max_ms"] = defilement_max_ms;
        etat.counters["octets_par_ligne"] =
            lignes > 0 ? (rss_lecture - rss_avant) * 1024.0 * 1024.0 / static_cast<double>(lignes) : 0.0;
    }
}

void BM_previsualisation_1_Go_entier(benchmark::State& etat) {
    const fichier_1_go& donnees = fichier_1_go::partage();
    previsualisation_entiere(etat, donnees.chemin, donnees.octets_par_ligne);
}

// A file of its own, of lines of that length, deleted afterwards.
void BM_previsualisation_entiere(benchmark::State& etat, qint64 taille, int longueur) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("donnees.csv");
    const long long lignes = ecrit_donnees(chemin, taille, longueur);
    previsualisation_entiere(etat, chemin, static_cast<double>(taille) / static_cast<double>(lignes));
}

} // namespace

BENCHMARK(BM_previsualisation_1_Go)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_previsualisation_1_Go_entier)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_previsualisation_entiere, 1_Go_lignes_de_8_octets, taille_fichier, 8)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_previsualisation_entiere, 1_Go_lignes_de_16_octets, taille_fichier, 16)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_previsualisation_entiere, 2_Go_lignes_de_16_octets, 2 * taille_fichier, 16)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
