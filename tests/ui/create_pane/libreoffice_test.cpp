// A barcode copied from the pane reaches a word processor in its barcode font at the prescribed body:
// the clipboard's RTF and HTML bytes, as LibreOffice Writer reads them (converted to a flat ODT
// document), set the font string in the font and at the size that the prescription line names.
#include "outils_volet.hpp"

#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace essais_creer_un {
namespace {

using namespace veldarix;

// LibreOffice with a throw-away profile converts the files to flat ODT documents, in one start.
bool converti_en_fodt(const QString& soffice, const QTemporaryDir& dossier, const QStringList& fichiers) {
    QProcess processus;
    processus.start(
        soffice,
        QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(dossier.filePath("profil")).toString(),
                    "--headless", "--norestore", "--convert-to", "fodt:OpenDocument Text Flat XML",
                    "--outdir", dossier.filePath("sortie")} +
            fichiers);
    return processus.waitForFinished(300'000) && processus.exitCode() == 0;
}

QString lit_fodt(const QTemporaryDir& dossier, const QString& base) {
    QFile fodt(dossier.filePath("sortie/" + base + ".fodt"));
    return fodt.open(QIODevice::ReadOnly) ? QString::fromUtf8(fodt.readAll()) : QString();
}

TEST_F(VoletCreerUn, ACopyArrivesInWriterInTheFontAtThePrescribedBody) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice not found: libreoffice-writer-nogui (deps.txt) reads the copies";
    csp_creer_un& v = volet();
    choisit_codage(3);
    active_police(v.tf_police());
    f->w.maj_depuis(mot_maj::police);
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    tape("VELDARIX");
    clic_coder();
    ASSERT_TRUE(dessin_code_barres::cb_selectionne);
    f->w.activateWindow();
    ASSERT_TRUE(v.EditCopy_Action());
    const QMimeData* copie = QApplication::clipboard()->mimeData();
    ASSERT_NE(copie, nullptr);
    const QString police = v.tf_police();
    const QString corps = v.tf_corps->text();
    ASSERT_TRUE(v.label_prescriptions->text().contains(police + " en corps " + corps));

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::pair<QString, QByteArray> documents[] = {{"copie_rtf.rtf", copie->data("text/rtf")},
                                                        {"copie_html.html", copie->html().toUtf8()}};
    QStringList fichiers;
    for (const auto& [nom, octets] : documents) {
        ASSERT_FALSE(octets.isEmpty()) << nom.toStdString();
        QFile fichier(dossier.filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
        fichiers << fichier.fileName();
    }
    ASSERT_TRUE(converti_en_fodt(soffice, dossier, fichiers));
    for (const auto& [nom, octets] : documents) {
        const QString fodt = lit_fodt(dossier, QFileInfo(nom).completeBaseName());
        ASSERT_FALSE(fodt.isEmpty()) << nom.toStdString();
        EXPECT_TRUE(fodt.contains(police)) << nom.toStdString() << ": the barcode font";
        EXPECT_TRUE(fodt.contains("fo:font-size=\"" + corps + "pt\""))
            << nom.toStdString() << ": the prescribed body";
        EXPECT_TRUE(fodt.contains(dessin_code_barres::chaine_cb_a_dessiner.toHtmlEscaped()))
            << nom.toStdString();
    }
}

} // namespace
} // namespace essais_creer_un
