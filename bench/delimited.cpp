// Reading and writing a delimited UTF-8 file of one million records of three fields, as the file
// transcription pane does (no transcription). Memory must stay flat whatever the file size: the
// counter rss_croissance_Mo is the growth of the resident memory over the run.

#include "bench/memoire_residente.hpp"
#include "foundation/array_input_stream.hpp"
#include "foundation/array_output_stream.hpp"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int nb_enregistrements = 1'000'000;

// Builds record i from its index alone, so any record can be made again: i = 1000 gives
// 3760000001000, tablet number 23 (1000 % 977) and a last field with 0 (1000 % 10).
QStringList enregistrement(int i) {
    return {QString::number(3760000000000LL + i),
            QStringLiteral(u"Chocolat noir 70 %% — tablette n° %1, « édition spéciale »").arg(i % 977),
            QStringLiteral(u"ÊbcdefÓghijklÜmnopq%1Ô").arg(i % 10)};
}

// One entry per field: the 3 must follow the number of fields that enregistrement returns.
const std::vector<veldarix::ArrayPartageStream::type_mot> types(3, veldarix::ArrayPartageStream::mot_calcule);

// Makes the input of BM_lecture before its timed loop and before its first memory reading, so
// neither figure includes this writing.
void ecrit_fichier(const QString& chemin) {
    veldarix::ArrayOutputStream ecrivain(chemin, QStringLiteral("Unicode UTF-8"), 59, QStringLiteral("\r\n"),
                                         veldarix::ArrayPartageStream::si_necessaire);
    for (int i = 0; i < nb_enregistrements; ++i) {
        ecrivain.WriteArray(enregistrement(i), types);
    }
    ecrivain.Close();
}

void BM_ecriture(benchmark::State& state) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("sortie.csv");
    // The records are made beforehand so that only the writing is measured.
    std::vector<QStringList> modeles;
    // A thousand records are enough: the loop takes them in rotation, record 1234 reusing model
    // 234.
    for (int i = 0; i < 1000; ++i) {
        modeles.push_back(enregistrement(i));
    }
    // Read once the models exist, so that their memory is not counted as growth.
    const double rss_avant = rss_mo();
    double rss_max = rss_avant;
    for (auto _ : state) {
        veldarix::ArrayOutputStream ecrivain(chemin, QStringLiteral("Unicode UTF-8"), 59,
                                             QStringLiteral("\r\n"),
                                             veldarix::ArrayPartageStream::si_necessaire);
        for (int i = 0; i < nb_enregistrements; ++i) {
            ecrivain.WriteArray(modeles[static_cast<std::size_t>(i % 1000)], types);
            // Ten samples per pass, at 0, 100000 and so on to 900000, keep the cost of reading the
            // memory out of the timing; a peak between two samples goes unseen.
            if (i % 100000 == 0) {
                rss_max = std::max(rss_max, rss_mo());
            }
        }
        ecrivain.Close();
        // Tested after Close, so that an error recorded while closing counts too.
        if (ecrivain.erreur()) {
            state.SkipWithError("écriture");
        }
    }
    // The size is that of the file left by the last pass, multiplied by the passes, which all
    // write the same records.
    state.SetBytesProcessed(state.iterations() * QFileInfo(chemin).size());
    state.counters["rss_croissance_Mo"] = rss_max - rss_avant;
}

void BM_lecture(benchmark::State& state) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("donnees.csv");
    ecrit_fichier(chemin);
    const double rss_avant = rss_mo();
    double rss_max = rss_avant;
    for (auto _ : state) {
        veldarix::ArrayInputStream lecteur(chemin, QStringLiteral("Unicode UTF-8"), 59, 44);
        std::int64_t champs = 0;
        // An error ends the loop just as the end of the file does; the field count below then
        // reveals the records not read.
        for (int n = 0; !lecteur.eof() && !lecteur.erreur(); ++n) {
            champs += lecteur.ReadArray_Transcription().size();
            if (n % 100000 == 0) {
                rss_max = std::max(rss_max, rss_mo());
            }
        }
        lecteur.Close();
        // A full pass gives 3 x 1,000,000 = 3,000,000 fields.
        if (champs != 3LL * nb_enregistrements) {
            state.SkipWithError("lecture");
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(chemin).size());
    state.counters["rss_croissance_Mo"] = rss_max - rss_avant;
}

} // namespace

// Real time, because waiting on the disk uses no processor time.
BENCHMARK(BM_ecriture)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_lecture)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
