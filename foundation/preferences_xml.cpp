/*
 * Converts the shared dictionary dictionnaire_parametres into an XML document and reads such a
 * document back into it. Export filters the keys, escapes the values, writes one element per entry
 * and hands the finished bytes to remplace_fichier. Import has two stages: lit parses the whole
 * input into a local lecture, then range copies its entries into the dictionary once the parse has
 * succeeded and the root name matches. Both directions work directly on the shared dictionary, and
 * no lock is taken here.
 */
#include "foundation/preferences_xml.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/bibliotheque_texte.hpp"
#include "foundation/fichier_remplacant.hpp"
#include "foundation/preferences_dictionnaire.hpp"

#include <QFile>
#include <QXmlStreamReader>

namespace veldarix::preferences {

namespace {

// XML 1.0 characters of the basic plane.
bool permis_en_xml(char16_t c) {
    // Surrogates (D800 to DFFF) fall outside these ranges, so ajoute_texte must deal with valid
    // pairs before it asks here; U+FFFE and U+FFFF are refused as well.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

bool debut_de_nom(QChar c) {
    return c.isLetter() || c == u'_';
}

// Keys are section "_" name: letters, digits and "_", not beginning with a digit.
bool clef_ecrivable(const QString& clef) {
    if (clef.isEmpty() || !debut_de_nom(clef.front()))
        return false;
    // The loop goes by UTF-16 unit and a surrogate is not a letter, so a key with a character
    // above U+FFFF is refused, as is one with a hyphen such as "a-b".
    for (QChar c : clef) {
        if (!debut_de_nom(c) && !c.isDigit())
            return false;
    }
    return true;
}

// Characters XML forbids (controls pasted into a field, lone surrogates) are left out. A CR is
// written as a character reference: a parser would otherwise read it back as LF.
void ajoute_texte(QString& sortie, const QString& valeur) {
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        const QChar c = valeur[i];
        if (c.isHighSurrogate() && i + 1 < valeur.size() && valeur[i + 1].isLowSurrogate()) {
            sortie.append(valeur.mid(i, 2)); // above U+FFFF: always allowed
            ++i;
            continue;
        }
        if (c.isSurrogate() || !permis_en_xml(c.unicode()))
            continue;
        // LF and tab pass through unchanged. ">" is escaped too, because XML forbids the sequence
        // "]]>" in element text.
        switch (c.unicode()) {
        case u'&':
            sortie += QLatin1String("&amp;");
            break;
        case u'<':
            sortie += QLatin1String("&lt;");
            break;
        case u'>':
            sortie += QLatin1String("&gt;");
            break;
        case u'\r':
            sortie += QLatin1String("&#13;");
            break;
        default:
            sortie += c;
        }
    }
}

struct lecture {
    bool bien_formee = false;
    QString racine;
    dictionnaire entrees;
};

// profondeur counts the open elements: 1 is the root, 2 an entry, and anything deeper only closes
// the entry's value. An entry holding "x", a child holding "y", then "z" yields "x". The loop also
// stops at a parse error, so entrees may be partial; bien_formee tells the caller.
lecture lit(QXmlStreamReader& xml) {
    lecture lue;
    QString clef;
    QString valeur;
    bool texte_en_tete = false; // the value is the text that opens the element, up to its first other node
    int profondeur = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++profondeur;
            if (profondeur == 1) {
                lue.racine = xml.qualifiedName().toString();
            } else if (profondeur == 2) {
                clef = xml.qualifiedName().toString();
                valeur.clear();
                texte_en_tete = true;
            } else {
                texte_en_tete = false;
            }
            break;
        case QXmlStreamReader::Characters:
            // Text can arrive in several tokens, for instance around a CDATA section, hence the
            // appending.
            if (profondeur == 2 && texte_en_tete)
                valeur += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            // The entry is stored before the depth drops. A text made of the single character
            // U+007F is stored as an empty value.
            if (profondeur == 2)
                lue.entrees[clef] = valeur == QStringView(u"\x7f") ? QString() : valeur;
            --profondeur;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            texte_en_tete = false;
            break;
        default:
            break;
        }
    }
    lue.bien_formee = !xml.hasError();
    return lue;
}

// Nothing of a document that is not well-formed or not ours reaches the dictionary.
std::int64_t range(lecture lue) {
    // Tested before the root name, which may have been read correctly ahead of the error.
    if (!lue.bien_formee)
        return 0;
    if (lue.racine != bibliotheque::nom_basique_appli())
        return -1;
    // Keys already present are overwritten and the others stay: an import merges. The result
    // counts the whole dictionary, so five earlier entries plus two new keys give 7.
    for (auto& [clef, valeur] : lue.entrees)
        dictionnaire_parametres.insert_or_assign(clef, std::move(valeur));
    return static_cast<std::int64_t>(dictionnaire_parametres.size());
}

} // namespace

QByteArray cree_xml_depuis_dictionnaire_parametres() {
    const QString racine = bibliotheque::nom_basique_appli();
    QString document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + racine + QStringLiteral(">\n");
    for (const auto& [clef, valeur] : dictionnaire_parametres) {
        // An empty key is passed over silently; clef_ecrivable would refuse it as well, but with a
        // trace.
        if (clef.isEmpty())
            continue;
        if (!clef_ecrivable(clef)) {
            bibliotheque::msgdebug(QStringLiteral(u"cree_xml_depuis_dictionnaire_parametres : la clef « ") +
                                       clef + QStringLiteral(u" » n'est pas un nom d'élément"),
                                   false);
            continue;
        }
        document += u'<' + clef + u'>';
        ajoute_texte(document, valeur);
        document += QStringLiteral("</") + clef + QStringLiteral(">\n");
    }
    document += QStringLiteral("</") + racine + QStringLiteral(">\n");
    return document.toUtf8();
}

bool exporte_xml(const QString& fichier) {
    const QByteArray document = cree_xml_depuis_dictionnaire_parametres();
    if (remplace_fichier(fichier, document))
        return true;
    bibliotheque::debug_erreur_fichier(QStringLiteral("preferences : exporte_xml"));
    return false;
}

std::int64_t importe_xml_depuis_fichier(const QString& fichier) {
    QFile entree(fichier);
    if (!entree.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader xml(&entree);
    lecture lue = lit(xml);
    // A read error can cut the input short; marking the result as malformed keeps range from
    // taking entries out of a partly read file.
    if (entree.error() != QFileDevice::NoError)
        lue.bien_formee = false;
    return range(std::move(lue));
}

std::int64_t importe_xml_depuis_string(const QString& texte) {
    QXmlStreamReader xml(texte);
    return range(lit(xml));
}

} // namespace veldarix::preferences
