#include "server/scrutation.hpp"

#include "server/dossier_ecarte.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/operations_fichiers.hpp"
#include "server/ordres_internes.hpp"
#include "server/reclamation.hpp"
#include "server/regard_fichier.hpp"
#include "server/serveur_etat.hpp"
#include "server/session.hpp"
#include "server/traitement_instructions.hpp"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

using horloge = veille_instructions::horloge;

std::mutex verrou_thread;
std::condition_variable reveil;
std::thread thread_scrutation;
bool serveur_lance = false;

// Written by a stop request: it cuts every pause of the thread short.
int evenement_arret = -1;

void attend_arret(std::chrono::milliseconds duree) {
    pollfd attente{evenement_arret, POLLIN, 0};
    ::poll(&attente, 1, static_cast<int>(duree.count()));
}

// How a file that could not be read waits: closed to the server by its rights, until they change (a
// change of them is an event); whatever else kept it from being read may pass.
veille_instructions::attente attente_d_un_illisible(const QByteArray& chemin) {
    const bool ferme_a_la_lecture =
        ::faccessat(AT_FDCWD, chemin.constData(), R_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == EACCES;
    return ferme_a_la_lecture ? veille_instructions::attente::changement
                              : veille_instructions::attente::reessai;
}

// The system's reason, except for a watch refused for want of space: the account's share of watches,
// not a disk, is used up.
QString raison_du_refus(int refus) {
    if (refus == ENOSPC) {
        return QString::fromUtf8("le compte a atteint la limite du système sur le nombre de dossiers "
                                 "surveillés, fs.inotify.max_user_watches");
    }
    return QString::fromLocal8Bit(std::strerror(refus));
}

QString message_sondage(int refus) {
    return QString::fromUtf8(
               "Le système ne signale pas au serveur les changements du dossier des instructions "
               "(«\u00A0") +
           raison_du_refus(refus) +
           QString::fromUtf8(
               "\u00A0»)\u00A0: le serveur le parcourt à intervalles réguliers, et essaiera plus "
               "tard de le faire surveiller de nouveau.");
}

QString message_dossier_remplace(const QString& dossier) {
    return QString::fromUtf8("Le dossier des instructions «\u00A0") + QDir::toNativeSeparators(dossier) +
           QString::fromUtf8(
               "\u00A0» n'est plus celui que le serveur surveillait (lui ou le dossier du serveur a "
               "été remplacé, ou un autre système de fichiers a été monté par-dessus), sans que le "
               "système le signale\u00A0: le serveur surveille désormais celui qui porte ce nom, et "
               "en lit le contenu.");
}

QString message_session_tenue_ailleurs() {
    return QString::fromUtf8("Le fichier verrou de la session serveur «\u00A0") +
           QDir::toNativeSeparators(chemin_verrou_session()) +
           QString::fromUtf8("\u00A0» n'est plus celui que ce serveur tenait (un autre système de fichiers a "
                             "été monté sur le dossier partagé, ou le fichier a été remplacé), et ") +
           serveur_decrit_detenteur_session() +
           QString::fromUtf8(" tient la session de ce dossier serveur\u00A0: ce serveur ne le sert plus tant "
                             "que la session y est tenue.");
}

QString message_changements_non_signales() {
    return QString::fromUtf8(
        "Le dossier des instructions a changé sans que le système le signale au serveur, "
        "comme sur un système de fichiers partagé entre plusieurs machines\u00A0: le "
        "serveur le parcourt désormais à intervalles réguliers.");
}

QString message_listing_impossible(int raison) {
    return QString::fromUtf8("Le contenu du dossier des instructions n'a pas pu être lu («\u00A0") +
           QString::fromLocal8Bit(std::strerror(raison)) +
           QString::fromUtf8("\u00A0»)\u00A0: le serveur essaiera de nouveau de le lire\u00A0; d'ici là, il "
                             "ne traite que les demandes dont le système lui signale l'arrivée, et les "
                             "ordres que les autres lancements de Veldarix de ce compte laissent sous leur "
                             "propre nom\u00A0; «\u00A0veldarix -q\u00A0» l'arrête dans tous les cas.");
}

QString message_fichier_verrouille(const QString& nom) {
    return QString::fromUtf8("Le fichier «\u00A0") + nom +
           QString::fromUtf8(
               "\u00A0», trouvé dans le dossier des instructions, est verrouillé et ne pourra être ni "
               "détruit ni déplacé par Veldarix.\nCette erreur entraîne le blocage du serveur en "
               "scrutation\u00A0!\nAffichez le dossier des instructions et déplacez ou supprimez ce "
               "fichier manuellement\u00A0!");
}

// A file that waits for ever (empty, or zero-filled as one not begun) at the orders' name, which another
// account made there: this account's orders take another name meanwhile.
QString message_nom_des_ordres_pris(const QString& nom, uid_t proprietaire) {
    return QString::fromUtf8("Le fichier «\u00A0") + nom +
           QString::fromUtf8("\u00A0», trouvé dans le dossier des instructions, porte le nom des ordres que "
                             "les lancements de Veldarix transmettent au serveur") +
           mention_autre_compte(proprietaire) +
           QString::fromUtf8(".\nLes ordres parviennent au serveur sous un autre nom\u00A0; supprimez ce "
                             "fichier.");
}

QString message_nom_de_travail_d_un_autre_compte(const QByteArray& nom, uid_t proprietaire) {
    return QString::fromUtf8(
               "Le fichier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte un nom "
               "de travail du serveur%2.\nCe n'est pas le serveur qui l'a nommé ainsi, et il ne "
               "peut ni le supprimer ni le renommer\u00A0: il le laisse sans le traiter. "
               "Supprimez ce fichier.")
        .arg(nom_affichable(nom), mention_autre_compte(proprietaire));
}

void boucle_scrutation() {
    serveur_scan_en_cours = true;
    scrutateur s(evenement_arret);
    while (!serveur_arret_scan_demande) {
        try {
            s.cycle();
        } catch (const std::exception& e) {
            rapporte_erreur_scrutation(QString::fromUtf8(e.what()));
            attend_arret(std::chrono::milliseconds(100));
        }
    }
    {
        // Under the lock, or the stop request could miss the wake-up and wait out its whole bound.
        std::lock_guard verrou(verrou_thread);
        serveur_scan_en_cours = false;
    }
    reveil.notify_all();
}

} // namespace

