// The keyboard when a pane comes, in the whole program: each pane reached as the user reaches it (a menu,
// a tab, a link of another pane, a shortcut; the about and state-memo panes and back) while a control of
// the pane left has the keyboard, or a menu walked from the keyboard as the program starts, while no
// control has it yet. The main window then holds it itself, no control of any pane: Space,
// Escape and typed characters do nothing, Return pushes the pane's default button and nothing else, Tab
// goes to the first control of the pane's focus order, a link never takes it. Nothing typed ever
// reaches a hidden control: back from the about or state-memo pane the datum is as it was.
#include "gestes_fenetre.hpp"
#include "nom_de_cas.hpp"
#include "programme_demarre.hpp"
#include "tests/support/captures.hpp"
#include "tests/support/impression_qt.hpp"

#include "foundation/widgets/dialogues_fichiers.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/create/csp_creer_un.hpp"
#include "ui/home/cp_apropos.hpp"
#include "ui/home/cp_formation_memo.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/server/w_serveur_seul.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <map>
#include <vector>

using namespace veldarix;
namespace contenu = shell::contenu;

namespace {

const QString datum = QStringLiteral("400638133393");

// menu_clavier: the menu bar walked from the keyboard (Alt+F, arrows, Return) as the program starts on the
// welcome pane, no control having the keyboard yet; the datum of the create-one pane that of an earlier run.
enum class par { demarrage, menu, menu_clavier, onglet, lien, raccourci };

struct cas_clavier {
    const char* nom;
    std::int64_t depart;
    const char* clavier_avant; // the control of the departure pane that the user clicked into last
    par chemin;
    // The menu path, the keys typed, the tab's caption, the link's name, the shortcut; none at start.
    QStringList etapes;
    std::int64_t arrivee;
};

void PrintTo(const cas_clavier& c, std::ostream* sortie) {
    *sortie << c.nom;
}

const QStringList vers_fichier{"Fichier", "Transcrire ou enrichir un fichier existant"};

const cas_clavier cas[] = {
    {"AccueilDemarrage", contenu::accueil, "", par::demarrage, {}, contenu::accueil},
    {"CreerUnDepuisAccueil",
     contenu::accueil,
     "cb_ne_pas_afficher_au_demarrage",
     par::menu,
     {"Code-barres", "Créer un code à barres"},
     contenu::creer_un},
    {"FichierMenu", contenu::creer_un, "tf_entree_mono", par::menu, vers_fichier, contenu::trans_fichier},
    {"CreerFichierMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Fichier", "Créer un nouveau fichier de données variables"},
     contenu::creer_fichier},
    {"CreerUnMenu",
     contenu::creer_fichier,
     "tf_gauche",
     par::menu,
     {"Code-barres", "Créer un code à barres"},
     contenu::creer_un},
    {"CodageMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Code-barres", "Choisir le codage des codes à barres"},
     contenu::objectif_codage},
    {"OptionsMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Code-barres", "Choisir les options de transcription"},
     contenu::objectif_options},
    {"ColonneMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Code-barres", "Transcrire une colonne"},
     contenu::trans_colonne},
    {"ServeurMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Serveur", "Paramétrer la fonction serveur"},
     contenu::serveur_parametrer},
    {"ProgrammerMenu",
     contenu::creer_fichier,
     "tf_gauche",
     par::menu,
     {"Serveur", "Programmer un client du serveur"},
     contenu::serveur_programmer},
    {"PolicesManuMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Gestion", "Gérer les polices manuellement"},
     contenu::polices_manu},
    {"PolicesAutoMenu",
     contenu::creer_fichier,
     "tf_gauche",
     par::menu,
     {"Gestion", "Gérer les polices automatiquement"},
     contenu::polices_auto},
    {"VersionMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Gestion", "Vérifier la version de ce logiciel"},
     contenu::version},
    {"FichierOnglet",
     contenu::creer_un,
     "tf_entree_mono",
     par::onglet,
     {"Transcrire fichier"},
     contenu::trans_fichier},
    {"CreerUnOnglet",
     contenu::creer_fichier,
     "tf_gauche",
     par::onglet,
     {"Créer code-barres"},
     contenu::creer_un},
    {"OptionsOnglet",
     contenu::creer_un,
     "tf_entree_mono",
     par::onglet,
     {"Choisir options"},
     contenu::objectif_options},
    {"CodageLien",
     contenu::creer_un,
     "tf_entree_mono",
     par::lien,
     {"lien_objectif_codage"},
     contenu::objectif_codage},
    {"OptionsLien",
     contenu::creer_fichier,
     "tf_gauche",
     par::lien,
     {"lien_objectif_options"},
     contenu::objectif_options},
    {"ProgrammerLien",
     contenu::serveur_parametrer,
     "",
     par::lien,
     {"lien_programmer_un_client"},
     contenu::serveur_programmer},
    {"AproposRaccourci", contenu::creer_un, "tf_entree_mono", par::raccourci, {"Ctrl+I"}, contenu::apropos},
    {"MemoMenu",
     contenu::creer_un,
     "tf_entree_mono",
     par::menu,
     {"Fichier", "Enregistrer l'état du logiciel sous…"},
     contenu::formation_memo},
    {"FichierMenuClavier",
     contenu::accueil,
     "",
     par::menu_clavier,
     {"Alt+F", "Return"},
     contenu::trans_fichier},
    {"CreerFichierMenuClavier",
     contenu::accueil,
     "",
     par::menu_clavier,
     {"Alt+F", "Down", "Return"},
     contenu::creer_fichier},
    {"CreerUnMenuClavier",
     contenu::accueil,
     "",
     par::menu_clavier,
     {"Alt+F", "Right", "Right", "Down", "Down", "Return"},
     contenu::creer_un},
};

