#pragma once
// What the widgets give the font engine on their own: the application's font database and the folder
// dialog. The main window derives from it for the broadcast, the manual font pane and the current
// font.

#include "fonts/hote_polices.hpp"

#include <QHash>

namespace veldarix {

class hote_polices_qt : public polices_fonctions::interface_hote_polices {
  public:
    // Qt reads the system fonts once: a font installed while it runs is added to its own database.
    void ajoute_police_application(const QString& fichier) override;
    void retire_police_application(const QString& fichier) override;
    QString choisit_dossier_enregistrement(const QString& invite, const QString& bouton) override;

  private:
    QHash<QString, int> identifiants_; // file -> id in the application's font database
};

} // namespace veldarix
