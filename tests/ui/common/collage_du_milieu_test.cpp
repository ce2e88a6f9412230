// The middle button pastes the primary selection into an entry field as Ctrl+V pastes the clipboard: line
// ends removed in a one-line field, native in a multi-line one, and one undo step of its own after the
// typing. The click is a real one, sent to the X server by xdotool, on a bare X server.
#include "tests/support/annulation_en_deux_temps.hpp"
#include "ui/common/champs_saisie.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace veldarix;

namespace {

// A middle-button click near the right end of the window's first line of text, from outside the program.
void clic_du_milieu(const QWidget& fenetre) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(fenetre.winId()),
                   QString::number(fenetre.width() - 30), QStringLiteral("10"), QStringLiteral("click"),
                   QStringLiteral("2")});
    ASSERT_TRUE(xdotool.waitForStarted(5000)) << "xdotool is missing: its package is in deps.txt";
    // The program goes on taking its events while xdotool runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

TEST(CollageDuMilieuX11, CommeCtrlVEtUneEtapeDAnnulation) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    const struct {
        const char* nom;
        std::function<std::unique_ptr<QWidget>()> cree;
        const char* apres_45_6; // the text once "45", a line end and "6" are pasted after "123"
    } champs[] = {
        {"une ligne", [] { return std::make_unique<textfield_saisie>(); }, "123456"},
        {"zone", [] { return std::make_unique<textarea_saisie>(); }, "12345\n6"},
        {"zone d'une ligne",
         [] {
             auto zone = std::make_unique<textarea_saisie>();
             zone->Multiline = false;
             return zone;
         },
         "123456"},
    };
    for (const auto& champ : champs) {
        for (const char* selection : {"45\r\n6", "45\n6", "45\r6"}) {
            SCOPED_TRACE(std::string(champ.nom) + ", " +
                         QByteArray(selection).toPercentEncoding().toStdString());
            QGuiApplication::clipboard()->setText(QString::fromLatin1(selection), QClipboard::Selection);
            const std::unique_ptr<QWidget> saisie = champ.cree();
            saisie->resize(300, 80);
            saisie->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(saisie.get()));
            saisie->activateWindow();
            saisie->setFocus();
            test::verifie_annulation_en_deux_temps(*saisie, [&] {
                clic_du_milieu(*saisie);
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return test::texte_du_champ(*saisie) != QLatin1String("123"); }, 10000))
                    << "the click pasted nothing";
                EXPECT_EQ(test::texte_du_champ(*saisie).toStdString(), champ.apres_45_6);
            });
        }
    }
}

} // namespace
