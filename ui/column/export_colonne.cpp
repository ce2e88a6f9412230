/*
 * Rows arrive one at a time through ajoute, which appends each to a string list or hands it to the
 * one document builder the constructor made for the format. contenu then turns what has gathered
 * into flavours, without emptying the list. The format is fixed at construction and steers both
 * steps.
 */
#include "ui/column/export_colonne.hpp"

#include "foundation/saveurs_presse_papier.hpp"

namespace veldarix::colonne {
namespace {

using presse_papier::saveur;

saveur_exportee saveur_de(saveur s, const QString& texte) {
    return {QString::fromLatin1(presse_papier::description(s).type_mime),
            presse_papier::donnees_texte(s, texte)};
}

} // namespace

QString protege_texte(const QString& texte, bool convertir_fins_de_ligne) {
    if (texte.isEmpty())
        return QStringLiteral("\" \"");
    QString protege = texte;
    // Pairs go first: if lone carriage returns were replaced before them, one CR LF would end up
    // as two line feeds.
    if (convertir_fins_de_ligne)
        protege.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Doubling comes before the outer quotes are added, or those would be doubled too: a"b gives
    // "a""b".
    protege.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + protege + u'"';
}

export_colonne::export_colonne(enum_formats format, bool protection_texte, const QString& police,
                               std::int64_t corps)
    : format_(format), protection_(protection_texte) {
    switch (format_) {
    case enum_formats::rtf_paragraphes:
    case enum_formats::rtf_tableau:
        rtf_.emplace(police, corps);
        break;
    case enum_formats::html_paragraphes:
    case enum_formats::html_tableau:
        html_.emplace(police, corps);
        break;
    case enum_formats::texte:
        break;
    }
}

void export_colonne::ajoute(const QString& a_imprimer, bool erreur) {
    switch (format_) {
    case enum_formats::texte:
        // With false passed, line ends inside the row stay as they are; the error flag has no
        // effect on text.
        lignes_ << (protection_ ? protege_texte(a_imprimer, false) : a_imprimer);
        break;
    case enum_formats::rtf_paragraphes:
        rtf_->ajoute_ligne_transcrire_colonne_paragraphes(a_imprimer, erreur);
        break;
    case enum_formats::rtf_tableau:
        rtf_->ajoute_ligne_transcrire_colonne_tableau(a_imprimer, erreur);
        break;
    case enum_formats::html_paragraphes:
        html_->ajoute_ligne_transcrire_colonne_paragraphes(a_imprimer, erreur);
        break;
    case enum_formats::html_tableau:
        html_->ajoute_ligne_transcrire_colonne_tableau(a_imprimer, erreur);
        break;
    }
}

contenu_export export_colonne::contenu() const {
    contenu_export saveurs;
    if (format_ == enum_formats::texte) {
        // The line feed goes between rows only, so the last row has none after it.
        const QString texte = lignes_.join(u'\n');
        saveurs.push_back(saveur_de(saveur::texte, texte));
        saveurs.push_back(saveur_de(saveur::texte_mac_roman, texte));
    } else if (rtf_) {
        saveurs.push_back(saveur_de(saveur::rtf, rtf_->resultat_colonne()));
    } else {
        // Relies on the constructor having filled html_ for a format that is neither text nor RTF.
        saveurs.push_back(saveur_de(saveur::html, html_->resultat_colonne()));
    }
    saveurs.push_back(saveur_de(saveur::marqueur, nom_format(format_)));
    return saveurs;
}

} // namespace veldarix::colonne
