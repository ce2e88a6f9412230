// The preview without widgets: its compact rows, the grid's arithmetic (band of columns, following the
// newest row, the column arrows), the window's texts, and the reading on the gauge worker.
#include "conduite_travail.hpp"
#include "fichiers_essai.hpp"
#include "tests/support/impression_qt.hpp"
#include "ui/file/jobs/grille_previsu.hpp"
#include "ui/file/jobs/lecture_previsu.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace veldarix;
using namespace Qt::StringLiterals;

namespace {

lignes_previsu lignes_de(const std::vector<QStringList>& enregistrements) {
    lignes_previsu l;
    for (const QStringList& e : enregistrements)
        l.ajoute(e);
    return l;
}

std::vector<QStringList> contenu(const lignes_previsu& l) {
    std::vector<QStringList> resultat;
    for (std::int64_t r = 0; r < l.nb_lignes(); ++r) {
        QStringList champs;
        for (int k = 0; k < l.nb_champs(r); ++k)
            champs << l.champ(r, k);
        resultat.push_back(champs);
    }
    return resultat;
}

QStringList champs_numerotes(int n) {
    QStringList c;
    for (int i = 1; i <= n; ++i)
        c << QString::number(i);
    return c;
}

} // namespace

TEST(LignesPrevisu, GardeLesTextesEtLes64PremiersChamps) {
    const std::vector<QStringList> enregistrements = {
        {u"réf"_s, u"Vis, tête \u00A0\u00A0ronde"_s, u"\U0001F600"_s}, {}, {""}, champs_numerotes(70)};
    lignes_previsu l = lignes_de(enregistrements);
    EXPECT_EQ(l.nb_lignes(), 4);
    EXPECT_EQ(l.nb_champs_maxi(), 64);
    EXPECT_EQ(l.nb_champs(3), 64);
    EXPECT_EQ(l.champ(3, 63), "64");
    EXPECT_EQ(l.champ(3, 64), QString());
    EXPECT_EQ(l.champ(0, 5), QString());
    std::vector<QStringList> attendus = enregistrements;
    attendus[3] = champs_numerotes(64);
    EXPECT_EQ(contenu(l), attendus);
}

// Deliveries join the rows already held, and rows are found again across their blocks.
TEST(LignesPrevisu, LivraisonsSuccessives) {
    lignes_previsu tout;
    std::int64_t numero = 0;
    for (int livraison = 0; livraison < 30; ++livraison) {
        lignes_previsu lot;
        for (int i = 0; i < 10000; ++i, ++numero)
            lot.ajoute({QString::number(numero), QStringLiteral("une ligne de données assez longue")});
        tout.ajoute(std::move(lot));
        EXPECT_EQ(lot.nb_lignes(), 0);
    }
    ASSERT_EQ(tout.nb_lignes(), 300000);
    for (const std::int64_t r : {0, 9999, 10000, 123456, 299999})
        EXPECT_EQ(tout.champ(r, 0), QString::number(r));
    EXPECT_EQ(tout.champ(300000, 0), QString());
}

