#include "ui/fonts/regles/appels_moteur_polices.hpp"

#include "fonts/desinstallation_polices.hpp"
#include "fonts/enregistrement_polices.hpp"
#include "fonts/installation_polices.hpp"

namespace veldarix::appels_moteur_polices {

using namespace polices_fonctions;

void installe_manu(const QStringList& noms, enum_polices_statut statut) {
    installe_polices(noms, statut, depuis_polices_manu);
}

void desinstalle_manu(const QStringList& noms, const std::vector<enum_polices_statut>& statuts,
                      std::int64_t nb_ordi, std::int64_t nb_util) {
    QStringList a_desinstaller = noms;
    desinstalle_polices_selon_tableaux(a_desinstaller, statuts, nb_ordi, nb_util, depuis_polices_manu);
}

void enregistre(const QStringList& noms) {
    enregistre_polices(noms);
}

bool verification_manu_en_attente() {
    const etat_installation& e = installation_en_cours();
    return e.verification_en_attente && e.timer_polices_mac_depuis == depuis_polices_manu;
}

void installe_police_courante(const QString& nom, enum_polices_statut statut, bool interface_prete) {
    installe_police(nom, statut, interface_prete ? depuis_creer_un : depuis_creer_un_lancement);
}

void desinstalle_police_courante(const QString& nom, bool installation_suit) {
    desinstalle_police(nom, installation_suit ? depuis_desinstallation_avant_installation
                                              : depuis_desinstallation_seule);
}

} // namespace veldarix::appels_moteur_polices
