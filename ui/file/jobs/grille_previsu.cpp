/*
 * Computes which rows and columns of a preview are in view, from the records it is given and the
 * pixel size of the list. montrer resets the state, ajoute then grows it batch by batch, and
 * fin_lecture settles the horizontal travel once the column count is final. Scrolling and resizing
 * keep both first positions within their maxima, and charge_vue must run before the rows in view
 * are read.
 */
#include "ui/file/jobs/grille_previsu.hpp"

#include <algorithm>
#include <cmath>

namespace veldarix {

void grille_previsu::montrer(std::int64_t colonne, int largeur_table, int hauteur_table) {
    colonne_selectionnee_ = colonne;
    lignes_.vide();
    nb_colonnes_ = 0;
    nb_maxi_initial_colonnes_ = largeur_table / largeur_colonne_initiale;
    premiere_colonne_ = 0;
    colonnes_affichees_ = 1;
    premiere_ligne_ = 0;
    lignes_par_page_ = hauteur_table / hauteur_ligne;
    maximum_vertical_ = 0;
}

void grille_previsu::ajoute(lignes_previsu&& lignes) {
    // Taken before the move below, which empties lignes and resets its field count to 0.
    nb_colonnes_ = std::max(nb_colonnes_, lignes.nb_champs_maxi());
    lignes_.ajoute(std::move(lignes));
    maj_lignes();
    const int cible = nb_colonnes_ <= nb_maxi_initial_colonnes_ ? nb_colonnes_ : nb_maxi_initial_colonnes_;
    // The band never shrinks here, and a list narrower than 150 pixels, whose initial number is 0,
    // still shows one column.
    colonnes_affichees_ = std::max(colonnes_affichees_, cible);
}

void grille_previsu::maj_lignes() {
    const std::int64_t d = nb_lignes() - lignes_par_page_;
    // With 250 rows and 20 per page, both become 230; up to one page, they stay as they are.
    if (d > 0) {
        premiere_ligne_ = d;
        maximum_vertical_ = d;
    }
}

bool grille_previsu::modifier_nombre_colonnes(QChar sens) {
    int pas = 0;
    if (sens == u'+' && colonnes_affichees_ < nb_colonnes_)
        pas = 1;
    else if (sens == u'-' && colonnes_affichees_ > 1)
        pas = -1;
    if (pas == 0)
        return false;
    colonnes_affichees_ += pas;
    maximum_horizontal_ = nb_colonnes_ - colonnes_affichees_;
    // The band moves left rather than pass the last column.
    premiere_colonne_ = std::min(premiere_colonne_, maximum_horizontal_);
    return true;
}

void grille_previsu::fin_lecture() {
    // An empty file has 0 columns but 1 shown; without the floor the maximum would be -1, an
    // invalid upper bound for std::clamp.
    maximum_horizontal_ = std::max(0, nb_colonnes_ - colonnes_affichees_);
    premiere_colonne_ = std::min(premiere_colonne_, maximum_horizontal_);
}

void grille_previsu::redimensionne(int hauteur_table) {
    lignes_par_page_ = hauteur_table / hauteur_ligne;
    // Fewer rows than a page: the bar offers no travel.
    maximum_vertical_ = std::max<std::int64_t>(0, nb_lignes() - lignes_par_page_);
    premiere_ligne_ = std::min(premiere_ligne_, maximum_vertical_);
}

void grille_previsu::definir_premiere_colonne(int valeur) {
    premiere_colonne_ = std::clamp(valeur, 0, maximum_horizontal_);
}

void grille_previsu::definir_premiere_ligne(std::int64_t valeur) {
    premiere_ligne_ = std::clamp<std::int64_t>(valeur, 0, maximum_vertical_);
}

void grille_previsu::vide_lignes() {
    lignes_.vide();
    premiere_ligne_ = 0;
    maximum_vertical_ = 0;
}

void grille_previsu::charge_vue() {
    // The division in lignes_par_page_ drops a partial row: 300 pixels give 16 rows and 12 pixels
    // over, so one more row is loaded.
    lignes_.charge(premiere_ligne_, lignes_par_page_ + 1);
}

std::vector<double> grille_previsu::largeurs() const {
    const int v = premiere_colonne_;
    const int n = colonnes_affichees_;
    std::vector<double> resultat(static_cast<std::size_t>(v), 0.0);
    resultat.insert(resultat.end(), static_cast<std::size_t>(n), 100.0 / n);
    // colonne counts from 1 here: with 6 columns, v = 2 and n = 3, only column 6 is left, giving
    // 0, 0, three times 33.3, 0.
    for (int colonne = v + n + 1; colonne <= nb_colonnes_; ++colonne)
        resultat.push_back(0.0);
    return resultat;
}

QString grille_previsu::texte_largeurs() const {
    QStringList entrees;
    for (const double l : largeurs())
        entrees << QString::number(l, 'g', 15) + u'%';
    return entrees.join(u',');
}

namespace textes_previsu {

QString estimation_lignes(std::int64_t nb_lignes, std::int64_t pourcentage) {
    if (pourcentage <= 0)
        return QStringLiteral("> ") + QString::number(nb_lignes * 100);
    // 250 rows at 3 percent give 250 × 33.33, floored to 8333.
    const double estimation =
        std::floor(static_cast<double>(nb_lignes) * (100.0 / static_cast<double>(pourcentage)));
    return QString::number(estimation, 'f', 0);
}

QString legende_transcrire_partiel(std::int64_t nb_lignes) {
    return QStringLiteral("Transcrire ") + QString::number(nb_lignes) + QStringLiteral(" lignes");
}

QString colonnes_trouvees(int nb_colonnes_grille) {
    return nb_colonnes_grille < lignes_previsu::colonnes_maxi ? QString::number(nb_colonnes_grille)
                                                              : QStringLiteral("> 64");
}

QString message_colonnes_limitees(const QString& nb_colonnes) {
    return QStringLiteral("La transcription du fichier concernera ses ") + nb_colonnes +
           QStringLiteral(
               u" colonnes, mais l'affichage sera limité dans cette fenêtre aux 64 premières\u00A0!");
}

} // namespace textes_previsu

} // namespace veldarix
