/*
 * Locates the server's main folder and its three sub-folders, creating them where the mode allows,
 * and writes the files that tell client programs where the executable is. A sub-folder's locator
 * goes through sous_dossier, which clears the sub-folder error text and locates the main folder,
 * which clears the main one; only then is the sub-folder itself looked at. Both texts are shared
 * state kept outside this code, so a caller must read them before the next locator call wipes
 * them. An empty path does not imply a text: several refusals are silent, depending on the mode.
 */
#include "server/dossiers_serveur.hpp"

#include "foundation/codage_texte.hpp"
#include "instantane/arguments_utf8.hpp"
#include "instantane/reglages_lus.hpp"
#include "server/fichier_partage.hpp"
#include "server/numero_process.hpp"
#include "server/operations_fichiers.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

using veldarix::codage::encodage;

// Texts of the folders, in the order: creation failed (path follows), is a file, refused, is a
// symbolic link (which the server never follows).
struct textes_dossier {
    const char* nom;
    // Ends on an opening guillemet: texte_creation adds the path and the closing one, so a
    // translation or rewording must keep that shape.
    QString creation;
    QString fichier;
    QString refus;
    QString alias;
};

QString texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The texts are a static inside the function, so they are built at the first call, once even if
// several threads arrive together, and the returned reference stays valid afterwards. The three
// functions below work the same way.
const textes_dossier& textes_principal() {
    static const textes_dossier t{
        "Veldarix_Server",
        texte("Le dossier principal du serveur n'a pas pu être créé sous le chemin\u00A0:\n«\u00A0"),
        texte("Le dossier principal du serveur est en réalité un fichier et non un répertoire\u00A0!"),
        texte("Le dossier principal du serveur est interdit en écriture\u00A0!"),
        texte("Le dossier principal du serveur est en réalité un alias (lien symbolique), que Veldarix ne "
              "suit pas\u00A0!")};
    return t;
}

const textes_dossier& textes_instructions() {
    static const textes_dossier t{
        "Instructions",
        texte("Le dossier des instructions n'a pas pu être créé sous le chemin\u00A0:\n«\u00A0"),
        texte("Le dossier des instructions est en réalité un fichier et non un répertoire\u00A0!"),
        texte("Le dossier des instructions est interdit en lecture\u00A0!"),
        texte("Le dossier des instructions est en réalité un alias (lien symbolique), que Veldarix ne suit "
              "pas\u00A0!")};
    return t;
}

const textes_dossier& textes_resultats() {
    static const textes_dossier t{
        "Results", texte("Le dossier des résultats n'a pas pu être créé sous le chemin\u00A0:\n«\u00A0"),
        texte("Le dossier des résultats est en réalité un fichier et non un répertoire\u00A0!"),
        texte("Le dossier des résultats est interdit en écriture\u00A0!"),
        texte("Le dossier des résultats est en réalité un alias (lien symbolique), que Veldarix ne suit "
              "pas\u00A0!")};
    return t;
}

const textes_dossier& textes_erreurs() {
    static const textes_dossier t{
        "Errors", texte("Le dossier des erreurs n'a pas pu être créé sous le chemin\u00A0:\n«\u00A0"),
        texte("Le dossier des erreurs est en réalité un fichier et non un répertoire\u00A0!"),
        texte("Le dossier des erreurs est interdit en écriture\u00A0!"),
        texte("Le dossier des erreurs est en réalité un alias (lien symbolique), que Veldarix ne suit "
              "pas\u00A0!")};
    return t;
}

QString texte_creation(const textes_dossier& t, const QString& chemin) {
    return t.creation + QDir::toNativeSeparators(chemin) + texte("\u00A0»");
}

// `droit` may combine rights, and then all of them are needed: W_OK | X_OK fails on a folder that
// grants only one. access() follows links, so the locators call this only once regarde has shown a
// real folder.
bool accessible(const QString& chemin, int droit) {
    return ::access(QFile::encodeName(chemin).constData(), droit) == 0;
}

