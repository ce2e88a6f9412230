#pragma once
// The undo of an edit made after typing, as the user sees it in a one-line field (QLineEdit) or a text
// area (QPlainTextEdit): "123" typed, then the edit; Ctrl+Z undoes the edit alone, a second one the
// typing, and redo gives each back in turn. Shared by the field tests and the main window's Edit menu test.
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace veldarix::test {

inline QString texte_du_champ(const QWidget& champ) {
    if (const auto* ligne = qobject_cast<const QLineEdit*>(&champ)) {
        return ligne->text();
    }
    if (const auto* zone = qobject_cast<const QPlainTextEdit*>(&champ)) {
        return zone->toPlainText();
    }
    ADD_FAILURE() << "not a text field";
    return {};
}

// The field has the keyboard focus and is empty; the edit may select before it acts.
inline void verifie_annulation_en_deux_temps(QWidget& champ, const std::function<void()>& modification) {
    const auto texte = [&] { return texte_du_champ(champ).toStdString(); };
    QTest::keyClicks(&champ, QStringLiteral("123"));
    ASSERT_EQ(texte(), "123");
    modification();
    const std::string modifie = texte();
    ASSERT_NE(modifie, "123") << "the edit changed nothing";
    QTest::keySequence(&champ, QKeySequence::Undo);
    EXPECT_EQ(texte(), "123") << "the first undo takes the edit alone";
    QTest::keySequence(&champ, QKeySequence::Undo);
    EXPECT_EQ(texte(), "") << "the second undo takes the typing";
    QTest::keySequence(&champ, QKeySequence::Redo);
    EXPECT_EQ(texte(), "123") << "the first redo gives the typing back";
    QTest::keySequence(&champ, QKeySequence::Redo);
    EXPECT_EQ(texte(), modifie) << "the second redo gives the edit back";
}

} // namespace veldarix::test
