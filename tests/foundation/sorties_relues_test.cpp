// The writers' documents read back by other programs: LibreOffice converts the RTF and HTML
// documents to text and to ODT, and must find the text, the font name and the size; Python's csv
// module must read the CSV fields back as the original texts.
#include "foundation/corps_entier.hpp"
#include "foundation/saveurs_presse_papier.hpp"
#include "foundation/sortie_csv.hpp"
#include "foundation/sortie_html.hpp"
#include "foundation/sortie_rtf.hpp"
#include "tests/support/libreoffice_isole.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace veldarix;
using veldarix::presse_papier::donnees_texte;
using veldarix::presse_papier::saveur;

namespace {

const QString police = QStringLiteral("C39T36N");
const QString taille = QStringLiteral("36pt"); // corps_entier(35.5)

struct ligne_attendue {
    QString texte;
    bool erreur = false;
};

// A column with font changes both ways, an empty cell and the characters that need escaping.
const std::vector<ligne_attendue> colonne_attendue = {
    {QStringLiteral("*A{B}\\C*")},           {QString::fromUtf16(u"Caractère « invalide » & <autre>"), true},
    {QStringLiteral("Erreur 2"), true},      {QString()},
    {QString::fromUtf16(u"é€—Ω\U0001F600")},
};

struct document_a_relire {
    QString nom; // file name, whose extension tells LibreOffice the format
    QString contenu;
    std::vector<ligne_attendue> lignes; // one per paragraph or cell, line breaks splitting them
};

// paragraphes_vides_lus: whether readers keep an empty paragraph of the format as a line; HTML
// readers draw an empty <p> with no height, and LibreOffice drops it.
template <class ecrivain>
std::vector<document_a_relire> documents(const QString& extension, bool paragraphes_vides_lus) {
    const std::int64_t corps = corps_entier(35.5);
    const QString un_resultat = QString::fromUtf16(u"*A{B}\\C* <&>\né€—Ω\U0001F600");
    const std::vector<ligne_attendue> lignes_un_resultat = {{QStringLiteral("*A{B}\\C* <&>")},
                                                            {QString::fromUtf16(u"é€—Ω\U0001F600")}};
    ecrivain paragraphes(police, corps);
    ecrivain tableau(police, corps);
    for (const ligne_attendue& ligne : colonne_attendue) {
        paragraphes.ajoute_ligne_transcrire_colonne_paragraphes(ligne.texte, ligne.erreur);
        tableau.ajoute_ligne_transcrire_colonne_tableau(ligne.texte, ligne.erreur);
    }
    std::vector<ligne_attendue> paragraphes_lus;
    std::copy_if(
        colonne_attendue.begin(), colonne_attendue.end(), std::back_inserter(paragraphes_lus),
        [&](const ligne_attendue& ligne) { return paragraphes_vides_lus || !ligne.texte.isEmpty(); });
    return {
        {extension + "_traitement_de_texte." + extension,
         ecrivain(police, corps).creer_un_traitement_de_texte(un_resultat), lignes_un_resultat},
        {extension + "_tableur." + extension, ecrivain(police, corps).creer_un_tableur(un_resultat),
         lignes_un_resultat},
        {extension + "_colonne_paragraphes." + extension, paragraphes.resultat_colonne(), paragraphes_lus},
        {extension + "_colonne_tableau." + extension, tableau.resultat_colonne(), colonne_attendue},
    };
}

void ecrit(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly)) << chemin.toStdString();
    fichier.write(octets);
}

// LibreOffice converting into the folder named after the format, with a throw-away profile of its own
// so that several runs may go side by side.
veldarix::essais::conversion_libreoffice conversion(const QTemporaryDir& dossier, const QString& filtre,
                                                    const QStringList& fichiers) {
    const QString format = filtre.section(u':', 0, 0);
    return {.profil = dossier.filePath("profil_" + format),
            .filtre = filtre,
            .sortie = dossier.filePath(format),
            .fichiers = fichiers,
            .environnement = veldarix::essais::environnement_libreoffice(dossier)};
}

