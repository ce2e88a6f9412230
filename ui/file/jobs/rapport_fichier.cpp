/*
 * Composes the French report that closes a file job, and handles the question asked before
 * quitting. The report grows in one string, from the title to the count sentence, while the
 * breakdown is gathered in a list first, so that its introduction appears only when there is
 * something to list. quitter_thread passes the text of question_quitter to the dialog and its
 * reply to quitter_accepte.
 */
#include "ui/file/jobs/rapport_fichier.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix::csp_partage_un {

namespace {

// "une a été détectée vierge", "3 ont été détectées en erreur de transcription"...
QString detectees(std::int64_t n, const QString& fin, bool accorde) {
    // accorde is for endings that agree in number: 3 gives "3 ont été détectées vierges", whereas
    // "en erreur de guillemets" takes no "s".
    if (n == 1)
        return QStringLiteral(u"une a été détectée") + fin;
    return QString::number(n) + QStringLiteral(u" ont été détectées") + fin +
           (accorde ? QStringLiteral("s") : QString());
}

} // namespace

QString rapport_fichier_transcrire_ou_creer(const QString& titre, const QString& erreur, const QString& duree,
                                            const QStringList& participes, const comptes_fichier& c) {
    QString texte = titre + bibliotheque::eol(2);
    // An error ends the report here, so the duration and counts are ignored.
    if (!erreur.isEmpty())
        return texte + erreur;
    texte += QStringLiteral(u"Opération réalisée en ") + duree + bibliotheque::eol(2);

    const bool plusieurs = c.nb_lignes > 1;
    const QString accord = plusieurs ? QStringLiteral("s") : QString();
    if (c.nb_lignes < 1)
        texte += QStringLiteral(u"Aucune ligne n'a été ") + participes.value(0);
    else if (plusieurs)
        texte +=
            QString::number(c.nb_lignes) + QStringLiteral(u" lignes ont été ") + participes.value(0) + accord;
    else
        texte += QStringLiteral(u"Une ligne a été ") + participes.value(0);
    // The first participle is already written, so this starts at the second and drops those after
    // the third. They take the same plural "s" as the first, so they must be passed in the
    // feminine singular.
    for (qsizetype i = 1; i < std::min<qsizetype>(participes.size(), 3); ++i)
        texte += QStringLiteral(" puis ") + participes[i] + accord;
    // With no line at all, nothing was done correctly or otherwise.
    if (c.nb_correctes == c.nb_lignes && c.nb_lignes > 0)
        texte += QStringLiteral(" correctement");
    if (c.annulation)
        texte += QStringLiteral(u" (quantité restreinte par annulation opérateur)");

    // A negative nb_correctes differs from nb_lignes too, hence the second test, which keeps it
    // out of the list. With 10 lines, 7 correct, 2 blank and 1 in error, three articles follow;
    // nothing here checks that the counts add up.
    QStringList articles;
    if (c.nb_correctes != c.nb_lignes && c.nb_correctes >= 0) {
        if (c.nb_correctes == 0)
            articles << QStringLiteral(u"aucune n'a été transcrite correctement");
        else if (c.nb_correctes == 1)
            articles << QStringLiteral(u"une a été transcrite correctement");
        else
            articles << QString::number(c.nb_correctes) +
                            QStringLiteral(u" ont été transcrites correctement");
    }
    if (c.nb_vierges > 0)
        articles << detectees(c.nb_vierges, QStringLiteral(" vierge"), true);
    if (c.nb_colonnes_insuffisantes > 0)
        articles << detectees(c.nb_colonnes_insuffisantes,
                              QStringLiteral(" avec un nombre insuffisant de colonnes"), false);
    if (c.nb_erreurs_transcription > 0)
        articles << detectees(c.nb_erreurs_transcription, QStringLiteral(" en erreur de transcription"),
                              false);
    if (c.nb_erreurs_guillemets > 0)
        articles << detectees(c.nb_erreurs_guillemets, QStringLiteral(" en erreur de guillemets"), false);
    // The join puts a dash only between articles, so the first one gets its own here.
    if (!articles.isEmpty())
        texte += QStringLiteral(u", dont\u00A0:") + bibliotheque::eol(1) + QStringLiteral("- ") +
                 articles.join(bibliotheque::eol(1) + QStringLiteral("- "));
    return texte;
}

QString question_quitter(const QString& situation) {
    return QStringLiteral("Veldarix") + bibliotheque::eol(2) + situation + bibliotheque::eol(2) +
           QStringLiteral(u"Souhaitez-vous le fermer en l'état et quitter Veldarix\u00A0?");
}

// The reply is compared with the button's label, so the dialog must be given this same constant.
// An empty reply counts as acceptance.
bool quitter_accepte(const QString& reponse) {
    return reponse != bouton_annuler;
}

bool quitter_thread(interface_messages& messages, const QString& situation) {
    return quitter_accepte(messages.proposition_multi_boutons(
        question_quitter(situation), bouton_fermer_et_quitter, bouton_annuler, {}, {}));
}

} // namespace veldarix::csp_partage_un
