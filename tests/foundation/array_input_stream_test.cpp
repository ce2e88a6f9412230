#include "foundation/array_input_stream.hpp"

#include "outils_flux_test.hpp"
#include "preferences_outils.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

using veldarix::ArrayInputStream;
using namespace veldarix::outils_flux;

namespace {

const QString nbsp2 = QString::fromUtf16(u"\u00A0\u00A0");

struct lecture {
    QStringList champs;
    std::vector<std::int64_t> types; // ReadArray_Transcription only: the types of the fields
    bool eof;
};

enum class sorte { transcription, liste };

struct cas_lecture {
    const char* nom;
    std::string octets;
    sorte lue;
    std::vector<lecture> attendu;
    std::int64_t entree = 59; // semicolon
    std::int64_t sortie = 44; // comma
    const char* encodage = "Unicode UTF-8";
};

std::string utf16(const char16_t* texte) {
    return depuis_utf8("UTF-16LE", QString::fromUtf16(texte));
}

class lectures : public testing::TestWithParam<cas_lecture> {};

TEST_P(lectures, donnent_les_champs_les_types_et_la_fin) {
    const cas_lecture& c = GetParam();
    QTemporaryDir dossier;
    ArrayInputStream lecteur(ecrit_fichier(dossier, "donnees.txt", c.octets), c.encodage, c.entree, c.sortie);
    ASSERT_FALSE(lecteur.erreur());
    for (std::size_t i = 0; i < c.attendu.size(); ++i) {
        SCOPED_TRACE("lecture " + std::to_string(i + 1));
        const lecture& a = c.attendu[i];
        const QStringList champs =
            c.lue == sorte::transcription ? lecteur.ReadArray_Transcription() : lecteur.ReadArray_ListBox();
        EXPECT_EQ(champs, a.champs);
        EXPECT_EQ(lecteur.eof(), a.eof);
        for (std::size_t j = 0; j < a.types.size(); ++j) {
            EXPECT_EQ(lecteur.Types_mots().at(j), a.types[j]) << "champ " << j + 1;
        }
    }
    EXPECT_FALSE(lecteur.erreur());
}

const sorte T = sorte::transcription;
const sorte L = sorte::liste;

INSTANTIATE_TEST_SUITE_P(
    fichiers, lectures,
    testing::Values(
        // A CR LF pair is split between two reads: the CR ends a record, the next read drops the LF.
        // At the end of the file nothing more is read, as after LF.
        cas_lecture{"crlf",
                    "a;b\r\nc;d\r\n",
                    T,
                    {{{"a", "b"}, {1, 1}, false}, {{"c", "d"}, {1, 1}, false}, {{}, {}, true}}},
        cas_lecture{"crlf_liste",
                    "a;b\r\nc;d\r\n",
                    L,
                    {{{"a", "b"}, {}, false}, {{"c", "d"}, {}, false}, {{}, {}, true}}},
        cas_lecture{"lf",
                    "a;b\nc;d\n",
                    T,
                    {{{"a", "b"}, {1, 1}, false}, {{"c", "d"}, {1, 1}, false}, {{}, {}, true}}},
        cas_lecture{"cr",
                    "a;b\rc;d\r",
                    T,
                    {{{"a", "b"}, {1, 1}, false}, {{"c", "d"}, {1, 1}, false}, {{}, {}, true}}},
        cas_lecture{
            "sans_fin_de_ligne", "a;b\nc;d", T, {{{"a", "b"}, {1, 1}, false}, {{"c", "d"}, {1, 1}, true}}},
        cas_lecture{"vide", "", T, {{{}, {}, true}, {{}, {}, true}}},
        cas_lecture{"guillemet_double", "\"a\"\"b\";c\n", T, {{{"a\"b", "c"}, {4, 1}, false}}},
        cas_lecture{"delimiteur_entre_guillemets", "\"x;y\";z\n", T, {{{"x;y", "z"}, {2, 1}, false}}},
        cas_lecture{
            "delimiteur_de_sortie_identique", "\"x;y\";z\n", T, {{{"x;y", "z"}, {4, 1}, false}}, 59, 59},
        cas_lecture{"delimiteur_de_sortie_dans_un_champ", "p,q;r\n", T, {{{"p,q", "r"}, {3, 1}, false}}},
        // A field that begins with the output delimiter needs quotes as well.
        cas_lecture{"delimiteur_de_sortie_en_tete", ",x;y\n", T, {{{",x", "y"}, {3, 1}, false}}},
        cas_lecture{"lf_entre_guillemets", "\"two\nlines\";n\n", T, {{{"two\nlines", "n"}, {4, 1}, false}}},
        cas_lecture{
            "crlf_entre_guillemets", "\"two\r\nlines\";n\n", T, {{{"two\r\nlines", "n"}, {4, 1}, false}}},
        cas_lecture{"lf_entre_guillemets_liste", "\"two\nlines\";n\n", L, {{{"two\nlines", "n"}, {}, false}}},
        cas_lecture{
            "crlf_entre_guillemets_liste", "\"two\r\nlines\";n\n", L, {{{"two\nlines", "n"}, {}, false}}},
        cas_lecture{"point_virgule_seul", ";\n", T, {{{"", ""}, {1, 0}, false}}},
        cas_lecture{"ligne_vide_en_tete", "\na\n", T, {{{}, {}, false}, {{"a"}, {1}, false}, {{}, {}, true}}},
        // After a CR the LF of the pair goes first: the next line end is then a blank record.
        cas_lecture{"crlf_puis_ligne_vide",
                    "c\r\n\nd;\n",
                    T,
                    {{{"c"}, {1}, false}, {{}, {}, false}, {{"d", ""}, {1, 0}, false}, {{}, {}, true}}},
        // An output delimiter that is a LF is kept in a plain field: the line does not end there.
        cas_lecture{
            "delimiteur_de_sortie_saut_de_ligne", "a;b\nc\n", T, {{{"a", "b\nc\n"}, {1, 3}, true}}, 59, 10},
        cas_lecture{"point_virgule_seul_liste", ";\n", L, {{{"", ""}, {}, false}}},
        cas_lecture{"ligne_vide", "a\n\nb\n", T, {{{"a"}, {1}, false}, {{}, {}, false}, {{"b"}, {1}, false}}},
        cas_lecture{
            "ligne_vide_liste", "a\n\nb\n", L, {{{"a"}, {}, false}, {{""}, {}, false}, {{"b"}, {}, false}}},
        cas_lecture{"entre_guillemets_a_la_fin", "\"abc\"", T, {{{"abc"}, {2}, true}}},
        cas_lecture{"guillemet_dans_un_champ_simple", "ab\"c\n", T, {{{"ab\"c"}, {1}, false}}},
        cas_lecture{"guillemet_en_attente_abandonne", "\"ab\"cd;e", T, {{{"abcd;e"}, {2}, true}}},
        cas_lecture{"tabulation", "a\tb\n", T, {{{"a\tb"}, {1}, false}}},
        cas_lecture{"tabulation_liste", "a\tb\n", L, {{{"a" + nbsp2 + "b"}, {}, false}}},
        cas_lecture{"tabulation_delimiteur", "a\tb\n", T, {{{"a", "b"}, {1, 1}, false}}, 9},
        cas_lecture{"tabulation_delimiteur_liste", "\"a\"\tb\n", L, {{{"a", "b"}, {}, false}}, 9},
        cas_lecture{"une_colonne",
                    std::string("a\0b\nc", 5),
                    T,
                    {{{"a", "b"}, {1, 1}, false}, {{"c"}, {1}, true}},
                    0},
        cas_lecture{"utf8_multi_octets", "é€;汉\n", T, {{{"é€", "汉"}, {1, 1}, false}}},
        // In UTF-16 the Unicode separators end a record, except inside a plain field read for a
        // transcription, where they make the field need quotes.
        cas_lecture{"separateur_en_tete",
                    utf16(u"a;\u2028b"),
                    T,
                    {{{"a", ""}, {1, 0}, false}, {{"b"}, {1}, true}},
                    59,
                    44,
                    "Unicode UTF-16"},
        cas_lecture{"separateur_dans_un_champ",
                    utf16(u"a\u2028b;c\n"),
                    T,
                    {{{QString::fromUtf16(u"a\u2028b"), "c"}, {3, 1}, false}},
                    59,
                    44,
                    "Unicode UTF-16"},
        cas_lecture{"separateur_dans_un_champ_liste",
                    utf16(u"a\u2028b;c\n"),
                    L,
                    {{{"a"}, {}, false}, {{"b", "c"}, {}, false}},
                    59,
                    44,
                    "Unicode UTF-16"},
        cas_lecture{"separateur_entre_guillemets",
                    utf16(u"\"a\u2029b\";c\n"),
                    T,
                    {{{QString::fromUtf16(u"a\u2029b"), "c"}, {4, 1}, false}},
                    59,
                    44,
                    "Unicode UTF-16"}),
    [](const auto& info) { return std::string(info.param.nom); });

// The same text in each of the five encodings, as iconv writes it, and with each byte-order mark.
// The reader's encoding names, iconv's for the same encodings, and the tag the fields keep.
const struct {
    const char* nom;
    const char* iconv;
    veldarix::encodage_texte etiquette;
} encodages_iconv[] = {
    {"Mac Roman", "MACINTOSH", veldarix::encodage_texte::mac_roman},
    {"Windows Latin 1", "WINDOWS-1252", veldarix::encodage_texte::windows_latin_1},
    {"Unicode UTF-8", "UTF-8", veldarix::encodage_texte::unicode},
    {"Unicode UTF-16", "UTF-16LE", veldarix::encodage_texte::unicode},
    {"Unicode UTF-16 inverse (Big Endian)", "UTF-16BE", veldarix::encodage_texte::unicode}};

TEST(lecteur, lit_chaque_encodage_ecrit_par_iconv) {
    const QString texte = QString::fromUtf16(u"é;€x\r\n\"ü\"\"q\";z");
    QTemporaryDir dossier;
    for (const auto& c : encodages_iconv) {
        SCOPED_TRACE(c.nom);
        ArrayInputStream lecteur(ecrit_fichier(dossier, "f", depuis_utf8(c.iconv, texte)), c.nom, 59, 44);
        ASSERT_FALSE(lecteur.erreur());
        EXPECT_EQ(lecteur.Encoding(), c.nom);
        EXPECT_EQ(lecteur.Encodage_donnees(), c.etiquette);
        EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({"é", "€x"}));
        EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({"ü\"q", "z"}));
        EXPECT_TRUE(lecteur.eof());
    }
}

