#include "fonts/bibliotheque_polices.hpp"

#include "fonts/police_valide.hpp"
#include "fonts/reglages_polices.hpp"
#include "fonts/sqlcipher_charge.hpp"
#include "foundation/bibliotheque_debug.hpp"
#include "foundation/fichier_remplacant.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/site_web.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace veldarix::polices_fonctions {

namespace {

void signale_ouverture(int code, interface_messages& alertes) {
    if (code == -2) {
        const QString lien = QStringLiteral(u"Télécharger la dernière version");
        const QString texte =
            QStringLiteral(u"Un défaut d'installation de Veldarix a été détecté.\n\n"
                           u"Téléchargez sa dernière version puis recommencez l'installation.");
        if (alertes.proposition_bouton_lien(texte, QStringLiteral("Annuler"), lien, QString()) == lien)
            bibliotheque::lance_html_racine_site(QStringLiteral("telecharger.html#veldarix"));
    } else if (code == -1) {
        alertes.message(QStringLiteral(u"Une erreur est survenue pendant une opération sur un fichier !\n\n"
                                       u"L'opération est annulée."),
                        QString(), 0);
    } else if (code != -1 && code != -2) {
        bibliotheque::msgdebug(
            QStringLiteral(u"Erreur n° %1 dans la fonction database_polices_ouvrir").arg(code), false);
    }
}

// Opens and keys the file, then reads it once: SQLCipher only finds a wrong key or a damaged file at
// the first read, and a connection that cannot read must not be handed out.
sqlite3* connecte(const fonctions_sqlcipher& sql, const QString& chemin, bool creer) {
    sqlite3* base = nullptr;
    const int drapeaux = creer ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (sql.open_v2(QFile::encodeName(chemin).constData(), &base, drapeaux, nullptr) == SQLITE_OK &&
        applique_cle(base, cle_bibliotheque()) == SQLITE_OK &&
        sql.exec(base, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
        return base;
    sql.close_v2(base);
    return nullptr;
}

// Writes the bytes to a temporary file beside the target and renames it into place. Returns 0, or 3
// for a failure while creating or writing, 2 for a failure at closing or renaming.
int ecrit_fichier(const QString& cible, const void* octets, int taille, mode_t permissions) {
    fichier_remplacant fichier(cible);
    if (!fichier.ouvert() ||
        !fichier.ecrit(std::string_view(static_cast<const char*>(octets), static_cast<std::size_t>(taille))))
        return 3;
    return fichier.met_en_place(permissions) ? 0 : 2;
}

int colonne_d(const fonctions_sqlcipher& sql, sqlite3_stmt* requete) {
    for (int i = 0; i < sql.column_count(requete); ++i)
        if (qstrcmp(sql.column_name(requete, i), "d") == 0)
            return i;
    return 1;
}

int extrait(const QString& nom, sqlite3* base, const QString& cible, mode_t permissions) {
    const fonctions_sqlcipher& sql = *sqlcipher(); // loaded: the connection was made with it
    sqlite3_stmt* requete = nullptr;
    if (sql.prepare_v2(base, "SELECT * FROM t WHERE n = ?1", -1, &requete, nullptr) != SQLITE_OK)
        return 1;
    int code = 0;
    const QByteArray nom_utf8 = nom.toUtf8();
    if (sql.column_count(requete) != 2)
        code = 4;
    else if (sql.bind_text(requete, 1, nom_utf8.constData(), static_cast<int>(nom_utf8.size()),
                           SQLITE_STATIC) != SQLITE_OK)
        code = 1;
    else {
        switch (sql.step(requete)) {
        case SQLITE_ROW: {
            const int d = colonne_d(sql, requete);
            const void* octets = sql.column_blob(requete, d);
            const int taille = sql.column_bytes(requete, d);
            // A damaged row (cut short, garbage, empty) gives no file at all.
            code = police_valide(octets, static_cast<std::size_t>(taille), nom)
                       ? ecrit_fichier(cible, octets, taille, permissions)
                       : 6;
            break;
        }
        case SQLITE_DONE: // no font of that name: no file at all
            code = 5;
            break;
        default:
            code = 1;
        }
    }
    sql.finalize(requete);
    return code;
}

} // namespace

void connexion_polices::fermer() {
    if (base_ != nullptr)
        sqlcipher()->close_v2(base_);
    base_ = nullptr;
}

int applique_cle(sqlite3* base, const QString& cle) {
    const QByteArray octets = cle.toUtf8();
    const fonctions_sqlcipher* sql = sqlcipher();
    return sql != nullptr ? sql->key(base, octets.constData(), static_cast<int>(octets.size()))
                          : SQLITE_ERROR;
}

std::unique_ptr<connexion_polices> database_polices_ouvrir(bool creer, interface_messages* alertes) {
    int code = 0;
    const QString dossier = dossier_ressources();
    const QString chemin = dossier.isEmpty() ? QString() : QDir(dossier).filePath(nom_fichier_bibliotheque);
    sqlite3* base = nullptr;
    const fonctions_sqlcipher* sql = sqlcipher();
    if (chemin.isEmpty())
        code = -1;
    else if (sql == nullptr) // an installation without the library's engine
        code = -2;
    else if (creer && QFileInfo::exists(chemin) && !QFile::remove(chemin))
        code = 2;
    else if (!creer && !QFileInfo(chemin).isFile())
        code = -2;
    else if (!(base = connecte(*sql, chemin, creer)))
        code = creer ? 3 : -2;
    if (code == 0)
        return std::make_unique<connexion_polices>(base);
    // Creating the library is the font generator's work: its failures are always told.
    if (alertes != nullptr || creer)
        signale_ouverture(code, alertes != nullptr ? *alertes : messages());
    return nullptr;
}

bool database_polices_extraire(const QString& nom, connexion_polices& connexion, const QString& cible,
                               mode_t permissions) {
    const int code = connexion.base() ? extrait(nom, connexion.base(), cible, permissions) : 1;
    if (code != 0)
        bibliotheque::msgdebug(
            QStringLiteral(u"Erreur n°%1 dans la fonction database_polices_extraire").arg(code), false);
    return code == 0;
}

} // namespace veldarix::polices_fonctions
