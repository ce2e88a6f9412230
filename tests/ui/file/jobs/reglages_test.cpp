// The settings check of the file transcription pane and the choice of its result file.
#include "tests/support/impression_qt.hpp"
#include "ui/file/jobs/fichier_resultat.hpp"
#include "ui/file/jobs/messages_travaux.hpp"
#include "ui/file/jobs/reglages_transcription.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veldarix;

// Each row runs the check on one set of choices and compares the whole column layout it returns.
// The refusals, which give a message and no layout, follow the table.
TEST(ReglagesTranscription, ColonnesDuResultat) {
    const csp_partage_deux::colonnes toutes{true, true, true};
    struct cas {
        const char* nom;
        std::int64_t delimiteur;
        QString numero;
        bool ajout;
        csp_partage_deux::colonnes choix, offertes;
        colonnes_transcription attendu;
    };
    // Expected positions count from 0, and -1 marks a column left out. In the second row, "3" with
    // replacement reads column 2 and puts the result back in 2, so the check character takes 3 and
    // the legend 4. The number opening the inner braces lists the kept choices by digit: 13 for
    // the first and third, 123 for all three, 0 for none. The last row asks for all three but is
    // offered the legend alone, which leaves 3.
    const cas table[] = {
        {"mono-colonne, numéro ignoré", 0, "0", true, {}, toutes, {0, true, 1, {0, -1, -1, -1}}},
        {"remplacer la 3e, contrôle et légende",
         59,
         "3",
         false,
         {true, false, true},
         toutes,
         {2, false, 2, {13, 3, -1, 4}}},
        {"ajouter après la 1re, les trois", 44, "1", true, toutes, toutes, {0, true, 1, {123, 2, 3, 4}}},
        {"seule la légende offerte",
         9,
         "2",
         true,
         toutes,
         {false, false, true},
         {1, true, 2, {3, -1, -1, 3}}},
    };
    for (const cas& c : table) {
        const auto v = verifie_prepare_saisies(c.delimiteur, c.numero, c.ajout, c.choix, c.offertes);
        // This must be fatal: the next line dereferences the layout, and a refused row has none.
        ASSERT_TRUE(v.colonnes) << c.nom;
        EXPECT_EQ(*v.colonnes, c.attendu) << c.nom;
    }
    // With delimiter 59 an empty number is refused, whereas the first row of the table, with
    // delimiter 0, accepts even "0".
    const auto vide = verifie_prepare_saisies(59, "", true, {}, toutes);
    EXPECT_FALSE(vide.colonnes);
    EXPECT_EQ(vide.message,
              QStringLiteral(u"Erreur\u00A0!\r\rDans le cas d'une table de plusieurs colonnes, le numéro "
                             u"de la colonne à transcrire doit être précisé\u00A0!"));
    // Three zeros are refused like a single one would be by value, with a message of their own,
    // distinct from that of the empty number.
    const auto zero = verifie_prepare_saisies(124, "000", true, {}, toutes);
    EXPECT_FALSE(zero.colonnes);
    EXPECT_EQ(zero.message,
              QStringLiteral(u"Erreur\u00A0!\r\rLe numéro de colonne ne peut pas être zéro\u00A0!\r\rLa "
                             u"première colonne doit être numérotée 1."));
}

TEST(ReglagesTranscription, CodageAnnonceParLEntete) {
    const QStringList lignes{"Mac Roman", "Windows Latin 1", "Unicode UTF-8", "Unicode UTF-16",
                             "Unicode UTF-16 inverse (Big Endian)"};
    // The result is a position in the list, counted from 0, or nullopt when the announced encoding
    // is already the chosen one.
    EXPECT_EQ(codage_entree_corrige(lignes, "Mac Roman", "Mac Roman"), std::nullopt);
    EXPECT_EQ(codage_entree_corrige(lignes, "Mac Roman", "Unicode UTF-8"), 2);
    // The entry at position 3 is a prefix of this name, so 4 shows that the full name is matched.
    EXPECT_EQ(codage_entree_corrige(lignes, "Unicode UTF-16", "Unicode UTF-16 inverse (Big Endian)"), 4);
    EXPECT_EQ(codage_entree_corrige(lignes, "Unicode UTF-16", "Autre"), -1); // the message all the same
}

TEST(FichierResultat, NomPropose) {
    // The folder and the last suffix alone are dropped, so ".2024" stays in the proposed name.
    EXPECT_EQ(fichier_resultat::nom_propose_transcription("/d/commandes.2024.csv"), "commandes.2024_result");
    EXPECT_EQ(fichier_resultat::nom_propose_transcription("/d/liste"), "liste_result");
    EXPECT_EQ(fichier_resultat::nom_propose_transcription("liste.txt"), "liste_result");
    EXPECT_EQ(fichier_resultat::nom_propose_creation, "Veldarix_result");
}

// The data file is refused as result file by any of its names: it would be replaced by the result.
TEST(FichierResultat, LaSortieNePeutPasEtreLEntree) {
    QTemporaryDir dossier;
    const QString entree = dossier.filePath("donnees.csv");
    QFile f(entree);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::link(entree, dossier.filePath("lien.csv")));
    // The copy holds the same bytes under its own file, so accepting it below shows that identity
    // is compared, not content.
    ASSERT_TRUE(QFile::copy(entree, dossier.filePath("copie.csv")));
    EXPECT_EQ(fichier_resultat::refus_sortie(entree, entree), messages_travaux::sortie_egale_entree);
    EXPECT_EQ(fichier_resultat::refus_sortie(entree, dossier.filePath("./donnees.csv")),
              messages_travaux::sortie_egale_entree);
    EXPECT_EQ(fichier_resultat::refus_sortie(entree, dossier.filePath("lien.csv")),
              messages_travaux::sortie_egale_entree);
    EXPECT_EQ(fichier_resultat::refus_sortie(entree, dossier.filePath("copie.csv")), std::nullopt);
    // A name that does not exist yet is accepted.
    EXPECT_EQ(fichier_resultat::refus_sortie(entree, dossier.filePath("nouveau.csv")), std::nullopt);
}
