#pragma once
// The walk's fixture: the whole windowed program, started as a user starts it, in one process, inside
// the temporary home that main() prepared (preferences, documents, server folder, user and computer
// font folders, fontconfig); the desktop's dialogs and openers answered by the test; the web site a
// server of the test on 127.0.0.1. The user's gestures (the menu bar, the tabs, typing, the pop-up
// menus) and the pictures of each step, gathered into a contact sheet at the end.
#include "gestes_fenetre.hpp"
#include "planche_contact.hpp"

#include "foundation/widgets/dialogues_fichiers.hpp"
#include "tests/support/chemin_menu.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "tests/support/serveur_local.hpp"
#include "ui/shell/programme_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QWidget;

namespace veldarix::promenade {

// Records the addresses the program hands to the desktop (web pages, folders).
class bureau_enregistre : public QObject {
    Q_OBJECT
  public slots:
    void ouvre(const QUrl& adresse) { ouvertes << adresse; }

  public:
    QList<QUrl> ouvertes;
};

class Promenade : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The temporary home and a path inside it.
    static QDir foyer();
    static QString chemin(const QString& relatif) { return foyer().filePath(relatif); }

    shell::w_main& w() const { return *shell::w_main::courante(); }
    template <class T> T& volet(std::int64_t contenu) const {
        T* v = w().page_de<T>(contenu);
        EXPECT_NE(v, nullptr) << contenu;
        return *v;
    }

    // A menu of the main window's bar opened with the mouse, then the path of items picked in it.
    bool choisit_menu(const QStringList& chemin) { return promenade::choisit_menu(w(), chemin); }
    // A click on the tab of that caption in the main window's strip.
    bool clique_onglet(const QString& legende) { return promenade::clique_onglet(w(), legende); }
    // A window that shows now beside the main window, the self-training window, the output windows
    // and the alert; null when there is none.
    static QWidget* fenetre_montree_autre();
    // A press at the middle of a widget, or at a point of it.
    static void clic(QWidget* widget, QPoint point = {});
    // Clicks into a field, selects all of it and types the text.
    static void tape(QWidget* champ, const QString& texte);

    // A picture of the window for the contact sheet, saved alone too as NN_nom.png.
    void photographie(QWidget& fenetre, const QString& nom, const QString& legende);
    void photographie(const QImage& image, const QString& nom, const QString& legende);

    // The self-training window on the current pane: its first picture, one step forward with its
    // right arrow (its text changes), the second picture.
    void autoformation(const QString& nom);

    // The alerts shown since the last call, the ones whose text holds an expected part excepted;
    // every other one is an error the walk did not expect.
    void verifie_alertes(const QStringList& attendues = {});

    // What the desktop's dialogs answer: the next file to read, the next file to save (their titles
    // are kept).
    QString a_lire;
    QString a_enregistrer;
    QStringList demandes_dialogues;

    test::repondeur_alertes alertes;
    test::serveur_local site;
    bureau_enregistre bureau;
    std::unique_ptr<shell::programme_en_fenetres> programme;

  private:
    std::vector<photo> photos_;
    std::size_t alertes_vues_ = 0;
};

} // namespace veldarix::promenade
