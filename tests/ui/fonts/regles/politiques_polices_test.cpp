// The automatic font pane's rules: the value of each row, what a computer-folder row leads to under
// each rights level, the warnings, the quit policy and the description of the current font.
#include "ui/fonts/regles/politiques_polices.hpp"

#include <gtest/gtest.h>

using namespace veldarix::polices_auto;

namespace {

// The rules take a row by its text, so the tests fetch that text by index from the rules' own
// list. It is returned by value and outlives the list.
QString ligne(popup_politique p, int i) {
    return lignes(p)[i];
}

} // namespace

TEST(PolitiquesPolices, InstallRowsGiveTheirFolderAndRowZeroNothing) {
    for (const popup_politique p : {popup_politique::lancement, popup_politique::fonctionnement_installer}) {
        ASSERT_EQ(lignes(p).size(), 5);
        // Folder numbers do not follow the row order: rows 1 and 2 give 5 and 6, rows 3 and 4 give
        // 3 and 4. Row 0 gives 8, which stands for no install and is a value, not an absent one.
        const std::int64_t attendus[] = {8, 5, 6, 3, 4};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(statut_de_ligne(p, ligne(p, i)), attendus[i]) << i;
        // A text that is not one of the rows gives no value at all, which a caller must tell apart
        // from 8.
        EXPECT_FALSE(statut_de_ligne(p, "installer ailleurs").has_value());
    }
    EXPECT_EQ(ligne(popup_politique::lancement, 3),
              "installer la police code-barres courante en dossier ordinateur");
    EXPECT_EQ(ligne(popup_politique::fonctionnement_installer, 2),
              "installer la nouvelle police code-barres courante en dossier Veldarix utilisateur");
    // The quit pop-up has no install folder, so even its row 0 gives nothing, where row 0 of the
    // install pop-ups gives 8.
    EXPECT_FALSE(
        statut_de_ligne(popup_politique::fermeture, ligne(popup_politique::fermeture, 0)).has_value());
}

TEST(PolitiquesPolices, ComputerRowsAreRefusedOnlyWithoutTheRight) {
    for (const popup_politique p : {popup_politique::lancement, popup_politique::fonctionnement_installer}) {
        for (int i = 0; i < 5; ++i) {
            // Rows 1 and 3, folder numbers 5 and 3, are the computer folders, and only they depend
            // on the rights.
            const bool ordinateur = i == 1 || i == 3;
            for (const std::int64_t droits : {0, 2, 4}) {
                // Level 2 is the one that lacks the right; levels 0 and 4 both accept a computer
                // row.
                const reaction_installation attendue = !ordinateur || droits != 2
                                                           ? reaction_installation::accepte
                                                           : reaction_installation::demande;
                EXPECT_EQ(reaction(p, ligne(p, i), droits, false), attendue) << i << " " << droits;
                // The last argument tells that the program, not the operator, sets the row. No
                // question may be asked then, so a refused row goes straight back to the one that
                // installs nothing. For row 3 at level 2: false gives demande, true gives
                // revient_a_aucune.
                EXPECT_EQ(reaction(p, ligne(p, i), droits, true),
                          attendue == reaction_installation::demande ? reaction_installation::revient_a_aucune
                                                                     : attendue);
            }
        }
    }
}

TEST(PolitiquesPolices, TheAnswerKeepsNothingOrMovesToTheUserSide) {
    const popup_politique p = popup_politique::lancement;
    EXPECT_EQ(ligne_apres_question(p, ligne(p, 3), "Ne pas installer"), ligne(p, 0));
    // The move to the user side keeps the kind of folder: row 3 to row 4 is folder 3 to 4, and row
    // 1 to row 2 is folder 5 to 6.
    EXPECT_EQ(ligne_apres_question(p, ligne(p, 3), "Installer en dossier utilisateur"), ligne(p, 4));
    // An empty answer, as left by Escape, counts as the move to the user side; only the explicit
    // refusal leads to row 0.
    EXPECT_EQ(ligne_apres_question(p, ligne(p, 1), ""), ligne(p, 2)) << "Escape is not the first button";
    const popup_politique f = popup_politique::fonctionnement_installer;
    EXPECT_EQ(ligne_apres_question(f, ligne(f, 1), "Installer en dossier utilisateur"), ligne(f, 2));
    EXPECT_EQ(question_droits(),
              "L'installation de polices en dossier ordinateur nécessite que Veldarix soit "
              "exécuté dans une session disposant du droit d'administration, ce qui n'est pas "
              "actuellement le cas !");
}

