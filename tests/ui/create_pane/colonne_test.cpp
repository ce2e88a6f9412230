// The column pane beside the real create-one pane: its link names the font and body that the
// create-one pane shows for the current symbology, and its RTF and HTML exports set the printed
// column in them, whatever the size family and however the pane was sized.
#include "outils_volet.hpp"

#include "transcription/transcription_partage.hpp"
#include "ui/column/actions_colonne.hpp"
#include "ui/column/csp_trans_colonne.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/registre_pages.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <functional>

namespace essais_creer_un {
namespace {

using namespace veldarix;

// Both panes live in the main window f of the base fixture, so the column pane can be checked
// against the settings just made in the create-one pane.
class ColonneEtCreerUn : public VoletCreerUn {
  protected:
    // This static function hides the one of the base, which GoogleTest then does not call by
    // itself, hence the explicit call before the column pane is registered.
    static void SetUpTestSuite() {
        VoletCreerUn::SetUpTestSuite();
        enregistre_volet_colonne();
    }
    // Puts the placeholder page back, so that a main window built later in the same process does
    // not get the real column pane from this suite.
    static void TearDownTestSuite() {
        shell::enregistre_page(shell::contenu::trans_colonne, [](QWidget* parent) {
            return new shell::page_provisoire(shell::contenu::trans_colonne, parent);
        });
    }

    // Calling this also switches the window to the column pane, which is therefore the one in view
    // for whatever follows.
    csp_trans_colonne& colonne() {
        f->w.montrer(shell::contenu::trans_colonne, 0);
        return *f->w.page_de<csp_trans_colonne>(shell::contenu::trans_colonne);
    }

    // The datum imported, transcribed and exported in that format; the clipboard's document.
    QByteArray exporte(const QString& donnee, const QString& format, const char* type_mime) {
        csp_trans_colonne& v = colonne();
        // After an export, a new format exports the column again at once.
        v.popup_format()->setCurrentText(format);
        // The export started by a change of format must end before the datum goes to the
        // clipboard, or its output could replace the datum.
        attend_fin(v);
        QGuiApplication::clipboard()->setText(donnee);
        // The clipboard is both source and destination: the action imports the datum from it and
        // leaves the exported document there, so it is read only after the second wait.
        v.lancer_action(colonne::action::importer_transcrire_exporter);
        attend_fin(v);
        const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
        return donnees ? donnees->data(type_mime) : QByteArray();
    }

    // Waits up to ten seconds for the interface to be active and the gauge to be idle together. A
    // timeout records a failure but does not stop the caller.
    static void attend_fin(csp_trans_colonne& v) {
        EXPECT_TRUE(QTest::qWaitFor([&v] { return v.interface_active() && !v.jt_colonnes()->run_en_cours(); },
                                    10000));
    }

    // One widget carries both arrows, and the height of the click chooses: 3 for up, 18 for down.
    void fleche(QWidget* fleches, bool haut) {
        QTest::mouseClick(fleches, Qt::LeftButton, {}, QPoint(7, haut ? 3 : 18));
    }
};

// The setting receives the pane as an argument because the window is rebuilt for each case, after
// the table was made.
struct cas_colonne {
    const char* nom;
    std::int64_t codage;
    const char* donnee;
    std::function<void(csp_creer_un&)> reglage;
    const char* police; // what the create-one pane shows then
    const char* corps;
};

TEST_F(ColonneEtCreerUn, ExportsCarryTheFontAndBodyTheCreateOnePaneShows) {
    // Name and body are given apart because they can differ: two sizes up, EAN-13 keeps the 36
    // font at body 54, a scale of 1.5, whereas one height up changes both to 48.
    const cas_colonne cas[] = {
        {"EAN-13 one height up", 1, "400638133393", [this](csp_creer_un& v) { fleche(v.bt_hauteur, true); },
         "EanT48L", "48"},
        {"EAN-13 two sizes up", 1, "400638133393",
         [this](csp_creer_un& v) {
             fleche(v.bt_grandeur, true);
             fleche(v.bt_grandeur, true);
         },
         "EanT36L", "54"},
        {"Code 39 one height up", 3, "ABC-1234", [this](csp_creer_un& v) { fleche(v.bt_hauteur, true); },
         "C39T48L", "48"},
        {"ITF-14 one size up", 13, "1234567890123", [this](csp_creer_un& v) { fleche(v.bt_grandeur, true); },
         "ItfT132N", "132"},
        {"GS1-128 three sizes up", 12, "(01)03453120000011",
         [this](csp_creer_un& v) {
             for (int i = 0; i < 3; ++i)
                 fleche(v.bt_grandeur, true);
         },
         "Ean128T90N", "93"},
    };
    for (const cas_colonne& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh start on the symbology, as after a restart.
        f.reset();
        // Set while no main window exists, so that the one built next opens on this symbology.
        transcription_partage::numero_codage_appli = c.codage;
        f = std::make_unique<test::fenetre_principale>();
        f->w.montrer(shell::contenu::creer_un, 0);
        csp_creer_un& v = volet();
        c.reglage(v);
        // Checked before exporting, since the later checks look for these same values; a mismatch
        // here ends the test, remaining cases included.
        ASSERT_EQ(v.tf_police().toStdString(), c.police);
        ASSERT_EQ(v.tf_corps->text().toStdString(), c.corps);

        const QByteArray rtf =
            exporte(QString::fromLatin1(c.donnee), QStringLiteral("RTF paragraphes"), "text/rtf");
        EXPECT_EQ(colonne().lien_police_corps()->text().toStdString(),
                  QStringLiteral("%1 %2 pts").arg(c.police, c.corps).toStdString());
        // The semicolon closes a font-table entry in RTF, so the name has to end there and a
        // longer name starting the same way does not match.
        EXPECT_TRUE(rtf.contains(QByteArray(c.police) + ';')) << rtf.toStdString();
        // RTF counts font sizes in half-points: body 48 is written \fs96 and 54 is \fs108. The
        // space ends the control word, so \fs960 would not pass for \fs96.
        EXPECT_TRUE(rtf.contains("\\fs" + QByteArray::number(2 * QByteArray(c.corps).toInt()) + ' '))
            << rtf.toStdString();
        const QByteArray html =
            exporte(QString::fromLatin1(c.donnee), QStringLiteral("HTML paragraphes"), "text/html");
        // CSS takes the body in points as it is, without the doubling of RTF.
        EXPECT_TRUE(html.contains(QByteArray("font-size: ") + c.corps + "pt")) << html.toStdString();
        EXPECT_TRUE(html.contains(c.police)) << html.toStdString();
        // The font name is enough to name the picture, as the five cases end on five different
        // fonts.
        EXPECT_TRUE(enregistre_capture(f->w.grab().toImage(), QStringLiteral("colonne_%1").arg(c.police)));
    }
}

} // namespace
} // namespace essais_creer_un
