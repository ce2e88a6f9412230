// The chooser menu's trees: the family and usage trees are fixed tables of (level, text) walked by one
// routine; the name and keyword menus come from the catalogue and its keyword table.
#include "ui/symbologies/menus_codage.hpp"

#include "ui/symbologies/catalogue_codages.hpp"

#include <algorithm>
#include <span>

namespace veldarix::objectif {
namespace {

// One item of a fixed tree, in menu order, depth first: its level under the sub-menu (1 for the
// items right under it) and its text. An item is a heading when the next one lies deeper.
struct noeud {
    // The root counts as level 0 and the walk takes only entries lying deeper than their parent,
    // so an entry with level 0 would stop the walk and drop every entry after it.
    int niveau;
    const char* texte;
};

// Leaves built from this table carry an empty tag, so a leaf's text must match a catalogue name
// exactly, accents and spacing included, or picking it gives no position. A heading may share its
// text with a leaf, as "Code 39" does, because only the leaf can be picked.
const noeud arbre_famille[] = {
    {1, "Codabar"},
    {1, "Code 128"},
    {2, "Code 128 jeux A, B et C optimisés"},
    {2, "Code 128 jeu A seulement"},
    {2, "Code 128 jeu B seulement"},
    {2, "Code 128 jeu C seulement"},
    {2, "Ean 128 - GS1 128"},
    {2, "CIP 128"},
    {1, "Codes 2/5"},
    {2, "Code 2/5 non entrelacé"},
    {2, "Code 2/5 entrelacé"},
    {2, "ITF 14"},
    {2, "Code S"},
    {2, "CIP HR"},
    {1, "Code 39"},
    {2, "Code 39"},
    {2, "CIP 39"},
    {2, "PZN"},
    {2, "Italian Pharmacode"},
    {1, "Ean"},
    {2, "Ean 13"},
    {2, "ISBN"},
    {2, "Ean 8"},
    {2, "Ean 128 - GS1 128"},
    {2, "Ean 14"},
    {1, "MSI"},
    {2, "MSI"},
    {2, "APB"},
    {1, "Upc"},
    {2, "Upc-A"},
    {2, "Upc-E"},
};

// Leaves lie at different depths here: "Code 128 jeu C seulement" is at level 2 under the
// prescriptions, "CIP 39" at level 4 under the French medicines. The same name may appear under
// several headings, and each occurrence leads to the same catalogue row.
const noeud arbre_usage[] = {
    {1, "gestion, administration, formulaires"},
    {2, "mise en œuvre simplifiée"},
    {3, "Code 39"},
    {2, "meilleure compacité"},
    {3, "Code 2/5 entrelacé"},
    {2, "grandes possibilités"},
    {3, "Code 128 jeux A, B et C optimisés"},
    {3, "Code 128 jeu B seulement"},
    {3, "Code 128 jeu C seulement"},
    {2, "symbologies anciennes"},
    {3, "Codabar"},
    {3, "Code 2/5 non entrelacé"},
    {1, "packaging de produits de grande distribution"},
    {2, "monde entier"},
    {3, "Ean 13"},
    {2, "monde entier, dimensions réduites"},
    {3, "Ean 8"},
    {2, "USA et Canada, ancien standard"},
    {3, "Upc-A"},
    {2, "USA et Canada, ancien standard, dimensions réduites"},
    {3, "Upc-E"},
    {1, "ordonnances médicales françaises, sécurisées ou non"},
    {2, "Code 128 jeu C seulement"},
    {1, "médicaments"},
    {2, "français"},
    {3, "standard traditionnel CIP 7"},
    {4, "CIP 39"},
    {4, "CIP HR"},
    {3, "nouveau standard CIP 128 - UCD 128 - ACL 128"},
    {4, "CIP 128"},
    {3, "nouveau standard CIP 13 - UCD 13 - ACL 13"},
    {4, "CIP 39"},
    {4, "CIP 128"},
    {3, "étiquettes «\u00A0Sécurité Sociale\u00A0»"},
    {4, "Code 128 jeux A, B et C optimisés"},
    {2, "allemands"},
    {3, "PZN"},
    {2, "italiens"},
    {3, "Italian Pharmacode"},
    {2, "belges"},
    {3, "APB"},
    {2, "autres"},
    {3, "Ean 13"},
    {1, "parapharmacie française"},
    {2, "ACL 7"},
    {3, "CIP 39"},
    {3, "CIP HR"},
    {2, "ACL 128"},
    {3, "CIP 128"},
    {2, "ACL 13"},
    {3, "CIP 39"},
    {3, "CIP 128"},
    {3, "Ean 13"},
    {1, "édition"},
    {2, "livres"},
    {3, "ISBN"},
    {2, "presse périodique ISSN"},
    {3, "Ean 13"},
    {1, "logistique, transport, expédition"},
    {2, "produits manufacturés"},
    {3, "Ean 128 - GS1 128"},
    {3, "Ean 14"},
    {3, "ITF 14"},
    {2, "industrie automobile"},
    {3, "Code 39"},
    {3, "Code 128 jeu B seulement"},
};

// Appends to parent the items of the table from i on whose level is deeper than the parent's, leaving
// i on the first item that is not.
void ajoute_sous_arbre(element_menu& parent, int niveau_parent, std::span<const noeud> arbre,
                       std::size_t& i) {
    // After {1, "Codabar"} the next entry is {1, "Code 128"}; 1 is not greater than 1, so the
    // inner call returns at once and Codabar stays a leaf. Code 128 then collects the six entries
    // of level 2 that follow, until {1, "Codes 2/5"} ends its list.
    while (i < arbre.size() && arbre[i].niveau > niveau_parent) {
        element_menu element{QString::fromUtf8(arbre[i].texte), {}, {}};
        // The level is read before the index moves on, since arbre[i] then denotes the following
        // entry.
        const int niveau = arbre[i].niveau;
        ++i;
        // The index is shared by reference through the whole recursion, so on return it already
        // stands past the element's complete subtree and this loop goes on with the next sibling.
        ajoute_sous_arbre(element, niveau, arbre, i);
        parent.elements.push_back(std::move(element));
    }
}

element_menu arbre_fixe(const char* titre, std::span<const noeud> arbre) {
    element_menu racine{QString::fromUtf8(titre), {}, {}};
    std::size_t i = 0;
    // Level 0 lies above every entry of both tables, so this single call consumes the whole table.
    ajoute_sous_arbre(racine, 0, arbre, i);
    return racine;
}

} // namespace

element_menu sous_menu_nom() {
    // The names are copied so that sorting leaves the catalogue's own order alone. An item's place
    // in this menu is therefore not its catalogue position, which is found again from the name.
    std::vector<QString> noms;
    for (const ligne_catalogue& ligne : catalogue()) {
        noms.push_back(ligne.nom);
    }
    // QString compares by character code, so capitals come before small letters: "CIP 39" precedes
    // "Codabar" because "I" sorts before "o".
    std::sort(noms.begin(), noms.end());
    element_menu racine{QStringLiteral("choisir par nom"), {}, {}};
    for (const QString& nom : noms) {
        // No tag is needed, as the text is itself the catalogue name.
        racine.elements.push_back({nom, {}, {}});
    }
    return racine;
}

element_menu sous_menu_famille() {
    return arbre_fixe("choisir par famille", arbre_famille);
}

element_menu sous_menu_usage() {
    return arbre_fixe("choisir par usage", arbre_usage);
}

element_menu sous_menu_recherche() {
    element_menu racine{QStringLiteral("choisir par mot-clef"), {}, {}};
    const auto& table = table_recherche();
    // The step is at the end of the body, where j jumps to the first row of the next keyword. For
    // keywords a, b, b the passes cover rows 0 to 1, then 1 to 3, upper bound excluded: one leaf,
    // then one heading with two names.
    for (std::size_t j = 0; j < table.size();) {
        std::size_t fin = j + 1;
        // Only neighbouring rows are grouped, so the rows of one keyword must stay together in the
        // table; if they were separated, the keyword would appear twice in the menu.
        while (fin < table.size() && table[fin].mot == table[j].mot) {
            ++fin;
        }
        if (fin == j + 1) {
            racine.elements.push_back({table[j].mot, table[j].nom, {}});
        } else {
            // The heading keeps an empty tag, since the user can only pick the names under it, and
            // each of those carries its own.
            element_menu titre{table[j].mot, {}, {}};
            for (std::size_t k = j; k < fin; ++k) {
                titre.elements.push_back({table[k].nom, table[k].nom, {}});
            }
            racine.elements.push_back(std::move(titre));
        }
        j = fin;
    }
    return racine;
}

element_menu menu_codage() {
    return {{}, {}, {sous_menu_nom(), sous_menu_famille(), sous_menu_usage(), sous_menu_recherche()}};
}

std::optional<std::int64_t> position_choisie(const QString& texte, const QString& etiquette) {
    // The text has priority over the tag. Items of the name, family and usage menus are resolved
    // by their text; a single-row keyword normally falls through to its tag, but a keyword spelled
    // exactly like a catalogue name would resolve to that name instead.
    return position_du_nom(est_nom_catalogue(texte) ? texte : etiquette);
}

} // namespace veldarix::objectif
