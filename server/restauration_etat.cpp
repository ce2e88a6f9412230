/*
 * Builds the question put to the operator before a state file is restored, and imports the file if
 * the answer is OK. The wording depends on the file's extension, on whether a window is in front
 * and on the execution mode.
 */
#include "server/restauration_etat.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "server/evenements_serveur.hpp"
#include "server/operations_fichiers.hpp"

#include <QFileInfo>

namespace veldarix::serveur {

QString question_restauration_etat(const QString& fichier, bool fenetre_au_premier_plan) {
    // Left empty when a window is in front, so the final return can prepend it unconditionally.
    const QString etat_lancement =
        fenetre_au_premier_plan
            ? QString()
            : QStringLiteral("Veldarix") +
                  QString::fromUtf8(evenements().cadre() == cadre_execution::interface_complete
                                        ? " est actuellement en exécution masquée."
                                        : " est actuellement lancé en mode serveur seul.") +
                  bibliotheque::eol(2);
    // Only the part after the last dot counts, in any case: "a.b.VELDARIX" is native. Other files
    // get the more cautious wording, which names the file and offers to try.
    const bool natif =
        QFileInfo(fichier).suffix().compare(QStringLiteral("veldarix"), Qt::CaseInsensitive) == 0;
    if (natif) {
        return fenetre_au_premier_plan
                   ? QString::fromUtf8("Voulez-vous restaurer un état de Veldarix préalablement enregistré ?")
                   : etat_lancement +
                         QString::fromUtf8(
                             "Voulez-vous restaurer un de ses états préalablement enregistré\u00A0?");
    }
    return etat_lancement + QString::fromUtf8("Le fichier «\u00A0") + nom_affichable(fichier) +
           QString::fromUtf8("\u00A0» semble mémoriser un état de Veldarix préalablement enregistré.\n\n"
                             "Voulez-vous tenter de restaurer cet état ?");
}

void serveur_execute_fi_etat_avec_confirmation(const QString& fichier, bool fenetre_au_premier_plan,
                                               veldarix::interface_messages& messages) {
    // The call's result decides alone: on a refusal nothing is imported and the running state
    // stays untouched.
    if (messages.proposition_ok_annuler(question_restauration_etat(fichier, fenetre_au_premier_plan), false,
                                        {}, 0)) {
        veldarix::preferences::importe_fichier_etat(fichier);
    }
}

} // namespace veldarix::serveur
