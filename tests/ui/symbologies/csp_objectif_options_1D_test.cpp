// The options pane as the user drives it: the controls shown for each symbology and the summary, as a
// table over all of them; the options read by the transcriber and by the transcription parameter that
// the command line and the server share; the one "options" broadcast when the pane is left after a
// change; saving and restoring with the legacy line-end keys; the disabled state.
#include "outils_symbologies.hpp"

#include "foundation/globales_generiques.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "instantane/parametre_transcription.hpp"
#include "transcription/classe_objet_transcripteur.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/file/jobs/colonnes_supplementaires.hpp"
#include "ui/symbologies/catalogue_codages.hpp"

#include <QLabel>

using namespace veldarix;
using namespace veldarix::test;

namespace {

// The option controls whose visibility follows the symbology, by object name.
const QStringList controles_variables{
    "cb_reserves", "cb_controle", "label_start_stop", "popup_start_stop", "popup_start_stop_codabar",
    "label_isbn",  "popup_isbn",  "label_fins_ligne", "popup_fins_ligne", "lien_comprendre_fins_ligne",
    "label_pzn",   "popup_pzn",   "label_sans_detail"};

// The result keeps the order of controles_variables, and the expected lists are compared in that
// order. isVisibleTo(&o) asks whether the control would show if the pane did, so the pane need not
// be on screen. A name that finds no widget is left out just like a hidden one.
QStringList visibles(const csp_objectif_options_1D& o) {
    QStringList v;
    for (const QString& nom : controles_variables) {
        const auto* w = o.findChild<QWidget*>(nom);
        if (w != nullptr && w->isVisibleTo(&o))
            v << nom;
    }
    return v;
}

// findChild gives null when no child has this name or when the child is not a T. The callers
// dereference the result at once, so name and type must both match the pane.
template <class T> T* controle(csp_objectif_options_1D& o, const char* nom) {
    return o.findChild<T*>(QString::fromLatin1(nom));
}

// Chooses a row of a pop-up menu with the keyboard, as a user does.
void choisit_ligne(QComboBox* menu, int ligne) {
    // The keys are sent to the menu itself, one row per press. The row must exist and be
    // selectable: at the end of the list a further key leaves currentIndex unchanged and the loop
    // would not end.
    menu->setFocus();
    while (menu->currentIndex() < ligne)
        QTest::keyClick(menu, Qt::Key_Down);
    while (menu->currentIndex() > ligne)
        QTest::keyClick(menu, Qt::Key_Up);
}

// The current symbology changed as a state file changes it: both panes follow.
void commute_codage(fenetre_objectif& f, std::int64_t numero) {
    // The number is set before the word is sent, so that whoever reads it on receiving the word
    // finds the new symbology and not the previous one.
    transcription_partage::numero_codage_appli = numero;
    f.w().maj_depuis(mot_maj::etat);
}

} // namespace

