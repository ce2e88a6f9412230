/*
 * Creates, writes, renames, trashes and deletes files whose folders others may change meanwhile,
 * so attempts are repeated by reessaie within a time budget. Creation and the renames onto a
 * server name also set aside a folder found there, which they recognize by the errno of the call
 * that just failed. The rest builds the French messages about instruction files.
 * serveur_transfere_fi_en_erreurs joins both sides: it moves a file to the errors folder, sets the
 * blocking flag by the outcome and returns the text to show.
 */
#include "server/operations_fichiers.hpp"

#include "foundation/codage_texte.hpp"
#include "instantane/codage_octets.hpp"

#include "server/dossier_ecarte.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

using horloge = std::chrono::steady_clock;

// Retries the attempt until it succeeds or the budget has passed; at least one attempt.
template <typename Tentative>
bool reessaie(std::int64_t budget_ms, std::chrono::milliseconds attente, Tentative tentative) {
    // A steady clock, so that a change of the system's time neither shortens nor stretches the
    // budget.
    const auto limite = horloge::now() + std::chrono::milliseconds(budget_ms);
    for (;;) {
        if (tentative()) {
            return true;
        }
        // Looked at between attempts only: a slow attempt is not interrupted, and the last wait
        // may run past the budget.
        if (horloge::now() > limite) {
            return false;
        }
        std::this_thread::sleep_for(attente);
    }
}

bool existe(const QByteArray& chemin) {
    struct stat etat {};
    // lstat looks at the name itself, so a link whose target is gone still counts as existing.
    return ::lstat(chemin.constData(), &etat) == 0;
}

bool renomme(const QByteArray& source, const QByteArray& destination) {
    return std::rename(source.constData(), destination.constData()) == 0;
}

// Whether the call just made failed on a folder at the path (EISDIR), now set aside (see dossier_ecarte.hpp):
// any account may make one at a name of Results or Errors at any moment, which no retry would get past.
bool dossier_ecarte_de(const QByteArray& chemin, dossier_du_serveur ou) {
    // No other call may come between the failed one and this test, or errno would no longer be its
    // own.
    return errno == EISDIR && ecarte_dossier_genant(chemin, ou) == issue_ecart::ecarte;
}

// Renames onto a name of that folder of the server, replacing a file or a link there, and setting aside a
// folder there as often as the rename meets one.
bool renomme_sur_un_nom_ouvert(const QByteArray& source, const QByteArray& destination,
                               dossier_du_serveur ou) {
    // The second rename runs only once a folder was set aside. If it fails in turn, the next
    // attempt of reessaie starts over.
    return renomme(source, destination) ||
           (dossier_ecarte_de(destination, ou) && renomme(source, destination));
}

// The part after the last "/".
QByteArray nom_seul(const QByteArray& chemin) {
    // Without a "/", lastIndexOf gives -1 and the whole path is the name.
    return chemin.mid(chemin.lastIndexOf('/') + 1);
}

QString nom_sans_controles(QString nom) {
    for (QChar& c : nom) {
        // A file name may hold a line feed, which would break the message in two; "a", line feed,
        // "b" is shown as "a?b".
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = QChar(u'?');
        }
    }
    return nom;
}

QString ouverture(const QString& nom, std::int64_t origine) {
    QString clause;
    // Each clause ends with a comma and a space, so the cause or reason the caller appends goes on
    // with the same sentence. An origin not listed reads as a file named by the operator.
    switch (origine) {
    case origine_ligne_commande:
        clause = QString::fromUtf8(" », transmis par ligne de commande, ");
        break;
    case origine_scrutation:
        clause = QString::fromUtf8("\u00A0», trouvé dans le dossier des instructions, ");
        break;
    case origine_essai:
        clause = QString::fromUtf8("\u00A0», choisi par l'opérateur pour un essai, ");
        break;
    default:
        clause = QString::fromUtf8(" \u00A0», désigné par l'opérateur, ");
        break;
    }
    return QString::fromUtf8("Le fichier «\u00A0") + nom + clause;
}

} // namespace

QByteArray marque_ordre_octets(std::int64_t code_bom) {
    const std::string_view marque = codage::marque_ordre_octets(code_bom);
    return QByteArray(marque.data(), static_cast<qsizetype>(marque.size()));
}

