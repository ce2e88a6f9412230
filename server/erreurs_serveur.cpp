#include "server/erreurs_serveur.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/fichier_remplacant.hpp"
#include "foundation/mutex_multi_try.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/version_programme.hpp"
#include "server/evenements_serveur.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace veldarix::serveur {
namespace {

// A collector merges the deposit once a second: it never meets this bound.
constexpr qsizetype entrees_deposees_min = 100;

QString fichier_preferences(preferences::mode_preferences mode, const char* nom) {
    const auto dossier = veldarix::preferences::dossier_preferences(mode);
    return dossier && QDir(*dossier).exists() ? QDir(*dossier).filePath(nom) : QString();
}

QString lettre_origine() {
    switch (evenements().cadre()) {
    case cadre_execution::ligne_commande:
        return QStringLiteral("L");
    case cadre_execution::fichier_au_lancement:
        return QStringLiteral("D");
    default:
        return QStringLiteral("S");
    }
}

// Where each entry of the deposit begins: its stamp line, the only line that begins with "@".
QList<qsizetype> debuts_entrees(const QByteArray& depot) {
    QList<qsizetype> debuts;
    if (depot.startsWith('@')) {
        debuts << 0;
    }
    for (qsizetype i = depot.indexOf("\n@"); i >= 0; i = depot.indexOf("\n@", i + 1)) {
        debuts << i + 1;
    }
    return debuts;
}

// Appends the entry. While no server collects the deposit it would grow for ever: it keeps the newest
// entries, as many as the history keeps, and never fewer than entrees_deposees_min. The deposit mutex
// is held.
bool ajoute_au_depot(const QString& chemin, const QString& entree) {
    const QByteArray octets = (entree + bibliotheque::eol(1)).toUtf8();
    QFile fichier(chemin);
    const QByteArray depot = fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    fichier.close();
    const QList<qsizetype> debuts = debuts_entrees(depot);
    const qsizetype borne = std::max<qsizetype>(serveur_nb_erreurs_gardees, entrees_deposees_min);
    if (debuts.size() < borne) {
        return veldarix::ajoute_en_entier(chemin, octets);
    }
    return veldarix::remplace_fichier(chemin, depot.mid(debuts[debuts.size() - borne + 1]) + octets);
}

// Whether the entry is now in the deposit, where the history will read it.
bool depose(const QString& entree) {
    const QString chemin = serveur_fi_fichier_erreurs_depot(preferences::mode_preferences::exporte);
    if (chemin.isEmpty()) {
        return false;
    }
    veldarix::mutex_multi_try mutex(QString::fromLatin1(serveur_nom_mutex_depot_erreur));
    if (!mutex.TryEnterProgressif(200)) {
        return false;
    }
    const bool depose = ajoute_au_depot(chemin, entree);
    mutex.Leave();
    return depose;
}

// Only the stamp line of an entry begins with "@": a message line that does (it may quote a client's
// file name or data) gets a space in front, so that it cannot be read back as another entry. The entries
// are read back in text mode, which drops every CR, so a line that begins with CRs before its "@" counts.
QString lignes_sans_horodatage(const QString& message) {
    const auto commence_par_arobase = [](const QString& ligne) {
        const auto premier = std::find_if(ligne.begin(), ligne.end(), [](QChar c) { return c != u'\r'; });
        return premier != ligne.end() && *premier == u'@';
    };
    QStringList lignes = message.split(u'\n');
    if (std::none_of(lignes.begin(), lignes.end(), commence_par_arobase)) {
        return message;
    }
    for (QString& ligne : lignes) {
        if (commence_par_arobase(ligne)) {
            ligne.prepend(u' ');
        }
    }
    return lignes.join(u'\n');
}

QString horodate(const QString& message) {
    return ligne_horodatage(QDateTime::currentDateTime(),
                            evenements().cadre() == cadre_execution::ligne_commande) +
           bibliotheque::eol(1) + lignes_sans_horodatage(message);
}

// What is shown of a logged entry: the entry itself, which the history window reads back; where the
// history could not take it, that window would show nothing of it, and the entry is a message of its own.
QString a_montrer(const QString& entree, bool dans_l_historique) {
    return dans_l_historique ? entree : lettre_origine() + entree;
}

} // namespace

QString serveur_fi_fichier_erreurs_depot(preferences::mode_preferences mode) {
    return fichier_preferences(mode, nom_fichier_erreurs_depot);
}

QString serveur_fi_fichier_erreurs_memo(preferences::mode_preferences mode) {
    return fichier_preferences(mode, nom_fichier_erreurs_memo);
}

QString ligne_horodatage(const QDateTime& instant, bool ligne_commande) {
    const QTime heure = instant.time();
    return QStringLiteral("@") + bibliotheque::middle_date(instant.date()) +
           QStringLiteral(" - %1h %2mn %3s - ").arg(heure.hour()).arg(heure.minute()).arg(heure.second()) +
           QStringLiteral("Serveur ") + QString::fromLatin1(version_majeure_mineure) +
           (ligne_commande ? QStringLiteral(" en ligne de commande")
                           : QStringLiteral(" par scrutation de dossier"));
}

QString serveur_erreur_contextualise_enregistre_si_necessaire(const QString& message) {
    const bool bloquant = serveur_en_erreur_bloquante;
    const cadre_execution cadre = evenements().cadre();
    if (!bloquant && (serveur_rapport_type == enum_rapport_serveur::fenetre_simple ||
                      cadre == cadre_execution::fichier_au_lancement)) {
        return lettre_origine() + message;
    }
    const QString entree = horodate(message + (bloquant ? raisons_potentielles() : QString()));
    const bool dans_l_historique = depose(entree);
    if (!bloquant && serveur_rapport_type == enum_rapport_serveur::journal_seul) {
        return {};
    }
    return a_montrer(entree, dans_l_historique);
}

QString raisons_potentielles() {
    QStringList raisons;
    for (const QString& texte : {serveur_erreur_dossier(), serveur_erreur_sous_dossier()}) {
        if (!texte.isEmpty()) {
            raisons << texte;
        }
    }
    if (raisons.isEmpty()) {
        return {};
    }
    definit_serveur_erreur_dossier({});
    definit_serveur_erreur_sous_dossier({});
    const QString fin = bibliotheque::eol(1);
    return fin + QString::fromUtf8("Raison(s) potentielle(s)\u00A0:") + fin + raisons.join(fin);
}

void serveur_journalise(const QString& message) {
    const QString entree = horodate(message);
    const bool dans_l_historique = depose(entree);
    if (serveur_rapport_type != enum_rapport_serveur::journal_seul) {
        serveur_erreur_affiche_si_non_vierge(a_montrer(entree, dans_l_historique));
    }
}

void serveur_consigne(const QString& message) {
    depose(horodate(message));
}

void serveur_erreur_affiche_si_non_vierge(const QString& texte) {
    if (!texte.isEmpty()) {
        evenements().affiche_erreur(texte);
    }
}

QString texte_erreur_standard(const QString& texte) {
    return texte.startsWith(u'@') ? texte : texte.mid(1);
}

QString message_de_fenetre(const QString& texte) {
    const QString message = texte.mid(1);
    return message.startsWith(u'@') ? message.mid(message.indexOf(u'\n') + 1) : message;
}

} // namespace veldarix::serveur