// One window goes through all the rows, so a row also proves that the controls of the previous one
// were hidden again: after 13 shows label_sans_detail alone, 14 must show its five controls
// without it.
TEST(OptionsCodage, ControlesVisiblesEtMentionParCodage) {
    fenetre_objectif f;
    // The controls each symbology shows, the options of a first start.
    const QStringList simple{"cb_reserves"};
    const QStringList avec_controle{"cb_reserves", "cb_controle"};
    const QStringList fins{"cb_reserves", "label_fins_ligne", "popup_fins_ligne",
                           "lien_comprendre_fins_ligne"};
    // The lists must follow the order of controles_variables, since QStringList equality depends
    // on order.
    const std::map<std::int64_t, QStringList> table{
        {1, simple},
        {2, simple},
        {3, {"cb_reserves", "cb_controle", "label_start_stop", "popup_start_stop"}},
        {4, simple},
        {5, simple},
        {6, avec_controle},
        {7, avec_controle},
        {8, fins},
        {9, fins},
        {10, simple},
        {11, simple},
        {12, simple},
        {13, {"label_sans_detail"}},
        {14,
         {"cb_reserves", "cb_controle", "label_start_stop", "popup_start_stop", "popup_start_stop_codabar"}},
        {15, avec_controle},
        {16, avec_controle},
        {17, simple},
        {18, simple},
        {19, {"cb_reserves", "label_pzn", "popup_pzn"}},
        {20, {"cb_reserves", "label_isbn", "popup_isbn"}},
        {21, simple},
        {22, simple},
        {23, simple},
    };
    auto& o = f.options();
    for (const auto& [n, attendus] : table) {
        commute_codage(f, n);
        EXPECT_EQ(visibles(o), attendus) << n;
        EXPECT_EQ(o.label_sans_detail_visible(), n == 13) << n;
        // The extra columns offered: no check character inside Code 128, every column around EAN-13.
        if (n == 1 || n == 8) {
            // The first flag is the expression n == 1: symbology 1 expects {true, true, true},
            // symbology 8 expects {false, true, true}.
            EXPECT_EQ(csp_partage_deux::details(), (csp_partage_deux::colonnes{n == 1, true, true})) << n;
        }
        // The number is turned into a catalogue position before indexing, and that position is
        // dereferenced unchecked: each number in the table needs a catalogue row.
        const QString nom =
            objectif::catalogue()[static_cast<std::size_t>(*objectif::position_du_numero(n))].nom;
        const QString saisi = o.mention_objectif_eol_saisi();
        EXPECT_EQ(controle<QLabel>(o, "label_objectif")->text(), saisi);
        EXPECT_TRUE(saisi.startsWith("Codage " + nom)) << n;
        // One of the three variants: all equal, or (line ends) differing in their last line only.
        const QString ascii = o.mention_objectif_eol_ascii();
        const QString syntaxe = o.mention_objectif_eol_syntaxe();
        if (n == 8 || n == 9) {
            // Everything up to and including the last line feed is kept. If there were none,
            // lastIndexOf would give -1, left(0) an empty string, and the whole summary would have
            // to be the line-end sentence.
            const QString tronc = saisi.left(saisi.lastIndexOf(u'\n') + 1);
            EXPECT_EQ(saisi, tronc + QStringLiteral("fins de ligne\u00A0: interdits"));
            EXPECT_EQ(ascii,
                      tronc + QStringLiteral(
                                  "fins de ligne\u00A0: caractère ascii ou syntaxe spéciale §13 et §10"));
            EXPECT_EQ(syntaxe, tronc + QStringLiteral("fins de ligne\u00A0: syntaxe spéciale §13 et §10"));
        } else {
            EXPECT_EQ(ascii, saisi) << n;
            EXPECT_EQ(syntaxe, saisi) << n;
        }
    }
    // One symbology for each distinct set of controls in the table, except the set made of the two
    // check boxes alone. The pane is brought to the front before each capture.
    for (std::int64_t n : {1, 3, 8, 13, 14, 19, 20}) {
        commute_codage(f, n);
        f.w().montrer(shell::contenu::objectif_options, 0);
        capture(f.w(), QStringLiteral("options_%1").arg(n));
    }
}

// Nothing is clicked or restored here, so the values are those the pane gives itself on
// construction. Other tests lean on them: a click on cb_reserves clears it because it starts
// checked, a click on cb_controle sets it.
TEST(OptionsCodage, PremierDemarrage) {
    fenetre_objectif f;
    auto& o = f.options();
    const objectif::saisies_options s = o.saisies();
    EXPECT_TRUE(s.reserves);
    EXPECT_FALSE(s.controle);
    EXPECT_EQ(controle<QComboBox>(o, "popup_start_stop")->currentText(), "légendés");
    EXPECT_EQ(controle<QComboBox>(o, "popup_start_stop_codabar")->currentText(), "AA");
    EXPECT_EQ(controle<QComboBox>(o, "popup_isbn")->currentText(), "978 par défaut");
    EXPECT_EQ(controle<QComboBox>(o, "popup_fins_ligne")->currentText(), "interdits");
    EXPECT_EQ(controle<QComboBox>(o, "popup_pzn")->currentText(), "PZN7 (jusqu'au 31/12/2012)");
    EXPECT_FALSE(o.saisie_operateur()) << "filling the pop-ups is no change of the user's";
    // The addresses are compared, not the contents: a copy holding equal options would not follow
    // later changes in the pane.
    EXPECT_EQ(&transcription_partage::options_1D(), &o) << "the transcriber reads this pane";
}

