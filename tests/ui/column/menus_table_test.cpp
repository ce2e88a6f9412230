// The menus of the column pane driven with the mouse and the keyboard: the table menu and the cell
// menu at each state of the table, with the pressed cell highlighted while its menu is open; the cell
// items (inspect, copy, transfer, paste); the Edit items and their shortcuts, which check the stage and
// the busy state themselves; the clipboard preview; the export-format area and its links, each row of
// its pop-ups shown whole.
#include "outils_colonne.hpp"

#include "texte_des_popups.hpp"
#include "ui/column/menus_colonne.hpp"
#include "ui/column/rapport_colonne.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

using namespace veldarix;
using namespace veldarix::test;
using namespace veldarix::colonne;
using enum enum_stade_colonne;

namespace {

// Records whether a cell shows the highlight colour while a pop-up menu is open.
class surligne_pendant_menu {
  public:
    surligne_pendant_menu(modele_colonnes& modele, int ligne, int colonne) {
        minuterie_.setInterval(1);
        QObject::connect(&minuterie_, &QTimer::timeout, [this, &modele, ligne, colonne] {
            if (QApplication::activePopupWidget() == nullptr)
                return;
            vu = true;
            surlignee = surlignee || modele.index(ligne, colonne).data(Qt::BackgroundRole).value<QBrush>() ==
                                         QApplication::palette().brush(QPalette::Highlight);
        });
        minuterie_.start();
    }
    bool vu = false;
    bool surlignee = false;

  private:
    QTimer minuterie_;
};

QVariant fond(csp_trans_colonne& v, int ligne, int colonne) {
    return v.modele()->index(ligne, colonne).data(Qt::BackgroundRole);
}

} // namespace

TEST(MenusTable, SelonLEtatDuTableau) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    bool ouvert = true;
    EXPECT_EQ(presse_table(v, -1, 1), QStringList{item::coller_colonne});
    presse_table(v, -1, 2, {}, &ouvert);
    EXPECT_FALSE(ouvert) << "an empty table has no menu in the column to print";

    met_texte("123\r\n\r\nABC\r\nDEF");
    ASSERT_TRUE(f.action(action::importer));
    EXPECT_EQ(presse_table(v, 0, 2), QStringList{action::vider});
    EXPECT_EQ(presse_table(v, -1, 2), QStringList{action::vider});
    EXPECT_EQ(presse_table(v, -1, 1), (QStringList{item::coller_colonne, "-", action::vider}));
    for (const int colonne : {0, 3}) {
        presse_table(v, 0, colonne, {}, &ouvert);
        EXPECT_FALSE(ouvert) << colonne;
    }
    EXPECT_TRUE(v.lb_colonnes()->selectionModel()->selectedRows().isEmpty()) << "a press selects nothing";

    // An empty cell of the column to code: its menu begins with the editor, the cell highlighted.
    {
        surligne_pendant_menu surligne(*v.modele(), 1, 1);
        EXPECT_EQ(presse_table(v, 1, 1).first(), item::editer);
        EXPECT_TRUE(surligne.vu && surligne.surlignee);
    }
    EXPECT_FALSE(fond(v, 1, 1).isValid()) << "the highlight goes with the menu";

    // Transcribed and exported: the blank row's empty cell to print has the column's items only.
    ASSERT_TRUE(f.action(action::transcrire));
    ASSERT_TRUE(f.action(action::exporter));
    {
        surligne_pendant_menu surligne(*v.modele(), 1, 2);
        EXPECT_EQ(presse_table(v, 1, 2), (QStringList{item::copier_colonne, "-", action::vider}));
        EXPECT_TRUE(surligne.vu);
        EXPECT_FALSE(surligne.surlignee) << "an empty cell to print is not highlighted";
    }
    {
        surligne_pendant_menu surligne(*v.modele(), 0, 2);
        EXPECT_EQ(presse_table(v, 0, 2), (QStringList{item::inspecter, item::copier_cellule, "-",
                                                      item::copier_colonne, "-", action::vider}));
        EXPECT_TRUE(surligne.surlignee);
    }
    EXPECT_EQ(presse_table(v, -1, 2), (QStringList{item::copier_colonne, "-", action::vider}));

    // The keyboard's menu key opens the menu of the current cell.
    v.lb_colonnes()->setCurrentIndex(v.modele()->index(2, 1));
    choix_menu clavier({});
    QContextMenuEvent touche(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(v.lb_colonnes(), &touche);
    EXPECT_EQ(clavier.lignes.value(0), item::inspecter);

    // "Vider le tableau" from the table menu.
    presse_table(v, -1, 2, action::vider);
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(v.stade(), vide);
    EXPECT_EQ(v.modele()->rowCount(), 0);
}

