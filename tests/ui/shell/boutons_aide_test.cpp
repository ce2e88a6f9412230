// The help button's and the save/restore button's pop-up menus, the topic list of the self-training
// window, and the boundary that keeps the program running after an unhandled exception.
#include "foundation/preferences_liaisons.hpp"
#include "foundation/widgets/page_web.hpp"
#include "outils_shell.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

#include <QComboBox>
#include <QPushButton>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

// The no-break spaces belong to the expected caption: the menu's rows are compared as whole
// strings, so ordinary spaces here would make the comparison fail.
const QString recentrer =
    QString::fromUtf8("Recentrer la fenêtre «\u00A0Information\u00A0à\u00A0imprimer\u00A0»");

// Puts a button on a pane for the length of one scope. The pane is the button's Qt parent and
// would delete it too, so this object must go before the pane does; the tests declare it after the
// window for that reason.
struct bouton_sur {
    QPushButton* bouton;
    explicit bouton_sur(classe_page& volet) : bouton(new QPushButton(QStringLiteral("?"), &volet)) {
        bouton->setGeometry(10, 10, 24, 24);
        bouton->show();
    }
    ~bouton_sur() { delete bouton; }
};

} // namespace

TEST(BoutonsAide, MenuDuBoutonDAide) {
    test::fenetre_principale f;
    QStringList adresses;
    // The opener records each address instead of starting a browser, and returns true as if the
    // page had opened. It holds a reference to the local list, so it has to be replaced before the
    // test ends.
    bibliotheque::definit_ouvreur_adresse([&](const QUrl& a) {
        adresses << a.toString();
        return true;
    });
    for (std::int64_t contenu :
         {contenu::objectif_codage, contenu::creer_un, contenu::polices_auto, contenu::serveur_programmer}) {
        f.w.montrer(contenu, 1);
        bouton_sur b(*f.w.page(contenu));
        // The chooser must exist before the call that opens the menu. It picks the row with this
        // caption and keeps the rows, check marks and position it saw, which are read once the
        // call has returned.
        test::choix_menu choix(QString::fromUtf8("Consulter la documentation par Internet"));
        gere_bouton_aide(*b.bouton, *f.w.page(contenu));
        // Only these two of the four panes add the row that recentres the window; the other two
        // must show exactly three rows.
        const bool sortie = contenu == contenu::creer_un || contenu == contenu::polices_auto;
        QStringList attendues{"Mode d'autoformation", "Aide contextuelle",
                              "Consulter la documentation par Internet"};
        if (sortie) {
            attendues << recentrer;
        }
        EXPECT_EQ(choix.lignes, attendues) << contenu;
        // The menu opens at a fixed offset inside the button, 4 px right and 8 px down from its
        // top left corner, converted to screen coordinates.
        EXPECT_EQ(choix.position, b.bouton->mapToGlobal(QPoint(4, 8))) << contenu;
    }
    // One address per pass, in the order of the loop: the first three panes share the general page
    // and the programming pane has its own.
    EXPECT_EQ(adresses, (QStringList{"https://veldarix.example/utiliser.html?lg=fr",
                                     "https://veldarix.example/utiliser.html?lg=fr",
                                     "https://veldarix.example/utiliser.html?lg=fr",
                                     "https://veldarix.example/utiliser/serveur.html?lg=fr"}));
    bibliotheque::definit_ouvreur_adresse({});

    // The check marks tell the state at the press; the choices toggle it; a dismissed menu does nothing.
    f.w.montrer(contenu::creer_un, 1);
    bouton_sur b(*f.w.page(contenu::creer_un));
    {
        test::choix_menu choix(QStringLiteral("Aide contextuelle"));
        gere_bouton_aide(*b.bouton, *f.w.page(contenu::creer_un));
        // The marks are read before the choice takes effect, so the second row still shows as
        // unchecked here and appears checked only when the menu is next opened.
        EXPECT_EQ(choix.coches, (QList<bool>{false, false, false, false}));
    }
    EXPECT_TRUE(menu_w_main::instance().menu_aide_contextuelle()->isChecked());
    {
        test::choix_menu choix(QStringLiteral("Mode d'autoformation"));
        gere_bouton_aide(*b.bouton, *f.w.page(contenu::creer_un));
        EXPECT_EQ(choix.coches, (QList<bool>{false, true, false, false}));
    }
    EXPECT_TRUE(w_formation().fenetre().isVisible());
    {
        // An empty caption matches no row, which stands for dismissing the menu. Both marks set by
        // the earlier choices are seen, and the training window stays open.
        test::choix_menu choix{QString()};
        gere_bouton_aide(*b.bouton, *f.w.page(contenu::creer_un));
        EXPECT_EQ(choix.coches, (QList<bool>{true, true, false, false}));
    }
    EXPECT_TRUE(w_formation().fenetre().isVisible());
    // Both modes were turned on above and are reached through functions rather than through the
    // fixture, so they are put back for the tests that follow.
    w_formation().cacher();
    f.w.gere_menu_aide_contextuelle();
}

