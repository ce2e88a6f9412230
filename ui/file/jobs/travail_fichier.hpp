#pragma once
// What the two file jobs share about their run on a gauge worker: the job runs on the worker thread, any
// unforeseen failure still closes its files and ends the job the usual way (so the panes unlock), and a
// quit stops the worker, answers its pending question, skips its last dialogs and waits for it, so that
// its result file is closed whole before the program goes on quitting.
//
// Use by a pane: fill the job's parameters on the main thread (a snapshot: the pane may change while the
// job runs) and call ouvre; on success lock the panes and call the gauge's commencer. The gauge's Run calls
// execute. At every firing of the gauge's timer, the firing where the gauge's tir_final() is true ends
// the job: the pane reads the job's results, calls the gauge's terminer and unlocks the panes. The
// pane's "Annuler" sets the gauge's arret_premature_demande; its quit calls arreter_pour_quitter.
#include "foundation/array_partage_stream.hpp"
#include "foundation/fichier_remplacant.hpp"
#include "transcription/classe_objet_transcripteur.hpp"
#include "ui/common/jauge_noyau.hpp"
#include "ui/file/jobs/options_sortie.hpp"
#include "ui/file/jobs/rapport_fichier.hpp"

#include <QString>

#include <atomic>
#include <memory>

namespace veldarix {

// What both jobs work from about their result and their transcription, taken on the main thread when
// they start.
struct parametres_fichier {
    QString fichier_sortie;
    options_sortie::options sortie;
    // A file the user chose gets the user's default permissions.
    mode_t permissions = permissions_par_defaut();
    // The quoting of the font-string column (affecte_type_mots_symbologie, read on the main thread).
    ArrayPartageStream::type_mot type_mots_symbologie = ArrayPartageStream::mot_simple;
    bool arret_sur_erreur = false; // "Arrêt sur erreur"
    // Filled on the main thread with the symbology and options of the request
    // (initie_selon_saisies_operateur); the job gives one-line error texts.
    std::unique_ptr<classe_objet_transcripteur> transcripteur =
        std::make_unique<classe_objet_transcripteur>();
};

// What became of a job, for its report and for the pane.
struct bilan_fichier {
    csp_partage_un::comptes_fichier comptes;
    // The text of a failure (reading, writing, unforeseen), or empty.
    QString erreur;
    // Whether the result file was put in place, holding every line written.
    bool sortie_en_place = false;
    QString rapport;
};

class travail_fichier {
  public:
    explicit travail_fichier(jauge_noyau& jauge) : jauge_(jauge) {}
    virtual ~travail_fichier() = default;
    travail_fichier(const travail_fichier&) = delete;
    travail_fichier& operator=(const travail_fichier&) = delete;

    // Worker thread: the whole job, then its last call to the gauge. Never throws.
    void execute();
    // Main thread, when the program quits during the job: returns once the worker has ended.
    void arreter_pour_quitter();

    // Set by the worker just before its last call to the gauge.
    bool fini() const { return fini_; }
    // The job failed in an unforeseen way: its result file was not put in place and the user was told.
    bool exception() const { return exception_; }

  protected:
    // Starts a new job (main thread, before the gauge's commencer).
    void recommence();
    // The job: the loop, the closing of the files, the report.
    virtual void deroule() = 0;
    // After an unforeseen failure: closes the files without putting the result in place.
    virtual void abandonne() = 0;
    // What the user is told after an unforeseen failure.
    virtual QString texte_exception() const;
    // True once the program is quitting: no dialog is shown any more.
    bool quitte() const { return quitte_; }
    // The progress after a line or record: the gauge's count, and its wake only when the whole percentage
    // can have changed, which is all the gauge would do between.
    void progresse(std::int64_t valeur);

    jauge_noyau& jauge_;

  private:
    std::atomic<bool> fini_{false};
    std::atomic<bool> exception_{false};
    std::atomic<bool> quitte_{false};
    std::int64_t prochain_reveil_ = 0; // worker thread
};

} // namespace veldarix
