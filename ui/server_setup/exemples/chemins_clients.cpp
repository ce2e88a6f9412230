// The path texts for client programmers and the server paths they name.

#include "ui/server_setup/exemples/chemins_clients.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "server/dossiers_serveur.hpp"

namespace veldarix::serveur_programmer {

namespace {

// The title carries no closing punctuation because texte_chemin finishes the sentence in two
// different ways. The switch has no default, so a compiler that checks enum switches can report a
// new kind left without a title.
QString titre(sorte_chemin sorte) {
    switch (sorte) {
    case sorte_chemin::principal:
        return QStringLiteral(u"Chemin du dossier principal «\u00A0Veldarix_Server\u00A0»");
    case sorte_chemin::instructions:
        return QStringLiteral(u"Chemin du sous-dossier des fichiers d'instructions");
    case sorte_chemin::resultats:
        return QStringLiteral(u"Chemin du sous-dossier des fichiers de résultats");
    case sorte_chemin::resultat:
        return QStringLiteral(u"Chemin du fichier de résultats");
    case sorte_chemin::exe:
        return QStringLiteral(u"Chemin actuel du fichier exécutable");
    case sorte_chemin::fichier:
        return QStringLiteral(u"Chemin du fichier sélectionné");
    // Leaves the switch for the final return, which also gives a value to any number outside the
    // enumeration, so no path through the function ends without a result.
    case sorte_chemin::dossier:
        break;
    }
    return QStringLiteral(u"Chemin du dossier sélectionné");
}

// Only the result file and the executable have a note. An empty string means no note, and
// texte_chemin relies on that to add nothing at the end.
QString note(sorte_chemin sorte) {
    switch (sorte) {
    case sorte_chemin::resultat:
        return QStringLiteral(
            u"Attention, ce chemin dépend du numéro de process-client actuellement saisi\u00A0!");
    case sorte_chemin::exe:
        // No application package here: the executable is the program itself, and starting it again
        // brings its window back.
        return QStringLiteral(u"Attention\u00A0! Ce chemin est celui du fichier exécutable lui-même\u00A0: "
                              u"relancer Veldarix par ce chemin ramène sa fenêtre s'il est déjà lancé.");
    default:
        return {};
    }
}

} // namespace

QString texte_chemin(sorte_chemin sorte, const QString& chemin) {
    // The same separator stands before each path form and before the note, so each begins its own
    // block in the copied text.
    const QString deux = bibliotheque::eol(2);
    QString texte = titre(sorte);
    if (chemin.contains(u' ')) {
        // The escaping is done on a copy because the quoted form needs the path unchanged: inside
        // double quotes a shell would keep the backslash before a space as part of the name.
        QString barres = chemin;
        barres.replace(u' ', QStringLiteral("\\ "));
        texte +=
            QStringLiteral(u", protégé en totalité par des guillemets car il comporte un ou plusieurs "
                           u"caractères espaces\u00A0:") +
            deux + u'"' + chemin + u'"' + deux +
            QStringLiteral(u"ou, autre solution, espaces protegés par des barres obliques inverses\u00A0:") +
            deux + barres;
    } else {
        // The non-breaking space keeps the colon on the same line as the end of the title when the
        // text wraps.
        texte += QStringLiteral(u"\u00A0: ") + deux + chemin;
    }
    // The separator is added only together with a note, so a text without one ends exactly at its
    // path.
    if (const QString n = note(sorte); !n.isEmpty()) {
        texte += deux + n;
    }
    return texte;
}

// Only the first four kinds can be derived from the server folder. For the executable, a file or a
// folder the result is empty, and the caller has to get the path elsewhere before calling
// texte_chemin. numero_client matters for the result file alone and is ignored for the other
// kinds.
QString chemin_du_serveur(sorte_chemin sorte, const QString& numero_client) {
    using serveur::mode_localisation;
    switch (sorte) {
    case sorte_chemin::principal:
        return serveur::serveur_fi_dossier(mode_localisation::operateur);
    case sorte_chemin::instructions:
        return serveur::serveur_fi_dossier_instructions(mode_localisation::operateur);
    case sorte_chemin::resultats:
        return serveur::serveur_fi_dossier_resultats(mode_localisation::operateur);
    case sorte_chemin::resultat:
        return serveur::serveur_fi_fichier_resultat(numero_client);
    default:
        return {};
    }
}

// The list of problems follows the heading's line end directly and is not tested, so an empty list
// would still give the full warning. The caller decides whether there is something to report.
QString message_problemes_dossiers(const QString& problemes) {
    return QStringLiteral(u"Attention\u00A0!\n\nUne ou plusieurs erreurs ou difficultés potentielles ont été "
                          u"détectées pendant la création ou la vérification des dossiers du serveur en "
                          u"scrutation\u00A0:\n") +
           problemes;
}

QString message_information_transferee() {
    return QStringLiteral(u"L'information a été transférée dans le presse-papier\u00A0!");
}

QString avis_chemin_exe() {
    return QStringLiteral(
        u"Attention ! Après installation standard, les numéros de version et de sous-version de Veldarix "
        u"feront "
        u"partie du chemin de l'exécutable. Ce chemin sera donc modifié à chaque nouvelle sous-version de "
        u"Veldarix.\n\nPlutôt que d'inscrire ce chemin en constante dans la programmation du client, il est "
        u"préférable de le lire aussi souvent que nécessaire dans l'un des fichiers "
        u"«\u00A0Veldarix.path_...\u00A0» "
        u"créé à cet effet par Veldarix. \n\nCes fichiers sont situés dans le dossier "
        u"«\u00A0Veldarix_Server\u00A0» "
        u"et sont mis à jour à chaque lancement de Veldarix pour exécution permanente.");
}

QString menu_chemins_exe() {
    return QStringLiteral(u"Obtenir un ou plusieurs chemins...");
}

QString choix_chemin_constant() {
    return QStringLiteral(u"Obtenir un chemin constant");
}

QString choix_fichiers_path() {
    return QStringLiteral(u"Obtenir les chemins des fichiers «\u00A0Veldarix.path...\u00A0»");
}

QString lien_dossier_serveur() {
    return QStringLiteral(u"Voir le dossier\u00A0«\u00A0Veldarix_Server\u00A0»");
}

QString bouton_transferer() {
    return QStringLiteral(u"Transférer dans le presse-papier");
}

} // namespace veldarix::serveur_programmer
