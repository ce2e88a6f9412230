#include "app/transcription_instantanee.hpp"

#include "app/ligne_commande.hpp"
#include "foundation/codage_texte.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/operations_fichiers.hpp"
#include "server/parametre_transcription.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace veldarix::app {
namespace {

using veldarix::codage::encodage;

struct code_encodage {
    const char* code;
    encodage e;
    std::int64_t code_bom; // as the server's byte-order mark codes: 3 UTF-8, 2 UTF-16 LE, -2 UTF-16 BE
};

constexpr std::array<code_encodage, 8> codes_encodage{{
    {"MR", encodage::mac_roman, 0},
    {"WL1", encodage::windows_latin_1, 0},
    {"U8", encodage::utf8, 0},
    {"U8B", encodage::utf8, 3},
    {"U16", encodage::utf16_le, 0},
    {"U16B", encodage::utf16_le, 2},
    {"U61", encodage::utf16_be, 0},
    {"U61B", encodage::utf16_be, -2},
}};

struct code_fin_ligne {
    const char* code;
    const char16_t* fin;
};

constexpr std::array<code_fin_ligne, 5> codes_fin_ligne{{
    {"10", u"\n"},
    {"13", u"\r"},
    {"1310", u"\r\n"},
    {"2028", u"\u2028"},
    {"2029", u"\u2029"},
}};

// The entry of a table of codes that the item names, letter case ignored; end() for none.
template <typename table> auto cherche_code(const table& codes, const QString& item) {
    return std::find_if(codes.begin(), codes.end(),
                        [&item](const auto& code) { return est_option(item, code.code); });
}

enum class sortie { fichier, standard, presse_papier };

// The first fault found; later option items are not examined.
enum erreur_ligne_commande {
    aucune = 0,
    nombre = 1,
    encodage_invalide = 2,
    fin_ligne_invalide = 3,
    parametre = 4
};

QString texte_erreur(erreur_ligne_commande erreur) {
    switch (erreur) {
    case nombre:
        return QStringLiteral("Erreur : nombre de paramètres de la ligne de commande invalide");
    case encodage_invalide:
        return QStringLiteral("Erreur : paramètre d'encodage de la ligne de commande invalide");
    case fin_ligne_invalide:
        return QStringLiteral("Erreur : paramètre fin de ligne de la ligne de commande invalide");
    default:
        return QString::fromStdU32String(std::u32string(serveur::texte_parametre_invalide));
    }
}

// The process number of "-f": the decimal value, any fraction dropped; none outside 1 to 999,999,999.
std::optional<std::int64_t> numero_process(const QString& item) {
    bool lu = false;
    const double valeur = item.trimmed().toDouble(&lu);
    if (!lu || !std::isfinite(valeur)) {
        return std::nullopt;
    }
    const double entier = std::trunc(valeur);
    if (entier < 1 || entier > 999'999'999) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(entier);
}

QString rapport_non_cree(const QStringList& items, qsizetype limite) {
    QString liste = items.mid(0, limite).join(u' ');
    if (items.size() > limite) {
        liste += QStringLiteral(" ...");
    }
    return QStringLiteral(
               "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:\n") +
           liste + QStringLiteral("\nn'a pas pu être créé\u00A0!");
}

// The code points of a text, in place in sortie; a lone surrogate reads as U+FFFD, as toStdU32String
// has it. True when the text holds a "§", which may start an escape of the command line.
bool lit_points_de_code(QStringView texte, std::u32string& sortie) {
    // Most data hold neither surrogate nor "§": each unit is its code point, in a loop without a branch.
    const char16_t* unites = texte.utf16();
    const auto n = static_cast<std::size_t>(texte.size());
    sortie.resize(n);
    char32_t* point = sortie.data();
    int rares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = unites[i];
        point[i] = c;
        rares |= static_cast<int>((c & 0xF800) == 0xD800) | static_cast<int>(c == u'§');
    }
    if (rares == 0) {
        return false;
    }
    bool paragraphe = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = unites[i];
        paragraphe |= c == u'§';
        if (!QChar::isSurrogate(c)) {
            *point++ = c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(unites[i + 1])) {
            *point++ = QChar::surrogateToUcs4(c, unites[++i]);
        } else {
            *point++ = 0xFFFD;
        }
    }
    sortie.resize(static_cast<std::size_t>(point - sortie.data()));
    return paragraphe;
}