TEST(MenusTable, ItemsDeCellule) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    met_texte("AB\r\n123\r\nCD");
    ASSERT_TRUE(f.action(action::importer));

    presse_table(v, 1, 1, item::inspecter);
    EXPECT_EQ(f.messages.montres.last(), rapport_initie({}) + "Ligne n° 2, information à coder :\n\n123");

    presse_table(v, 2, 1, item::copier_cellule);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "CD");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-veldarix"));

    presse_table(v, 0, 1, item::transferer);
    EXPECT_EQ(f.creer().entree, "AB");
    EXPECT_EQ(f.w().contenu_courant, shell::contenu::creer_un);
    f.w().montrer(shell::contenu::trans_colonne, 0);

    // A cell copied from a spreadsheet in quoted form loses its quotes.
    met_texte("\"a\"\"b\"\r\n");
    presse_table(v, 0, 1, item::coller_cellule);
    EXPECT_EQ(f.donnees().tableau_a_coder[0], "a\"b");
    EXPECT_EQ(f.cellule(0, 1), "a\"b");

    QGuiApplication::clipboard()->clear();
    presse_table(v, 1, 1, item::coller_cellule);
    EXPECT_EQ(f.messages.montres.last(), rapport_initie({}) + message_sans_texte);
    EXPECT_EQ(f.donnees().tableau_a_coder[1], "123");

    // "Coller le presse-papier dans la colonne" imports anew.
    met_texte("X\rY");
    presse_table(v, 1, 1, item::coller_colonne);
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(f.donnees().tableau_a_coder, (std::vector<QString>{"X", "Y"}));
}

TEST(MenusTable, MenuEditionEtRaccourcis) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    auto& menus = shell::menu_w_main::instance();
    auto etats = [&menus] {
        menus.EnableMenuItems();
        return std::array{menus.EditCopy()->isEnabled(), menus.EditPaste()->isEnabled(),
                          menus.EditClear()->isEnabled()};
    };
    EXPECT_EQ(etats(), (std::array{false, true, false}));

    met_texte("A\rB");
    QTest::keyClick(&f.w(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(v.stade(), import_montre);
    EXPECT_EQ(etats(), (std::array{false, true, true}));
    // Copy at stage 3 exports nothing, even by its shortcut.
    EXPECT_TRUE(v._EditCopy_Action());
    EXPECT_TRUE(v.interface_active());
    EXPECT_EQ(v.stade(), import_montre);

    // While a job runs the pane's items are off and its commands start nothing.
    v.rapport_final = true;
    f.messages.pendant_message = [&] {
        EXPECT_EQ(etats(), (std::array{false, false, false}));
        EXPECT_TRUE(v._EditClear_Action());
        EXPECT_EQ(v.modele()->rowCount(), 2) << "no clear during the job";
    };
    v.actions_multiples = true;
    ASSERT_TRUE(f.action(action::transcrire_exporter));
    f.messages.pendant_message = nullptr;
    EXPECT_EQ(etats(), (std::array{true, true, true}));

    // Another pane shown: the commands are left to it.
    f.w().montrer(shell::contenu::objectif_options, 0);
    EXPECT_FALSE(v._EditPaste_Action());
    f.w().montrer(shell::contenu::trans_colonne, 0);
    menus.declenche(menus.EditClear());
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(v.stade(), vide);
}

TEST(MenusTable, MenuActionEtApercu) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    {
        choix_menu menu({});
        QTest::mousePress(v.bt_action(), Qt::LeftButton);
        QTest::mouseRelease(v.bt_action(), Qt::LeftButton);
        EXPECT_EQ(menu.lignes.size(), 10);
        // At the button's corner, moved left only as far as the screen's edge asks.
        const QPoint coin = v.bt_action()->mapToGlobal(QPoint(4, 8));
        EXPECT_EQ(menu.position.y(), coin.y());
        EXPECT_LE(menu.position.x(), coin.x());
    }
    {
        choix_menu menu(item::actions_multiples);
        QTest::mousePress(v.bt_action(), Qt::LeftButton);
        QTest::mouseRelease(v.bt_action(), Qt::LeftButton);
        EXPECT_TRUE(v.actions_multiples);
        EXPECT_EQ(v.stade(), vide) << "a toggle starts no job";
    }

    met_texte("ligne 1\r\nligne 2\r\n\r\n");
    QString apercu;
    QString legende;
    {
        quand_visible lu(w_alerte::instance(), [&] {
            apercu = w_alerte::instance().ta_texte()->toPlainText();
            legende = w_alerte::instance().label_message_justifie_bas()->Text;
            w_alerte::instance().bt_un()->click();
        });
        choix_menu menu(item::previsualiser);
        QTest::mousePress(v.bt_action(), Qt::LeftButton);
        QTest::mouseRelease(v.bt_action(), Qt::LeftButton);
    }
    EXPECT_EQ(legende, "Aperçu du presse-papier");
    EXPECT_EQ(apercu, "ligne 1\nligne 2");

    const std::pair<std::function<void()>, QString> cas[] = {
        {[] { met_texte("\r\n\n"); }, QString::fromUtf16(u"Le presse-papier est vide\u00A0!")},
        {[] { QGuiApplication::clipboard()->clear(); },
         QString::fromUtf16(
             u"Le presse-papier ne mémorise aucun texte susceptible d'être visualisé ou importé\u00A0!")},
        {[] {
             auto* d = new QMimeData;
             d->setData("text/rtf", "{\\rtf1}");
             d->setData("application/x-veldarix", "RTF tableau");
             QGuiApplication::clipboard()->setMimeData(d);
         },
         QString::fromUtf16(
             u"Le presse-papier mémorise une transcription au format graphique\u00A0:\n\n     RTF "
             u"tableau\n\nCe format ne peut pas être visualisé ici.")},
    };
    for (const auto& [prepare, message] : cas) {
        prepare();
        v.previsualiser_presse_papier();
        EXPECT_EQ(f.messages.montres.last(), message);
    }
}

