// The server documentation window: its four pages with their titles and texts, the arrows, the
// online anchors, the placement under the pointer and then the remembered bounds, the blink back in
// front when a pane's link asks for a page, the copy, and the close box that only hides it.
#include "outils_serveur.hpp"
#include "outils_shell.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/server/pages_documentation.hpp"
#include "ui/shell/formation.hpp"

#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <memory>

using namespace veldarix;

namespace {

// The text area shows no-break spaces as they are; its plain text turns them into spaces.
QString affiche(const QString& texte) {
    // QString::replace works in place, so the page's text is copied first and left as it was.
    QString resultat = texte;
    return resultat.replace(QChar(0xA0), QChar(u' '));
}

// A self-training window that shows and hides, and only that: the home panes build the real one.
class formation_visible : public shell::interface_w_formation {
  public:
    QWidget& fenetre() override { return fenetre_; }
    void montrer() override { fenetre_.show(); }
    void cacher() override { fenetre_.hide(); }
    void maj(std::int64_t) override {}
    bool ne_pas_afficher_au_demarrage() const override { return false; }
    void definit_ne_pas_afficher_au_demarrage(bool) override {}

  private:
    QWidget fenetre_{nullptr, Qt::Tool};
};

// The window is a single instance reached through instance(), so its page and bounds carry over
// from one montre() to the next within a test.
class Documentation : public test::EnvironnementServeur {
  protected:
    w_serveur_documentation& fenetre() { return w_serveur_documentation::instance(); }
    // The press and the release are sent separately, both at the centre in the control's own
    // coordinates.
    void clique(QWidget* controle) {
        const QPoint milieu = controle->rect().center();
        QTest::mousePress(controle, Qt::LeftButton, {}, milieu);
        QTest::mouseRelease(controle, Qt::LeftButton, {}, milieu);
    }
};

} // namespace

TEST(PagesDocumentation, TitlesAnchorsAndNoBreakSpaces) {
    // Titles are compared exactly: the third has a no-break space before its question mark, the
    // first two an ordinary one.
    const char* titres[] = {"Un serveur ? À quoi ça sert ?", "Comment ce serveur fonctionne-t-il ?",
                            "Comment aller plus loin\u00A0?", "Documentation en ligne"};
    const char* ancres[] = {"usage", "principes", "plus_loin", "sommaire"};
    // Pages are numbered from 1 but the arrays from 0, hence n - 1 below.
    for (int n = 1; n <= 4; ++n) {
        const auto* page = documentation_serveur::page_numero(n);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->titre, QString::fromUtf8(titres[n - 1]));
        EXPECT_EQ(page->ancre, QString::fromLatin1(ancres[n - 1]));
        // Guillemets hold no-break spaces inside, never ordinary ones.
        EXPECT_FALSE(page->texte.contains(QStringLiteral("« ")) ||
                     page->texte.contains(QStringLiteral(" »")));
    }
    // 0 and 5 are the nearest numbers outside 1 to 4; both must give a null pointer, which a
    // caller has to check before using the page.
    EXPECT_EQ(documentation_serveur::page_numero(0), nullptr);
    EXPECT_EQ(documentation_serveur::page_numero(5), nullptr);
    // Blank lines separate paragraphs, so one separator means two paragraphs on page 1, and three
    // mean four on page 2.
    EXPECT_EQ(documentation_serveur::page_numero(1)->texte.count(QStringLiteral("\n\n")), 1);
    EXPECT_EQ(documentation_serveur::page_numero(2)->texte.count(QStringLiteral("\n\n")), 3);
    EXPECT_TRUE(documentation_serveur::page_numero(3)->texte.contains(
        QStringLiteral("»\u00A0fournit :\n-\u00A0des exemples de fichiers d'instructions et de lignes de "
                       "commande\u00A0;\n-\u00A0des chemins")));
    EXPECT_EQ(
        documentation_serveur::page_numero(4)->texte,
        QStringLiteral("La documentation en ligne inclut les plus récents retours d'expérience.\n\nMerci de "
                       "la consulter."));
}