// Each row makes its choices in the pane, then transcribes the same data three ways: through the
// parameter text, straight from the controls, and with fields filled by hand from that text. The
// three results must agree.
TEST(OptionsCodage, LaCommandeLigneUtiliseLesOptionsChoisies) {
    fenetre_objectif f;
    auto& o = f.options();
    // choix is stored as a function because it must run after the symbology is switched and the
    // pane shown. parametre is P, two digits for the symbology, one for cb_reserves, one for
    // cb_controle, then the special string: P0301# is symbology 3, 0, 1 and "#".
    struct cas {
        std::int64_t numero;
        const char* donnee;
        std::function<void()> choix;
        const char* parametre;
    };
    const cas table[] = {
        {3, "CODE39",
         [&] {
             // Both boxes are toggled from their starting state: cb_reserves goes from checked to
             // 0, cb_controle from unchecked to 1, which gives the "01" in P0301#.
             clic(controle<QCheckBox>(o, "cb_reserves"));
             clic(controle<QCheckBox>(o, "cb_controle"));
             choisit_ligne(controle<QComboBox>(o, "popup_start_stop"), 1);
         },
         "P0301#"},
        {14, "40156",
         [&] {
             // The two menus combine into one special string: row 6 of the first and row 1 of the
             // second give "bc". The check boxes stay as they started, hence the "10" before it.
             choisit_ligne(controle<QComboBox>(o, "popup_start_stop_codabar"), 6);
             choisit_ligne(controle<QComboBox>(o, "popup_start_stop"), 1);
         },
         "P1410bc"},
        {20, "2-07-036822-X", [&] { choisit_ligne(controle<QComboBox>(o, "popup_isbn"), 1); }, "P2010979"},
        {19, "1234567", [&] { choisit_ligne(controle<QComboBox>(o, "popup_pzn"), 1); }, "P19108"},
        {7, "1234567", [&] { clic(controle<QCheckBox>(o, "cb_controle")); }, "P0711"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.numero);
        commute_codage(f, c.numero);
        // The pane must be on display before the choices are made, since they are real clicks and
        // key presses sent to its controls.
        f.w().montrer(shell::contenu::objectif_options, 0);
        c.choix();
        // The transcription parameter built from the pane, as the client programming pane writes it.
        const std::u32string parametre = serveur::serveur_parametre_transcription();
        EXPECT_EQ(QString::fromStdU32String(parametre), c.parametre);
        // The command line's road: the parameter accepted and applied to a transcriber.
        const auto accepte = serveur::accepte_parametre(parametre, serveur::regle_parametre::ligne_commande);
        // An ASSERT, because the accepted parameter is dereferenced just below; a refusal ends the
        // whole test, not just this row.
        ASSERT_TRUE(accepte);
        classe_objet_transcripteur ligne_commande;
        serveur::applique_parametre(*accepte, ligne_commande);
        ASSERT_TRUE(ligne_commande.transcrit(texte::depuis_utf8(c.donnee)));
        // The interactive road reads the same controls.
        classe_objet_transcripteur interactif;
        // The settings are taken from the pane before transcrit, which works from the fields they
        // fill.
        interactif.initie_selon_saisies_operateur();
        ASSERT_TRUE(interactif.transcrit(texte::depuis_utf8(c.donnee)));
        EXPECT_EQ(interactif.retour_chaine_resultat, ligne_commande.retour_chaine_resultat);
        EXPECT_EQ(interactif.init_demande_reserves, o.cb_reserves());
        // The check box stands for a count of check characters: checked gives 1, unchecked 0.
        EXPECT_EQ(interactif.init_nb_car_controle, o.cb_controle() ? 1 : 0);
        // Both give what the options ask, against a transcriber filled by hand.
        classe_objet_transcripteur attendu;
        attendu.init_numero_codage = accepte->numero_codage;
        // The fields are cut from the text by position. For P0711, index 3 gives true, index 4
        // gives 1 and substr(5) an empty string: starting exactly at the end is allowed, so a
        // parameter without a special string needs no separate case.
        attendu.init_demande_reserves = parametre[3] == U'1';
        attendu.init_nb_car_controle = parametre[4] - U'0';
        attendu.chaine_speciale = parametre.substr(5);
        ASSERT_TRUE(attendu.transcrit(texte::depuis_utf8(c.donnee)));
        EXPECT_EQ(ligne_commande.retour_chaine_resultat, attendu.retour_chaine_resultat);
        // Put the options back for the next row.
        const globales_generiques::changement_interne_en_cours interne;
        for (auto* m : o.findChildren<popup_enregistrable*>())
            m->setCurrentIndex(0);
        // The boxes return to their first-start values. Clicks toggle, so a row starting from what
        // the previous one left would produce other digits in its parameter.
        controle<QCheckBox>(o, "cb_reserves")->setChecked(true);
        controle<QCheckBox>(o, "cb_controle")->setChecked(false);
    }
}

