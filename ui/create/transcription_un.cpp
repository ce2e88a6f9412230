/*
 * Prepares the texts for coding and chooses the notices around it, without transcribing or showing
 * anything. Multi-line input has to pass through fins_ligne_en_cr first, because
 * plan_de_transcription looks for CR alone and would take a lone LF as ordinary text. The plan
 * then gives the texts to try, in order, and a new field text where line ends are removed.
 */
#include "ui/create/transcription_un.hpp"

#include "ui/create/vue_codage.hpp"

namespace veldarix::creer_un {

const QString question_code_barres_vierge = QStringLiteral(
    u"Le codage courant permet d’obtenir des code-barres vierges, mais ils risquent d’apparaître "
    u"défaillants lorsqu’ils seront relus.\n\nVoulez-vous vraiment obtenir un code-barres vierge\u00A0?");
const QString notice_fins_ligne_supprimees =
    QStringLiteral(u"Une ou plusieurs fins de ligne ont été supprimées !");

plan_transcription plan_de_transcription(std::int64_t numero_codage, const QString& donnee,
                                         const QString& tag_fins_ligne) {
    const QString cr(QChar(u'\r'));
    if ((numero_codage != 8 && numero_codage != 9) || !donnee.contains(cr))
        return {std::nullopt, {donnee}};
    // This tag is a one-character string holding NUL, which differs from the empty tag; the empty
    // one falls through to the last return and leaves the datum unchanged.
    if (tag_fins_ligne == QString(QChar(u'\0'))) {
        QString sans = donnee;
        sans.remove(cr);
        // The same stripped text goes to the field and to the transcriber, so what is shown
        // matches what is coded.
        return {sans, {sans}};
    }
    if (tag_fins_ligne == QStringLiteral("\n"))
        return {std::nullopt, {QString(donnee).replace(cr, QStringLiteral("\n"))}};
    if (tag_fins_ligne == QStringLiteral("\r\n"))
        return {std::nullopt, {donnee, QString(donnee).replace(cr, QStringLiteral("\r\n"))}};
    return {std::nullopt, {donnee}};
}

std::optional<QString> notice_zero_ajoute_2de5(std::int64_t numero_codage, qsizetype longueur_saisie,
                                               bool caractere_controle) {
    if (numero_codage != 7)
        return std::nullopt;
    // The digits plus any check character must make an even total. 5 digits without one become 6
    // with the zero; 4 digits with one make 5, and the zero again gives 6. The length must be the
    // one typed, before that zero.
    const bool impair = longueur_saisie % 2 == 1;
    if (impair && !caractere_controle)
        return QStringLiteral(u"Le codage 2/5 entrelacé sans ajout d'un caractère de contrôle exigeant un "
                              u"nombre pair de chiffres, un zéro a été ajouté au début de l'information à "
                              u"coder\u00A0!");
    if (!impair && caractere_controle)
        return QStringLiteral(u"Le codage 2/5 entrelacé avec ajout d'un caractère de contrôle exigeant un "
                              u"nombre impair de chiffres, un zéro a été ajouté au début de l'information à "
                              u"coder\u00A0!");
    return std::nullopt;
}

QString mot_cible(std::int64_t numero_codage, logiciel_impression logiciel) {
    return texte_logiciel(logiciel_cible(numero_codage, logiciel));
}

QString type_caractere_controle(std::int64_t numero_codage) {
    switch (numero_codage) {
    case 3:
    case 6:
    case 7:
    case 14:
    case 16:
        return QStringLiteral("0-1");
    case 15:
        return QStringLiteral("0-2");
    case 21:
        return QStringLiteral("0");
    default:
        return QStringLiteral("auto");
    }
}

QString fins_ligne_en_cr(const QString& texte) {
    QString t = texte;
    // CR LF must be replaced first: if LF were handled before it, one line end would become two
    // CRs.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    t.replace(u'\n', u'\r');
    // U+2029 is the paragraph separator, which Qt's text documents can use between blocks.
    t.replace(QChar(0x2029), u'\r');
    return t;
}

QString fins_ligne_sans(const QString& texte) {
    // Once every line end is a CR, a single removal is enough: "a\r\nb" becomes "a\rb", then "ab".
    QString t = fins_ligne_en_cr(texte);
    t.remove(u'\r');
    return t;
}

} // namespace veldarix::creer_un
