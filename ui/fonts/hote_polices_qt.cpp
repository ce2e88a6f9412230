/*
 * Keeps added font files in Qt's application database, each under the id needed to remove it, and
 * opens the dialog that chooses a folder for saving.
 */
#include "ui/fonts/hote_polices_qt.hpp"

#include "foundation/widgets/dialogues_fichiers.hpp"

#include <QFontDatabase>

namespace veldarix {

void hote_polices_qt::ajoute_police_application(const QString& fichier) {
    if (identifiants_.contains(fichier))
        return;
    const int id = QFontDatabase::addApplicationFont(fichier);
    // addApplicationFont returns -1 on failure; nothing is recorded then, so a later call tries
    // the file again.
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
    // The refusal of a write-protected folder is the dialog's own default message.
    return bibliotheque::get_save_folder(nullptr, QStringLiteral("courant"), bouton, invite, QString());
}

} // namespace veldarix
