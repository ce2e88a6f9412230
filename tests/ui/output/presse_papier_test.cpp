// The clipboard and drag data of a result: the flavours of each target word and drawing type, in
// the order a copy writes them, with the body rounded as it is drawn; the output windows' Edit menu;
// then the same read back from another process through a real X11 clipboard.

#include "outils_sortie.hpp"

#include "lecteur/lecture_autre_processus.hpp"

#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/presse_papier_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

#include <gmock/gmock.h>

namespace essais_sortie {

namespace {

using namespace veldarix;
using ::testing::ElementsAreArray;
namespace pp = presse_papier_sortie;
namespace sf = w_sorties_fonctions;

const QString texte_plain = QStringLiteral("text/plain");
const QString mac_roman = QStringLiteral("application/x-veldarix-macroman");
const QString rtf = QStringLiteral("text/rtf");
const QString html = QStringLiteral("text/html");

struct cas_saveurs {
    const char* mot;
    std::int64_t type;
    std::vector<QString> formats;
};

TEST(PressePapierSortie, FlavoursFollowTheTargetWordAndTheDrawingType) {
    // ElementsAreArray compares position by position, so these two lists fix the order of the
    // flavours as well as their presence: plain text first, HTML last.
    const std::vector<QString> textes{texte_plain, mac_roman};
    const std::vector<QString> tous{texte_plain, mac_roman, rtf, html};
    // Rich text and HTML need both a word processor or spreadsheet word and drawing type 1; types
    // 2 and 3 cut the same words down to the two text flavours. "Traitement de Texte" shows that
    // case is ignored in the word, and an unknown or empty word must give no flavour at all, not
    // even plain text.
    const cas_saveurs cas[] = {
        {"traitement de texte", 1, tous},   {"tableur", 1, tous},       {"graphique ou PAO", 1, textes},
        {"traitement de texte", 2, textes}, {"tableur", 3, textes},     {"graphique ou PAO", 2, textes},
        {"Traitement de Texte", 1, tous},   {"base de données", 1, {}}, {"", 1, {}},
    };
    for (const auto& c : cas) {
        const auto donnees =
            pp::donnees({QStringLiteral("ABC"), c.mot, c.type, QStringLiteral("C128T36N"), 36});
        // The word and the type are added to the message because one loop runs all nine cases and
        // a failure would not say which one broke.
        EXPECT_THAT(donnees->formats(), ElementsAreArray(c.formats)) << c.mot << " " << c.type;
    }
}

// The body 30.998 rounds to 31 points. RTF counts font sizes in half-points, hence \fs62 (2 x 31),
// while the HTML style says 31pt.
TEST(PressePapierSortie, WordProcessorsGetTheParagraphSpreadsheetsTheCellAtTheDrawnBody) {
    // A stored body a hair under a whole point is drawn at the whole point, and pasted at it too.
    const QString chaine = QStringLiteral(u"A\"1;Ä");
    const auto texte = pp::donnees({chaine, "traitement de texte", 1, "Ean128T90N", 30.998});
    EXPECT_EQ(texte->text(), chaine);
    EXPECT_EQ(texte->data(mac_roman), QByteArray("A\"1;\x80"));
    const QByteArray rtf_texte = texte->data(rtf);
    EXPECT_TRUE(rtf_texte.contains("{\\f0\\fnil Ean128T90N;}")) << rtf_texte.toStdString();
    EXPECT_TRUE(rtf_texte.contains("\\pard \\f0\\fs62 A\"1;\\'c4")) << rtf_texte.toStdString();
    EXPECT_TRUE(texte->data(html).contains(
        "<p style=\"font-family: Ean128T90N; font-size: 31pt\">A&quot;1;&#196;</p>"));

    const auto tableur = pp::donnees({chaine, "tableur", 1, "Ean128T90N", 30.998});
    // A"1;Ä becomes "A""1;Ä": quotes around the field and the inner quote doubled, so that a
    // spreadsheet keeps the semicolon inside one cell.
    EXPECT_EQ(tableur->text(), QStringLiteral(u"\"A\"\"1;Ä\"")) << "the plain text is the CSV field";
    EXPECT_EQ(tableur->data(mac_roman), QByteArray("\"A\"\"1;\x80\""));
    EXPECT_TRUE(tableur->data(rtf).contains("\\trowd ")) << "a table row";
    // The table cell already delimits the string, so RTF carries it without the CSV quoting that
    // the two text flavours have.
    EXPECT_TRUE(tableur->data(rtf).contains("\\fs62 A\"1;\\'c4\\cell \\row"));
    EXPECT_TRUE(
        tableur->data(html).contains("<table><tr><td style=\"font-family: Ean128T90N; font-size: 31pt\">"));

    // Layout software takes the string alone, even when the barcode font is drawn.
    const auto pao = pp::donnees({chaine, "graphique ou PAO", 1, "Ean128T90N", 30.998});
    EXPECT_EQ(pao->text(), chaine);
}

class CopieSortie : public Sortie {};

TEST_F(CopieSortie, CopyFillsTheClipboardAndBlinksTheCanvasInUse) {
    hote.pane.nom_police = "C128T36N";
    // The string and the font name are in place before the drawing call below, which works from
    // them.
    dessin_code_barres::chaine_cb_a_dessiner = "ABC";
    sf::w_sortie_dimensionne_dessine_sortie();
    // This flag makes the floating window the current one, which is why the copy is then triggered
    // from w_sortie_globale() and not from w_sortie_locale().
    sf::w_sortie_flottant_global = true;
    sf::w_sortie_montrer(2);
    // Checked beforehand so that the true value at the end can only come from the copy.
    ASSERT_FALSE(dessin_code_barres::cb_selectionne);
    w_sortie_globale().EditCopy()->trigger();
    EXPECT_EQ(hote.pane.copies, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ABC");
    EXPECT_THAT(QGuiApplication::clipboard()->mimeData()->formats(),
                ElementsAreArray({texte_plain, mac_roman}))
        << "drawn as plain text: no documents";
    EXPECT_TRUE(dessin_code_barres::cb_selectionne) << "left selected after the blink";
}

// Each output window has its menu bar "Édition > Copier" (Ctrl+C): opened with the mouse and chosen
// from the keyboard, it copies the result as Ctrl+C does.
TEST_F(CopieSortie, TheEditMenuOfEachWindowCopiesTheResult) {
    hote.pane.nom_police = "C128T36N";
    dessin_code_barres::chaine_cb_a_dessiner = "ABC";
    sf::w_sortie_dimensionne_dessine_sortie();
    for (const bool flottante : {false, true}) {
        SCOPED_TRACE(flottante ? "floating window" : "ordinary window");
        // The window is hidden before the flag changes and shown again after it, so that
        // w_sortie_courante() answers with the window this turn is about.
        sf::w_sortie_cacher();
        sf::w_sortie_flottant_global = flottante;
        sf::w_sortie_montrer(2);
        cl_w_sortie& w = sf::w_sortie_courante();
        // Both turns copy the same "ABC"; without emptying the clipboard, the second turn could
        // pass on what the first one left there.
        QGuiApplication::clipboard()->clear();
        // The pane's counter runs on from one turn to the next, so the test compares with its
        // value just before the copy.
        const int copies = hote.pane.copies;

        auto* barre = w.findChild<QMenuBar*>();
        ASSERT_NE(barre, nullptr);
        EXPECT_TRUE(barre->isVisible());
        ASSERT_EQ(barre->actions().size(), 1);
        QMenu* edition = barre->actions()[0]->menu();
        ASSERT_NE(edition, nullptr);
        EXPECT_EQ(edition->title(), QStringLiteral(u"Édition"));
        ASSERT_EQ(edition->actions().size(), 1);
        EXPECT_EQ(edition->actions()[0]->text(), "&Copier");
        EXPECT_EQ(edition->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        EXPECT_LE(barre->geometry().bottom(), w.canvas_cb()->y()) << "the bar covers no part of the result";

        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(barre->actions()[0]).center());
        QTRY_VERIFY(edition->isVisible());
        // No Ctrl here: with the menu open, the plain letter C is the mnemonic of "&Copier", a
        // different route from the Ctrl+C shortcut.
        QTest::keyClick(edition, Qt::Key_C);
        // The event loop must run until the menu has closed before the copy's effects are read.
        QTRY_VERIFY(!edition->isVisible());
        EXPECT_EQ(hote.pane.copies, copies + 1);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "ABC");
    }
}

class PressePapierX11 : public Sortie {
  protected:
    void SetUp() override {
        // A variable that is unset counts as empty too. The skip leaves SetUp at once, so the base
        // set-up is not done and the test body does not run.
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            qEnvironmentVariableIsEmpty("VELDARIX_LECTEUR_PRESSE_PAPIER"))
            GTEST_SKIP() << "needs an X server and the clipboard reader";
        Sortie::SetUp();
    }
};

TEST_F(PressePapierX11, AnotherProgramReadsTheFlavoursOfEachTargetAndDrawingType) {
    // The font has to be known to Qt for the ticked box to give a barcode drawing; the assertion
    // on the drawing type below stops the test if it does not.
    enregistre_police("C128T36N");
    hote.pane.nom_police = "C128T36N";
    hote.pane.corps = 36;
    // Ñ lies outside ASCII, and the quote and semicolon call for CSV quoting, so an encoding or
    // quoting lost between the two processes shows up.
    const QString chaine = QStringLiteral(u"Ñ\"ABC;");
    dessin_code_barres::chaine_cb_a_dessiner = chaine;
    for (const bool police_cb : {true, false}) {
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(police_cb);
        sf::w_sortie_dimensionne_dessine_sortie();
        ASSERT_EQ(sf::w_sortie_type_dessin_sortie, police_cb ? sf::dessin_police_cb : sf::dessin_texte);
        for (const char* mot : {"traitement de texte", "tableur", "graphique ou PAO"}) {
            SCOPED_TRACE(std::string(mot) + (police_cb ? " barcode font" : " plain text"));
            hote.pane.comment = mot;
            hote.pane.alimente_clipboard_w_sortie();
            // The expected data are built in this process by the function the tests above check,
            // with the drawing type in force, so what is compared here is the passage through the
            // clipboard.
            const auto attendu = pp::donnees({chaine, mot, sf::w_sortie_type_dessin_sortie, "C128T36N", 36});
            const auto lu = test::lit_depuis_un_autre_processus();
            for (const QString& type : attendu->formats()) {
                ASSERT_TRUE(lu.count(type)) << type.toStdString();
                EXPECT_EQ(lu.at(type), attendu->data(type)) << type.toStdString();
            }
            // The loop above looks only at expected flavours and would miss a surplus one. Here
            // the count, 0 or 1, must equal hasFormat, so a plain text drawing must offer neither
            // RTF nor HTML.
            EXPECT_EQ(lu.count(rtf), size_t(attendu->hasFormat(rtf)));
            EXPECT_EQ(lu.count(html), size_t(attendu->hasFormat(html)));
            // "texte" is not a format name but the reader's entry for the text a paste would give,
            // held as UTF-8.
            EXPECT_EQ(QString::fromUtf8(lu.at("texte")), attendu->text()) << "pasted as text";
        }
    }
}

} // namespace
} // namespace essais_sortie