// The job's form splits each record in place in the reader's block and hands out each field's bytes,
// less the quoting, in the file's encoding. Over a file of several blocks, with records that straddle
// two blocks, fields whose quoting moves their bytes (doubled quotes, quoted delimiters and line ends),
// quoted and plain fields side by side, CR LF and LF line ends and a record longer than a block, both
// forms give back the fields written, in every encoding.
TEST(lecteur, la_forme_du_travail_decoupe_sur_place_au_fil_des_blocs) {
    const std::array<QString, 7> sortes = {QString(),
                                           QStringLiteral("plain"),
                                           QString::fromUtf16(u"é€ ü"),
                                           QStringLiteral("with \"quotes\" and \"\""),
                                           QStringLiteral("a;b"),
                                           QStringLiteral("two\r\nlines\nhere"),
                                           QStringLiteral("\"")};
    std::vector<QStringList> enregistrements;
    QString texte;
    for (int i = 0; i < 3000; ++i) {
        QStringList champs = {QString::number(i), sortes[static_cast<std::size_t>(i % 7)],
                              QString(i % 13, QChar(u'x')), sortes[static_cast<std::size_t>(i % 5)]};
        if (i == 1500) {
            champs[2] = QString(150000, QChar(u'L')); // longer than a block in every encoding
        }
        QStringList ecrits;
        for (const QString& champ : champs) {
            const bool entoure =
                champ.contains(QRegularExpression("[;\"\r\n]")) || (i + champ.size()) % 3 == 0;
            ecrits << (entoure ? "\"" + QString(champ).replace("\"", "\"\"") + "\"" : champ);
        }
        texte += ecrits.join(';') + (i % 2 ? "\r\n" : "\n");
        enregistrements.push_back(champs);
    }
    QTemporaryDir dossier;
    const auto poursuivre = [](const QString&) { return QStringLiteral("Poursuivre"); };
    for (const auto& c : encodages_iconv) {
        SCOPED_TRACE(c.nom);
        const QString chemin = ecrit_fichier(dossier, "f", depuis_utf8(c.iconv, texte));
        ArrayInputStream en_octets(chemin, c.nom, 59, 44, poursuivre);
        ArrayInputStream en_textes(chemin, c.nom, 59, 44, poursuivre);
        std::vector<std::string_view> vues;
        for (std::size_t i = 0; i < enregistrements.size(); ++i) {
            SCOPED_TRACE(i);
            en_octets.ReadArray_Transcription(vues);
            QStringList decodes;
            for (const std::string_view octets : vues) {
                decodes << veldarix::codage::decode(octets, en_octets.encodage_octets());
            }
            ASSERT_EQ(decodes, enregistrements[i]);
            ASSERT_EQ(en_textes.ReadArray_Transcription(), enregistrements[i]);
        }
        en_octets.ReadArray_Transcription(vues);
        EXPECT_TRUE(vues.empty());
        EXPECT_TRUE(en_octets.eof());
        EXPECT_FALSE(en_octets.erreur());
    }
}

