/*
 * Links the server's folder functions to the desktop and to the alert window. Both public actions
 * first obtain a text (the report of problems, or the path list), then show it through w_alerte.
 */
#include "ui/server/dossiers_operateur.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/site_web.hpp"
#include "server/dossiers_serveur.hpp"
#include "ui/common/w_alerte.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace veldarix::serveur {

void ouvre_dossier(const QString& dossier) {
    // fromLocalFile escapes the path, so a "#" or "%" in a folder name is not read as address
    // syntax.
    bibliotheque::ouvre_adresse(QUrl::fromLocalFile(dossier));
}

void serveur_ouvre_dossiers() {
    // The report is kept until the end: a problem with one folder does not prevent the main one
    // from opening.
    const QString rapport = serveur_verifie_cree_dossiers();
    if (const QString dossier = serveur_fi_dossier(mode_localisation::operateur); !dossier.isEmpty()) {
        ouvre_dossier(dossier);
    }
    // Results and Instructions are located again, so a folder removed meanwhile comes back.
    serveur_fi_dossier_resultats(mode_localisation::operateur);
    serveur_fi_dossier_instructions(mode_localisation::operateur);
    if (!rapport.isEmpty()) {
        w_alerte::instance().message(texte_attention_dossiers + bibliotheque::eol(1) + rapport);
    }
}

void serveur_fi_paths_transmet(const QString& dossier) {
    const QString liste = serveur_fi_paths_liste(dossier);
    const QString reponse = w_alerte::instance().proposition_multi_boutons_long(
        liste, QStringLiteral("OK"), QStringLiteral("Transférer dans le presse-papier"), QString());
    if (reponse == u"OK") {
        return;
    }
    QGuiApplication::clipboard()->setText(liste);
    w_alerte::instance().message(
        QStringLiteral("L'information a été transférée dans le presse-papier\u00A0!"));
}

} // namespace veldarix::serveur
