#pragma once
// The file and folder choices of the whole program. Each opens in a folder remembered for the run,
// refuses what cannot be read or written with a French message, and returns the path chosen, or an
// empty text when the user cancelled or the choice was refused. None of them opens, creates or deletes
// anything.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace veldarix::bibliotheque {

// A file type of the file-type set: a display name and its extensions (".csv;.txt").
struct type_fichier {
    QString nom;
    QString extensions;
};

// What one dialog is asked to show.
struct demande_dialogue {
    QWidget* fenetre = nullptr; // the dialog is modal to this window, or to the application
    QString titre;
    QString invite;
    QString dossier_initial;
    QString filtre;      // Qt name filter, "CSV Text (*.csv *.txt)", or empty for every file
    QString nom_propose; // save dialog
    QString bouton;      // caption of the folder dialog's action button, empty for the platform's
};

// The dialogs behind the choices and the Documents folder: the platform's unless a member is
// set (fakes in tests). Refusals go to the user's messages (the alert dialog once installed).
struct interface_dialogues {
    std::function<QString(const demande_dialogue&)> choisit_fichier_a_lire;
    std::function<QString(const demande_dialogue&)> choisit_fichier_a_enregistrer;
    std::function<QString(const demande_dialogue&)> choisit_dossier;
    std::function<QString()> dossier_documents;
};
void definit_interface_dialogues(interface_dialogues interface);

// The folders remembered for the run, in memory only; empty until a choice sets them.
struct dossiers_memorises {
    QString courant;  // folder of the last file chosen, or the last folder accepted
    QString lecture;  // folder of the last file chosen for reading
    QString ecriture; // last folder accepted for writing
};
dossiers_memorises& dossiers();

// The folder a dialog of the kind "lecture", "ecriture" or "courant" opens in: the remembered one
// when it still exists and can be read ("lecture") or written, else the current folder, else the
// Documents folder.
QString get_dossier(const QString& sorte);

QString get_read_fichier(QWidget* fenetre, const std::optional<type_fichier>& type, const QString& sorte,
                         const QString& invite);
// The suggested name is the default name ("sans titre" when empty) with the first extension of the
// type added when it does not already end with it.
QString get_save_fichier(QWidget* fenetre, const std::optional<type_fichier>& type, const QString& sorte,
                         const QString& nom_defaut);
QString get_save_folder(QWidget* fenetre, const QString& sorte, const QString& bouton, const QString& invite,
                        const QString& message_refus);
// A folder pointed at, to be read or named only: nothing is refused and nothing is remembered.
QString get_read_folder(QWidget* fenetre, const QString& sorte);

} // namespace veldarix::bibliotheque