bool serveur_multi_delete(const QByteArray& fichier, std::int64_t budget_ms) {
    // ENOENT counts as success: what is wanted is a free name, whoever removed the file.
    return reessaie(budget_ms, std::chrono::milliseconds(1),
                    [&] { return ::unlink(fichier.constData()) == 0 || errno == ENOENT; });
}

bool serveur_multi_delete(const QString& fichier, std::int64_t budget_ms) {
    return serveur_multi_delete(QFile::encodeName(fichier), budget_ms);
}

bool serveur_multi_rename(const QString& fichier, const QString& nouveau_nom, std::int64_t budget_ms,
                          droits_fichier droits) {
    // The new name is taken in the file's own folder: "/a/b.txt" and "c.txt" give "/a/c.txt".
    return serveur_multi_renomme_vers(QFile::encodeName(fichier),
                                      QFile::encodeName(QFileInfo(fichier).dir().filePath(nouveau_nom)),
                                      budget_ms, droits);
}

bool serveur_multi_renomme_vers(const QByteArray& fichier, const QByteArray& destination,
                                std::int64_t budget_ms, droits_fichier droits) {
    const bool reussi = reessaie(budget_ms, std::chrono::milliseconds(10), [&] {
        return renomme_sur_un_nom_ouvert(fichier, destination, dossier_du_serveur::resultats);
    });
    if (reussi && droits == droits_fichier::a_fixer) {
        // Applied after the rename and to the destination, the name the file now has.
        ferme_aux_autres(QFile::decodeName(destination));
    }
    return reussi;
}

bool serveur_libere_noms_reponse(const QByteArray& temporaire, const QByteArray& resultat,
                                 std::int64_t budget_ms) {
    // unlink does not remove a folder, so folders at both names are set aside first. A plain file
    // at the temporary name is left; only the result is deleted, and it alone decides the return
    // value.
    for (const QByteArray& nom : {temporaire, resultat}) {
        ecarte_dossier_genant(nom, dossier_du_serveur::resultats);
    }
    return serveur_multi_delete(resultat, budget_ms);
}

bool serveur_multi_moveToTrash(const QByteArray& fichier, std::int64_t budget_ms) {
    // A name of its own first, so that the trash never refuses it for a name it already holds (and
    // a name the trash can take whatever the bytes of the client's name).
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(horloge::now().time_since_epoch()).count();
    // Stays in the same folder: "/a/b.txt" becomes "/a/.Veldarix_", the microseconds, then
    // ".temporary".
    const QByteArray nom_unique =
        fichier.left(fichier.lastIndexOf('/') + 1) + ".Veldarix_" + QByteArray::number(micros) + ".temporary";
    QByteArray a_deplacer = fichier;
    // If the rename fails for another reason than a missing file, the trash is still tried under
    // the file's first name.
    if (renomme(fichier, nom_unique)) {
        a_deplacer = nom_unique;
    } else if (errno == ENOENT) {
        return true;
    }
    // A file that is gone after a refused move counts as done, since nothing is left to trash.
    return reessaie(budget_ms, std::chrono::milliseconds(10),
                    [&] { return QFile::moveToTrash(QFile::decodeName(a_deplacer)) || !existe(a_deplacer); });
}

int serveur_multi_cree(const QString& fichier, std::int64_t budget_ms) {
    return serveur_multi_cree(QFile::encodeName(fichier), budget_ms);
}

int serveur_multi_cree(const QByteArray& fichier, std::int64_t budget_ms, bool dossier_sans_acl) {
    int descripteur = -1;
    // The result of reessaie is not needed: the descriptor tells it, -1 once the budget has
    // passed. Nothing here closes a descriptor obtained, which falls to the caller.
    reessaie(budget_ms, std::chrono::milliseconds(10), [&] {
        descripteur = cree_fichier_partage(fichier, dossier_sans_acl);
        // Tries again at once after setting a folder aside, without the wait, so this works even
        // on the last attempt.
        if (descripteur < 0 && dossier_ecarte_de(fichier, dossier_du_serveur::resultats)) {
            descripteur = cree_fichier_partage(fichier, dossier_sans_acl);
        }
        return descripteur >= 0;
    });
    return descripteur;
}

