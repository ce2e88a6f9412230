/*
 * Turns one cell's text into a printable row, and keeps the error list and the blank count in step
 * when a row is transcribed again. For that second use the caller reads the old state with
 * etat_ligne before overwriting the row, then gives both states to suit_changement_etat.
 */
#include "ui/column/transcription_colonne.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/file/jobs/transcription_champ.hpp"

#include <algorithm>

namespace veldarix::colonne {
namespace {

constexpr QChar cr(u'\r');

} // namespace

ligne_transcrite transcrit_cellule(classe_objet_transcripteur& transcripteur, enum_fins_de_ligne fins,
                                   const QString& cellule, texte& tampon) {
    QString donnee = cellule;
    bool reussie = false;
    if (fins == enum_fins_de_ligne::supprimees)
        donnee.remove(cr);
    if (donnee.isEmpty())
        return {};
    const qsizetype premier_cr = fins == enum_fins_de_ligne::interdites ? donnee.indexOf(cr) : -1;
    if (premier_cr >= 0) {
        // The line end is refused here, before the encoder: an invalid character at its position.
        std::u32string speciale;
        // The message goes where the encoder leaves its result, so the code below reads one field
        // in both cases. Positions count from 1: a line end after two characters has index 2 and
        // is reported at 3.
        transcripteur.retour_chaine_resultat =
            transcripteur.message_erreur_complet(2, premier_cr + 1, speciale);
    } else {
        vers_texte(donnee, tampon);
        reussie = transcripteur.transcrit(tampon);
    }
    ligne_transcrite ligne;
    ligne.etat = reussie ? enum_etat_ligne::transcrite : enum_etat_ligne::erreur;
    ligne.a_imprimer = vers_qstring(transcripteur.retour_chaine_resultat);
    if (!reussie) {
        // Every printed row is one line.
        ligne.a_imprimer.replace(bibliotheque::eol(1), QStringLiteral(" "));
    }
    return ligne;
}

enum_etat_ligne etat_ligne(const QString& a_imprimer, const QString& mention) {
    if (a_imprimer.isEmpty() && mention.isEmpty())
        return enum_etat_ligne::vierge;
    // The mention alone tells an error, since the printed text then holds the message.
    return mention.isEmpty() ? enum_etat_ligne::transcrite : enum_etat_ligne::erreur;
}

bool suit_changement_etat(enum_etat_ligne ancien, enum_etat_ligne nouveau, std::int64_t ligne,
                          std::vector<std::int64_t>& indices_erreurs, std::int64_t& vierges) {
    // A row still in error under another message leaves the list as it is.
    if (ancien == nouveau)
        return false;
    if (ancien == enum_etat_ligne::vierge)
        --vierges;
    if (nouveau == enum_etat_ligne::vierge)
        ++vierges;
    if (nouveau == enum_etat_ligne::erreur) {
        // Insertion at the sorted place keeps the list ascending: row 5 entering {2, 7} gives {2,
        // 5, 7}.
        indices_erreurs.insert(std::upper_bound(indices_erreurs.begin(), indices_erreurs.end(), ligne),
                               ligne);
        return true;
    }
    if (ancien == enum_etat_ligne::erreur) {
        if (const auto trouve = std::find(indices_erreurs.begin(), indices_erreurs.end(), ligne);
            trouve != indices_erreurs.end())
            indices_erreurs.erase(trouve);
        return true;
    }
    return false;
}

} // namespace veldarix::colonne
