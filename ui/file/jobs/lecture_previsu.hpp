#pragma once
// The reading of a file preview: on the gauge worker's thread the records of the data file are read with
// the input settings and handed to the main thread, which takes them at each firing of the gauge and
// fills the preview grid; so a huge file never blocks the window, and the rows appear as they are read.
// The user may shorten the reading (the rows read are offered for a transcription) or cancel it. See
// travail_fichier for how a pane drives it: the firing where the gauge's tir_final() is true comes after
// the last rows were handed over, so a pane that takes the rows before it looks at the end misses none.
#include "foundation/array_input_stream.hpp"
#include "ui/file/jobs/lignes_previsu.hpp"
#include "ui/file/jobs/travail_fichier.hpp"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace veldarix {

struct parametres_previsu {
    QString fichier;
    QString codage; // one of the five names the reader knows; a byte-order mark overrides it
    std::int64_t delimiteur = 0;
};

// How the reading ended.
enum class fin_previsu : int {
    en_cours = -1,
    annulee = 0,        // the user cancelled it: nothing is offered
    ecourtee = 1,       // the user stopped it: the rows read are offered
    erreur_lecture = 2, // the file failed; the user was told
    complete = 3,       // the whole file was read
};

class lecture_previsu : public travail_fichier {
  public:
    using travail_fichier::travail_fichier;

    // Main thread, before the gauge starts: opens the file; false when it cannot be read, and then
    // nothing is shown.
    bool ouvre(const parametres_previsu& parametres);
    // The encoding the reader follows (a byte-order mark's).
    QString encodage_lu() const;

    // Main thread, at each firing: the rows read since the last call, appended to lignes.
    void preleve(lignes_previsu& lignes);
    // Main thread: the user stops the reading (the rows read are offered), or cancels it. A later call
    // overrides an earlier one until the end of the reading is handled.
    void ecourter();
    void annuler();

    // Once fini().
    fin_previsu fin() const { return static_cast<fin_previsu>(fin_.load()); }
    // The most fields found in one record (at least 1), all of them, not only the 64 shown.
    std::int64_t nb_colonnes() const { return nb_colonnes_; }
    // The rows read are only the first part of the file.
    bool quantite_restreinte() const { return quantite_restreinte_; }

  private:
    void deroule() override;
    void abandonne() override;
    QString texte_exception() const override;
    void arrete(fin_previsu fin);
    // Worker thread: the rows read since the last delivery go to the main thread, in one move.
    void livre();

    std::unique_ptr<ArrayInputStream> lecteur_;
    lignes_previsu lues_; // worker thread
    std::mutex verrou_;
    lignes_previsu a_prelever_; // guarded by verrou_
    std::atomic<int> fin_{static_cast<int>(fin_previsu::en_cours)};
    std::atomic<std::int64_t> nb_colonnes_{1};
    std::atomic<bool> quantite_restreinte_{false};
};

} // namespace veldarix
