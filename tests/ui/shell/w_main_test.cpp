// The main window: its placement, the content switch with its leave checks, question and leave and
// show steps, the content map, the minimise and restore of its secondary windows, the menus disabled
// together, and the files dropped on it.
#include "outils_shell.hpp"
#include "server/evenements_serveur.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/fenetres_annexes.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/rapport_polices_manu.hpp"
#include "volets_essai.hpp"

#include <QDragEnterEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

QStringList& journal(w_main& w, std::int64_t contenu) {
    return dynamic_cast<page_provisoire*>(w.page(contenu))->journal;
}

// Changes the current symbology, as the symbology pane does, for the time of a test: to another
// number than the one the window recorded.
struct codage_change {
    std::int64_t avant = transcription_partage::numero_codage_appli;
    explicit codage_change(const w_main& w) {
        transcription_partage::numero_codage_appli = w.memo_numero_veldarix % 23 + 1;
    }
    ~codage_change() { transcription_partage::numero_codage_appli = avant; }
};

} // namespace

TEST(WMain, Placement) {
    // The three windows side by side fit: centred, the top left to the window system.
    placement p = position_w_main(300, 640, 350, QRect(0, 0, 1440, 900));
    EXPECT_EQ(p.left, 375);
    EXPECT_FALSE(p.top);
    // They do not: room for the output window on the right, 32 below the available top.
    p = position_w_main(300, 640, 350, QRect(0, 25, 1280, 800));
    EXPECT_EQ(p.left, 270);
    EXPECT_EQ(p.top, 57);
    p = position_w_main(300, 640, 350, QRect(0, 0, 900, 700));
    EXPECT_EQ(p.left, 10) << "never closer than 10 to the left edge";
    // A primary screen that does not start at x = 0.
    EXPECT_EQ(position_w_main(300, 640, 350, QRect(1920, 0, 1440, 900)).left, 1920 + 375);
    EXPECT_EQ(position_w_main(300, 640, 350, QRect(1920, 0, 1280, 900)).left, 1920 + 270);
}

TEST(WMain, TailleTitreEtPageDeChaqueContenu) {
    test::fenetre_principale f;
    EXPECT_EQ(f.w.centralWidget()->size(), QSize(640, 430));
    EXPECT_EQ(f.w.windowTitle(), QStringLiteral("Veldarix"));
    EXPECT_FALSE(f.w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const description_contenu& d : contenus()) {
        ASSERT_NE(f.w.page(d.numero), nullptr) << d.numero;
        EXPECT_EQ(f.w.page(d.numero)->objectName(), QString::fromLatin1(d.classe));
    }
    EXPECT_EQ(f.w.page(9), nullptr);
    EXPECT_EQ(f.w.page(-1), nullptr);
    EXPECT_EQ(f.w.contenu_courant, contenu::apropos);
    EXPECT_TRUE(f.w.p_apropos->isVisible());
}

// At the start-up the window comes on screen with its about pane alone (the splash); the other panes are
// built afterwards, hidden behind it, or at once when anything asks for one of them.
TEST(WMain, SplashAvantLesAutresVolets) {
    for (const bool demande_un_volet : {false, true}) {
        SCOPED_TRACE(demande_un_volet);
        w_main w(w_main::volets::apropos_seul);
        EXPECT_EQ(w.p_onglets, nullptr);
        EXPECT_EQ(w.p_accueil, nullptr);
        ASSERT_NE(w.p_apropos, nullptr);
        EXPECT_EQ(w.page(contenu::apropos), w.p_apropos);
        EXPECT_EQ(w.p_onglets, nullptr);
        w.show();
        EXPECT_TRUE(w.p_apropos->isVisible());
        if (demande_un_volet)
            EXPECT_NE(w.page(contenu::creer_un), nullptr);
        else
            w.construit_volets();
        ASSERT_NE(w.p_onglets, nullptr);
        for (QWidget* volet :
             {static_cast<QWidget*>(w.p_onglets), static_cast<QWidget*>(w.p_accueil),
              static_cast<QWidget*>(w.p_serveur_programmer), static_cast<QWidget*>(w.p_formation_memo)})
            EXPECT_FALSE(volet->isVisible());
        EXPECT_TRUE(w.p_apropos->isVisible());
        // Stacked as when all are built at once: the about pane over the others.
        EXPECT_EQ(w.centralWidget()->children().constLast(), w.p_apropos);
        const QObject* onglets = w.p_onglets;
        w.construit_volets();
        EXPECT_EQ(w.p_onglets, onglets);
        for (const description_contenu& d : contenus())
            EXPECT_NE(w.page(d.numero), nullptr) << d.numero;
    }
}

