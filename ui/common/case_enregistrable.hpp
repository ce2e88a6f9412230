#pragma once
// A check box that the preference accessors save and restore under its object name.
#include "foundation/preferences_controles.hpp"

#include <QCheckBox>

namespace veldarix {

class case_enregistrable : public QCheckBox, public preferences::case_a_cocher {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;

    QString nom() const override { return objectName(); }
    bool coche() const override { return isChecked(); }
    void definit_coche(bool coche) override { setChecked(coche); }
};

} // namespace veldarix
