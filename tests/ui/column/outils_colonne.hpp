#pragma once
// What the window tests of the column pane share: a main window whose contents 0, 1 and 3 are the real
// chooser, options and column panes and whose create-one pane is a stand-in with the body size and font
// the test sets; the messages recorded; the pane's jobs started through its action menu and waited for;
// the answer to the pane's pop-up menus and to the cell editor; the pictures of build/captures/column/.

#include "outils_shell.hpp"
#include "outils_test.hpp"
#include "tests/support/captures.hpp"
#include "tests/support/factices.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/column/csp_trans_colonne.hpp"
#include "ui/column/table_colonnes.hpp"
#include "ui/column/volet_creer_un_colonne.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/symbologies/volets_objectif.hpp"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

namespace veldarix::test {

inline void capture(QWidget& widget, const QString& nom) {
    EXPECT_TRUE(widget.grab().save(chemin_capture(nom))) << nom.toStdString();
}

// The create-one pane as the column pane reads it.
class volet_creer_essai final : public shell::page_provisoire, public volet_creer_un_colonne {
  public:
    explicit volet_creer_essai(QWidget* parent) : page_provisoire(shell::contenu::creer_un, parent) {}
    QString texte_corps() const override { return corps_saisi; }
    double corps_reel() const override { return reel; }
    QString tf_police() const override { return police; }
    void definir_tf_entree_text(const QString& texte) override { entree = texte; }

    QString corps_saisi = QStringLiteral("36,00");
    double reel = 36;
    QString police = QStringLiteral("C39T36N");
    QString entree;
};

struct fenetre_colonne {
    essais::messages_factices messages;
    std::unique_ptr<fenetre_principale> fenetre;

    explicit fenetre_colonne(std::int64_t codage = 3) {
        // The gauge takes the messages when it is made: the fake comes first.
        installe_messages(&messages);
        transcription_partage::numero_codage_appli = codage;
        enregistre_volets_objectif();
        enregistre_volet_colonne();
        shell::enregistre_page(shell::contenu::creer_un, [](QWidget* p) { return new volet_creer_essai(p); });
        QGuiApplication::clipboard()->clear();
        fenetre = std::make_unique<fenetre_principale>();
        w().montrer(shell::contenu::trans_colonne, 0);
    }
    ~fenetre_colonne() {
        fenetre.reset();
        shell::oublie_pages_enregistrees();
        installe_messages(nullptr);
        transcription_partage::numero_codage_appli = 1;
    }
    fenetre_colonne(const fenetre_colonne&) = delete;
    fenetre_colonne& operator=(const fenetre_colonne&) = delete;

    shell::w_main& w() { return fenetre->w; }
    csp_trans_colonne& volet() { return *w().page_de<csp_trans_colonne>(shell::contenu::trans_colonne); }
    volet_creer_essai& creer() { return *w().page_de<volet_creer_essai>(shell::contenu::creer_un); }
    colonne::donnees_colonne donnees() {
        return volet().travail().lit([](const colonne::donnees_colonne& d) { return d; });
    }

    // The text a cell of the table shows.
    QString cellule(int ligne, int colonne) {
        return volet().modele()->index(ligne, colonne).data().toString();
    }

    // Chooses an item of the action menu, as the user does, and waits for the job it starts.
    bool action(const QString& item) {
        choix_menu choix(item);
        QTest::mousePress(volet().bt_action(), Qt::LeftButton);
        QTest::mouseRelease(volet().bt_action(), Qt::LeftButton);
        return choix.trouve && attend_fin();
    }
    bool attend_fin() {
        return QTest::qWaitFor(
            [this] { return volet().interface_active() && !volet().jt_colonnes()->run_en_cours(); }, 10000);
    }

    // Multiple actions on, then the whole chain.
    bool chaine_complete() {
        volet().actions_multiples = true;
        return action(colonne::action::importer_transcrire_exporter);
    }
};

inline void met_texte(const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
}

// A press in the table at a cell, or below the rows in a column; answers the menu that opens with the
// item given (none: dismisses it) and gives the captions it offered.
inline QStringList presse_table(csp_trans_colonne& volet, int ligne, int colonne, const QString& item = {},
                                bool* ouvert = nullptr) {
    table_colonnes& table = *volet.lb_colonnes();
    const int x = table.columnViewportPosition(colonne) + table.columnWidth(colonne) / 2;
    const int y = ligne >= 0 ? table.rowViewportPosition(ligne) + table.rowHeight(ligne) / 2
                             : table.viewport()->height() - 4;
    choix_menu choix(item);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(x, y));
    if (ouvert != nullptr)
        *ouvert = !choix.lignes.isEmpty();
    return choix.lignes;
}

// Types the text into the cell editor and confirms it (or cancels it).
class edition_cellule {
  public:
    explicit edition_cellule(QString texte, bool confirme = true)
        : reponse_(w_alerte::instance(), [this, texte = std::move(texte), confirme] {
              invite = w_alerte::instance().label_message_justifie_bas()->Text;
              avant = w_alerte::instance().ta_texte()->toPlainText();
              w_alerte::instance().ta_texte()->setPlainText(texte);
              (confirme ? w_alerte::instance().bt_un() : w_alerte::instance().bt_deux())->click();
          }) {}
    QString invite;
    QString avant;

  private:
    quand_visible reponse_;
};

} // namespace veldarix::test