// What each pane does with the keyboard: its focus order, from the first control that takes the focus
// (empty: not given, any control of the pane will do) and the button that Return pushes.
struct clavier_du_volet {
    QStringList ordre;
    const char* defaut = nullptr;
};

const std::map<std::int64_t, clavier_du_volet> volets{
    {contenu::objectif_options,
     {{"cb_reserves", "cb_controle", "popup_start_stop", "popup_start_stop_codabar", "popup_isbn",
       "popup_fins_ligne", "bt_aide", "popup_pzn"}}},
    {contenu::creer_un,
     {{"tf_entree_mono", "popup_logiciel", "popup_resolution", "popup_legende", "tf_police", "tf_facteur",
       "tf_corps", "tf_largeur_x", "popup_unite_largeur_x", "cb_details", "bt_coder",
       "bt_enregistrer_restaurer", "bt_aide", "ta_entree_multi", "popup_ean128"},
      "bt_coder"}},
    {contenu::trans_colonne,
     {{"lb_colonnes", "bt_action", "bt_aide", "tf_nombre_erreurs", "bt_annuler", "popup_format",
       "popup_protection_texte"}}},
    {contenu::trans_fichier,
     {{"popup_delimiteur_origine", "tf_numero_colonne", "popup_codage_origine", "cb_previsualiser",
       "popup_transcription", "cb_erreur_sur_vierge", "cb_arret_sur_erreur", "popup_delimiteur_final",
       "popup_codage_final", "popup_fin_ligne", "popup_guillemets", "bt_colonnes_a_ajouter", "bt_transcrire",
       "bt_annuler", "bt_enregistrer_restaurer", "bt_aide"},
      "bt_transcrire"}},
    {contenu::creer_fichier,
     {{"tf_gauche", "tf_variable", "tf_droite", "popup_delimiteur_final", "popup_codage_final",
       "popup_fin_ligne", "popup_guillemets", "bt_colonnes_a_ajouter", "tf_increment", "cb_arret_sur_erreur",
       "tf_nb_lignes", "cb_memoriser_derniere_valeur", "bt_aide", "bt_creer", "bt_annuler",
       "bt_enregistrer_restaurer"},
      "bt_creer"}},
    {contenu::polices_manu, {{"lb_polices", "bt_aide", "bt_actions_manu", "popup_lister_par"}}},
    {contenu::accueil, {{"bt_ok", "bt_expert", "bt_formation", "cb_ne_pas_afficher_au_demarrage"}}},
    {contenu::formation_memo, {{"bt_enregistrer", "bt_restaurer"}}},
};