TEST(MenusTable, ChaqueLigneDesMenusDuFormatSeLitEntiere) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    for (const QComboBox* popup :
         std::initializer_list<const QComboBox*>{v.popup_format(), v.popup_protection_texte()})
        EXPECT_EQ(lignes_coupees(*popup).toStdString(), "") << popup->objectName().toStdString();

    // What follows each pop-up on the row stays clear of it and within the table's width.
    const QRect format = v.popup_format()->geometry();
    const QRect protection = v.popup_protection_texte()->geometry();
    for (const QWidget* suivant :
         std::initializer_list<const QWidget*>{v.popup_protection_texte(), v.lien_police_corps()})
        EXPECT_GT(suivant->x(), format.right() + 1) << suivant->objectName().toStdString();
    EXPECT_GT(v.lien_protection()->x(), protection.right() + 1);
    const int bord = v.lb_colonnes()->geometry().right();
    EXPECT_LE(v.lien_protection()->geometry().right(), bord);

    v.popup_format()->setCurrentText("HTML paragraphes");
    ASSERT_FALSE(v.lien_police_corps()->isHidden());
    EXPECT_LE(v.lien_police_corps()->x() +
                  v.lien_police_corps()->fontMetrics().horizontalAdvance(v.lien_police_corps()->text()),
              bord);
    capture(f.w(), "10_format_html_paragraphes");
}

TEST(MenusTable, ZoneDuFormatDExport) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    met_texte("A\rB");
    v.popup_format()->setCurrentText("RTF tableau");

    // A fractional body size: the text format only, whatever the hidden pop-up says.
    f.creer().corps_saisi = QStringLiteral("12,5");
    f.w().montrer(shell::contenu::creer_un, 0);
    f.w().montrer(shell::contenu::trans_colonne, 0);
    EXPECT_TRUE(v.popup_format()->isHidden());
    EXPECT_FALSE(v.lien_corps_fractionnaire()->isHidden());
    EXPECT_FALSE(v.popup_protection_texte()->isHidden());
    EXPECT_EQ(v.label_presse_papier()->text(),
              QString::fromUtf16(u"Format d'export en presse-papier\u00A0:"));
    capture(f.w(), "06_corps_fractionnaire");
    ASSERT_TRUE(f.chaine_complete());
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("application/x-veldarix"), "format texte");

    f.messages.reponse = bouton_annuler;
    QTest::mouseClick(v.lien_corps_fractionnaire(), Qt::LeftButton);
    EXPECT_TRUE(f.messages.journal.last().startsWith("lien:Le corps actuellement sélectionné - 12,5 pts - "));
    EXPECT_EQ(f.w().contenu_courant, shell::contenu::trans_colonne);
    f.messages.reponse.clear();
    QTest::mouseClick(v.lien_corps_fractionnaire(), Qt::LeftButton);
    EXPECT_EQ(f.w().contenu_courant, shell::contenu::creer_un) << "closed by a key: the create-one pane";

    // A whole body size: the graphic format chosen, the font link instead of the protection.
    f.creer().corps_saisi = QStringLiteral("36,00");
    f.w().montrer(shell::contenu::trans_colonne, 0);
    EXPECT_FALSE(v.popup_format()->isHidden());
    EXPECT_FALSE(v.lien_police_corps()->isHidden());
    EXPECT_EQ(v.lien_police_corps()->text(), "C39T36N 36 pts");
    EXPECT_TRUE(v.popup_protection_texte()->isHidden() && v.lien_protection()->isHidden());
    capture(f.w(), "07_format_rtf");
    f.messages.reponse = bouton_annuler;
    QTest::mouseClick(v.lien_police_corps(), Qt::LeftButton);
    EXPECT_TRUE(f.messages.journal.last().contains(
        QString::fromUtf16(u"police «\u00A0C39T36N\u00A0» en corps 36 pts.")));

    // The clipboard still holds the export: a new format exports again at once, a new protection too.
    v.popup_format()->setCurrentText("HTML tableau");
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("application/x-veldarix"), "HTML tableau");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->data("text/html").isEmpty());
    v.popup_format()->setCurrentText("format texte");
    ASSERT_TRUE(f.attend_fin());
    EXPECT_FALSE(v.popup_protection_texte()->isHidden());
    const QString protege = QGuiApplication::clipboard()->text();
    v.popup_protection_texte()->setCurrentText(pur);
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(protege).remove(u'"'));

    // Once another program took the clipboard, a change only sets the next export.
    met_texte("autre");
    v.popup_format()->setCurrentText("RTF paragraphes");
    EXPECT_TRUE(v.interface_active());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "autre");
}