QJsonObject lit_avec_python(const QString& mode, const QStringList& fichiers) {
    QProcess python;
    python.start("/usr/bin/python3", QStringList{LECTEUR_DOCUMENTS, mode} + fichiers);
    EXPECT_TRUE(python.waitForFinished(60'000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QString texte_converti(const QString& chemin) {
    QFile fichier(chemin);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << chemin.toStdString();
    QString texte = QString::fromUtf8(fichier.readAll());
    if (texte.startsWith(QChar(0xFEFF))) {
        texte.remove(0, 1);
    }
    return texte;
}

// The lines as UTF-8, without the empty lines at the end (LibreOffice adds one after a table).
std::vector<std::string> sans_lignes_vides_finales(const QStringList& lignes) {
    std::vector<std::string> utf8;
    for (const QString& ligne : lignes) {
        utf8.push_back(ligne.toStdString());
    }
    while (!utf8.empty() && utf8.back().empty()) {
        utf8.pop_back();
    }
    return utf8;
}

TEST(sorties_relues, rtf_et_html_par_libreoffice) {
    ASSERT_FALSE(QStandardPaths::findExecutable("soffice").isEmpty())
        << "soffice, which reads the RTF and HTML documents back, is missing: its package, "
           "libreoffice-writer-nogui, is in deps.txt (./test.sh installs it)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    std::vector<document_a_relire> tous = documents<sortie_rtf>("rtf", true);
    for (document_a_relire& d : documents<sortie_html>("html", false)) {
        tous.push_back(std::move(d));
    }
    QStringList fichiers;
    for (const document_a_relire& d : tous) {
        fichiers << dossier.filePath(d.nom);
        const saveur s = d.nom.endsWith(".rtf") ? saveur::rtf : saveur::html;
        ASSERT_NO_FATAL_FAILURE(ecrit(fichiers.last(), donnees_texte(s, d.contenu)));
    }

    // One run per target format, both at once: LibreOffice's start-up is most of the time.
    veldarix::essais::conversion_en_cours texte(conversion(dossier, "txt:Text (encoded):UTF8", fichiers));
    veldarix::essais::conversion_en_cours odt(conversion(dossier, "odt", fichiers));
    ASSERT_TRUE(texte.attend());
    ASSERT_TRUE(odt.attend());

    QStringList fichiers_odt;
    for (const document_a_relire& d : tous) {
        fichiers_odt << dossier.filePath("odt/" + d.nom.section(u'.', 0, 0) + ".odt");
    }
    const QJsonObject paragraphes_odt = lit_avec_python("odt", fichiers_odt);

    for (std::size_t i = 0; i < tous.size(); ++i) {
        const document_a_relire& d = tous[i];
        SCOPED_TRACE(d.nom.toStdString());
        // Each line with the font and size of its text: "text | font size".
        QStringList textes;
        QStringList lignes_et_polices;
        for (const ligne_attendue& ligne : d.lignes) {
            textes << ligne.texte;
            lignes_et_polices << ligne.texte + (ligne.texte.isEmpty() ? QString()
                                                : ligne.erreur        ? QStringLiteral(" | Arial 11pt")
                                                                      : " | " + police + ' ' + taille);
        }
        const QString base = d.nom.section(u'.', 0, 0);
        EXPECT_EQ(
            sans_lignes_vides_finales(texte_converti(dossier.filePath("txt/" + base + ".txt")).split(u'\n')),
            sans_lignes_vides_finales(textes));

        // The ODT's paragraphs, split at their line breaks.
        QStringList lues;
        for (const QJsonValue& paragraphe :
             paragraphes_odt[fichiers_odt[static_cast<qsizetype>(i)]].toArray()) {
            QStringList polices;
            for (const QJsonValue& police_et_taille : paragraphe["polices"].toArray()) {
                polices << police_et_taille[0].toString() + ' ' + police_et_taille[1].toString();
            }
            for (const QString& ligne : paragraphe["texte"].toString().split(u'\n')) {
                lues << ligne + (polices.isEmpty() ? QString() : " | " + polices.join(", "));
            }
        }
        EXPECT_EQ(sans_lignes_vides_finales(lues), sans_lignes_vides_finales(lignes_et_polices));
    }
}

std::string json(const QJsonValue& valeur) {
    return QJsonDocument(valeur.toArray()).toJson(QJsonDocument::Compact).toStdString();
}

TEST(sorties_relues, csv_par_python) {
    const QStringList textes = {"*ABC*",
                                "a,b",
                                "a;b",
                                "a\"b",
                                "\"",
                                "a\nb",
                                "a\rb",
                                "a\r\nb",
                                "a\tb\x1D",
                                "",
                                QString::fromUtf16(u"é€\U0001F600")};
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QStringList fichiers;
    sortie_csv ecrivain_colonne;
    for (qsizetype i = 0; i < textes.size(); ++i) {
        fichiers << dossier.filePath(QString("champ_%1.csv").arg(i));
        ASSERT_NO_FATAL_FAILURE(
            ecrit(fichiers.last(), donnees_texte(saveur::texte, sortie_csv().creer_un_tableur(textes[i]))));
        ecrivain_colonne.ajoute_ligne_transcrire_colonne_texte(textes[i]);
    }
    fichiers << dossier.filePath("colonne.csv");
    ASSERT_NO_FATAL_FAILURE(
        ecrit(fichiers.last(), donnees_texte(saveur::texte, ecrivain_colonne.resultat_colonne())));

    const QJsonObject lues = lit_avec_python("csv", fichiers);
    // A reader gives no field for an empty line.
    const auto rangee = [](const QString& texte) {
        return texte.isEmpty() ? QJsonArray() : QJsonArray{texte};
    };
    QJsonArray rangees_colonne;
    for (qsizetype i = 0; i < textes.size(); ++i) {
        SCOPED_TRACE(textes[i].toStdString());
        rangees_colonne.append(rangee(textes[i]));
        const QJsonArray attendu = textes[i].isEmpty() ? QJsonArray() : QJsonArray{rangee(textes[i])};
        for (const char* delimiteur : {",", ";"}) {
            EXPECT_EQ(json(lues[fichiers[i]][delimiteur]), json(attendu)) << delimiteur;
        }
    }
    for (const char* delimiteur : {",", ";"}) {
        EXPECT_EQ(json(lues[fichiers.last()][delimiteur]), json(rangees_colonne)) << delimiteur;
    }
}

} // namespace
