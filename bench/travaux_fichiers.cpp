// The file jobs on a million lines, each measured side by side with a standard tool doing the simplest
// form of the same work in the same run:
// - the file transcription of a 1,000,000-row, 3-column file holding EAN-13 codes in its second column,
//   against awk printing that column (target: rapport under 2.5; rapport_sur_disque counts the time awk's
//   output takes to reach the disk, which the job waits for before it puts its result in place);
// - the creation of 1,000,000 incremented EAN-13 lines, against seq writing its numbers to a file
//   (target: rapport under 1).
// - the file transcription of 1,000,000 rows "id,EAN-13" with its second column
//   transcribed, against mawk, medians of alternate runs (target: rapport at most 2).
// Both jobs run on their gauge worker as their panes run them; each iteration runs the tool, then the job.
// The counters are the fastest run of each and their ratio (rapport); rss_croissance_Mo is the growth of
// the resident memory over the run (target: flat, well under 64 MB).

#include "bench/memoire_residente.hpp"
#include "bench/soutien/cote_a_cote.hpp"
#include "conduite_travail.hpp"
#include "ui/file/jobs/travail_transcription.hpp"
#include "ui/increment/jobs/travail_creation.hpp"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

using namespace veldarix;
constexpr int nb_lignes = 1'000'000;

// The i-th EAN-13 code of the data, "3760000000017" for 1, with its check digit.
std::array<char, 14> code_ean13(long long i) {
    std::array<char, 14> code{};
    std::snprintf(code.data(), code.size(), "%012lld", 376000000000LL + i);
    int somme = 0;
    for (int k = 0; k < 12; ++k)
        somme += (code[static_cast<std::size_t>(k)] - '0') * (k % 2 ? 3 : 1);
    code[12] = static_cast<char>('0' + (10 - somme % 10) % 10);
    return code;
}

// "REF0000001;3760000000017;Article 1": an EAN-13 code with its check digit in the second column.
void ecrit_donnees(const QString& chemin) {
    std::FILE* f = std::fopen(QFile::encodeName(chemin).constData(), "w");
    for (long long i = 0; i < nb_lignes; ++i)
        std::fprintf(f, "REF%07lld;%s;Article %lld\n", i, code_ean13(i).data(), i % 977);
    std::fclose(f);
}

// The seconds a command takes, its standard output written to a file.
double duree_commande(const QString& programme, const QStringList& arguments, const QString& sortie) {
    QProcess processus;
    processus.setStandardOutputFile(sortie);
    QElapsedTimer chrono;
    chrono.start();
    processus.start(programme, arguments);
    processus.waitForFinished(-1);
    return static_cast<double>(chrono.nsecsElapsed()) / 1e9;
}

// The seconds the file's written data take to reach the disk.
double duree_fsync(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadWrite))
        return 0;
    QElapsedTimer chrono;
    chrono.start();
    ::fsync(f.handle());
    return static_cast<double>(chrono.nsecsElapsed()) / 1e9;
}

// Runs the job as its pane does and returns its seconds; the resident memory is sampled meanwhile.
double duree_travail(test::conduite_travail& conduite, travail_fichier& travail, double& rss_max) {
    QElapsedTimer chrono;
    QElapsedTimer echantillon;
    chrono.start();
    echantillon.start();
    conduite.commence(travail);
    conduite.fil.pompe_jusqua(
        [&] {
            if (echantillon.elapsed() >= 10) {
                rss_max = std::max(rss_max, rss_mo());
                echantillon.restart();
            }
            return conduite.fin_vue && !conduite.jauge.run_en_cours();
        },
        std::chrono::minutes(5));
    return static_cast<double>(chrono.nsecsElapsed()) / 1e9;
}

// Each iteration runs the tool, then the job that ouvre prepares; the counters are the fastest run of each
// (a busy machine only ever adds time) and their ratio.
template <typename Travail>
void cote_a_cote(benchmark::State& etat, const char* nom_outil, const std::function<double()>& outil,
                 const std::function<void(Travail&)>& ouvre) {
    test::conduite_travail conduite;
    Travail travail(conduite.jauge);
    double meilleur_outil = 1e9;
    double meilleur_travail = 1e9;
    const double rss_avant = rss_mo();
    double rss_max = rss_avant;
    for (auto _ : etat) {
        meilleur_outil = std::min(meilleur_outil, outil());
        ouvre(travail);
        const double duree = duree_travail(conduite, travail, rss_max);
        meilleur_travail = std::min(meilleur_travail, duree);
        etat.SetIterationTime(duree);
        if (travail.bilan().comptes.nb_correctes != nb_lignes)
            etat.SkipWithError("travail incomplet");
    }
    etat.counters[nom_outil] = meilleur_outil;
    etat.counters["travail_s"] = meilleur_travail;
    etat.counters["rapport"] = meilleur_travail / meilleur_outil;
    etat.counters["rss_croissance_Mo"] = rss_max - rss_avant;
    etat.SetItemsProcessed(etat.iterations() * nb_lignes);
}

