#pragma once
// The export-format area of the column pane without widgets: what it shows when the pane is shown
// (the format pop-up and, for the text format, the protection pop-up and its note, for the RTF and
// HTML formats the link that names the font and body size; a fractional body size leaves the text
// format only, behind its link) and the texts of its links and note.

#include <QString>
#include <QStringList>

namespace veldarix::colonne {

inline const QString format_texte = QStringLiteral("format texte");
inline const QString protege = QStringLiteral("protégé");
inline const QString pur = QStringLiteral("pur");

// The controls of the area that are shown, and the captions that change.
struct vue_zone_format {
    QString label_presse_papier;
    bool popup_format = true;
    bool lien_corps_fractionnaire = false;
    bool lien_police_corps = false;
    bool popup_protection_texte = true;
    bool lien_protection = true;
    QString legende_police_corps; // set when the body size is whole
    bool operator==(const vue_zone_format&) const = default;
};

// When the pane is shown: the create-one pane's body size as typed (read with the program's own number
// reading, a comma or a point), its font name and real body size, and the format pop-up's row text.
vue_zone_format vue_a_l_affichage(const QString& tf_corps, const QString& police, double corps_reel,
                                  const QString& texte_format);
// After a change of format row: the font link for the RTF and HTML formats, the protection for the text
// format; only the shown format pop-up chooses (a hidden one leaves the text format).
void suit_format(vue_zone_format& vue, const QString& texte_format);

// The body size the RTF and HTML formats receive, as the font link writes it ("36").
QString texte_corps(double corps_reel);

// The messages of the two links, their button and their link to the create-one pane.
QString message_corps_fractionnaire(const QString& tf_corps);
QString message_police_corps(const QString& police, double corps_reel);
inline const QString bouton_annuler = QStringLiteral("Annuler");
inline const QString lien_creer_un = QStringLiteral("Aller à l'onglet «\u00A0Créer\u00A0code-barres\u00A0»");

// The note of the protection link.
QString note_protection();

} // namespace veldarix::colonne
