/*
 * Records go through ArrayOutputStream into a temporary directory, and the finished files are
 * compared with iconv's bytes, with literal text, and with what Python's csv module and
 * ArrayInputStream read back. The order of calls matters throughout: construct, write the records,
 * Close, and only then read the file, because nothing stands at the final path before Close. Two
 * kinds of trouble are kept apart: a field refused by the mode jamais shows in the return value of
 * WriteArray and in the file's text, while a failure of the stream shows in erreur().
 */
#include "foundation/array_input_stream.hpp"
#include "foundation/array_output_stream.hpp"

#include "nom_de_cas.hpp"
#include "outils_flux_test.hpp"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <unistd.h>

using veldarix::ArrayInputStream;
using veldarix::ArrayOutputStream;
using namespace veldarix::outils_flux;
using namespace veldarix::ArrayPartageStream;

namespace {

// The file that one writer gives for some records (all of the same types), read back as bytes.
std::string ecrit(const QTemporaryDir& dossier, const QString& encodage, std::int64_t delimiteur,
                  const QString& fin_ligne, protection_guillemets mode,
                  const std::vector<QStringList>& enregistrements, const std::vector<type_mot>& types) {
    // Every call with the same directory writes this same path, so a caller that loops replaces
    // the previous result; the bytes are returned by value and do not depend on the file
    // afterwards.
    const QString chemin = dossier.filePath("sortie.csv");
    ArrayOutputStream ecrivain(chemin, encodage, delimiteur, fin_ligne, mode);
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_FALSE(ecrivain.erreur());
    for (const QStringList& champs : enregistrements) {
        // The position returned by WriteArray is dropped here. A field refused in the mode jamais
        // therefore shows only as its error text in the file, and erreur() must still be false
        // after it.
        ecrivain.WriteArray(champs, types);
    }
    // Without Close the final path would not hold the new content, and the read below would miss
    // it.
    ecrivain.Close();
    EXPECT_FALSE(ecrivain.erreur());
    return lit_fichier(chemin);
}

// Each encoding, with its mark, against iconv's bytes for the same text.
TEST(ecrivain, encodages_et_marques_suivent_iconv) {
    // The accented letter tells the two 8-bit sets apart: é is 8E in Mac Roman and E9 in
    // Windows-1252, so a mixed-up table changes the bytes.
    const QString champ = QString::fromUtf16(u"Aé€");
    const struct {
        const char* nom;
        const char* iconv;
        std::string marque;
    } cas[] = {
        {"Mac Roman", "MACINTOSH", ""},
        {"Windows Latin 1", "WINDOWS-1252", ""},
        {"Unicode UTF-8", "UTF-8", ""},
        {"Unicode UTF-8 avec entête", "UTF-8", "\xEF\xBB\xBF"},
        {"Unicode UTF-16", "UTF-16LE", "\xFF\xFE"},
        {"Unicode UTF-16 sans entête", "UTF-16LE", ""},
        // Names are compared without regard to letter case.
        {"unicode utf-16", "UTF-16LE", "\xFF\xFE"},
        {"WINDOWS LATIN 1", "WINDOWS-1252", ""},
    };
    QTemporaryDir dossier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The second record has one field but two types: types left over are accepted, whereas too
        // few are an error (see the test echecs).
        const std::string octets = ecrit(dossier, QString::fromUtf8(c.nom), 59, "\r\n", si_necessaire,
                                         {{champ, "b"}, {"c"}}, {1, 1});
        // The mark is put in front as raw bytes, outside the conversion. The expected text ends
        // with "c" and no line end, since line ends stand between records and not after the last
        // one.
        EXPECT_EQ(hex(octets), hex(c.marque + depuis_utf8(c.iconv, champ + ";b\r\nc")));
    }
    // glibc writes "UTF-16" with the same little-endian mark.
    EXPECT_EQ(hex(ecrit(dossier, "Unicode UTF-16", 59, "\n", si_necessaire, {{champ}}, {1})),
              hex(depuis_utf8("UTF-16", champ)));
    // Any other name writes UTF-8 without a mark.
    EXPECT_EQ(ecrit(dossier, "Latin 9", 59, "\n", si_necessaire, {{champ}}, {1}), champ.toStdString());
}