// The file job on a UTF-8 file whose second column is transcribed in EAN-13, the fields delimited alike in
// and out (";" or ",": no quiet zones, no field needs quotes).
parametres_transcription colonne_2_en_ean13(const QString& donnees, std::int64_t delimiteur,
                                            const QString& sortie) {
    parametres_transcription p;
    p.fichier_entree = donnees;
    p.codage_entree = "Unicode UTF-8";
    p.delimiteur_entree = delimiteur;
    p.fichier_sortie = sortie;
    p.sortie = {delimiteur, "Unicode UTF-8", "\n", ArrayPartageStream::si_necessaire};
    p.colonnes = *verifie_prepare_saisies(delimiteur, "2", true, {}, {}).colonnes;
    p.type_mots_symbologie = ArrayPartageStream::mot_simple;
    p.transcripteur->init_numero_codage = 1;
    return p;
}

void BM_transcription_contre_awk(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString donnees = dossier.filePath("donnees.csv");
    ecrit_donnees(donnees);
    // The job puts its result in place only once it is on the disk; awk does not wait for that. The time
    // awk's output then takes to reach the disk gives the like-for-like ratio (rapport_sur_disque).
    double meilleur_awk_sur_disque = 1e9;
    cote_a_cote<travail_transcription>(
        etat, "awk_s",
        [&] {
            const QString sortie = dossier.filePath("awk.txt");
            const double awk = duree_commande("awk", {"-F;", "{print $2}", donnees}, sortie);
            meilleur_awk_sur_disque = std::min(meilleur_awk_sur_disque, awk + duree_fsync(sortie));
            return awk;
        },
        [&](travail_transcription& travail) {
            travail.ouvre(colonne_2_en_ean13(donnees, 59, dossier.filePath("resultat.csv")));
        });
    etat.counters["awk_sur_disque_s"] = meilleur_awk_sur_disque;
    etat.counters["rapport_sur_disque"] = etat.counters["travail_s"] / meilleur_awk_sur_disque;
}

// "1,3760000000017": a number, then an EAN-13 code with its check digit.
void ecrit_id_ean13(const QString& chemin) {
    std::FILE* f = std::fopen(QFile::encodeName(chemin).constData(), "w");
    for (long long i = 0; i < nb_lignes; ++i)
        std::fprintf(f, "%lld,%s\n", i + 1, code_ean13(i).data());
    std::fclose(f);
}

// The file job on 1,000,000 rows "id,EAN-13", column 2 transcribed, against mawk printing that column to a
// file: the medians of 5 runs of each, alternately (target: rapport at most 2).
void BM_transcription_id_ean13_contre_mawk(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString donnees = dossier.filePath("id_ean13.csv");
    ecrit_id_ean13(donnees);
    test::conduite_travail conduite;
    travail_transcription travail(conduite.jauge);
    double rss_max = rss_mo();
    std::vector<double> mawk;
    std::vector<double> job;
    for (auto _ : etat) {
        for (int i = 0; i < 5; ++i) {
            mawk.push_back(
                duree_commande("mawk", {"-F,", "{print $2}", donnees}, dossier.filePath("mawk.txt")));
            travail.ouvre(colonne_2_en_ean13(donnees, 44, dossier.filePath("resultat.csv")));
            job.push_back(duree_travail(conduite, travail, rss_max));
            if (travail.bilan().comptes.nb_correctes != nb_lignes) {
                etat.SkipWithError("travail incomplet");
                return;
            }
        }
    }
    etat.counters["mawk_s"] = bancs::mediane(mawk);
    etat.counters["travail_s"] = bancs::mediane(job);
    etat.counters["rapport"] = bancs::mediane(job) / bancs::mediane(mawk);
    etat.counters["charge"] = bancs::charge_machine();
}

void BM_creation_contre_seq(benchmark::State& etat) {
    QTemporaryDir dossier;
    cote_a_cote<travail_creation>(
        etat, "seq_s",
        [&] {
            return duree_commande("seq", {"-f", "%012.0f", "1", QString::number(nb_lignes)},
                                  dossier.filePath("seq.txt"));
        },
        [&](travail_creation& travail) {
            parametres_creation p;
            p.fichier_sortie = dossier.filePath("Veldarix_result.txt");
            p.sortie = {9, "Unicode UTF-8", "\n", ArrayPartageStream::si_necessaire};
            p.preparation.modele = {"376", {}, 9};
            p.preparation.valeur_initiale = 1;
            p.preparation.increment = 1;
            p.preparation.nb_lignes = nb_lignes;
            p.transcripteur->init_numero_codage = 1;
            travail.ouvre(std::move(p));
        });
}

} // namespace

BENCHMARK(BM_transcription_contre_awk)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_transcription_id_ean13_contre_mawk)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_creation_contre_seq)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