// Appends code points to UTF-16 units; one that is not a character reads as U+FFFD, as
// fromStdU32String has it.
void ajoute_points_de_code(std::u16string& unites, std::u32string_view points) {
    const std::size_t debut = unites.size();
    // A font string is made of characters below the surrogates, one unit each: loops without a branch.
    int au_dela = 0;
    for (const char32_t point : points) {
        au_dela |= static_cast<int>(point >= 0xD800);
    }
    if (au_dela == 0) {
        unites.resize(debut + points.size());
        std::copy(points.begin(), points.end(), unites.begin() + static_cast<std::ptrdiff_t>(debut));
        return;
    }
    unites.resize(debut + 2 * points.size());
    char16_t* unite = unites.data() + debut;
    for (const char32_t point : points) {
        if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            *unite++ = u'\uFFFD';
        } else if (QChar::requiresSurrogates(point)) {
            *unite++ = QChar::highSurrogate(point);
            *unite++ = QChar::lowSurrogate(point);
        } else {
            *unite++ = static_cast<char16_t>(point);
        }
    }
    unites.resize(static_cast<std::size_t>(unite - unites.data()));
}

// The results of the items, one per item, separated by the line end. One transcriber, one datum
// buffer and one growing buffer of the results serve every item, made a text once at the end: an item
// costs little more than its transcription.
QString transcrit_donnees(const QStringList& donnees, const serveur::parametre_transcription& parametre,
                          const QString& fin_ligne) {
    veldarix::classe_objet_transcripteur transcripteur;
    serveur::applique_parametre(parametre, transcripteur);
    veldarix::texte lue;
    std::u16string resultats;
    for (qsizetype i = 0; i < donnees.size(); ++i) {
        if (i > 0) {
            resultats.append(QStringView(fin_ligne).utf16(), static_cast<std::size_t>(fin_ligne.size()));
        }
        const QString& donnee = donnees[i];
        if (donnee.isEmpty() || donnee == QStringLiteral("§")) {
            continue;
        }
        // The transcriber may rewrite chaine_speciale (GS1-128 reports through it): reset it per datum.
        transcripteur.chaine_speciale = parametre.chaine_speciale;
        if (lit_points_de_code(donnee, lue.car)) {
            lit_points_de_code(remplace_echappements_ligne_commande(donnee), lue.car);
        }
        transcripteur.transcrit(lue);
        ajoute_points_de_code(resultats, transcripteur.retour_chaine_resultat);
    }
    return QString(reinterpret_cast<const QChar*>(resultats.data()),
                   static_cast<qsizetype>(resultats.size()));
}

bool ecrit_fichier_resultat(std::int64_t numero, std::int64_t code_bom, const std::string& octets) {
    const QString resultats = serveur::serveur_fi_dossier_resultats(serveur::mode_localisation::traite);
    if (resultats.isEmpty()) {
        return false;
    }
    const QDir dossier(resultats);
    const QString final = QStringLiteral("Result_%1.txt").arg(numero);
    const QString temporaire = dossier.filePath(QStringLiteral("Pre_%1.txt").arg(numero));
    return serveur::serveur_multi_delete(dossier.filePath(final), 100) &&
           serveur::serveur_multi_write(temporaire, code_bom, QByteArray::fromStdString(octets), 100) &&
           serveur::serveur_multi_rename(temporaire, final, 100);
}

} // namespace

QString remplace_echappements_ligne_commande(const QString& donnee) {
    QString resultat;
    resultat.reserve(donnee.size());
    for (qsizetype i = 0; i < donnee.size(); ++i) {
        const bool echappement = donnee[i] == u'§' && (i == 0 || donnee[i - 1] != u'§');
        const QStringView suite = QStringView(donnee).mid(i + 1, 2);
        if (echappement && suite == u"32") {
            resultat += u' ';
            i += 2;
        } else if (echappement && suite == u"34") {
            resultat += u'"';
            i += 2;
        } else {
            resultat += donnee[i];
        }
    }
    return resultat;
}