// What bears a name, seen without following a link: a link is never taken for the folder it points to,
// and a link that leads nowhere still bears the name. One look serves every question about a folder.
struct regard {
    bool existe = false;
    bool dossier = false;
    bool lien = false;
};

// Any failure of lstat, whatever its reason, gives three false values. For a link to a folder,
// lstat describes the link itself: `dossier` is false and `lien` true, which is how the locators
// come to refuse it.
regard regarde(const QString& chemin) {
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0) {
        return {};
    }
    return {true, S_ISDIR(etat.st_mode), S_ISLNK(etat.st_mode)};
}

// What is there instead of the folder.
const QString& texte_pas_un_dossier(const textes_dossier& t, const regard& vu) {
    // Meant for a name that is borne by something other than a folder. Whatever is not a link gets
    // the "is a file" text, a pipe or a socket included.
    return vu.lien ? t.alias : t.fichier;
}

// Guards executable_defini, which one thread may set while another reads it.
std::mutex verrou_executable;
QString executable_defini;

// The bytes pass through a std::string with their length, so the zero bytes that UTF-16 puts
// beside ASCII letters ("/" is 2F 00) are kept.
QByteArray encode(const QString& texte_unicode, veldarix::codage::encodage codage) {
    std::string octets;
    veldarix::codage::ajoute_encode(octets, texte_unicode, codage);
    return QByteArray::fromStdString(octets);
}

QString sous_dossier(mode_localisation mode, const textes_dossier& t) {
    // The text is cleared before the main folder is located: when that fails, it stays empty, and
    // any reason is in the main folder's text instead.
    definit_serveur_erreur_sous_dossier({});
    const QString principal = serveur_fi_dossier(mode);
    if (principal.isEmpty()) {
        return {};
    }
    return QDir(principal).filePath(t.nom);
}

// Results and Errors: the mode only reaches the main folder.
QString dossier_ecriture(mode_localisation mode, const textes_dossier& t) {
    const QString chemin = sous_dossier(mode, t);
    if (chemin.isEmpty()) {
        return {};
    }
    // The mode is not consulted from here on: even in mode "scan", a missing sub-folder is created
    // once the main folder has been found.
    regard vu = regarde(chemin);
    if (!vu.existe) {
        if (cree_dossier_partage(chemin, mode_dossier_ouvert)) {
            // The first look still says that nothing is there; without this second one, the folder
            // just created would be refused below as a file.
            vu = regarde(chemin);
        } else {
            definit_serveur_erreur_sous_dossier(texte_creation(t, chemin));
        }
    }
    // Can only be the creation failure just above, because sous_dossier emptied the text at the
    // start of this call.
    if (!serveur_erreur_sous_dossier().isEmpty()) {
        return {};
    }
    if (!vu.dossier) {
        definit_serveur_erreur_sous_dossier(texte_pas_un_dossier(t, vu));
        return {};
    }
    // A folder closed to writing sets the text but its path is still returned, unlike the refusals
    // above. A caller that needs to write must therefore look at the text and not only at the
    // path.
    if (!accessible(chemin, W_OK)) {
        definit_serveur_erreur_sous_dossier(t.refus);
    }
    return chemin;
}

} // namespace

