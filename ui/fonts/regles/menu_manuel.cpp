/*
 * Turns the selected rows of the tree into a menu in two steps. compose_selection sorts the rows
 * into name lists and counts; menu_manuel_compose then reads only the sizes of the lists, with the
 * opening place and the current row's status, to word each item and enable or disable it. Nothing
 * is stored between calls, so a changed selection has to go through both steps again before the
 * menu matches it.
 */
#include "ui/fonts/regles/menu_manuel.hpp"

#include "ui/fonts/regles/arbre_polices.hpp"

namespace veldarix::polices_manu {

namespace {

using namespace polices_fonctions;

QString nombre(qsizetype n) {
    return QString::number(n);
}

// "Installer" or "Désinstaller" with the count of the fonts concerned (n) among the selected ones (s);
// suite follows the counted words.
QString texte_compte(const QString& verbe, qsizetype n, qsizetype s, const QString& suite) {
    // This case must come before the s == n test, which would otherwise give "les 1 polices". The
    // callers deal with n == 0 themselves, so it does not reach this function.
    if (n == 1 && s == 1)
        return verbe + QStringLiteral(u" la police sélectionnée") + suite;
    if (n == 1)
        return verbe + QStringLiteral(" 1 police sur les ") + nombre(s) + QStringLiteral(u" sélectionnées") +
               suite;
    if (s == n)
        return verbe + QStringLiteral(" les ") + nombre(n) + QStringLiteral(u" polices sélectionnées") +
               suite;
    // Only 1 < n < s is left here, so the plural fits: n = 2 and s = 5 give "Installer 2 polices
    // sur les 5 sélectionnées dans le dossier".
    return verbe + u' ' + nombre(n) + QStringLiteral(" police") + QStringLiteral("s") +
           QStringLiteral(" sur les ") + nombre(s) + QStringLiteral(u" sélectionnées") + suite;
}

std::vector<item_menu> sous_menu_dossiers(std::int64_t ordi_veldarix, std::int64_t util_veldarix,
                                          std::int64_t ordi, std::int64_t util) {
    // The Veldarix codes come first in the arguments, unlike in the enum's numbering. All four are
    // plain integers, so a swapped pair would still compile and tie a folder's text to another
    // folder's action.
    return {{QStringLiteral("Veldarix ordinateur"), ordi_veldarix, true, {}},
            {QStringLiteral("Veldarix utilisateur"), util_veldarix, true, {}},
            {QStringLiteral("ordinateur"), ordi, true, {}},
            {QStringLiteral("utilisateur"), util, true, {}}};
}

item_menu item_installer(qsizetype n, qsizetype s) {
    const QString dans = QStringLiteral(" dans le dossier");
    if (n == 0)
        return {QStringLiteral(u"Installer la ou les polices sélectionnées dans le dossier"), {}, false, {}};
    return {texte_compte(QStringLiteral("Installer"), n, s, dans),
            {},
            true,
            sous_menu_dossiers(installer_ordinateur_veldarix, installer_utilisateur_veldarix,
                               installer_ordinateur, installer_utilisateur)};
}

item_menu item_desinstaller(qsizetype i, qsizetype s) {
    // i counts the fonts found in one of the four folders. A selection made only of fonts with
    // status 7 or 0 therefore disables this item although s is above zero.
    if (i == 0)
        return {QStringLiteral(u"Désinstaller la ou les polices sélectionnées"), {}, false, {}};
    return {texte_compte(QStringLiteral(u"Désinstaller"), i, s, {}), desinstaller_selection, true, {}};
}

item_menu item_enregistrer(qsizetype s) {
    if (s == 0)
        return {QStringLiteral(u"Enregistrer la ou des polices sélectionnées en tant que fichiers"),
                {},
                false,
                {}};
    if (s == 1)
        return {QStringLiteral(u"Enregistrer la police sélectionnée en tant que fichier"),
                enregistrer_fichiers,
                true,
                {}};
    return {QStringLiteral("Enregistrer les ") + nombre(s) + QStringLiteral(u" polices sélectionnées") +
                QStringLiteral(" en tant que fichiers"),
            enregistrer_fichiers,
            true,
            {}};
}

item_menu item_voir(enum_menu_manuel origine, std::optional<std::int64_t> statut) {
    // Opened from the button, the menu ignores the current row. Opened from the list, a font in
    // one of the four folders gets a direct item for that folder; a group row, or a font with
    // another status, falls out of the switch and gets the sub-menu of all four.
    if (origine == depuis_liste && statut) {
        switch (*statut) {
        case statut_ordinateur:
            return {QStringLiteral("Voir le dossier ordinateur"), voir_ordinateur, true, {}};
        case statut_utilisateur:
            return {QStringLiteral("Voir le dossier utilisateur"), voir_utilisateur, true, {}};
        case statut_ordinateur_veldarix:
            return {
                QStringLiteral("Voir le dossier Veldarix ordinateur"), voir_ordinateur_veldarix, true, {}};
        case statut_utilisateur_veldarix:
            return {
                QStringLiteral("Voir le dossier Veldarix utilisateur"), voir_utilisateur_veldarix, true, {}};
        default:
            break;
        }
    }
    return {QStringLiteral("Voir le dossier"),
            {},
            true,
            sous_menu_dossiers(voir_ordinateur_veldarix, voir_utilisateur_veldarix, voir_ordinateur,
                               voir_utilisateur)};
}

} // namespace

selection_polices compose_selection(const std::vector<ligne_selectionnee>& lignes) {
    selection_polices s;
    for (const ligne_selectionnee& l : lignes) {
        if (l.statut == etiquette_groupe)
            continue;
        s.t_noms_polices_selectionnees << l.nom;
        // Set in the four folder cases alone; the other statuses leave through continue, so the
        // pointer is not null when the count is incremented below.
        std::int64_t* compte = nullptr;
        switch (l.statut) {
        case statut_non_installee:
            s.t_noms_polices_non_installees << l.nom;
            continue;
        case statut_ordinateur:
            compte = &s.nb_ordi;
            break;
        case statut_utilisateur:
            compte = &s.nb_util;
            break;
        case statut_ordinateur_veldarix:
            compte = &s.nb_ordi_Veldarix;
            break;
        case statut_utilisateur_veldarix:
            compte = &s.nb_util_Veldarix;
            break;
        default:
            continue;
        }
        // Name and status are added together, so the two lists share their length and indexes, and
        // the four counts add up to that length. Rows of status 3, 6 and 7 plus a group row give
        // three selected fonts, two installed ones, nb_ordi 1 and nb_util_Veldarix 1.
        s.t_noms_polices_installees << l.nom;
        s.t_statuts_polices_installees.push_back(static_cast<enum_polices_statut>(l.statut));
        ++*compte;
    }
    return s;
}

std::vector<item_menu> menu_manuel_compose(const selection_polices& selection, enum_menu_manuel origine,
                                           std::optional<std::int64_t> statut_ligne_courante) {
    const qsizetype s = selection.t_noms_polices_selectionnees.size();
    std::vector<item_menu> items{item_installer(selection.t_noms_polices_non_installees.size(), s),
                                 item_desinstaller(selection.t_noms_polices_installees.size(), s),
                                 item_enregistrer(s)};
    // With no font selected, the three items above are all disabled at once. With a selection, one
    // of them may still be disabled, but no explanation is offered then.
    if (s == 0)
        items.push_back({QStringLiteral("Pourquoi les lignes de menu ci-dessus sont-elles désactivées ?"),
                         expliquer,
                         true,
                         {}});
    items.push_back(
        {QStringLiteral(u"Désinstaller toutes les polices Veldarix"), desinstaller_tout, true, {}});
    if (s > 0)
        items.push_back({QStringLiteral(u"Tout déselectionner"), deselectionner_tout, true, {}});
    else
        items.push_back({QStringLiteral(u"Tout déselectionner"), {}, false, {}});
    items.push_back(item_voir(origine, statut_ligne_courante));
    return items;
}

} // namespace veldarix::polices_manu
