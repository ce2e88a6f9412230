#pragma once
// The creation of a file of incremented barcodes: every line's data to code is built from the template,
// transcribed and written with its font string and the extra columns asked; the job counts how the lines
// fared, asks on failing lines when told to stop on errors, ends with its report and can offer the value
// that follows the last line as the next start value. See travail_fichier for how a pane drives it.
#include "foundation/array_output_stream.hpp"
#include "ui/file/jobs/travail_fichier.hpp"
#include "ui/increment/jobs/verification_creation.hpp"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace veldarix {

// Everything the job works from besides its result: the lines to make.
struct parametres_creation : parametres_fichier {
    preparation_creation preparation;       // verifie_prepare_saisies
    bool memoriser_derniere_valeur = false; // "Mémoriser la dernière valeur"
};

struct bilan_creation : bilan_fichier {
    // The next start value for the variable field when it is to be memorised, or empty.
    QString valeur_variable_finale;
};

// The memorisation question that a quit kept the worker from asking: the pane asks it on the main thread
// before the settings are saved, so that no serial number is given twice.
struct offre_memorisation {
    QString question;
    QString valeur;
};

class travail_creation : public travail_fichier {
  public:
    using travail_fichier::travail_fichier;

    // Main thread. Takes the parameters and creates the writer. A file that cannot be created still lets
    // the job start: it ends at once with the write-failure message.
    void ouvre(parametres_creation parametres);

    // Once fini(), on the main thread: the pane puts valeur_variable_finale into the variable field.
    const bilan_creation& bilan() const { return bilan_; }
    // After arreter_pour_quitter: the question the quit took away from the job, if any.
    const std::optional<offre_memorisation>& offre_en_suspens() const { return offre_en_suspens_; }
    // After arreter_pour_quitter (main thread, before the settings are saved): the value to put into the
    // variable field, the one the job memorised or the one the user accepts now; empty otherwise.
    QString valeur_a_memoriser_en_quittant(interface_messages& messages) const;

    // "Création d'un fichier de données variables" and two line ends: the heading of the questions.
    static QString rapport_initie();

  private:
    void deroule() override;
    void abandonne() override;
    bool poursuivre(const QString& question);
    void termine(std::uint64_t valeur_suivante);
    void memorise(std::uint64_t valeur_suivante);

    parametres_creation p_;
    std::unique_ptr<ArrayOutputStream> ecrivain_;
    std::vector<ArrayPartageStream::type_mot> types_;
    texte donnee_;
    csp_partage_deux::textes_colonnes textes_colonnes_;
    bilan_creation bilan_;
    std::optional<offre_memorisation> offre_en_suspens_;
};

} // namespace veldarix
