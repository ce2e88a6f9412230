#include "server/traitement_instructions.hpp"

#include "foundation/codage_texte.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/parametre_transcription.hpp"
#include "server/serveur_etat.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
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

// One row of the instruction-file headers: the first eight bytes, the encoding, the byte-order
// mark code written back on the result, and where the first line end starts.
struct entete {
    std::array<unsigned char, 8> debut;
    encodage codage;
    std::int64_t code_bom;
    int longueur;
};

constexpr std::array<entete, 8> entetes = {{
    {{0xA7, 0x56, 0x65, 0x6C, 0x64, 0x61, 0x72, 0x69}, encodage::windows_latin_1, 0, 9},
    {{0xA4, 0x56, 0x65, 0x6C, 0x64, 0x61, 0x72, 0x69}, encodage::mac_roman, 0, 9},
    {{0xC2, 0xA7, 0x56, 0x65, 0x6C, 0x64, 0x61, 0x72}, encodage::utf8, 0, 10},
    {{0xEF, 0xBB, 0xBF, 0xC2, 0xA7, 0x56, 0x65, 0x6C}, encodage::utf8, 3, 13},
    {{0x00, 0xA7, 0x00, 0x56, 0x00, 0x65, 0x00, 0x6C}, encodage::utf16_be, 0, 18},
    {{0xFE, 0xFF, 0x00, 0xA7, 0x00, 0x56, 0x00, 0x65}, encodage::utf16_be, -2, 20},
    {{0xA7, 0x00, 0x56, 0x00, 0x65, 0x00, 0x6C, 0x00}, encodage::utf16_le, 0, 18},
    {{0xFF, 0xFE, 0xA7, 0x00, 0x56, 0x00, 0x65, 0x00}, encodage::utf16_le, 2, 20},
}};

enum class issue {
    succes,
    plus_tard,
    ouverture,
    entete_invalide,
    fin_de_ligne,
    numero_process,
    tronque,
    dossier_resultats,
    resultat_genant,
    chemin_resultat,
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

// The whole file, read through a descriptor that never follows a link and only from a regular
// file, with the owner of the file.
struct lecture {
    std::string octets;
    bool grossit = false;
    uid_t proprietaire = 0;
};

std::optional<lecture> lit_fichier(const QString& chemin) {
    const int descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descripteur < 0) {
        return std::nullopt;
    }
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(descripteur);
        return std::nullopt;
    }
    lecture resultat;
    resultat.proprietaire = etat.st_uid;
    char tampon[65536];
    for (;;) {
        const ssize_t lus = ::read(descripteur, tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus < 0) {
            ::close(descripteur);
            return std::nullopt;
        }
        if (lus == 0) {
            break;
        }
        resultat.octets.append(tampon, static_cast<std::size_t>(lus));
    }
    resultat.grossit =
        ::fstat(descripteur, &etat) == 0 && etat.st_size > static_cast<off_t>(resultat.octets.size());
    ::close(descripteur);
    return resultat;
}

// Reads once at scanning (a later pass takes a growing file up again); elsewhere there is no
// later pass, so a file still being written is read again a few times.
std::optional<lecture> lit_fichier_stable(const QString& chemin, std::int64_t origine) {
    auto resultat = lit_fichier(chemin);
    for (int essai = 0; resultat && resultat->grossit && origine != origine_scrutation && essai < 5;
         ++essai) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        resultat = lit_fichier(chemin);
    }
    return resultat;
}

// The code unit of a UTF-16 file at the byte position.
char16_t unite_utf16(const std::string& octets, std::size_t position, encodage codage) {
    const auto premier = static_cast<unsigned char>(octets[position]);
    const auto second = static_cast<unsigned char>(octets[position + 1]);
    return codage == encodage::utf16_le ? static_cast<char16_t>(premier | second << 8)
                                        : static_cast<char16_t>(premier << 8 | second);
}

