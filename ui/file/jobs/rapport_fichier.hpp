#pragma once
// What closes a file job and what stops one: the final report of a file transcription or of a file
// creation, and the question asked when the program is told to quit while such a job runs.
#include "foundation/interface_messages.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace veldarix::csp_partage_un {

// How the lines of a job fared, as the report tells it.
struct comptes_fichier {
    std::int64_t nb_lignes = 0;
    // A negative count: the correct lines were not counted.
    std::int64_t nb_correctes = 0;
    // The user restricted the quantity (cancel, quit, a partial transcription).
    bool annulation = false;
    std::int64_t nb_vierges = 0;
    std::int64_t nb_colonnes_insuffisantes = 0;
    std::int64_t nb_erreurs_transcription = 0;
    std::int64_t nb_erreurs_guillemets = 0;
    bool operator==(const comptes_fichier&) const = default;
};

inline const QString titre_transcription = QStringLiteral(u"Transcription d'un fichier de données variables");
inline const QString titre_creation = QStringLiteral(u"Création d'un fichier de données variables");
inline const QString participe_transcription = QStringLiteral(u"traitée");
inline const QString participe_creation = QStringLiteral(u"créée");

// The title and an empty line, then the error text alone when there is one; otherwise the working time
// (duree, as the gauge worker's stopwatch tells it), the count sentence with the participles (one to
// three, joined by " puis ") and the breakdown of the lines that were not correct. A job that handled no
// line says so.
QString rapport_fichier_transcrire_ou_creer(const QString& titre, const QString& erreur, const QString& duree,
                                            const QStringList& participes, const comptes_fichier& comptes);

// The sentence that names the job running, for the quit question.
inline const QString situation_previsualisation =
    QStringLiteral(u"Un fichier de données variables est en cours de prévisualisation.");
inline const QString situation_transcription =
    QStringLiteral(u"Un fichier de données variables est en cours de transcription. ");
inline const QString situation_creation =
    QStringLiteral(u"Un fichier de données variables est en cours de création. ");

inline const QString bouton_fermer_et_quitter = QStringLiteral("Fermer et quitter");
inline const QString bouton_annuler = QStringLiteral("Annuler");

// The text of the quit question.
QString question_quitter(const QString& situation);
// Every answer but "Annuler" (a key that closes the dialog included) lets the program stop the job and quit.
bool quitter_accepte(const QString& reponse);
// Asks the quit question (main thread): true when the job may be stopped and the program quit.
bool quitter_thread(interface_messages& messages, const QString& situation);

} // namespace veldarix::csp_partage_un
