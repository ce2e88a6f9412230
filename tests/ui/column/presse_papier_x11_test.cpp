// The column pane on a real X display (run under xvfb-run), with other programs: a column offered on
// the clipboard the way LibreOffice Calc copies it (a cell with line ends, one with quotes, a blank
// one) is imported, transcribed and exported in every format and protection; another program reads
// each export back with its marker, and LibreOffice reads the RTF and HTML exports with the barcode
// font and its size kept.
#include "outils_colonne.hpp"

#include "tests/support/libreoffice_isole.hpp"
#include "ui/column/actions_colonne.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>

using namespace veldarix;
using namespace veldarix::test;
using namespace veldarix::colonne;

namespace {

const QString outil = QStringLiteral(OUTIL_PRESSE_PAPIER_CALC);

// Waits for a program of the test with this process's event loop turning: while the pane owns the
// clipboard, it is this loop that answers the other program.
bool attend_programme(QProcess& programme) {
    return QTest::qWaitFor([&] { return programme.state() == QProcess::NotRunning; }, 120'000);
}

// Every MIME type the clipboard offers to another program, with its bytes.
std::map<QString, QByteArray> lu_par_un_autre_programme() {
    QProcess lecteur;
    lecteur.start(outil, {QStringLiteral("lit")});
    EXPECT_TRUE(attend_programme(lecteur));
    std::map<QString, QByteArray> saveurs;
    for (const QByteArray& ligne : lecteur.readAllStandardOutput().split('\n')) {
        if (const qsizetype espace = ligne.indexOf(' '); espace > 0)
            saveurs[QString::fromUtf8(ligne.left(espace))] = QByteArray::fromBase64(ligne.mid(espace + 1));
    }
    return saveurs;
}

// A row protected as a spreadsheet reads it back: between quotes, its quotes doubled, a blank row a
// space.
QString protegee(const QString& ligne) {
    return ligne.isEmpty() ? QStringLiteral("\" \"") : u'"' + QString(ligne).replace(u'"', "\"\"") + u'"';
}

QJsonObject lu_par_libreoffice(const QTemporaryDir& dossier, const QStringList& fichiers) {
    EXPECT_TRUE(essais::convertit({.profil = dossier.filePath("profil"),
                                   .filtre = "odt",
                                   .sortie = dossier.filePath("odt"),
                                   .fichiers = fichiers,
                                   .environnement = essais::environnement_libreoffice(dossier)}));
    QStringList odt;
    for (const QString& fichier : fichiers)
        odt << dossier.filePath("odt/" + QFileInfo(fichier).completeBaseName() + ".odt");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{LECTEUR_DOCUMENTS, "odt"} + odt);
    EXPECT_TRUE(python.waitForFinished(60'000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject lus = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QJsonObject par_nom;
    for (qsizetype i = 0; i < fichiers.size(); ++i)
        par_nom[QFileInfo(fichiers[i]).fileName()] = lus[odt[i]];
    return par_nom;
}

} // namespace

TEST(PressePapierX11, ColonneDuTableurEtSesExports) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    const QStringList cellules = {"CODE 1", "LIGNE 1\nLIGNE 2", "DIT \"OUI\"", "", "CODE-5", "erreur"};

    // The spreadsheet, another program, holds the clipboard until the pane's export takes it.
    QProcess tableur;
    tableur.start(outil, QStringList{"offre"} + cellules);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tableur.canReadLine(); }, 20'000));
    ASSERT_EQ(tableur.readLine(), "pris\n");
    ASSERT_TRUE(f.chaine_complete());
    EXPECT_TRUE(attend_programme(tableur)) << "the spreadsheet has lost the clipboard to the export";

    const donnees_colonne d = f.donnees();
    std::vector<QString> a_coder(cellules.begin(), cellules.end());
    a_coder[1] = "LIGNE 1\rLIGNE 2";
    EXPECT_EQ(d.tableau_a_coder, a_coder) << "the quoted cells lose their quotes; a line end is a CR";
    ASSERT_EQ(d.tableau_a_imprimer.size(), 6u);
    EXPECT_EQ(d.tableau_indices_erreurs, (std::vector<std::int64_t>{1, 2, 5}));
    EXPECT_EQ(d.tableau_a_imprimer[0], "<*CODE_1*>");

    QStringList pures;
    QStringList protegees;
    for (const QString& ligne : d.tableau_a_imprimer) {
        pures << ligne;
        protegees << protegee(ligne);
    }
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QStringList documents;
    struct cas_export {
        const char* format;
        const char* protection;
        const char* type_mime;
        QString attendu; // the text, or the document's file name
    };
    const cas_export cas[] = {
        {"format texte", "protégé", "text/plain", protegees.join(u'\n')},
        {"format texte", "pur", "text/plain", pures.join(u'\n')},
        {"RTF paragraphes", "pur", "text/rtf", "paragraphes.rtf"},
        {"RTF tableau", "pur", "text/rtf", "tableau.rtf"},
        {"HTML paragraphes", "pur", "text/html", "paragraphes.html"},
        {"HTML tableau", "pur", "text/html", "tableau.html"},
    };
    for (const cas_export& c : cas) {
        SCOPED_TRACE(std::string(c.format) + ", " + c.protection);
        // The pane exports again at once: the clipboard still holds its export.
        v.popup_protection_texte()->setCurrentText(QString::fromUtf8(c.protection));
        v.popup_format()->setCurrentText(QString::fromUtf8(c.format));
        ASSERT_TRUE(f.attend_fin());
        const std::map<QString, QByteArray> lu = lu_par_un_autre_programme();
        EXPECT_EQ(lu.count("application/x-veldarix"), 1u);
        EXPECT_EQ(QString::fromUtf8(lu.at("application/x-veldarix")), QString::fromUtf8(c.format));
        ASSERT_EQ(lu.count(c.type_mime), 1u);
        if (QByteArray(c.type_mime) == "text/plain") {
            EXPECT_EQ(QString::fromUtf8(lu.at("text/plain")), c.attendu);
            continue;
        }
        EXPECT_EQ(lu.count("text/plain"), 0u) << "a graphic format carries no plain text";
        QFile fichier(dossier.filePath(c.attendu));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(lu.at(c.type_mime));
        documents << fichier.fileName();
    }

    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        << "soffice is missing: its package, libreoffice-writer-nogui, is in deps.txt, which ./test.sh "
           "installs";
    const QJsonObject lus = lu_par_libreoffice(dossier, documents);
    for (const QString& document : documents) {
        SCOPED_TRACE(document.toStdString());
        // Every row transcribed without error, in the barcode font at the body size.
        QStringList vues;
        for (const QJsonValue& paragraphe : lus[QFileInfo(document).fileName()].toArray()) {
            const QString texte = paragraphe[QStringLiteral("texte")].toString();
            if (d.tableau_a_imprimer[0] == texte || d.tableau_a_imprimer[4] == texte)
                vues << texte + " | " + paragraphe[QStringLiteral("polices")].toArray()[0][0].toString() +
                            ' ' + paragraphe[QStringLiteral("polices")].toArray()[0][1].toString();
        }
        EXPECT_EQ(vues, (QStringList{d.tableau_a_imprimer[0] + " | C39T36N 36pt",
                                     d.tableau_a_imprimer[4] + " | C39T36N 36pt"}));
    }
}
