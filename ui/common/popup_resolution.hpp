#pragma once
// The pop-up menu of printer resolutions (dots per inch): resolution rows in ascending order, then
// "Autre...", which opens the resolution list window; valeur keeps the value of the choice and
// valeur_memo the value at the last mouse press, so the owner can take back a choice it refuses.
#include "foundation/preferences_controles.hpp"

#include <QComboBox>
#include <vector>

namespace veldarix {

class popup_resolution;

// The resolution list window (w_resolution, or a test's fake): it edits the rows of one pop-up. With OK
// it replaces the pop-up's rows (remplace_resolutions, then ajoute_item_autre) and sets valeur to the
// value selected in its list, or calls annule_changement when none is selected; Cancel changes nothing.
class interface_liste_resolutions {
  public:
    virtual ~interface_liste_resolutions() = default;
    virtual void montrer(popup_resolution& origine, const QStringList& resolutions) = 0;
};

// The rows the create-one pane starts with ("300" selected).
inline const QStringList resolutions_de_depart{"200",  "204",    "300",  "360",  "600",  "800",  "812,8",
                                               "1200", "1219,2", "1270", "1800", "2400", "2540", "3600"};
inline const QString rangee_autre = QStringLiteral("Autre...");

// The row to select for a value among ascending row values: the equal row, else the nearer of its two
// neighbours (the higher on equal distance), the first row below all, the last above all; -1 for none.
int rangee_la_plus_proche(const std::vector<double>& valeurs, double valeur);

class popup_resolution : public QComboBox, public preferences::menu_resolution {
    Q_OBJECT
  public:
    explicit popup_resolution(QWidget* parent = nullptr);

    // The list window that "Autre..." opens; null (the default) is the program's own window.
    static void definir_liste_resolutions(interface_liste_resolutions* liste);

    // Takes the value of the selected row and appends "Autre..."; the owner calls it once its rows are in.
    void ouvrir();
    void ajoute_item_autre() override;

    // As the preference accessors see the control: adding rows selects nothing, selecting runs the
    // change handling as a choice of the user does.
    QString nom() const override { return objectName(); }
    std::int64_t nb_lignes() const override { return count(); }
    std::int64_t index_selection() const override { return currentIndex(); }
    void selectionne(std::int64_t index) override { setCurrentIndex(static_cast<int>(index)); }
    QString texte_ligne(std::int64_t index) const override { return itemText(static_cast<int>(index)); }
    void supprime_lignes() override;
    void ajoute_ligne(const QString& texte) override { insere_ligne(count(), texte); }
    void insere_ligne(std::int64_t index, const QString& texte) override;
    void annule_changement();
    // Replaces every row by the given resolutions, selecting none and telling nobody.
    void remplace_resolutions(const QStringList& resolutions);
    // Every row but "Autre...".
    QStringList resolutions() const;

    double valeur = 0;
    double valeur_memo = 0;

  signals:
    void Change();
    void MouseDown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void changement_de_selection(int index);
    bool ouvert_ = false;
};

} // namespace veldarix
