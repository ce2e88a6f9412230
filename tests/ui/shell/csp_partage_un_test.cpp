// The notes shared by the panes: the acceptable characters by symbology and the current-font note,
// texts exact to the character; and the manual font pane opened on the current font.
#include "outils_shell.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/services_volets.hpp"

using namespace veldarix;
using namespace veldarix::shell;
using namespace veldarix::shell::csp_partage_un;

namespace {

// The heading brings its own blank line, because the text before it ends without a line break. The
// space before the colon is a no-break one and is compared as such.
const QString entete =
    QString::fromUtf8("\n\nObtention des caractères non affichables par saisie d'expressions "
                      "symboliques\u00A0:");
// Each piece begins with its line break, so the pieces can be joined in any combination after the
// heading without leaving an empty line.
const QString l031 = QStringLiteral("\n- caractères d'ordre Ascii 0 à 31, saisis sous la forme §00 à §31");
const QString l127 = QStringLiteral("\n- caractère d'ordre Ascii 127, saisi sous la forme §§7");
// The four function characters form one block: the cases below expect all of them or none.
const QString fnc = QStringLiteral("\n- caractère de fonction FNC1, saisi sous la forme §§1 ou Ü"
                                   "\n- caractère de fonction FNC2, saisi sous la forme §§2 ou Å"
                                   "\n- caractère de fonction FNC3, saisi sous la forme §§3 ou Ä"
                                   "\n- caractère de fonction FNC4, saisi sous la forme §§4 ou Ñ");

} // namespace

TEST(CspPartageUn, CaracteresAcceptables) {
    // The text comes in with carriage returns as line ends and must come out with line feeds, even
    // where nothing is added to it.
    const QString contenu = QStringLiteral("Tous les caractères Ascii.\rDe 0 à 127.");
    const QString natif = QStringLiteral("Tous les caractères Ascii.\nDe 0 à 127.");
    struct cas {
        std::int64_t numero;
        QString attendu;
        int largeur;
    };
    // Numbers 9, 10 and 8 get the heading and the function characters, and differ in the control
    // characters: 0 to 31 for 9, 127 for 10, both for 8. The others get the text alone, and of
    // these only 20 asks for a width of its own; a width of 0 is expected everywhere else in this
    // list.
    for (const cas& c : {cas{9, natif + entete + l031 + fnc, 0}, cas{10, natif + entete + l127 + fnc, 0},
                         cas{8, natif + entete + l031 + l127 + fnc, 0}, cas{20, natif, 660},
                         cas{11, natif, 0}, cas{23, natif, 0}, cas{1, natif, 0}}) {
        const note n = caracteres_acceptables(contenu, c.numero);
        EXPECT_EQ(n.texte, c.attendu) << c.numero;
        EXPECT_EQ(n.largeur, c.largeur) << c.numero;
    }
    // A carriage return followed by a line feed must become one line break, not two, or the
    // expected beginning would not match. The added explanation continues on the same line, after
    // the full stop and a space.
    const note gs1 = caracteres_acceptables(QStringLiteral("Identifiants\r\nd'application."), 12);
    EXPECT_EQ(gs1.largeur, 560);
    EXPECT_TRUE(
        gs1.texte.startsWith(QStringLiteral("Identifiants\nd'application. Cependant, dans le cas où")));
    EXPECT_TRUE(gs1.texte.contains(QString::fromUtf8("facultatif.\nLa présence")));
    EXPECT_TRUE(gs1.texte.contains(QString::fromUtf8("FNC1\u00A0(sous forme Ü)")));
    EXPECT_TRUE(gs1.texte.endsWith(QStringLiteral("jamais introduit dans le symbole.")));
}

