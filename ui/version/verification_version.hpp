#pragma once
// The check of the latest version published on the product's site, as values: the request's address,
// the reading of the site's reply, the rule that announces a newer version at start-up, and what the
// version pane shows. The pane makes the request and shows the result; nothing here touches a widget
// or the network.
#include "foundation/version_programme.hpp"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace veldarix::verification_version {

// The running version, as the pane shows it.
inline const QString version_en_execution = QString::fromLatin1(version_majeure_mineure);

// A version text as a number: the first ".beta" read as ".00", the leading number read with a point
// whatever the locale, and 0.0099 added to a whole number ("7" and "7.beta" give 7.0099, "7.01" 7.01);
// 0 for a number too large to be a version.
double string_to_num_betacompatible(const QString& texte);

// The site root, "serveur/version.html?cp=", the program's base name and "&plateforme=linux".
QString adresse_verification();

// The reply's body read as Windows-1252 and split at each space must be exactly "version", "=" and
// a third piece, which is returned as received; any other body gives none.
std::optional<QString> piece_version(const QByteArray& corps);

// What the check knows, kept by the version pane for the run.
struct etat_version {
    double version_executee = string_to_num_betacompatible(version_en_execution);
    // 0 not read (or the last reply held no version); -1 no reply to the start-up check while the
    // Version tab is to be shown first; otherwise the latest version read.
    double version_disponible_numerique = 0;
    // The latest version as received; changes only when a version above 0 is read.
    QString version_disponible_affichee = QStringLiteral("?");
    // The start-up must announce a newer version; only ever becomes true.
    bool prevenir_version_web = false;
    // Kept in the preferences file: the last version above 0 that the site published.
    double derniere_version_disponible_observee = 0;
};

// Whether a request is to be sent: only while no version is held.
bool demande_utile(const etat_version& etat);

// Before the interface is up the request waits 2 seconds without a window, after it 5 seconds with
// the web request window allowed.
struct parametres_demande {
    bool montrer;
    std::int64_t delai_secondes;
};
parametres_demande parametres_selon_stade(bool interface_prete);

// The start-up's rule, for a version v read above 0: announce when v is above the running version and
// above a last observed version, or, when nothing was observed, whenever v is above the running
// version unless the operator asked to be told only once.
bool annonce(double v, double derniere_observee, double version_executee, bool une_seule_fois);

// Takes in the reply of a request (empty when none came). Without a reply nothing changes but the -1
// mark; a reply that holds no version above 0 leaves the last observed version as it was.
void applique_reponse(etat_version& etat, const QByteArray& corps, bool interface_prete,
                      bool version_en_premier, bool une_seule_fois);

// Before the pane shows itself: a -1 mark turns back into 0 without a request (true: send none now).
bool leve_marque_sans_reponse(etat_version& etat);

// What the pane shows for the state.
struct affichage_version {
    QString titre;
    QString version_disponible;
    QString message;
    bool lien_telecharger;
    bool lien_les_avantages;
};
affichage_version affichage(const etat_version& etat);

inline const QString message_sans_connexion =
    QStringLiteral("L'acquisition de cette information\nnécessite une connexion Internet !");
inline const QString message_a_jour =
    QStringLiteral("La version en exécution est\nla version la plus récente !");
inline const QString message_mise_a_jour = QStringLiteral(
    "La mise à jour vers cette nouvelle version est gratuite et recommandée. Elle se fait en "
    "téléchargeant le programme exécutable, que vous pouvez placer où vous le souhaitez sur "
    "votre disque.\nElle ne modifie ni vos préférences, ni les travaux réalisés auparavant, ni "
    "les versions installées précédemment.");

} // namespace veldarix::verification_version