TEST(WMain, EtapesDeSortieEtDeMontre) {
    test::fenetre_principale f;
    w_main& w = f.w;
    journal(w, 2).clear();
    w.montrer(2, 1);
    EXPECT_TRUE(w.p_onglets->isVisible());
    EXPECT_FALSE(w.p_apropos->isVisible());
    EXPECT_EQ(journal(w, 2), QStringList{"montrer"});

    struct cas {
        std::int64_t de, vers;
        QStringList journal_du_quitte;
    };
    for (const cas& c : {cas{2, 8, {"cacher w_detail"}}, cas{8, 2, {}}, cas{2, 3, {"cacher tout"}},
                         cas{3, 8, {}}, cas{8, 3, {"cacher"}}, cas{3, 1, {}}, cas{1, 12, {"cacher"}}}) {
        w.montrer(c.de, 1);
        journal(w, c.de).clear();
        w.montrer(c.vers, 1);
        EXPECT_EQ(journal(w, c.de), c.journal_du_quitte) << c.de << " -> " << c.vers;
        EXPECT_EQ(w.contenu_courant, c.vers);
        EXPECT_EQ(w.p_onglets->isVisible(), est_onglet(c.vers));
    }
    EXPECT_TRUE(w.p_serveur_programmer->isVisible());
    w.montrer(14, 1);
    EXPECT_FALSE(w.p_serveur_programmer->isVisible());
    EXPECT_TRUE(w.p_apropos->isVisible());
    EXPECT_EQ(w.p_apropos->cursor().shape(), Qt::PointingHandCursor);
    // The same content again: nothing at all.
    journal(w, 2).clear();
    w.montrer(2, 1);
    w.montrer(2, 1);
    EXPECT_EQ(journal(w, 2), QStringList{"montrer"});
}

TEST(WMain, DernierContenuDOnglet) {
    test::fenetre_principale f;
    f.w.montrer(3, 1);
    f.w.montrer(13, 1);
    EXPECT_EQ(f.w.contenu_onglet_precedent, 3);
    f.w.montrer(5, 1);
    EXPECT_EQ(f.w.contenu_onglet_precedent, 3);
    f.w.montrer(12, 1);
    EXPECT_EQ(f.w.contenu_onglet_precedent, 5);
}

TEST(WMain, QuitterLeCodage) {
    test::volets_enregistres v;
    test::fenetre_principale f;
    w_main& w = f.w;
    w.montrer(0, 1);
    {
        // Unchanged symbology: no question.
        test::reponse_alerte r(QStringLiteral("Vérifier"));
        w.montrer(3, 1);
        EXPECT_FALSE(r.fait());
        EXPECT_EQ(w.contenu_courant, 3);
    }
    struct cas {
        std::int64_t vers;
        bool sans_detail;
        const char* reponse; // nullptr: no question expected
        std::int64_t montre;
    };
    for (const cas& c : {cas{1, false, nullptr, 1}, cas{2, true, nullptr, 2}, cas{3, false, "Vérifier", 1},
                         cas{3, false, "Poursuivre", 3}, cas{3, false, "", 3}}) {
        w.montrer(0, 1);
        v.r.sans_detail = c.sans_detail;
        codage_change change(w);
        test::reponse_alerte r(QString::fromUtf8(c.reponse != nullptr ? c.reponse : "Vérifier"));
        w.montrer(c.vers, 1);
        EXPECT_EQ(r.fait(), c.reponse != nullptr) << c.vers;
        if (r.fait()) {
            EXPECT_EQ(r.boutons, (QStringList{"Poursuivre", "Vérifier"}));
        }
        EXPECT_EQ(w.contenu_courant, c.montre) << c.vers << " " << (c.reponse ? c.reponse : "-");
        EXPECT_EQ(w.memo_numero_veldarix, transcription_partage::numero_codage_appli)
            << "the new symbology recorded";
    }
    // A symbology name refused: the switch is refused, the last tab content stays.
    w.memo_numero_veldarix = transcription_partage::numero_codage_appli;
    w.montrer(0, 1);
    w.montrer(5, 1);
    w.montrer(0, 1);
    v.r.saisie_valide = false;
    w.contenu_onglet_precedent = 5;
    w.montrer(3, 1);
    EXPECT_EQ(w.contenu_courant, 0);
    EXPECT_EQ(w.contenu_onglet_precedent, 5);
}

TEST(WMain, CreerUnOccupeNePeutEtreQuitte) {
    test::fenetre_principale f;
    f.w.montrer(2, 1);
    dynamic_cast<page_provisoire*>(f.w.page(2))->interface_active_ = false;
    f.w.montrer(3, 1);
    EXPECT_EQ(f.w.contenu_courant, 2);
    // Nor can its tab close: the tab and the page shown would part.
    EXPECT_TRUE(f.w.p_onglets->bt_onglets_CancelRemoveTab(2));
    dynamic_cast<page_provisoire*>(f.w.page(2))->interface_active_ = true;
    f.w.montrer(3, 1);
    EXPECT_EQ(f.w.contenu_courant, 3);
}

