/*
 * Serves the embedded pictures and keeps each one in memory once decoded. The functions that reach
 * the resources register them first, and image() holds one table per density, shared without a
 * lock.
 */
#include "ui/artwork/images.hpp"

#include <QDir>
#include <QHash>

#include <mutex>

static void initialise_ressources() {
    // The resources live in a static library: they are registered explicitly, once.
    static std::once_flag fait;
    std::call_once(fait, [] { Q_INIT_RESOURCE(veldarix_images); });
}

namespace veldarix::images {

QImage image(const QString& nom, qreal ratio) {
    initialise_ressources();
    const bool double_densite = ratio > 1;
    static QHash<QString, QImage> lues[2];
    QHash<QString, QImage>& cache = lues[double_densite ? 1 : 0];
    if (const auto trouvee = cache.constFind(nom); trouvee != cache.constEnd()) {
        return *trouvee;
    }
    QImage lue(QStringLiteral(":/images/") + nom +
               (double_densite ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    if (lue.isNull()) {
        return lue; // nothing cached: the next request reads again
    }
    // A ratio of 1.25 already takes the @2x file, and the picture is then marked 2, not 1.25: the
    // mark describes the file's pixels, not the screen's.
    lue.setDevicePixelRatio(double_densite ? 2 : 1);
    cache.insert(nom, lue);
    return lue;
}

QStringList noms() {
    initialise_ressources();
    QStringList tous;
    for (const QString& fichier : QDir(QStringLiteral(":/images")).entryList()) {
        if (!fichier.contains(u'@')) {
            // Takes off the four characters of ".png"; names with @ are the 2x twins.
            tous << fichier.chopped(4);
        }
    }
    return tous;
}

QIcon icone_application() {
    initialise_ressources();
    QIcon icone;
    for (int cote : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icone.addFile(QStringLiteral(":/images/icone_%1.png").arg(cote), QSize(cote, cote));
    }
    return icone;
}

} // namespace veldarix::images