TEST(CspPartageUn, NoteDeLaPoliceCourante) {
    // The name is explained piece by piece: C128 is the symbology part, T the technology, 24 the
    // nominal size, and C the suffix found at row 0 of the list of suffixes.
    police_courante p{QStringLiteral("C128T24C"),
                      QStringLiteral("C128"),
                      QStringLiteral("Code 128 jeu C seulement"),
                      24,
                      11,
                      {QStringLiteral("C"), QStringLiteral("R")},
                      0,
                      QStringLiteral("automatique")};
    // The expected text mixes line ends on purpose: line feeds up to the start of the list,
    // carriage returns between its items. The comparison is exact, so making them uniform would
    // break it.
    const QString texte = post_it_police(p);
    EXPECT_TRUE(texte.startsWith(QString::fromUtf8("La police courante de Veldarix est déterminée")));
    EXPECT_TRUE(texte.contains(QString::fromUtf8(
        "indépendant.\n\nSon nom\u00A0«\u00A0C128T24C\u00A0» est composé de manière logique\u00A0:\n"
        "- C128 pour codage Code 128 jeu C seulement\u00A0;\r"
        "- T pour technologie TrueType/OpenType\u00A0;\r"
        "- 24 en tant que corps nominal (la taille à affecter à cette police, en points, lorsque la "
        "résolution "
        "d'impression n'est pas connue et qu'aucune consigne de dimension n'est applicable)\u00A0;\r"
        "- C pour légende automatique.")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("fenêtre «\u00A0Information\u00A0à\u00A0imprimer\u00A0»")));
    EXPECT_TRUE(texte.contains(QString::fromUtf8("le faire\u00A0- ou")));

    struct cas {
        QString ligne;
        std::int64_t numero;
        const char* fin;
    };
    // Only the first comma of the caption row is dropped: "a, b, c" becomes "a b, c". A row saying
    // "sans", or one saying that a caption can be added with an ordinary font, gives "absence de
    // légende" instead. Number 13 is there for the remark on standardised dimensions, which comes
    // just before the caption item. The suffix stays C throughout, because its row does not
    // change.
    for (const cas& c :
         {cas{QStringLiteral("automatique, standard"), 1, "- C pour légende automatique standard."},
          cas{QStringLiteral("sans"), 1, "- C pour absence de légende."},
          cas{QString::fromUtf8("peut être ajoutée à l'aide d'une police classique"), 1,
              "- C pour absence de légende."},
          cas{QStringLiteral("a, b, c"), 1, "- C pour légende a b, c."},
          cas{QStringLiteral("automatique"), 13,
              "pour obtenir une des dimensions standardisées)\u00A0;\r- C pour"}}) {
        // Both fields are set on every pass, so no case depends on the one before it.
        p.texte_legende = c.ligne;
        p.numero_codage = c.numero;
        EXPECT_TRUE(post_it_police(p).contains(QString::fromUtf8(c.fin))) << c.fin;
    }
    // The list has two suffixes, so row 5 does not exist. The suffix is then empty, which leaves
    // the two spaces in a row that the expected ending shows.
    p.index_legende = 5;
    p.texte_legende = QStringLiteral("automatique");
    EXPECT_TRUE(post_it_police(p).endsWith(QString::fromUtf8("\r-  pour légende automatique.")))
        << "a row outside the suffixes: no suffix, no read out of range";
}

namespace {

// Stands in for the manual font pane and keeps the name of the font it is asked to select, which
// is all the test checks on it. It is both a page, so the window can show it, and the interface
// through which the shell addresses that pane.
class volet_manuel_essai : public page_provisoire, public volet_polices_manu {
  public:
    explicit volet_manuel_essai(QWidget* parent) : page_provisoire(contenu::polices_manu, parent) {}
    void affiche_polices_avec_une_selectionnee(const QString& nom) override { choisie = nom; }
    // There is no progress display to offer here, hence the null pointer.
    polices_fonctions::interface_progression* pb_polices_manu() override { return nullptr; }
    void activer_interface(int) override {}
    QString choisie;
};

// Describes one fixed font whose parts agree with its name: Ean, then T, 36 and L. The caption
// index 0 is the only valid row of its one-entry list.
class volet_creer_essai : public page_provisoire, public volet_creer_un {
  public:
    explicit volet_creer_essai(QWidget* parent) : page_provisoire(contenu::creer_un, parent) {}
    QString tf_police() const override { return QStringLiteral("EanT36L"); }
    QString entete_nom_polices() const override { return QStringLiteral("Ean"); }
    std::int64_t corps_nominal() const override { return 36; }
    QStringList legendes_possibles() const override { return {QStringLiteral("L")}; }
    std::int64_t popup_legende_index() const override { return 0; }
    QString popup_legende_texte() const override { return QStringLiteral("automatique"); }
};

} // namespace

TEST(CspPartageUn, PolicesManuellesSurLaPoliceCourante) {
    // The panes are registered before the window is created, so that it can build them in place of
    // its own. Each is created with the parent it is given, which then owns it.
    enregistre_page(contenu::polices_manu, [](QWidget* p) { return new volet_manuel_essai(p); });
    enregistre_page(contenu::creer_un, [](QWidget* p) { return new volet_creer_essai(p); });
    {
        // The inner scope destroys the window and its panes before the registrations are
        // forgotten.
        test::fenetre_principale f;
        f.w.montrer(contenu::creer_un, 1);
        // The test does not switch panes itself: this call takes the font name from the creation
        // pane, passes it to the manual pane and brings that one to the front.
        afficher_polices_manu();
        EXPECT_EQ(f.w.page_de<volet_manuel_essai>(contenu::polices_manu)->choisie, QStringLiteral("EanT36L"));
        EXPECT_EQ(f.w.contenu_courant, contenu::polices_manu);
        QStringList notes;
        // The first function keeps a reference to the local list of notes. That list is destroyed
        // before the window, so functions that do nothing take its place as soon as the check is
        // done.
        installe_fenetre_note({[&](const QString& texte, int) { notes << texte; }, [] {}, [] {}});
        // This form takes no font and has to collect the details from the panes. Only the two test
        // panes are registered, so no note may be shown, not even an incomplete one.
        csp_partage_un::post_it_police();
        ASSERT_EQ(notes.size(), 0) << "without the symbology pane there is no catalogue name to give";
        installe_fenetre_note({[](const QString&, int) {}, [] {}, [] {}});
    }
    // The registrations outlive the window, and later tests would otherwise be given these panes.
    oublie_pages_enregistrees();
}
