#pragma once
// A pop-up menu that the preference accessors save and restore under its object name (the index of its
// selected row), its rows with a tag each, for the pop-ups whose readers take the tag of the selected
// row rather than its text. A change made through the accessors runs the control's change signals as a
// change by the user does; the owner's handlers tell the two apart through the program's
// internal-change counter.
#include "foundation/preferences_controles.hpp"

#include <QComboBox>

namespace veldarix {

class popup_enregistrable : public QComboBox, public preferences::menu_local {
    Q_OBJECT
  public:
    explicit popup_enregistrable(QWidget* parent = nullptr) : QComboBox(parent) {}

    // Appends a row and its tag (what readers take); selects nothing and tells nobody.
    void ajoute_ligne(const QString& texte, const QString& etiquette = {});
    // The tag of the selected row; empty when no row is selected.
    QString etiquette() const { return currentData().toString(); }

    QString nom() const override { return objectName(); }
    std::int64_t nb_lignes() const override { return count(); }
    std::int64_t index_selection() const override { return currentIndex(); }
    void selectionne(std::int64_t index) override { setCurrentIndex(static_cast<int>(index)); }
};

} // namespace veldarix
