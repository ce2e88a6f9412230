#pragma once
// What the closed box of a pop-up menu shows of its rows: the room it gives the selected row's text,
// and the rows whose text would not show whole in that room.
#include <QComboBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace veldarix::test {

// The room a pop-up menu gives the text of its row: its edit field, less the pixel the style keeps
// clear on each side of the text.
inline int place_du_texte(const QComboBox& popup) {
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    option.subControls = QStyle::SC_All;
    return popup.style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup)
               .width() -
           2;
}

// The rows whose text is wider than that room, joined for a failure's message.
inline QString lignes_coupees(const QComboBox& popup) {
    QStringList coupees;
    for (int i = 0; i < popup.count(); ++i)
        if (popup.fontMetrics().horizontalAdvance(popup.itemText(i)) > place_du_texte(popup))
            coupees << popup.itemText(i);
    return coupees.join(QStringLiteral(" | "));
}

} // namespace veldarix::test
