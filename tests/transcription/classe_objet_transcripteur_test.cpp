/*
 * Tests the transcriber object in two stages: filling its settings from the options pane and the
 * application's current symbology, then transcribing a datum with them. A successful call puts the
 * font string in the result field and the other outputs in their own fields; a failed call puts
 * the error message in that same result field, so the returned bool must be read first. Several
 * tests reuse one object on purpose, to show that settings survive a call while the outputs of the
 * previous call do not.
 */
#include "transcription/classe_objet_transcripteur.hpp"

#include "tests/support/options_factices.hpp"

using namespace veldarix;

using veldarix::classe_objet_transcripteur;
using veldarix::texte;

namespace {

texte donnee(const char* utf8) {
    return texte::depuis_utf8(utf8);
}

TEST(Transcripteur, NewObjectIsBlank) {
    // Declaring the object const without an initializer compiles only if the class initializes its
    // own members, so no field can be left indeterminate.
    const classe_objet_transcripteur t;
    EXPECT_EQ(t.init_numero_codage, 0);
    EXPECT_EQ(t.init_nb_car_controle, 0);
    EXPECT_EQ(t.retour_emplacement_erreur, 0);
    EXPECT_FALSE(t.init_demande_reserves || t.init_erreur_si_vierge || t.init_erreurs_simplifiees);
    EXPECT_TRUE(t.chaine_speciale.empty() && t.retour_chaine_resultat.empty() &&
                t.retour_chaine_reelle.empty() && t.retour_chaine_legende.empty() &&
                t.retour_chaine_checksum.empty());
}

using InitieSelonSaisies = essais::AvecVoletOptions;

// The method takes no arguments, so the pane and the shared symbology number must both be set
// before it is called.
TEST_F(InitieSelonSaisies, ReadsTheCurrentSymbologyAndThePane) {
    struct cas {
        std::int64_t numero;
        int start_stop;
        std::u32string attendu;
    };
    // All three choices are filled in at once, so a row passes only if the method picks the field
    // of the current symbology and ignores the others.
    volet.codabar = U"AB";
    volet.isbn = U"979";
    volet.pzn = U"8";
    // The start/stop option selects "*" or "#" for symbology 3 and turns the Codabar pair to lower
    // case for 14. Symbologies 1 and 12 take no special parameter and must end with an empty one.
    const cas table[] = {{3, 0, U"*"},  {3, 1, U"#"},    {14, 0, U"AB"}, {14, 1, U"ab"},
                         {19, 1, U"8"}, {20, 0, U"979"}, {1, 1, U""},    {12, 0, U""}};
    for (const auto& [numero, start_stop, attendu] : table) {
        classe_objet_transcripteur t;
        // This old value must be replaced even when the new one is empty, otherwise a parameter
        // from an earlier symbology would leak into the next.
        t.chaine_speciale = U"earlier";
        // This flag and the legend set below do not come from the pane, so the method must leave
        // them as they are.
        t.init_erreur_si_vierge = true;
        t.retour_chaine_legende = U"kept";
        transcription_partage::numero_codage_appli = numero;
        volet.start_stop = start_stop;
        t.initie_selon_saisies_operateur();
        EXPECT_EQ(t.init_numero_codage, numero);
        EXPECT_EQ(t.chaine_speciale, attendu) << numero;
        EXPECT_TRUE(t.init_erreur_si_vierge);
        EXPECT_EQ(t.retour_chaine_legende, U"kept");
    }
}

TEST_F(InitieSelonSaisies, CheckBoxesGiveQuietZonesAndCount) {
    classe_objet_transcripteur t;
    volet.reserves = true;
    volet.controle = true;
    t.initie_selon_saisies_operateur();
    EXPECT_TRUE(t.init_demande_reserves);
    EXPECT_EQ(t.init_nb_car_controle, 1);
    // The boxes are cleared on the same object to show that the method also resets the settings,
    // not only turns them on.
    volet.reserves = false;
    volet.controle = false;
    t.initie_selon_saisies_operateur();
    EXPECT_FALSE(t.init_demande_reserves);
    EXPECT_EQ(t.init_nb_car_controle, 0);
}

TEST_F(InitieSelonSaisies, IsbnWithHeadingTypedLeavesTheParameterEmpty) {
    classe_objet_transcripteur t;
    transcription_partage::numero_codage_appli = 20;
    volet.isbn = U"";
    t.initie_selon_saisies_operateur();
    EXPECT_TRUE(t.chaine_speciale.empty());
}

// Follows the operator's choices through to the font string. "CD" becomes "cd", and the check
// value comes from 18 + 1 + 2 + 3 + 19 = 43, 43 mod 16 = 11, so 5 completes the sum to 48.
// Lower-case letters stay out of the legend.
TEST_F(InitieSelonSaisies, PaneChoicesTranscribeCodabar) {
    classe_objet_transcripteur t;
    transcription_partage::numero_codage_appli = 14;
    volet.codabar = U"CD";
    volet.start_stop = 1;
    volet.controle = true;
    volet.reserves = true;
    t.initie_selon_saisies_operateur();
    ASSERT_TRUE(t.transcrit(donnee("123")));
    EXPECT_EQ(t.retour_chaine_resultat, U"<c1235d>");
    EXPECT_EQ(t.retour_chaine_legende, U"1235");
}

TEST(Transcrit, EmptyDatumIsAnErrorWhenAsked) {
    classe_objet_transcripteur t;
    t.init_numero_codage = 3; // with "*" Code 39 would accept empty data
    t.chaine_speciale = U"*";
    t.init_erreur_si_vierge = true;
    // The result field is not made stale here because it receives the error message.
    t.retour_chaine_legende = t.retour_chaine_reelle = t.retour_chaine_checksum = U"stale";
    t.retour_emplacement_erreur = 9;
    EXPECT_FALSE(t.transcrit(donnee("")));
    EXPECT_EQ(
        t.retour_chaine_resultat,
        U"Le nombre de caractères de l'information à coder n'est pas acceptable par le codage courant !");
    EXPECT_TRUE(t.retour_chaine_legende.empty() && t.retour_chaine_reelle.empty() &&
                t.retour_chaine_checksum.empty());
    EXPECT_EQ(t.retour_emplacement_erreur, 0);

    // Only the flag changes, which shows that the refusal came from it and not from Code 39.
    t.init_erreur_si_vierge = false;
    EXPECT_TRUE(t.transcrit(donnee("")));
    EXPECT_EQ(t.retour_chaine_resultat, U"**");
}

TEST(Transcrit, UnknownSymbologyNamesParameterOne) {
    for (std::int64_t numero : {0, 24}) {
        classe_objet_transcripteur t;
        t.init_numero_codage = numero;
        EXPECT_FALSE(t.transcrit(donnee("123")));
        EXPECT_EQ(t.retour_chaine_resultat,
                  U"Un des paramètres transmis à la bibliothèque de transcription n'est "
                  U"pas acceptable !\n\nVérifiez le paramètre n°1 : codage");
        // In the full form the parameter number is found only in the message, and the position
        // stays 0.
        EXPECT_EQ(t.retour_emplacement_erreur, 0);

        t.init_erreurs_simplifiees = true;
        EXPECT_FALSE(t.transcrit(donnee("123")));
        EXPECT_EQ(t.retour_chaine_resultat,
                  U"Erreur : paramètre de bibliothèque de transcription n°1 codage");
        EXPECT_EQ(t.retour_emplacement_erreur, 1) << "the one-line form leaves the parameter number";
    }
}

// Success, failure, success on one object. The last check character follows from 12 + 24 + 13 + 14
// + 38 + 3 + 9 = 113, 113 mod 43 = 27, which is R. The font string shows the space as "_", while
// the encoded data and the legend keep it.
TEST(Transcrit, OneObjectServesAJobWithoutLeaks) {
    classe_objet_transcripteur t;
    t.init_numero_codage = 3;
    t.init_nb_car_controle = 1;
    t.chaine_speciale = U"#";
    t.init_erreurs_simplifiees = true;
    EXPECT_TRUE(t.transcrit(donnee("AB")));
    EXPECT_FALSE(t.transcrit(donnee("CODE 3a")));
    EXPECT_EQ(t.retour_chaine_resultat, U"Erreur : présence d'un caractère invalide");
    // The lower-case "a" is the seventh character of the datum.
    EXPECT_EQ(t.retour_emplacement_erreur, 7);
    EXPECT_TRUE(t.retour_chaine_legende.empty() && t.retour_chaine_reelle.empty() &&
                t.retour_chaine_checksum.empty());
    EXPECT_TRUE(t.transcrit(donnee("CODE 39")));
    EXPECT_EQ(t.retour_chaine_resultat, U"#CODE_39R#");
    EXPECT_EQ(t.retour_chaine_reelle, U"CODE 39R");
    EXPECT_EQ(t.retour_chaine_legende, U"CODE 39R");
    EXPECT_EQ(t.retour_chaine_checksum, U"R");
    EXPECT_EQ(t.retour_emplacement_erreur, 0);
    EXPECT_EQ(t.chaine_speciale, U"#");
}

TEST(Transcrit, FullMessageNamesThePosition) {
    classe_objet_transcripteur t;
    t.init_numero_codage = 17;
    EXPECT_FALSE(t.transcrit(donnee("1234563")));
    EXPECT_EQ(t.retour_chaine_resultat, U"Le caractère de contrôle ne correspond pas à l'information qui le "
                                        U"précède !\n\nVérifiez le 7ème caractère !");
    // Unlike a bad parameter, a bad character leaves its position here in the full form as well as
    // in the message.
    EXPECT_EQ(t.retour_emplacement_erreur, 7);
}

} // namespace
