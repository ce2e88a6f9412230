#pragma once
// The texts that both file jobs show when their files fail them, and the ordinal suffixes of their
// questions ("1er", "2ème", "1ère").
#include <QString>

#include <cstdint>

namespace veldarix::messages_travaux {

inline const QString erreur_lecture = QStringLiteral(
    u"Une erreur est survenue pendant la lecture du fichier !\r\rL'opération doit être abandonnée !");
inline const QString erreur_ecriture = QStringLiteral(
    u"Une erreur est survenue pendant l'écriture du fichier !\n\nCe fichier est peut-être déjà "
    u"ouvert par une autre application\u00A0?\n\nL'opération a été abandonnée !");
// A job that failed in an unforeseen way: nothing it wrote replaces the file chosen.
inline const QString erreur_inattendue = QStringLiteral(
    u"Une erreur inattendue est survenue pendant le traitement du fichier\u00A0!\n\nL'opération a "
    u"été abandonnée et le fichier de résultats n'a pas été enregistré.");
// The file chosen for the results is the data file itself.
inline const QString sortie_egale_entree =
    QStringLiteral(u"Erreur !\n\nLe fichier de résultats ne peut pas remplacer le fichier de données à "
                   u"transcrire\u00A0!\n\nL'opération est annulée !");

// "er" after 1, "ème" after any other number; "ère" and "ème" for feminine words.
QString suffixe_masculin(std::int64_t n);
QString suffixe_feminin(std::int64_t n);

} // namespace veldarix::messages_travaux
