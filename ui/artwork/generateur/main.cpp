// Build step: registers the barcode fonts of <fonts> (the generated .ttf files), renders every picture
// of the catalogue at 1x and 2x into <out>/images/ (<nom>.png and <nom>@2x.png), writes the resource
// list <out>/images.qrc, and writes the application icon at the desktop's sizes into
// <out>/icons/hicolor/<n>x<n>/apps/, and as SVG (the same drawing at 64 units) into
// <out>/icons/hicolor/scalable/apps/. A picture is rewritten only when its bytes
// change, so that the resources are not recompiled for nothing.
#include "ui/artwork/dessins/dessin.hpp"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

namespace {

QByteArray png(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

bool ecrit_si_change(const QString& chemin, const QByteArray& octets) {
    QFile ancien(chemin);
    if (ancien.open(QIODevice::ReadOnly) && ancien.readAll() == octets) {
        return true;
    }
    // commit() does not see a flush that failed (a full disk): flushed first, a failure publishes nothing.
    QSaveFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.flush() &&
           fichier.commit();
}

QImage rend(const veldarix::images::dessin& d, int facteur) {
    QImage image(d.taille * facteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.scale(facteur, facteur);
    d.dessine(peintre);
    return image;
}

QByteArray svg_icone() {
    constexpr int cote = 64;
    QByteArray octets;
    QBuffer tampon(&octets);
    QSvgGenerator generateur;
    generateur.setOutputDevice(&tampon);
    generateur.setSize(QSize(cote, cote));
    generateur.setViewBox(QRect(0, 0, cote, cote));
    generateur.setTitle(QStringLiteral("Veldarix"));
    QPainter peintre(&generateur);
    veldarix::images::dessine_icone(peintre, cote);
    peintre.end();
    return octets;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER FONTS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir polices(QString::fromLocal8Bit(argv[2]));
    for (const QString& fichier : polices.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(polices.filePath(fichier)) < 0) {
            std::fprintf(stderr, "could not read the font %s\n", qPrintable(polices.filePath(fichier)));
            return 1;
        }
    }
    const QDir sortie(QString::fromLocal8Bit(argv[1]));
    sortie.mkpath(QStringLiteral("images"));

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/images\">\n";
    bool reussi = true;
    for (const auto& d : veldarix::images::catalogue()) {
        for (int facteur : {1, 2}) {
            const QString fichier = d.nom + (facteur == 1 ? QString() : QStringLiteral("@2x")) + ".png";
            reussi &= ecrit_si_change(sortie.filePath("images/" + fichier), png(rend(d, facteur)));
            qrc += "    <file alias=\"" + fichier.toUtf8() + "\">images/" + fichier.toUtf8() + "</file>\n";
        }
        if (d.nom.startsWith(u"icone_")) {
            const QString taille = d.nom.mid(6);
            const QString dossier = QStringLiteral("icons/hicolor/%1x%1/apps").arg(taille);
            sortie.mkpath(dossier);
            reussi &=
                ecrit_si_change(sortie.filePath(dossier + "/org.veldarix.Veldarix.png"), png(rend(d, 1)));
        }
    }
    sortie.mkpath(QStringLiteral("icons/hicolor/scalable/apps"));
    reussi &= ecrit_si_change(sortie.filePath("icons/hicolor/scalable/apps/org.veldarix.Veldarix.svg"),
                              svg_icone());
    qrc += "  </qresource>\n</RCC>\n";
    reussi &= ecrit_si_change(sortie.filePath("images.qrc"), qrc);
    if (!reussi) {
        std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
