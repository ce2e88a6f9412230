#include "foundation/sortie_rtf.hpp"

#include "transcription/windows_1252.hpp"

namespace veldarix {
namespace {

// Every table row declares its one cell: a word processor drops a row without "\cellx", text
// included. The right edge is the text width of a Letter page with one-inch margins (6.5 in, in
// twips), which an A4 page with 2 cm margins holds too; spreadsheets ignore it.
constexpr QLatin1String debut_rangee("\\trowd \\cellx9360 \\intbl ");
constexpr QLatin1String fin_rangee("\\cell \\row");

// The Windows-1252 byte of a character, or -1 when the code page lacks it. The C1 controls, which
// our table keeps on the five bytes the code page leaves undefined, are no characters of it for an
// RTF reader: they go through "\u" like the others.
int octet_windows_1252(char16_t c) {
    if (c >= 0x80 && c <= 0x9F) {
        return -1;
    }
    return windows_1252::depuis_unicode(c);
}

QString adapte_texte_rtf(const QString& texte) {
    QString resultat;
    resultat.reserve(texte.size());
    bool unicode_annonce = false; // "\uc0": no substitute follows a "\u", once per text
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texte[i].unicode();
        switch (c) {
        case u'\\':
            resultat += QLatin1String("\\\\");
            continue;
        case u'{':
            resultat += QLatin1String("\\{");
            continue;
        case u'}':
            resultat += QLatin1String("\\}");
            continue;
        case u'\r':
            if (i + 1 < n && texte[i + 1] == u'\n') {
                ++i; // CR LF is one line end
            }
            [[fallthrough]];
        case u'\n':
            resultat += QLatin1String("\\\n");
            continue;
        default:
            break;
        }
        if (c < 0x80) {
            resultat += QChar(c);
            continue;
        }
        const int octet = octet_windows_1252(c);
        if (octet >= 0) {
            resultat += QLatin1String("\\'") + QString::number(octet, 16).rightJustified(2, u'0');
            continue;
        }
        // A character outside the basic plane is two UTF-16 units, each its own "\u": RTF readers
        // take a 16-bit value there and would drop a larger one.
        if (!unicode_annonce) {
            resultat += QLatin1String("\\uc0 ");
            unicode_annonce = true;
        }
        resultat += QLatin1String("\\u") + QString::number(c) + u' ';
    }
    return resultat;
}

} // namespace

sortie_rtf::sortie_rtf(const QString& police, std::int64_t corps)
    : police(police), double_corps(QString::number(2 * corps)) {}

QString sortie_rtf::resultat_colonne() const {
    QString document = QStringLiteral("{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil ") + police + QLatin1String(";}");
    if (presence_erreur) {
        document += QLatin1String("{\\f1\\fswiss Arial;}");
    }
    return document + QLatin1String("}\n") + t_lignes.join(u'\n') + QLatin1String("\n}");
}

QString sortie_rtf::creer_un_traitement_de_texte(const QString& texte) {
    t_lignes << QLatin1String("\\pard ") + police_et_corps() + adapte_texte_rtf(texte);
    return resultat_colonne();
}

QString sortie_rtf::creer_un_tableur(const QString& texte) {
    t_lignes << debut_rangee + police_et_corps() + adapte_texte_rtf(texte) + fin_rangee;
    return resultat_colonne();
}

QString sortie_rtf::police_et_corps() const {
    return QLatin1String("\\f0\\fs") + double_corps + u' ';
}

QString sortie_rtf::changement_de_police(bool erreur) {
    const enum_police_en_cours voulue =
        erreur ? enum_police_en_cours::arial : enum_police_en_cours::police_cb;
    if (erreur) {
        presence_erreur = true;
    }
    if (voulue == police_en_cours) {
        return {};
    }
    police_en_cours = voulue;
    return erreur ? QStringLiteral("\\f1\\fs22 ") : police_et_corps();
}

void sortie_rtf::ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur) {
    // Every paragraph but the first opens with "\par": the last one is left open.
    QString ligne = police_en_cours == enum_police_en_cours::aucune ? QString() : QStringLiteral("\\par ");
    ligne += changement_de_police(erreur);
    t_lignes << ligne + adapte_texte_rtf(texte);
}

void sortie_rtf::ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur) {
    t_lignes << debut_rangee + changement_de_police(erreur) + adapte_texte_rtf(texte) + fin_rangee;
}

} // namespace veldarix
