#pragma once
// The data to code of each line of a file of incremented barcodes: a left constant, a number zero-padded
// to the width the user typed (never cut), a right constant.
#include <QString>

#include <cstdint>

namespace veldarix {

struct modele_ligne {
    QString gauche;
    QString droite;
    // The characters typed in the variable field, leading zeros included.
    std::int64_t nb_chiffres_mini = 0;

    // calcul_chaine_a_coder: "A" 3 digits 7 "B" gives "A007B"; 2 digits 102 gives the three digits.
    QString chaine_a_coder(std::uint64_t valeur) const;
    // The same into the room of a text no one else shares, for a job's every line.
    void chaine_a_coder(std::uint64_t valeur, QString& cible) const;
    // The variable part alone, as the variable field shows it.
    QString variable(std::uint64_t valeur) const;
};

// The first and last data to code that the pane shows as the user types: both empty without a variable;
// the last empty while the increment or the number of lines is 0. The first is what was typed.
struct donnees_a_coder {
    QString premiere;
    QString derniere;
};
donnees_a_coder donnees_saisies(const QString& gauche, const QString& variable, const QString& droite,
                                std::uint64_t increment, std::int64_t nb_lignes);

} // namespace veldarix
