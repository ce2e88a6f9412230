// A barcode copied from the pane and pasted into a word processor prints and scans: the clipboard's
// RTF and HTML bytes, as LibreOffice Writer reads them (converted to flat ODT documents), set the
// font string in the barcode font at the body that the prescription line names; those documents,
// printed to PDF with the font at hand and rasterised at a printer's resolution, read back as the
// datum. The same again with the bytes that another program reads from a real X clipboard.
#include "outils_volet.hpp"

#include "decodage.hpp"
#include "lecture_autre_processus.hpp"
#include "tables_glyphes.hpp"

#include "tests/support/libreoffice_isole.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>

namespace essais_creer_un {
namespace {

using namespace veldarix;

const QString datum = QStringLiteral("VELDARIX");

// The documents as a word processor receives them.
struct copie_collee {
    QByteArray rtf;
    QByteArray html;
};

// Runs a program to its end; its messages go with a failure.
::testing::AssertionResult
lance(const QString& programme, const QStringList& arguments,
      const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment()) {
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.start(programme, arguments);
    if (processus.waitForFinished(300'000) && processus.exitStatus() == QProcess::NormalExit &&
        processus.exitCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << programme.toStdString() << ": " << processus.readAll().toStdString();
}

// LibreOffice Writer with a throw-away profile, seeing DejaVu and the barcode font only.
class writer {
  public:
    writer(const QTemporaryDir& dossier, const QString& police) : dossier_(dossier) {
        QDir().mkpath(dossier.filePath("polices"));
        QFile::copy(tables_glyphes::dossier_polices_generees() + "/" + police + ".ttf",
                    dossier.filePath("polices/" + police + ".ttf"));
        QFile conf(dossier.filePath("fonts.conf"));
        if (conf.open(QIODevice::WriteOnly))
            conf.write(
                ("<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><dir>" +
                 dossier.filePath("polices") + "</dir><cachedir>" + dossier.filePath("cache") +
                 "</cachedir></fontconfig>\n")
                    .toUtf8());
        environnement_.insert("FONTCONFIG_FILE", conf.fileName());
    }
    // Converts the files into the folder "sortie" in one start: "fodt:OpenDocument Text Flat XML", "pdf"…
    ::testing::AssertionResult convertit(const QString& filtre, const QStringList& fichiers) const {
        return essais::convertit({.profil = dossier_.filePath("profil"),
                                  .filtre = filtre,
                                  .sortie = dossier_.filePath("sortie"),
                                  .fichiers = fichiers,
                                  .environnement = environnement_});
    }

  private:
    const QTemporaryDir& dossier_;
    QProcessEnvironment environnement_ = essais::environnement_libreoffice(dossier_);
};

QString lit(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

// The first page printed at 300 dots per inch, grey, read back by zxing-cpp.
lecture lit_code_barres(const QString& pdf, ZXing::BarcodeFormat format) {
    const QString base = QFileInfo(pdf).path() + "/" + QFileInfo(pdf).completeBaseName();
    EXPECT_TRUE(lance(QStandardPaths::findExecutable("pdftoppm"),
                      {"-r", "300", "-gray", "-singlefile", "-f", "1", pdf, base}));
    const QImage page = QImage(base + ".pgm").convertToFormat(QImage::Format_Grayscale8);
    EXPECT_FALSE(page.isNull()) << base.toStdString();
    image_grise image;
    image.largeur = page.width();
    image.hauteur = page.height();
    image.pixels.resize(static_cast<std::size_t>(image.largeur) * image.hauteur);
    for (int y = 0; y < image.hauteur; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * image.largeur, page.constScanLine(y),
                    image.largeur);
    return decode(image, format);
}

class CopieVersWriter : public VoletCreerUn {
  protected:
    void SetUp() override {
        VoletCreerUn::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable("soffice").isEmpty())
            << "soffice not found: libreoffice-writer-nogui (deps.txt) reads the copies";
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
            << "pdftoppm not found: poppler-utils (deps.txt) prints the documents";
    }
    // Code 39 with its font active and shown, the datum coded and copied from the output window.
    void copie() {
        csp_creer_un& v = volet();
        choisit_codage(3);
        active_police(v.tf_police());
        f->w.maj_depuis(mot_maj::police);
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
        tape(datum);
        clic_coder();
        ASSERT_TRUE(dessin_code_barres::cb_selectionne);
        f->w.activateWindow();
        ASSERT_TRUE(v.EditCopy_Action());
        ASSERT_TRUE(
            v.label_prescriptions->text().contains(v.tf_police() + " en corps " + v.tf_corps->text()));
    }
    // Writer reads both documents in the font at the body prescribed, and prints them as barcodes that
    // scan as the datum.
    void verifie_dans_writer(const copie_collee& collee) {
        const QString police = volet().tf_police();
        const QString corps = volet().tf_corps->text();
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const writer lo(dossier, police);
        const std::pair<QString, QByteArray> documents[] = {{"copie_rtf", collee.rtf},
                                                            {"copie_html", collee.html}};
        QStringList colles;
        QStringList lus;
        for (const auto& [nom, octets] : documents) {
            ASSERT_FALSE(octets.isEmpty()) << nom.toStdString();
            QFile fichier(dossier.filePath(nom + (nom.endsWith("rtf") ? ".rtf" : ".html")));
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(octets);
            colles << fichier.fileName();
            lus << dossier.filePath("sortie/" + nom + ".fodt");
        }
        ASSERT_TRUE(lo.convertit("fodt:OpenDocument Text Flat XML", colles));
        ASSERT_TRUE(lo.convertit("pdf", lus));
        for (const auto& [nom, octets] : documents) {
            SCOPED_TRACE(nom.toStdString());
            const QString fodt = lit(dossier.filePath("sortie/" + nom + ".fodt"));
            ASSERT_FALSE(fodt.isEmpty());
            EXPECT_TRUE(fodt.contains(police)) << "the barcode font";
            EXPECT_TRUE(fodt.contains("fo:font-size=\"" + corps + "pt\"")) << "the prescribed body";
            EXPECT_TRUE(fodt.contains(dessin_code_barres::chaine_cb_a_dessiner.toHtmlEscaped()));
            const lecture l =
                lit_code_barres(dossier.filePath("sortie/" + nom + ".pdf"), ZXing::BarcodeFormat::Code39);
            EXPECT_TRUE(l.valide) << "the printed page scans";
            EXPECT_EQ(l.texte, datum.toStdString());
        }
    }
};

TEST_F(CopieVersWriter, ACopyPrintsFromWriterInTheFontAtThePrescribedBody) {
    ASSERT_NO_FATAL_FAILURE(copie());
    const QMimeData* copiee = QApplication::clipboard()->mimeData();
    ASSERT_NE(copiee, nullptr);
    verifie_dans_writer({copiee->data("text/rtf"), copiee->html().toUtf8()});
}

// Under an X server, with the clipboard reader of the output tests.
class CopieVersWriterX11 : public CopieVersWriter {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            qEnvironmentVariableIsEmpty("VELDARIX_LECTEUR_PRESSE_PAPIER"))
            GTEST_SKIP() << "needs an X server and the clipboard reader (run under xvfb-run)";
        CopieVersWriter::SetUp();
    }
};

TEST_F(CopieVersWriterX11, WhatAnotherProgramPastesPrintsFromWriter) {
    ASSERT_NO_FATAL_FAILURE(copie());
    const std::map<QString, QByteArray> lu = test::lit_depuis_un_autre_processus();
    ASSERT_TRUE(lu.count("text/rtf") && lu.count("text/html"));
    verifie_dans_writer({lu.at("text/rtf"), lu.at("text/html")});
}

} // namespace
} // namespace essais_creer_un