TEST(BoutonsAide, MenuEnregistrerRestaurer) {
    test::fenetre_principale f;
    QStringList dialogues;
    preferences::liaisons_application l;
    // Returning no file name acts as a cancelled dialogue: the test learns which dialogue was
    // asked for, and no file is named.
    l.choisit_fichier_a_enregistrer = [&](const QString&) -> std::optional<QString> {
        dialogues << QStringLiteral("enregistrer");
        return std::nullopt;
    };
    l.choisit_fichier_a_lire = [&](const QString&) -> std::optional<QString> {
        dialogues << QStringLiteral("lire");
        return std::nullopt;
    };
    preferences::installe_liaisons(std::move(l));
    bouton_sur b(*f.w.page(contenu::apropos));
    // The third pass picks nothing, so three menus must leave only two entries in the list of
    // dialogues.
    for (const char* legende :
         {"Enregistrer l'état du logiciel sous…", "Restaurer un état enregistré du logiciel…", ""}) {
        test::choix_menu choix(QString::fromUtf8(legende));
        gere_bouton_enregistrer_restaurer(*b.bouton);
        EXPECT_EQ(choix.lignes.size(), 2);
    }
    EXPECT_EQ(dialogues, (QStringList{"enregistrer", "lire"}));
    // The installed functions refer to the local list of dialogues, so they are removed before it
    // is destroyed.
    preferences::installe_liaisons({});
}

TEST(BoutonsAide, ListeDesSujets) {
    QComboBox popup;
    w_formation_initialise(popup);
    // The rows run from 0 to 21; with seven separators among them, fifteen remain that can be
    // chosen.
    ASSERT_EQ(popup.count(), 22);
    int separateurs = 0;
    for (int i = 0; i < popup.count(); ++i) {
        if (popup.itemData(i, Qt::AccessibleDescriptionRole).toString() == u"separator") {
            ++separateurs;
            // Separators carry -1 explicitly: a row without data would read as 0, which is itself
            // a content number.
            EXPECT_EQ(popup.itemData(i).toLongLong(), -1);
        }
    }
    EXPECT_EQ(separateurs, 7);
    EXPECT_EQ(popup.itemText(popup.findData(QVariant::fromValue<qlonglong>(6))),
              QStringLiteral("Transcrire depuis un autre logiciel"));
    EXPECT_EQ(popup.itemText(15), QString::fromUtf8("Enregistrer l'état du logiciel"));
    EXPECT_EQ(popup.itemData(15).toLongLong(), contenu::formation_memo);
    // Here -1 is what findData returns when no row matches, not the data of a separator.
    EXPECT_EQ(popup.findData(QVariant::fromValue<qlonglong>(13)), -1) << "no row for the welcome pane";
    EXPECT_EQ(popup.itemText(21), QString::fromUtf8("Quitter le mode d'autoformation"));
}

TEST(BoutonsAide, UneExceptionNonTraiteeLaisseLeProgrammeTourner) {
    struct leve : QObject {
        // The exception leaves the object's own event handler, so it has to be stopped between
        // there and sendEvent. The event then counts as not handled, hence false, and a second one
        // must get the same answer.
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) {
                throw std::runtime_error("panne");
            }
            return QObject::event(e);
        }
    } objet;
    QEvent evenement(QEvent::User);
    EXPECT_FALSE(QApplication::sendEvent(&objet, &evenement));
    QEvent suivant(QEvent::User);
    EXPECT_FALSE(QApplication::sendEvent(&objet, &suivant)) << "still running";
}