TEST(lecteur, la_marque_l_emporte_sur_le_nom) {
    const QString texte = QStringLiteral("é;b");
    const struct {
        std::string octets;
        const char* nom_donne;
        const char* encodage_lu;
    } cas[] = {
        {"\xEF\xBB\xBF" + depuis_utf8("UTF-8", texte), "Mac Roman", "Unicode UTF-8"},
        {depuis_utf8("UTF-16", texte), "Unicode UTF-16 inverse (Big Endian)", "Unicode UTF-16"},
        {"\xFE\xFF" + depuis_utf8("UTF-16BE", texte), "nom inconnu", "Unicode UTF-16 inverse (Big Endian)"},
    };
    QTemporaryDir dossier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.encodage_lu);
        ArrayInputStream lecteur(ecrit_fichier(dossier, "f", c.octets), c.nom_donne, 59, 44);
        ASSERT_FALSE(lecteur.erreur());
        EXPECT_EQ(lecteur.Encoding(), c.encodage_lu);
        EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({"é", "b"}));
    }
}

// In Windows Latin 1 data the en dash is byte 150, which an ISBN takes for a separator; in Mac Roman
// data byte 150 is "ñ", and an en dash decoded to Unicode is no separator.
TEST(lecteur, les_champs_gardent_l_etiquette_de_leur_codage_jusqu_au_transcripteur) {
    QTemporaryDir dossier;
    const struct {
        const char* nom;
        bool transcrit;
    } cas[] = {{"Windows Latin 1", true}, {"Mac Roman", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ArrayInputStream lecteur(ecrit_fichier(dossier, "isbn",
                                               "2\x96"
                                               "12-345670-5"),
                                 c.nom, 59, 44);
        const QStringList champs = lecteur.ReadArray_Transcription();
        ASSERT_EQ(champs.size(), 1);
        veldarix::classe_objet_transcripteur t;
        t.init_numero_codage = 20;
        t.chaine_speciale = U"978";
        EXPECT_EQ(t.transcrit(veldarix::texte{champs[0].toStdU32String(), lecteur.Encodage_donnees()}),
                  c.transcrit);
    }
    // The same datum once decoded, without its tag, keeps no separator.
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = 20;
    t.chaine_speciale = U"978";
    EXPECT_FALSE(t.transcrit(veldarix::texte{U"2\u201312-345670-5"}));
}

TEST(lecteur, pas_de_marque_dans_les_cas_limites) {
    QTemporaryDir dossier;
    // Two bytes only: no mark is looked for, they are one unit of data.
    ArrayInputStream deux_octets(ecrit_fichier(dossier, "a", "\xFF\xFE"), "Unicode UTF-16", 59, 44);
    EXPECT_EQ(deux_octets.ReadArray_Transcription(), QStringList({QString(QChar(0xFEFF))}));
    // EF BB followed by anything but BF is no mark.
    ArrayInputStream presque(ecrit_fichier(dossier, "b", "\xEF\xBB\x41"), "Windows Latin 1", 59, 44);
    EXPECT_EQ(presque.Encoding(), "Windows Latin 1");
    EXPECT_EQ(presque.ReadArray_Transcription(), QStringList({QString::fromUtf16(u"ï»A")}));
    // A lone last byte of a UTF-16 file is a unit of its own.
    ArrayInputStream impair(ecrit_fichier(dossier, "c", std::string("a\0b", 3)), "Unicode UTF-16", 59, 44);
    EXPECT_EQ(impair.ReadArray_Transcription(), QStringList({QString::fromUtf16(u"a\uFFFD")}));
}

// Only the file's first bytes can be a mark: a U+FEFF that starts a later field or record of a UTF-8
// file is a character of the datum, as in the other encodings.
TEST(lecteur, un_u_feff_en_tete_de_champ_reste_dans_la_donnee) {
    QTemporaryDir dossier;
    const QString feff(QChar(0xFEFF));
    ArrayInputStream lecteur(ecrit_fichier(dossier, "f",
                                           "A\n\xEF\xBB\xBF"
                                           "B;\xEF\xBB\xBF\n"),
                             "Unicode UTF-8", 59, 44);
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({"A"}));
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({feff + u'B', feff}));
}

