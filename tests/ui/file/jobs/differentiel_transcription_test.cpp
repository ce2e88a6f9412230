// The file transcription job writes byte for byte what the fixture recorded, and counts, asks and reports
// the same, for a wide set of data files and settings: the five encodings read, with and without a
// byte-order mark (matching the name chosen or not), every delimiter in and out, plain and quoted fields
// (doubled quotes, delimiters and line ends inside, malformed quoting), every line end and none at the end,
// blank lines, records wider and narrower than the column asked, characters outside ASCII, bytes that are
// not text in the encoding, a U+FEFF that starts a field, records too long for their encoding; every
// output encoding, line end and quoting mode, the result inserted or replacing its field, the extra
// columns, symbologies whose font strings hold delimiters and quotes, blank data as errors, stops on
// errors answered either way and partial transcriptions. The cases run one after the other with one job,
// as a pane runs its jobs.
//
// The fixture was recorded from the job before its reading and writing were made to work on bytes; run
// with VELDARIX_ENREGISTRE_DIFFERENTIEL=1 the test draws its cases again and records them instead of
// comparing.
#include "conduite_travail.hpp"
#include "fichiers_essai.hpp"
#include "foundation/codage_texte.hpp"
#include "ui/file/jobs/travail_transcription.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace veldarix;

namespace {

constexpr int nb_cas = 480;

// Draws that give the same cases on every machine (the engine's sequence is fixed by the standard; the
// standard distributions are not, so none is used).
class tirage {
  public:
    std::uint32_t entier(std::uint32_t n) { return moteur_() % n; }
    bool sur_cent(std::uint32_t n) { return entier(100) < n; }
    template <typename T> const T& parmi(const std::vector<T>& choix) {
        return choix[entier(static_cast<std::uint32_t>(choix.size()))];
    }

  private:
    std::mt19937 moteur_{37};
};

// A symbology as a pane sets it, and the data its fields are drawn from.
struct symbologie {
    int numero;
    int nb_car_controle;
    const char16_t* speciale;
    enum class donnees { chiffres, code_39, ascii, gs1 } sorte;
};
const std::vector<symbologie> symbologies = {
    {1, 0, u"", symbologie::donnees::chiffres},   // EAN-13
    {4, 0, u"", symbologie::donnees::chiffres},   // UPC-A
    {13, 0, u"", symbologie::donnees::chiffres},  // ITF-14
    {3, 1, u"*", symbologie::donnees::code_39},   // Code 39, check character, start and stop shown
    {3, 0, u"#", symbologie::donnees::code_39},   // Code 39
    {8, 0, u"", symbologie::donnees::ascii},      // Code 128, subsets chosen
    {10, 0, u"", symbologie::donnees::ascii},     // Code 128 B
    {12, 0, u"", symbologie::donnees::gs1},       // GS1-128
    {14, 1, u"AB", symbologie::donnees::code_39}, // Codabar
    {15, 1, u"", symbologie::donnees::chiffres},  // MSI
};

const std::vector<QString> codages_lus = {"Mac Roman", "Windows Latin 1", "Unicode UTF-8", "Unicode UTF-16",
                                          "Unicode UTF-16 inverse (Big Endian)"};
const std::vector<QString> codages_ecrits = {"Mac Roman",      "Windows Latin 1",
                                             "Unicode UTF-8",  "Unicode UTF-8 avec entête",
                                             "Unicode UTF-16", "Unicode UTF-16 sans entête"};
const std::vector<QString> fins_ecrites = {"\n", "\r", "\r\n", QString(QChar(0x2028)),
                                           QString(QChar(0x2029))};

codage::encodage encodage_de(const QString& nom) {
    const std::vector<codage::encodage> e = {codage::encodage::mac_roman, codage::encodage::windows_latin_1,
                                             codage::encodage::utf8, codage::encodage::utf16_le,
                                             codage::encodage::utf16_be};
    return e[static_cast<std::size_t>(std::find(codages_lus.begin(), codages_lus.end(), nom) -
                                      codages_lus.begin())];
}

// The bytes of a data file, drawn record by record in the file's encoding.
class fichier_tire {
  public:
    fichier_tire(tirage& t, codage::encodage e, char16_t delimiteur, const symbologie& s)
        : t_(t), e_(e), delimiteur_(delimiteur), s_(s) {}

