/*
 * Turns a sizing state into the texts shown for it, and touches neither the state nor a control.
 * affichage gathers the fields by calling the small formatters, each rounding in its own way, and
 * leaves an optional unset where the symbology has no such value. prescription works later, on
 * texts already formatted, so it repeats them exactly. The resolution advice stands apart: it
 * looks only at the symbology number and the dots per inch.
 */
#include "ui/create/affichage_taille.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/corps_entier.hpp"
#include "ui/create/tables_codage.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace veldarix::creer_un {

namespace {

bool est_ean_upc(std::int64_t numero_codage) {
    return famille_de(numero_codage, false) == famille_taille::ean_upc;
}

// The families sized by a size factor rather than by printer dots.
bool par_facteur(const contexte_taille& contexte) {
    // Number 13 counts whatever gs1_en_c128 says; number 12 only while it is false.
    return contexte.numero_codage == 13 || (contexte.numero_codage == 12 && !contexte.gs1_en_c128);
}

} // namespace

QString texte_decimal(double valeur, std::int64_t decimales, const QString& mode) {
    QString texte = bibliotheque::str_format(valeur, decimales, mode);
    // The general formatter writes ",34"; a size is read more easily as "0,34".
    if (texte.startsWith(u','))
        texte.prepend(u'0');
    else if (texte.startsWith(QLatin1String("-,")))
        texte.insert(1, u'0');
    return texte;
}

QString texte_largeur_x(longueur largeur_x, unite_largeur_x unite) {
    if (unite == unite_largeur_x::mil)
        return texte_decimal(std::round(10 * largeur_x.en_mils()) / 10, 1);
    // Hundredths of a millimetre: 25.4 × mils ÷ 10.
    return texte_decimal(std::round(25.4 * largeur_x.en_mils() / 10) / 100, 2);
}

QString classe_taille_ean(longueur largeur_x) {
    // Micrometres, whole; the classes' upper bounds (the first one is not the midpoint of its class).
    const double u = std::round(25.4 * largeur_x.en_mils());
    static constexpr std::array<std::pair<double, const char*>, 10> bornes{{
        {283.5, "SC0"},
        {313.5, "SC1"},
        {346.5, "SC2"},
        {379.5, "SC3"},
        {420.5, "SC4"},
        {470, "SC5"},
        {519.5, "SC6"},
        {577, "SC7"},
        {635, "SC8"},
        {660.4, "SC9"},
    }};
    // u is whole, so 264 is still outside and 265 is the first SC0. 13 mils give 330.2, rounded to
    // 330: below 346.5, hence SC2. A value equal to a bound belongs to the next class: 470 is SC6.
    // 661 passes every bound and gets the empty text.
    if (u <= 264.16)
        return {};
    for (const auto& [borne, classe] : bornes)
        if (u < borne)
            return QLatin1String(classe);
    return {};
}

double facteur_taille_ean_upc(longueur largeur_x) {
    return largeur_x.en_mils() / 0.13;
}

QString texte_corps(longueur corps_reel, logiciel_impression logiciel) {
    if (est_bureautique(logiciel))
        return QString::number(corps_entier(corps_reel.en_points()));
    return texte_decimal(corps_reel.en_points(), 2);
}

QString prescription(const contexte_taille& contexte, const QString& facteur, const QString& police,
                     const QString& corps) {
    if (par_facteur(contexte))
        return QStringLiteral("Pour obtenir un facteur de taille de ") + facteur +
               QStringLiteral(" %, utilisez la police ") + police + QStringLiteral(" en corps ") + corps +
               QStringLiteral("\u00A0!");
    return QStringLiteral("Pour éviter les micro-défauts d'impression, utilisez la police ") + police +
           QStringLiteral(" en corps ") + corps + QStringLiteral("\u00A0!");
}

affichage_taille affichage(const etat_taille& etat, const contexte_taille& contexte) {
    affichage_taille a;
    const std::int64_t numero = contexte.numero_codage;
    a.largeur_x = texte_largeur_x(etat.largeur_x, contexte.unite);
    // An X outside the classes still sets classe, to an empty text, which differs from leaving it
    // unset.
    if (entete_nom_polices(numero, contexte.gs1_en_c128) == u"Ean")
        a.classe = classe_taille_ean(etat.largeur_x);
    a.hors_standard = etat.largeur_x_statut == 1 || etat.largeur_x_statut == -1;
    // Numbers 12 and 13 carry their factor in the state and drop the decimal when it is nearly
    // whole; the EAN/UPC family has it computed from X.
    if (numero == 12 || numero == 13)
        a.facteur = texte_decimal(etat.facteur_taille,
                                  bibliotheque::is_that_double_a_quasi_integer(etat.facteur_taille) ? 0 : 1);
    else if (est_ean_upc(numero))
        a.facteur = texte_decimal(facteur_taille_ean_upc(etat.largeur_x), 1);
    a.corps = texte_corps(corps_reel(etat, contexte), contexte.logiciel);
    a.police = nom_police_courante(numero, contexte.gs1_en_c128, corps_nominal(etat, contexte),
                                   contexte.ligne_legende);
    return a;
}

std::optional<message_alerte> alerte_resolution_prefere_pao(std::int64_t numero_codage,
                                                            resolution_impression resolution) {
    if (numero_codage == 12 || numero_codage == 13)
        return std::nullopt;
    const double diviseur = est_ean_upc(numero_codage) ? 300 : 100;
    // At 600 dots per inch, 600 / 300 = 2 gives no advice for EAN; 400 / 300 is not whole and
    // gives it, while 400 / 100 = 4 satisfies the other symbologies.
    if (bibliotheque::is_that_double_an_integer(resolution.points_par_pouce / diviseur))
        return std::nullopt;
    return message_alerte{
        QStringLiteral(
            "Dans le codage et la résolution choisis, un logiciel bureautique, qui n'accepte que les "
            "corps entiers, ne permettra qu'un choix réduit de dimensions.\r\rUne résolution plus "
            "traditionnelle ou un logiciel de PAO permettraient probablement de dépasser cette "
            "limite\u00A0!"),
        QStringLiteral("pref_pao"), 0};
}

} // namespace veldarix::creer_un