TEST_F(Documentation, PagesArrowsAndAnchors) {
    // The pointer is put at a known place first, because the window's first showing is placed from
    // it.
    QCursor::setPos(400, 300);
    fenetre().montre(1, QStringLiteral("lien"));
    ASSERT_TRUE(fenetre().isVisible());
    EXPECT_EQ(fenetre().windowTitle(), QStringLiteral("Documentation - Veldarix Serveur"));
    EXPECT_EQ(fenetre().label_titre()->text(), documentation_serveur::page_numero(1)->titre);
    // The text area's plain text has ordinary spaces where the page has no-break ones, so the page
    // goes through affiche() before the comparison.
    EXPECT_EQ(fenetre().ta_texte()->toPlainText(), affiche(documentation_serveur::page_numero(1)->texte));
    EXPECT_FALSE(fenetre().bt_moins()->isEnabled());
    EXPECT_TRUE(fenetre().bt_plus()->isEnabled());
    test::enregistre(fenetre(), QStringLiteral("documentation_page1"));
    for (int n = 2; n <= 4; ++n) {
        clique(fenetre().bt_plus());
        EXPECT_EQ(fenetre().numero_courant, n);
        EXPECT_TRUE(fenetre().isVisible()) << "an arrow turns the page without hiding";
        EXPECT_EQ(fenetre().label_titre()->text(), documentation_serveur::page_numero(n)->titre);
        EXPECT_TRUE(fenetre().bt_moins()->isEnabled());
        // The forward arrow stays enabled on pages 2 and 3 and goes out on page 4; the back arrow,
        // off on page 1, is on for all three.
        EXPECT_EQ(fenetre().bt_plus()->isEnabled(), n < 4);
        test::enregistre(fenetre(), QStringLiteral("documentation_page%1").arg(n));
    }
    clique(fenetre().bt_plus());
    EXPECT_EQ(fenetre().numero_courant, 4) << "a disabled arrow does nothing";
    // Walks back from page 4, following the online link on each page. The inner loop does nothing
    // for n = 4 and needs one click for each of 3, 2 and 1, so the anchors are recorded from
    // "sommaire" down to "usage".
    for (int n = 4; n >= 1; --n) {
        while (fenetre().numero_courant > n) {
            clique(fenetre().bt_moins());
        }
        clique(fenetre().lien_serveur_documentation());
    }
    EXPECT_EQ(adresses,
              (QStringList{QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr#sommaire"),
                           QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr#plus_loin"),
                           QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr#principes"),
                           QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr#usage")}));
}

TEST_F(Documentation, UnderThePointerThenRememberedBounds) {
    QCursor::setPos(300, 200);
    fenetre().montre(2, QStringLiteral("lien"));
    // The window sits 245 pixels left of the pointer and 10 below it: 300 - 245 = 55 and 200 + 10
    // = 210.
    EXPECT_EQ(fenetre().geometry().topLeft(), QPoint(300 - 245, 210));
    fenetre().setGeometry(40, 50, 350, 260);
    // The link stays centred: 64 pixels on the left, and 350 - (64 + 222) = 64 on the right.
    EXPECT_EQ(fenetre().lien_serveur_documentation()->geometry(), QRect(64, 223, 222, 20))
        << "follows the edges";
    // The arrow keeps 10 pixels from both edges: 290 + 50 = 340 out of 350, and 220 + 30 = 250 out
    // of 260.
    EXPECT_EQ(fenetre().bt_plus()->geometry(), QRect(290, 220, 50, 30));
    fenetre().close();
    EXPECT_FALSE(fenetre().isVisible());
    EXPECT_TRUE(w_serveur_documentation::existe()) << "hidden, not closed";
    // The pointer is moved well away, so that a window placed from it again would not land on the
    // bounds set above.
    QCursor::setPos(700, 500);
    fenetre().montre(3, QStringLiteral("lien"));
    EXPECT_EQ(fenetre().geometry(), QRect(40, 50, 350, 260));
    EXPECT_EQ(fenetre().numero_courant, 3);
    test::enregistre(fenetre(), QStringLiteral("documentation_reduite"));

    // A link while the window shows: hidden a moment, then back in place at the new page.
    fenetre().montre(1, QStringLiteral("lien"));
    // The hiding is immediate but the return needs the event loop, which is why the next check
    // waits instead of testing once.
    EXPECT_FALSE(fenetre().isVisible());
    QTRY_VERIFY(fenetre().isVisible());
    EXPECT_EQ(fenetre().geometry(), QRect(40, 50, 350, 260));
    EXPECT_EQ(fenetre().numero_courant, 1);
}

TEST_F(Documentation, ClosedForGoodOnlyWhenTheApplicationQuits) {
    fenetre().montre(4, QStringLiteral("lien"));
    // A QCloseEvent starts out accepted, so finding it refused proves that the window's handler
    // ignored it. It is sent directly so that the test can read the answer afterwards.
    QCloseEvent operateur;
    QApplication::sendEvent(&fenetre(), &operateur);
    EXPECT_FALSE(operateur.isAccepted()) << "the operator's close only hides it";
    EXPECT_FALSE(fenetre().isVisible());
    // Shown again so that the check after quitte() has a visible window to see disappear.
    fenetre().montre(4, QStringLiteral("lien"));
    test::application_enregistree application;
    ASSERT_TRUE(application.app->quitte());
    EXPECT_FALSE(fenetre().isVisible());
    // A fresh event is needed, since the first one already carries a refusal.
    QCloseEvent quit;
    QApplication::sendEvent(&fenetre(), &quit);
    EXPECT_TRUE(quit.isAccepted()) << "the quit is not cancelled";
}

TEST_F(Documentation, ContextMenuCopiesWithNativeLineEnds) {
    fenetre().montre(2, QStringLiteral("bouton"));
    // The caller owns the menu it is given, hence the unique_ptr here and the reset further down.
    std::unique_ptr<QMenu> menu(fenetre().construit_menu_contextuel());
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&Copier"));
    EXPECT_FALSE(menu->actions()[0]->isEnabled()) << "nothing selected";
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("Tout sélectionner"));
    // A choice is passed by the item's text exactly as the menu shows it, including the ampersand
    // of "&Copier".
    fenetre().choix_menu_contextuel(QStringLiteral("Tout sélectionner"));
    // Whether "Copier" is enabled is settled when the menu is built, so a new one is built after
    // the selection.
    menu.reset(fenetre().construit_menu_contextuel());
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    fenetre().choix_menu_contextuel(QStringLiteral("&Copier"));
    // Compared with the page's own text, not with affiche(): the copy must keep any no-break
    // spaces as they are.
    EXPECT_EQ(QApplication::clipboard()->text(), documentation_serveur::page_numero(2)->texte);
    // Qt's text cursor marks paragraph ends in a selection with U+2029, which other programs would
    // not take for line ends; the copy has to turn them into ordinary ones.
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QChar::ParagraphSeparator));
}

