#pragma once
// The names of the 141 barcode fonts: family head, "T", nominal body in points, legend letter
// ("C128T24A"). The table lives here once; the collectors, the font panes and the create-one pane all
// read it.

#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

namespace veldarix::polices_fonctions {

// One row of the family table: a prefix, a legend letter and its nominal bodies, in production order.
struct rangee_famille {
    std::int64_t groupe;
    const char* prefixe; // the head and "T", such as "C128T"
    char lettre;
    std::vector<std::int64_t> corps;
};

// The 21 rows, in the order in which the collectors produce them.
const std::vector<rangee_famille>& table_familles();

// The family groups in collection order: 3, 1, 5, 2, 0, 6, 4.
std::span<const std::int64_t> ordre_groupes();

QString nom_police(const QString& prefixe, std::int64_t corps, QChar lettre);

// Every barcode font name, in table order (C128T24A first, UpcT84L last).
QStringList toutes_les_polices();

// The rows of one family prefix and letter, or null when the table has none (EanT18L has no row).
const rangee_famille* rangee(const QString& prefixe, QChar lettre);

// Whether the name is one of the 141 barcode font names.
bool est_police_code_barres(const QString& nom);

// The family that serves a symbology (the symbology table's): its head and the legend letters
// offered, in the order shown to the user. GS1-128 names "Ean128" unless the create-one pane asks for
// its Code 128 family. Empty for a number that names no symbology.
struct famille_codage {
    QString tete;
    QString lettres;
};
famille_codage famille_du_codage(std::int64_t numero_codage, bool gs1_128_en_c128 = false);

// Collect the installed fonts of one family group (0 to 6, or -1 for all): see the .cpp. Names and
// statuses are appended together; the four counts are those of statuses 3, 4, 5 and 6.
void ajoute_polices_aux_tableaux(QStringList& noms, std::vector<enum_polices_statut>& statuts,
                                 std::int64_t& nb_ordi, std::int64_t& nb_util, std::int64_t& nb_ordi_veldarix,
                                 std::int64_t& nb_util_veldarix, std::int64_t groupe);

void ajoute_groupe_polices_aux_tableaux(QStringList& noms, std::vector<enum_polices_statut>& statuts,
                                        std::int64_t& nb_ordi, std::int64_t& nb_util,
                                        std::int64_t& nb_ordi_veldarix, std::int64_t& nb_util_veldarix,
                                        const QString& prefixe, std::span<const std::int64_t> corps,
                                        QChar lettre);

} // namespace veldarix::polices_fonctions
