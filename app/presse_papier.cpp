#include "app/presse_papier.hpp"

#include "app/affichage.hpp"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace veldarix::app {

QString place_dans_presse_papier(const QString& texte, const QString& executable) {
    const QString rapport = QStringLiteral(
        "Veldarix n'a pas pu placer les résultats de la ligne de commande dans le presse-papier");
    if (!affichage_disponible()) {
        return rapport + QStringLiteral("\u00A0: aucun affichage n'est disponible.");
    }
    // The keeper reads the text, then leaves a daemon holding the clipboard and exits with 0 once
    // that daemon owns it.
    QProcess gardien;
    gardien.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gardien.start(QFileInfo(executable).dir().filePath(QString::fromLatin1(nom_garde_presse_papier)), {});
    if (!gardien.waitForStarted(3000)) {
        return rapport + u'.';
    }
    gardien.write(texte.toUtf8());
    gardien.closeWriteChannel();
    if (!gardien.waitForFinished(5000) || gardien.exitStatus() != QProcess::NormalExit ||
        gardien.exitCode() != 0) {
        gardien.kill();
        gardien.waitForFinished(1000);
        return rapport + u'.';
    }
    return {};
}

} // namespace veldarix::app
