/*
 * Checks the exact wording of the transcriber's error messages, in a long form and a one-line
 * form, for a table of symbology numbers, codes and positions. No datum is transcribed: a case
 * puts the number and position into a fresh object and calls both message methods itself. The
 * short form runs first because the long form can reset the stored position, so the position is
 * checked after each call.
 */
#include "nom_de_cas.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <gtest/gtest.h>

#include <string>

using veldarix::classe_objet_transcripteur;

namespace {

// Rows fill this by position, so the order of the fields is part of the table below; a field
// inserted in the middle would shift the values of existing rows.
struct cas_message {
    std::int64_t numero_codage = 0;
    // The text of code 5 depends on the symbology: 17 and 18 share one, 19, 20 and 21 have their
    // own, and 16 gives two empty messages.
    std::int64_t code = 0;
    // Counted from 1: position 1 is written "1 er" and 7 "7ème". With 0 or a negative value such
    // as -4 the long form has no position line. For code 3 this is the number of the parameter at
    // fault.
    std::int64_t position = 0;
    // On symbology 12 this carries the identifier, a tab and the data, and the long form shows
    // them on separate lines: "10\tAB1" gives identifier 10 and data AB1. Without a tab only the
    // identifier line appears, and a third field, as in "17\t1313\tplus", is not shown.
    std::string speciale{};
    std::string complet{};
    std::string simplifie{};
};

// GoogleTest finds this operator through the type's namespace and uses it to print the parameter
// when a case fails.
std::ostream& operator<<(std::ostream& os, const cas_message& m) {
    return os << "#" << m.numero_codage << " code " << m.code << " at " << m.position;
}

class MessagesErreur : public ::testing::TestWithParam<cas_message> {};

TEST_P(MessagesErreur, BothFormsAreExact) {
    const auto& m = GetParam();
    classe_objet_transcripteur t;
    t.init_numero_codage = m.numero_codage;
    // Set by hand because no transcription has run; the checks below can then tell a position that
    // was kept from one that was cleared.
    t.retour_emplacement_erreur = m.position;
    auto speciale = veldarix::depuis_utf8(m.speciale);
    EXPECT_EQ(veldarix::vers_utf8(t.message_erreur_simplifie(m.code, m.position)), m.simplifie);
    EXPECT_EQ(t.retour_emplacement_erreur, m.position) << "the one-line form keeps the position";
    EXPECT_EQ(veldarix::vers_utf8(t.message_erreur_complet(m.code, m.position, speciale)), m.complet);
    // With code 3 the position names a parameter and no place in the datum, so the long form
    // clears it: parameter 5 is printed and 0 remains. Other codes keep the value, even -4.
    EXPECT_EQ(t.retour_emplacement_erreur, m.code == 3 ? 0 : m.position);
    // The GS1 lines are taken out of this string, which must still come back whole, tabs included.
    EXPECT_EQ(veldarix::vers_utf8(speciale), m.speciale);
}

const std::string texte_1 =
    "Le nombre de caractères de l'information à coder n'est pas acceptable par le codage courant !";
// Ends at the exclamation mark because what follows varies: nothing, a position line, or on
// symbology 12 the identifier and data first.
const std::string texte_2 =
    "Un caractère de l'information à coder n'est pas acceptable par le codage demandé !";
// Ends at "n°" so that a case can add the number, a colon and the parameter's name. Parameter 2
// has no name, and its text stops after the colon and space.
const std::string texte_3 =
    "Un des paramètres transmis à la bibliothèque de transcription n'est pas acceptable !\n\nVérifiez le "
    "paramètre n°";
const std::string texte_cip =
    "Le nombre de chiffres est acceptable, mais, en raison d'un cas particulier, ces "
    "chiffres constituent une information CIP 7 invalide !";
// Common start of codes 8 to 13. Codes 6 and 7 word the identifier fault differently and are
// written out in full.
const std::string gs1 = "Information Ean 128 - GS1 128 invalide : identifiant erroné ";

// The comparison is exact, so uneven spacing is part of the expected text: some colons follow a
// no-break space and others a plain one, and the short forms of codes 9 and 10 have two spaces
// after the colon. On symbology 12, codes 8, 9 and 11 say "à partir du" before the position, while
// codes 2 and 42 say "le".
INSTANTIATE_TEST_SUITE_P(
    Cases, MessagesErreur,
    ::testing::Values(
        cas_message{3, 1, 0, "*", texte_1, "Erreur : nombre de caractères invalide"},
        cas_message{3, 2, 7, "*", texte_2 + "\n\nVérifiez le 7ème caractère !",
                    "Erreur : présence d'un caractère invalide"},
        cas_message{14, 2, 1, "", texte_2 + "\n\nVérifiez le 1 er caractère !",
                    "Erreur : présence d'un caractère invalide"},
        cas_message{3, 2, -4, "", texte_2, "Erreur : présence d'un caractère invalide"},
        cas_message{3, 3, 5, "", texte_3 + "5 : chaine_speciale",
                    "Erreur : paramètre de bibliothèque de transcription n°5 chaine_speciale"},
        cas_message{0, 3, 1, "", texte_3 + "1 : codage",
                    "Erreur : paramètre de bibliothèque de transcription n°1 codage"},
        cas_message{3, 3, 2, "",
                    texte_3 + "2 : ", "Erreur : paramètre de bibliothèque de transcription n°2 "},
        cas_message{17, 4, 7, "",
                    "Le caractère de contrôle ne correspond pas à l'information qui le précède !"
                    "\n\nVérifiez le 7ème caractère !",
                    "Erreur : caractère de contrôle invalide"},
        cas_message{17, 5, 0, "", texte_cip, "Erreur : nombre CIP 7 invalide"},
        cas_message{18, 5, 0, "", texte_cip, "Erreur : nombre CIP 7 invalide"},
        cas_message{
            19, 5, 0, "7",
            "Le nombre de chiffres est acceptable, mais ces chiffres constituent un cas particulier d'une "
            "information PZN invalide !",
            "Erreur : numéro PZN invalide"},
        cas_message{20, 5, 0, "978", "Les trois premiers chiffres d'un nombre ISBN doivent être 978 ou 979 !",
                    "Erreur : entête ISBN invalide"},
        cas_message{
            21, 5, 0, "",
            "Information Italian Pharmacode invalide : après décompression, le numéro comporte plus de neuf "
            "chiffres ! ",
            "Erreur : information Italian Pharma invalide"},
        cas_message{16, 5, 0, "", "", ""},
        // GS1 codes, with their reports on symbology 12; no-break spaces where the texts hold them.
        cas_message{
            12, 6, 0, "",
            "Information Ean 128 - GS1 128 invalide : identifiant erroné, inconnu ou non numérique\u00A0!",
            "Erreur\u00A0: identifiant erroné, inconnu ou non numérique"},
        cas_message{12, 7, 0, "",
                    "Information Ean 128 - GS1 128 invalide : identifiant incomplet ou inconnu\u00A0!",
                    "Erreur : identifiant incomplet ou inconnu"},
        cas_message{
            12, 8, 3, "10\tAB1",
            gs1 + "ou donnée non numérique\u00A0!\n\nIdentifiant\u00A0: 10\nDonnée\u00A0: AB1\n\nVérifiez à "
                  "partir du 3ème caractère !",
            "Erreur\u00A0: identifiant erroné ou donnée non numérique"},
        cas_message{12, 9, 1, "17\t1313\tplus",
                    gs1 + "ou donnée hors format date AAMM\u00A0!\n\nIdentifiant\u00A0: 17\nDonnée\u00A0: "
                          "1313\n\nVérifiez à partir du 1 er caractère !",
                    "Erreur :  identifiant erroné ou donnée hors format date AAMM"},
        cas_message{12, 10, 0, "", gs1 + "ou donnée hors format date AAMMJJ\u00A0!",
                    "Erreur :  identifiant erroné ou donnée hors format date AAMMJJ"},
        cas_message{
            12, 11, 4, "01",
            gs1 + "ou donnée de longueur incorrecte\u00A0!\n\nIdentifiant\u00A0: 01\n\nVérifiez à partir du "
                  "4ème caractère !",
            "Erreur : identifiant erroné ou donnée de longueur incorrecte"},
        cas_message{12, 12, 0, "",
                    gs1 + "ou donnée de longueur incorrecte ou non limitée par un caractère FNC1 (Ü or §§1)!",
                    "Erreur : identifiant erroné ou donnée de longueur incorrecte ou non limitée"},
        cas_message{12, 13, 0, "", gs1 + "ou donnée de format incorrect\u00A0!",
                    "Erreur : identifiant erroné ou donnée de format incorrect"},
        cas_message{12, 2, 2, "10\tX",
                    texte_2 + "\n\nIdentifiant\u00A0: 10\nDonnée\u00A0: X\n\nVérifiez le 2ème caractère !",
                    "Erreur : présence d'un caractère invalide"},
        // An unknown code has no text, but the GS1 and position lines still follow.
        cas_message{12, 42, 3, "21", "\n\nIdentifiant\u00A0: 21\n\nVérifiez le 3ème caractère !", ""},
        cas_message{3, 0, 0, "*", "", ""},
        cas_message{3, -1, 2, "*", "\n\nVérifiez le 2ème caractère !", ""}),
    veldarix::nom_de_cas{});

} // namespace
