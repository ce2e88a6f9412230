/*
 * Keeps the list of barcode fonts that fontconfig offers, with the file of each, and derives a
 * font's install status from its folder. maj_t_polices_actives rebuilds the list and the map
 * together; the status queries only read them, so they reflect the last refresh. After a font file
 * changes, configuration_a_reconstruire makes the next refresh reload the configuration. A
 * separate check reads a file from disk and hands its bytes to police_valide.
 */
#include "fonts/polices_actives.hpp"

#include "fonts/dossiers_polices.hpp"
#include "fonts/police_valide.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <array>

namespace veldarix::polices_fonctions {

namespace {

struct etat_fontconfig {
    FcConfig* configuration = nullptr;
    // True from the start, so the first refresh loads a configuration.
    bool perimee = true;
    QStringList actives;
    QHash<QString, QString> fichiers; // barcode family -> its file, first one listed
    ~etat_fontconfig() {
        if (configuration)
            FcConfigDestroy(configuration);
    }
};

etat_fontconfig& etat() {
    static etat_fontconfig e;
    return e;
}

// Packs four characters with the first in the lowest byte: "EanT" becomes 0x546E6145. The casts to
// unsigned bytes prevent sign extension, and the array of 5 includes the closing null.
constexpr std::uint32_t code_de(const char (&quatre)[5]) {
    return std::uint32_t(std::uint8_t(quatre[0])) | std::uint32_t(std::uint8_t(quatre[1])) << 8 |
           std::uint32_t(std::uint8_t(quatre[2])) << 16 | std::uint32_t(std::uint8_t(quatre[3])) << 24;
}

constexpr std::array<std::uint32_t, 10> codes_familles{
    code_de("EanT"), code_de("C128"), code_de("C39T"), code_de("UpcT"), code_de("E25T"),
    code_de("Ean1"), code_de("ItfT"), code_de("MsiT"), code_de("CodT"), code_de("S25T")};

// Loads the configuration and builds its font set from the folders (and their caches) as they are now.
void reconstruit() {
    auto& e = etat();
    FcConfig* nouvelle = FcInitLoadConfigAndFonts();
    // On failure the old configuration stays in use and perimee stays true, so the next refresh
    // tries again.
    if (!nouvelle)
        return;
    if (e.configuration)
        FcConfigDestroy(e.configuration);
    e.configuration = nouvelle;
    e.perimee = false;
}

QString chemin_canonique(const QString& chemin) {
    // canonicalFilePath resolves symbolic links but answers an empty string for a path that does
    // not exist; the cleaned path then stands in.
    const QString canonique = QFileInfo(chemin).canonicalFilePath();
    return canonique.isEmpty() ? QDir::cleanPath(chemin) : canonique;
}

} // namespace

QStringList& t_noms_polices_actives() {
    return etat().actives;
}

bool maj_t_polices_actives_valide_police(std::uint32_t code) {
    for (const std::uint32_t c : codes_familles)
        if (c == code)
            return true;
    return false;
}

bool est_famille_code_barres(const QString& famille) {
    const QByteArray octets = famille.toUtf8();
    // The shortest barcode names, such as "C39T24L", have 7 bytes. The test also guarantees the
    // four bytes read below.
    if (octets.size() <= 6)
        return false;
    const auto* o = reinterpret_cast<const std::uint8_t*>(octets.constData());
    // Must pack the bytes in the same order as code_de. Only these four are compared, so the
    // active list can hold a family that is not a full barcode font name.
    return maj_t_polices_actives_valide_police(std::uint32_t(o[0]) | std::uint32_t(o[1]) << 8 |
                                               std::uint32_t(o[2]) << 16 | std::uint32_t(o[3]) << 24);
}

void configuration_a_reconstruire() {
    etat().perimee = true;
}

void maj_t_polices_actives() {
    auto& e = etat();
    e.actives.clear();
    e.fichiers.clear();
    if (e.perimee || !e.configuration || !FcConfigUptoDate(e.configuration))
        reconstruit();
    // Without a configuration both collections stay empty, and every font counts as not installed.
    if (!e.configuration)
        return;
    FcFontSet* ensemble = FcConfigGetFonts(e.configuration, FcSetSystem);
    for (int i = 0; ensemble && i < ensemble->nfont; ++i) {
        FcChar8* fichier = nullptr;
        if (FcPatternGetString(ensemble->fonts[i], FC_FILE, 0, &fichier) != FcResultMatch)
            fichier = nullptr;
        FcChar8* famille = nullptr;
        // A font may carry several family names; each index is tried until fontconfig has no more.
        for (int n = 0; FcPatternGetString(ensemble->fonts[i], FC_FAMILY, n, &famille) == FcResultMatch;
             ++n) {
            const QString nom = QString::fromUtf8(reinterpret_cast<const char*>(famille));
            // The first file listed for a family wins, which also keeps duplicates out of the
            // list.
            if (!est_famille_code_barres(nom) || e.fichiers.contains(nom))
                continue;
            e.actives << nom;
            e.fichiers.insert(nom, fichier ? QFile::decodeName(reinterpret_cast<const char*>(fichier))
                                           : QString());
        }
    }
}

QString fichier_de_police(const QString& nom) {
    return etat().fichiers.value(nom);
}

dossiers_statut resout_dossiers_statut() {
    dossiers_statut d;
    d.ordinateur = chemin_canonique(emplacement_polices_ordinateur());
    d.utilisateur = chemin_canonique(emplacement_polices_utilisateur());
    // Added after the parent folders are resolved, in the same form as the paths compared later.
    const QString produit = QStringLiteral("/") + QLatin1String(nom_sous_dossier_produit);
    d.ordinateur_produit = d.ordinateur + produit;
    d.utilisateur_produit = d.utilisateur + produit;
    return d;
}

enum_polices_statut retourne_statut_police(const QString& nom) {
    // Only an installed font compares its folder: the others need no folder resolved.
    if (!etat().actives.contains(nom))
        return statut_non_installee;
    return retourne_statut_police(nom, resout_dossiers_statut());
}

enum_polices_statut retourne_statut_police(const QString& nom, const dossiers_statut& dossiers) {
    if (!etat().actives.contains(nom))
        return statut_non_installee;
    const QString fichier = fichier_de_police(nom);
    // An active font whose pattern gave no file cannot be placed in a folder.
    if (fichier.isEmpty())
        return statut_indetermine;
    // The folder is resolved like the reference folders, so a path through a symbolic link still
    // matches. Only the font's own folder counts: other subfolders give statut_ailleurs.
    const QString dossier = chemin_canonique(QFileInfo(fichier).absolutePath());
    if (dossier == dossiers.ordinateur_produit)
        return statut_ordinateur_veldarix;
    if (dossier == dossiers.utilisateur_produit)
        return statut_utilisateur_veldarix;
    if (dossier == dossiers.ordinateur)
        return statut_ordinateur;
    if (dossier == dossiers.utilisateur)
        return statut_utilisateur;
    return statut_ailleurs;
}

bool fichier_police_valide(const QString& fichier, const QString& nom) {
    QFile police(fichier);
    // A file that cannot be opened, or a sequential one such as a pipe, is treated as invalid; an
    // empty file is refused by police_valide.
    if (!police.open(QIODevice::ReadOnly) || police.isSequential())
        return false;
    const QByteArray octets = police.readAll();
    return police_valide(octets.constData(), static_cast<std::size_t>(octets.size()), nom);
}

} // namespace veldarix::polices_fonctions
