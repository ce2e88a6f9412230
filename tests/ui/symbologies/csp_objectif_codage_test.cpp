// The chooser as the user drives it: rows by the arrows and by each sub-menu of the chooser menu, the
// commit when the pane is left ("Ean 14" refused, with its alert, the pane and its tab kept), the
// refresh on the words that restore the current symbology, the links and the disabled state.
#include "outils_symbologies.hpp"

#include "foundation/widgets/page_web.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/symbologies/catalogue_codages.hpp"
#include "ui/symbologies/menus_codage.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

using namespace veldarix;
using namespace veldarix::test;

namespace {

// Clicks the arrow widget itself, at y = 5 for up and y = 17 for down, so that a disabled widget
// ignores it as it would the user. Down goes to the next row, up to the previous one.
void fleche(csp_objectif_codage& c, bool haut) {
    clic(c.bt_surf(), QPoint(7, haut ? 5 : 17));
}

// Every path from the sub-menu's root to one of its leaves, leaf last.
void chemins(const objectif::element_menu& e, QStringList prefixe, std::vector<QStringList>& sortie) {
    // Each child extends its own copy of the prefix, so siblings do not see each other's texts.
    // The root's text is not added here: the caller passes it as the first prefix, which gives for
    // instance "choisir par mot-clef", "CIP 7", "CIP HR".
    for (const auto& sous : e.elements) {
        QStringList c = prefixe;
        c << sous.texte;
        if (sous.est_feuille())
            sortie.push_back(c);
        else
            chemins(sous, c, sortie);
    }
}

// Works out the expected name from the menu tree alone, without the pane, so it can be compared
// with what a click gives.
QString nom_de(const QStringList& chemin, const objectif::element_menu& sous_menu) {
    // The leaf's tag when it carries one (keyword leaves), else its text.
    const objectif::element_menu* e = &sous_menu;
    // Skips the first text, the root's, since the walk already starts at that element.
    for (const QString& t : chemin.mid(1)) {
        // The result is dereferenced unchecked, so the path must come from this same tree, as
        // chemins() builds it. Among siblings with equal texts, the first is taken.
        const auto trouve = std::find_if(e->elements.begin(), e->elements.end(),
                                         [&](const objectif::element_menu& s) { return s.texte == t; });
        e = &*trouve;
    }
    return objectif::catalogue()[static_cast<std::size_t>(
                                     *objectif::position_choisie(e->texte, e->etiquette))]
        .nom;
}

} // namespace

// The fixture starts on row 0, so 24 clicks down show rows 1 to 23 and then row 0 again.
TEST(ChoixCodage, LesFlechesParcourentLes24LignesEnBoucle) {
    fenetre_objectif f;
    auto& c = f.codage();
    EXPECT_EQ(c.tf_codage(), "Ean 13");
    QStringList vus;
    for (int i = 0; i < 24; ++i) {
        fleche(c, false);
        vus << c.tf_codage();
    }
    QStringList attendus;
    // The modulo gives the wrap: i = 23 expects "APB", i = 24 expects row 0, "Ean 13".
    for (std::size_t i = 1; i <= 24; ++i)
        attendus << objectif::catalogue()[i % 24].nom;
    EXPECT_EQ(vus, attendus);
    fleche(c, true);
    EXPECT_EQ(c.tf_codage(), "APB") << "up from the first row goes to the last";
    fleche(c, false);
    EXPECT_EQ(c.tf_codage(), "Ean 13");
    // The keyboard does the same once the arrows have the focus.
    c.bt_surf()->setFocus();
    QTest::keyClick(c.bt_surf(), Qt::Key_Down);
    EXPECT_EQ(c.tf_codage(), "ISBN");
    QTest::keyClick(c.bt_surf(), Qt::Key_Up);
    EXPECT_EQ(c.tf_codage(), "Ean 13");
    // Number 1 is "Ean 13". The row shown and the committed symbology are separate; this one has
    // not moved during all the browsing.
    EXPECT_EQ(transcription_partage::numero_codage_appli, 1) << "browsing commits nothing";
}