// Rows read from a file at known points: the pages beyond the limit are let go and read again when they
// come back into view, so the rows held stay few however many were read.
TEST(LignesPrevisu, PagesLacheesPuisRelues) {
    const auto texte_ligne = [](std::int64_t numero) {
        return QStringList{QString::number(numero), QStringLiteral("une ligne de données assez longue")};
    };
    lignes_previsu lignes;
    std::vector<std::int64_t> relues; // the first record of each page read again
    lignes.relit_par([&](const lignes_previsu::reprise& debut, std::int64_t nb, std::uint64_t,
                         const std::function<void(const QStringList&)>& ligne) {
        relues.push_back(static_cast<std::int64_t>(debut.position));
        for (std::int64_t i = 0; i < nb; ++i)
            ligne(texte_ligne(static_cast<std::int64_t>(debut.position) + i));
    });
    constexpr std::int64_t total = 300000;
    for (std::int64_t livraison = 0; livraison < 30; ++livraison) {
        lignes_previsu lot;
        for (std::int64_t i = 0; i < total / 30; ++i) {
            const std::int64_t numero = livraison * (total / 30) + i;
            lot.ajoute(texte_ligne(numero), {static_cast<std::uint64_t>(numero), 0});
        }
        lignes.ajoute(std::move(lot));
    }
    ASSERT_EQ(lignes.nb_lignes(), total);
    // The newest rows are held as they arrive, the oldest were let go.
    EXPECT_EQ(lignes.champ(total - 1, 0), QString::number(total - 1));
    EXPECT_EQ(lignes.champ(0, 0), QString());
    const std::size_t octets_page = 256 * (40 + 3 * 4); // a row: its text and three offsets
    EXPECT_LE(lignes.octets_tenus(), (lignes_previsu::pages_tenues_maxi + 1) * octets_page);
    for (const std::int64_t r :
         {std::int64_t{0}, std::int64_t{255}, std::int64_t{256}, std::int64_t{123456}, total - 2}) {
        lignes.charge(r, 2);
        EXPECT_EQ(lignes.champ(r, 0), QString::number(r));
        EXPECT_EQ(lignes.champ(r + 1, 0), QString::number(r + 1));
        EXPECT_EQ(lignes.nb_champs(r), 2);
    }
    EXPECT_EQ(relues.front(), 0);
    // Held again, row 0 costs no second reading; the whole file looked through stays within the limit.
    const std::size_t lectures = relues.size();
    lignes.charge(0, 1);
    EXPECT_EQ(relues.size(), lectures);
    for (std::int64_t r = 0; r < total; r += 20) {
        lignes.charge(r, 20);
        ASSERT_EQ(lignes.champ(r + 19, 0), QString::number(r + 19));
    }
    EXPECT_LE(lignes.octets_tenus(), (lignes_previsu::pages_tenues_maxi + 1) * octets_page);
}

// A long file handed over as the reading thread hands it, in lots whose older pages are already let go,
// to a table of few pages: regrouped again and again, its pages keep within their limits, so the text
// held stays within pages_tenues_maxi + 1 pages of octets_page_maxi while the rows arrive and while they
// are looked through, and every row read again is the row the file holds at that place.
TEST(LignesPrevisu, RegroupementsDansLaBorne) {
    const QString libelle(150, u'x');
    const auto texte_ligne = [&](std::int64_t numero) {
        return QStringList{QString::number(numero), libelle};
    };
    constexpr std::size_t octets_ligne = 6 + 150 + 3 * 4; // its text and three offsets
    constexpr std::size_t borne =
        (lignes_previsu::pages_tenues_maxi + 1) * (lignes_previsu::octets_page_maxi + octets_ligne);
    constexpr std::int64_t total = 720000;         // about 120 MB of text
    constexpr std::int64_t lignes_par_lot = 48000; // a delivery of the reading thread
    lignes_previsu lignes(64);                     // few pages: many regroupings
    lignes.relit_par([&](const lignes_previsu::reprise& debut, std::int64_t nb, std::uint64_t,
                         const std::function<void(const QStringList&)>& ligne) {
        for (std::int64_t i = 0; i < nb; ++i)
            ligne(texte_ligne(static_cast<std::int64_t>(debut.position) + i));
    });
    const auto lignes_justes = [&](std::int64_t premiere, std::int64_t nombre) {
        lignes.charge(premiere, nombre);
        for (std::int64_t r = premiere; r < premiere + nombre; ++r)
            if (lignes.champ(r, 0) != QString::number(r) || lignes.champ(r, 1) != libelle)
                return false;
        return true;
    };
    for (std::int64_t numero = 0; numero < total;) {
        lignes_previsu lot;
        for (std::int64_t i = 0; i < lignes_par_lot; ++i, ++numero)
            lot.ajoute(texte_ligne(numero), {static_cast<std::uint64_t>(numero), 0});
        lignes.ajoute(std::move(lot));
        ASSERT_LE(lignes.octets_tenus(), borne) << "after row " << numero;
        // The grid follows the newest rows, and the user looks back at the first ones.
        ASSERT_TRUE(lignes_justes(numero - 15, 15));
        ASSERT_TRUE(lignes_justes(numero / 3, 15));
        ASSERT_LE(lignes.octets_tenus(), borne) << "after row " << numero;
    }
    ASSERT_EQ(lignes.nb_lignes(), total);
    // Scrolled from the first row to the last, then rows picked at random.
    for (int pas = 0; pas <= 200; ++pas) {
        const std::int64_t premiere = (total - 15) * pas / 200;
        ASSERT_TRUE(lignes_justes(premiere, 15)) << "row " << premiere;
        ASSERT_LE(lignes.octets_tenus(), borne) << "row " << premiere;
    }
    std::mt19937_64 hasard(7);
    for (int i = 0; i < 200; ++i) {
        const auto r = static_cast<std::int64_t>(hasard() % static_cast<std::uint64_t>(total));
        ASSERT_TRUE(lignes_justes(r, 1)) << "row " << r;
    }
    ASSERT_LE(lignes.octets_tenus(), borne);
}

