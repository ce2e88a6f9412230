#include "server/traitement_instructions.hpp"

#include "foundation/codage_texte.hpp"
#include "instantane/ecriture_descripteur.hpp"
#include "instantane/fichier_etat.hpp"
#include "instantane/parametre_transcription.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/identite_processus.hpp"
#include "server/lecture_instructions.hpp"
#include "server/localisation_resultats.hpp"
#include "server/numero_process.hpp"
#include "server/ordres_internes.hpp"
#include "server/reclamation.hpp"
#include "server/reservation_numero.hpp"
#include "server/serveur_etat.hpp"
#include "server/session.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

using veldarix::codage::encodage;

enum class issue {
    succes,
    ordre_execute,
    plus_tard,
    disparu,
    modifie,
    ouverture,
    alias,
    entete_invalide,
    fin_de_ligne,
    numero_process,
    tronque,
    dossier_resultats,
    resultat_genant,
    ecriture,
    poubelle,
    indestructible,
    en_cours_ecriture,
};

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const QString il_n_a_pas_pu = u("Il n'a pas pu être traité\u00A0!");
const QString blocage = u("Cette erreur entraîne le blocage du serveur en scrutation\u00A0!");

// Results are written by blocks of this size, whatever the size of the request.
constexpr std::size_t bloc_ecriture = 64 * 1024;

const char* raison_refus(issue i) {
    switch (i) {
    case issue::entete_invalide:
        return "ne présente pas un entête de fichier d'instructions valide ou a été tronqué.";
    case issue::fin_de_ligne:
        return "ne présente pas une première fin de ligne de fichier d'instructions ou a été tronqué.";
    case issue::numero_process:
        return "ne présente pas un numéro de process correct ou a été tronqué.";
    default:
        return "a été tronqué.";
    }
}

// A file descriptor closed on every exit.
class descripteur {
  public:
    explicit descripteur(int d) : d_(d) {}
    ~descripteur() {
        if (d_ >= 0) {
            ::close(d_);
        }
    }
    descripteur(const descripteur&) = delete;
    descripteur& operator=(const descripteur&) = delete;
    explicit operator bool() const { return d_ >= 0; }
    operator int() const { return d_; }
    // Closes now; false when the close reports a failure (a write that did not reach the disk).
    bool ferme() { return ::close(std::exchange(d_, -1)) == 0; }

  private:
    int d_;
};

bool commence_par(const std::string& octets, std::string_view debut) {
    return std::string_view(octets).substr(0, debut.size()) == debut;
}

// Whether the file changed since it was opened, its size or its modification time, as its
// descriptor tells: a writer was still at work, and what was read may not be the whole request.
bool a_change(int d, const struct stat& a_l_ouverture) {
    struct stat etat {};
    return ::fstat(d, &etat) == 0 &&
           (etat.st_size != a_l_ouverture.st_size || etat.st_mtim.tv_sec != a_l_ouverture.st_mtim.tv_sec ||
            etat.st_mtim.tv_nsec != a_l_ouverture.st_mtim.tv_nsec);
}

// Where the answer is written in Results, then the name it takes once complete.
struct chemins_reponse {
    QByteArray temporaire;
    QByteArray resultat;
    bool sans_acl_par_defaut = false; // Results, where the temporary is created (see fichier_partage.hpp)
};

// One file through the engine.
class traitement {
  public:
    traitement(fichier_instructions fichier, std::int64_t origine)
        : f_(std::move(fichier)), origine_(origine) {}

    issue_traitement execute();
    issue_traitement acheve();

  private:
    bool scrute() const { return origine_ == origine_scrutation; }
    issue tente();
    // The request read through its descriptor, opened when it had that state.
    issue lit(int d, const struct stat& etat, lecteur_instructions& lecteur);
    issue instruction_interne(lecteur_instructions& lecteur);
    issue ecrit_resultats(lecteur_instructions& lecteur, int d, const struct stat& a_l_ouverture,
                          const entete_instructions& entete,
                          const std::optional<parametre_transcription>& parametre,
                          const chemins_reponse& reponse);
    // Gives the answer its final name; `droits`: whether this request created the temporary (and
    // set its permissions) or found it left by an earlier server.
    issue publie(const chemins_reponse& chemins, droits_fichier droits);
    issue retire();
    // issue::ecriture, with the system's reason for it (errno as the failed call left it).
    issue echec_ecriture() {
        raison_ecriture_ = errno;
        return issue::ecriture;
    }
    QString message(issue i) const;
    QString nom_resultat() const { return nom_fichier_resultat(numero_); }
    chemins_reponse chemins(const QString& resultats, bool sans_acl_par_defaut = false) const;

