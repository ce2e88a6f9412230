#include "ui/fonts/hote_polices_qt.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QUrl>

namespace veldarix {

void hote_polices_qt::ajoute_police_application(const QString& fichier) {
    if (identifiants_.contains(fichier))
        return;
    const int id = QFontDatabase::addApplicationFont(fichier);
    if (id >= 0)
        identifiants_.insert(fichier, id);
}

void hote_polices_qt::retire_police_application(const QString& fichier) {
    if (const auto it = identifiants_.constFind(fichier); it != identifiants_.cend()) {
        QFontDatabase::removeApplicationFont(*it);
        identifiants_.erase(it);
    }
}

QString hote_polices_qt::choisit_dossier_enregistrement(const QString& invite, const QString& bouton) {
    QFileDialog dialogue(nullptr, QStringLiteral("Veldarix"),
                         dossier_courant_.isEmpty() ? QDir::homePath() : dossier_courant_);
    dialogue.setFileMode(QFileDialog::Directory);
    dialogue.setOption(QFileDialog::ShowDirsOnly);
    dialogue.setLabelText(QFileDialog::LookIn, invite);
    if (!bouton.isEmpty())
        dialogue.setLabelText(QFileDialog::Accept, bouton);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    const QString dossier = dialogue.selectedFiles().first();
    if (!QFileInfo(dossier).isWritable()) {
        if (auto* a = polices_fonctions::alertes())
            a->message(
                QStringLiteral(u"Erreur !\n\nLe répertoire choisi est protégé en écriture, il ne sera pas "
                               u"possible d'y enregistrer un fichier !\n\nL'opération est annulée !"),
                QString(), 0);
        return {};
    }
    dossier_courant_ = dossier;
    return dossier;
}

void hote_polices_qt::ouvre_dossier(const QString& dossier) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(dossier));
}

} // namespace veldarix
