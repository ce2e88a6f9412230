#pragma once
// What the about pane paints over its picture: the product name, the version with the kind of build,
// the release date (or, for a build without one, the moment it was built), the processor the program
// runs on and, during the start, the word that it is starting. Each line has its size and baseline.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace veldarix::accueil {

// What the build tells about itself.
struct construction {
    QString version;             // "6.1"
    int pre_version = 0;         // a pre-release's number, 0 for a release
    bool debug = false;          // a build with its developer checks
    QDate date_publication;      // the release date; invalid for a build that has none
    QDateTime date_construction; // when the build was made, shown when there is no release date
    QString architecture;        // the processor the program runs on ("x86_64")
};

// This program's build.
construction construction_en_cours();

struct ligne_apropos {
    QString texte;
    double taille; // font size in pixels
    int base;      // baseline, from the top of the pane
};

// The lines, in drawing order; "Lancement en cours..." while the start is running.
std::vector<ligne_apropos> lignes_apropos(const construction& c, bool lancement_en_cours);

// "du 1er octobre 2026", and the build moment "du 10 octobre 2026 à 9h5'3" (no leading zeros).
QString date_du(const QDate& date);
QString moment_du(const QDateTime& moment);

// The text on the web link: the site's address without its scheme and final "/".
QString adresse_affichee(const QString& racine_site);

} // namespace veldarix::accueil