void rapporte_erreur_scrutation(const QString& texte) {
    if (!texte.isEmpty()) {
        serveur_erreur_affiche_si_non_vierge(serveur_erreur_contextualise_enregistre_si_necessaire(texte));
    }
}

scrutateur::scrutateur(int arret) : veille_(arret) {}

std::chrono::milliseconds scrutateur::serveur_scan_mono_dossier_instructions() {
    const auto attente_du_dossier =
        std::chrono::milliseconds(evenements().cadre() == cadre_execution::interface_complete ? 1000 : 100);
    // One server per server folder, at the lock file's path: a folder whose session another process took
    // there is served no more.
    const session_au_chemin session = serveur_suit_le_chemin_de_la_session();
    if (session == session_au_chemin::tenue_ailleurs) {
        veille_.surveille({});
        if (!std::exchange(session_ailleurs_signalee_, true)) {
            serveur_journalise(message_session_tenue_ailleurs());
        }
        return attente_du_dossier;
    }
    session_ailleurs_signalee_ = false;
    // Clients read the path files of the folder they drop their requests in.
    bool chemins_a_ecrire = session == session_au_chemin::reprise;
    const QString instructions = serveur_fi_dossier_instructions(mode_localisation::scan);
    if (instructions.isEmpty()) {
        if (chemins_a_ecrire) {
            serveur_fi_paths_init();
        }
        veille_.surveille({});
        // A missing folder is only waited for; a link in its place is said once, and so is a server
        // folder deleted while the server runs.
        if (const QString alias = serveur_alias_sur_le_chemin_des_instructions();
            !alias.isEmpty() && !std::exchange(alias_signale_, true)) {
            serveur_journalise(alias);
        }
        signale_disparition();
        return attente_du_dossier;
    }
    alias_signale_ = false;
    principal_vu_ = true;
    disparition_signalee_ = false;
    const QByteArray dossier = QFile::encodeName(instructions);
    veille_.surveille(dossier);
    if (const int refus = veille_.refus_de_surveillance();
        refus != 0 && !std::exchange(sondage_signale_, true)) {
        serveur_journalise(message_sondage(refus));
    }
    if (veille_.remplacement_constate()) {
        serveur_journalise(message_dossier_remplace(instructions));
        chemins_a_ecrire = true;
    }
    if (chemins_a_ecrire) {
        serveur_fi_paths_init();
    }
    if (veille_.changements_non_signales() && !std::exchange(non_signales_signales_, true)) {
        serveur_journalise(message_changements_non_signales());
    }
    // A pass that does not reach its end (a blocking error, a stop, an unexpected failure): what it leaves,
    // names that events gave included, is found again by the next one.
    auto passe_interrompue = qScopeGuard([this] { veille_.relira_le_listing(); });
    veille_.lit_evenements();
    prochain_regard_ = horloge::now() + veille_instructions::relance;
    std::vector<entree> entrees;
    if (!liste(dossier, entrees)) {
        for (QByteArray& nom : veille_.a_examiner(horloge::now(), prochain_regard_)) {
            entrees.push_back({std::move(nom), DT_UNKNOWN, 0});
        }
    }
    // Claimed files first (working names begin with "."; no other such name is read).
    for (const bool reclames : {true, false}) {
        for (const entree& e : entrees) {
            if (e.nom.startsWith('.') != reclames) {
                continue;
            }
            examine(dossier, e);
            if (serveur_en_erreur_bloquante || serveur_arret_scan_demande) {
                return std::chrono::milliseconds(0);
            }
        }
    }
    passe_interrompue.dismiss();
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(prochain_regard_ - horloge::now()),
                    std::chrono::milliseconds(1));
}