TEST(lecteur, erreurs_a_l_ouverture) {
    QTemporaryDir dossier;
    EXPECT_TRUE(ArrayInputStream(ecrit_fichier(dossier, "a", "a;b"), "Latin 9", 59, 44).erreur());
    EXPECT_TRUE(ArrayInputStream(dossier.filePath("absent"), "Unicode UTF-8", 59, 44).erreur());
    EXPECT_TRUE(ArrayInputStream(dossier.path(), "Unicode UTF-8", 59, 44).erreur());
    EXPECT_TRUE(ArrayInputStream(QString(), "Unicode UTF-8", 59, 44).erreur());
    // Names are compared without regard to case.
    EXPECT_FALSE(ArrayInputStream(ecrit_fichier(dossier, "b", "a;b"), "unicode utf-8", 59, 44).erreur());
}

// The CR of a pair at the very end of the first block read from the file, its LF at the start of
// the next.
TEST(lecteur, paire_cr_lf_a_cheval_sur_deux_blocs) {
    QTemporaryDir dossier;
    const std::string long_champ(65535, 'x');
    ArrayInputStream lecteur(ecrit_fichier(dossier, "f", long_champ + "\r\ny\n"), "Unicode UTF-8", 59, 44,
                             [](const QString&) { return QStringLiteral("Poursuivre"); });
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({QString::fromStdString(long_champ)}));
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({"y"}));
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList());
    EXPECT_TRUE(lecteur.eof());
}