TEST(ecrivain, fins_de_ligne_8_bits_impossibles_deviennent_point_d_interrogation) {
    QTemporaryDir dossier;
    // The line end goes through the encoder like the fields do. U+2028 has no byte in
    // Windows-1252, so the records "a" and "b" come out as "a?b".
    EXPECT_EQ(
        ecrit(dossier, "Windows Latin 1", 59, QString(QChar(0x2028)), si_necessaire, {{"a"}, {"b"}}, {1}),
        "a?b");
    // UTF-16 can hold U+2029, so the separator survives, as the bytes 29 20 between the two
    // letters.
    EXPECT_EQ(hex(ecrit(dossier, "Unicode UTF-16 sans entête", 59, QString(QChar(0x2029)), si_necessaire,
                        {{"a"}, {"b"}}, {1})),
              hex(depuis_utf8("UTF-16LE", QString::fromUtf16(u"a\u2029b"))));
}

// One record whose fields all share one type, with the text expected for the whole file. The cases
// are filled in by position, so the order of the members matters; delimiteur stands last so that a
// case can leave it out and get 59, the semicolon.
struct cas_protection {
    protection_guillemets mode;
    type_mot type;
    QStringList champs;
    const char* attendu;
    std::int64_t delimiteur = 59;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as cas_protection; otherwise a failing case is printed in GoogleTest's default
// form.
void PrintTo(const cas_protection& c, std::ostream* os) {
    *os << "mode " << c.mode << " type " << c.type << " " << c.champs.join('|').toStdString();
}

class protections : public testing::TestWithParam<cas_protection> {};

TEST_P(protections, ecrivent_le_champ_comme_attendu) {
    const auto& c = GetParam();
    QTemporaryDir dossier;
    // Two types are passed for every case, which covers records of one or two fields. A case with
    // three fields would have fewer types than fields and would put the writer in error.
    EXPECT_EQ(ecrit(dossier, "Unicode UTF-8", c.delimiteur, "\n", c.mode, {c.champs}, {c.type, c.type}),
              c.attendu);
}

// What the cases fix for each mode: toujours quotes every field, even an empty one. With
// si_necessaire a computed field (type 5) is quoted for its content, so "a;b" is quoted with
// delimiter 59 but not with 9, and an empty field gets quotes for types 3 and 4 but not for 5.
// With idem_fichier_a_transcrire the type decides between 1 (bare) and 2 (quoted), and the content
// decides for 5. With jamais the error text replaces a field holding the delimiter or a line
// break, and any type 4 field, even "ab", while a lone quote passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    modes, protections,
    testing::Values(
        cas_protection{toujours, 1, {"a", "b"}, "\"a\";\"b\""},
        cas_protection{toujours, 4, {"x\"y"}, "\"x\"\"y\""}, cas_protection{toujours, 1, {""}, "\"\""},
        // A quote in a plain field is doubled too, so the file stays valid.
        cas_protection{toujours, 1, {"x\"y"}, "\"x\"\"y\""},
        cas_protection{toujours, 2, {"x\"y"}, "\"x\"\"y\""},
        cas_protection{si_necessaire, 5, {"a\"b"}, "\"a\"\"b\""},
        cas_protection{si_necessaire, 5, {"a;b"}, "\"a;b\""},
        cas_protection{si_necessaire, 5, {"a;b"}, "a;b", 9},
        cas_protection{si_necessaire, 5, {"a\nb"}, "\"a\nb\""},
        cas_protection{si_necessaire, 5, {"ab"}, "ab"}, cas_protection{si_necessaire, 5, {""}, ""},
        cas_protection{si_necessaire, 3, {""}, "\"\""}, cas_protection{si_necessaire, 4, {""}, "\"\""},
        cas_protection{si_necessaire, 2, {"ab"}, "ab"}, cas_protection{si_necessaire, 0, {"ab"}, "ab"},
        cas_protection{idem_fichier_a_transcrire, 2, {"ab"}, "\"ab\""},
        cas_protection{idem_fichier_a_transcrire, 1, {"ab"}, "ab"},
        cas_protection{idem_fichier_a_transcrire, 5, {"a;b"}, "\"a;b\""},
        cas_protection{jamais, 5, {"a\"b"}, "a\"b"}, cas_protection{jamais, 2, {"ab"}, "ab"},
        cas_protection{jamais, 5, {"a;b"}, "Erreur : guillemets nécessaires"},
        cas_protection{jamais, 5, {"a\rb"}, "Erreur : guillemets nécessaires"},
        cas_protection{jamais, 5, {"a\nb"}, "Erreur : guillemets nécessaires"},
        cas_protection{jamais, 5, {QString::fromUtf16(u"a\u2028b")}, "Erreur : guillemets nécessaires"},
        cas_protection{jamais, 5, {QString::fromUtf16(u"a\u2029b")}, "Erreur : guillemets nécessaires"},
        cas_protection{jamais, 4, {"ab"}, "Erreur : guillemets nécessaires"}),
    veldarix::nom_de_cas{});