namespace {

bool est_utf8(const QByteArray& octets) {
    return instantane::est_utf8({octets.constData(), static_cast<std::size_t>(octets.size())});
}

// Qt reads the documents folder's name from HOME and user-dirs.dirs as UTF-8, each byte that is not as
// U+FFFD: a text that holds one where they hold such a byte names another folder.
bool documents_hors_utf8(const QString& documents) {
    // A name without U+FFFD lost no byte in decoding, so the usual case ends here without reading
    // the file. Finding one proves nothing yet: a folder may really bear that character, which is
    // valid UTF-8 (EF BF BD), hence the check of the sources below.
    if (!documents.contains(QChar::ReplacementCharacter)) {
        return false;
    }
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME"}) {
        if (!est_utf8(qgetenv(variable))) {
            return true;
        }
    }
    // XDG_CONFIG_HOME and this file are checked as well as HOME, since the name may come from any
    // of them. A file that cannot be opened counts as holding no bad byte; one that opens is
    // judged whole, not only on its documents line.
    QFile liste(QFile::decodeName(QByteArray::fromStdString(instantane::dossier_configuration())) +
                QStringLiteral("/user-dirs.dirs"));
    return liste.open(QIODevice::ReadOnly) && !est_utf8(liste.readAll());
}

} // namespace

QString dossier_documents_partages() {
    const QByteArray partage = qgetenv("VELDARIX_SHARED_DIR");
    // A text cannot carry a byte that is not UTF-8: it would name another folder.
    if (partage.isEmpty()) {
        // A variable set to nothing is treated as one that is not set.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return documents_hors_utf8(documents) ? QString() : documents;
    }
    return est_utf8(partage) ? QFile::decodeName(partage) : QString();
}

// Chooses its source as dossier_documents_partages does, so that the text names the folder which
// that function refused. The two must change together.
QString serveur_dossier_partage_refuse() {
    const QByteArray partage = qgetenv("VELDARIX_SHARED_DIR");
    QString chemin;
    QString origine;
    if (partage.isEmpty()) {
        chemin = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents_hors_utf8(chemin)) {
            return {};
        }
        // Here only the decoded text is at hand, its bad bytes already replaced, so each shows as
        // "?". The variable's own bytes are still known in the other branch, which hands them to
        // chemin_affichable.
        chemin.replace(QChar::ReplacementCharacter, u'?');
        origine = texte("dossier des documents");
    } else {
        if (est_utf8(partage)) {
            return {};
        }
        chemin = veldarix::codage::chemin_affichable(
            {partage.constData(), static_cast<std::size_t>(partage.size())});
        origine = texte("variable VELDARIX_SHARED_DIR");
    }
    // Both arguments go in with one call to arg: chained calls would search the inserted path
    // again, and a folder named "a%2b" would receive the origin in the middle of its name.
    return texte("Le nom du dossier «\u00A0%1\u00A0» (%2) n'est pas en UTF-8\u00A0; Veldarix ne peut pas y "
                 "tenir son dossier serveur.")
        .arg(chemin, origine);
}