// Reads the first line end at the position and moves past it; nullopt when there is none.
std::optional<QString> premiere_fin_de_ligne(const std::string& octets, std::size_t& position,
                                             encodage codage) {
    const bool utf16 = codage == encodage::utf16_le || codage == encodage::utf16_be;
    const std::size_t largeur = utf16 ? 2 : 1;
    auto unite = [&](std::size_t p) -> std::optional<char32_t> {
        if (p + largeur > octets.size()) {
            return std::nullopt;
        }
        return utf16 ? unite_utf16(octets, p, codage) : static_cast<unsigned char>(octets[p]);
    };
    std::optional<char32_t> candidat;
    if (codage == encodage::utf8 && position + 3 <= octets.size()) {
        const QString trois = veldarix::codage::decode(std::string_view(octets).substr(position, 3), codage);
        if (trois == QChar(0x2028) || trois == QChar(0x2029)) {
            position += 3;
            return trois;
        }
    }
    candidat = unite(position);
    if (!candidat) {
        return std::nullopt;
    }
    position += largeur;
    if (*candidat == U'\n') {
        return QString(QChar(u'\n'));
    }
    if (utf16 && (*candidat == 0x2028 || *candidat == 0x2029)) {
        return QString(QChar(static_cast<char16_t>(*candidat)));
    }
    if (*candidat != U'\r') {
        return std::nullopt;
    }
    if (unite(position) == U'\n') {
        position += largeur;
        return QStringLiteral("\r\n");
    }
    return QString(QChar(u'\r'));
}

QStringList decoupe_lignes(QString texte, const QString& fin_de_ligne) {
    if (fin_de_ligne == QStringLiteral("\r\n")) {
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        texte.replace(QChar(u'\r'), QChar(u'\n'));
        return texte.split(QChar(u'\n'));
    }
    return texte.split(fin_de_ligne);
}

// The number that begins the line (fraction dropped), or 0; numbers beyond nine digits are refused.
std::int64_t numero_process(const QString& ligne) {
    qsizetype i = 0;
    while (i < ligne.size() && (ligne[i] == u' ' || ligne[i] == u'\t')) {
        ++i;
    }
    bool negatif = false;
    if (i < ligne.size() && (ligne[i] == u'-' || ligne[i] == u'+')) {
        negatif = ligne[i] == u'-';
        ++i;
    }
    std::int64_t valeur = 0;
    for (; i < ligne.size() && ligne[i] >= u'0' && ligne[i] <= u'9'; ++i) {
        valeur = valeur * 10 + (ligne[i].unicode() - u'0');
        if (valeur > 999'999'999) {
            return 0;
        }
    }
    return negatif ? -valeur : valeur;
}

QString resultats_encodes_ligne(const QString& ligne, const std::optional<parametre_transcription>& parametre,
                                veldarix::classe_objet_transcripteur& transcripteur, encodage codage) {
    if (ligne.isEmpty()) {
        return {};
    }
    if (!parametre) {
        return QString::fromStdU32String(std::u32string(texte_parametre_invalide));
    }
    const auto encodage_donnee = codage == encodage::mac_roman ? veldarix::encodage_texte::mac_roman
                                                               : veldarix::encodage_texte::unicode;
    transcripteur.transcrit(veldarix::texte{ligne.toStdU32String(), encodage_donnee});
    return QString::fromStdU32String(transcripteur.retour_chaine_resultat);
}

std::string resultats_encodes(const QStringList& lignes, const QString& fin_de_ligne,
                              const std::optional<parametre_transcription>& parametre, encodage codage) {
    veldarix::classe_objet_transcripteur transcripteur;
    if (parametre) {
        applique_parametre(*parametre, transcripteur);
    }
    std::string octets;
    for (qsizetype i = 2; i < lignes.size(); ++i) {
        if (i > 2) {
            veldarix::codage::ajoute_encode(octets, fin_de_ligne, codage);
        }
        veldarix::codage::ajoute_encode(
            octets, resultats_encodes_ligne(lignes[i], parametre, transcripteur, codage), codage);
    }
    return octets;
}

