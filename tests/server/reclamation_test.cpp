// Working names: each one tells its state and its client's name back, whatever its rank or random
// part and whatever the client's name looks like; no other name passes for one, a set-aside folder's
// neither.

#include "server/reclamation.hpp"

#include <gtest/gtest.h>

using namespace veldarix::serveur;

TEST(NomDeTravail, ReadsBackTheStateAndTheClientsName) {
    for (const etat_reclame etat : {etat_reclame::en_cours, etat_reclame::repondu}) {
        const QByteArray prefixe =
            etat == etat_reclame::en_cours ? ".Veldarix_en_cours" : ".Veldarix_repondu";
        for (const QByteArray& client : {QByteArray("a.txt"), QByteArray("2_a.txt"), QByteArray("-3_a.txt"),
                                         QByteArray("_"), QByteArray("\xE9t\xE9")}) {
            // The name a claim gives, the one with a random part it takes when a folder it may not move
            // holds the first, and those of the ranks that earlier servers gave.
            for (const QByteArray& nom :
                 {nom_de_travail(etat, client), prefixe + "-x0123456789abcdef_" + client,
                  prefixe + "-2_" + client, prefixe + "-10_" + client, prefixe + "-100_" + client}) {
                const auto lu = lit_nom_de_travail(nom);
                ASSERT_TRUE(lu.has_value()) << nom.toStdString();
                EXPECT_EQ(lu->etat, etat) << nom.toStdString();
                EXPECT_EQ(lu->nom_client, client) << nom.toStdString();
            }
        }
    }
    EXPECT_EQ(nom_de_travail(etat_reclame::en_cours, "a.txt"), QByteArray(".Veldarix_en_cours_a.txt"));
    EXPECT_EQ(nom_de_travail(etat_reclame::repondu, "a.txt"), QByteArray(".Veldarix_repondu_a.txt"));
}

TEST(NomDeTravail, OtherNamesAreNone) {
    for (const char* nom :
         {"a.txt", ".Veldarix_en_cours_", ".Veldarix_en_coursa.txt", ".Veldarix_en_cours-1_a.txt",
          ".Veldarix_en_cours-02_a.txt", ".Veldarix_en_cours-_a.txt", ".Veldarix_en_cours-2a.txt",
          ".Veldarix_repondu-2_", ".Veldarix_repondu-101_a.txt", "_Veldarix_en_cours_a.txt",
          ".Veldarix_ecarte_1", ".Veldarix_ecarte_1_a.txt", ".Veldarix_en_cours-x0123_a.txt",
          ".Veldarix_en_cours-x0123456789ABCDEF_a.txt", ".Veldarix_en_cours-x0123456789abcdeg_a.txt",
          ".Veldarix_en_cours-x0123456789abcdef_"}) {
        EXPECT_FALSE(lit_nom_de_travail(nom).has_value()) << nom;
    }
}