    fichier_instructions f_;
    std::int64_t origine_;
    std::int64_t numero_ = 0;
    uid_t proprietaire_ = ::geteuid(); // of the file, once looked at
    int raison_ecriture_ = 0;
};

issue_traitement traitement::execute() {
    issue i = tente();
    // Only scanning has a later pass: elsewhere a file still being written is read again a few times.
    for (int essai = 0; i == issue::modifie && !scrute() && essai < 5; ++essai) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        i = tente();
    }
    if (i == issue::modifie) {
        i = scrute() ? issue::plus_tard : issue::en_cours_ecriture;
    }
    return {message(i), i == issue::plus_tard || (scrute() && i == issue::ouverture)};
}

issue traitement::tente() {
    if (regard_fichier* regard = std::exchange(f_.regard, nullptr)) {
        if (const auto ouvert = regard->reprend_sous(f_.chemin)) {
            return lit(ouvert->descripteur, ouvert->etat, ouvert->lecteur);
        }
    }
    // Only a regular file is ever opened: a pipe would hold the reader, a device could answer anything.
    struct stat etat {};
    if (::lstat(f_.chemin.constData(), &etat) != 0) {
        return errno == ENOENT && scrute() ? issue::disparu : issue::ouverture;
    }
    proprietaire_ = etat.st_uid;
    if (!S_ISREG(etat.st_mode)) {
        return issue::alias;
    }
    const descripteur d(::open(f_.chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!d) {
        return issue::ouverture;
    }
    // A descriptor that cannot tell its state is a failure of the moment, not a file of the wrong kind.
    if (::fstat(d, &etat) != 0) {
        return issue::ouverture;
    }
    if (!S_ISREG(etat.st_mode)) {
        return issue::alias;
    }
    lecteur_instructions lecteur(d, static_cast<std::uint64_t>(etat.st_size));
    return lit(d, etat, lecteur);
}

issue traitement::lit(int d, const struct stat& etat, lecteur_instructions& lecteur) {
    proprietaire_ = etat.st_uid;
    if (lecteur.en_erreur()) {
        return issue::ouverture;
    }
    const std::string& debut = lecteur.premiers_octets();
    if (scrute() && debut.empty()) {
        return issue::plus_tard;
    }

    // Internal instructions are obeyed only from instances of the user who runs this server.
    if (commence_par(debut, "Veldarix") && debut.size() >= 12 && etat.st_uid == ::geteuid()) {
        return instruction_interne(lecteur);
    }
    if (instantane::est_fichier_etat(debut)) {
        const QString chemin = QFile::decodeName(f_.chemin);
        switch (origine_) {
        case origine_lancement:
            evenements().fichier_lancement(chemin);
            return issue::ordre_execute;
        case origine_operateur:
            evenements().execute_fichier_etat_avec_confirmation(chemin);
            return issue::ordre_execute;
        default:
            return issue::entete_invalide;
        }
    }
    if (scrute() && commence_par(debut, std::string_view("\0\0\0\0\0\0\0\0", 8))) {
        return issue::plus_tard;
    }
    const entete_instructions* entete = entete_de(debut);
    if (entete == nullptr || debut.size() < entete->longueur) {
        return issue::entete_invalide;
    }
    if (!lecteur.commence_lignes(*entete)) {
        return issue::fin_de_ligne;
    }

    lecteur_instructions::ligne ligne;
    lecteur.ligne_suivante(ligne);
    numero_ = numero_process(ligne.texte);
    if (numero_ < 1) {
        return issue::numero_process;
    }
    bool tronque = !ligne.suivie;
    if (!tronque) {
        lecteur.ligne_suivante(ligne);
        tronque = !ligne.suivie;
    }
    if (tronque || lecteur.en_erreur()) {
        return a_change(d, etat) ? issue::modifie : lecteur.en_erreur() ? issue::ouverture : issue::tronque;
    }
    const auto parametre = ligne.trop_longue
                               ? std::nullopt
                               : accepte_parametre(ligne.texte.toStdU32String(), regle_parametre::serveur);

    // The process number names the temporary and the result file: they are this thread's until the
    // request is answered or left.
    const reservation_numero reservation(numero_);
    const dossier_resultats resultats = dossier_resultats_utilisable();
    if (resultats.chemin.isEmpty()) {
        return issue::dossier_resultats;
    }
    const chemins_reponse reponse = chemins(resultats.chemin, resultats.sans_acl_par_defaut);
    if (!serveur_libere_noms_reponse(reponse.temporaire, reponse.resultat, 250)) {
        return dossier_resultats_en_defaut() ? issue::dossier_resultats : issue::resultat_genant;
    }
    const issue ecrite = ecrit_resultats(lecteur, d, etat, *entete, parametre, reponse);
    if (ecrite != issue::succes) {
        serveur_multi_delete(reponse.temporaire, 100);
        return ecrite == issue::ecriture && dossier_resultats_en_defaut() ? issue::dossier_resultats : ecrite;
    }
    // Marked answered once the answer is on the disk, and before it takes its final name: a server
    // stopped in between finishes the request at its next start, and never answers it twice.
    if (f_.reclame) {
        if (const auto repondu = reclame(f_.chemin, etat_reclame::repondu, f_.nom_client)) {
            f_.chemin = *repondu;
        }
    }
    return publie(reponse, droits_fichier::deja_fixes);
}

issue traitement::instruction_interne(lecteur_instructions& lecteur) {
    const std::string mot = lecteur.premiers_octets().substr(8, 4);
    const auto ordre = lit_ordre_interne(mot);
    if (!ordre) {
        return issue::entete_invalide;
    }
    const std::string reste = lecteur.reste_depuis(12);
    const suite_ordre_interne suite = lit_suite_ordre_interne(reste);
    // An order is for the server its sender wrote it to: one left for another (an earlier server, which
    // ended before it read it), or for none, is never carried out, whatever its file's date.
    if (const auto serveur = serveur_identite_session();
        scrute() && serveur && !designe(suite.destinataire, *serveur)) {
        retire();
        const QString nom = QString::fromLatin1(mot.data(), 4);
        // Only a launch names the server: a quit written by hand never stops it.
        serveur_journalise(
            suite.destinataire.isEmpty() && *ordre == ordre_interne::quitte
                ? u("L'ordre interne «\u00A0") + nom +
                      u("\u00A0», qui ne nomme aucun serveur, a été supprimé sans être exécuté\u00A0: seul "
                        "«\u00A0veldarix -q\u00A0» (ou le signal SIGTERM) arrête le serveur.")
                : u("L'ordre interne «\u00A0") + nom +
                      u("\u00A0», qui ne s'adresse pas à ce serveur, a été supprimé sans être exécuté."));
        return issue::ordre_execute;
    }
    const bool avec_argument = *ordre == ordre_interne::erreur || *ordre == ordre_interne::etat;
    const QString texte = avec_argument ? QString::fromUtf8(suite.argument.data(),
                                                            static_cast<qsizetype>(suite.argument.size()))
                                        : QString();
    switch (*ordre) {
    case ordre_interne::montre:
        if (evenements().fenetre_prete()) {
            evenements().montre_fenetre_principale();
        }
        break;
    case ordre_interne::erreur:
        if (!texte.isEmpty()) {
            evenements().affiche_erreur(texte);
        }
        break;
    case ordre_interne::etat:
        evenements().execute_fichier_etat(texte);
        break;
    case ordre_interne::quitte:
        break;
    }
    // Whether it could be removed or not changes nothing for an internal instruction.
    retire();
    if (*ordre == ordre_interne::quitte && origine_ != origine_essai) {
        evenements().quitte_par_timer();
    }
    return issue::ordre_execute;
}

issue traitement::ecrit_resultats(lecteur_instructions& lecteur, int d, const struct stat& a_l_ouverture,
                                  const entete_instructions& entete,
                                  const std::optional<parametre_transcription>& parametre,
                                  const chemins_reponse& reponse) {
    descripteur sortie(serveur_multi_cree(reponse.temporaire, 100, reponse.sans_acl_par_defaut));
    if (!sortie) {
        return echec_ecriture();
    }
    std::string separateur;
    veldarix::codage::ajoute_encode(separateur, lecteur.fin_de_ligne(), entete.codage);
    veldarix::classe_objet_transcripteur transcripteur;
    if (parametre) {
        applique_parametre(*parametre, transcripteur);
    }
    const QString refus = QString::fromStdU32String(std::u32string(texte_parametre_invalide));
    std::string octets = marque_ordre_octets(entete.code_bom).toStdString();
    bool premiere = true;
    lecteur_instructions::ligne ligne;
    while (lecteur.ligne_suivante(ligne)) {
        if (!std::exchange(premiere, false)) {
            octets += separateur;
        }
        QString resultat;
        if (ligne.texte.isEmpty() && !ligne.trop_longue) {
            // An empty datum gives an empty line.
        } else if (!parametre) {
            resultat = refus;
        } else if (ligne.trop_longue) {
            resultat = QString::fromStdU32String(transcripteur.message_erreur_simplifie(1, 0));
        } else {
            transcripteur.transcrit(
                veldarix::texte{ligne.texte.toStdU32String(), veldarix::encodage_texte::unicode});
            resultat = QString::fromStdU32String(transcripteur.retour_chaine_resultat);
        }
        veldarix::codage::ajoute_encode(octets, resultat, entete.codage);
        if (octets.size() >= bloc_ecriture) {
            if (!instantane::ecrit_tout(sortie, octets)) {
                return echec_ecriture();
            }
            octets.clear();
            // A quit does not wait for a long request: it is claimed, and answered at the next start.
            if (scrute() && serveur_arret_scan_demande) {
                return issue::plus_tard;
            }
        }
    }
    // On the disk before the request is marked answered and the answer takes its final name: after a
    // power cut, a client never finds an answer emptied of what the server wrote.
    if (!instantane::ecrit_tout(sortie, octets) || ::fsync(sortie) != 0 || !sortie.ferme()) {
        return echec_ecriture();
    }
    if (lecteur.en_erreur()) {
        return issue::ouverture;
    }
    // Checked once the answer is written and before the file leaves Instructions: a file that changed
    // meanwhile is not removed, it is answered again from what it holds then.
    return a_change(d, a_l_ouverture) ? issue::modifie : issue::succes;
}

chemins_reponse traitement::chemins(const QString& resultats, bool sans_acl_par_defaut) const {
    const QByteArray dossier = QFile::encodeName(resultats) + '/';
    return {dossier + ".Pre_" + QByteArray::number(numero_) + ".txt",
            dossier + QFile::encodeName(nom_resultat()), sans_acl_par_defaut};
}

issue traitement::publie(const chemins_reponse& chemins, droits_fichier droits) {
    if (!serveur_multi_renomme_vers(chemins.temporaire, chemins.resultat, 100, droits)) {
        return echec_ecriture();
    }
    // The rename lasts through a power cut once its folder is synced, before the request leaves.
    synchronise_dossier(chemins.resultat.left(chemins.resultat.lastIndexOf('/')));
    return retire();
}

// At scanning, the request leaves Instructions once its answer has its final name; elsewhere the
// file stays where it is.
issue traitement::retire() {
    if (!scrute() || serveur_multi_delete(f_.chemin, 100)) {
        return issue::succes;
    }
    if (serveur_multi_moveToTrash(f_.chemin, 100)) {
        return serveur_rapport_type == enum_rapport_serveur::fenetre_simple ? issue::poubelle : issue::succes;
    }
    return issue::indestructible;
}

issue_traitement traitement::acheve() {
    const descripteur d(::open(f_.chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat etat {};
    bool illisible = false;
    if (!d || ::fstat(d, &etat) != 0) {
        // Gone, or a link at its name: there is no request to finish. Any other failure may pass.
        illisible = errno != ENOENT && errno != ELOOP;
    } else if (S_ISREG(etat.st_mode)) {
        lecteur_instructions lecteur(d, static_cast<std::uint64_t>(etat.st_size));
        const entete_instructions* entete = entete_de(lecteur.premiers_octets());
        lecteur_instructions::ligne ligne;
        if (entete != nullptr && lecteur.commence_lignes(*entete) && lecteur.ligne_suivante(ligne)) {
            numero_ = numero_process(ligne.texte);
        }
        illisible = lecteur.en_erreur();
    }
    // Only the request names its answer: both stay for a later pass, or the answer would be lost.
    if (illisible) {
        return {message(issue::ouverture), true};
    }
    if (numero_ >= 1) {
        // A temporary that another thread is writing for the same number is not this request's.
        const reservation_numero reservation(numero_);
        const QString resultats = serveur_fi_dossier_resultats(mode_localisation::traite);
        const chemins_reponse reponse = chemins(resultats);
        if (!resultats.isEmpty() && QFileInfo::exists(QFile::decodeName(reponse.temporaire))) {
            return {message(publie(reponse, droits_fichier::a_fixer))};
        }
    }
    const issue i = retire();
    return {message(i == issue::succes ? issue::ordre_execute : i)};
}

QString traitement::message(issue i) const {
    // Worded only for the outcomes that say something: most files are answered without a word.
    const auto ouverture = [this] { return serveur_message_un_fi_erreur(f_.nom_client, origine_); };
    QString texte;
    switch (i) {
    case issue::succes:
        return origine_ == origine_essai ? QString::number(numero_) : QString();
    case issue::ordre_execute:
        return origine_ == origine_essai ? QStringLiteral("0") : QString();
    case issue::plus_tard:
    case issue::disparu:
    case issue::modifie:
        return {};
    case issue::alias:
        if (scrute()) {
            return serveur_transfere_fi_en_erreurs(f_.chemin, f_.nom_client, u("est un alias."));
        }
        [[fallthrough]];
    case issue::ouverture:
        if (scrute()) {
            return serveur_message_fi_laisse(f_.nom_client, u("n'a pas pu être ouvert en lecture"),
                                             proprietaire_);
        }
        return ouverture() + u("n'a pas pu être ouvert en lecture.\n") + il_n_a_pas_pu;
    case issue::en_cours_ecriture:
        return ouverture() + u("était encore en cours d'écriture.\n") + il_n_a_pas_pu;
    case issue::entete_invalide:
        if (scrute()) {
            return serveur_transfere_fi_en_erreurs(f_.chemin, f_.nom_client, u(raison_refus(i)));
        }
        if (origine_ == origine_ligne_commande) {
            return ouverture() + u(raison_refus(i)) + '\n' + il_n_a_pas_pu;
        }
        return u("Le fichier «\u00A0") + nom_affichable(f_.nom_client) +
               u("\u00A0» n'a pas pu être interprété !\nCe n'est :\n- ni un fichier d'état\u00A0;\n"
                 "- ni un fichier d'instructions\u00A0;\n- ni un fichier de script\u00A0!");
    case issue::fin_de_ligne:
    case issue::numero_process:
    case issue::tronque:
        if (scrute()) {
            return serveur_transfere_fi_en_erreurs(f_.chemin, f_.nom_client, u(raison_refus(i)));
        }
        return ouverture() + u(raison_refus(i)) + '\n' + il_n_a_pas_pu;
    case issue::dossier_resultats:
        texte = ouverture() + u("n'a pas pu être traité\u00A0!");
        break;
    case issue::resultat_genant:
        texte = ouverture() +
                u("n'a pas pu être traité\u00A0parce que\nun fichier de résultats nommé «\u00A0") +
                nom_resultat() + u("\u00A0» préexiste dans le dossier des résultats\u00A0!");
        break;
    case issue::ecriture:
        texte =
            ouverture() + u("n'a pas pu être traité en raison d'une impossibilité d'écriture dans le dossier "
                            "des résultats.");
        if (raison_ecriture_ != 0) {
            texte += raison_du_systeme(raison_ecriture_);
        }
        break;
    case issue::poubelle:
        return ouverture() +
               u("a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit et "
                 "a été mis à la poubelle.");
    case issue::indestructible:
        texte = ouverture() +
                u("a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit.");
        break;
    }
    // The outcomes left: the request could not be answered, or not removed, and stays.
    if (scrute()) {
        serveur_en_erreur_bloquante = true;
        texte += '\n' + blocage;
    }
    return texte;
}

} // namespace

QString serveur_traite_fi_tous(const QString& fichier, std::int64_t origine) {
    return serveur_traite_fi_tous(QFile::encodeName(fichier), origine);
}

QString serveur_traite_fi_tous(const QByteArray& chemin, std::int64_t origine) {
    return traitement({chemin, chemin.mid(chemin.lastIndexOf('/') + 1)}, origine).execute().rapport;
}

void serveur_traite_fi_operateur(const QString& fichier, std::int64_t origine) {
    const QString texte = serveur_traite_fi_tous(fichier, origine);
    if (!texte.isEmpty()) {
        evenements().affiche_erreur(QStringLiteral("D") + texte);
    }
}

issue_traitement serveur_traite_fi_scrute(const fichier_instructions& fichier) {
    return traitement(fichier, origine_scrutation).execute();
}

issue_traitement serveur_acheve_fi_repondu(const fichier_instructions& fichier) {
    return traitement(fichier, origine_scrutation).acheve();
}

} // namespace veldarix::serveur