// Whatever a key could work in the main window, recorded by name: buttons clicked, links pressed or
// followed, pop-up menus opened (closed at once, so that the test goes on).
class actions_vues : public QObject {
  public:
    explicit actions_vues(QWidget& fenetre) {
        for (QAbstractButton* b : fenetre.findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, [this, b] { noms << b->objectName(); });
        for (label_lien* l : fenetre.findChildren<label_lien*>()) {
            connect(l, &label_lien::MouseDown, this, [this, l] { noms << l->objectName() + u'↓'; });
            connect(l, &label_lien::Action, this, [this, l] { noms << l->objectName(); });
        }
        qApp->installEventFilter(this);
    }
    ~actions_vues() override { qApp->removeEventFilter(this); }
    QStringList noms;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->windowType() == Qt::Popup) {
            noms << QStringLiteral("menu ") + objet->metaObject()->className();
            QTimer::singleShot(0, static_cast<QWidget*>(objet), &QWidget::close);
        }
        return false;
    }
};

// The keys that reach a widget which is not on screen.
class touches_cachees : public QObject {
  public:
    touches_cachees() { qApp->installEventFilter(this); }
    ~touches_cachees() override { qApp->removeEventFilter(this); }
    QStringList recues;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::KeyPress && objet->isWidgetType() &&
            !static_cast<QWidget*>(objet)->isVisible())
            recues << objet->objectName() + QStringLiteral(" (") + objet->metaObject()->className() + u')';
        return false;
    }
};

// Every text that a key could change in the main window.
QStringList textes(const QWidget& fenetre) {
    QStringList t;
    for (const QLineEdit* c : fenetre.findChildren<QLineEdit*>())
        t << c->text();
    for (const QPlainTextEdit* c : fenetre.findChildren<QPlainTextEdit*>())
        t << c->toPlainText();
    for (const QTextEdit* c : fenetre.findChildren<QTextEdit*>())
        t << c->toPlainText();
    return t;
}

QString nom(const QWidget* w) {
    return w == nullptr ? QStringLiteral("(none)")
                        : w->objectName() + QStringLiteral(" (") + w->metaObject()->className() + u')';
}

class ClavierProgramme : public promenade::ProgrammeDemarre {
  protected:
    void SetUp() override {
        ProgrammeDemarre::SetUp();
        // The file dialogs answer that the user cancelled.
        bibliotheque::interface_dialogues dialogues;
        const auto annule = [](const bibliotheque::demande_dialogue&) { return QString(); };
        dialogues.choisit_fichier_a_lire = annule;
        dialogues.choisit_fichier_a_enregistrer = annule;
        dialogues.choisit_dossier = annule;
        dialogues.dossier_documents = [] { return QDir::homePath() + QStringLiteral("/Documents"); };
        bibliotheque::definit_interface_dialogues(dialogues);
    }
    void TearDown() override {
        ProgrammeDemarre::TearDown();
        bibliotheque::definit_interface_dialogues({});
    }

    static shell::w_main& w() { return principale(); }
    static QWidget* controle(std::int64_t contenu, const QString& nom_controle) {
        return w().page(contenu)->findChild<QWidget*>(nom_controle);
    }
    static csp_creer_un& creer_un() { return *w().page_de<csp_creer_un>(contenu::creer_un); }

    // The user's key, typed into the main window in front: it goes where the keyboard is.
    static void tape(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        w().activateWindow();
        ASSERT_TRUE(test::attend([] { return QApplication::activeWindow() == &w(); }));
        QTest::keyClick(w().windowHandle(), touche, modificateurs);
    }
};

