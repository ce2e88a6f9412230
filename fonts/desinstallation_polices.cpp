/*
 * Moves the files of installed fonts out of their install folders into a private temporary folder.
 * The batch works in two passes: the first drops names without a file in an install folder and
 * takes the others off the application's font database, the second moves the files and drops names
 * whose move failed. The caller's list thus ends up holding the successes, and its size against
 * the starting count decides whether a message is due. A single font goes through the same batch
 * as a one-name list.
 */
#include "fonts/desinstallation_polices.hpp"

#include "fonts/dossiers_polices.hpp"
#include "fonts/hote_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "instantane/ecriture_descripteur.hpp"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::polices_fonctions {

namespace {

constexpr int tentatives_deplacement = 200;

// The microsecond stamp gives each retry another name: "Code" at 1700000000000000 µs becomes
// "Code_1700000000000000.ttf".
QString nom_temporaire(const QString& nom) {
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return nom + "_" + QString::number(micro.count()) + ".ttf";
}

// Another file system: a complete copy first, and the original goes only once the copy is safe.
bool copie_puis_supprime(const QByteArray& source, const QByteArray& cible) {
    const int entree = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (entree < 0)
        return false;
    struct stat s {};
    bool ok = ::fstat(entree, &s) == 0 && S_ISREG(s.st_mode);
    // O_EXCL refuses a name already taken, so nothing is overwritten. The copy gets the original's
    // permission bits, less those the umask removes.
    const int sortie =
        ok ? ::open(cible.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, s.st_mode & 0777)
           : -1;
    ok = sortie >= 0;
    char tampon[1 << 16];
    while (ok) {
        const ssize_t lu = ::read(entree, tampon, sizeof tampon);
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu <= 0) {
            ok = lu == 0;
            break;
        }
        ok = instantane::ecrit_tout(sortie, std::string_view(tampon, static_cast<std::size_t>(lu)));
    }
    // The data must reach the disk before the original is unlinked, or a crash could lose both.
    ok = ok && ::fsync(sortie) == 0;
    // close can still report a late write error, which must keep the original in place.
    if (sortie >= 0 && ::close(sortie) != 0)
        ok = false;
    ::close(entree);
    if (ok && ::unlink(source.constData()) == 0)
        return true;
    // Also reached when the original could not be unlinked, so that the font does not stay in both
    // places. With a negative descriptor nothing was created here, and whatever holds the name is
    // left alone.
    if (sortie >= 0)
        ::unlink(cible.constData());
    return false;
}

} // namespace

bool deplace_fichier(const QString& source, const QString& dossier, const QString& nom_cible) {
    // QDir would read an empty path as the working directory.
    if (dossier.isEmpty())
        return false;
    const QByteArray de = QFile::encodeName(source);
    const QByteArray vers = QFile::encodeName(QDir(dossier).filePath(nom_cible));
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, vers.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Three errors lead to the copy: another file system, one that does not support
    // RENAME_NOREPLACE, or a kernel without the call. A name already taken gives EEXIST and ends
    // here.
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS)
        return false;
    return copie_puis_supprime(de, vers);
}

void desinstalle_police(const QString& nom, rapport_polices& rapport) {
    QStringList noms{nom};
    const enum_polices_statut statut = retourne_statut_police(nom);
    desinstalle_polices_selon_tableaux(noms, {statut}, statut == statut_ordinateur ? 1 : 0,
                                       statut == statut_utilisateur ? 1 : 0, rapport);
}

void desinstalle_polices_selon_tableaux(QStringList& noms, const std::vector<enum_polices_statut>&,
                                        std::int64_t, std::int64_t, rapport_polices& rapport) {
    const std::int64_t n = noms.size();
    QStringList hors_dossiers;
    QStringList fichiers;
    interface_progression* barre = rapport.barre();
    const dossiers_statut dossiers = resout_dossiers_statut();
    for (qsizetype i = 0; i < noms.size();) {
        if (barre)
            barre->definir_valeur(barre->valeur() + 1);
        // Only a file lying directly in one of the four install folders is ours to move.
        const enum_polices_statut statut = retourne_statut_police(noms[i], dossiers);
        // The range test needs the four install statuses to stay contiguous in the enumeration.
        if (statut < statut_ordinateur || statut > statut_utilisateur_veldarix) {
            if (statut == statut_ailleurs)
                hors_dossiers << noms[i];
            // Removal shifts the next name to i, hence no increment; the dropped name still counts
            // in n.
            noms.removeAt(i);
            continue;
        }
        const QString fichier = fichier_de_police(noms[i]);
        hote().retire_police_application(fichier);
        fichiers << fichier;
        ++i;
    }

    const QString corbeille = fichiers.isEmpty() ? QString() : dossier_polices_desinstallees();
    // fichiers is not shortened, so f walks it while i walks the shrinking noms. If the second of
    // three moves fails, f goes on to 2 while i stays at 1, where the third name now lies.
    for (qsizetype i = 0, f = 0; i < noms.size(); ++f) {
        bool deplace = false;
        for (int essai = 0; !deplace && essai < tentatives_deplacement; ++essai)
            deplace = deplace_fichier(fichiers[f], corbeille, nom_temporaire(noms[i]));
        if (deplace)
            ++i;
        else
            noms.removeAt(i);
    }
    if (!fichiers.isEmpty())
        configuration_a_reconstruire();

    // A receiver that declines the broadcast gets no message either, and the active list is not
    // updated here.
    if (!rapport.diffuse_police())
        return;
    for (const QString& nom : noms)
        t_noms_polices_actives().removeOne(nom);
    hote().maj_depuis(mot_maj::police);
    interface_messages* alertes = rapport.alertes();
    if (alertes == nullptr)
        return;
    const QString texte = texte_message_desinstallation(n, noms.size(), hors_dossiers);
    if (texte.isEmpty())
        return;
    alertes->message(texte, QString(), 0);
    maj_t_polices_actives();
    hote().maj_depuis(mot_maj::police);
}

QString texte_message_desinstallation(std::int64_t n, std::int64_t s, const QStringList& hors_dossiers) {
    if (s >= n)
        return {};
    QString texte;
    const QString plusieurs = QStringLiteral(
        u"Une erreur semble être survenue pendant la désinstallation de plusieurs polices\u00a0!");
    // s is below n here, so s == 1 implies at least two fonts and the plural holds.
    if (s == 0)
        texte = n == 1
                    ? QStringLiteral(
                          u"Une erreur semble être survenue pendant la désinstallation d'une police\u00a0!")
                    : plusieurs;
    else if (s == 1)
        texte =
            plusieurs +
            QStringLiteral(u"\n\nPour les %1 polices à désinstaller, un seul fichier a pu être désinstallé.")
                .arg(n);
    else
        texte =
            plusieurs + QStringLiteral(u"\n\nPour les %1 polices à désinstaller, seuls %2 fichiers ont pu "
                                       u"être désinstallés.")
                            .arg(n)
                            .arg(s);
    if (!hors_dossiers.isEmpty())
        texte +=
            QStringLiteral(u"\n\nInstallées hors des dossiers de polices de Veldarix, ces polices ont été "
                           u"laissées en place\u00a0: ") +
            hors_dossiers.join(QStringLiteral(", ")) + QStringLiteral(".");
    return texte;
}

} // namespace veldarix::polices_fonctions
