/*
 * Gives the French texts that the preferences and state-file functions show, and the prompt of the
 * open dialog. As inline constants they are one object each, however many files include the
 * header.
 */
#pragma once
// The messages the user sees about the preferences file and the state files.

#include <QString>

namespace veldarix::preferences::textes {

inline const QString erreur_enregistrement_preferences = QStringLiteral(
    u"Une erreur a été détectée dans l'enregistrement de l'état du logiciel\u00a0! Erreur n°1");
// Serves two cases: the folder cannot be used, or the file is still there after the removal.
inline const QString erreur_destruction_preferences =
    QStringLiteral(u"Erreur : le logiciel n'a pas réussi à détruire son fichier de préférences dans le "
                   u"répertoire « Application Data\u00a0» de l'utilisateur actuel !");
inline const QString etat_enregistre = QStringLiteral("L'état du logiciel a été correctement enregistré !");
inline const QString erreur_ecriture_etat = QStringLiteral(
    u"Une erreur est survenue pendant l'écriture du fichier !\n\nCe fichier est peut-être déjà "
    u"ouvert par une autre application\u00a0?\n\nL'opération a été abandonnée !");
inline const QString invite_fichier_etat =
    QStringLiteral(u"Choisissez un fichier de mémorisation de l'état du logiciel\u00a0!");
inline const QString etat_etranger =
    QStringLiteral(u"Ce fichier ne semble pas être un état enregistré de Veldarix\u00a0!");
// Shown for 0 to 47 entries; a negative read result gives etat_etranger instead.
inline const QString etat_endommage =
    QStringLiteral("Ce fichier ne semble pas être un état enregistré de Veldarix, ou il est endommagé !");
inline const QString etat_partiel =
    QStringLiteral("Le paramétrage de Veldarix a été partiellement restauré !");
inline const QString etat_total =
    QStringLiteral(u"Le paramétrage de Veldarix a été totalement restauré\u00a0!");

} // namespace veldarix::preferences::textes