TEST(ecrivain, mode_jamais_rend_la_position_du_premier_champ_refuse) {
    QTemporaryDir dossier;
    ArrayOutputStream ecrivain(dossier.filePath("f"), "Unicode UTF-8", 59, "\n", jamais);
    // Positions count from 1 and the first refusal wins: "b;" gives 2, although "\nd" in fourth
    // place would be refused too.
    EXPECT_EQ(ecrivain.WriteArray({"a", "b;", "c", "\nd"}, {5, 5, 5, 5}), 2);
    // Zero means that no field was refused. The result belongs to this call alone and keeps
    // nothing of the refusal before it.
    EXPECT_EQ(ecrivain.WriteArray({"a", "b"}, {5, 5}), 0);
}

TEST(ecrivain, lignes_vides) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f");
    {
        ArrayOutputStream ecrivain(chemin, "Unicode UTF-8 avec entête", 59, "\r\n", si_necessaire);
        ecrivain.WriteFinLigne(); // before any record: the file begins with a line end
        ecrivain.WriteArray({"a"}, {1});
        ecrivain.WriteFinLigne();
        ecrivain.WriteFinLigne();
        ecrivain.WriteArray({"b"}, {1});
        ecrivain.Close();
    }
    // Between "a" and "b" stand three line ends: two from the explicit calls and one that
    // separates the records. Before "a" there is only the explicit one, because the first record
    // gets no separator even when a line end has already been written. The mark still comes before
    // everything.
    EXPECT_EQ(lit_fichier(chemin), "\xEF\xBB\xBF\r\na\r\n\r\n\r\nb");
}

TEST(ecrivain, fichier_en_place_avec_les_droits_rw_rw_rw) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f.csv");
    ArrayOutputStream ecrivain(chemin, "Unicode UTF-8", 59, "\n", si_necessaire);
    ecrivain.WriteArray({"a"}, {1});
    EXPECT_FALSE(QFileInfo::exists(chemin)); // written under a temporary name until Close
    ecrivain.Close();
    EXPECT_FALSE(ecrivain.erreur());
    const auto droits = QFileInfo(chemin).permissions();
    // QFileInfo also reports flags for the current user (ReadUser and the like), so the comparison
    // masks them out. The execute bits stay in the mask to prove that they are not set.
    const auto rw_rw_rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                          QFile::ReadOther | QFile::WriteOther;
    // Strict equality means that the process's umask must not show in the result: under a usual
    // 022, a plainly created file would have rw-r--r--.
    EXPECT_EQ(droits & (rw_rw_rw | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther), rw_rw_rw);
    // Hidden files are listed too, so a temporary file left behind would be seen even if its name
    // began with a dot.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"f.csv"}));

    // A file the user chose gets the permissions the caller gives, here rw-------.
    const QString prive = dossier.filePath("prive.csv");
    ArrayOutputStream ecrivain_prive(prive, "Unicode UTF-8", 59, "\n", si_necessaire);
    ecrivain_prive.WriteArray({"a"}, {1});
    ecrivain_prive.Close(0600);
    EXPECT_FALSE(ecrivain_prive.erreur());
    EXPECT_EQ(QFileInfo(prive).permissions() &
                  (rw_rw_rw | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST(ecrivain, echecs) {
    QTemporaryDir dossier;
    // The folder "absent" is never created, so the error is there as soon as the constructor
    // returns. Writing and closing must still be possible after it, and must not clear the error.
    ArrayOutputStream sans_dossier(dossier.filePath("absent/f.csv"), "Unicode UTF-8", 59, "\n",
                                   si_necessaire);
    EXPECT_TRUE(sans_dossier.erreur());
    sans_dossier.WriteArray({"a"}, {1});
    sans_dossier.Close();
    EXPECT_TRUE(sans_dossier.erreur());

    // A writing that failed on the way leaves the earlier file whole.
    const QString chemin = ecrit_fichier(dossier, "f.csv", "ancien");
    {
        ArrayOutputStream ecrivain(chemin, "Unicode UTF-8", 59, "\n", si_necessaire);
        ecrivain.WriteArray({"a"}, {1});
        // This 0 is the same value as for a record written in full, so a caller that looks only at
        // the position misses the failure; erreur() is what tells them apart.
        EXPECT_EQ(ecrivain.WriteArray({"a", "b"}, {1}), 0); // fewer types than fields
        EXPECT_TRUE(ecrivain.erreur());
        ecrivain.Close();
        // Close neither clears the error nor puts the incomplete file in place, as the content
        // read further down shows.
        EXPECT_TRUE(ecrivain.erreur());
    }
    {
        // The inner block makes the destructor run before the checks below: dropping a writer
        // without Close must discard its text and remove its temporary file.
        ArrayOutputStream abandonne(chemin, "Unicode UTF-8", 59, "\n", si_necessaire);
        abandonne.WriteArray({"a"}, {1});
    } // dropped without Close
    EXPECT_EQ(lit_fichier(chemin), "ancien");
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"f.csv"}));
}

