#include "ui/column/import_colonne.hpp"

namespace veldarix::colonne {
namespace {

constexpr QChar cr(u'\r');
constexpr QChar lf(u'\n');
constexpr QChar tab(u'\t');
constexpr QChar guillemet(u'"');

bool fin_de_ligne(QChar c) {
    return c == cr || c == lf;
}

// Drops the trailing line ends and makes every other line end one CR, in place; returns the length
// of the rewritten text (0 when nothing is left, or when cancelled before anything was written).
qsizetype normalise(QString& texte, const suivi_import& suivi) {
    qsizetype dernier = texte.size() - 1;
    while (dernier >= 0 && fin_de_ligne(texte[dernier]) && !suivi.annule())
        --dernier;
    const qsizetype gardes = dernier + 1;
    QChar* c = texte.data();
    qsizetype ecrits = 0;
    bool apres_cr = false;
    for (qsizetype i = 0; i < gardes && !suivi.annule(); ++i) {
        const QChar lu = c[i];
        // CR LF is one line end; a lone LF is one too.
        if (lu != lf || !apres_cr)
            c[ecrits++] = lu == lf ? cr : lu;
        apres_cr = lu == cr;
        suivi.progression(i + 1, gardes);
    }
    texte.truncate(ecrits);
    return ecrits;
}

// Cuts the cells of the normalised text.
issue_import decoupe(const QString& texte, const suivi_import& suivi) {
    const qsizetype n = texte.size();
    const QChar* c = texte.constData();
    qsizetype i = 0;
    std::int64_t vierges = 0;
    while (i < n && !suivi.annule()) {
        enum class etat { simple, entre_guillemets, special } cellule_en = etat::simple;
        QString valeur;
        bool finie = false;
        const QChar premier = c[i++];
        if (premier == tab)
            return issue_import::plusieurs_colonnes_debut;
        if (premier == guillemet) {
            cellule_en = etat::entre_guillemets;
        } else if (premier == cr) {
            ++vierges;
            finie = true;
        } else {
            valeur = premier;
        }
        while (!finie && i < n && !suivi.annule()) {
            const QChar lu = c[i];
            if (cellule_en == etat::simple) {
                if (lu == tab)
                    return issue_import::plusieurs_colonnes_suite;
                ++i;
                if (lu == cr)
                    finie = true;
                else
                    valeur += lu;
                finie = finie || i == n;
            } else if (i == n - 1) {
                // An unterminated quote takes the rest of the text.
                if (lu != guillemet)
                    valeur += lu;
                ++i;
                finie = true;
            } else if (lu != guillemet) {
                valeur += lu;
                if (lu == cr || lu == tab)
                    cellule_en = etat::special;
                ++i;
            } else if (c[i + 1] == guillemet) {
                valeur += guillemet;
                cellule_en = etat::special;
                i += 2;
            } else if (c[i + 1] == cr) {
                // The closing quote: a spreadsheet quotes a cell for its line ends, tabs or quotes;
                // quotes around anything else belong to the datum.
                if (cellule_en == etat::entre_guillemets)
                    valeur = guillemet + valeur + guillemet;
                i += 2;
                finie = true;
            } else {
                // Not a spreadsheet's quoting: the quotes stay and the cell goes on as a plain one.
                valeur = guillemet + valeur + guillemet;
                cellule_en = etat::simple;
                ++i;
            }
        }
        if (!valeur.isEmpty() && !suivi.annule()) {
            suivi.ajoute(vierges, std::move(valeur));
            vierges = 0;
        }
        suivi.progression(i, n);
    }
    return suivi.annule() ? issue_import::annulee : issue_import::complete;
}

} // namespace

issue_import importe_colonne(QString texte, const suivi_import& suivi) {
    const qsizetype longueur = normalise(texte, suivi);
    suivi.fin_examen();
    if (suivi.annule())
        return issue_import::annulee;
    if (longueur == 0)
        return issue_import::aucune_ligne;
    suivi.debut_decoupe();
    return decoupe(texte, suivi);
}

QString message_import(issue_import issue) {
    switch (issue) {
    case issue_import::aucune_ligne:
        return QStringLiteral("Le presse-papier ne contient aucune ligne de texte.\r\rL'importation est "
                              "abandonnée !");
    case issue_import::plusieurs_colonnes_debut:
    case issue_import::plusieurs_colonnes_suite:
        return QStringLiteral(
            "Le presse-papier semble contenir plusieurs colonnes !\r\rL'importation est impossible !");
    case issue_import::complete:
    case issue_import::annulee:
        break;
    }
    return {};
}

QString texte_apercu(const QString& texte) {
    qsizetype n = texte.size();
    while (n > 0 && fin_de_ligne(texte[n - 1]))
        --n;
    return texte.left(n);
}

QString texte_colle_dans_cellule(const QString& texte) {
    QString cellule = texte;
    cellule.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(lf, cr);
    while (cellule.endsWith(cr))
        cellule.chop(1);
    if (cellule.startsWith(guillemet) && cellule.endsWith(guillemet)) {
        // A lone quote is both the first and the last character.
        cellule = cellule.size() == 1 ? QString() : cellule.mid(1, cellule.size() - 2);
        cellule.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return cellule;
}

QString texte_edite(const QString& saisie) {
    return QString(saisie).replace(lf, cr);
}

QString texte_a_editer(const QString& cellule) {
    return QString(cellule).replace(cr, lf);
}

} // namespace veldarix::colonne