TEST(PolitiquesPolices, LaunchCaptionTellsWhetherSomethingIsInstalled) {
    EXPECT_EQ(legende_lancement(8), "Au lancement de Veldarix");
    // The four folder numbers share the conditional caption, and 8 alone has the short one.
    for (const std::int64_t s : {3, 4, 5, 6})
        EXPECT_EQ(legende_lancement(s), "Au lancement de Veldarix, si elle n'est pas installée");
}

// A warning needs three things together: a row that removes fonts, rights level 2, and a choice
// made by the operator. Each refusal below drops one of them.
TEST(PolitiquesPolices, UninstallChoicesWarnOnlyTheUserWithoutTheRight) {
    const popup_politique d = popup_politique::fonctionnement_desinstaller;
    const popup_politique q = popup_politique::fermeture;
    EXPECT_TRUE(avertit_desinstallation(d, ligne(d, 1), 2, false));
    EXPECT_FALSE(avertit_desinstallation(d, ligne(d, 0), 2, false));
    EXPECT_FALSE(avertit_desinstallation(d, ligne(d, 1), 4, false));
    EXPECT_FALSE(avertit_desinstallation(d, ligne(d, 1), 2, true)) << "no message while the program sets it";
    // Row 0 of both pop-ups removes nothing, so it is silent whatever the rights.
    EXPECT_FALSE(avertit_desinstallation(q, ligne(q, 0), 2, false));
    EXPECT_TRUE(avertit_desinstallation(q, ligne(q, 1), 2, false));
    EXPECT_TRUE(avertit_desinstallation(q, ligne(q, 2), 2, false));
    // Level 0 is not treated as lacking the right, just as for the install rows.
    EXPECT_FALSE(avertit_desinstallation(q, ligne(q, 2), 0, false));
    EXPECT_EQ(
        avertissement_desinstallation(),
        "Veldarix n'étant pas exécuté dans une session d'administration, seules les polices installées en "
        "répertoire utilisateur pourront être supprimées\u00a0!");
}

TEST(PolitiquesPolices, QuitPolicyKeepsTheCurrentFontOrNot) {
    // No value means that no font is removed. It must not be confused with false, which means that
    // the current font goes with the others.
    EXPECT_EQ(garde_police_courante("ne désinstaller aucune police"), std::nullopt);
    EXPECT_EQ(garde_police_courante("désinstaller toutes les polices code-barres sauf la police courante"),
              true);
    EXPECT_EQ(garde_police_courante("désinstaller toutes les polices code-barres"), false);
}

TEST(PolitiquesPolices, DescriptionEndsWithTheLegendPiece) {
    // The comma after "automatique" is dropped so that the piece reads on in the sentence.
    EXPECT_EQ(description_police("Ean 13", 36, "automatique, standard"),
              "Codage Ean 13, technologie TrueType/OpenType, corps nominal 36, légende automatique standard");
    // A legend that has to be, or can be, added with another font is not part of this one, so all
    // three texts come out as "sans légende".
    for (const char* sans : {"sans", "doit être ajoutée à l'aide d'une police classique",
                             "peut être ajoutée à l'aide d'une police classique"})
        EXPECT_EQ(description_police("Code 39", 24, QString::fromUtf8(sans)),
                  "Codage Code 39, technologie TrueType/OpenType, corps nominal 24, sans légende");
    EXPECT_EQ(description_police("ITF 14", 120, "automatique, a, b"),
              "Codage ITF 14, technologie TrueType/OpenType, corps nominal 120, légende automatique a, b")
        << "only the first comma goes";
}