class ClavierVolets : public ClavierProgramme, public ::testing::WithParamInterface<cas_clavier> {
  protected:
    // The program started; the welcome pane it starts on, with the datum of an earlier run in the create-one
    // pane, or that datum typed there and the departure pane shown with the keyboard in its control; then the
    // pane of the case reached its way.
    void arrive() {
        const cas_clavier& c = GetParam();
        ASSERT_NO_FATAL_FAILURE(demarre(false));
        if (c.chemin == par::demarrage || c.chemin == par::menu_clavier) {
            creer_un().definir_tf_entree_text(datum);
            w().activateWindow();
            ASSERT_TRUE(test::attend([] { return QApplication::activeWindow() == &w(); }));
        } else {
            ASSERT_NO_FATAL_FAILURE(quitte_le_champ());
        }
        switch (c.chemin) {
        case par::demarrage:
            break;
        case par::menu:
            ASSERT_TRUE(promenade::choisit_menu(w(), c.etapes));
            break;
        case par::menu_clavier:
            // Typed one after the other, the menu open: it takes them.
            for (const QString& t : c.etapes) {
                const QKeyCombination combinaison = QKeySequence(t)[0];
                QTest::keyClick(w().windowHandle(), combinaison.key(), combinaison.keyboardModifiers());
            }
            break;
        case par::onglet:
            ASSERT_TRUE(promenade::clique_onglet(w(), c.etapes.first()));
            break;
        case par::lien: {
            auto* lien = qobject_cast<label_lien*>(controle(c.depart, c.etapes.first()));
            ASSERT_NE(lien, nullptr) << c.etapes.first().toStdString();
            QTest::mouseClick(lien, Qt::LeftButton, {}, QPoint(4, lien->height() / 2));
            break;
        }
        case par::raccourci: {
            const QKeyCombination combinaison = QKeySequence(c.etapes.first())[0];
            ASSERT_NO_FATAL_FAILURE(tape(combinaison.key(), combinaison.keyboardModifiers()));
            break;
        }
        }
        ASSERT_TRUE(test::attend([&c] { return w().contenu_courant == c.arrivee; }))
            << "content " << w().contenu_courant;
        // The self-training window, shown for the state-memo pane, must not keep the keyboard.
        w().activateWindow();
        ASSERT_TRUE(test::attend([] { return QApplication::activeWindow() == &w(); }));
    }

    // The datum typed in the create-one pane, the departure pane shown with the keyboard in its control.
    void quitte_le_champ() {
        const cas_clavier& c = GetParam();
        w().montrer(contenu::creer_un, 1);
        QTest::mouseClick(creer_un().tf_entree(), Qt::LeftButton);
        QTest::keyClicks(creer_un().tf_entree(), datum);
        ASSERT_TRUE(creer_un().bt_coder->isEnabled());
        if (c.chemin == par::onglet)
            w().montrer(c.arrivee, 1);
        if (c.arrivee == contenu::formation_memo)
            shell::w_formation().montrer();
        w().montrer(c.depart, 1);
        ASSERT_EQ(w().contenu_courant, c.depart);
        if (*c.clavier_avant != '\0') {
            QWidget* avant = controle(c.depart, QString::fromLatin1(c.clavier_avant));
            ASSERT_NE(avant, nullptr) << c.clavier_avant;
            w().activateWindow();
            ASSERT_TRUE(test::attend([] { return QApplication::activeWindow() == &w(); }));
            QTest::mouseClick(avant, Qt::LeftButton, {}, QPoint(4, avant->height() / 2));
            ASSERT_EQ(QApplication::focusWidget(), avant);
        }
    }

    // Back from the about or the state-memo pane to the tab shown before, the datum as it was.
    void revient() const {
        const cas_clavier& c = GetParam();
        if (c.arrivee == contenu::apropos)
            QTest::mouseClick(dynamic_cast<cp_apropos&>(*w().p_apropos).canvas_fond(), Qt::LeftButton);
        else if (c.arrivee == contenu::formation_memo)
            QTest::mouseClick(dynamic_cast<cp_formation_memo&>(*w().p_formation_memo).lien_revenir(),
                              Qt::LeftButton, {}, QPoint(200, 10));
        else
            return;
        ASSERT_TRUE(test::attend([&c] { return w().contenu_courant == c.depart; }));
        EXPECT_EQ(creer_un().tf_entree_text(), datum);
        EXPECT_TRUE(creer_un().bt_coder->isEnabled());
    }

    void photographie(const char* etape) const {
        const QString dossier = test::dossier_captures();
        EXPECT_TRUE(w().grab().save(QStringLiteral("%1/%2_%3.png")
                                        .arg(dossier, QLatin1String(GetParam().nom), QLatin1String(etape))));
    }
};

} // namespace