TEST(OptionsCodage, UnSeulMotOptionsEnQuittantLeVolet) {
    fenetre_objectif f;
    auto& o = f.options();
    commute_codage(f, 3);
    f.w().montrer(shell::contenu::objectif_options, 0);
    auto& journal = f.journal(shell::contenu::creer_un);
    // Switching the symbology has just sent an update word, so the journal is emptied for the
    // counts below to start from zero.
    journal.clear();
    auto* cb = controle<QCheckBox>(o, "cb_controle");
    clic(cb);
    EXPECT_TRUE(o.mention_objectif_eol_saisi().contains("avec ajout d'un caractère de contrôle extériorisé"))
        << "the summary follows the click";
    // The flag is still false while the pane is shown, though the box is already checked; it is
    // checked again after the pane is left, where it must be true.
    EXPECT_FALSE(csp_partage_deux::detail_checksum) << "the detail switches wait until the pane is left";
    clic(cb);
    // Three clicks in all: on, off, on. The box ends checked, different from its start, so there
    // is a change to announce on leaving.
    clic(cb); // changed, back, and again: still one word on leaving
    // The filter text is shorter than the one used later, so an update word of another kind would
    // also make this fail.
    EXPECT_TRUE(journal.filter("maj_depuis").isEmpty());
    f.w().montrer(shell::contenu::creer_un, 0);
    EXPECT_EQ(journal.filter("maj_depuis options").size(), 1);
    EXPECT_TRUE(csp_partage_deux::detail_checksum);
    EXPECT_TRUE(csp_partage_deux::detail_reel);
    // Leaving again without a change says nothing.
    f.w().montrer(shell::contenu::objectif_options, 0);
    f.w().montrer(shell::contenu::creer_un, 0);
    // The journal has not been cleared since the first departure, so the count is cumulative: 1
    // means that nothing was added.
    EXPECT_EQ(journal.filter("maj_depuis options").size(), 1);
    // A restore is no change of the user's.
    f.w().montrer(shell::contenu::objectif_options, 0);
    preferences::dictionnaire_parametres = {{"objectif_options_cb_reserves", "False"}};
    // The import happens while the pane is shown, and the pane is then left, which is the moment
    // when a change by the user would be announced.
    o.import_export_parametres(contexte_parametres::etat, direction_parametres::importe);
    EXPECT_FALSE(o.cb_reserves());
    EXPECT_FALSE(o.saisie_operateur());
    f.w().montrer(shell::contenu::creer_un, 0);
    EXPECT_EQ(journal.filter("maj_depuis options").size(), 1);
}

