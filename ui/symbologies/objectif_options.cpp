// The options pane's decisions per symbology, from the symbology table's row of the number.
#include "ui/symbologies/objectif_options.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "transcription/table_codages.hpp"

namespace veldarix::objectif {
namespace {

using transcription_bibliotheque::codage;
using transcription_bibliotheque::sorte_controle;
using transcription_bibliotheque::sorte_detail;
using transcription_bibliotheque::sorte_parametre;

// The row of a number; a number that no symbology has reads as EAN-13, the symbology of a first start.
const codage& codage_de(std::int64_t numero_codage) {
    const codage* c = transcription_bibliotheque::cherche_codage(numero_codage);
    return c != nullptr ? *c
                        : transcription_bibliotheque::ligne(transcription_bibliotheque::enum_codage::ean_13);
}

QString texte_ligne(const QStringList& lignes, std::int64_t index) {
    // The range is tested on the 64-bit value before it is narrowed, and a row outside the list
    // gives an empty string, so a bad saved selection shortens the summary instead of failing.
    return index >= 0 && index < lignes.size() ? lignes.at(static_cast<qsizetype>(index)) : QString();
}

const ligne_popup& ligne(const std::vector<ligne_popup>& lignes, std::int64_t index) {
    // The function returns a reference, so the blank row used for an index out of range has to be
    // static to outlive the call.
    static const ligne_popup aucune_ligne;
    return index >= 0 && index < static_cast<std::int64_t>(lignes.size())
               ? lignes[static_cast<std::size_t>(index)]
               : aucune_ligne;
}

QString ligne_controle(const codage& c, bool controle_demande) {
    // The tick changes the wording for the optional kind alone; the other kinds impose their own
    // treatment and ignore controle_demande.
    switch (c.controle) {
    case sorte_controle::sans_controle:
        return QStringLiteral("sans caractère de contrôle");
    case sorte_controle::optionnel:
        return controle_demande ? QStringLiteral("avec ajout d'un caractère de contrôle extériorisé")
                                : QStringLiteral("sans ajout d'un caractère de contrôle extériorisé");
    case sorte_controle::ajoute_ou_verifie:
        return QStringLiteral("avec ajout ou vérification d'un caractère de contrôle extériorisé");
    case sorte_controle::interieur:
        return QStringLiteral("avec ajout d'un caractère de contrôle intériorisé");
    }
    return {};
}

} // namespace

QStringList lignes_start_stop() {
    return {QStringLiteral("légendés"), QStringLiteral("non légendés")};
}

QStringList lignes_start_stop_codabar() {
    QStringList paires;
    // The start letter varies slowest, so row = 4 × start + stop with the letters counted from 0:
    // row 6 is "BC", start B and stop C. A saved row number depends on this order.
    for (const QChar start : QStringLiteral("ABCD")) {
        for (const QChar stop : QStringLiteral("ABCD")) {
            paires << QString(start) + stop;
        }
    }
    return paires;
}

const std::vector<ligne_popup>& lignes_isbn() {
    // The summary tests these rows by number, 0 and 1 for a default prefix and 2 for compulsory
    // entry, so reordering them means changing mentions as well.
    static const std::vector<ligne_popup> lignes{{QStringLiteral("978 par défaut"), QStringLiteral("978")},
                                                 {QStringLiteral("979 par défaut"), QStringLiteral("979")},
                                                 {QStringLiteral("saisie obligatoire"), QString()}};
    return lignes;
}

const std::vector<ligne_popup>& lignes_fins_ligne() {
    // The tag of "à supprimer" is a string holding one null character, which keeps it distinct
    // from the empty tag of "interdits". A reader must therefore look at the length and not treat
    // the tag as a C string.
    static const std::vector<ligne_popup> lignes{
        {QStringLiteral("interdits"), QString()},
        {QStringLiteral("à supprimer"), QString(QChar(0))},
        {QStringLiteral("MacOS X / Unix (ascii 10)"), QStringLiteral("\n")},
        {QStringLiteral("MacOS 9 (ascii 13)"), QStringLiteral("\r")},
        {QStringLiteral("Windows (ascii 13 ascii 10)"), QStringLiteral("\r\n")}};
    return lignes;
}

const std::vector<ligne_popup>& lignes_pzn() {
    static const std::vector<ligne_popup> lignes{
        {QStringLiteral("PZN7 (jusqu'au 31/12/2012)"), QStringLiteral("7")},
        {QStringLiteral("PZN8 (à partir du 1/1/2013)"), QStringLiteral("8")}};
    return lignes;
}

visibilite_options visibilite(std::int64_t numero_codage) {
    const codage& c = codage_de(numero_codage);
    // The flags start out false and are each set from the symbology's row. The pane's current
    // entries play no part, so the same number always gives the same set of controls.
    visibilite_options v;
    v.reserves = c.option_reserves();
    v.controle = c.option_controle();
    v.start_stop = c.option_start_stop();
    v.start_stop_codabar = c.parametre == sorte_parametre::start_stop_codabar;
    v.isbn = c.parametre == sorte_parametre::isbn;
    v.fins_ligne = c.fins_de_ligne;
    v.pzn = c.parametre == sorte_parametre::pzn;
    v.sans_detail = c.sans_option();
    return v;
}

mentions_objectif mentions(std::int64_t numero_codage, const QString& nom_codage,
                           const saisies_options& saisies) {
    const codage& c = codage_de(numero_codage);
    const QString fin = bibliotheque::eol(1);
    QString s = QStringLiteral("Codage ") + nom_codage;
    if (c.parametre == sorte_parametre::pzn) {
        // The tag is glued straight onto the name: with the name "PZN" and row 0 the first line
        // reads "Codage PZN7", with row 1 "Codage PZN8".
        s += ligne(lignes_pzn(), saisies.pzn).etiquette;
    }
    s += fin;
    // Without the option there is nothing to choose, so the tick in saisies is ignored and the
    // margins are described as required by the symbology.
    if (!c.option_reserves()) {
        s += QStringLiteral("avec réserves d'initialisation exigées par le codage");
    } else {
        s += saisies.reserves ? QStringLiteral("avec réserves d'initialisation")
                              : QStringLiteral("sans réserves d'initialisation");
    }
    s += fin + ligne_controle(c, saisies.controle);

    // Symbologies that accept line ends return from here, so the parameter wording further down is
    // not added for them. The three variants share everything up to the colon and differ only in
    // what follows it; only the first depends on the selected row.
    if (c.fins_de_ligne) {
        const QString p = s + fin + QStringLiteral("Fins de ligne").toLower() + QStringLiteral("\u00A0: ");
        return {p + ligne(lignes_fins_ligne(), saisies.fins_ligne).texte,
                p + QStringLiteral("caractère ascii ou syntaxe spéciale §13 et §10"),
                p + QStringLiteral("syntaxe spéciale §13 et §10")};
    }
    // Both the Code 39 and the Codabar cases end with this wording, so it is fetched once ahead of
    // the switch.
    const QString legendes_start_stop = texte_ligne(lignes_start_stop(), saisies.start_stop);
    switch (c.parametre) {
    case sorte_parametre::start_stop_code39:
        s += fin + QStringLiteral("avec start et stop ") + legendes_start_stop;
        break;
    case sorte_parametre::start_stop_codabar: {
        // Row 6 gives "BC", hence "avec start B et stop C légendés" when the start/stop row is 0.
        // An index out of range gives an empty pair, and both letters are then blank in the
        // sentence.
        const QString paire = texte_ligne(lignes_start_stop_codabar(), saisies.start_stop_codabar);
        s += fin + QStringLiteral("avec start ") + paire.left(1) + QStringLiteral(" et stop ") +
             paire.right(1) + u' ' + legendes_start_stop;
        break;
    }
    case sorte_parametre::isbn:
        s += fin + QStringLiteral("avec contrôle de l'entête");
        // The link words depend on the row: row 0 reads "avec contrôle de l'entête ou ajout de
        // l'entête 978 par défaut", row 2 "avec contrôle de l'entête en saisie obligatoire".
        if (saisies.isbn == 0 || saisies.isbn == 1) {
            s += QStringLiteral(" ou ajout de l'entête");
        } else if (saisies.isbn == 2) {
            s += QStringLiteral(" en");
        }
        s += u' ' + ligne(lignes_isbn(), saisies.isbn).texte;
        break;
    // These kinds add no line; the PZN choice already stands in the title line.
    case sorte_parametre::sans_parametre:
    case sorte_parametre::rapport_gs1:
    case sorte_parametre::pzn:
        break;
    }
    // With no line ends to describe, the three variants are the same text.
    return {s, s, s};
}

details_objectif details(std::int64_t numero_codage, bool controle) {
    const codage& c = codage_de(numero_codage);
    // A detail marked toujours is allowed whatever the tick says, one marked si_controle only when
    // the check character is requested, and any other kind is refused.
    const auto permis = [controle](sorte_detail d) {
        return d == sorte_detail::toujours || (d == sorte_detail::si_controle && controle);
    };
    return {permis(c.detail_controle), permis(c.detail_reelle), permis(c.detail_legende)};
}

} // namespace veldarix::objectif
