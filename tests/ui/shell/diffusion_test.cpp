// The update broadcast and the settings passes: which panes receive each update word and in which
// order, the tab set and the main window's section "main" in the preferences, the context-help
// switch, and the same pass over a state file.
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "outils_shell.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/registre_pages.hpp"

using namespace veldarix;
using namespace veldarix::shell;

namespace {

// Every pane records into one list, so that the order across panes shows.
struct journal_commun {
    // The panes keep a reference to this list, so the journal has to outlive them: the tests
    // declare it before the window, which is then destroyed first.
    QStringList lignes;
    // Registers, for each known content, a factory that builds a recording pane. This has to
    // happen before the main window is made, or the window would not get these panes.
    journal_commun() {
        for (const description_contenu& d : contenus()) {
            // The number is copied into the lambda because the loop's reference is gone by the
            // time the factory runs; "this" gives it the shared list.
            enregistre_page(d.numero, [this, n = d.numero](QWidget* parent) {
                return new enregistreur(n, parent, lignes);
            });
        }
    }
    // The registered factories hold "this", so they are dropped before the journal disappears and
    // later tests get the ordinary pages again.
    ~journal_commun() { oublie_pages_enregistrees(); }

    class enregistreur : public page_provisoire {
      public:
        enregistreur(std::int64_t n, QWidget* parent, QStringList& lignes)
            : page_provisoire(n, parent), lignes_(lignes) {}
        // Writes one line per word received, the content number first, as in "13 init"; numeros()
        // cuts it back to "13".
        void maj_depuis(mot_maj mot) override {
            lignes_ << QString::number(contenu()) + u' ' + QLatin1String(nom(mot).data());
        }
        // Writes the bare number, so the settings tests compare the list directly, without
        // numeros().
        void import_export_parametres(contexte_parametres, direction_parametres) override {
            lignes_ << QString::number(contenu());
        }

      private:
        QStringList& lignes_;
    };
};

// Keeps what stands before the first space of each line, in order and with duplicates, so a pane
// reached twice by one word shows up as a difference.
QStringList numeros(const QStringList& lignes) {
    QStringList n;
    for (const QString& l : lignes) {
        n << l.section(u' ', 0, 0);
    }
    return n;
}

} // namespace

// The expected lists are compared whole: a missing pane, an extra one or a changed order fails.
// Content 13 comes first for the words it receives, and 8 comes between 2 and 3 for init and pref.
TEST(Diffusion, DestinatairesDeChaqueMot) {
    journal_commun j;
    test::fenetre_principale f(false);
    struct cas {
        mot_maj mot;
        QStringList ordre;
    };
    for (const cas& c :
         {cas{mot_maj::init, {"13", "0", "1", "2", "8", "3", "4", "5", "7", "12"}},
          cas{mot_maj::pref, {"13", "0", "1", "2", "8", "3", "4", "5", "7", "12"}},
          cas{mot_maj::etat, {"13", "0", "1", "2", "3", "4", "5", "12"}},
          cas{mot_maj::codage, {"13", "1", "2", "3", "4", "5", "12"}},
          cas{mot_maj::options, {"2", "3", "4", "5", "12"}}, cas{mot_maj::police, {"2", "7", "12"}},
          cas{mot_maj::formation, {"2", "12"}}, cas{mot_maj::quit, {"8"}}, cas{mot_maj::page, {"12"}},
          cas{mot_maj::saisie, {"12"}}}) {
        // Drops what earlier words left, so that the list holds the recipients of this word alone.
        j.lignes.clear();
        f.w.maj_depuis(c.mot);
        EXPECT_EQ(numeros(j.lignes), c.ordre) << nom(c.mot);
    }
}

TEST(Diffusion, LeNumeroDeCodageEnregistreSurQuatreMots) {
    test::fenetre_principale f(false);
    // The symbology number is static and shared by the whole test program, so it is kept here and
    // put back once the loop is done.
    const std::int64_t avant = transcription_partage::numero_codage_appli;
    for (mot_maj mot : {mot_maj::options, mot_maj::police, mot_maj::quit, mot_maj::codage}) {
        transcription_partage::numero_codage_appli = 7;
        // Zero differs from the 7 set above, so a word that stores nothing can be told from one
        // that does: of these four, only codage copies the 7 into the memo.
        f.w.memo_numero_veldarix = 0;
        f.w.maj_depuis(mot);
        EXPECT_EQ(f.w.memo_numero_veldarix, mot == mot_maj::codage ? 7 : 0) << nom(mot);
    }
    transcription_partage::numero_codage_appli = avant;
    // "pref" adds the saved tabs to those open.
    f.w.p_onglets->montrer(contenu::version);
    // Stands for a tab set read from the preferences. The pref word opens 7 beside the version
    // tab, number 11, which stays open: {7, 11}.
    f.w.p_onglets->tableau_contenus_session_precedante = {7};
    f.w.maj_depuis(mot_maj::pref);
    EXPECT_EQ(f.w.p_onglets->tableau_contenus_courants(), (std::vector<std::int64_t>{7, 11}));
}

