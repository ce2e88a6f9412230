/*
 * Merges the lines of a deposit file into a log file and mirrors them in memory as rows, numbered
 * where a line begins with "@". Changes to either file are made under the deposit mutex, which
 * lb_erreurs_maj_reelle expects its caller to hold. The first merge loads the log, so that the
 * rows and their count cover it before a trim. Trimming merges first, then rewrites the log from
 * the rows in memory instead of reading the file again.
 */
#include "server/journal_erreurs.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/fichier_remplacant.hpp"
#include "foundation/mutex_multi_try.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/serveur_etat.hpp"

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace veldarix::serveur {
namespace {

QString nom_mutex() {
    return QString::fromLatin1(serveur_nom_mutex_depot_erreur);
}

// Lines of a text file without their line ends; nullopt-like empty + false when unreadable.
bool lit_lignes(const QString& chemin, QStringList& lignes) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream flux(&fichier);
    flux.setEncoding(QStringConverter::Utf8);
    while (!flux.atEnd()) {
        lignes << flux.readLine();
    }
    return true;
}

} // namespace

void journal_erreurs::ajoute(const QString& ligne) {
    // Stamps alone advance the count: "@a", "b", "@c" give the rows a/1, b/0, c/2. Stamp numbers
    // thus start at 1 and grow along the rows, which est_horodatage and the search in
    // purge_surplus_erreurs rely on.
    if (ligne.startsWith(u'@')) {
        lignes_.push_back({ligne.mid(1), ++nb_erreurs_});
    } else {
        lignes_.push_back({ligne, 0});
    }
}

void journal_erreurs::lb_erreurs_maj_demande() {
    veldarix::mutex_multi_try mutex(nom_mutex());
    if (mutex.TryEnterProgressif(1)) {
        lb_erreurs_maj_reelle();
        mutex.Leave();
    }
}

bool journal_erreurs::lb_erreurs_maj_reelle() {
    const QString depot = serveur_fi_fichier_erreurs_depot(preferences::mode_preferences::exporte);
    const QString memo = serveur_fi_fichier_erreurs_memo(preferences::mode_preferences::exporte);
    // Left before listbox_initialisee_ is set, so a later call that gets both paths still loads
    // the log.
    if (depot.isEmpty() || memo.isEmpty()) {
        return false;
    }
    bool ajoute_jusqu_au_bout = false;
    // Comes before the merge: loaded after it, the log would already hold the deposited lines and
    // they would be listed twice.
    if (!listbox_initialisee_) {
        QStringList lignes;
        if (lit_lignes(memo, lignes)) {
            for (const QString& ligne : lignes) {
                ajoute(ligne);
            }
            ajoute_jusqu_au_bout = true;
        }
        listbox_initialisee_ = true;
    }
    QStringList deposees;
    if (lit_lignes(depot, deposees)) {
        QByteArray octets;
        for (const QString& ligne : deposees) {
            // The last line gets a line end too, even if the deposit had none, so that the next
            // append starts on a line of its own.
            octets += (ligne + bibliotheque::eol(1)).toUtf8();
        }
        // The deposit is deleted only once every line is in the log; a log that cannot take them all
        // (a full disk) takes none, and the deposit waits for a later merge.
        if (octets.isEmpty() || veldarix::ajoute_en_entier(memo, octets)) {
            for (const QString& ligne : deposees) {
                ajoute(ligne);
            }
            QFile::remove(depot);
            ajoute_jusqu_au_bout = true;
        }
    }
    return ajoute_jusqu_au_bout;
}

void journal_erreurs::supprime_erreurs() {
    const QString memo = serveur_fi_fichier_erreurs_memo(preferences::mode_preferences::importe);
    if (!memo.isEmpty()) {
        veldarix::mutex_multi_try mutex(nom_mutex());
        if (mutex.TryEnterProgressif(50)) {
            QFile::remove(memo);
            mutex.Leave();
        }
    }
    // listbox_initialisee_ stays as it is: the next merge adds deposited lines only, numbered from
    // 1 again.
    lignes_.clear();
    nb_erreurs_ = 0;
}

void journal_erreurs::purge_surplus_erreurs(std::int64_t tentatives) {
    veldarix::mutex_multi_try mutex(nom_mutex());
    if (!mutex.TryEnterProgressif(tentatives)) {
        return;
    }
    // Brings the count up to date. Without it, the fresh object of fusionne_journal_sans_fenetre
    // would count 0 entries and trim nothing.
    lb_erreurs_maj_reelle();
    const std::int64_t gardees = serveur_nb_erreurs_gardees;
    const QString memo = serveur_fi_fichier_erreurs_memo(preferences::mode_preferences::exporte);
    if (gardees < nb_erreurs_ && !memo.isEmpty()) {
        if (gardees == 0) {
            QFile::remove(memo);
        } else {
            // With 120 entries and 100 to keep, premier is 21. Message rows have number 0 and
            // cannot match, so the cut falls on a stamp line and splits no entry.
            const std::int64_t premier = nb_erreurs_ - gardees + 1;
            const auto debut = std::find_if(lignes_.begin(), lignes_.end(),
                                            [&](const ligne_journal& l) { return l.numero >= premier; });
            QByteArray octets;
            for (auto it = debut; it != lignes_.end(); ++it) {
                // Puts back the "@" that ajoute took off; without it the next load would number no
                // entry.
                octets += ((it->est_horodatage() ? QStringLiteral("@") : QString()) + it->texte +
                           bibliotheque::eol(1))
                              .toUtf8();
            }
            veldarix::fichier_remplacant journal(memo);
            // The new log is put in place only once all its bytes were accepted, so a failed write
            // does not replace the log with part of one.
            if (debut != lignes_.end() && journal.ouvert() && journal.ecrit(octets.toStdString())) {
                journal.met_en_place(veldarix::permissions_par_defaut());
            }
        }
    }
    mutex.Leave();
}

void retire_temporaires_abandonnes() {
    veldarix::mutex_multi_try mutex(nom_mutex());
    if (!mutex.TryEnterProgressif(10)) {
        return;
    }
    for (const QString& fichier :
         {serveur_fi_fichier_erreurs_memo(preferences::mode_preferences::exporte),
          serveur_fi_fichier_erreurs_depot(preferences::mode_preferences::exporte)}) {
        if (!fichier.isEmpty()) {
            veldarix::retire_temporaires_laisses(fichier);
        }
    }
    mutex.Leave();
}

void fusionne_journal_sans_fenetre(std::int64_t tentatives) {
    const QString depot = serveur_fi_fichier_erreurs_depot(preferences::mode_preferences::importe);
    if (!depot.isEmpty() && QFile::exists(depot)) {
        journal_erreurs().purge_surplus_erreurs(tentatives);
    }
}

} // namespace veldarix::serveur
