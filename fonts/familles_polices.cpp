/*
 * Derives the barcode font names from one table of prefix, letter and bodies, and finds which of
 * them are installed. Walks by group take the groups in the order of groupes and build each name
 * with nom_police. The two collectors look up each name's status, add to the caller's counters and
 * append to its two parallel lists. They read the list of active fonts as it stands, so it must
 * have been refreshed beforehand with maj_t_polices_actives.
 */
#include "fonts/familles_polices.hpp"

#include "fonts/dossiers_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "transcription/table_codages.hpp"

#include <array>

namespace veldarix::polices_fonctions {

namespace {

const std::vector<std::int64_t> avec_ligne{24, 30, 36, 48, 60, 72, 84};
const std::vector<std::int64_t> sans_ligne{12, 18, 24, 36, 48, 60, 72};
const std::vector<std::int64_t> ean_avec_ligne{30, 36, 48, 60, 72, 84};

// The table's rows already stand in this order, so going group by group gives the same sequence as
// reading the table straight down. A group missing here would be left out of both the full name
// list and the collection.
constexpr std::array<std::int64_t, 7> groupes{3, 1, 5, 2, 0, 6, 4};

} // namespace

const std::vector<rangee_famille>& table_familles() {
    // Built on the first call and kept until the program ends, so the row pointers that rangee
    // hands out stay valid.
    static const std::vector<rangee_famille> table{
        {3, "C128T", 'A', avec_ligne},
        {3, "C128T", 'B', avec_ligne},
        {3, "C128T", 'C', avec_ligne},
        {3, "C128T", 'N', sans_ligne},
        {3, "Ean128T", 'N', {56, 57, 58, 59, 60, 90}},
        {1, "C39T", 'L', avec_ligne},
        {1, "C39T", 'N', sans_ligne},
        {5, "CodT", 'L', avec_ligne},
        {5, "CodT", 'N', sans_ligne},
        {2, "E25T", 'L', avec_ligne},
        {2, "E25T", 'N', sans_ligne},
        {2, "ItfT", 'N', {75, 84, 96, 108, 120, 132, 144}},
        {2, "S25T", 'L', avec_ligne},
        {2, "S25T", 'N', sans_ligne},
        {0, "EanT", 'G', ean_avec_ligne},
        {0, "EanT", 'L', ean_avec_ligne},
        {0, "EanT", 'N', {18, 24, 36, 48, 60, 72}},
        {0, "EanT", 'R', ean_avec_ligne},
        {6, "MsiT", 'L', avec_ligne},
        {6, "MsiT", 'N', sans_ligne},
        {4, "UpcT", 'L', ean_avec_ligne},
    };
    return table;
}

std::span<const std::int64_t> ordre_groupes() {
    return groupes;
}

// The body goes in without padding: "Ean128T", 56 and 'N' give "Ean128T56N".
QString nom_police(const QString& prefixe, std::int64_t corps, QChar lettre) {
    return prefixe + QString::number(corps) + lettre;
}

QStringList toutes_les_polices() {
    QStringList noms;
    for (const std::int64_t groupe : groupes)
        for (const auto& r : table_familles())
            if (r.groupe == groupe)
                for (const std::int64_t corps : r.corps)
                    noms << nom_police(QLatin1String(r.prefixe), corps, QLatin1Char(r.lettre));
    return noms;
}

const rangee_famille* rangee(const QString& prefixe, QChar lettre) {
    for (const auto& r : table_familles())
        if (prefixe == QLatin1String(r.prefixe) && lettre == QLatin1Char(r.lettre))
            return &r;
    return nullptr;
}

bool est_police_code_barres(const QString& nom) {
    // The list is built once, on the first question; the comparison is exact, case included.
    static const QStringList tous = toutes_les_polices();
    return tous.contains(nom);
}

famille_codage famille_du_codage(std::int64_t numero_codage, bool gs1_128_en_c128) {
    const auto* ligne = transcription_bibliotheque::cherche_codage(numero_codage);
    if (ligne == nullptr)
        return {};
    // The variant head is used only when it is asked for and the row has one; otherwise the normal
    // head serves, so the flag has no effect on rows without a variant.
    const std::string_view tete = gs1_128_en_c128 && !ligne->tete_police_variante.empty()
                                      ? ligne->tete_police_variante
                                      : ligne->tete_police;
    // The lengths are passed explicitly because a string_view need not end with a null character.
    return {QString::fromLatin1(tete.data(), static_cast<qsizetype>(tete.size())),
            QString::fromLatin1(ligne->lettres_legende.data(),
                                static_cast<qsizetype>(ligne->lettres_legende.size()))};
}

// Counters and lists are added to, not reset: the caller starts them at zero and empty. A group
// that is neither -1 nor in groupes adds nothing.
void ajoute_polices_aux_tableaux(QStringList& noms, std::vector<enum_polices_statut>& statuts,
                                 std::int64_t& nb_ordi, std::int64_t& nb_util, std::int64_t& nb_ordi_veldarix,
                                 std::int64_t& nb_util_veldarix, std::int64_t groupe) {
    for (const std::int64_t g : groupes)
        if (groupe == -1 || groupe == g)
            for (const auto& r : table_familles())
                if (r.groupe == g)
                    ajoute_groupe_polices_aux_tableaux(noms, statuts, nb_ordi, nb_util, nb_ordi_veldarix,
                                                       nb_util_veldarix, QLatin1String(r.prefixe), r.corps,
                                                       QLatin1Char(r.lettre));
}

// With user rights the computer-side fonts cannot be removed: they are counted, so that the caller can
// say how many stay, but not collected.
void ajoute_groupe_polices_aux_tableaux(QStringList& noms, std::vector<enum_polices_statut>& statuts,
                                        std::int64_t& nb_ordi, std::int64_t& nb_util,
                                        std::int64_t& nb_ordi_veldarix, std::int64_t& nb_util_veldarix,
                                        const QString& prefixe, std::span<const std::int64_t> corps,
                                        QChar lettre) {
    // Any value other than 4 or 2 leaves the counters and lists untouched.
    const std::int64_t droits = droits_polices();
    if (droits != 4 && droits != 2)
        return;
    // The folders are resolved once for all the bodies, rather than again for each name.
    const dossiers_statut dossiers = resout_dossiers_statut();
    for (const std::int64_t c : corps) {
        const QString nom = nom_police(prefixe, c, lettre);
        const enum_polices_statut statut = retourne_statut_police(nom, dossiers);
        // Example with droits at 2, three fonts in the computer folder and two in the user folder:
        // nb_ordi grows by 3, nb_util by 2, and only the two user fonts enter the lists.
        std::int64_t* compte = nullptr;
        bool collecte = true;
        switch (statut) {
        case statut_ordinateur:
            compte = &nb_ordi, collecte = droits == 4;
            break;
        case statut_utilisateur:
            compte = &nb_util;
            break;
        case statut_ordinateur_veldarix:
            compte = &nb_ordi_veldarix, collecte = droits == 4;
            break;
        case statut_utilisateur_veldarix:
            compte = &nb_util_veldarix;
            break;
        // Fonts not installed, installed in some other folder or of undetermined place are neither
        // counted nor collected. This also keeps compte from being null below.
        default:
            continue;
        }
        ++*compte;
        if (collecte) {
            // Both lists grow together, so that noms[i] and statuts[i] describe the same font.
            noms << nom;
            statuts.push_back(statut);
        }
    }
}

} // namespace veldarix::polices_fonctions