    void texte(std::u16string_view texte) {
        std::string o;
        codage::ajoute_encode(o, texte, e_ == codage::encodage::utf16_be ? codage::encodage::utf16_le : e_);
        if (e_ == codage::encodage::utf16_be)
            o = codage::inverse_utf16(o);
        octets += o;
    }
    bool utf16() const { return e_ == codage::encodage::utf16_le || e_ == codage::encodage::utf16_be; }

    // What a field holds: data fit for the symbology or not, and now and then something unusual.
    std::u16string contenu() {
        std::u16string c;
        switch (t_.entier(12)) {
        case 0:
            return c;
        case 1: // characters outside ASCII, one outside the basic plane
            for (const char16_t* m : {u"é", u"€", u"ü", u"Ω", u"中", u"\U0001F600", u"ñ", u"–"})
                if (t_.sur_cent(40))
                    c += m;
            return c + u"x";
        case 2: // quotes, delimiters, tabs and line ends inside
            for (const char16_t* m : {u"\"", u";", u",", u"|", u"\t", u"a\"b", u" ", u"\u2028", u"\r\n"})
                if (t_.sur_cent(30))
                    c += m;
            return c + u"z";
        default:
            break;
        }
        const auto tire = [&](std::u16string_view alphabet, std::uint32_t longueur) {
            for (std::uint32_t i = 0; i < longueur; ++i)
                c += alphabet[t_.entier(static_cast<std::uint32_t>(alphabet.size()))];
        };
        switch (s_.sorte) {
        case symbologie::donnees::chiffres:
            tire(u"0123456789", t_.parmi<std::uint32_t>({7, 8, 11, 12, 12, 13, 13, 13, 14, 3}));
            if (t_.sur_cent(8))
                c += u'A';
            break;
        case symbologie::donnees::code_39:
            tire(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $/+%", 1 + t_.entier(12));
            break;
        case symbologie::donnees::ascii:
            tire(u"abcXYZ0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", 1 + t_.entier(16));
            break;
        case symbologie::donnees::gs1:
            c = t_.parmi<std::u16string>({u"(01)03453120000011(17)251231(10)AB12", u"(01)03453120000011",
                                          u"(00)034531200000111118", u"(10)ABC;12", u"(21)A\"B,C",
                                          u"(01)03453120000012", u"(99)"});
            break;
        }
        return c;
    }

    void champ() {
        const std::u16string c = contenu();
        const std::uint32_t forme = t_.entier(20);
        if (forme == 0 && utf16()) {
            texte(u"\uFEFF");
        } else if (forme == 1 && e_ == codage::encodage::utf8) {
            octets += "\xEF\xBB\xBF"; // a U+FEFF that starts a field is data
        } else if (forme == 2) {
            // Bytes that are not text in the encoding: a lone UTF-8 lead or continuation, a lone surrogate.
            if (utf16())
                texte(u"\xD800");
            else
                octets += t_.parmi<std::string>({"\xC3", "\xFF", "\x80", "\xE2\x82", "\xC3\xA9"});
        }
        if (forme >= 14 && forme <= 17) { // quoted, its quotes doubled
            std::u16string double_guillemets;
            for (const char16_t u : c) {
                if (u == u'"')
                    double_guillemets += u'"';
                double_guillemets += u;
            }
            texte(u"\"" + double_guillemets + u"\"");
        } else if (forme == 18) { // quoted badly: a quote in the middle, or never closed
            texte(u"\"" + c + (t_.sur_cent(50) ? u"\"x" : u""));
        } else if (forme == 19) { // quoted, holding line ends and the delimiter
            texte(u"\"" + c + u"\n" + std::u16string(1, delimiteur_) + u"\r\nfin\"");
        } else {
            texte(c);
        }
    }

    void fin_ligne() {
        std::vector<std::u16string> fins = {u"\n", u"\n", u"\n", u"\r\n", u"\r\n", u"\r"};
        if (utf16()) {
            fins.push_back(u"\u2028");
            fins.push_back(u"\u2029");
        }
        texte(t_.parmi(fins));
    }

    void enregistrement(std::uint32_t nb_champs) {
        for (std::uint32_t i = 0; i < nb_champs; ++i) {
            if (i > 0)
                texte(std::u16string(1, delimiteur_));
            champ();
        }
    }

    std::string octets;

  private:
    tirage& t_;
    codage::encodage e_;
    char16_t delimiteur_;
    const symbologie& s_;
};

// One case: its data file and its settings.
QJsonObject tire_cas(tirage& t) {
    const QString codage_choisi = t.parmi(codages_lus);
    codage::encodage e = encodage_de(codage_choisi);
    std::string marque;
    if (t.sur_cent(30)) { // a mark, which wins over the name chosen
        const std::vector<std::pair<std::string, codage::encodage>> marques = {
            {"\xEF\xBB\xBF", codage::encodage::utf8},
            {"\xFF\xFE", codage::encodage::utf16_le},
            {"\xFE\xFF", codage::encodage::utf16_be}};
        const auto& m = t.parmi(marques);
        marque = m.first;
        e = m.second;
    }
    const int delimiteur = t.parmi<int>({0, 9, 59, 59, 44, 44, 124});
    const symbologie& s = t.parmi(symbologies);
    fichier_tire f(t, e, delimiteur == 0 ? u'\0' : static_cast<char16_t>(delimiteur), s);
    f.octets = marque;
    const std::uint32_t colonne = delimiteur == 0 ? 1 : 1 + t.entier(3);
    const std::uint32_t nb_enregistrements = t.entier(12);
    for (std::uint32_t i = 0; i < nb_enregistrements; ++i) {
        if (i > 0)
            f.fin_ligne();
        if (t.sur_cent(10))
            continue; // a blank line
        // Wider than the column asked, or now and then narrower.
        const std::uint32_t plus = t.entier(4);
        const std::uint32_t largeur = delimiteur == 0 ? 1 : t.sur_cent(15) ? colonne - 1 : colonne + plus;
        f.enregistrement(std::max<std::uint32_t>(largeur, 1));
    }
    if (t.sur_cent(3)) { // a record too long for its encoding
        if (!f.octets.empty())
            f.fin_ligne();
        f.texte(std::u16string(10'000 + t.entier(500), u'7'));
    }
    if (t.sur_cent(60))
        f.fin_ligne();
    if (f.utf16() && t.sur_cent(10))
        f.octets += 'Z'; // a lone last byte

    QJsonObject r;
    r.insert("codage", codage_choisi);
    r.insert("delimiteur", delimiteur);
    r.insert("colonne", delimiteur == 0 ? QString() : QString::number(colonne));
    r.insert("ajout", t.sur_cent(60));
    r.insert("controle", t.sur_cent(40));
    r.insert("reel", t.sur_cent(40));
    r.insert("legende", t.sur_cent(40));
    r.insert("numero_codage", s.numero);
    r.insert("nb_car_controle", s.nb_car_controle);
    r.insert("speciale", QString::fromUtf16(s.speciale));
    r.insert("type_mots", static_cast<qint64>(t.sur_cent(50) ? ArrayPartageStream::mot_calcule
                                                             : ArrayPartageStream::mot_simple));
    r.insert("erreur_sur_vierge", t.sur_cent(30));
    r.insert("arret_sur_erreur", t.sur_cent(20));
    QJsonArray reponses;
    for (int i = 0; i < 6; ++i)
        reponses.append(t.sur_cent(85) ? "Poursuivre" : "Annuler");
    r.insert("reponses", reponses);
    r.insert("nb_lignes", t.sur_cent(12) ? static_cast<int>(t.entier(6)) : -1);
    r.insert("sortie_delimiteur", t.parmi<int>({9, 59, 44, 124}));
    r.insert("sortie_codage", t.parmi(codages_ecrits));
    r.insert("sortie_fin", t.parmi(fins_ecrites));
    r.insert("protection", static_cast<int>(t.entier(4)));

    QJsonObject c;
    c.insert("entree", QString::fromLatin1(QByteArray::fromStdString(f.octets).toBase64()));
    c.insert("reglages", r);
    return c;
}

QJsonArray tire_tous_les_cas() {
    tirage t;
    QJsonArray cas;
    for (int i = 0; i < nb_cas; ++i)
        cas.append(tire_cas(t));
    return cas;
}

std::string en_texte(const QJsonValue& valeur) {
    return QJsonDocument(QJsonArray{valeur}).toJson(QJsonDocument::Compact).toStdString();
}

class differentiel_transcription : public ::testing::Test {
  protected:
    // What the job gave for one case, in the fixture's form.
    QJsonObject issue_de(const QJsonObject& c) {
        const QJsonObject r = c["reglages"].toObject();
        const QString entree = dossier.filePath("donnees.csv");
        const QString sortie = dossier.filePath("resultat.csv");
        test::ecrit_octets(entree, QByteArray::fromBase64(c["entree"].toString().toLatin1()));
        QFile::remove(sortie);

        parametres_transcription p;
        p.fichier_entree = entree;
        p.codage_entree = r["codage"].toString();
        p.delimiteur_entree = r["delimiteur"].toInt();
        p.fichier_sortie = sortie;
        p.sortie = {r["sortie_delimiteur"].toInt(), r["sortie_codage"].toString(), r["sortie_fin"].toString(),
                    r["protection"].toInt()};
        p.colonnes =
            *verifie_prepare_saisies(p.delimiteur_entree, r["colonne"].toString(), r["ajout"].toBool(),
                                     {r["controle"].toBool(), r["reel"].toBool(), r["legende"].toBool()},
                                     {true, true, true})
                 .colonnes;
        p.type_mots_symbologie = r["type_mots"].toInt();
        p.erreur_sur_vierge = r["erreur_sur_vierge"].toBool();
        p.arret_sur_erreur = r["arret_sur_erreur"].toBool();
        if (const int n = r["nb_lignes"].toInt(); n >= 0) {
            p.nb_lignes_a_transcrire = n;
            p.quantite_restreinte = true;
        }
        p.transcripteur->init_numero_codage = r["numero_codage"].toInt();
        p.transcripteur->init_nb_car_controle = r["nb_car_controle"].toInt();
        p.transcripteur->chaine_speciale = r["speciale"].toString().toStdU32String();

        conduite.messages.oublie();
        conduite.messages.reponses.clear();
        for (const QJsonValue& reponse : r["reponses"].toArray())
            conduite.messages.reponses.push_back(reponse.toString());
        QJsonObject issue;
        issue.insert("refus", travail.ouvre(std::move(p)));
        if (!issue["refus"].toString().isEmpty())
            return issue;
        issue.insert("fin", conduite.execute(travail));
        QFile resultat(sortie);
        issue.insert("resultat", resultat.open(QIODevice::ReadOnly)
                                     ? QJsonValue(QString::fromLatin1(resultat.readAll().toBase64()))
                                     : QJsonValue());
        issue.insert("encodage_lu", travail.encodage_lu());
        const bilan_transcription& b = travail.bilan();
        issue.insert("comptes", QJsonArray{static_cast<qint64>(b.comptes.nb_lignes),
                                           static_cast<qint64>(b.comptes.nb_correctes), b.comptes.annulation,
                                           static_cast<qint64>(b.comptes.nb_vierges),
                                           static_cast<qint64>(b.comptes.nb_colonnes_insuffisantes),
                                           static_cast<qint64>(b.comptes.nb_erreurs_transcription),
                                           static_cast<qint64>(b.comptes.nb_erreurs_guillemets)});
        issue.insert("erreur", b.erreur);
        issue.insert("sortie_en_place", b.sortie_en_place);
        issue.insert("arret_operateur", b.arret_operateur);
        // Every dialogue, the working time and the temporary folder left out.
        static const QRegularExpression duree(QStringLiteral(u"Opération réalisée en [^\n]*"));
        QJsonArray journal;
        for (QString ligne : conduite.messages.journal)
            journal.append(ligne.replace(dossier.path(), "@DOSSIER@").replace(duree, "@DUREE@"));
        issue.insert("journal", journal);
        return issue;
    }

    QTemporaryDir dossier;
    test::conduite_travail conduite;
    travail_transcription travail{conduite.jauge};
};

TEST_F(differentiel_transcription, chaque_cas_donne_ce_qui_a_ete_enregistre) {
    QFile fichier(test::fixture("differentiel_transcription.json"));
    const bool enregistre = qEnvironmentVariableIsSet("VELDARIX_ENREGISTRE_DIFFERENTIEL");
    QJsonArray cas;
    if (enregistre) {
        cas = tire_tous_les_cas();
    } else {
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        cas = QJsonDocument::fromJson(fichier.readAll()).array();
        fichier.close();
        ASSERT_EQ(cas.size(), nb_cas);
    }
    for (qsizetype i = 0; i < cas.size(); ++i) {
        QJsonObject c = cas[i].toObject();
        const QJsonObject issue = issue_de(c);
        if (enregistre) {
            c.insert("issue", issue);
            cas[i] = c;
            continue;
        }
        SCOPED_TRACE("case " + std::to_string(i));
        const QJsonObject attendue = c["issue"].toObject();
        for (auto it = attendue.begin(); it != attendue.end(); ++it)
            EXPECT_EQ(en_texte(issue[it.key()]), en_texte(it.value())) << it.key().toStdString();
    }
    if (enregistre) {
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(QJsonDocument(cas).toJson(QJsonDocument::Indented));
    }
}

} // namespace