// Fields that need every kind of quoting, typed as the reader would type them.
const std::vector<QStringList> enregistrements_difficiles = {
    {"simple", "a;b", "x\"y"},
    {"", "deux\r\nlignes", "\"entier\""},
    {"fin\n", ";", "é€汉"},
};

// The semicolon is fixed here, so the types fit only a file written with delimiter 59. For example
// "a;b" gives mot_entoure_a_proteger, while "simple" and the empty field give mot_simple.
type_mot type_lu(const QString& champ) {
    const bool a_proteger =
        champ.contains(';') || champ.contains('"') || champ.contains('\n') || champ.contains('\r');
    return a_proteger ? mot_entoure_a_proteger : mot_simple;
}

// Python's csv module, an independent reader, reads back the fields written.
TEST(ecrivain, relu_par_le_module_csv_de_python) {
    QTemporaryDir dossier;
    // The mode jamais has no place here: it would write its error text instead of "a;b", and the
    // fields read back could not match.
    const struct {
        protection_guillemets mode;
        bool types_du_lecteur; // otherwise every field is computed (type 5)
    } cas[] = {{idem_fichier_a_transcrire, true},
               {si_necessaire, true},
               {si_necessaire, false},
               {toujours, true},
               {toujours, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        const QString chemin = dossier.filePath("f.csv");
        ArrayOutputStream ecrivain(chemin, "Unicode UTF-8", 59, "\r\n", c.mode);
        for (const QStringList& champs : enregistrements_difficiles) {
            std::vector<type_mot> types;
            for (const QString& champ : champs) {
                types.push_back(c.types_du_lecteur ? type_lu(champ) : mot_calcule);
            }
            ecrivain.WriteArray(champs, types);
        }
        ecrivain.Close();
        ASSERT_FALSE(ecrivain.erreur());

        QProcess python;
        // Opening with newline='' keeps the "\r\n" inside a quoted field as it is, and strict=True
        // turns malformed quoting into an exception, hence a non-zero exit code. json.dumps
        // escapes non-ASCII characters, so the output does not depend on the locale of the child
        // process.
        python.start("/usr/bin/python3",
                     {"-c",
                      "import csv, json, sys\n"
                      "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                      "    print(json.dumps(list(csv.reader(f, delimiter=';', strict=True))))",
                      chemin});
        ASSERT_TRUE(python.waitForFinished());
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        const QJsonArray lignes = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        // The sizes must agree before the loop, which uses the index of the lines read to look
        // into enregistrements_difficiles.
        ASSERT_EQ(lignes.size(), static_cast<qsizetype>(enregistrements_difficiles.size()));
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            QStringList relus;
            for (const auto& champ : lignes[i].toArray()) {
                relus << champ.toString();
            }
            EXPECT_EQ(relus, enregistrements_difficiles[static_cast<std::size_t>(i)]);
        }
    }
}

// What the writer writes, the reader reads back with the same fields, in every encoding that can
// hold them.
TEST(ecrivain, relu_par_le_lecteur) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f.csv");
    for (const char* encodage :
         {"Unicode UTF-8", "Unicode UTF-8 avec entête", "Unicode UTF-16", "Unicode UTF-16 sans entête"}) {
        SCOPED_TRACE(encodage);
        ArrayOutputStream ecrivain(chemin, QString::fromUtf8(encodage), 59, "\r\n", si_necessaire);
        for (const QStringList& champs : enregistrements_difficiles) {
            // Three types because each of the difficult records has three fields. Being computed,
            // the fields are quoted for their content alone.
            ecrivain.WriteArray(champs, std::vector<type_mot>(3, mot_calcule));
        }
        ecrivain.Close();
        // The reader gets the same name whether or not the writer put a mark, so it must drop the
        // mark when there is one and read UTF-16 as little-endian when there is none.
        const QString nom_lu =
            QString::fromUtf8(encodage).startsWith("Unicode UTF-16") ? "Unicode UTF-16" : "Unicode UTF-8";
        ArrayInputStream lecteur(chemin, nom_lu, 59, 44);
        for (const QStringList& champs : enregistrements_difficiles) {
            EXPECT_EQ(lecteur.ReadArray_Transcription(), champs);
        }
        // The end is reached right after the last record, which shows that no empty record follows
        // it.
        EXPECT_TRUE(lecteur.eof());
    }
}

} // namespace
