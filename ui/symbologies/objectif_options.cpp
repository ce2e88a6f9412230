// The options pane's decisions per symbology, from one row per symbology number.
#include "ui/symbologies/objectif_options.hpp"

#include "foundation/bibliotheque_texte.hpp"

#include <array>

namespace veldarix::objectif {
namespace {

// The check character of a symbology: none, optional (the user ticks it; it shows in the legend),
// always there and shown (typed or added), always there and hidden inside the symbol.
enum class controle { aucun, optionnel, visible, interiorise };

// The option of its own that a symbology takes beside the quiet zones and the check character.
enum class option_propre { aucune, start_stop, start_stop_codabar, isbn, pzn, fins_ligne };

struct traits_codage {
    controle car_controle;
    option_propre option;
    bool reserves_imposees; // the symbology cannot go without its quiet zones (no option at all)
    // With an optional check character: whether the data really encoded and the legend exist only
    // when it is asked.
    bool reel_suit_controle;
    bool legende_suit_controle;
};

using enum controle;
using enum option_propre;

// By symbology number, 1 to 23.
constexpr std::array<traits_codage, 23> traits{{
    {visible, aucune, false, false, false},               // 1 EAN-13
    {visible, aucune, false, false, false},               // 2 EAN-8
    {optionnel, start_stop, false, true, false},          // 3 Code 39
    {visible, aucune, false, false, false},               // 4 UPC-A
    {visible, aucune, false, false, false},               // 5 UPC-E
    {optionnel, aucune, false, true, true},               // 6 2 of 5 non-interleaved
    {optionnel, aucune, false, false, false},             // 7 2 of 5 interleaved
    {interiorise, fins_ligne, false, false, false},       // 8 Code 128 optimised
    {interiorise, fins_ligne, false, false, false},       // 9 Code 128 subset A
    {interiorise, aucune, false, false, false},           // 10 Code 128 subset B
    {interiorise, aucune, false, false, false},           // 11 Code 128 subset C
    {interiorise, aucune, false, false, false},           // 12 GS1-128
    {visible, aucune, true, false, false},                // 13 ITF-14
    {optionnel, start_stop_codabar, false, false, false}, // 14 Codabar
    {optionnel, aucune, false, true, true},               // 15 MSI
    {optionnel, aucune, false, true, true},               // 16 Code S
    {visible, aucune, false, false, false},               // 17 CIP 39
    {visible, aucune, false, false, false},               // 18 CIP HR
    {visible, pzn, false, false, false},                  // 19 PZN
    {visible, isbn, false, false, false},                 // 20 ISBN
    {aucun, aucune, false, false, false},                 // 21 Italian Pharmacode
    {visible, aucune, false, false, false},               // 22 APB
    {visible, aucune, false, false, false},               // 23 CIP 128
}};

// The row of a number; a number outside 1 to 23 reads as EAN-13, the symbology of a first start.
const traits_codage& traits_de(std::int64_t numero_codage) {
    const bool connu = numero_codage >= 1 && numero_codage <= static_cast<std::int64_t>(traits.size());
    return traits[connu ? static_cast<std::size_t>(numero_codage - 1) : 0];
}

QString texte_ligne(const QStringList& lignes, std::int64_t index) {
    return index >= 0 && index < lignes.size() ? lignes.at(static_cast<qsizetype>(index)) : QString();
}

const ligne_popup& ligne(const std::vector<ligne_popup>& lignes, std::int64_t index) {
    static const ligne_popup aucune_ligne;
    return index >= 0 && index < static_cast<std::int64_t>(lignes.size())
               ? lignes[static_cast<std::size_t>(index)]
               : aucune_ligne;
}

QString ligne_controle(const traits_codage& t, bool controle_demande) {
    switch (t.car_controle) {
    case aucun:
        return QStringLiteral("sans caractère de contrôle");
    case optionnel:
        return controle_demande ? QStringLiteral("avec ajout d'un caractère de contrôle extériorisé")
                                : QStringLiteral("sans ajout d'un caractère de contrôle extériorisé");
    case visible:
        return QStringLiteral("avec ajout ou vérification d'un caractère de contrôle extériorisé");
    case interiorise:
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
    for (const QChar start : QStringLiteral("ABCD")) {
        for (const QChar stop : QStringLiteral("ABCD")) {
            paires << QString(start) + stop;
        }
    }
    return paires;
}

const std::vector<ligne_popup>& lignes_isbn() {
    static const std::vector<ligne_popup> lignes{{QStringLiteral("978 par défaut"), QStringLiteral("978")},
                                                 {QStringLiteral("979 par défaut"), QStringLiteral("979")},
                                                 {QStringLiteral("saisie obligatoire"), QString()}};
    return lignes;
}

const std::vector<ligne_popup>& lignes_fins_ligne() {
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
    const traits_codage& t = traits_de(numero_codage);
    visibilite_options v;
    v.reserves = !t.reserves_imposees;
    v.controle = t.car_controle == optionnel;
    v.start_stop = t.option == start_stop || t.option == start_stop_codabar;
    v.start_stop_codabar = t.option == start_stop_codabar;
    v.isbn = t.option == isbn;
    v.fins_ligne = t.option == fins_ligne;
    v.pzn = t.option == pzn;
    v.sans_detail = t.reserves_imposees;
    return v;
}

mentions_objectif mentions(std::int64_t numero_codage, const QString& nom_codage,
                           const saisies_options& saisies) {
    const traits_codage& t = traits_de(numero_codage);
    const QString fin = bibliotheque::eol(1);
    QString s = QStringLiteral("Codage ") + nom_codage;
    if (t.option == pzn) {
        s += ligne(lignes_pzn(), saisies.pzn).etiquette;
    }
    s += fin;
    if (t.reserves_imposees) {
        s += QStringLiteral("avec réserves d'initialisation exigées par le codage");
    } else {
        s += saisies.reserves ? QStringLiteral("avec réserves d'initialisation")
                              : QStringLiteral("sans réserves d'initialisation");
    }
    s += fin + ligne_controle(t, saisies.controle);

    const QString legendes_start_stop = texte_ligne(lignes_start_stop(), saisies.start_stop);
    switch (t.option) {
    case fins_ligne: {
        const QString p = s + fin + QStringLiteral("Fins de ligne").toLower() + QStringLiteral("\u00A0: ");
        return {p + ligne(lignes_fins_ligne(), saisies.fins_ligne).texte,
                p + QStringLiteral("caractère ascii ou syntaxe spéciale §13 et §10"),
                p + QStringLiteral("syntaxe spéciale §13 et §10")};
    }
    case start_stop:
        s += fin + QStringLiteral("avec start et stop ") + legendes_start_stop;
        break;
    case start_stop_codabar: {
        const QString paire = texte_ligne(lignes_start_stop_codabar(), saisies.start_stop_codabar);
        s += fin + QStringLiteral("avec start ") + paire.left(1) + QStringLiteral(" et stop ") +
             paire.right(1) + u' ' + legendes_start_stop;
        break;
    }
    case isbn:
        s += fin + QStringLiteral("avec contrôle de l'entête");
        if (saisies.isbn == 0 || saisies.isbn == 1) {
            s += QStringLiteral(" ou ajout de l'entête");
        } else if (saisies.isbn == 2) {
            s += QStringLiteral(" en");
        }
        s += u' ' + ligne(lignes_isbn(), saisies.isbn).texte;
        break;
    case aucune:
    case pzn:
        break;
    }
    return {s, s, s};
}

details_objectif details(std::int64_t numero_codage, bool controle) {
    const traits_codage& t = traits_de(numero_codage);
    switch (t.car_controle) {
    case visible:
        return {true, true, true};
    case optionnel:
        return {controle, t.reel_suit_controle ? controle : true, t.legende_suit_controle ? controle : true};
    case aucun:
    case interiorise:
        break;
    }
    return {false, true, true};
}

} // namespace veldarix::objectif
