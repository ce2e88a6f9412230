// Qt, which draws the barcodes in the program, must take every generated font under its own name and
// measure a glyph string at whole modules.

#include "tables_glyphes.hpp"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace veldarix;

namespace {

TEST(PolicesQt, EveryFontLoadsUnderItsNameWithWholeModuleAdvances) {
    int argc = 1;
    char nom[] = "test_fonts";
    char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    for (const auto& p : tables_glyphes::toutes_les_polices()) {
        SCOPED_TRACE(p.nom.toStdString());
        QFile fichier(tables_glyphes::dossier_polices_generees() + "/" + p.nom + ".ttf");
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        const QByteArray donnees = fichier.readAll();
        const int id = QFontDatabase::addApplicationFontFromData(donnees);
        ASSERT_GE(id, 0);
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{p.nom});
        QFontDatabase::removeApplicationFont(id);

        // At a pixel size of one unit per pixel, advances are exact font units.
        const QRawFont brute(donnees, p.unites_em, QFont::PreferNoHinting);
        ASSERT_TRUE(brute.isValid());
        for (const auto& g : *p.glyphes) {
            const QString car = QString::fromUcs4(&g.car, 1);
            const auto index = brute.glyphIndexesForString(car);
            ASSERT_EQ(index.size(), 1);
            EXPECT_NE(index[0], 0u);
            const auto avances = brute.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics);
            EXPECT_EQ(avances.value(0).x(), qreal(g.modules(p.legende != "N")) * p.module);
        }
    }
}

} // namespace
