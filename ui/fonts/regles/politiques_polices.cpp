/*
 * Turns the row texts of the four policy pop-ups into decisions, with no widget and no state
 * beyond constant lists. A row is known by its exact text: each rule looks the text up in the list
 * from lignes() and works on the position found. For an install pop-up, that position gives a
 * status, reaction() weighs the status against the rights level, and ligne_apres_question() turns
 * an answered question back into a row text. The uninstall and quit rules use positions directly.
 */
#include "ui/fonts/regles/politiques_polices.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix::polices_auto {

namespace {

// legende_lancement() compares the status it is given with this value, so the pane's
// polices_fonctions::statut_aucune_installation has to be equal to it for the short caption to
// appear.
constexpr std::int64_t aucune_installation = 8;
// The value of rows 0 to 4 of both install pop-ups.
constexpr std::int64_t statuts_lignes[] = {aucune_installation, 5, 6, 3, 4};

bool popup_installation(popup_politique popup) {
    return popup == popup_politique::lancement || popup == popup_politique::fonctionnement_installer;
}

// The match is exact and case-sensitive; a text that is not in the list gives -1, which callers
// must test before using it as an index.
qsizetype index_de(popup_politique popup, const QString& texte) {
    return lignes(popup).indexOf(texte);
}

} // namespace

// The order of rows is part of the rules: positions index statuts_lignes and are compared with
// fixed numbers below, so moving or inserting a row means changing those too. The lists are
// function statics, so the returned reference stays valid after the call.
const QStringList& lignes(popup_politique popup) {
    static const QStringList lancement{
        QStringLiteral("n'installer aucune police"),
        QStringLiteral(u"installer la police code-barres courante en dossier Veldarix ordinateur"),
        QStringLiteral(u"installer la police code-barres courante en dossier Veldarix utilisateur"),
        QStringLiteral(u"installer la police code-barres courante en dossier ordinateur"),
        QStringLiteral(u"installer la police code-barres courante en dossier utilisateur")};
    static const QStringList fonctionnement_installer{
        QStringLiteral(u"ne pas installer la nouvelle police code-barres courante"),
        QStringLiteral(u"installer la nouvelle police code-barres courante en dossier Veldarix ordinateur"),
        QStringLiteral(u"installer la nouvelle police code-barres courante en dossier Veldarix utilisateur"),
        QStringLiteral(u"installer la nouvelle police code-barres courante en dossier ordinateur"),
        QStringLiteral(u"installer la nouvelle police code-barres courante en dossier utilisateur")};
    static const QStringList fonctionnement_desinstaller{
        QStringLiteral(u"ne pas désinstaller l'ancienne police code-barres courante"),
        QStringLiteral(u"désinstaller l'ancienne police code-barres courante")};
    static const QStringList fermeture{
        QStringLiteral(u"ne désinstaller aucune police"),
        QStringLiteral(u"désinstaller toutes les polices code-barres sauf la police courante"),
        QStringLiteral(u"désinstaller toutes les polices code-barres")};
    switch (popup) {
    case popup_politique::lancement:
        return lancement;
    case popup_politique::fonctionnement_installer:
        return fonctionnement_installer;
    case popup_politique::fonctionnement_desinstaller:
        return fonctionnement_desinstaller;
    case popup_politique::fermeture:
        break;
    }
    return fermeture;
}

std::optional<std::int64_t> statut_de_ligne(popup_politique popup, const QString& texte) {
    const qsizetype i = index_de(popup, texte);
    // Both tests protect the table access: the uninstall lists have no statuses, and -1 would read
    // before the array. The two install lists have five rows, as many as the table.
    if (!popup_installation(popup) || i < 0)
        return std::nullopt;
    return statuts_lignes[i];
}

reaction_installation reaction(popup_politique popup, const QString& texte, std::int64_t droits,
                               bool interne) {
    const std::optional<std::int64_t> statut = statut_de_ligne(popup, texte);
    // Statuses 5 and 3 come from rows 1 and 3, the computer folders. At rights level 2, row 3
    // chosen by the user leads to the question, while row 4 (status 4) is accepted. An unknown
    // text has no status and is accepted too.
    const bool cote_ordinateur = statut && (*statut == 3 || *statut == 5);
    if (!cote_ordinateur || droits != 2)
        return reaction_installation::accepte;
    return interne ? reaction_installation::revient_a_aucune : reaction_installation::demande;
}

QString question_droits() {
    return QStringLiteral(
        u"L'installation de polices en dossier ordinateur nécessite que Veldarix soit exécuté "
        u"dans une session disposant du droit d'administration, ce qui n'est pas actuellement "
        u"le cas !");
}

// ligne_apres_question() recognises the answer by comparing it with this same text, so the caption
// and the comparison cannot drift apart.
QString bouton_ne_pas_installer() {
    return QStringLiteral("Ne pas installer");
}

QString bouton_dossier_utilisateur() {
    return QStringLiteral("Installer en dossier utilisateur");
}

QString ligne_apres_question(popup_politique popup, const QString& texte_choisi, const QString& reponse) {
    const QStringList& l = lignes(popup);
    if (reponse == bouton_ne_pas_installer())
        return l[0];
    // Row 1 pairs with row 2, row 3 with row 4.
    const qsizetype i = l.indexOf(texte_choisi);
    // Expects an install pop-up, where i + 1 is at most 4. Row 3 becomes row 4; a text that is not
    // a computer row comes back unchanged.
    return i == 1 || i == 3 ? l[i + 1] : texte_choisi;
}

QString legende_lancement(std::int64_t statut_lancement) {
    return statut_lancement == aucune_installation
               ? QStringLiteral("Au lancement de Veldarix")
               : QStringLiteral("Au lancement de Veldarix, si elle n'est pas installée");
}

bool avertit_desinstallation(popup_politique popup, const QString& texte, std::int64_t droits, bool interne) {
    if (droits != 2 || interne)
        return false;
    const qsizetype i = index_de(popup, texte);
    if (popup == popup_politique::fonctionnement_desinstaller)
        return i == 1;
    return popup == popup_politique::fermeture && i != 0;
}

QString avertissement_desinstallation() {
    return QStringLiteral(
        u"Veldarix n'étant pas exécuté dans une session d'administration, seules les polices "
        u"installées en répertoire utilisateur pourront être supprimées\u00a0!");
}

// Row 0 and unknown texts both end in nullopt, so a text that matches nothing uninstalls nothing.
std::optional<bool> garde_police_courante(const QString& texte_fermeture) {
    const QStringList& l = lignes(popup_politique::fermeture);
    if (texte_fermeture == l[1])
        return true;
    if (texte_fermeture == l[2])
        return false;
    return std::nullopt;
}

QString description_police(const QString& tf_codage, std::int64_t corps_nominal,
                           const QString& texte_legende) {
    // The legend rows that draw no legend with the barcode font.
    const bool sans = texte_legende == u"sans" ||
                      texte_legende == u"doit être ajoutée à l'aide d'une police classique" ||
                      texte_legende == u"peut être ajoutée à l'aide d'une police classique";
    // Commas in the legend text are to be replaced by nothing, because the comma separates the
    // parts of the description.
    const QString legende = sans
                                ? QStringLiteral(u"sans légende")
                                : QStringLiteral(u"légende ") +
                                      bibliotheque::Replace_OK(texte_legende, QStringLiteral(","), QString());
    return QStringLiteral("Codage ") + tf_codage +
           QStringLiteral(", technologie TrueType/OpenType, corps nominal ") +
           QString::number(corps_nominal) + QStringLiteral(", ") + legende;
}

} // namespace veldarix::polices_auto