TEST(lecteur, pourcentage) {
    QTemporaryDir dossier;
    ArrayInputStream vide(ecrit_fichier(dossier, "vide", ""), "Unicode UTF-8", 59, 44);
    EXPECT_EQ(vide.Percent(), 0);
    vide.ReadArray_Transcription();
    EXPECT_EQ(vide.Percent(), 100);

    ArrayInputStream mille(ecrit_fichier(dossier, "mille", std::string(999, 'a') + "\n"), "Unicode UTF-8", 59,
                           44);
    EXPECT_EQ(mille.Percent(), 0);
    mille.ReadArray_Transcription(); // stops after the LF, the last byte
    EXPECT_EQ(mille.Percent(), 100);
    EXPECT_FALSE(mille.eof());

    ArrayInputStream presque(ecrit_fichier(dossier, "presque", std::string(999, 'a') + "\r\n"),
                             "Unicode UTF-8", 59, 44);
    presque.ReadArray_Transcription(); // stops after the CR: 999 of 1001 bytes
    EXPECT_EQ(presque.Percent(), 99);

    // The mark counts: 3 bytes of 200 give 1 before any read.
    ArrayInputStream marque(ecrit_fichier(dossier, "marque", "\xEF\xBB\xBF" + std::string(197, 'a')),
                            "Unicode UTF-8", 59, 44);
    EXPECT_EQ(marque.Percent(), 1);
}

TEST(lecteur, nombre_de_colonnes_maximal) {
    QTemporaryDir dossier;
    ArrayInputStream lecteur(ecrit_fichier(dossier, "f", "a;b;c\na;b;c;d;e;f;g\na;b;c;d;e\n"),
                             "Unicode UTF-8", 59, 44);
    EXPECT_EQ(lecteur.Nb_colonnes_maxi(), 1);
    lecteur.ReadArray_ListBox();
    EXPECT_EQ(lecteur.Nb_colonnes_maxi(), 3);
    lecteur.ReadArray_ListBox();
    lecteur.ReadArray_ListBox();
    EXPECT_EQ(lecteur.Nb_colonnes_maxi(), 7);

    ArrayInputStream vides(ecrit_fichier(dossier, "g", "\n\n\n"), "Unicode UTF-8", 59, 44);
    while (!vides.eof()) {
        vides.ReadArray_Transcription();
    }
    EXPECT_EQ(vides.Nb_colonnes_maxi(), 1);
}

