/*
 * Copies the chosen barcode fonts out of the font library into a folder the user picks, then
 * reports the result in French. enregistre_polices asks for the folder first, opens the library
 * only once a folder is known, and sorts the names into written, already there or failed. Those
 * counts go to texte_enregistrement, which builds the message and touches no file. An empty list,
 * a cancelled dialog or a library that does not open ends the run early with nothing written.
 */
#include "fonts/enregistrement_polices.hpp"

#include "fonts/bibliotheque_polices.hpp"
#include "fonts/hote_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/fichier_remplacant.hpp"
#include "foundation/site_web.hpp"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace veldarix::polices_fonctions {

namespace {

// The wording depends first on how many names were asked for, then on the count: with 1 name the
// font is named and n is not read; with 4 names, n = 1 gives "1 police" and n = 3 gives "3
// polices".
QString paragraphe(std::int64_t nb_noms, const QString& nom, std::int64_t n, const QString& singulier,
                   const QString& pluriel) {
    if (nb_noms == 1)
        return QStringLiteral("La police ") + nom + " " + singulier;
    if (n == 1)
        return QStringLiteral("1 police ") + singulier;
    return QString::number(n) + QStringLiteral(" polices ") + pluriel;
}

} // namespace

QString texte_enregistrement(std::int64_t nb_noms, const QString& nom, std::int64_t enregistrees,
                             std::int64_t deja_presentes, std::int64_t echecs) {
    const QString dans_le_dossier = QStringLiteral(u" dans le dossier choisi\u00a0!");
    QStringList paragraphes;
    if (enregistrees > 0)
        paragraphes << paragraphe(
            nb_noms, nom, enregistrees,
            QStringLiteral(u"a été enregistrée en tant que fichier, à charge pour vous de "
                           u"l'installer par le moyen de votre choix"),
            QStringLiteral(u"ont été enregistrées en tant que fichiers, à charge pour vous de "
                           u"les installer par le moyen de votre choix"));
    if (deja_presentes > 0)
        paragraphes << paragraphe(
            nb_noms, nom, deja_presentes,
            QStringLiteral(u"était déjà enregistrée en tant que fichier") + dans_le_dossier,
            QStringLiteral(u"étaient déjà enregistrées en tant que fichier") + dans_le_dossier);
    if (echecs > 0)
        paragraphes << paragraphe(
            nb_noms, nom, echecs,
            QStringLiteral(u"n'a pas pu être enregistrée en tant que fichier") + dans_le_dossier,
            QStringLiteral(u"n'ont pas pu être enregistrées en tant que fichier") + dans_le_dossier);
    // With all three counts at 0 the list is empty, and so is the text.
    return paragraphes.join(QStringLiteral("\n\n"));
}

void enregistre_polices(const QStringList& noms, rapport_polices& rapport) {
    if (noms.isEmpty())
        return;
    const QString dossier = hote().choisit_dossier_enregistrement(
        QStringLiteral(u"Choisissez un dossier pour le ou les fichiers de police à enregistrer !"),
        QStringLiteral("Choisir ce dossier"));
    if (dossier.isEmpty())
        return;
    interface_messages* alertes = rapport.alertes();
    const auto bibliotheque = database_polices_ouvrir(false, alertes);
    if (!bibliotheque)
        return;
    std::int64_t enregistrees = 0, deja_presentes = 0;
    for (const QString& nom : noms) {
        const QString fichier = QDir(dossier).filePath(nom + ".ttf");
        const QFileInfo info(fichier);
        // A sound copy is left alone; an empty or broken file of that name (an interrupted earlier
        // save) is replaced, never counted as saved.
        if (info.exists() && (info.isDir() || info.isSymLink() || fichier_police_valide(fichier, nom))) {
            // A folder bearing the file's name is left in place and not counted here, so it ends
            // up among the failures.
            if (!info.isDir())
                ++deja_presentes;
            continue;
        }
        // A file the user saves outside the shared server folder is the user's own: another account that
        // reaches the folder must not replace the font before it is installed.
        if (database_polices_extraire(nom, *bibliotheque, fichier, permissions_par_defaut()))
            ++enregistrees;
    }
    bibliotheque->fermer();
    // Failures are what is left over: 5 names with 3 written and 1 already there give 1. first()
    // is valid because an empty list has returned at the top.
    const QString texte = texte_enregistrement(noms.size(), noms.first(), enregistrees, deja_presentes,
                                               noms.size() - enregistrees - deja_presentes);
    const QString lien = QStringLiteral("Ouvrir le dossier d'enregistrement");
    // The call answers the label of the button chosen, so the folder opens only when that label
    // equals lien. Without an alerts receiver nothing is shown or opened.
    if (alertes != nullptr &&
        alertes->proposition_bouton_lien(texte, QStringLiteral("OK"), lien, QString()) == lien)
        bibliotheque::ouvre_adresse(QUrl::fromLocalFile(dossier));
}

} // namespace veldarix::polices_fonctions
