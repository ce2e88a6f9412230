// The CSV field of one result and the column of fields.
#include "foundation/sortie_csv.hpp"
#include "tests/support/texte_std.hpp"

#include <gtest/gtest.h>

#include <string>

using veldarix::sortie_csv;

namespace {

TEST(sortie_csv, champ) {
    const struct {
        const char* texte;
        const char* attendu;
    } cas[] = {
        {"", ""},
        {"Ab1 *+", "Ab1 *+"},
        {"a\tb", "a\tb"},
        {"a,b", "\"a,b\""},
        {"a;b", "\"a;b\""},
        {"a\nb", "\"a\nb\""},
        {"a\"b", "\"a\"\"b\""}, // six characters
        {"\"", "\"\"\"\""},
        // A lone CR is quoted as well: it ends the lines of the column.
        {"a\rb", "\"a\rb\""},
        {"a\r\nb", "\"a\r\nb\""},
    };
    const sortie_csv csv;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(s(csv.creer_un_tableur(c.texte)), c.attendu);
    }
}

TEST(sortie_csv, colonne) {
    sortie_csv csv;
    EXPECT_EQ(s(csv.resultat_colonne()), "");
    (void)csv.creer_un_tableur("x"); // a single field is not a line of the column
    csv.ajoute_ligne_transcrire_colonne_texte("A");
    EXPECT_EQ(s(csv.resultat_colonne()), "A");
    csv.ajoute_ligne_transcrire_colonne_texte("B;C");
    csv.ajoute_ligne_transcrire_colonne_texte("");
    EXPECT_EQ(s(csv.resultat_colonne()), "A\r\"B;C\"\r");
}

} // namespace