QString chemin_executable() {
    {
        // The lock covers only the look at the set path; the link is read after it is released.
        std::lock_guard verrou(verrou_executable);
        if (!executable_defini.isEmpty()) {
            return executable_defini;
        }
    }
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

// An empty path brings back the running executable. Path files already written keep their old
// content until serveur_fi_paths_cree runs again.
void definit_chemin_executable(const QString& chemin) {
    std::lock_guard verrou(verrou_executable);
    executable_defini = chemin;
}

// Mode "scan" never creates and, like "open", leaves the error text empty. A folder closed to
// writing is refused in "operateur" with a text and in "open" without one, while "scan" and
// "traite" still return its path.
QString serveur_fi_dossier(mode_localisation mode) {
    definit_serveur_erreur_dossier({});
    const QString parent = dossier_documents_partages();
    if (parent.isEmpty()) {
        if (mode != mode_localisation::scan && mode != mode_localisation::open) {
            definit_serveur_erreur_dossier(serveur_dossier_partage_refuse());
        }
        return {};
    }
    const auto& t = textes_principal();
    const QString chemin = QDir(parent).filePath(t.nom);
    const regard vu = regarde(chemin);
    if (!vu.existe) {
        if (mode == mode_localisation::scan) {
            return {};
        }
        // The parent is shared with other programs: it is never changed here.
        if (!QDir().mkpath(parent) || !cree_dossier_partage(chemin, mode_dossier_depot)) {
            if (mode == mode_localisation::traite) {
                definit_serveur_erreur_dossier(texte_creation(t, parent));
            }
            return {};
        }
        // The path files are written here only at creation; for a folder that already exists,
        // serveur_fi_paths_init renews them.
        serveur_fi_paths_cree(chemin);
        return chemin;
    }
    if (!vu.dossier) {
        if (mode != mode_localisation::scan && mode != mode_localisation::open) {
            definit_serveur_erreur_dossier(texte_pas_un_dossier(t, vu));
        }
        return {};
    }
    // Only these two modes refuse a folder closed to writing.
    if ((mode == mode_localisation::operateur || mode == mode_localisation::open) &&
        !accessible(chemin, W_OK)) {
        if (mode == mode_localisation::operateur) {
            definit_serveur_erreur_dossier(t.refus);
        }
        return {};
    }
    return chemin;
}

namespace {

// Instructions; `a_lire`: whether the caller reads its listing, or only takes or drops files there by
// name, for which a folder it may write in and search is enough.
QString dossier_instructions(mode_localisation mode, bool a_lire) {
    const auto& t = textes_instructions();
    const QString chemin = sous_dossier(mode, t);
    if (chemin.isEmpty()) {
        return {};
    }
    // "scan" and "open" fail without a text; the other two modes say why where this flag is
    // tested.
    const bool rapporte = mode != mode_localisation::scan && mode != mode_localisation::open;
    regard vu = regarde(chemin);
    if (!vu.existe) {
        if (mode == mode_localisation::scan) {
            return {};
        }
        if (!cree_dossier_partage(chemin, mode_dossier_depot)) {
            if (mode != mode_localisation::open) {
                definit_serveur_erreur_sous_dossier(texte_creation(t, chemin));
            }
            return {};
        }
        vu = regarde(chemin);
    }
    if (!vu.dossier) {
        if (rapporte) {
            definit_serveur_erreur_sous_dossier(texte_pas_un_dossier(t, vu));
        }
        return {};
    }
    // Reading is enough to pass here. Without it, a caller that does not list the folder still
    // passes with both writing and searching: a folder with rights -wx is refused when `a_lire` is
    // true and accepted when it is false.
    if (!accessible(chemin, R_OK) && (a_lire || !accessible(chemin, W_OK | X_OK))) {
        if (rapporte) {
            definit_serveur_erreur_sous_dossier(t.refus);
        }
        return {};
    }
    if (mode != mode_localisation::open && !accessible(chemin, W_OK)) {
        return {};
    }
    return chemin;
}

} // namespace

QString serveur_fi_dossier_instructions(mode_localisation mode) {
    // The scanning says itself why it cannot read the listing, and meanwhile finds by name what it may.
    return dossier_instructions(mode, mode != mode_localisation::scan);
}

QString serveur_fi_dossier_instructions_depot(mode_localisation mode) {
    return dossier_instructions(mode, false);
}

QString serveur_alias_sur_le_chemin_des_instructions() {
    const QString parent = dossier_documents_partages();
    if (parent.isEmpty()) {
        return {};
    }
    const QString principal = QDir(parent).filePath(textes_principal().nom);
    // The main folder is tested first because the path of Instructions runs through it: past a
    // linked main folder, the second test would look inside the link's target.
    if (est_lien_symbolique(principal)) {
        return textes_principal().alias;
    }
    return est_lien_symbolique(QDir(principal).filePath(textes_instructions().nom))
               ? textes_instructions().alias
               : QString();
}

QString chemin_dossier_principal() {
    const QString parent = dossier_documents_partages();
    return parent.isEmpty() ? QString() : QDir(parent).filePath(textes_principal().nom);
}

QString serveur_dossier_principal_disparu() {
    const QString principal = chemin_dossier_principal();
    // A file or a link that bears the name counts as present, so this stays empty for them; the
    // locators handle those cases.
    if (principal.isEmpty() || regarde(principal).existe) {
        return {};
    }
    return texte("Le dossier principal du serveur a été supprimé\u00A0:\n«\u00A0") +
           QDir::toNativeSeparators(principal) +
           texte("\u00A0»\nLe serveur en scrutation ne le recrée pas\u00A0: il attend qu'il soit recréé, au "
                 "prochain lancement de Veldarix ou par "
                 "«\u00A0Ouvrir\u00A0les\u00A0dossiers\u00A0du\u00A0serveur\u00A0».");
}

QString serveur_fi_dossier_resultats(mode_localisation mode) {
    return dossier_ecriture(mode, textes_resultats());
}

QString serveur_fi_dossier_erreurs(mode_localisation mode) {
    return dossier_ecriture(mode, textes_erreurs());
}

// Locating in this mode may create the main folder and Results. The path also comes back when
// Results is closed to writing, since dossier_ecriture returns it then; it does not promise that
// the file can be written.
QString serveur_fi_fichier_resultat(const QString& numero_client) {
    const QString resultats = serveur_fi_dossier_resultats(mode_localisation::operateur);
    return resultats.isEmpty()
               ? QString()
               : QDir(resultats).filePath(nom_fichier_resultat(numero_process(numero_client)));
}

QString serveur_verifie_cree_dossiers() {
    if (serveur_fi_dossier(mode_localisation::operateur).isEmpty()) {
        return serveur_erreur_dossier();
    }
    QStringList textes;
    for (auto localise :
         {serveur_fi_dossier_instructions, serveur_fi_dossier_resultats, serveur_fi_dossier_erreurs}) {
        localise(mode_localisation::operateur);
        // Read at once after each locator, because the next one starts by clearing this text.
        if (const QString texte_sous_dossier = serveur_erreur_sous_dossier(); !texte_sous_dossier.isEmpty()) {
            textes << texte_sous_dossier;
        }
    }
    QString rapport = textes.join('\n');
    if (!rapport.isEmpty() && !serveur_erreur_dossier().isEmpty()) {
        rapport.prepend(serveur_erreur_dossier() + '\n');
    }
    return rapport;
}

void serveur_fi_paths_cree(const QString& dossier) {
    const QDir d(dossier);
    const QString executable = QDir::toNativeSeparators(chemin_executable());
    ecrit_fichier_partage(d.filePath("Veldarix.version"), QByteArray(version_serveur));
    ecrit_fichier_partage(d.filePath("Veldarix.path_mac"), encode(executable, encodage::mac_roman));
    ecrit_fichier_partage(d.filePath("Veldarix.path_u8"), executable.toUtf8());
    ecrit_fichier_partage(d.filePath("Veldarix.path_u16"),
                          marque_ordre_octets(2) + encode(executable, encodage::utf16_le));
}

// Mode "scan" keeps this from creating a folder at launch or elsewhere: with no main folder,
// nothing is written.
void serveur_fi_paths_init() {
    if (const QString dossier = serveur_fi_dossier(mode_localisation::scan); !dossier.isEmpty()) {
        serveur_fi_paths_cree(dossier);
    }
}

// Only builds text from the given path: it does not check that the files exist. The file names
// repeat those of serveur_fi_paths_cree and must follow any change there.
QString serveur_fi_paths_liste(const QString& dossier) {
    const QString p = QDir::toNativeSeparators(dossier);
    return QStringList{
        texte("Chemins des fichiers «\u00A0Veldarix.path_...\u00A0», selon codage interne de chacun de "
              "ces fichiers :"),
        QString(),
        texte("- au codage MacRoman :"),
        p + "/Veldarix.path_mac",
        QString(),
        texte("- au codage UTF-8 :"),
        p + "/Veldarix.path_u8",
        QString(),
        texte("- au codage UTF-16 :"),
        p + "/Veldarix.path_u16"}
        .join('\n');
}

} // namespace veldarix::serveur