// The window's menu bar: "Édition > Copier", Ctrl+C, copies the text area's selection, by the menu item and
// by the key alike.
TEST_F(Documentation, EditMenuCopiesTheSelection) {
    fenetre().montre(1, QStringLiteral("bouton"));
    // The bar and the title must have been laid out before their positions are compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre()));
    auto* barre = fenetre().findChild<QMenuBar*>(QStringLiteral("menu_copier_windows"));
    ASSERT_NE(barre, nullptr);
    ASSERT_EQ(barre->actions().size(), 1);
    EXPECT_EQ(barre->actions()[0]->text(), QStringLiteral("Édition"));
    auto* edition = barre->findChild<QMenu*>(QStringLiteral("menu_edition"));
    auto* copier = barre->findChild<QAction*>(QStringLiteral("EditCopy"));
    ASSERT_NE(copier, nullptr);
    EXPECT_EQ(barre->actions()[0]->menu(), edition);
    EXPECT_EQ(edition->actions(), QList<QAction*>{copier});
    EXPECT_EQ(copier->text(), QStringLiteral("&Copier"));
    EXPECT_EQ(copier->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_LE(barre->geometry().bottom(), fenetre().label_titre()->geometry().top())
        << "the bar hides none of the page";
    test::enregistre(fenetre(), QStringLiteral("documentation_menu_edition"));

    QPlainTextEdit* texte = fenetre().ta_texte();
    // A widget has the application's focus only in an active window; without this the wait below
    // could run out and the key press would not be a fair test of the shortcut.
    QApplication::setActiveWindow(&fenetre());
    texte->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == texte; }, 5000));
    const QString page = texte->toPlainText();
    // The first setPosition moves both ends of the selection, and KeepAnchor then leaves the
    // anchor at debut while the position goes to fin. textCursor() returns a copy, so nothing
    // shows until setTextCursor.
    const auto selectionne = [&](int debut, int fin) {
        QTextCursor curseur = texte->textCursor();
        curseur.setPosition(debut);
        curseur.setPosition(fin, QTextCursor::KeepAnchor);
        texte->setTextCursor(curseur);
    };
    selectionne(0, 20);
    QApplication::clipboard()->clear();
    copier->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), page.left(20));
    // The key gets the other part of the text, from character 20 to the end, and an emptied
    // clipboard, so it cannot pass on what the menu item copied.
    selectionne(20, page.size());
    QApplication::clipboard()->clear();
    QTest::keyClick(texte, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), page.mid(20));
}

TEST_F(Documentation, PageThreeOpensTheSelfTrainingOnTheServerSettings) {
    // The factory is installed before anything asks for the self-training window, so that
    // w_formation() yields this simple one.
    shell::installe_fabrique_w_formation([] { return std::make_unique<formation_visible>(); });
    test::fenetre_principale principale;
    principale.w.montrer(6, 0);
    ASSERT_EQ(principale.w.contenu_courant, 6);
    // The starting state matters: page 3 adds its extra sentence and opens the self-training only
    // when that window is not showing yet.
    ASSERT_FALSE(shell::w_formation().fenetre().isVisible());
    fenetre().montre(3, QStringLiteral("lien"));
    // The sentence comes after the page's text, separated by a blank line, and is not part of what
    // page_numero(3) holds.
    EXPECT_TRUE(fenetre().ta_texte()->toPlainText().endsWith(
        QStringLiteral("\n\n") + affiche(documentation_serveur::phrase_formation)));
    EXPECT_TRUE(shell::w_formation().fenetre().isVisible());
    fenetre().montre(3, QStringLiteral("bouton"));
    EXPECT_EQ(fenetre().ta_texte()->toPlainText(), affiche(documentation_serveur::page_numero(3)->texte))
        << "with the self-training window already shown, page 3's text alone";
    // The self-training window is reached through the shell and is not a local of this test, so it
    // is hidden again before leaving.
    shell::w_formation().cacher();
}
