#include "server/reclamation.hpp"

#include "server/fichier_partage.hpp"

#include <climits>

namespace veldarix::serveur {
namespace {

constexpr char prefixe_en_cours[] = ".Veldarix_en_cours_";
constexpr char prefixe_repondu[] = ".Veldarix_repondu_";

const char* prefixe(etat_reclame etat) {
    return etat == etat_reclame::en_cours ? prefixe_en_cours : prefixe_repondu;
}

} // namespace

QByteArray nom_de_travail(etat_reclame etat, const QByteArray& nom_client) {
    const QByteArray debut(prefixe(etat));
    return debut + nom_client.left(NAME_MAX - debut.size());
}

std::optional<nom_reclame> lit_nom_de_travail(const QByteArray& nom) {
    for (const etat_reclame etat : {etat_reclame::en_cours, etat_reclame::repondu}) {
        const QByteArray debut(prefixe(etat));
        if (nom.startsWith(debut) && nom.size() > debut.size()) {
            return nom_reclame{etat, nom.mid(debut.size())};
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> reclame(const QByteArray& chemin, etat_reclame etat, const QByteArray& nom_client) {
    const QByteArray destination =
        chemin.left(chemin.lastIndexOf('/') + 1) + nom_de_travail(etat, nom_client);
    if (!renomme_sans_remplacer(chemin, destination)) {
        return std::nullopt;
    }
    return destination;
}

} // namespace veldarix::serveur