QString lc_execute_plusieurs_parametres(const QStringList& items, const sorties_instantanees& sorties) {
    sortie forme;
    std::int64_t numero = 0;
    qsizetype position_parametre = 1;
    erreur_ligne_commande erreur = aucune;
    if (est_option(items.value(0), "-f")) {
        const auto numero_lu = numero_process(items.value(1));
        if (!numero_lu) {
            return lc_compose_message_erreur(items);
        }
        forme = sortie::fichier;
        numero = *numero_lu;
        position_parametre = 4;
        if (items.size() < 5) {
            erreur = nombre;
        }
    } else if (est_option(items.value(0), "-s")) {
        forme = sortie::standard;
        position_parametre = 3;
        if (items.size() < 4) {
            erreur = nombre;
        }
    } else if (est_option(items.value(0), "-c")) {
        forme = sortie::presse_papier;
    } else {
        return lc_compose_message_erreur(items);
    }

    encodage e = encodage::utf8;
    std::int64_t code_bom = 0;
    QString fin_ligne = QStringLiteral("\n");
    if (forme != sortie::presse_papier && erreur == aucune) {
        const auto code = cherche_code(codes_encodage, items[position_parametre - 2]);
        if (code == codes_encodage.end()) {
            erreur = encodage_invalide;
        } else {
            e = code->e;
            code_bom = code->code_bom;
        }
    }
    if (forme != sortie::presse_papier && erreur == aucune) {
        const auto code = cherche_code(codes_fin_ligne, items[position_parametre - 1]);
        // An 8-bit encoding has no byte for U+2028 or U+2029: the client could not split the lines.
        const bool huit_bits = e == encodage::mac_roman || e == encodage::windows_latin_1;
        if (code == codes_fin_ligne.end() || (huit_bits && code->fin[0] > 0xFF)) {
            erreur = fin_ligne_invalide;
        } else {
            fin_ligne = QString::fromUtf16(code->fin);
        }
    }
    std::optional<serveur::parametre_transcription> parametre;
    if (erreur == aucune) {
        parametre = serveur::accepte_parametre(items[position_parametre].toStdU32String(),
                                               serveur::regle_parametre::ligne_commande);
        if (!parametre) {
            erreur = erreur_ligne_commande::parametre;
        }
    }

    const QStringList donnees = erreur == nombre ? QStringList{} : items.mid(position_parametre + 1);
    QString texte;
    switch (erreur) {
    case nombre:
    case encodage_invalide:
        e = encodage::utf8;
        code_bom = 0;
        texte = texte_erreur(erreur);
        break;
    case fin_ligne_invalide:
        texte = texte_erreur(erreur);
        break;
    case erreur_ligne_commande::parametre: {
        QStringList lignes;
        for (qsizetype i = 0; i < std::max<qsizetype>(donnees.size(), 1); ++i) {
            lignes.append(texte_erreur(erreur));
        }
        texte = lignes.join(fin_ligne);
        break;
    }
    case aucune:
        texte = transcrit_donnees(donnees, *parametre, fin_ligne);
        break;
    }

    if (forme == sortie::presse_papier) {
        return sorties.presse_papier(texte);
    }
    std::string octets;
    if (forme == sortie::standard) {
        octets = serveur::marque_ordre_octets(code_bom).toStdString();
    }
    veldarix::codage::ajoute_encode(octets, texte, e);
    if (forme == sortie::standard) {
        return sorties.sortie_standard(octets) ? QString()
                                               : rapport_non_cree(items, erreur == nombre ? 1 : 5);
    }
    // Why the Results folder could not be used follows the report.
    return ecrit_fichier_resultat(numero, code_bom, octets)
               ? QString()
               : rapport_non_cree(items, 6) + serveur::raisons_potentielles();
}

} // namespace veldarix::app
