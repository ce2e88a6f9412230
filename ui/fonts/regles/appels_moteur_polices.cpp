/*
 * Forwards the panes' requests to the font engine and keeps no state: the manual operations pass
 * on the receiver given by the caller, while those on the current font pick a fixed one
 * themselves.
 */
#include "ui/fonts/regles/appels_moteur_polices.hpp"

#include "fonts/desinstallation_polices.hpp"
#include "fonts/enregistrement_polices.hpp"
#include "fonts/installation_polices.hpp"

namespace veldarix::appels_moteur_polices {

using namespace polices_fonctions;

void installe_manu(const QStringList& noms, enum_polices_statut statut, rapport_polices& rapport) {
    installe_polices(noms, statut, rapport);
}

void desinstalle_manu(const QStringList& noms, const std::vector<enum_polices_statut>& statuts,
                      std::int64_t nb_ordi, std::int64_t nb_util, rapport_polices& rapport) {
    // The engine works from this local copy, so the caller's list stays as it was whatever happens
    // to the copy.
    QStringList a_desinstaller = noms;
    desinstalle_polices_selon_tableaux(a_desinstaller, statuts, nb_ordi, nb_util, rapport);
}

void enregistre(const QStringList& noms, rapport_polices& rapport) {
    enregistre_polices(noms, rapport);
}

void installe_police_courante(const QString& nom, enum_polices_statut statut) {
    installe_police(nom, statut, rapport_silencieux());
}

void desinstalle_police_courante(const QString& nom, bool installation_suit) {
    desinstalle_police(nom, installation_suit ? rapport_avant_installation() : rapport_silencieux());
}

} // namespace veldarix::appels_moteur_polices
