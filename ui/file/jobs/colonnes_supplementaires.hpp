#pragma once
// The extra result columns that both file jobs may write right after the font-string column: the check
// character, the data really encoded and the legend. Which of them the current symbology offers, which
// the user chose, the menu and the summary shown beside the panes' button "Colonnes à ajouter", and the
// code and indexes at which a job writes them.
#include "foundation/array_partage_stream.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace veldarix::csp_partage_deux {

// One switch per column, in menu order: check character, data really encoded, legend.
struct colonnes {
    bool checksum = false;
    bool reel = false;
    bool legende = false;
    bool operator==(const colonnes&) const = default;
};

// The columns that the current symbology with its current options can deliver. The options pane writes
// them whenever the symbology or an option changes; the panes read them when they refresh their summary
// or prepare a job. Main thread only: a running job works from the code and indexes fixed at its start.
inline bool detail_checksum = false;
inline bool detail_reel = false;
inline bool detail_legende = false;
colonnes details();

// The names of the columns, as the menu and the summary show them.
inline const QString nom_checksum = QStringLiteral(u"caractère de contrôle");
inline const QString nom_reel = QStringLiteral(u"information réellement codée");
inline const QString nom_legende = QStringLiteral(u"légende");

// One item of the menu of "Colonnes à ajouter": a column the symbology does not offer is disabled and
// unticked, whatever the user chose.
struct article_menu {
    QString texte;
    bool actif = false;
    bool coche = false;
};
std::array<article_menu, 3> menu_colonnes_a_ajouter(const colonnes& choix, const colonnes& offertes);
// The user chose the item of that text: its column is switched; any other text changes nothing.
void bascule_colonne(colonnes& choix, const QString& texte_choisi);

// The summary beside the button: the names of the columns both chosen and offered, joined by "  |  ".
QString maj_tf_colonnes_a_ajouter(const colonnes& choix, const colonnes& offertes);

// The columns a job writes: the extra-column code (0, 1, 2, 3, 12, 13, 23 or 123) and the 0-based index
// of each column in the written record, -1 for a column not written.
struct colonnes_ajoutees {
    std::int64_t code = 0;
    std::int64_t index_colonne_checksum = -1;
    std::int64_t index_colonne_reel = -1;
    std::int64_t index_colonne_legende = -1;
    bool operator==(const colonnes_ajoutees&) const = default;
};
// The effective columns (chosen and offered) take the indexes right after the result column, in menu
// order, without gaps.
colonnes_ajoutees prepare_colonnes(const colonnes& choix, const colonnes& offertes,
                                   std::int64_t index_resultat);

// The transcriber's check characters, data really encoded and legend that the columns ask for, in that
// order, then null pointers.
std::array<const std::u32string*, 3> textes_des_colonnes(const colonnes_ajoutees& colonnes,
                                                         const classe_objet_transcripteur& transcripteur);

// The texts of the extra columns of a record, whose room serves every record of a job: a record shares
// them and lets them go before the next record is made.
class textes_colonnes {
  public:
    // Appends the transcriber's check characters, data really encoded and legend that the columns ask for,
    // in that order (empty after a failed transcription), to the record, which ends with the result column:
    // each lands at its index.
    void ajoute(const colonnes_ajoutees& colonnes, const classe_objet_transcripteur& transcripteur,
                QStringList& champs);

  private:
    std::array<QString, 3> textes_;
};
// Appends the word types of those columns: the check characters are plain words, the two others take the
// type of the font strings of the current symbology.
void ajoute_types(const colonnes_ajoutees& colonnes, std::vector<ArrayPartageStream::type_mot>& types,
                  ArrayPartageStream::type_mot type_symbologie);

} // namespace veldarix::csp_partage_deux
