// Example command lines: data lines made single words by the escape syntax the command line reads
// back, and words a shell would interpret protected, so that a line pasted into a terminal does
// what it shows.

#include "ui/server_setup/exemples/lignes_commande_exemple.hpp"

#include "ui/server_setup/exemples/choix_exemple.hpp"

namespace veldarix::serveur_programmer {

namespace {

// Characters a POSIX shell never interprets inside a word; every byte above 127 is one of them.
bool sur_pour_shell(QChar c) {
    // The test works on UTF-16 units. Both halves of a surrogate pair are above 127, so a
    // character outside the basic plane passes like an accented letter.
    const char16_t u = c.unicode();
    return u > 127 || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           QStringView(u"@%+=:,./-_").contains(c);
}

// This is the end of a sentence whose subject opens each of the two messages, before the command
// line itself. Changing the wording here means checking both openings.
QString fin_du_message() {
    return QStringLiteral(
        u"ont été transférés dans le presse-papiers\u00A0!\n\nRappel : le premier mot de la ligne de "
        u"commande "
        u"devra être le chemin de l'exécutable Veldarix qu'il est préférable de rechercher dans l'un des "
        u"fichiers «\u00A0Veldarix.path_...\u00A0» du dossier «\u00A0Veldarix_Server\u00A0».");
}

} // namespace

// Every escape is § and exactly two digits, so a digit that follows in the data stays separate: a
// tab then 1 gives §091, and "a b" gives a§32b. A § already in the data is left alone, so a
// symbolic §13 typed by the user goes through unchanged.
QString element_donnee(QStringView ligne) {
    // An empty line still needs a word of its own, otherwise it would disappear among the spaces
    // of the command line.
    if (ligne.isEmpty()) {
        return QStringLiteral(u"§");
    }
    QString element;
    element.reserve(ligne.size());
    for (const QChar c : ligne) {
        const char16_t u = c.unicode();
        // Codes 0 to 9 need the leading zero to reach two digits; those of the next branch, 10 to
        // 32 and 34, already have two.
        if (u <= 9) {
            element += QStringLiteral(u"§0") + QChar(u'0' + u);
        } else if (u <= 32 || u == u'"') {
            element += u'§' + QString::number(u);
        } else {
            element += c;
        }
    }
    return element;
}

QString protege_pour_shell(const QString& mot) {
    // The empty word is tested apart because all_of is true for an empty range: it has to become
    // '' to remain an argument.
    if (!mot.isEmpty() && std::all_of(mot.begin(), mot.end(), sur_pour_shell)) {
        return mot;
    }
    QString protege = mot;
    // A single quote cannot appear inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    protege.replace(u'\'', QStringLiteral(u"'\\''"));
    return u'\'' + protege + u'\'';
}

// The words depend on the mode: f has the process number, encoding code, line-end code, parameter
// and data; s leaves out the number; c goes straight to the parameter and data.
QString ligne_transcription(char mode, const saisies_exemple& saisies) {
    QStringList mots{QStringLiteral("-") + QChar::fromLatin1(mode)};
    if (mode == 'f') {
        mots << saisies.numero_client;
    }
    if (mode != 'c') {
        mots << encodage_de_texte(saisies.encodage).code.toString() << saisies.tag_fin_ligne;
    }
    mots << saisies.parametre;
    for (const QString& ligne : saisies.lignes) {
        mots << element_donnee(ligne);
    }
    // Protection comes last and word by word, before the join, so the spaces between words remain
    // separators.
    for (QString& mot : mots) {
        mot = protege_pour_shell(mot);
    }
    return mots.join(u' ');
}

QString ligne_fichier(const QString& chemin) {
    return QStringLiteral("-p ") + protege_pour_shell(chemin);
}

QString message_ligne_transcription(char mode, const QString& ligne) {
    const QString cible = mode == 'c' ? QStringLiteral(u"le presse-papier\u00A0:")
                          : mode == 's'
                              ? QStringLiteral(u"la sortie standard StdOut\u00A0:")
                              : QStringLiteral(u"un fichier du sous-dossier «\u00A0Results\u00A0»\u00A0:");
    return QStringLiteral(
               u"Les paramètres d'une ligne de commande pour une transcription immédiate correspondant "
               u"aux saisies courantes\u00A0avec sortie vers ") +
           cible + QStringLiteral("\n\n") + ligne + QStringLiteral("\n\n") + fin_du_message();
}

QString message_ligne_fichier(const QString& ligne) {
    return QStringLiteral(u"Les paramètres d'une ligne de commande pour une exécution immédiate du fichier "
                          u"d'instructions sélectionné\u00A0:") +
           QStringLiteral("\n\n") + ligne + QStringLiteral("\n\n") + fin_du_message();
}

QString question_ligne_fichier() {
    return QStringLiteral(
        u"Plutôt que de créer un fichier d'instructions dans le sous-dossier des instructions, il est "
        u"possible "
        u"de le générer n'importe où sur disque ou en répertoire temporaire puis de transmettre son chemin à "
        u"Veldarix par ligne de commande, ce qui assurera sa transcription immédiate que Veldarix soit ou "
        u"non "
        u"préalablement lancé.\n\nSi vous avez déjà préparé un fichier d'instructions, le dialogue qui "
        u"suivra "
        u"celui-çi vous permettra de le sélectionner pour obtenir ensuite les paramètres de la ligne de "
        u"commande "
        u"correspondante.");
}

} // namespace veldarix::serveur_programmer
