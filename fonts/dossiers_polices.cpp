/*
 * Finds or creates the folders that fonts are installed in, tests the rights on them, and provides
 * the private folder for uninstalled files. The getters build on each other: a product subfolder
 * is looked for only once its base folder has been obtained, and an empty string carries a failure
 * up to the caller. fi_dossier_polices_installation adds the final rights check and turns each
 * kind of failure into one alert. Locations, rights level and access test live in one state shared
 * by the whole process, which the setters change for later calls.
 */
#include "fonts/dossiers_polices.hpp"

#include "fonts/hote_polices.hpp"
#include "foundation/fichier_remplacant.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::polices_fonctions {

namespace {

struct emplacements {
    QString ordinateur, utilisateur, temporaire;
    QString cache_ordinateur; // the computer folder once found present and readable
    std::int64_t droits = 0;
    verificateur_acces acces;
};

// Built on first use, so it does not depend on the initialisation order of other globals. No lock
// guards the members: callers on several threads must synchronise themselves.
emplacements& etat() {
    static emplacements e;
    return e;
}

bool acces(const QString& dossier, bool ecriture) {
    if (etat().acces)
        return etat().acces(dossier, ecriture);
    // X_OK is needed besides reading or writing, because entries of a folder cannot be reached
    // without its search permission.
    return ::access(QFile::encodeName(dossier).constData(), (ecriture ? W_OK : R_OK) | X_OK) == 0;
}

bool lisible(const QString& dossier) {
    return acces(dossier, false);
}

bool inscriptible(const QString& dossier) {
    return acces(dossier, true);
}

// The computer product subfolder is read by every user's programs: it takes its parent's group and
// mode (Debian's /usr/local/share/fonts is root:staff 2775) but never write for all, so that no other
// account can plant or swap a font in it. Made private first, opened without following a link, then
// opened up on the descriptor. When the parent's group cannot be had, its own group gets no write.
bool cree_dossier_partage(const QString& dossier) {
    const QByteArray chemin = QFile::encodeName(dossier);
    struct stat parent {};
    // The parent is examined before anything is created. mkdir also fails if the name has appeared
    // meanwhile, so an entry made by someone else is not adopted.
    if (::stat(QFile::encodeName(QFileInfo(dossier).absolutePath()).constData(), &parent) != 0 ||
        ::mkdir(chemin.constData(), 0700) != 0)
        return false;
    const int fd = ::open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The mask keeps setgid, sticky and all but the write bit for others: a parent of 2775 gives
    // 2775, one of 1777 gives 1775.
    mode_t mode = parent.st_mode & (S_ISGID | S_ISVTX | 0775);
    // The group is set before the mode, so group write is opened only to the parent's group. If
    // that fails, 2775 becomes 2755. An owner of -1 leaves the owner unchanged.
    if (::fchown(fd, static_cast<uid_t>(-1), parent.st_gid) != 0)
        mode &= ~mode_t(S_IWGRP);
    const bool ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ok;
}

// A folder that exists is given back as it stands; a missing one is created, with the system's
// default permissions for the user's own, shared as above for the computer's.
QString cree_si_absent(const QString& dossier, bool partage) {
    const QFileInfo info(dossier);
    // A plain file holding the name counts as a failure and is not replaced.
    if (info.exists())
        return info.isDir() ? dossier : QString();
    // mkpath also creates missing parents, whereas the shared branch makes just the last level and
    // needs an existing parent.
    if (partage ? !cree_dossier_partage(dossier) : !QDir().mkpath(dossier))
        return {};
    return dossier;
}

void alerte(interface_messages* alertes, const QString& texte) {
    if (alertes)
        alertes->message(texte, QString(), 0);
}

// Owned by us, a real folder, and closed to everybody else: nobody can swap a file in it.
bool dossier_prive(const QByteArray& chemin) {
    // lstat does not follow a link, so a link to a suitable folder is refused too. Mode 0700
    // passes the last test, 0750 does not.
    struct stat s {};
    return ::lstat(chemin.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::getuid() &&
           (s.st_mode & 077) == 0;
}

} // namespace

QString emplacement_polices_ordinateur() {
    return etat().ordinateur.isEmpty() ? QStringLiteral("/usr/local/share/fonts") : etat().ordinateur;
}

QString emplacement_polices_utilisateur() {
    if (!etat().utilisateur.isEmpty())
        return etat().utilisateur;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("fonts");
}

void definit_emplacements_polices(const QString& ordinateur, const QString& utilisateur) {
    // cleanPath keeps an empty string empty, which the two location getters read as the default.
    etat().ordinateur = QDir::cleanPath(ordinateur);
    etat().utilisateur = QDir::cleanPath(utilisateur);
    // Without this the former computer folder would go on being served. The rights level is kept;
    // definit_droits_polices(0) has it determined again.
    etat().cache_ordinateur.clear();
}

QString fi_dossier_polices_ordinateur() {
    QString& cache = etat().cache_ordinateur;
    // The cache holds the path and not the verdict: the folder is tested again on each call, and a
    // failure clears the cache so that the next call starts from the configured location.
    if (cache.isEmpty())
        cache = emplacement_polices_ordinateur();
    if (!QFileInfo(cache).isDir() || !lisible(cache)) {
        cache.clear();
        return {};
    }
    return cache;
}

QString fi_dossier_polices_utilisateur() {
    const QString dossier = cree_si_absent(emplacement_polices_utilisateur(), false);
    return !dossier.isEmpty() && lisible(dossier) ? dossier : QString();
}

QString fi_dossier_polices_ordinateur_Veldarix() {
    const QString base = fi_dossier_polices_ordinateur();
    return base.isEmpty() ? QString() : cree_si_absent(QDir(base).filePath(nom_sous_dossier_produit), true);
}

QString fi_dossier_polices_utilisateur_Veldarix() {
    const QString base = fi_dossier_polices_utilisateur();
    return base.isEmpty() ? QString() : cree_si_absent(QDir(base).filePath(nom_sous_dossier_produit), false);
}

QString dossier_du_statut(enum_polices_statut statut) {
    switch (statut) {
    case statut_utilisateur:
        return fi_dossier_polices_utilisateur();
    case statut_ordinateur_veldarix:
        return fi_dossier_polices_ordinateur_Veldarix();
    case statut_utilisateur_veldarix:
        return fi_dossier_polices_utilisateur_Veldarix();
    default:
        return fi_dossier_polices_ordinateur();
    }
}

mode_t permissions_police_installee(enum_polices_statut statut) {
    const bool cote_utilisateur = statut == statut_utilisateur || statut == statut_utilisateur_veldarix;
    return cote_utilisateur ? veldarix::permissions_par_defaut() : mode_t(0644);
}

QString fi_dossier_polices_installation(enum_polices_statut statut, bool ecriture,
                                        interface_messages* alertes) {
    const bool cote_utilisateur = statut == statut_utilisateur || statut == statut_utilisateur_veldarix;
    // The base is obtained first so that an unreachable library and a subfolder that cannot be
    // created get different messages.
    const QString base =
        cote_utilisateur ? fi_dossier_polices_utilisateur() : fi_dossier_polices_ordinateur();
    const QString cote = cote_utilisateur ? QStringLiteral("utilisateur") : QStringLiteral("ordinateur");
    if (base.isEmpty()) {
        alerte(alertes,
               QStringLiteral(u"Pour une raison indéterminée, le dossier des polices de la bibliothèque "
                              u"%1 est inaccessible.\n\nL'opération est abandonnée.")
                   .arg(cote));
        return {};
    }
    QString cible = base;
    if (statut == statut_ordinateur_veldarix || statut == statut_utilisateur_veldarix)
        cible = dossier_du_statut(statut);
    if (cible.isEmpty() && cote_utilisateur) {
        // The user's own folder: no administration session would help.
        alerte(alertes, QStringLiteral(
                            u"Le sous-dossier des polices Veldarix ne peut pas être créé dans le dossier des "
                            u"polices de la bibliothèque utilisateur\u00a0:\n«\u00a0%1\u00a0»\n\nCe dossier "
                            u"est le vôtre, et non celui de l'ordinateur\u00a0: aucune session "
                            u"d'administration n'est nécessaire, mais il doit être accessible en écriture."
                            u"\n\nVous pouvez aussi enregistrer les polices code-barres en tant que "
                            u"fichiers et les installer à votre convenance et par vos propres moyens.")
                            .arg(QDir::toNativeSeparators(base)));
        return {};
    }
    // Only the computer's product subfolder can still be empty here; ecriture merely chooses the
    // wording.
    if (cible.isEmpty()) {
        const QString suite = QStringLiteral(
            u"lancez Veldarix dans une session d'administration.\n\nVous pouvez aussi enregistrer "
            u"les polices code-barres en tant que fichiers et les installer à votre convenance "
            u"et par vos propres moyens.");
        alerte(alertes,
               ecriture ? QStringLiteral(u"Cette opération ne peut pas être réalisée par défaut de droit "
                                         u"d'administration.\n\nPour permettre à Veldarix d’installer ses "
                                         u"polices code-barres, ") +
                              suite
                        : QStringLiteral(u"Le sous-dossier des polices Veldarix ne peut pas être créé par "
                                         u"défaut de droit d'administration.\n\nPour le créer et permettre "
                                         u"à Veldarix d’y installer ses polices code-barres, ") +
                              suite);
        return {};
    }
    // The target itself is tested, since an existing subfolder may have other rights than its
    // base, and the base was tested for reading only.
    if (ecriture ? !inscriptible(cible) : !lisible(cible)) {
        alerte(alertes,
               QStringLiteral(u"La session en cours d'exécution ne dispose pas du droit %1 dans le dossier "
                              u"d'installation de la ou des polices à traiter.\n\nCette opération est "
                              u"abandonnée\u00a0!")
                   .arg(ecriture ? QStringLiteral(u"d'écriture") : QStringLiteral(u"de lecture")));
        return {};
    }
    return cible;
}

std::int64_t droits_polices() {
    return etat().droits;
}

void definit_droits_polices(std::int64_t droits) {
    // Any value but 2 and 4 is stored as 0, so 3 means not yet known.
    etat().droits = droits == 2 || droits == 4 ? droits : 0;
}

bool droits_version_polices_affecte() {
    // A level once decided stands; later changes to the folder's permissions are not noticed until
    // it is set back to 0.
    if (etat().droits != 0)
        return true;
    const QString dossier = fi_dossier_polices_ordinateur();
    if (dossier.isEmpty())
        return false;
    etat().droits = inscriptible(dossier) ? 4 : 2;
    return true;
}

QString dossier_polices_desinstallees() {
    const QString temporaire = etat().temporaire.isEmpty() ? QDir::tempPath() : etat().temporaire;
    // The user number keeps accounts apart in a shared temporary folder: user 1000 gets
    // "Veldarix-polices-1000".
    const QByteArray prive =
        QFile::encodeName(QDir(temporaire).filePath(QStringLiteral("Veldarix-polices-%1").arg(::getuid())));
    // EEXIST is the normal case after a first uninstallation, but it does not tell who owns the
    // entry or whether it is a folder, hence the check that follows.
    if (::mkdir(prive.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (dossier_prive(prive))
        return QFile::decodeName(prive);
    // Somebody else holds that name: a fresh folder of our own serves this time.
    QByteArray modele = QFile::encodeName(QDir(temporaire).filePath("Veldarix-polices-XXXXXX"));
    // mkdtemp creates the folder with mode 0700 and writes the chosen name over the X's in modele,
    // which is why modele is decoded only after the call succeeds. Each call that gets here makes
    // another folder.
    return ::mkdtemp(modele.data()) ? QFile::decodeName(modele) : QString();
}

void definit_verificateur_acces(verificateur_acces verificateur) {
    // An empty function is valid: acces then falls back to access(2).
    etat().acces = std::move(verificateur);
}

void definit_dossier_temporaire(const QString& dossier) {
    etat().temporaire = dossier;
}

} // namespace veldarix::polices_fonctions