bool scrutateur::liste(const QByteArray& dossier, std::vector<entree>& entrees) {
    if (!veille_.dossier_a_regarder()) {
        return false;
    }
    struct stat etat {};
    const int descripteur = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* flux = descripteur >= 0 && ::fstat(descripteur, &etat) == 0 ? ::fdopendir(descripteur) : nullptr;
    int raison = errno;
    if (flux == nullptr) {
        if (descripteur >= 0) {
            ::close(descripteur);
        }
    } else if (!veille_.listing_a_lire(etat)) {
        ::closedir(flux);
        return false;
    } else {
        for (;;) {
            errno = 0;
            const dirent* e = ::readdir(flux);
            if (e == nullptr) {
                raison = errno;
                break;
            }
            if (nom_lu_par_la_scrutation(e->d_name)) {
                entrees.push_back({QByteArray(e->d_name), e->d_type, e->d_ino});
            }
        }
        ::closedir(flux);
        if (raison == 0) {
            listing_impossible_signale_ = false;
            QSet<QByteArray> presents;
            presents.reserve(static_cast<qsizetype>(entrees.size()));
            for (const entree& e : entrees) {
                presents.insert(e.nom);
            }
            veille_.listing_lu(presents, etat, horloge::now());
            laisses_signales_.intersect(presents);
            return true;
        }
        entrees.clear();
    }
    // What was reported stays so: nothing is forgotten of the files that a failed listing did not show.
    if (!std::exchange(listing_impossible_signale_, true)) {
        serveur_journalise(message_listing_impossible(raison));
    }
    obeit_aux_instructions_internes(false);
    return false;
}

bool scrutateur::a_lire(const QByteArray& nom, regard_fichier& regard, const struct stat& etat,
                        bool reclame) {
    if (!S_ISREG(etat.st_mode)) {
        return true; // links, pipes and devices go to Errors
    }
    // Left for a later pass, unclaimed: empty (which its state tells without opening it), or not begun
    // yet (eight zero bytes).
    const auto laisse_pour_plus_tard = [&] {
        veille_.attend_un_changement(nom, horloge::now(), etat);
        if (nom == nom_instruction_interne && etat.st_uid != ::geteuid()) {
            signale_une_fois(nom, message_nom_des_ordres_pris(nom_affichable(nom), etat.st_uid));
        }
        return false;
    };
    if (!reclame && etat.st_size == 0) {
        return laisse_pour_plus_tard();
    }
    if (!veille_.pret(nom, etat, horloge::now(), prochain_regard_,
                      [&regard] { return regard.ouvert_en_ecriture(); })) {
        return false;
    }
    return reclame || regard.huit_premiers_octets() != QByteArray(8, '\0') || laisse_pour_plus_tard();
}

