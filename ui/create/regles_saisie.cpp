/*
 * Decides from plain values whether a datum's length allows coding and which update steps a word
 * calls for; applying the answers is left to the caller. coder_actif picks a list of lengths or a
 * range by symbology number. etapes_de_mise_a_jour starts from a plan with every step off and
 * switches on those of the matching word, taking the sizing word from mot_taille_depuis or setting
 * it directly.
 */
#include "ui/create/regles_saisie.hpp"

#include <QList>

#include <initializer_list>

namespace veldarix::creer_un {

namespace {

bool parmi(qsizetype n, std::initializer_list<qsizetype> longueurs) {
    for (const qsizetype l : longueurs)
        if (n == l)
            return true;
    return false;
}

bool entre(qsizetype n, qsizetype mini, qsizetype maxi) {
    return n >= mini && n <= maxi;
}

bool est(const QString& mot, const char* attendu) {
    return mot.compare(QLatin1String(attendu), Qt::CaseInsensitive) == 0;
}

} // namespace

bool coder_actif(std::int64_t numero_codage, const QString& texte_mono,
                 const transcription_partage::saisies_options_1D& options) {
    QString texte = texte_mono;
    // Grouping spaces, plain or no-break, must go before the count: 14 digits typed with 4 spaces
    // count as 14, not 18.
    if (numero_codage == 13)
        texte.remove(u' ').remove(u'\u00A0');
    // Characters, not UTF-16 units.
    const qsizetype n = texte.toUcs4().size();
    switch (numero_codage) {
    case 1:
        // 12 or 13 digits, then the same with 2 more (14, 15) or 5 more (17, 18). Cases 2, 4 and 5
        // are built alike from 7 or 8, 11 or 12, and 6 or 7.
        return parmi(n, {12, 13, 14, 15, 17, 18});
    case 2:
        return parmi(n, {7, 8, 9, 10, 12, 13});
    case 4:
        return parmi(n, {11, 12, 13, 14, 16, 17});
    case 5:
        return parmi(n, {6, 7, 8, 9, 11, 12});
    case 12:
        return n >= 3;
    case 13:
        return parmi(n, {13, 14});
    case 17:
        return parmi(n, {6, 7, 12, 13});
    case 18:
        return parmi(n, {6, 7});
    case 19:
        return options.popup_pzn() == U"8" ? entre(n, 7, 13) : entre(n, 6, 12);
    case 20:
        // The rows "978 par défaut" and "979 par défaut" carry their heading; "saisie obligatoire" none.
        return options.popup_isbn().empty() ? entre(n, 12, 22) : entre(n, 9, 22);
    case 21:
        return parmi(n, {6, 9, 10});
    case 22:
        return parmi(n, {6, 7, 8});
    case 23:
        return parmi(n, {12, 13});
    default:
        return true;
    }
}

etapes_mise_a_jour etapes_de_mise_a_jour(const QString& mot) {
    etapes_mise_a_jour e;
    if (est(mot, "police")) {
        e.police = true;
    } else if (est(mot, "init") || est(mot, "pref") || est(mot, "etat") || est(mot, "codage")) {
        const bool codage = est(mot, "codage");
        e.raz_transcription = !est(mot, "init");
        // An empty QString still sets the optional, so the options step runs with an empty word;
        // only nullopt skips it.
        e.options_codage = codage ? QStringLiteral("codage") : QString();
        e.bouton_coder = true;
        // The four words of this branch are all in the sizing table, so this never gives autre.
        e.dimensionnement = mot_taille_depuis(mot);
    } else if (est(mot, "popup_ean128")) {
        e.options_codage = QString();
        e.dimensionnement = mot_taille::pref;
    } else if (est(mot, "options")) {
        e.raz_transcription = true;
        e.options_codage = QStringLiteral("options");
    } else if (est(mot, "formation")) {
        e.prescription = true;
    }
    return e;
}

} // namespace veldarix::creer_un