TEST(GrillePrevisu, LargeursDeLaBande) {
    grille_previsu g;
    g.montrer(1, 590, 252);
    EXPECT_EQ(g.texte_largeurs(), "100%"); // no column yet: one entry of 100 percent
    EXPECT_EQ(g.nb_maxi_initial_colonnes(), 3);
    EXPECT_EQ(g.lignes_par_page(), 14);
    g.ajoute(lignes_de({champs_numerotes(2)}));
    EXPECT_EQ(g.texte_largeurs(), "50%,50%");
    g.ajoute(lignes_de({champs_numerotes(10)}));
    EXPECT_EQ(g.colonnes_affichees(), 3); // no more than the initial number while reading
    g.fin_lecture();
    EXPECT_EQ(g.maximum_horizontal(), 7);
    for (int n = 4; n <= 10; ++n) {
        EXPECT_TRUE(g.modifier_nombre_colonnes(u'+'));
        EXPECT_EQ(g.colonnes_affichees(), n);
    }
    EXPECT_FALSE(g.modifier_nombre_colonnes(u'+')); // all shown: a beep
    for (int i = 0; i < 6; ++i)
        g.modifier_nombre_colonnes(u'-');
    EXPECT_EQ(g.colonnes_affichees(), 4);
    g.definir_premiere_colonne(2);
    EXPECT_EQ(g.texte_largeurs(), "0%,0%,25%,25%,25%,25%,0%,0%,0%,0%");
    // Four shown from the 7th: one more moves the band left rather than past the last column.
    g.definir_premiere_colonne(6);
    EXPECT_TRUE(g.modifier_nombre_colonnes(u'+'));
    EXPECT_EQ(g.maximum_horizontal(), 5);
    EXPECT_EQ(g.premiere_colonne(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(g.modifier_nombre_colonnes(u'-'));
    EXPECT_FALSE(g.modifier_nombre_colonnes(u'-'));
    EXPECT_FALSE(g.modifier_nombre_colonnes(u'*'));
}

TEST(GrillePrevisu, ColonnesPendantLaLecture) {
    grille_previsu g;
    g.montrer(0, 140, 252); // narrower than one column of 150 pixels: one column shown while reading
    g.ajoute(lignes_de({champs_numerotes(3), champs_numerotes(5), champs_numerotes(2)}));
    EXPECT_EQ(g.nb_colonnes(), 5);
    EXPECT_EQ(g.colonnes_affichees(), 1);
    g.ajoute(lignes_de({champs_numerotes(70)}));
    EXPECT_EQ(g.nb_colonnes(), 64);
    grille_previsu vide;
    vide.montrer(0, 590, 252);
    vide.ajoute(lignes_de({{}}));
    EXPECT_EQ(vide.nb_lignes(), 1); // an empty first record is a row, the column count stays 0
    EXPECT_EQ(vide.nb_colonnes(), 0);
}

TEST(GrillePrevisu, SuitLaDerniereLigne) {
    grille_previsu g;
    g.montrer(0, 590, 252);
    std::vector<QStringList> quatorze(14, QStringList{"a"});
    g.ajoute(lignes_de(quatorze));
    EXPECT_EQ(g.premiere_ligne(), 0);
    EXPECT_EQ(g.maximum_vertical(), 0);
    g.ajoute(lignes_de({{"b"}}));
    EXPECT_EQ(g.premiere_ligne(), 1); // rows 2 to 15 shown
    EXPECT_EQ(g.maximum_vertical(), 1);
    g.redimensionne(20 * grille_previsu::hauteur_ligne); // more room than rows: no travel, never below 0
    EXPECT_EQ(g.maximum_vertical(), 0);
    EXPECT_EQ(g.premiere_ligne(), 0);
    g.redimensionne(5 * grille_previsu::hauteur_ligne);
    g.maj_lignes();
    EXPECT_EQ(g.premiere_ligne(), 10);
}

TEST(TextesPrevisu, EstimationsEtLegendes) {
    EXPECT_EQ(textes_previsu::estimation_lignes(1234, 40), "3085");
    EXPECT_EQ(textes_previsu::estimation_lignes(100, 33), "303");
    EXPECT_EQ(textes_previsu::estimation_lignes(57, 0), "> 5700");
    EXPECT_EQ(textes_previsu::legende_transcrire_partiel(1234), "Transcrire 1234 lignes");
    EXPECT_EQ(textes_previsu::colonnes_trouvees(63), "63");
    EXPECT_EQ(textes_previsu::colonnes_trouvees(64), "> 64");
    EXPECT_EQ(
        textes_previsu::message_colonnes_limitees("65"),
        u"La transcription du fichier concernera ses 65 colonnes, mais l'affichage sera limité dans cette "
        u"fenêtre aux 64 premières\u00A0!"_s);
}

namespace {

// Reads a file as the pane previews it: the rows taken at every firing, the end handled at the last one.
class LecturePrevisu : public ::testing::Test {
  protected:
    LecturePrevisu() {
        conduite.jauge.sur_timer = [this](std::int64_t pourcentage) {
            lecture.preleve(lignes);
            if (conduite.jauge.tir_final()) {
                pourcentage_final = pourcentage;
                conduite.jauge.terminer();
                conduite.fin_vue = true;
            }
        };
    }
    bool lit(const QString& fichier, const QString& codage, std::int64_t delimiteur) {
        if (!lecture.ouvre({fichier, codage, delimiteur}))
            return false;
        return conduite.execute(lecture);
    }
    QTemporaryDir dossier;
    test::conduite_travail conduite;
    lecture_previsu lecture{conduite.jauge};
    lignes_previsu lignes;
    std::int64_t pourcentage_final = -1;
};

} // namespace

TEST_F(LecturePrevisu, ToutLeFichierDansLOrdre) {
    ASSERT_TRUE(lit(test::fixture("entree/utf16be_pointvirgule_lf.csv"), "Unicode UTF-16", 59));
    EXPECT_EQ(lecture.encodage_lu(), "Unicode UTF-16 inverse (Big Endian)");
    EXPECT_EQ(lecture.fin(), fin_previsu::complete);
    EXPECT_FALSE(lecture.quantite_restreinte());
    EXPECT_EQ(lecture.nb_colonnes(), 3);
    EXPECT_EQ(pourcentage_final, 100);
    const std::vector<QStringList> rangs = contenu(lignes);
    ASSERT_GE(rangs.size(), 3u);
    EXPECT_EQ(rangs[0], QStringList({u"réf"_s, "code", u"libellé"_s}));
    EXPECT_EQ(rangs[1][2], u"Vis, tête \"ronde\""_s);
}

// A file of many pages, with every kind of line end and quoted fields that hold line ends: the rows let
// go and read again from where their page begins are the rows the reading gave, and the rows held stay
// within a few pages.
TEST_F(LecturePrevisu, RelitLesPagesLacheesALIdentique) {
    const QString fichier = dossier.filePath("grand.csv");
    QByteArray octets;
    const char* fins[] = {"\n", "\r\n", "\r", "\r\n"};
    for (int i = 0; i < 100000; ++i) {
        octets += "REF" + QByteArray::number(i) + ";";
        if (i % 7 == 0)
            octets += "\"ligne\r\nsur deux; \"\"guillemets\"\"\";";
        octets += "\tvaleur " + QByteArray::number(i * 13) + fins[i % 4];
    }
    for (const char* codage : {"UTF-8", "UTF-16"}) {
        SCOPED_TRACE(codage);
        QByteArray contenu_fichier = octets;
        QString nom_codage = "Unicode UTF-8";
        if (QByteArray(codage) == "UTF-16") {
            const QString texte = QString::fromUtf8(octets);
            contenu_fichier = QByteArray("\xFF\xFE") +
                              QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
            nom_codage = "Windows Latin 1"; // the byte-order mark wins
        }
        test::ecrit_octets(fichier, contenu_fichier);
        std::vector<QStringList> attendus;
        ArrayInputStream temoin(fichier, nom_codage, 59, 0);
        while (!temoin.eof() && !temoin.erreur())
            attendus.push_back(temoin.ReadArray_ListBox());
        lignes.vide();
        conduite.fin_vue = false;
        ASSERT_TRUE(lit(fichier, nom_codage, 59));
        ASSERT_EQ(lignes.nb_lignes(), static_cast<std::int64_t>(attendus.size()));
        EXPECT_LE(lignes.octets_tenus(), std::size_t{3} << 20);
        EXPECT_LT(lignes.octets_tenus(), static_cast<std::size_t>(contenu_fichier.size()) / 2);
        for (std::int64_t r = 0; r < lignes.nb_lignes(); r += 17) {
            lignes.charge(r, 17);
            for (std::int64_t k = r; k < std::min<std::int64_t>(r + 17, lignes.nb_lignes()); ++k) {
                QStringList champs;
                for (int c = 0; c < lignes.nb_champs(k); ++c)
                    champs << lignes.champ(k, c);
                ASSERT_EQ(champs, attendus[static_cast<std::size_t>(k)]) << "row " << k;
            }
        }
    }
}

TEST_F(LecturePrevisu, FichierIlisible) {
    EXPECT_FALSE(lecture.ouvre({dossier.filePath("absent.csv"), "Unicode UTF-8", 59}));
    const QString fichier = dossier.filePath("sans_codage.csv");
    test::ecrit_octets(fichier, "a;b\n");
    EXPECT_FALSE(lecture.ouvre({fichier, "EBCDIC", 59}));
}

// A record without a line end after 10,000 characters: "Annuler" stops the reading there as "Arrêter
// l'importation" does; the record cut short is not shown.
TEST_F(LecturePrevisu, EnregistrementLongArreteParLUtilisateur) {
    const QString fichier = dossier.filePath("long.csv");
    test::ecrit_octets(fichier, "a;b\nc;d\n" + QByteArray(12000, 'x') + "\ne;f\n");
    conduite.messages.reponses = {"Annuler"};
    ASSERT_TRUE(lit(fichier, "Unicode UTF-8", 59));
    EXPECT_EQ(lecture.fin(), fin_previsu::ecourtee);
    EXPECT_TRUE(lecture.quantite_restreinte());
    EXPECT_EQ(contenu(lignes), (std::vector<QStringList>{{"a", "b"}, {"c", "d"}}));
    EXPECT_LT(pourcentage_final, 100);
}

// "Arrêter l'importation" while the reader waits at its question, then "Poursuivre": the record in hand
// ends the reading; a cancel afterwards wins, as long as the end is not handled.
TEST_F(LecturePrevisu, EcourterPuisAnnuler) {
    const QString fichier = dossier.filePath("long.csv");
    test::ecrit_octets(fichier, "a;b\n" + QByteArray(12000, 'x') + "\ne;f\ng;h\n");
    for (const bool puis_annuler : {false, true}) {
        SCOPED_TRACE(puis_annuler);
        lignes.vide();
        conduite.fin_vue = false;
        conduite.messages.sur_question = [&](const QString&) -> QString {
            lecture.ecourter();
            if (puis_annuler)
                lecture.annuler();
            return "Poursuivre";
        };
        ASSERT_TRUE(lit(fichier, "Unicode UTF-8", 59));
        EXPECT_EQ(lecture.fin(), puis_annuler ? fin_previsu::annulee : fin_previsu::ecourtee);
        EXPECT_TRUE(lecture.quantite_restreinte());
        EXPECT_EQ(lignes.nb_lignes(), 2);
    }
}