void scrutateur::examine(const QByteArray& dossier, const entree& e) {
    const QByteArray& nom = e.nom;
    if (veille_.encore_reporte(nom, horloge::now(), prochain_regard_, e.inode)) {
        return; // nothing asked of the file: many may wait there
    }
    const QByteArray chemin = dossier + '/' + nom;
    regard_fichier regard(chemin);
    struct stat etat {};
    // A regular file that arrived complete is looked at through its descriptor alone. Anything else is
    // looked at without being opened (a pipe or a device never is); a file gone is forgotten, and a folder
    // is left: folders are never examined (a claim sets aside one in its way, see reclamation.hpp), and
    // one at the orders' name, which keeps them from that name, is set aside or said once.
    const auto travail = lit_nom_de_travail(nom);
    if (const struct stat* ouvert =
            e.type == DT_REG && veille_.arrive_complet(nom) ? regard.etat() : nullptr) {
        etat = *ouvert;
    } else if (::lstat(chemin.constData(), &etat) != 0) {
        if (errno == ENOENT) {
            veille_.oublie(nom);
            laisses_signales_.remove(nom);
        }
        return;
    } else if (S_ISDIR(etat.st_mode)) {
        if (nom == nom_instruction_interne) {
            ecarte_dossier_genant(chemin, dossier_du_serveur::ordres);
        }
        return;
    }
    if (travail && !reclame_possible(chemin, etat)) {
        // Another account wrote it there, and the server may not remove it: answered, it would stay
        // and block the server. Only its owner's change can bring it back.
        laisse(nom, message_nom_de_travail_d_un_autre_compte(nom, etat.st_uid),
               veille_instructions::attente::changement);
        return;
    }
    if (!a_lire(nom, regard, etat, travail.has_value())) {
        return;
    }
    fichier_instructions fichier{chemin, travail ? travail->nom_client : nom, true, &regard};
    if (travail && travail->etat == etat_reclame::repondu) {
        const issue_traitement issue = serveur_acheve_fi_repondu(fichier);
        if (issue.plus_tard) {
            laisse(nom, issue.rapport, attente_d_un_illisible(chemin));
        } else {
            rapporte(issue.rapport);
        }
        return;
    }
    if (!travail) {
        // Claimed before it is read: the client may reuse its name at once (aliases too, which
        // then go to Errors under their name).
        const auto reclame_sous = reclame(chemin, etat_reclame::en_cours, nom);
        if (!reclame_sous) {
            const int raison = errno;
            // A locked file can be neither renamed nor removed: it blocks the server. Otherwise it is
            // gone, or it waits for a later pass: a claimed file of that name is still there, or the
            // file cannot be renamed (where a link and the removal of the old name rename it, that
            // removal may be refused), which is worth saying.
            if (S_ISREG(etat.st_mode) && regard.verrouille()) {
                serveur_en_erreur_bloquante = true;
                rapporte(message_fichier_verrouille(nom_affichable(nom)));
            } else if (raison != ENOENT) {
                laisse(nom, raison == EEXIST
                                ? QString()
                                : serveur_message_fi_laisse(
                                      nom, QString::fromUtf8("n'a pas pu être renommé pour être traité"),
                                      etat.st_uid));
            }
            return;
        }
        fichier.chemin = *reclame_sous;
    }
    const issue_traitement issue = serveur_traite_fi_scrute(fichier);
    if (!issue.plus_tard) {
        rapporte(issue.rapport);
        return;
    }
    // Back under its own name, unless its client (or another account) has dropped a new file of that name
    // meanwhile. That one cannot take the working name while this one bears it: it is answered, and this
    // one set aside and said, unless the server is stopping (the next start answers this one first).
    const bool rendu = renomme_sans_remplacer(fichier.chemin, dossier + '/' + fichier.nom_client);
    if (!rendu && errno == EEXIST && !serveur_arret_scan_demande &&
        ecarte_reclame_devance(fichier.chemin, fichier.nom_client)) {
        return;
    }
    const QByteArray laisse_sous = rendu ? fichier.nom_client : fichier.chemin.mid(dossier.size() + 1);
    laisse(laisse_sous, issue.rapport, attente_d_un_illisible(dossier + '/' + laisse_sous));
}

void scrutateur::laisse(const QByteArray& nom, const QString& raison, veille_instructions::attente attente) {
    // Not read again at once: a file nobody may read would keep the thread busy.
    veille_.reporte(nom, horloge::now(), attente);
    signale_une_fois(nom, raison);
}

void scrutateur::signale_une_fois(const QByteArray& nom, const QString& raison) {
    if (!raison.isEmpty() && !laisses_signales_.contains(nom)) {
        laisses_signales_.insert(nom);
        serveur_journalise(raison);
    }
}