QString message(issue i, const QString& fichier, std::int64_t origine, std::int64_t numero) {
    const QString ouverture = serveur_message_un_fi_erreur(fichier, origine);
    QString texte;
    bool bloquant = false;
    switch (i) {
    case issue::succes:
    case issue::plus_tard:
        return {};
    case issue::ouverture:
        return ouverture + u("n'a pas pu être ouvert en lecture.\n") + il_n_a_pas_pu;
    case issue::en_cours_ecriture:
        return ouverture + u("était encore en cours d'écriture.\n") + il_n_a_pas_pu;
    case issue::entete_invalide:
        if (origine == origine_scrutation) {
            return serveur_transfere_fi_en_erreurs(fichier, u(raison_refus(i)));
        }
        if (origine == origine_ligne_commande) {
            return ouverture + u(raison_refus(i)) + '\n' + il_n_a_pas_pu;
        }
        return u("Le fichier «\u00A0") + nom_affichable(fichier) +
               u("\u00A0» n'a pas pu être interprété !\nCe n'est :\n- ni un fichier d'état\u00A0;\n"
                 "- ni un fichier d'instructions\u00A0;\n- ni un fichier de script\u00A0!");
    case issue::fin_de_ligne:
    case issue::numero_process:
    case issue::tronque:
        if (origine == origine_scrutation) {
            return serveur_transfere_fi_en_erreurs(fichier, u(raison_refus(i)));
        }
        return ouverture + u(raison_refus(i)) + '\n' + il_n_a_pas_pu;
    case issue::dossier_resultats:
        texte = ouverture + u("n'a pas pu être traité\u00A0!");
        bloquant = true;
        break;
    case issue::resultat_genant:
        texte = ouverture +
                u("n'a pas pu être traité\u00A0parce que\nun fichier de résultats nommé «\u00A0") +
                QString("Result_%1.txt").arg(numero) +
                u("\u00A0» préexiste dans le dossier des résultats\u00A0!");
        bloquant = true;
        break;
    case issue::chemin_resultat:
        texte = ouverture + u("n'a pas pu être traité en raison d'une erreur.");
        bloquant = true;
        break;
    case issue::ecriture:
        texte =
            ouverture + u("n'a pas pu être traité en raison d'une impossibilité d'écriture dans le dossier "
                          "des résultats.");
        bloquant = true;
        break;
    case issue::poubelle:
        return ouverture +
               u("a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit et "
                 "a été mis à la poubelle.");
    case issue::indestructible:
        texte = ouverture +
                u("a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit.");
        bloquant = true;
        break;
    }
    if (bloquant && origine == origine_scrutation) {
        serveur_en_erreur_bloquante = true;
        texte += '\n' + blocage;
    }
    return texte;
}

// Removes a file found by scanning, to the trash when it cannot be deleted; false when it stays.
enum class retrait { detruit, poubelle, reste };
retrait retire_de_instructions(const QString& fichier) {
    if (serveur_multi_delete(fichier, 100)) {
        return retrait::detruit;
    }
    return serveur_multi_moveToTrash(fichier, 100) ? retrait::poubelle : retrait::reste;
}

// An order left by another instance of this user.
QString execute_instruction_interne(const std::string& octets, const QString& fichier, std::int64_t origine) {
    const std::string ordre = octets.substr(8, 4);
    const QString argument =
        QString::fromUtf8(octets.data() + std::min<std::size_t>(12, octets.size()),
                          static_cast<qsizetype>(octets.size() - std::min<std::size_t>(12, octets.size())));
    bool quitter = false;
    if (ordre == "Mont") {
        if (app::stade_lancement == 4 || app::stade_lancement == 6) {
            evenements().montre_fenetre_principale();
        }
    } else if (ordre == "Erre") {
        if (!argument.isEmpty()) {
            evenements().affiche_erreur(argument);
        }
    } else if (ordre == "Etat") {
        evenements().execute_fichier_etat(argument);
    } else if (ordre == "Quit") {
        quitter = origine != origine_essai;
    } else {
        return message(issue::entete_invalide, fichier, origine, 0);
    }
    if (origine == origine_scrutation) {
        retire_de_instructions(fichier);
    }
    if (quitter) {
        evenements().quitte_par_timer();
    }
    return origine == origine_essai ? QStringLiteral("0") : QString();
}

bool commence_par(const std::string& octets, std::string_view debut) {
    return octets.size() >= debut.size() && std::string_view(octets).substr(0, debut.size()) == debut;
}