TEST(lecteur, question_d_un_enregistrement_trop_long) {
    QTemporaryDir dossier;
    const QString chemin = ecrit_fichier(dossier, "f", std::string(25000, 'x') + "\nfin");
    QStringList questions;
    const auto repond = [&questions](QString reponse) {
        return [&questions, reponse](const QString& question) {
            questions << question;
            return reponse;
        };
    };

    ArrayInputStream poursuivi(chemin, "Unicode UTF-8", 59, 44, repond("Poursuivre"));
    EXPECT_EQ(poursuivi.ReadArray_Transcription().at(0).size(), 25000);
    EXPECT_FALSE(poursuivi.eof());
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0],
              QString::fromUtf16(
                  u"10000 caractères ont été lus dans le fichier de données en lecture sans qu'aucune "
                  u"fin de ligne n'ait été trouvée\u00A0!\n\nLe codage sélectionné pour ce fichier ne "
                  u"paraît pas correct ou ce fichier ne paraît pas être structuré !"));
    EXPECT_TRUE(questions[1].startsWith("20000 caractères"));
    EXPECT_EQ(poursuivi.ReadArray_Transcription(), QStringList({"fin"}));
    EXPECT_FALSE(poursuivi.arret_operateur());

    questions.clear();
    ArrayInputStream annule(chemin, "Unicode UTF-8", 59, 44, repond("Annuler"));
    EXPECT_EQ(annule.ReadArray_Transcription().at(0).size(), 10000);
    EXPECT_TRUE(annule.eof());
    EXPECT_TRUE(annule.arret_operateur()); // cut short, not the end of the file
    EXPECT_EQ(questions.size(), 1);

    ArrayInputStream ferme(chemin, "Unicode UTF-8", 59, 44, repond(QString()));
    ferme.ReadArray_ListBox();
    EXPECT_TRUE(ferme.eof());
}

// Without a gauge worker the reader runs on the main thread: the alert dialog asks the question.
TEST(lecteur, sans_ouvrier_la_question_passe_par_l_alerte) {
    QTemporaryDir dossier;
    const QString chemin = ecrit_fichier(dossier, "f", std::string(15000, 'x') + "\nfin");
    veldarix::essais::messages_factices alerte;
    veldarix::installe_messages(&alerte);
    alerte.reponse = "Poursuivre";
    ArrayInputStream poursuivi(chemin, "Unicode UTF-8", 59, 44);
    EXPECT_EQ(poursuivi.ReadArray_Transcription().at(0).size(), 15000);
    EXPECT_EQ(alerte.journal, QStringList{"boutons:" + ArrayInputStream::question_enregistrement_long(1) +
                                          " [Annuler|Poursuivre|]"});
    alerte.reponse = "Annuler";
    ArrayInputStream annule(chemin, "Unicode UTF-8", 59, 44);
    EXPECT_EQ(annule.ReadArray_Transcription().at(0).size(), 10000);
    EXPECT_TRUE(annule.eof());
    veldarix::installe_messages(nullptr);
    EXPECT_EQ(alerte.journal.size(), 2);
}

TEST(lecteur, lire_apres_fermeture_est_une_erreur) {
    QTemporaryDir dossier;
    ArrayInputStream lecteur(ecrit_fichier(dossier, "f", "a;b\n"), "Unicode UTF-8", 59, 44);
    lecteur.Close();
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList());
    EXPECT_TRUE(lecteur.erreur());
}

// The pane inserts the types of its own columns into the list, or may empty it.
TEST(lecteur, types_modifies_par_l_appelant) {
    QTemporaryDir dossier;
    ArrayInputStream lecteur(ecrit_fichier(dossier, "f", "a;\"b\"\nc\n"), "Unicode UTF-8", 59, 44);
    lecteur.ReadArray_Transcription();
    EXPECT_EQ(lecteur.Types_mots(), std::vector<std::int64_t>({1, 2}));
    lecteur.Types_mots().clear();
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList({"c"}));
    EXPECT_EQ(lecteur.Types_mots(), std::vector<std::int64_t>({1}));
}

} // namespace