TEST(ChoixCodage, UneLigneAvecSesTextesImageEtLegende) {
    fenetre_objectif f;
    auto& c = f.codage();
    capture(f.w(), "choix_ean_13");
    for (int i = 0; i < 3; ++i)
        fleche(c, false);
    ASSERT_EQ(c.tf_codage(), "Ean 14");
    const auto& ligne = objectif::catalogue()[3];
    // The caption is stored with "\r" and shown with "\n".
    EXPECT_EQ(c.label_legende()->text(), QString(ligne.legende).replace(u'\r', u'\n'));
    // The text areas show the stored texts, no-break spaces kept, one paragraph per line.
    const auto paragraphes = [](QString t) {
        // Both kinds of stored break become the separator that QTextDocument puts between blocks,
        // so the two sides compare as equal.
        return t.replace(u'\r', QChar::ParagraphSeparator).replace(u'\n', QChar::ParagraphSeparator);
    };
    // toRawText is needed here: toPlainText would turn the no-break spaces into ordinary ones and
    // hide their loss.
    EXPECT_EQ(c.ta_usage()->document()->toRawText(), paragraphes(ligne.usage));
    EXPECT_EQ(c.ta_contenu_zone()->document()->toRawText(), paragraphes(ligne.contenu));
    // The accessor gives the stored text, with its own breaks, not what the widget made of it.
    EXPECT_EQ(c.ta_contenu(), ligne.contenu);
    capture(f.w(), "choix_ean_14");
    for (const char* nom : {"ITF 14", "Code 128 jeu C seulement", "ISBN", "PZN"}) {
        // Ends only when the name comes up, so each name in the list must be spelt exactly as in
        // the catalogue.
        while (c.tf_codage() != nom)
            fleche(c, false);
        capture(f.w(), QStringLiteral("choix_") + QString::fromUtf8(nom).replace(u' ', u'_'));
    }
}

// Every row of the catalogue shows its name whole in the name field and its caption whole under the
// example (the ITF 14 caption keeps its last line, "Code 128 jeux A, B et C optimisés" its last word).
TEST(ChoixCodage, ChaqueNomEtChaqueLegendeTiennentEntiers) {
    // Starts on the first row and steps down once per round, so the 24 rounds cover every row; the
    // trace names the one that failed.
    fenetre_objectif f;
    auto& c = f.codage();
    const QLineEdit& champ = *c.tf_codage_champ();
    const QLabel& legende = *c.label_legende();
    const int cadre = champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &champ);
    for (std::size_t i = 0; i < objectif::catalogue().size(); ++i) {
        SCOPED_TRACE(c.tf_codage().toStdString());
        // Room needed is the text, the frame on both sides and 4 pixels more: a 100 pixel name in
        // a 2 pixel frame needs 108.
        EXPECT_LE(champ.fontMetrics().horizontalAdvance(champ.text()) + 2 * cadre + 4, champ.width());
        // A floor on the size, so that a long name cannot pass by being shrunk until unreadable.
        // pixelSize() is -1 for a font set in points, which would fail here too.
        EXPECT_GE(champ.font().pixelSize(), 9);
        // Wraps the caption at the label's real width inside a very tall rectangle, so the height
        // found is what the text needs, not what the label offers.
        const QRect besoin = legende.fontMetrics().boundingRect(QRect(0, 0, legende.width(), 100000),
                                                                Qt::TextWordWrap, legende.text());
        EXPECT_LE(besoin.height(), legende.height()) << "the caption loses its last lines";
        EXPECT_GE(legende.font().pixelSize(), 9);
        if (c.tf_codage() == QStringLiteral(u"Code 128 jeux A, B et C optimisés"))
            capture(f.w(), "choix_code_128_optimise");
        fleche(c, false);
    }
}

