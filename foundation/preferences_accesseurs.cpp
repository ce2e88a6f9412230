/*
 * Moves settings between program variables or controls and a shared dictionary of texts, in the
 * direction the caller gives. The typed functions supply two conversions, one to text and one from
 * it, and echange runs the one that the direction needs. An export overwrites the entry under the
 * key built from section and name; an import removes the entry it reads, so a second import of
 * that key finds nothing. Renaming works on the dictionary directly and has to come before the
 * import of the new name.
 */
#include "foundation/preferences_accesseurs.hpp"

#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_echange.hpp"
#include "foundation/preferences_nombres.hpp"

#include <QStringList>

namespace veldarix::preferences {

namespace {

QString texte_booleen(bool valeur) {
    return valeur ? QStringLiteral("True") : QStringLiteral("False");
}

// Anything other than "true" in any letter case, an empty text included, reads as false.
bool lit_booleen(const QString& texte) {
    return texte.compare(u"True", Qt::CaseInsensitive) == 0;
}

enum class fins_de_ligne { retirees, en_cr };

QString texte_importe(const QString& texte, const QString& option, fins_de_ligne fins) {
    if (texte.isEmpty())
        return {};
    // Keeps ASCII digits only, so "12-34" gives "1234"; line ends drop out as well, whatever fins
    // says.
    if (option == u"chiffres") {
        QString chiffres;
        for (QChar c : texte) {
            if (c >= u'0' && c <= u'9')
                chiffres += c;
        }
        return chiffres;
    }
    QString resultat = texte;
    const QString remplacement = fins == fins_de_ligne::en_cr ? QStringLiteral("\r") : QString();
    // The pair goes first: replaced singly, the two characters of "a\r\nb" would become two
    // carriage returns in en_cr mode instead of the one in "a\rb". With retirees the result is
    // "ab".
    resultat.replace(QStringLiteral("\r\n"), remplacement);
    resultat.replace(u'\r', remplacement);
    resultat.replace(u'\n', remplacement);
    return resultat;
}

void parametre_texte(champ_texte& champ, direction_parametres direction, const QString& section,
                     const QString& option, fins_de_ligne fins) {
    echange(
        direction, clef(section, champ.nom()), [&] { return champ.texte(); },
        [&](const QString& texte) {
            champ.definit_texte(texte_importe(texte, option, fins));
            return true;
        });
}

} // namespace

// Only one of the two functions is called: valeur on export, applique on import. An import with no
// entry under the key calls neither, so the target keeps its present value.
void echange(direction_parametres direction, const QString& clef, const std::function<QString()>& valeur,
             const std::function<bool(const QString& texte)>& applique) {
    if (direction == direction_parametres::exporte) {
        dictionnaire_parametres.insert_or_assign(clef, valeur());
        return;
    }
    const auto trouvee = dictionnaire_parametres.find(clef);
    if (trouvee == dictionnaire_parametres.end())
        return;
    // Copied before the erase, which destroys the stored text.
    const QString texte = trouvee->second;
    dictionnaire_parametres.erase(trouvee);
    // A value that applique refuses is not counted, though its entry is already gone.
    if (applique(texte))
        ++nb_preferences_fi_etat_exportees;
}

void parametre_checkbox(case_a_cocher& controle, direction_parametres direction, const QString& section) {
    echange(
        direction, clef(section, controle.nom()), [&] { return texte_booleen(controle.coche()); },
        [&](const QString& texte) {
            controle.definit_coche(lit_booleen(texte));
            return true;
        });
}

void parametre_boolean(bool& variable, direction_parametres direction, const QString& section,
                       const QString& nom, bool defaut) {
    const QString k = clef(section, nom);
    // A missing entry resets the variable to defaut here, where echange alone would leave it
    // untouched; this reset does not raise the counter.
    if (direction == direction_parametres::importe && !dictionnaire_parametres.contains(k)) {
        variable = defaut;
        return;
    }
    echange(
        direction, k, [&] { return texte_booleen(variable); },
        [&](const QString& texte) {
            variable = lit_booleen(texte);
            return true;
        });
}

void parametre_integer(std::int64_t& variable, direction_parametres direction, const QString& section,
                       const QString& nom) {
    echange(
        direction, clef(section, nom), [&] { return QString::number(variable); },
        [&](const QString& texte) {
            variable = lit_entier(texte);
            return true;
        });
}

void parametre_double(double& variable, direction_parametres direction, const QString& section,
                      const QString& nom) {
    echange(
        direction, clef(section, nom), [&] { return texte_decimal(variable); },
        [&](const QString& texte) {
            variable = lit_decimal(texte);
            return true;
        });
}

void parametre_tableau_integer(std::vector<std::int64_t>& tableau, direction_parametres direction,
                               const QString& section, const QString& nom) {
    // Stored as comma-separated numbers: 3, 5 and 8 become "3,5,8", and an empty table becomes an
    // empty text.
    echange(
        direction, clef(section, nom),
        [&] {
            QStringList elements;
            for (std::int64_t element : tableau)
                elements << QString::number(element);
            return elements.join(u',');
        },
        [&](const QString& texte) {
            tableau.clear();
            // Splitting an empty text yields one empty piece, which would add an element to a
            // table that was saved empty.
            if (!texte.isEmpty()) {
                for (const QString& piece : texte.split(u','))
                    tableau.push_back(lit_entier(piece));
            }
            return true;
        });
}

void parametre_popup(menu_local& menu, direction_parametres direction, const QString& section) {
    echange(
        direction, clef(section, menu.nom()), [&] { return QString::number(menu.index_selection()); },
        [&](const QString& texte) {
            const std::int64_t index = lit_entier(texte);
            // The menu may have fewer lines than when the index was saved: with 5 lines, 0 to 4
            // are accepted, while 5 leaves the selection alone and is not counted.
            if (index < 0 || index >= menu.nb_lignes())
                return false;
            menu.selectionne(index);
            return true;
        });
}

void parametre_textfield(champ_texte& champ, direction_parametres direction, const QString& section,
                         const QString& option) {
    // A single-line field loses its line ends on import: the pieces around them are joined with
    // nothing between.
    parametre_texte(champ, direction, section, option, fins_de_ligne::retirees);
}

void parametre_textarea(champ_texte& zone, direction_parametres direction, const QString& section,
                        const QString& option) {
    // Line ends of all three kinds reach the control as a lone carriage return; an export stores
    // the control's text unchanged.
    parametre_texte(zone, direction, section, option, fins_de_ligne::en_cr);
}

void parametre_renomme(const QString& ancienne_section, const QString& ancien_nom,
                       const QString& nouvelle_section, const QString& nouveau_nom) {
    const auto ancienne = dictionnaire_parametres.find(clef(ancienne_section, ancien_nom));
    if (ancienne == dictionnaire_parametres.end())
        return;
    // Moved out before the erase, since the iterator is invalid afterwards.
    QString valeur = std::move(ancienne->second);
    dictionnaire_parametres.erase(ancienne);
    // Replaces an entry already present under the new key, so the old name's value wins when both
    // exist.
    dictionnaire_parametres.insert_or_assign(clef(nouvelle_section, nouveau_nom), std::move(valeur));
}

} // namespace veldarix::preferences
