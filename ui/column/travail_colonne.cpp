/*
 * Runs an import, a transcription and an export in sequence on the worker's side, and publishes
 * their results to the display through tic. The steps fill the arrays and set a stage under the
 * lock; tic reads that stage, reports what is new since the previous firing, and moves a finished
 * step to its shown stage. The shown counters written by tic are also the input of the next step:
 * transcrire stops at the imported count and exporter at the transcribed count, so the firing that
 * ends a step must come before the next one starts. One stop flag, raised by a cancel or a refused
 * import, skips the remaining steps.
 */
#include "ui/column/travail_colonne.hpp"

#include "ui/column/import_colonne.hpp"

#include <algorithm>
#include <array>

namespace veldarix::colonne {

using enum enum_stade_colonne;

QString texte_mention(std::int64_t numero) {
    static const std::array<QString, 4> mentions = {
        QStringLiteral("Examen du presse-papier"),
        QStringLiteral("Import du presse-papier"),
        QStringLiteral("Transcription de la colonne"),
        QStringLiteral("Export dans le presse-papier"),
    };
    // Captions count from 1 and the array from 0; 0, which means no caption, gives a null string.
    return numero >= 1 && numero <= 4 ? mentions[static_cast<std::size_t>(numero - 1)] : QString();
}

void travail_colonne::vide_tableau() {
    std::lock_guard verrou(verrou_);
    donnees_colonne vide;
    // The two caption numbers survive the clear, so the next tic compares the same pair as before;
    // everything else returns to its initial value, including the table's row count.
    vide.num_mention_souhaitee = donnees_.num_mention_souhaitee;
    vide.num_mention_affichee = donnees_.num_mention_affichee;
    donnees_ = std::move(vide);
}

bool travail_colonne::raz_transcription() {
    std::lock_guard verrou(verrou_);
    donnees_colonne& d = donnees_;
    if (d.nbLignesTranscritesEtAffichees <= 0)
        return false;
    d.nbLignesTranscritesEtAffichees = 0;
    // The three result arrays are emptied together, because they are indexed by, or refer to, the
    // same rows. The imported count stays, so a new transcription starts at row 0 and has its end.
    d.tableau_a_imprimer.clear();
    d.tableau_mentions_erreurs.clear();
    d.tableau_indices_erreurs.clear();
    d.nbLignesTranscritesVierges = 0;
    d.nbLignesExportees = 0;
    d.nbLignesExporteesErreur = 0;
    d.nbLignesExporteesVierges = 0;
    d.stade = import_montre;
    return true;
}

// Changes the datum alone: the printed text and the mention stay those of the old datum until
// retranscrit_ligne is called for the row. A row outside the column also gives false.
bool travail_colonne::change_cellule(std::int64_t ligne, const QString& texte) {
    std::lock_guard verrou(verrou_);
    auto& a_coder = donnees_.tableau_a_coder;
    if (ligne < 0 || ligne >= static_cast<std::int64_t>(a_coder.size()) ||
        a_coder[static_cast<std::size_t>(ligne)] == texte)
        return false;
    a_coder[static_cast<std::size_t>(ligne)] = texte;
    return true;
}

retranscription travail_colonne::retranscrit_ligne(std::int64_t ligne) {
    std::lock_guard verrou(verrou_);
    donnees_colonne& d = donnees_;
    // The bound is the printed column, not the column to code: with 100 rows imported and 40
    // transcribed, row 40 has no result to replace. There is no transcriber either before a first
    // job has brought one.
    if (ligne < 0 || ligne >= static_cast<std::int64_t>(d.tableau_a_imprimer.size()) || !transcripteur_)
        return {};
    const auto i = static_cast<std::size_t>(ligne);
    // The old state has to be read before the two cells below are overwritten, as it is stored
    // nowhere else.
    const enum_etat_ligne ancien = etat_ligne(d.tableau_a_imprimer[i], d.tableau_mentions_erreurs[i]);
    texte tampon;
    const ligne_transcrite nouvelle =
        transcrit_cellule(*transcripteur_, fins_de_lignes_, d.tableau_a_coder[i], tampon);
    d.tableau_a_imprimer[i] = nouvelle.a_imprimer;
    d.tableau_mentions_erreurs[i] = nouvelle.mention();
    return {true, suit_changement_etat(ancien, nouvelle.etat, ligne, d.tableau_indices_erreurs,
                                       d.nbLignesTranscritesVierges)};
}

void travail_colonne::prepare(reglages_travail reglages) {
    // A job without a transcriber, such as an export alone, leaves the previous one and its
    // line-end mode in place for rows edited later. The pointer is taken out before the settings
    // are moved as a whole.
    if (reglages.transcripteur) {
        transcripteur_ = std::move(reglages.transcripteur);
        fins_de_lignes_ = reglages.fins_de_lignes;
    }
    reglages_ = std::move(reglages);
    sans_rapport_ = false;
    // Without this reset, the first firing of the new job would find the previous one finished.
    fini_ = false;
}

void travail_colonne::execute() {
    const etapes_action e = etapes(reglages_.action);
    if (e.importer)
        importer();
    if (e.transcrire && !jauge_.arret_premature_demande)
        transcrire();
    if (e.exporter && !jauge_.arret_premature_demande)
        exporter();
    // The report is built with no lock held, since compteurs takes the same non-recursive mutex.
    if (reglages_.rapport_final && !sans_rapport_)
        message(rapport_colonne(compteurs(), jauge_.duree_de_travail()));
    {
        std::lock_guard verrou(verrou_);
        donnees_.num_mention_souhaitee = 0;
    }
    // Set before the last firing, so that the pane finds it true in that firing. The lock is
    // already released, as tic needs it there.
    fini_ = true;
    jauge_.lance_timer_final();
}

void travail_colonne::message(const QString& texte) {
    jauge_.affiche_ok(rapport_initie(reglages_.action) + texte);
}

void travail_colonne::importer() {
    {
        std::lock_guard verrou(verrou_);
        donnees_.num_mention_souhaitee = 1;
        donnees_.stade = import_en_cours;
    }
    // The gauge shows the share of the text examined, then of the text cut.
    auto progression = [this](std::int64_t fait, std::int64_t total) {
        jauge_.maximum = total;
        jauge_.valeur = fait;
        jauge_.execute_ou_non_timer_graphique(0, false);
    };
    // Raising the stop flag is what makes execute skip the transcription and the export after a
    // refused import.
    auto arret = [&](const QString& texte) {
        message(texte);
        jauge_.arret_premature_demande = true;
    };
    // This initial value also serves when there is no clipboard text: the test at the end then
    // suppresses the report.
    issue_import issue = issue_import::aucune_ligne;
    if (!reglages_.texte_presse_papier) {
        progression(1, 1);
        arret(message_sans_colonne);
    } else {
        const suivi_import suivi{
            [this] { return jauge_.arret_premature_demande.load(); },
            progression,
            [this] { jauge_.lance_timer_final(); },
            [this] {
                std::lock_guard verrou(verrou_);
                donnees_.num_mention_souhaitee = 2;
            },
            [this](std::int64_t vierges, QString cellule) {
                std::lock_guard verrou(verrou_);
                auto& a_coder = donnees_.tableau_a_coder;
                // The blank rows come before the cell they precede: 2 blanks and a text add three
                // rows, and only the 2 are counted as blank here.
                a_coder.insert(a_coder.end(), static_cast<std::size_t>(vierges), QString());
                a_coder.push_back(std::move(cellule));
                donnees_.nbLignesImporteesVierges += vierges;
            },
        };
        // The text is moved out of the settings to spare a copy; it is not read again during the
        // job.
        issue = importe_colonne(std::move(*reglages_.texte_presse_papier), suivi);
        switch (issue) {
        case issue_import::complete:
        case issue_import::annulee: {
            {
                // A cancelled import keeps its rows and is only flagged as restricted. The stage
                // is set before the firing, so tic takes the last rows and fixes the imported
                // count; the inner block frees the lock for it.
                std::lock_guard verrou(verrou_);
                donnees_.import_restreint = issue == issue_import::annulee;
                donnees_.stade = import_fait;
            }
            jauge_.lance_timer_final();
            break;
        }
        case issue_import::aucune_ligne:
            progression(1, 1);
            arret(message_import(issue));
            break;
        case issue_import::plusieurs_colonnes_debut:
            arret(message_import(issue));
            break;
        case issue_import::plusieurs_colonnes_suite:
            // This stop ends the job without a report, even after rows were imported.
            sans_rapport_ = true;
            arret(message_import(issue));
            break;
        }
    }
    std::lock_guard verrou(verrou_);
    // Runs after the firing, so an empty column ends at the empty stage and not at the one tic has
    // just set.
    if (donnees_.tableau_a_coder.empty()) {
        donnees_.stade = vide;
        // A user's cancel before the first row still ends with its report.
        sans_rapport_ = sans_rapport_ || issue != issue_import::annulee;
    }
}

void travail_colonne::transcrire() {
    std::int64_t debut = 0;
    std::int64_t fin = 0;
    {
        // With 100 rows imported and 40 shown, the loop runs from 40 to 99 and the gauge starts at
        // 40 of 100. The end of a step shows all its results, so the shown count equals the size
        // of the printed column and row i is appended at index i.
        std::lock_guard verrou(verrou_);
        // A transcription goes on after the rows already shown (those of a cancelled one).
        debut = donnees_.nbLignesTranscritesEtAffichees;
        fin = donnees_.nbLignesImporteesEtAffichees;
        jauge_.maximum = fin;
        jauge_.valeur = debut;
        donnees_.num_mention_souhaitee = 3;
        donnees_.stade = transcription_en_cours;
    }
    texte tampon;
    for (std::int64_t i = debut; i < fin && !jauge_.arret_premature_demande; ++i) {
        QString cellule;
        {
            // The lock covers only the copy of the cell; the encoding runs without it, so the main
            // thread can go on reading the table.
            std::lock_guard verrou(verrou_);
            cellule = donnees_.tableau_a_coder[static_cast<std::size_t>(i)];
        }
        const ligne_transcrite ligne = transcrit_cellule(*transcripteur_, fins_de_lignes_, cellule, tampon);
        {
            // One lock for the whole row: tic and the model must not find a printed text without
            // its mention. Errors are simply appended, since i only grows and the list stays
            // ascending.
            std::lock_guard verrou(verrou_);
            donnees_.tableau_a_imprimer.push_back(ligne.a_imprimer);
            donnees_.tableau_mentions_erreurs.push_back(ligne.mention());
            if (ligne.etat == enum_etat_ligne::vierge)
                ++donnees_.nbLignesTranscritesVierges;
            else if (ligne.etat == enum_etat_ligne::erreur)
                donnees_.tableau_indices_erreurs.push_back(i);
        }
        jauge_.valeur = i + 1;
        jauge_.execute_ou_non_timer_graphique(0, false);
    }
    {
        std::lock_guard verrou(verrou_);
        // A cancelled transcription ends at this stage too, and keeps the rows done so far.
        donnees_.stade = transcription_faite;
    }
    jauge_.lance_timer_final();
}

void travail_colonne::exporter() {
    std::int64_t lignes = 0;
    {
        std::lock_guard verrou(verrou_);
        lignes = donnees_.nbLignesTranscritesEtAffichees;
        donnees_.nbLignesExportees = 0;
        donnees_.nbLignesExporteesErreur = 0;
        donnees_.nbLignesExporteesVierges = 0;
        jauge_.maximum = lignes;
        // The gauge value is reset under the same lock that sets the export stage. tic takes this
        // value as the number of exported rows, so a value left by the transcription would
        // otherwise pass for rows already exported.
        jauge_.valeur = 0;
        donnees_.num_mention_souhaitee = 4;
        donnees_.stade = export_en_cours;
    }
    export_colonne contenu(reglages_.format, reglages_.protection_texte, reglages_.police, reglages_.corps);
    for (std::int64_t i = 0; i < lignes && !jauge_.arret_premature_demande; ++i) {
        QString a_imprimer;
        bool erreur = false;
        {
            std::lock_guard verrou(verrou_);
            const auto k = static_cast<std::size_t>(i);
            a_imprimer = donnees_.tableau_a_imprimer[k];
            // The error is tested before the blank, so a row is counted once, as one or the other;
            // an error row passes its message to the export with the flag.
            erreur = !donnees_.tableau_mentions_erreurs[k].isEmpty();
            if (erreur)
                ++donnees_.nbLignesExporteesErreur;
            else if (a_imprimer.isEmpty())
                ++donnees_.nbLignesExporteesVierges;
        }
        contenu.ajoute(a_imprimer, erreur);
        jauge_.valeur = i + 1;
        jauge_.execute_ou_non_timer_graphique(0, false);
    }
    // A cancelled export still puts the rows handled on the clipboard, with the marker.
    {
        std::lock_guard verrou(verrou_);
        // The content is stored with the stage that announces it, so the firing that sees the
        // export done also finds what to write.
        donnees_.export_a_ecrire = contenu.contenu();
        donnees_.stade = export_fait;
    }
    jauge_.lance_timer_final();
}

// Must be called without the lock, which it takes itself to read all the counters at one moment.
compteurs_rapport travail_colonne::compteurs() const {
    std::lock_guard verrou(verrou_);
    const donnees_colonne& d = donnees_;
    compteurs_rapport c;
    c.action = reglages_.action;
    // An import stopped by its several-columns message keeps its rows in the table: they are counted.
    c.importees = d.stade == import_en_cours ? static_cast<std::int64_t>(d.tableau_a_coder.size())
                                             : d.nbLignesImporteesEtAffichees;
    c.importees_vierges = d.nbLignesImporteesVierges;
    c.import_restreint = d.import_restreint;
    c.transcrites = d.nbLignesTranscritesEtAffichees;
    c.transcrites_vierges = d.nbLignesTranscritesVierges;
    c.transcrites_erreur = d.nbLignesTranscritesErreur();
    c.exportees = d.nbLignesExportees;
    c.exportees_vierges = d.nbLignesExporteesVierges;
    c.exportees_erreur = d.nbLignesExporteesErreur;
    return c;
}

affichage_tic travail_colonne::tic() {
    std::lock_guard verrou(verrou_);
    donnees_colonne& d = donnees_;
    affichage_tic a;
    const auto derniere = [&d] { return d.lignes_table - 1; };
    switch (d.stade) {
    case import_en_cours:
    case import_fait:
        // If the table had 10 rows and the worker has reached 25, the pane is told 10 and 25 and
        // adds the difference.
        a.lignes_avant = d.lignes_table;
        d.lignes_table = static_cast<std::int64_t>(d.tableau_a_coder.size());
        a.lignes_apres = d.lignes_table;
        if (d.lignes_table > 0) {
            a.defile_vers = derniere();
            a.selection = derniere();
        }
        if (d.stade == import_fait) {
            // While rows arrive the last one is selected; the firing that ends the import scrolls
            // there but leaves no selection. Only here does the imported count receive its value.
            d.stade = import_montre;
            d.nbLignesImporteesEtAffichees = d.lignes_table;
            a.selection = -1;
        }
        break;
    case transcription_en_cours:
    case transcription_faite: {
        const std::int64_t k = d.nbLignesTranscritesEtAffichees;
        const auto n = static_cast<std::int64_t>(d.tableau_a_imprimer.size());
        a.transcrites_avant = k;
        a.transcrites_apres = n;
        // Only the rows new to the display are searched: with 40 shown and 55 done, rows 40 to 54.
        // Without a new error the count is left unset.
        if (std::any_of(d.tableau_mentions_erreurs.begin() + k, d.tableau_mentions_erreurs.end(),
                        [](const QString& mention) { return !mention.isEmpty(); }))
            a.nombre_erreurs = d.nbLignesTranscritesErreur();
        d.nbLignesTranscritesEtAffichees = n;
        if (n > 0) {
            a.defile_vers = n - 1;
            a.selection = n - 1;
        }
        if (d.stade == transcription_faite) {
            d.stade = transcription_montree;
            a.selection = -1;
        }
        break;
    }
    case export_en_cours:
    case export_fait: {
        const std::int64_t exportees = jauge_.valeur;
        // The firing reports a move only when the gauge has advanced. With 3 of 10 rows exported,
        // row 3 is next; at 10, the minimum brings it back to row 9.
        if (d.nbLignesExportees < exportees) {
            // The next row to export; past the last row, the last one.
            a.defile_vers = std::min(exportees, derniere());
            a.selection = a.defile_vers;
            d.nbLignesExportees = exportees;
        }
        if (d.stade == export_fait) {
            // The content leaves the job here and the stage changes with it, so a later firing
            // does not write the clipboard a second time.
            a.presse_papier = std::move(d.export_a_ecrire);
            d.export_a_ecrire.clear();
            d.stade = export_montre;
            a.defile_vers = derniere();
            a.selection = -1;
        }
        break;
    }
    // The resting stages have nothing to move; only the caption below can still change.
    default:
        break;
    }
    // A caption is reported once. When the wanted number falls back to 0, the shown one follows
    // without a text, so the same step in the next job is announced again.
    if (d.num_mention_affichee != d.num_mention_souhaitee) {
        if (d.num_mention_souhaitee >= 1)
            a.mention = texte_mention(d.num_mention_souhaitee);
        d.num_mention_affichee = d.num_mention_souhaitee;
    }
    return a;
}

} // namespace veldarix::colonne