TEST(WMain, MinimiserEtRestaurerAvecSesFenetres) {
    test::fenetre_principale f;
    QWidget& sortie = fenetre_annexe(annexe::sortie_locale);
    QWidget& details = fenetre_annexe(annexe::details);
    sortie.show();
    details.show();
    f.w.showMinimized();
    QTRY_VERIFY(f.w.minimisee);
    EXPECT_FALSE(sortie.isVisible());
    EXPECT_FALSE(details.isVisible());
    EXPECT_TRUE(minimisee(annexe::sortie_locale));
    EXPECT_FALSE(minimisee(annexe::formation)) << "the self-training window was not shown";
    f.w.restore_depuis_minimisee();
    EXPECT_FALSE(f.w.minimisee);
    EXPECT_TRUE(sortie.isVisible());
    EXPECT_TRUE(details.isVisible());
    EXPECT_FALSE(fenetre_annexe(annexe::formation).isVisible());
    EXPECT_FALSE(minimisee(annexe::details));
    sortie.hide();
    details.hide();
}

TEST(WMain, MenusDesactivesEnsemble) {
    test::fenetre_principale f;
    f.w.barre_menus_active = false;
    menu_w_main::instance().EnableMenuItems();
    for (QMenu* menu : menu_w_main::instance().menus()) {
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->title().toStdString();
    }
    f.w.barre_menus_active = true;
    menu_w_main::instance().EnableMenuItems();
    for (QMenu* menu : menu_w_main::instance().menus()) {
        EXPECT_TRUE(menu->menuAction()->isEnabled());
    }
}

TEST(WMain, FichiersDeposes) {
    test::volets_enregistres v;
    test::fenetre_principale f;
    serveur::evenements_sans_interface evenements;
    serveur::installe_evenements(&evenements);
    QTemporaryDir dossier;
    const QString texte = dossier.filePath(QStringLiteral("codes.txt"));
    const QString etat = dossier.filePath(QStringLiteral("etat.veldarix"));
    for (const QString& chemin : {texte, etat}) {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    QFile xml(etat);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix></veldarix>\n");
    xml.close();

    auto depose = [&](const QString& chemin) {
        QMimeData donnees;
        donnees.setUrls({QUrl::fromLocalFile(chemin)});
        const QPoint ici(100, 100);
        QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.w, &entree);
        const bool accepte = entree.isAccepted();
        QDropEvent depot(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.w, &depot);
        return accepte;
    };
    f.w.montrer(4, 1);
    EXPECT_TRUE(depose(texte));
    EXPECT_EQ(v.r.depots, QStringList{texte}) << "a text file on the file transcription pane";
    f.w.montrer(2, 1);
    EXPECT_FALSE(depose(texte)) << "the same file elsewhere is refused";
    EXPECT_EQ(v.r.depots.size(), 1);
    EXPECT_FALSE(depose(dossier.path())) << "a folder";
    f.w.montrer(4, 1);
    EXPECT_TRUE(depose(etat));
    EXPECT_EQ(v.r.depots.size(), 1) << "a state file goes to the server engine, on content 4 too";
    EXPECT_EQ(evenements.releve(), QStringList{"confirme " + etat});
    serveur::installe_evenements(nullptr);
}

TEST(WMain, PendantLesOperationsSurLesPolicesMenusEtOngletsAttendent) {
    test::fenetre_principale f;
    rapport_polices_manu rapport;
    rapport.occupe(3);
    EXPECT_FALSE(f.w.barre_menus_active);
    EXPECT_FALSE(f.w.p_onglets->bt_onglets()->isEnabled());
    for (QMenu* menu : menu_w_main::instance().menus()) {
        EXPECT_FALSE(menu->menuAction()->isEnabled());
    }
    rapport.termine();
    EXPECT_TRUE(f.w.barre_menus_active);
    EXPECT_TRUE(f.w.p_onglets->bt_onglets()->isEnabled());
    EXPECT_TRUE(menu_w_main::instance().menus()[0]->menuAction()->isEnabled());
}

// The work may end while another window is active (an alert just answered, no window manager to give
// the activation back): the tabs come back all the same, at the end of the work itself.
TEST(WMain, LesOngletsReviennentALaFinDuTravailMemeFenetreInactive) {
    test::fenetre_principale f;
    rapport_polices_manu rapport;
    rapport.occupe(3);
    QWidget autre;
    autre.show();
    autre.activateWindow();
    QTRY_VERIFY(!f.w.isActiveWindow());
    rapport.termine();
    EXPECT_TRUE(f.w.p_onglets->bt_onglets()->isEnabled());
    EXPECT_TRUE(f.w.barre_menus_active);
}