bool serveur_multi_write(const QString& fichier, std::int64_t code_bom, const QByteArray& texte_encode,
                         std::int64_t budget_ms) {
    // Joined once, before the retries, so that each attempt is given the mark and the text whole.
    const QByteArray octets = marque_ordre_octets(code_bom) + texte_encode;
    return reessaie(budget_ms, std::chrono::milliseconds(10),
                    [&] { return ecrit_fichier_partage(fichier, octets); });
}

QString nom_affichable(const QString& fichier) {
    return nom_sans_controles(QFileInfo(fichier).fileName());
}

QString nom_affichable(const QByteArray& fichier) {
    const QByteArray nom = nom_seul(fichier);
    return nom_sans_controles(
        codage::chemin_affichable({nom.constData(), static_cast<std::size_t>(nom.size())}));
}

QString serveur_message_un_fi_erreur(const QString& fichier, std::int64_t origine) {
    return ouverture(nom_affichable(fichier), origine);
}

QString serveur_message_un_fi_erreur(const QByteArray& fichier, std::int64_t origine) {
    return ouverture(nom_affichable(fichier), origine);
}

QString raison_du_systeme(int erreur) {
    return QString::fromUtf8("\nRaison donnée par le système\u00A0: ") + qt_error_string(erreur) + u'.';
}

QString mention_autre_compte(uid_t proprietaire) {
    // Compared with the effective user of the process; a file of that same account gets no
    // mention.
    return proprietaire == ::geteuid()
               ? QString()
               : QStringLiteral(" et appartient à un autre compte (uid %1)").arg(proprietaire);
}

QString serveur_message_fi_laisse(const QByteArray& nom_client, const QString& cause, uid_t proprietaire) {
    // cause goes in the middle of the sentence: it follows the comma of the opening and must not
    // end with a full stop, which comes after the mention of the account.
    return serveur_message_un_fi_erreur(nom_client, origine_scrutation) + cause +
           mention_autre_compte(proprietaire) +
           QString::fromUtf8(".\nIl reste dans le dossier des instructions et sera repris plus tard.");
}

QString serveur_transfere_fi_en_erreurs(const QString& fichier, const QString& raison) {
    const QByteArray chemin = QFile::encodeName(fichier);
    // Here the file still bears the client's name. The other overload takes that name apart, for a
    // file that has since been renamed: the errors folder and the message then show the name the
    // client gave.
    return serveur_transfere_fi_en_erreurs(chemin, nom_seul(chemin), raison);
}

QString serveur_transfere_fi_en_erreurs(const QByteArray& fichier, const QByteArray& nom_client,
                                        const QString& raison) {
    const QString erreurs = serveur_fi_dossier_erreurs(mode_localisation::traite);
    if (erreurs.isEmpty()) {
        // Without an errors folder no move is tried: the file stays where it is and the server is
        // marked as blocked.
        serveur_en_erreur_bloquante = true;
    } else {
        const QByteArray destination = QFile::encodeName(erreurs) + '/' + nom_client;
        // Clears the name of an earlier file or folder. The results are not checked, because the
        // rename below replaces a file and sets aside a folder by itself.
        ecarte_dossier_genant(destination, dossier_du_serveur::erreurs);
        serveur_multi_delete(destination, 250);
        // Assigned either way, so a transfer that succeeds also lifts an earlier block. A source
        // that has vanished counts as success, as it can no longer be taken up again.
        serveur_en_erreur_bloquante = !reessaie(250, std::chrono::milliseconds(10), [&] {
            return renomme_sur_un_nom_ouvert(fichier, destination, dossier_du_serveur::erreurs) ||
                   !existe(fichier);
        });
    }
    QString message = serveur_message_un_fi_erreur(nom_client, origine_scrutation) + raison + '\n';
    if (serveur_en_erreur_bloquante) {
        message += QString::fromUtf8("Il n'a pas pu être transféré dans le dossier des erreurs\u00A0!\n"
                                     "Cette erreur entraîne le blocage du serveur en scrutation\u00A0!");
    } else {
        message +=
            QString::fromUtf8("Il a été transféré dans le dossier des fichiers d'instructions erronés.");
        // Reached only when the file is out of the way; in the blocked case the folder error texts
        // are left as they are.
        definit_serveur_erreur_dossier({});
        definit_serveur_erreur_sous_dossier({});
    }
    return message;
}

} // namespace veldarix::serveur