TEST(Diffusion, ReglagesDeLaFenetreEtDesOnglets) {
    journal_commun j;
    test::fenetre_principale f;
    const std::int64_t avant = transcription_partage::numero_codage_appli;
    // This is the program's own dictionary, not a copy. It is cleared before a pass whenever the
    // test must know that a key comes from that pass.
    auto& d = preferences::dictionnaire_parametres;

    // Export: the content shown when it is a tab content, else the last tab content.
    f.w.montrer(7, 1);
    // Content 13 is shown but is not a tab content, so the export below falls back on 7, the tab
    // content shown just before.
    f.w.montrer(13, 1);
    d.clear();
    j.lignes.clear();
    f.w.import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
    EXPECT_EQ(d[QStringLiteral("main_contenu")], QStringLiteral("7"));
    EXPECT_EQ(d[QStringLiteral("main_numero_codage")], QString::number(avant));
    EXPECT_EQ(d[QStringLiteral("onglets_contenu")], QStringLiteral("0,1,2,7"));
    // Contents 0 and 12 take no part in the settings pass although they receive update words,
    // while 11 is reached here and not by the broadcast.
    EXPECT_EQ(j.lignes, (QStringList{"13", "1", "2", "3", "4", "5", "7", "8", "11"}));
    f.w.montrer(4, 1);
    f.w.import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
    EXPECT_EQ(d[QStringLiteral("main_contenu")], QStringLiteral("4"));

    // A state file holds the symbology, but neither the content nor the tab set; it is still passed on.
    d.clear();
    j.lignes.clear();
    f.w.import_export_parametres(contexte_parametres::etat, direction_parametres::exporte);
    EXPECT_EQ(d.size(), 1u);
    EXPECT_TRUE(d.contains(QStringLiteral("main_numero_codage")));
    EXPECT_EQ(j.lignes.size(), 9);

    // Import: clamped content and symbology; the legacy key renamed.
    struct cas {
        QString contenu;
        QString numero;
        bool ancienne_clef;
        std::int64_t contenu_attendu;
        std::int64_t numero_attendu;
    };
    // A value out of range is not moved to the nearest bound: contents 12 and -1 both become 0,
    // and symbologies 0 and 24 both become 1. Content 11 and symbology 5 are kept as they are.
    for (const cas& c : {cas{"12", "0", false, 0, 1}, cas{"-1", "24", false, 0, 1},
                         cas{"11", "5", false, 11, 5}, cas{"3", "5", true, 3, 5}}) {
        d.clear();
        d[QStringLiteral("main_contenu")] = c.contenu;
        d[c.ancienne_clef ? QStringLiteral("main_numero_ostrivel_appli")
                          : QStringLiteral("main_numero_codage")] = c.numero;
        // The import keeps the saved order, 7 before 2, and only stores the set; the tabs
        // themselves are opened by the pref word, as the test above shows.
        d[QStringLiteral("onglets_contenu")] = QStringLiteral("7,2");
        f.w.import_export_parametres(contexte_parametres::init, direction_parametres::importe);
        EXPECT_EQ(f.w.contenu_onglet_precedent, c.contenu_attendu) << c.contenu.toStdString();
        EXPECT_EQ(transcription_partage::numero_codage_appli, c.numero_attendu) << c.numero.toStdString();
        EXPECT_EQ(f.w.p_onglets->tableau_contenus_session_precedante, (std::vector<std::int64_t>{7, 2}));
    }
    transcription_partage::numero_codage_appli = avant;
}

TEST(Diffusion, InterrupteurDAideContextuelle) {
    test::fenetre_principale f;
    application_fenetree application;
    auto& d = preferences::dictionnaire_parametres;
    QAction* aide = menu_w_main::instance().menu_aide_contextuelle();
    for (bool valeur : {true, false}) {
        d.clear();
        d[QStringLiteral("globale_aide")] = valeur ? QStringLiteral("True") : QStringLiteral("False");
        application.import_export_specifiques(contexte_parametres::init, direction_parametres::importe);
        EXPECT_EQ(aide->isChecked(), valeur);
        // On: the panes show their help at once; off: unticked without asking the panes again.
        EXPECT_FALSE(f.w.page(0)->toolTip().isEmpty());
        // Empties what the import was given, so that the value read next can only have been
        // written by the export.
        d.clear();
        application.import_export_specifiques(contexte_parametres::init, direction_parametres::exporte);
        EXPECT_EQ(d[QStringLiteral("globale_aide")],
                  valeur ? QStringLiteral("True") : QStringLiteral("False"));
    }
    d.clear();
    application.import_export_specifiques(contexte_parametres::init, direction_parametres::importe);
    EXPECT_FALSE(aide->isChecked()) << "no key: context help off";
    // Ticked by hand, so that a state pass that touched the switch would show: the dictionary,
    // cleared above, must stay empty and the tick must stay on.
    aide->setChecked(true);
    application.import_export_specifiques(contexte_parametres::etat, direction_parametres::exporte);
    application.import_export_specifiques(contexte_parametres::etat, direction_parametres::importe);
    EXPECT_TRUE(d.empty()) << "state files do not hold it";
    EXPECT_TRUE(aide->isChecked());
    // The menu item belongs to a single shared menu bar that outlives this window, so it is
    // unticked for the tests that follow, and the panes are then brought into line.
    aide->setChecked(false);
    f.w.maj_aide_contextuelle();
}