bool est_fichier_etat(const std::string& octets) {
    if (!commence_par(octets, "<?xml ve") || octets.size() < 47) {
        return false;
    }
    return QString::fromLatin1(octets.data() + 39, 8)
               .compare(QStringLiteral("veldarix"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString serveur_traite_fi_tous(const QString& fichier, std::int64_t origine) {
    const auto lu = lit_fichier_stable(fichier, origine);
    if (!lu) {
        return origine == origine_scrutation ? QString() : message(issue::ouverture, fichier, origine, 0);
    }
    const std::string& octets = lu->octets;
    if (origine == origine_scrutation && octets.empty()) {
        return {};
    }
    if (lu->grossit) {
        return origine == origine_scrutation ? QString()
                                             : message(issue::en_cours_ecriture, fichier, origine, 0);
    }

    // Internal instructions are obeyed only from instances of the user who runs this server.
    if (commence_par(octets, "Veldarix") && octets.size() >= 12 && lu->proprietaire == ::geteuid()) {
        return execute_instruction_interne(octets, fichier, origine);
    }
    if (commence_par(octets, "<?xml ve") && est_fichier_etat(octets)) {
        switch (origine) {
        case origine_lancement:
            evenements().fichier_lancement(fichier);
            return {};
        case origine_operateur:
            evenements().execute_fichier_etat_avec_confirmation(fichier);
            return {};
        default:
            return message(issue::entete_invalide, fichier, origine, 0);
        }
    }
    if (origine == origine_scrutation && commence_par(octets, std::string_view("\0\0\0\0\0\0\0\0", 8))) {
        return {};
    }
    const entete* reconnue = nullptr;
    for (const auto& e : entetes) {
        if (octets.size() >= 8 &&
            std::equal(e.debut.begin(), e.debut.end(), octets.begin(),
                       [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
            reconnue = &e;
            break;
        }
    }
    if (reconnue == nullptr || octets.size() < static_cast<std::size_t>(reconnue->longueur)) {
        return message(issue::entete_invalide, fichier, origine, 0);
    }

    std::size_t position = static_cast<std::size_t>(reconnue->longueur);
    const auto fin_de_ligne = premiere_fin_de_ligne(octets, position, reconnue->codage);
    if (!fin_de_ligne) {
        return message(issue::fin_de_ligne, fichier, origine, 0);
    }
    const QStringList lignes = decoupe_lignes(
        veldarix::codage::decode(std::string_view(octets).substr(position), reconnue->codage), *fin_de_ligne);
    const std::int64_t numero = numero_process(lignes[0]);
    if (numero < 1) {
        return message(issue::numero_process, fichier, origine, 0);
    }
    if (lignes.size() < 3) {
        return message(issue::tronque, fichier, origine, 0);
    }
    const auto parametre = accepte_parametre(lignes[1].toStdU32String(), regle_parametre::serveur);

    const QString resultats = serveur_fi_dossier_resultats(mode_localisation::traite);
    if (resultats.isEmpty() || !serveur_erreur_sous_dossier().isEmpty()) {
        return message(issue::dossier_resultats, fichier, origine, numero);
    }
    const QDir dossier(resultats);
    const QString nom_final = QString("Result_%1.txt").arg(numero);
    if (!serveur_multi_delete(dossier.filePath(nom_final), 250)) {
        return message(issue::resultat_genant, fichier, origine, numero);
    }
    const std::string contenu = resultats_encodes(lignes, *fin_de_ligne, parametre, reconnue->codage);
    const QString temporaire = dossier.filePath(QString(".Pre_%1.txt").arg(numero));
    if (!serveur_multi_write(temporaire, reconnue->code_bom, QByteArray::fromStdString(contenu), 100) ||
        !serveur_multi_rename(temporaire, nom_final, 100)) {
        return message(issue::ecriture, fichier, origine, numero);
    }

    // The request leaves Instructions only once its answer is complete under its final name.
    if (origine == origine_scrutation) {
        switch (retire_de_instructions(fichier)) {
        case retrait::detruit:
            break;
        case retrait::poubelle:
            if (serveur_rapport_type == 3) {
                return message(issue::poubelle, fichier, origine, numero);
            }
            break;
        case retrait::reste:
            return message(issue::indestructible, fichier, origine, numero);
        }
    }
    return origine == origine_essai ? QString::number(numero) : QString();
}

void serveur_traite_fi_operateur(const QString& fichier, std::int64_t origine) {
    const QString texte = serveur_traite_fi_tous(fichier, origine);
    if (!texte.isEmpty()) {
        evenements().affiche_erreur(QStringLiteral("D") + texte);
    }
}

} // namespace veldarix::serveur
