/*
 * Runs a pop-up of resolutions whose last row, "Autre...", opens a window to edit the others. The
 * owner adds its rows and then calls ouvrir; until then a change of selection is ignored. After
 * it, choosing an ordinary row emits Change only if the row's number differs from valeur, so code
 * that sets valeur before selecting stays silent. Adding or clearing rows blocks the signals
 * altogether.
 */
#include "ui/common/popup_resolution.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/common/w_resolution.hpp"

#include <QSignalBlocker>

namespace veldarix {

namespace {
interface_liste_resolutions* liste_enregistree = nullptr;
}

// Expects ascending values: it stops at the first one not below valeur and weighs it against the
// one before. Between 204 and 300, 250 gives 204 (46 against 50), while 252 gives 300, since equal
// distances of 48 go to the higher row.
int rangee_la_plus_proche(const std::vector<double>& valeurs, double valeur) {
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        if (valeurs[i] < valeur)
            continue;
        if (valeurs[i] == valeur || i == 0)
            return static_cast<int>(i);
        return valeur - valeurs[i - 1] < valeurs[i] - valeur ? static_cast<int>(i - 1) : static_cast<int>(i);
    }
    // Above every value the last row is the nearest; an empty list gives -1 by the same sum.
    return static_cast<int>(valeurs.size()) - 1;
}

popup_resolution::popup_resolution(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &popup_resolution::changement_de_selection);
}

void popup_resolution::definir_liste_resolutions(interface_liste_resolutions* liste) {
    liste_enregistree = liste;
}

void popup_resolution::ouvrir() {
    valeur = bibliotheque::string_to_double(currentText());
    ajoute_item_autre();
    ouvert_ = true;
}

void popup_resolution::ajoute_item_autre() {
    insere_ligne(count(), rangee_autre);
}

void popup_resolution::insere_ligne(std::int64_t index, const QString& texte) {
    // Adding to an empty menu would select the new row; a row put before the selection only moves it.
    const QSignalBlocker silence(this);
    const bool aucune = currentIndex() < 0;
    insertItem(static_cast<int>(index), texte);
    if (aucune)
        setCurrentIndex(-1);
}

void popup_resolution::supprime_lignes() {
    const QSignalBlocker silence(this);
    clear();
}

QStringList popup_resolution::resolutions() const {
    QStringList rangees;
    // The last row is left out by its place, not its text, so "Autre..." must already have been
    // appended.
    for (int i = 0; i + 1 < count(); ++i)
        rangees.append(itemText(i));
    return rangees;
}

void popup_resolution::remplace_resolutions(const QStringList& resolutions) {
    supprime_lignes();
    for (const QString& resolution : resolutions)
        ajoute_ligne(resolution);
}

void popup_resolution::annule_changement() {
    for (int i = 0; i + 1 < count(); ++i) {
        if (bibliotheque::string_to_double(itemText(i)) == valeur_memo) {
            // valeur first, so the selection below finds no change to report.
            valeur = valeur_memo;
            setCurrentIndex(i);
            return;
        }
    }
}

void popup_resolution::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    // Taken after MouseDown, so a directly connected slot that changes valeur also changes what
    // annule_changement goes back to.
    valeur_memo = valeur;
    QComboBox::mousePressEvent(event);
}

void popup_resolution::changement_de_selection(int index) {
    if (!ouvert_ || index < 0)
        return;
    if (itemText(index) != rangee_autre || index + 1 != count()) {
        const double v = bibliotheque::string_to_double(itemText(index));
        if (v != valeur) {
            valeur = v;
            emit Change();
        }
        return;
    }
    interface_liste_resolutions& liste = liste_enregistree ? *liste_enregistree : w_resolution::instance();
    liste.montrer(*this, resolutions());

    // "Autre..." is still selected, or the rows were rebuilt: select the resolution nearest to valeur.
    const QStringList rangees = resolutions();
    std::vector<double> valeurs;
    for (const QString& rangee : rangees)
        valeurs.push_back(bibliotheque::string_to_double(rangee));
    const int cible = rangees.size() == 1 ? 0 : rangee_la_plus_proche(valeurs, valeur);
    // With no resolution left cible is -1 and the selection stays as it is, but Change is still
    // emitted.
    if (cible >= 0) {
        // valeur first, so the selection below finds no change to report: the pane hears of it once.
        valeur = valeurs[static_cast<std::size_t>(cible)];
        setCurrentIndex(cible);
    }
    emit Change();
}

} // namespace veldarix
