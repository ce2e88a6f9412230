/*
 * Builds the French text of the final report from the job's counters. rapport_colonne first asks
 * ligne_combinee for a single line covering a whole chain; an empty answer makes it use
 * lignes_par_etape, which gives one line per step of the action. Both produce ligne_etape records,
 * so the wording of counts, cancellation, blanks and errors is done once, in the final loop.
 */
#include "ui/column/rapport_colonne.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/column/actions_colonne.hpp"

#include <vector>

namespace veldarix::colonne {
namespace {

using bibliotheque::eol;

// One line of the body: what a step (or the whole chain) did.
struct ligne_etape {
    // Lacks its final plural "s", which rapport_colonne appends when nombre is not 1; this is why
    // the plural forms in ligne_combinee end in a singular participle.
    QString participe;
    std::int64_t nombre;
    bool restreinte;
    std::int64_t vierges;
    std::int64_t erreurs;
};

// The chains whose steps all handled the same rows get one line for the whole chain.
std::vector<ligne_etape> ligne_combinee(const compteurs_rapport& c) {
    const bool une = c.transcrites == 1;
    auto ligne = [&](const char* singulier, const char* pluriel, bool restreinte) {
        return std::vector<ligne_etape>{{QString::fromUtf8(une ? singulier : pluriel), c.transcrites,
                                         restreinte, c.transcrites_vierges, c.transcrites_erreur}};
    };
    if (c.action == action::importer_transcrire && c.importees == c.transcrites)
        return ligne("importée puis transcrite", "importées puis transcrite", c.import_restreint);
    if (c.action == action::importer_transcrire_exporter && c.importees == c.exportees)
        return ligne("importée puis transcrite puis exportée", "importées puis transcrites puis exportée",
                     c.import_restreint);
    // Equal counts do not rule out a cut: 10 rows imported but 6 transcribed and 6 exported still
    // make one line, marked as restricted because 6 is below 10.
    if (c.action == action::transcrire_exporter && c.transcrites == c.exportees)
        return ligne("transcrite puis exportée", "transcrites puis exportée",
                     c.import_restreint || c.transcrites < c.importees);
    // Reached by single-step actions and by chains whose compared counts differ.
    return {};
}

// The import has no earlier step to compare with, so it relies on the cancel flag and reports no
// errors. Each later step counts as restricted when it handled fewer rows than the one before: 10
// imported and 7 transcribed marks the transcription.
std::vector<ligne_etape> lignes_par_etape(const compteurs_rapport& c) {
    const etapes_action e = etapes(c.action);
    std::vector<ligne_etape> lignes;
    if (e.importer)
        lignes.push_back(
            {QStringLiteral("importée"), c.importees, c.import_restreint, c.importees_vierges, 0});
    if (e.transcrire)
        lignes.push_back({QStringLiteral("transcrite"), c.transcrites, c.transcrites < c.importees,
                          c.transcrites_vierges, c.transcrites_erreur});
    if (e.exporter)
        lignes.push_back({QStringLiteral("exportée"), c.exportees, c.exportees < c.transcrites,
                          c.exportees_vierges, c.exportees_erreur});
    return lignes;
}

// The plural ending is a parameter because only some phrases vary: 3 blanks give "3 ont été
// détectées vierges", while "en erreur de transcription" takes an empty ending.
QString detail(std::int64_t nombre, const QString& quoi, const QString& pluriel) {
    return nombre == 1 ? QStringLiteral("une a été détectée") + quoi
                       : QString::number(nombre) + QStringLiteral(" ont été détectées") + quoi + pluriel;
}

} // namespace

QString rapport_initie(const QString& action) {
    return QStringLiteral("Transcrire une colonne, ") + QStringLiteral("Rapport final").toLower() +
           QStringLiteral("\u00A0: ") + action.toLower() + eol(2);
}

QString rapport_colonne(const compteurs_rapport& compteurs, const QString& duree) {
    QString corps = QStringLiteral("Opération réalisée en ") + duree;
    std::vector<ligne_etape> lignes = ligne_combinee(compteurs);
    if (lignes.empty())
        lignes = lignes_par_etape(compteurs);
    // Three steps follow one another after one empty line; any other report spaces every line.
    QString separateur = eol(2);
    if (lignes.size() == 3) {
        // This line end and the first separator together leave the one empty line above the steps.
        corps += eol(1);
        separateur = eol(1);
    }
    for (const ligne_etape& l : lignes) {
        corps += separateur;
        corps += l.nombre == 1
                     ? QStringLiteral("Une ligne a été ") + l.participe
                     : QString::number(l.nombre) + QStringLiteral(" lignes ont été ") + l.participe + u's';
        if (l.restreinte)
            corps += QStringLiteral(" (quantité restreinte par annulation opérateur)");
        const QString ouverture = QStringLiteral(", dont\u00A0:");
        if (l.vierges > 0)
            corps += ouverture + eol(1) + QStringLiteral("- ") +
                     detail(l.vierges, QStringLiteral(" vierge"), QStringLiteral("s"));
        if (l.erreurs > 0) {
            // The opening is written once per line: when blanks were listed it is already there,
            // and the errors only add a second dash item beneath them.
            if (l.vierges <= 0)
                corps += ouverture;
            corps += eol(1) + QStringLiteral("- ") +
                     detail(l.erreurs, QStringLiteral(" en erreur de transcription"), QString());
        }
    }
    return corps;
}

} // namespace veldarix::colonne
