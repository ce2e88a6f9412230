#pragma once
// Runs the real veldarix executable as a client program would, against temporary folders: its
// preferences, shared documents (server folder), home and runtime folders are all its own, and no
// display is named unless a test names one.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct issue_processus {
    int code = -1;
    QByteArray sortie;
    QByteArray erreurs;
};

class processus_veldarix : public ::testing::Test {
  protected:
    processus_veldarix() = default;
    // Its folders in a new folder of that template (QTemporaryDir's) rather than the system's temporary one.
    explicit processus_veldarix(const QString& modele) : racine(modele) {}

    QTemporaryDir racine;
    // A display named to the program (its windows then run on the offscreen platform); none by default.
    QString affichage;
    // Where the start-up's version check asks: a closed local port, never the product's site.
    QString racine_site = QStringLiteral("http://127.0.0.1:9/");
    // Variables added to the process's environment (a debugging switch of the loader, say).
    QProcessEnvironment variables_en_plus;
    // The program and its first arguments that start the executable (setpriv, to run it under
    // another account); none by default.
    QStringList lanceur;

    QString configuration() const { return racine.filePath(QStringLiteral("config")); }
    QString preferences() const { return racine.filePath(QStringLiteral("config/Veldarix")); }
    QString partage() const { return racine.filePath(QStringLiteral("partage")); }
    QString serveur() const { return racine.filePath(QStringLiteral("partage/Veldarix_Server")); }
    QString instructions() const { return serveur() + QStringLiteral("/Instructions"); }
    QString resultats() const { return serveur() + QStringLiteral("/Results"); }

    QProcessEnvironment environnement() const;
    // Creates the home, configuration, runtime and shared folders the process is given.
    void prepare_dossiers() const;
    // Starts the executable with the arguments (not started through a shell).
    void demarre(QProcess& processus, const QStringList& arguments) const;
    issue_processus lance(const QStringList& arguments) const;

    static QByteArray lit(const QString& chemin);
    static void ecrit(const QString& chemin, const QByteArray& octets);
};

// A file dialog watches each folder of a path typed into it and redraws its list whenever one changes: in the
// system's temporary folder, where every test makes and removes its own, it would redraw without end while a
// suite runs, and nothing on screen would ever be still. The programs on a display have their folders where
// only they make theirs.
QString dossier_au_calme();

// The text in UTF-16 little-endian, without mark.
QByteArray utf16le(const QString& texte);