// Takes the paths of each sub-menu, plays them through the real menu by clicks, and compares the
// row shown with the name worked out from the tree.
TEST(ChoixCodage, ChaqueLigneParChaqueSousMenu) {
    fenetre_objectif f;
    auto& c = f.codage();
    struct sous_menu {
        objectif::element_menu arbre;
        int noms_atteints;
    };
    // The number is how many different names the sub-menu must reach. By usage only 21 of the 24
    // can be picked, so the other three have to be found another way.
    const sous_menu menus[] = {{objectif::sous_menu_nom(), 24},
                               {objectif::sous_menu_famille(), 24},
                               {objectif::sous_menu_usage(), 21},
                               {objectif::sous_menu_recherche(), 24}};
    for (const auto& m : menus) {
        std::vector<QStringList> tous;
        chemins(m.arbre, {m.arbre.texte}, tous);
        QSet<QString> atteints;
        for (const QStringList& chemin : tous) {
            // Computed before the menu opens, as it also decides whether a keyword leaf is
            // skipped.
            const QString attendu = nom_de(chemin, m.arbre);
            // Every leaf of the other sub-menus; by keyword, the first leaf that leads to each name.
            if (m.arbre.texte == u"choisir par mot-clef" && atteints.contains(attendu))
                continue;
            // Start from another row, so that each pick shows.
            c.maj_depuis(mot_maj::init);
            // The refresh just done returns to the current symbology, "Ean 13". Picking that name
            // from there would look the same as picking nothing, so the row is first moved to
            // "ISBN".
            if (attendu == "Ean 13")
                fleche(c, false);
            // Has to exist before the click, since the click is what opens the menu it follows.
            chemin_menu choix(chemin);
            clic(c.bt_codage());
            EXPECT_TRUE(choix.suivi) << chemin.join(" > ").toStdString();
            EXPECT_EQ(c.tf_codage(), attendu) << chemin.join(" > ").toStdString();
            EXPECT_EQ(c.indice_codage(), objectif::position_du_nom(attendu));
            // Records the name shown, not the one expected, so a wrong pick cannot raise the count
            // checked after the loop.
            atteints.insert(c.tf_codage());
        }
        EXPECT_EQ(atteints.size(), m.noms_atteints) << m.arbre.texte.toStdString();
    }
    EXPECT_EQ(transcription_partage::numero_codage_appli, 1) << "picking commits nothing";
}

TEST(ChoixCodage, ParMotClefDepuisLeChamp) {
    fenetre_objectif f;
    auto& c = f.codage();
    // A keyword with one name is itself the leaf, as "S Code"; one with several opens a further
    // level, as "CIP 7" then "CIP HR". "EAN 14" is spelt unlike the catalogue's "Ean 14", so the
    // row has to come from the leaf's tag, not from its text.
    const std::pair<QStringList, const char*> cas[] = {
        {{"choisir par mot-clef", "EAN 14"}, "Ean 14"},
        {{"choisir par mot-clef", "0305 JIS X"}, "ISBN"},
        {{"choisir par mot-clef", "S Code"}, "Code S"},
        {{"choisir par mot-clef", "APB"}, "APB"},
        {{"choisir par mot-clef", "CIP 7", "CIP HR"}, "CIP HR"},
        {{"choisir par mot-clef", "63-300-9 Z", "Upc-A"}, "Upc-A"},
        {{"choisir par mot-clef", "2108  ISO,NF"}, "ISBN"},
    };
    for (const auto& [chemin, nom] : cas) {
        c.maj_depuis(mot_maj::init);
        chemin_menu choix(chemin);
        // Clicks the name field, where the test of the sub-menus clicks the button: both open the
        // same menu.
        clic(c.tf_codage_champ());
        EXPECT_TRUE(choix.suivi) << chemin.join(" > ").toStdString();
        EXPECT_EQ(c.tf_codage(), nom);
    }
    // From the keyboard: the name field opens the menu on Space; Escape leaves the row as it was.
    c.maj_depuis(mot_maj::init);
    chemin_menu rien({""});
    c.tf_codage_champ()->setFocus();
    QTest::keyClick(c.tf_codage_champ(), Qt::Key_Space);
    // The root entries in order; the paths used in these tests begin with one of these texts.
    EXPECT_EQ(rien.lignes, QStringList({"choisir par nom", "choisir par famille", "choisir par usage",
                                        "choisir par mot-clef"}));
    EXPECT_EQ(c.tf_codage(), "Ean 13");
}

