// Packs the generated fonts, listed in order by "polices.txt", into a new encrypted font library.
// Usage: veldarix_empaquete_polices FONT_FOLDER LIBRARY_FILE
// Each font must pass the check the installer makes of every font it takes from the library, so that a
// broken font fails the build instead of every installation of it. The library is built beside its final
// name and renamed into place, so an interrupted or failed build never leaves a partial library.

#include "fonts/bibliotheque_polices.hpp"
#include "fonts/police_valide.hpp"
#include "fonts/reglages_polices.hpp"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <sqlcipher/sqlite3.h>

#include <cstdio>

namespace {

bool execute(sqlite3* base, const char* sql) {
    return sqlite3_exec(base, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool insere(sqlite3* base, const QString& nom, const QByteArray& donnees) {
    sqlite3_stmt* requete = nullptr;
    const QByteArray nom_utf8 = nom.toUtf8();
    const bool ok = sqlite3_prepare_v2(base, "INSERT INTO t (n, d) VALUES (?1, ?2)", -1, &requete, nullptr) ==
                        SQLITE_OK &&
                    sqlite3_bind_text(requete, 1, nom_utf8.constData(), static_cast<int>(nom_utf8.size()),
                                      SQLITE_STATIC) == SQLITE_OK &&
                    sqlite3_bind_blob(requete, 2, donnees.constData(), static_cast<int>(donnees.size()),
                                      SQLITE_STATIC) == SQLITE_OK &&
                    sqlite3_step(requete) == SQLITE_DONE;
    sqlite3_finalize(requete);
    return ok;
}

int echec(const QString& texte) {
    std::fprintf(stderr, "veldarix_empaquete_polices: %s\n", qPrintable(texte));
    return 1;
}

// Adds the font file to the library, once it has passed the installer's check.
bool empaquete(sqlite3* base, const QString& fichier, const QString& nom) {
    QFile police(fichier);
    if (!police.open(QIODevice::ReadOnly)) {
        echec("cannot read " + fichier);
        return false;
    }
    const QByteArray octets = police.readAll();
    if (!veldarix::polices_fonctions::police_valide(octets.constData(),
                                                    static_cast<std::size_t>(octets.size()), nom)) {
        echec(fichier + " is not a sound font named " + nom);
        return false;
    }
    if (!insere(base, nom, octets)) {
        echec("cannot pack " + fichier);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return echec("usage: veldarix_empaquete_polices FONT_FOLDER LIBRARY_FILE");
    const QDir dossier(QFile::decodeName(argv[1]));
    const QString sortie = QFile::decodeName(argv[2]);
    QFile liste(dossier.filePath("polices.txt"));
    if (!liste.open(QIODevice::ReadOnly | QIODevice::Text))
        return echec("cannot read " + liste.fileName());
    const QStringList noms = QString::fromUtf8(liste.readAll()).split('\n', Qt::SkipEmptyParts);

    QDir().mkpath(QFileInfo(sortie).absolutePath());
    const QString provisoire = sortie + ".tmp";
    QFile::remove(provisoire);
    sqlite3* base = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(provisoire).constData(), &base,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              veldarix::polices_fonctions::applique_cle(
                  base, veldarix::polices_fonctions::cle_bibliotheque()) == SQLITE_OK &&
              execute(base, "CREATE TABLE t (n TEXT, d BLOB)") && execute(base, "BEGIN");
    for (const QString& nom : noms) {
        if (!ok || !empaquete(base, dossier.filePath(nom + ".ttf"), nom)) {
            ok = false;
            break;
        }
    }
    ok = ok && execute(base, "COMMIT");
    ok = sqlite3_close(base) == SQLITE_OK && ok;
    if (!ok ||
        std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(sortie).constData()) != 0) {
        QFile::remove(provisoire);
        return echec("cannot write " + sortie);
    }
    return 0;
}
