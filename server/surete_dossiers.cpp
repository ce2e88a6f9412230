#include "server/surete_dossiers.hpp"

#include "server/dossiers_serveur.hpp"
#include "server/fichier_partage.hpp"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

bool ouvert_aux_autres_sans_sticky(const struct stat& etat) {
    return (etat.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (etat.st_mode & S_ISVTX) == 0;
}

// Adds the sticky bit, through the folder's own descriptor, to a folder of the user's that others
// may write into.
void ajoute_sticky(const QString& chemin) {
    const int d =
        ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (d < 0) {
        return;
    }
    struct stat etat {};
    if (::fstat(d, &etat) == 0 && etat.st_uid == ::geteuid() && ouvert_aux_autres_sans_sticky(etat)) {
        ::fchmod(d, (etat.st_mode & 07777) | S_ISVTX);
    }
    ::close(d);
}

QString guillemets(const QString& chemin) {
    return QStringLiteral("«\u00A0%1\u00A0»").arg(QDir::toNativeSeparators(chemin));
}

} // namespace

QString serveur_verifie_surete_dossiers() {
    const QString principal = serveur_fi_dossier(mode_localisation::scan);
    if (principal.isEmpty()) {
        return {};
    }
    const QDir d(principal);
    const QString instructions = d.filePath(QStringLiteral("Instructions"));
    ajoute_sticky(principal);
    ajoute_sticky(instructions);

    // The shared documents folder is not the server's; Results and Errors stay open to every client.
    struct a_verifier {
        QString chemin;
        bool au_serveur; // must belong to the account that runs the server
        bool sticky;     // must keep the sticky bit when others may write into it
    };
    const a_verifier dossiers[] = {{dossier_documents_partages(), false, true},
                                   {principal, true, true},
                                   {instructions, true, true},
                                   {d.filePath(QStringLiteral("Results")), true, false},
                                   {d.filePath(QStringLiteral("Errors")), true, false}};
    QStringList problemes;
    for (const auto& [chemin, au_serveur, sticky] : dossiers) {
        const auto vu = etat_dossier(chemin);
        if (!vu) {
            continue; // a missing folder or an alias is told where it is used
        }
        const struct stat& etat = *vu;
        if (au_serveur && etat.st_uid != ::geteuid()) {
            problemes << QStringLiteral("- %1 appartient à un autre compte (uid %2), qui peut y changer les "
                                        "fichiers que lisent les clients")
                             .arg(guillemets(chemin))
                             .arg(etat.st_uid);
        } else if (sticky && ouvert_aux_autres_sans_sticky(etat)) {
            problemes << QStringLiteral("- %1 est ouvert en écriture aux autres comptes sans le bit "
                                        "«\u00A0sticky\u00A0» (chmod +t)\u00A0: n'importe quel compte peut y "
                                        "renommer ou remplacer ce que le serveur y a écrit")
                             .arg(guillemets(chemin));
        }
    }
    if (problemes.isEmpty()) {
        return {};
    }
    // A list of clauses: each ends with a semicolon, the last with a period.
    return QStringLiteral("Attention\u00A0: un autre compte de cet ordinateur peut changer ce que lisent les "
                          "clients du serveur\u00A0:\n") +
           problemes.join(QStringLiteral("\u00A0;\n")) + u'.';
}

} // namespace veldarix::serveur
