#pragma once
// The job of the column pane and the data it fills: the column to code, the column to print with its
// error mentions and rows in error, the counters and the stage. A job runs one action: on the gauge
// worker's thread the steps of the action one after the other (import, transcription, export), each
// ending with one firing of the gauge on the main thread, in which tic() moves the step's results
// into the table and sets its shown stage, so the display is complete before the next step begins.
//
// One lock guards the data: the worker appends the results of one row together under it, and the main
// thread reads them and writes the shown counters under it. The clipboard is read on the main thread
// before the job (its text is in the settings) and written there in the firing that ends the export
// (from the flavours the worker built). Use by a pane: prepare, then the gauge's commencer; the gauge's
// Run calls execute; at every firing the pane applies tic(), and the firing where the gauge's tir_final()
// is true and fini() holds ends the job.

#include "transcription/classe_objet_transcripteur.hpp"
#include "ui/column/actions_colonne.hpp"
#include "ui/column/export_colonne.hpp"
#include "ui/column/rapport_colonne.hpp"
#include "ui/column/transcription_colonne.hpp"
#include "ui/common/jauge_noyau.hpp"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace veldarix::colonne {

// The pane's data. The three result arrays always describe the same transcription.
struct donnees_colonne {
    std::vector<QString> tableau_a_coder;
    std::vector<QString> tableau_a_imprimer;
    std::vector<QString> tableau_mentions_erreurs;
    std::vector<std::int64_t> tableau_indices_erreurs; // ascending
    std::int64_t nbLignesImporteesVierges = 0;
    std::int64_t nbLignesImporteesEtAffichees = 0;
    bool import_restreint = false;
    std::int64_t nbLignesTranscritesEtAffichees = 0;
    std::int64_t nbLignesTranscritesVierges = 0;
    std::int64_t nbLignesExportees = 0;
    std::int64_t nbLignesExporteesVierges = 0;
    std::int64_t nbLignesExporteesErreur = 0;
    enum_stade_colonne stade = enum_stade_colonne::vide;
    // The caption the chain asks for beside the gauge (0 none, 1 to 4), and the one shown.
    std::int64_t num_mention_souhaitee = 0;
    std::int64_t num_mention_affichee = 0;
    // The rows of the table (main thread).
    std::int64_t lignes_table = 0;
    // The export's clipboard content, from the worker's end of export to the firing that writes it.
    contenu_export export_a_ecrire;

    std::int64_t nbLignesTranscritesErreur() const {
        return static_cast<std::int64_t>(tableau_indices_erreurs.size());
    }
};

// What a job works from, taken on the main thread when it starts: a change in the other panes during
// the job affects the next job only.
struct reglages_travail {
    QString action;
    // The import actions: the clipboard's text (none when the clipboard held none).
    std::optional<QString> texte_presse_papier;
    // The transcription actions: a new transcriber filled with the current symbology and options, and
    // the line-end mode. The transcription of an edited row uses the last ones.
    std::unique_ptr<classe_objet_transcripteur> transcripteur;
    enum_fins_de_ligne fins_de_lignes = enum_fins_de_ligne::inchangees;
    enum_formats format = enum_formats::texte;
    bool protection_texte = true;
    QString police;
    std::int64_t corps = 0;
    bool rapport_final = false;
};

// What one firing shows.
struct affichage_tic {
    // Rows added to the table: from lignes_avant to lignes_apres.
    std::int64_t lignes_avant = 0;
    std::int64_t lignes_apres = 0;
    // Rows whose printed text and mention are now shown: from transcrites_avant to transcrites_apres.
    std::int64_t transcrites_avant = 0;
    std::int64_t transcrites_apres = 0;
    // The number of rows in error to show.
    std::optional<std::int64_t> nombre_erreurs;
    // The row to scroll to, then the row to select (-1: none).
    std::optional<std::int64_t> defile_vers;
    std::optional<std::int64_t> selection;
    // The caption to show beside the gauge.
    std::optional<QString> mention;
    // The content to put on the clipboard (the end of an export).
    contenu_export presse_papier;
};

// "Examen du presse-papier", "Import du presse-papier", "Transcription de la colonne", "Export dans le
// presse-papier" for 1 to 4.
QString texte_mention(std::int64_t numero);

// The re-transcription of a row whose datum changed: whether the row had a transcription (its cells
// changed), and whether its rows in error changed.
struct retranscription {
    bool transcrite = false;
    bool erreurs_changees = false;
};

class travail_colonne {
  public:
    explicit travail_colonne(jauge_noyau& jauge) : jauge_(jauge) {}
    travail_colonne(const travail_colonne&) = delete;
    travail_colonne& operator=(const travail_colonne&) = delete;

    // The data, under the lock: the main thread reads through it while a job may run.
    template <class F> auto lit(F&& f) const {
        std::lock_guard verrou(verrou_);
        return f(donnees_);
    }

    // ---- Main thread, while no job runs ----
    // The clear step: no row, no counter, stage 0.
    void vide_tableau();
    // Clears the transcription and keeps the import (stage 3); false, changing nothing, when no
    // transcribed row is shown.
    bool raz_transcription();
    // Replaces the datum of a row of the table; false when it is the same.
    bool change_cellule(std::int64_t ligne, const QString& texte);
    // Transcribes that row again with the last transcription's transcriber and line-end mode.
    retranscription retranscrit_ligne(std::int64_t ligne);
    // Takes the settings of the job about to start.
    void prepare(reglages_travail reglages);

    // ---- Worker thread ----
    // The steps of the action, the report when asked, then the gauge's last call.
    void execute();

    // ---- Main thread, at every firing of the gauge ----
    affichage_tic tic();
    // Set by the worker just before the gauge's last call of the job.
    bool fini() const { return fini_; }

  private:
    void importer();
    void transcrire();
    void exporter();
    void message(const QString& texte);
    compteurs_rapport compteurs() const;

    jauge_noyau& jauge_;
    mutable std::mutex verrou_;
    donnees_colonne donnees_;
    reglages_travail reglages_;
    std::unique_ptr<classe_objet_transcripteur> transcripteur_;
    enum_fins_de_ligne fins_de_lignes_ = enum_fins_de_ligne::inchangees;
    // The import stopped in a way that ends the job without its report.
    bool sans_rapport_ = false;
    std::atomic<bool> fini_{false};
};

} // namespace veldarix::colonne