TEST(ChoixCodage, ImagesDesMenusOuverts) {
    fenetre_objectif f;
    auto& c = f.codage();
    const std::pair<QStringList, const char*> ouverts[] = {
        {{"choisir par nom", ""}, "menu_nom_"},
        {{"choisir par famille", "Code 128", ""}, "menu_famille_"},
        {{"choisir par usage", "médicaments", "français", "standard traditionnel CIP 7", ""}, "menu_usage_"},
        {{"choisir par mot-clef", "63-300-9 Z", ""}, "menu_mot_clef_"},
    };
    for (const auto& [chemin, nom] : ouverts) {
        chemin_menu choix(chemin, photos_menu(QString::fromUtf8(nom)));
        clic(c.bt_codage());
        EXPECT_EQ(c.tf_codage(), "Ean 13") << "a dismissed menu changes nothing";
    }
    // The number ending an image name follows the depth of the menu: the usage path names four
    // levels and must leave "menu_usage_4", the family path names two and must leave
    // "menu_famille_2".
    for (const char* image :
         {"menu_nom_1", "menu_famille_2", "menu_usage_4", "menu_mot_clef_2", "menu_mot_clef_1"})
        EXPECT_TRUE(QFile::exists(chemin_capture(image))) << image;
}

TEST(ChoixCodage, Ean14RefuseEnQuittantLeVoletOuEnFermantSonOnglet) {
    fenetre_objectif f;
    auto& c = f.codage();
    // Number 3 is "Code 39". Setting it changes nothing on the pane until the refresh below reads
    // it.
    transcription_partage::numero_codage_appli = 3;
    c.maj_depuis(mot_maj::pref);
    ASSERT_EQ(c.tf_codage(), "Code 39");
    // Makes the window's record agree with the current symbology, so it has no change to ask about
    // and the only alert is the one for "Ean 14".
    f.w().memo_numero_veldarix = 3;
    chemin_menu choix({"choisir par nom", "Ean 14"});
    clic(c.bt_codage());
    ASSERT_EQ(c.tf_codage(), "Ean 14");
    {
        // Built before the switch, because the alert comes up while montrer() is still running.
        alerte_lue alerte;
        f.w().montrer(shell::contenu::creer_un, 1);
        EXPECT_TRUE(alerte.fait);
        EXPECT_EQ(alerte.texte, "Ean 14 n'est pas un codage !\r\rVous devez choisir :\r- soit ITF 14 ;\r- "
                                "soit Ean 128 / GS1 128.");
    }
    // A refused switch leaves three things as they were: the content shown, the row "Ean 14", and
    // the committed number 3.
    EXPECT_EQ(f.w().contenu_courant, shell::contenu::objectif_codage);
    EXPECT_EQ(c.tf_codage(), "Ean 14");
    EXPECT_EQ(transcription_partage::numero_codage_appli, 3);
    {
        alerte_lue alerte;
        auto* onglets = f.w().p_onglets;
        // True means that the closing is cancelled. It goes through the same refusal as the
        // switch, hence a second alert.
        EXPECT_TRUE(onglets->bt_onglets_CancelRemoveTab(0)) << "the tab's closing is cancelled";
        EXPECT_TRUE(alerte.fait);
    }
    // The silent commit of the quit refuses as well, and says nothing.
    EXPECT_FALSE(c.teste_valide_saisie(true));
    EXPECT_EQ(transcription_partage::numero_codage_appli, 3);
    // A "pref" or "etat" broadcast brings the current symbology back.
    c.maj_depuis(mot_maj::etat);
    EXPECT_EQ(c.tf_codage(), "Code 39");
    // These words must leave a browsed row alone. Each round first steps down one row, from "Code
    // 39" on, so that the row differs from the committed one and an unwanted restore would show.
    for (mot_maj mot : {mot_maj::codage, mot_maj::options, mot_maj::police, mot_maj::formation, mot_maj::quit,
                        mot_maj::saisie}) {
        fleche(c, false);
        // Read after the click, since the row to be kept is the one just reached.
        const QString avant = c.tf_codage();
        c.maj_depuis(mot);
        EXPECT_EQ(c.tf_codage(), avant);
    }
}

