#pragma once
// The example command lines for client programmers: the words of an immediate transcription ("-f",
// "-s", "-c") built from the pane's choices and data, the "-p" line of an instruction file, and the
// messages that show them. The executable's path is never written: the message reminds the programmer.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace veldarix::serveur_programmer {

// What an example is built from: the pane's four inputs and the current transcription parameter.
struct saisies_exemple {
    QString encodage;      // the text of the encoding row
    QString tag_fin_ligne; // the tag of the line-end row
    QString numero_client; // as typed, leading zeros included
    QString parametre;     // the transcription parameter of the current symbology and options
    QStringList lignes;    // the data lines, trailing empty lines already dropped
};

// One data line as one word: an empty line is "§"; characters 0 to 32 and the double quote become
// their escape ("§09", "§32", "§34"); everything else, "§" included, is kept.
QString element_donnee(QStringView ligne);

// The word as a POSIX shell reads it back: in single quotes when it holds a character the shell
// would interpret (a ' is written '\''), as it is otherwise.
QString protege_pour_shell(const QString& mot);

// The line of an immediate transcription: mode 'f' (a file in Results), 's' (standard output) or 'c'
// (the clipboard).
QString ligne_transcription(char mode, const saisies_exemple& saisies);
// The line that executes the instruction file at once.
QString ligne_fichier(const QString& chemin);

QString message_ligne_transcription(char mode, const QString& ligne);
QString message_ligne_fichier(const QString& ligne);
// The question asked before the instruction file is chosen.
QString question_ligne_fichier();

} // namespace veldarix::serveur_programmer