void scrutateur::signale_disparition() {
    const QString disparu = serveur_dossier_principal_disparu();
    if (disparu.isEmpty()) {
        principal_vu_ = true;
        disparition_signalee_ = false;
    } else if (principal_vu_ && !std::exchange(disparition_signalee_, true)) {
        serveur_journalise(disparu);
    }
}

void scrutateur::rapporte(const QString& texte) {
    if (texte.isEmpty()) {
        return;
    }
    if (serveur_en_erreur_bloquante) {
        if (en_reessai_ && texte == rapport_du_blocage_) {
            // The same obstacle, already reported (with the folder errors that came with it).
            definit_serveur_erreur_dossier({});
            definit_serveur_erreur_sous_dossier({});
            return;
        }
        rapport_du_blocage_ = texte;
    }
    rapporte_erreur_scrutation(texte);
}

void scrutateur::cycle() {
    if (!serveur_en_erreur_bloquante) {
        en_reessai_ = false;
        veille_.attend(serveur_scan_mono_dossier_instructions());
        return;
    }
    // Orders are obeyed whatever blocks the server: "-q" is waiting for it to end.
    if (evenements().deblocage_par_operateur()) {
        obeit_aux_instructions_internes(true);
        attend_arret(std::chrono::milliseconds(100)); // until the operator's unblocking
        return;
    }
    // No operator: what blocked is tried again now and then.
    if (!std::exchange(en_reessai_, true)) {
        prochain_reessai_ = horloge::now() + intervalle_reessai;
    }
    obeit_aux_instructions_internes(true);
    if (horloge::now() >= prochain_reessai_) {
        reessaie_apres_blocage();
        prochain_reessai_ = horloge::now() + intervalle_reessai;
    }
    if (serveur_en_erreur_bloquante && !serveur_arret_scan_demande) {
        veille_.attend(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min(prochain_reessai_ - horloge::now(), horloge::duration(veille_instructions::relance))));
    }
}

void scrutateur::obeit_aux_instructions_internes(bool lister) {
    const QString instructions = serveur_fi_dossier_instructions(mode_localisation::scan);
    if (instructions.isEmpty()) {
        return;
    }
    const QByteArray dossier = QFile::encodeName(instructions);
    const std::vector<QByteArray> noms = lister ? recherche_ordres_.noms(dossier, horloge::now())
                                                : std::vector{QByteArray(nom_instruction_interne)};
    for (const QByteArray& nom : noms) {
        const QByteArray chemin = dossier + '/' + nom;
        struct stat etat {};
        if (::lstat(chemin.constData(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid() ||
            regard_fichier(chemin).huit_premiers_octets() != "Veldarix") {
            continue;
        }
        if (const auto reclame_sous = reclame(chemin, etat_reclame::en_cours, nom)) {
            rapporte_erreur_scrutation(serveur_traite_fi_scrute({*reclame_sous, nom, true}).rapport);
        }
    }
}

void scrutateur::reessaie_apres_blocage() {
    serveur_en_erreur_bloquante = false;
    serveur_scan_mono_dossier_instructions();
    if (!serveur_en_erreur_bloquante && !serveur_arret_scan_demande) {
        en_reessai_ = false;
        serveur_journalise(QString::fromUtf8("Le serveur en scrutation s'est débloqué de lui-même\u00A0: "
                                             "l'obstacle qui le bloquait a disparu."));
    }
}

void serveur_run_en_thread() {
    std::lock_guard verrou(verrou_thread);
    if (serveur_lance) {
        return;
    }
    serveur_arret_scan_demande = false;
    serveur_scan_en_cours = true;
    evenement_arret = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_scrutation = std::thread(boucle_scrutation);
    serveur_lance = true;
}

bool serveur_arrete_scan(std::chrono::milliseconds limite) {
    std::unique_lock verrou(verrou_thread);
    if (!thread_scrutation.joinable()) {
        return true;
    }
    serveur_arret_scan_demande = true;
    const std::uint64_t un = 1;
    [[maybe_unused]] const auto ecrit = ::write(evenement_arret, &un, sizeof un);
    if (!reveil.wait_for(verrou, limite, [] { return !serveur_scan_en_cours.load(); })) {
        thread_scrutation.detach(); // the process is going away; it must not wait for ever
        return false;
    }
    verrou.unlock();
    thread_scrutation.join();
    return true;
}

} // namespace veldarix::serveur