TEST_P(ClavierVolets, LaFenetreAuClavier) {
    const cas_clavier& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrive());
    photographie("arrivee");
    EXPECT_TRUE(w().focusWidget() == nullptr || w().focusWidget() == &w())
        << "the keyboard is in " << nom(w().focusWidget()).toStdString();

    touches_cachees cachees;
    actions_vues actions(w());
    const QStringList avant = textes(w());
    for (const Qt::Key touche : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_7, Qt::Key_7})
        ASSERT_NO_FATAL_FAILURE(tape(touche));
    EXPECT_EQ(actions.noms, QStringList()) << "Space and Escape work nothing";
    EXPECT_EQ(textes(w()), avant) << "typed characters go nowhere";
    EXPECT_EQ(w().contenu_courant, c.arrivee);

    const auto volet = volets.find(c.arrivee);
    const char* defaut = volet != volets.end() ? volet->second.defaut : nullptr;
    ASSERT_NO_FATAL_FAILURE(tape(Qt::Key_Return));
    if (defaut != nullptr) {
        EXPECT_TRUE(test::attend([&] { return !actions.noms.isEmpty(); }));
        EXPECT_EQ(actions.noms, QStringList{defaut}) << "Return pushes the default button alone";
    } else {
        EXPECT_EQ(actions.noms, QStringList()) << "no default button: Return works nothing";
        EXPECT_EQ(w().contenu_courant, c.arrivee);
    }
    EXPECT_EQ(cachees.recues, QStringList()) << "keys reached hidden controls";
    ASSERT_NO_FATAL_FAILURE(revient());
}

TEST_P(ClavierVolets, TabVaAuPremierControle) {
    const cas_clavier& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrive());
    touches_cachees cachees;
    ASSERT_NO_FATAL_FAILURE(tape(Qt::Key_Tab));
    photographie("tab");
    QWidget* focalise = QApplication::focusWidget();
    EXPECT_EQ(qobject_cast<label_lien*>(focalise), nullptr) << "a link took the keyboard";
    const auto volet = volets.find(c.arrivee);
    if (volet != volets.end()) {
        QString premier;
        for (const QString& n : volet->second.ordre) {
            const QWidget* candidat = controle(c.arrivee, n);
            ASSERT_NE(candidat, nullptr) << n.toStdString();
            if (candidat->isVisible() && candidat->isEnabled()) {
                premier = n;
                break;
            }
        }
        EXPECT_EQ(focalise != nullptr ? focalise->objectName() : QString(), premier);
    }
    // Elsewhere, a control of the pane shown, or none when it has none (the about pane).
    EXPECT_TRUE(focalise == nullptr || focalise == &w() ||
                (focalise->isVisible() && w().page(c.arrivee)->isAncestorOf(focalise)))
        << nom(focalise).toStdString();
    EXPECT_EQ(cachees.recues, QStringList()) << "keys reached hidden controls";
    ASSERT_NO_FATAL_FAILURE(revient());
}

INSTANTIATE_TEST_SUITE_P(Volets, ClavierVolets, ::testing::ValuesIn(cas), nom_de_cas{});

// Every link of the program's windows, created as the program runs, takes no focus and is named by its
// text for the screen readers.
TEST_F(ClavierProgramme, AucunLienNePrendLeClavier) {
    ASSERT_NO_FATAL_FAILURE(demarre(false));
    w_alerte::instance();
    shell::w_formation().fenetre();
    w_serveur_documentation::instance();
    w_serveur_seul::instance();
    int liens = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* lien = qobject_cast<label_lien*>(widget);
        if (lien == nullptr)
            continue;
        ++liens;
        const std::string quel = (QString::fromLatin1(lien->window()->metaObject()->className()) + u'/' +
                                  lien->objectName() + QStringLiteral(" \"") + lien->text() + u'"')
                                     .toStdString();
        EXPECT_EQ(lien->focusPolicy(), Qt::NoFocus) << quel;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << quel;
        EXPECT_EQ(accessible->text(QAccessible::Name), lien->text()) << quel;
    }
    EXPECT_GE(liens, 40);
}