TEST(ChoixCodage, LeLienVersLesOptionsValideLaLigne) {
    fenetre_objectif f;
    auto& c = f.codage();
    while (c.tf_codage() != "Code 128 jeu C seulement")
        fleche(c, false);
    // In place before the click, so that a question asked by the window would be noticed.
    reponse_alerte aucune{QString()};
    // Emptied so that only what the click causes is counted.
    f.journal(shell::contenu::creer_un).clear();
    clic(c.lien_objectif_options());
    // The filter drops the journal's other entries, and comparing the whole list shows that the
    // word arrives exactly once.
    EXPECT_EQ(f.journal(shell::contenu::creer_un).filter("maj_depuis"), QStringList{"maj_depuis codage"})
        << "the panes that listen hear of the new symbology once";
    // Number 11 is "Code 128 jeu C seulement": following the link commits the row that browsing
    // had only shown.
    EXPECT_EQ(transcription_partage::numero_codage_appli, 11);
    EXPECT_EQ(f.w().contenu_courant, shell::contenu::objectif_options);
    EXPECT_FALSE(aucune.fait()) << "going to the options asks nothing";
    // Reads the new name in the options pane's own text, which a changed number alone would not
    // prove.
    EXPECT_TRUE(f.options().mention_objectif_eol_saisi().startsWith("Codage Code 128 jeu C seulement\n"))
        << "the options pane heard of the new symbology";
}

TEST(ChoixCodage, LienWebDeLaLigneAffichee) {
    fenetre_objectif f;
    auto& c = f.codage();
    QList<QUrl> ouvertes;
    // Stands in for the system's opener, so no browser starts and the address can be read. It
    // holds a reference to the local list and must not outlive this test.
    bibliotheque::definit_ouvreur_adresse([&](const QUrl& u) {
        ouvertes << u;
        return true;
    });
    fleche(c, false);
    fleche(c, false);
    ASSERT_EQ(c.tf_codage(), "Ean 8");
    clic(c.lien_web());
    // Taken out before the assertions: a failed ASSERT leaves the function at once, and the opener
    // would keep a reference to a list that is gone.
    bibliotheque::definit_ouvreur_adresse({});
    ASSERT_EQ(ouvertes.size(), 1);
    // The row's page is "utiliser/codages/codage_ean.html#8"; the language query goes in before
    // the "#", as anything after it would be read as part of the fragment.
    EXPECT_TRUE(ouvertes[0].toString().endsWith("utiliser/codages/codage_ean.html?lg=fr#8"))
        << ouvertes[0].toString().toStdString();
}

TEST(ChoixCodage, InterfaceDesactiveePendantUnTravail) {
    fenetre_objectif f;
    auto& c = f.codage();
    // Only the three ways of changing the row are shut off; the links and the help button stay
    // usable.
    c.activer_interface(false);
    for (QWidget* w : std::initializer_list<QWidget*>{c.bt_codage(), c.bt_surf(), c.tf_codage_champ()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{c.lien_objectif_options(), c.lien_web(), c.bt_aide()})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    fleche(c, false);
    EXPECT_EQ(c.tf_codage(), "Ean 13") << "disabled arrows take nothing";
    capture(f.w(), "choix_desactive");
    c.activer_interface(true);
    fleche(c, false);
    // One row below "Ean 13", not two: the click made while disabled was dropped, not kept for
    // later.
    EXPECT_EQ(c.tf_codage(), "ISBN");
}
