#pragma once
// The messages the user sees about the preferences file and the state files.

#include <QString>

namespace veldarix::preferences::textes {

inline const QString erreur_enregistrement_preferences =
    QStringLiteral("Une erreur a été détectée dans l'enregistrement de l'état du logiciel ! Erreur n°1");
inline const QString erreur_destruction_preferences =
    QStringLiteral("Erreur : le logiciel n'a pas réussi à détruire son fichier de préférences dans le "
                   "répertoire « Application Data » de l'utilisateur actuel !");
inline const QString etat_enregistre = QStringLiteral("L'état du logiciel a été correctement enregistré !");
inline const QString erreur_ecriture_etat =
    QStringLiteral("Une erreur est survenue pendant l'écriture du fichier !\n\nCe fichier est peut-être déjà "
                   "ouvert par une autre application ?\n\nL'opération a été abandonnée !");
inline const QString invite_fichier_etat =
    QStringLiteral("Choisissez un fichier de mémorisation de l'état du logiciel !");
inline const QString etat_etranger =
    QStringLiteral("Ce fichier ne semble pas être un état enregistré de Veldarix !");
inline const QString etat_endommage =
    QStringLiteral("Ce fichier ne semble pas être un état enregistré de Veldarix, ou il est endommagé !");
inline const QString etat_partiel =
    QStringLiteral("Le paramétrage de Veldarix a été partiellement restauré !");
inline const QString etat_total = QStringLiteral("Le paramétrage de Veldarix a été totalement restauré !");

} // namespace veldarix::preferences::textes