TEST(OptionsCodage, AncienneClefDesFinsDeLigne) {
    fenetre_objectif f;
    auto& o = f.options();
    auto* fins = controle<QComboBox>(o, "popup_fins_ligne");
    // The saved value is the row index as text: "3" selects row 3, whose label names ascii 13 and
    // whose value is therefore "\r".
    preferences::dictionnaire_parametres = {{"unique_popup_fin_ligne", "3"}};
    o.import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_EQ(fins->currentText(), "MacOS 9 (ascii 13)");
    EXPECT_EQ(o.popup_fins_ligne_etiquette(), "\r");
    // Both old keys: the pane's own section wins, and also beats a value under the new key.
    preferences::dictionnaire_parametres = {{"unique_popup_fin_ligne", "1"},
                                            {"objectif_options_popup_fin_ligne", "2"},
                                            {"objectif_options_popup_fins_ligne", "4"}};
    // Three different rows are offered, 1, 2 and 4, so the resulting index tells which key was
    // used.
    o.import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_EQ(fins->currentIndex(), 2);
    // Emptied first, so that whatever is found afterwards was written by the export.
    preferences::dictionnaire_parametres = {};
    o.import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
    // The whole dictionary is compared, so an extra key fails as well as a missing one: the
    // line-end row is written under the new key alone, with the 2 just imported from an old key.
    EXPECT_EQ(preferences::dictionnaire_parametres,
              (preferences::dictionnaire{{"objectif_options_cb_controle", "False"},
                                         {"objectif_options_cb_reserves", "True"},
                                         {"objectif_options_popup_fins_ligne", "2"},
                                         {"objectif_options_popup_isbn", "0"},
                                         {"objectif_options_popup_pzn", "0"},
                                         {"objectif_options_popup_start_stop", "0"},
                                         {"objectif_options_popup_start_stop_codabar", "0"}}));
    // A row index outside the rows changes nothing.
    preferences::dictionnaire_parametres = {{"objectif_options_popup_pzn", "7"}};
    o.import_export_parametres(contexte_parametres::etat, direction_parametres::importe);
    // This 7 is the value of row 0, PZN7, and not the index 7 that was asked for; row 1 would give
    // "8".
    EXPECT_EQ(o.popup_pzn(), U"7");
}

TEST(OptionsCodage, ActiverInterface) {
    fenetre_objectif f;
    auto& o = f.options();
    o.activer_interface(false);
    // The five controls that follow the switch; the next loop lists controls that must stay usable
    // while it is off.
    for (const char* nom :
         {"cb_controle", "cb_reserves", "popup_isbn", "popup_start_stop_codabar", "popup_start_stop"})
        EXPECT_FALSE(controle<QWidget>(o, nom)->isEnabled()) << nom;
    for (const char* nom : {"popup_pzn", "popup_fins_ligne", "bt_aide", "lien_creer_unit"})
        EXPECT_TRUE(controle<QWidget>(o, nom)->isEnabled()) << nom;
    o.activer_interface(true);
    EXPECT_TRUE(controle<QWidget>(o, "cb_controle")->isEnabled());
}

TEST(OptionsCodage, LesLiensMenentAuxVolets) {
    fenetre_objectif f;
    const std::pair<const char*, std::int64_t> liens[] = {
        {"lien_creer_unit", 2},    {"lien_transcrire_colonne", 3}, {"lien_transcrire_fichier", 4},
        {"lien_creer_fichier", 5}, {"lien_transcrire_autre", 6},   {"lien_objectif_codage", 0}};
    for (const auto& [nom, contenu] : liens) {
        // The pane is shown again on each turn, because the link clicked on the previous turn has
        // left it.
        f.w().montrer(shell::contenu::objectif_options, 0);
        clic(controle<QWidget>(f.options(), nom));
        EXPECT_EQ(f.w().contenu_courant, contenu) << nom;
    }
}
