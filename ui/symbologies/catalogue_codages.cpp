// The catalogue's rows and keyword table as the chooser shows them, texts byte for byte (no-break
// spaces before ":", ";" and "!" and inside « », stored CR and LF line ends).
#include "ui/symbologies/catalogue_codages.hpp"

#include "transcription/table_codages.hpp"

#include <algorithm>

namespace veldarix::objectif {
namespace {

// The captions under the example pictures, by number (1 to 7).
const char* const legendes[] = {
    "Ne prêtez pas attention, à ce stade, aux dimensions ni à la légende de cet exemple\u00A0!",
    "Ne prêtez pas attention, à ce stade, aux dimensions de cet exemple\u00A0!",
    "Ean 14 n'est pas un codage !\rVous devez choisir entre :\rITF 14 (image du haut) et\rEan 128 / GS1 128 "
    "(image du bas)",
    "Ne prêtez pas attention, à ce stade, aux dimensions ni au nombre de barres, ni au nombre de caractères, "
    "ni à la légende de cet exemple\u00A0!",
    "Ne prêtez pas attention, à ce stade, aux dimensions ni aux chiffres de ces exemples\u00A0!",
    "Ne prêtez pas attention aux dimensions de cet exemple\u00A0! Le cadre noir est théoriquement "
    "obligatoire car il améliore beaucoup la sécurité, mais il n'est pas toujours présent.",
    "Ne prêtez pas attention, à ce stade, aux dimensions ni au nombre de barres de cet exemple\u00A0!",
};

// Two rows share texts: "Code S" reads like the 2 of 5 codes it derives from.
const char* const usage_nombres_compacts =
    "Marquage de nombres avec largeur de symbole réduite. La sécurité est faible lorsque le lecteur est "
    "manipulé à la main ; elle peut-être augmentée par l'ajout d'un caractère de contrôle ou par le contrôle "
    "du nombre de caractères après lecture.";
// Shared by the c25_non_entrelace and code_s rows as their content text. usage_nombres_compacts
// above serves c25_entrelace and code_s instead, so code_s takes one text from each of two other
// rows. Rewording either constant changes two rows of the chooser at once.
const char* const contenu_nombre_quelconque = "Nombre de taille quelconque.";

using enum transcription_bibliotheque::enum_codage;

// Turns an enumerator into the plain number a row stores. The rows hold integers rather than
// enumerators because one of them carries numero_ean_14, a constant of the header and not a member
// of the enum. Being constexpr, the conversion costs nothing at run time in the table below.
constexpr std::int64_t de(transcription_bibliotheque::enum_codage codage) {
    return static_cast<std::int64_t>(codage);
}

// A row names its symbology by number: its name is the symbology table's. "Ean 14" is no symbology.
struct rangee {
    // Must be numero_ean_14 or a number that the symbology table knows: nom_de() reads the table
    // entry it finds without testing it for null.
    std::int64_t numero;
    // Name of the picture without folder or extension. It travels unchanged through
    // ligne_catalogue to the chooser's canvas, which asks for the picture by this name when it
    // paints.
    const char* image;
    // Path relative to the site root, with forward slashes. It may end in a fragment that leads to
    // a section of a page shared with other rows: ean_13 and ean_8 both use codage_ean.html, the
    // second with "#8".
    const char* page;
    // Counted from 1, whereas legendes counts from 0: catalogue() subtracts one. The Ean 14 row
    // has 3 and so gets legendes[2], the caption that tells the user to choose between ITF 14 and
    // Ean 128 / GS1 128. The index is not checked, so a new caption has to be added to legendes
    // before a row refers to it, and inserting one in the middle shifts the captions of the rows
    // with higher numbers.
    int legende; // 1 to 7
    // UTF-8 text, like the other strings of the row. Its line ends are kept as stored here and in
    // the catalogue; the chooser converts them when it fills its text area.
    const char* usage;
    // Some rows break lines with CR and others with LF, so code that splits or compares this text
    // has to accept both.
    const char* contenu;
};

// The index of a row here is its position everywhere else: the arrows step through this order, and
// position_du_nom() and position_du_numero() return it. Ean 13 is at 0, ISBN at 1, Ean 8 at 2 and
// Ean 14 at 3. Moving or inserting a row therefore changes the positions after it, but not the
// symbology numbers, which are what the chooser commits. Within a row the order is number,
// picture, page, caption, usage, content, which differs from the order of ligne_catalogue.
const rangee rangees[] = {
    {de(ean_13), "ean_13", "utiliser/codages/codage_ean.html", 1,
     "Marquage du numéro d'identification mondiale sur les produits de grande distribution, ainsi que sur "
     "les médicaments sauf en France, Allemagne, Italie et Belgique.\rMarquage du numéro ISSN sur les "
     "périodiques.\rPour le marquage du numéro ISBN sur les livres, utilisez plutôt le codage ISBN.",
     "13 chiffres incluant un caractère de contrôle en 13ème position.\rUne extension de 2 ou 5 chiffres "
     "peut être ajoutée pour coder 15 ou 18 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant "
     "génération du code-barres, aussi vous pouvez saisir 12, 13, 14, 15, 17 ou 18 chiffres."},
    {de(isbn), "ean_isbn", "utiliser/codages/codage_isbn.html", 2,
     "Marquage du numéro ISBN sur couvertures de livre.\rISBN = International Standard Book Number.",
     "13 chiffres se décomposant comme suit :\n- un entête composé de 3 chiffres 978 ou 979\u00A0;\n- 9 "
     "chiffres composant le numéro du livre, identiques aux 9 premiers chiffres d'un ancien numéro ISBN de "
     "10 chiffres\u00A0;\n- 1 chiffre de contrôle calculé selon la formule Ean13.\n\nSi  9 ou 10 chiffres "
     "sont saisis, l'entête 978 ou 979 sera automatiquement ajoutée pour autant que sa valeur par défaut ait "
     "été définie dans l'onglet des options de transcription.\n\nSi 10 chiffres sont saisis, le 10ème sera "
     "vérifié en tant qu'ancien caractère de contrôle ISBN (chiffre ou lettre X), puis retiré.\n\nSi 12 ou "
     "13 chiffres sont saisis, les 3 premiers seront vérifiés 978 ou 979.\n\nSi 13 chiffres sont saisis, le "
     "13ème sera vérifié en tant que nouveau caractère de contrôle Ean 13, sinon il sera automatiquement "
     "ajouté.\n\nVous pouvez donc saisir :\n-\u00A0soit un ancien numéro ISBN de 9 ou 10 caractères, pour "
     "autant que vous ayez sélectionné au préalable l'option d'entête 978 ou 979\u00A0;\n- soit un nouveau "
     "numéro ISBN commençant par 978 ou 979, avec ou sans 13ème caractère de contrôle.\n\nDe plus, ces "
     "chiffres peuvent être précédés des lettres «\u00A0ISBN\u00A0», suivies ou non d'un espace, et être "
     "séparés par des signes «\u00A0moins » ou «\u00A0tiret\u00A0»."},
    {de(ean_8), "ean_8", "utiliser/codages/codage_ean.html#8", 1,
     "Marquage du numéro d'identification mondiale sur les produits de grande distribution, lorsque la place "
     "manque pour un symbole Ean 13.",
     "8 chiffres incluant un caractère de contrôle en 8ème position.\rUne extension de 2 ou 5 chiffres peut "
     "être ajoutée pour coder 10 ou 13 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant "
     "génération du code-barres, aussi vous pouvez saisir 7, 8, 9, 10, 12 ou 13 chiffres."},
    {numero_ean_14, "ean_14", "choisir/choisir_ean14.html", 3,
     "Ean 14 n'est pas un code-barres. C'est un nombre de 14 chiffres qui peut être exprimé par deux types "
     "de code-barres\u00A0:\r- soit ITF 14\u00A0;\r- soit Ean 128 / GS1 128.\rCe nombre est significatif "
     "d'un produit de grande consommation ou d'un sur-emballage d'un tel produit, tel que carton "
     "d'expédition, palette ou container.",
     "Ean 14 n'est pas un code-barres mais un nombre de 14 chiffres\u00A0:\r- 1 chiffre d'extension du "
     "numéro de produit\u00A0;\r- 12 chiffres constitutifs d'un numéro de produit\u00A0;\r- 1 "
     "chiffre-caractère de contrôle.\rAttention, en Ean/GS1 128, ce nombre doit être précédé d'un "
     "identifiant de données 01 ou 02 !"},
    {de(code_39), "c39", "utiliser/codages/codage_c39.html", 4,
     "Codage le plus simple d'emploi assurant une très bonne sécurité.\rConseillé en gestion interne et en "
     "l'absence de minuscules, de signes spécifiques ou de cahier des charges contraignant.",
     "Information de taille quelconque composée de chiffres, de majuscules et de signes espace, dollar, "
     "pourcentage, plus, moins, point et division."},
    {de(cip_39), "c39_cip", "utiliser/codages/codage_cip39.html", 5,
     "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de "
     "médicaments français.",
     "7 chiffres ou 13 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe "
     "caractère de contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc "
     "saisir 6 ou 7 ou 12 ou 13 chiffres."},
    {de(pzn), "c39_pzn", "utiliser/codages/codage_pzn.html", 5,
     "Codage du «\u00A0Pharma Zentral Nummer\u00A0» sur les emballages de médicaments allemands.",
     "PZN8 : 8 chiffres dont un caractère de contrôle spécifique en 8ème position, précédés par un signe "
     "moins, évolution du codage à utiliser à compter du 1er janvier 2013.\r\rPZN7 : 7 chiffres dont un "
     "caractère de contrôle spécifique en 7ème position, précédés par un signe moins, codage original "
     "utilisé jusqu'au 31 décembre 2012. Un vieux nombre PZN7 peut être transformé en  nouveau nombre PZN8 "
     "par l'ajout d'un zéro à sa gauche.\r\rLe caractère de contrôle sera vérifié ou ajouté avant codage, "
     "ainsi que le signe moins.\r\rDes lettres «\u00A0PZN\u00A0», présentes dans la légende, ne sont pas "
     "intégrées aux barres.\r\rVous pouvez saisir dans Veldarix :\r- PZN8 : 7 ou 8 chiffres ;\r- PZN7 : 6 ou "
     "7 chiffres ;\rprécédés ou non des lettres «\u00A0PZN\u00A0» et du signe moins.\r\r"},
    {de(pharmacode_italien), "c39_ital", "utiliser/codages/codage_italian_pharmacode.html", 2,
     "Marquage de la référence sur les emballages de médicaments italiens.",
     "6 chiffres ou lettres majuscules sauf A, E, I et O.\rAprès décompression par un lecteur code-barres, "
     "cette information fournit 9 chiffres.\rDans la légende, ces 9 chiffres doivent être précédés de la "
     "lettre «\u00A0A\u00A0».\rDans Veldarix, vous pouvez saisir l'information comprimée (6 caractères) ou "
     "non (9 chiffres, avec ou sans la lettre «\u00A0A\u00A0» devant)."},
    {de(upc_a), "upc_a", "utiliser/codages/codage_upc.html", 2,
     "Marquage du numéro d'identification américain sur les produits grand public et les médicaments, pour "
     "distribution aux USA et au Canada.",
     "12 chiffres incluant un caractère de contrôle en 12ème position.\rUne extension de 2 ou 5 chiffres "
     "peut être ajoutée pour coder 14 ou 17 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant "
     "génération du code-barres, aussi vous pouvez saisir 11, 12, 13, 14, 16 ou 17 chiffres."},
    {de(upc_e), "upc_e", "utiliser/codages/codage_upc.html#E", 2,
     "Marquage du numéro d'identification américain sur les produits grand public et les médicaments, pour "
     "distribution aux USA et au Canada, lorsque la place manque pour un symbole Upc-A.",
     "7 chiffres incluant un caractère de contrôle en 7ème position.\rUne extension de 2 ou 5 chiffres peut "
     "être ajoutée pour coder 9 ou 12 chiffres.\rLe chiffre de contrôle sera contrôlé ou inséré avant "
     "génération du code-barres, aussi vous pouvez saisir 6, 7, 8, 9, 11 ou 12 chiffres."},
    {de(c25_non_entrelace), "c25ne", "utiliser/codages/codage_ne25.html", 4,
     "Codage aisé de nombre avec sécurité réduite. La sécurité peut-être augmentée par l'ajout d'un "
     "caractère de contrôle ou par le contrôle du nombre de caractères après lecture.",
     contenu_nombre_quelconque},
    {de(c25_entrelace), "c25e", "utiliser/codages/codage_e25.html", 4, usage_nombres_compacts,
     "Information composée finalement de chiffres en nombre pair quelconque. Lorsque le nombre de "
     "chiffres\u00A0:\n- est impair sans demande d'ajout d'un caractère de contrôle\u00A0;\n- est pair avec "
     "demande d'ajout d'un caractère de contrôle\u00A0;\nun zéro est automatiquement ajouté à gauche et un "
     "message de signalement est généré."},
    {de(itf_14), "c25e_itf", "utiliser/codages/codage_itf.html", 6,
     "Marquage d'un numéro «\u00A0Ean 14\u00A0» sur un sur-emballage de produits de grande consommation "
     "(carton d'expédition, palette, container, etc)",
     "Nombre de 14 chiffres composé de\u00A0:\r- 1 chiffre d'extension du numéro de produit\u00A0;\r- 12 "
     "chiffres constitutifs du numéro de produit\u00A0;\r- 1 chiffre-caractère de contrôle. Ce chiffre sera "
     "soit ajouté, soit vérifié avant génération du symbole.\rVous pouvez donc saisir 13 ou 14 chiffres."},
    {de(code_s), "cs", "utiliser/codages/codage_code_s.html", 4, usage_nombres_compacts,
     contenu_nombre_quelconque},
    {de(cip_hr), "cs_ciphr", "utiliser/codages/codage_ciphr.html", 2,
     "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de "
     "médicaments français, lorsque la place manque pour utiliser un symbole CIP 39.",
     "7 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de "
     "contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 6 ou 7 "
     "chiffres."},
    {de(c128_optimise), "c128_o", "utiliser/codages/codage_c128.html", 7,
     "Codage d'informations très diverses, avec optimisation de la largeur du symbole par mixage des jeux A, "
     "B et C.\rCe codage n'est pas compatible avec les polices légendées. Lorsqu'une légende est souhaitée, "
     "elle devra être obtenue par une deuxième ligne de texte.\rTrès bonne sécurité. Choix recommandé.",
     "Information composée d'un nombre quelconque de chiffres, majuscules et minuscules, signes et "
     "caractères de contrôle d'ordre ASCII compris entre 0 et 127, dont tabulation et changement_de_ligne, "
     "ainsi que caractères de fonction FNC1 à FNC4."},
    {de(c128_a), "c128_a", "utiliser/codages/codage_c128.html#ABC", 1,
     "Codage d'informations alphanumériques diverses, avec caractères de contrôle d'ordre inférieur à Ascii "
     "32 mais sans optimisation de longueur ou respect d'un cahier des charges imposant le jeu A.\rTrès "
     "bonne sécurité.",
     "Information de taille quelconque composée de chiffres, majuscules, signes d'ordre ASCII compris entre "
     "32 et 95, caractères de contrôle d'ordre ASCII compris entre 0 et 31, caractères de fonction FNC1 à "
     "FNC4."},
    {de(c128_b), "c128_b", "utiliser/codages/codage_c128.html#ABC", 1,
     "Codage d'informations alphanumériques diverses sans optimisation de longueur, ou respect d'un cahier "
     "des charges imposant le jeu B.\rTrès bonne sécurité.",
     "Information composée d'un nombre quelconque de chiffres, de majuscules et de minuscules, de signes et "
     "caractères de contrôle d'ordre ASCII compris entre 32 et 127 et de caractères de fonction FNC1 à "
     "FNC4."},
    {de(c128_c), "c128_c", "utiliser/codages/codage_c128.html#ABC", 1,
     "Obtention de symboles numériques compressés, légendés ou non, ou respect d'un cahier des charges "
     "imposant le jeu C.\rNuméros RPPS, FINESS ou AM sur ordonnances françaises, sécurisées ou non (police "
     "recommandée C128T24C).\rTrès bonne sécurité.",
     "Information composée d'un nombre quelconque de chiffres et de caractères de fonction FNC1.\n\nPour "
     "utiliser le seul jeu C, les nombres doivent être composés d'un nombre pair de chiffres ; si l'un de "
     "ces nombres est impair, le dernier chiffre de ce nombre sera exprimé en jeu B.\n\nLes caractères FNC1 "
     "devront être saisis sous l'une des deux formes «\u00A0§§1\u00A0» ou «\u00A0Ü\u00A0» (U majuscule trema "
     "de code ANSI 220)."},
    {de(gs1_128), "c128_ean_GS1", "utiliser/codages/codage_gs1_128.html", 2,
     "Marquage de différentes informations sur des sur-emballages de produits de grande consommation, par "
     "exemple :\r- numéros d'expédition\u00A0;\r- numéro de lot\u00A0;\r- date de production\u00A0;\r- date "
     "limite de vente, etc\u00A0;\rsur carton d'expédition, palettes ou containers.",
     "Une ou plusieurs informations élémentaires composées chacunes de :\n- 2 à 4 chiffres identifiant le "
     "type d'information, ces chiffres étant souvent représentés entre parenthèses\u00A0;\n- un nombre "
     "prédéterminé ou non de chiffres et/ou de caractères d'ordre Ascii compris entre 32 et 126 (majuscules, "
     "minuscules, signes).\n\nLes caractères de fonction «\u00A0FNC1\u00A0» nécessaires à la structuration "
     "du message sont automatiquement ajoutés par ce logiciel."},
    {de(cip_128), "c128_cip", "utiliser/codages/codage_cip128.html", 5,
     "Marquage du numéro d'autorisation de mise sur le marché «\u00A0AMM\u00A0» sur les emballages de "
     "médicaments français.  ",
     "13 chiffres incluant un caractère de contrôle spécifique en dernière position.\nCe caractère de "
     "contrôle sera contrôlé ou ajouté avant génération du code-barres.\nVous pouvez donc saisir 12 ou 13 "
     "chiffres."},
    {de(codabar), "codabar", "utiliser/codages/codage_codabar.html", 1,
     "Anciennement utilisé dans les industries du sang, du transport et de la photographie, ainsi qu'en "
     "gestion interne.",
     "Information composée d'un nombre quelconque de chiffres et de signes dollar, plus, moins, point, "
     "double-point et division.\rPermet également le choix des caractères start et stop parmi les 4 lettres "
     "A, B, C et D."},
    {de(msi), "msi", "utiliser/codages/codage_msi.html", 1,
     "Codage aisé de nombre avec sécurité très réduite. La sécurité peut-être augmentée par l'ajout d'un ou "
     "deux caractères de contrôle ou par le contrôle du nombre de caractères après lecture.",
     "Information composée d'un nombre quelconque de chiffres."},
    {de(apb), "msi_apb", "utiliser/codages/codage_msi_apb.html", 2,
     "Marquage de la référence APB, également connu sous le nom CNK, sur les emballages de médicaments "
     "belges.\rAPB = Association Pharmaceutique Belge.\rCNK = Code National Kode.",
     "7 chiffres dont 1 caractère de contrôle «\u00A0modulo\u00A010\u00A0» en dernière position.\rCe "
     "caractère de contrôle sera vérifié ou ajouté avant la transcription, aussi vous pouvez taper 6 ou 7 "
     "chiffres.\rLa légende se présente de différentes manières, par exemples :\r- les 3 premiers chiffres, "
     "un signe moins puis les 3 chiffres suivants ;\r- les 4 premiers chiffres, un signe moins puis les 3 "
     "derniers chiffres."},
};

// Gives the name shown for a row. For a symbology it is read from the symbology table, so the
// chooser follows that table when a name changes there; the spellings in the keyword table below
// do not follow and have to be changed by hand.
QString nom_de(std::int64_t numero) {
    // Tested before the lookup because "Ean 14" has no entry in the symbology table from which a
    // name could be read.
    if (numero == numero_ean_14) {
        // The chooser's validation compares its field with this same spelling to recognise the
        // row, and the keyword table repeats it. The three have to stay identical.
        return QStringLiteral("Ean 14");
    }
    // The lookup gives a null pointer for an unknown number, and it is dereferenced here at once.
    // That holds as long as each number in rangees is one of the table's symbologies, which is the
    // rule for adding a row.
    const std::u32string_view nom = transcription_bibliotheque::cherche_codage(numero)->nom;
    // The length is passed explicitly because a string view does not promise a terminating zero.
    // fromUcs4 converts the UTF-32 name to QString's UTF-16 and copies it, so the result does not
    // depend on the table's storage.
    return QString::fromUcs4(nom.data(), static_cast<qsizetype>(nom.size()));
}

// One keyword and the names of its rows, in row order.
struct mot_recherche {
    // The search word as the menu data gives it, in UTF-8. Spacing and capitals are part of the
    // text: nothing here trims or folds them.
    const char* mot;
    // Names written out as text, not numbers. position_du_nom() finds the row for one of them only
    // if it matches the name from nom_de() character for character, so "Ean 128 - GS1 128" needs
    // its spaces around the hyphen and "Upc-A" its capitals.
    std::vector<const char*> noms;
};

// Grouped by word to avoid repeating it; table_recherche() spreads the groups into pairs. The "14"
// entry, for example, gives the pairs "14" / "Ean 14" and "14" / "ITF 14". The order of the names
// belongs to the word and need not be the catalogue's: "AIAG" puts Code 128 jeu B before Code 39.
// As the entries hold vectors, this array is filled during the program's static initialisation, so
// table_recherche() must not be called from the initialiser of a static object in another source
// file.
const mot_recherche mots[] = {
    {"0305 JIS X", {"ISBN"}},
    {"0306 JIS X", {"Ean 13"}},
    {"0531 JIS X", {"Ean 128 - GS1 128"}},
    {"128",
     {"Code 128 jeux A, B et C optimisés", "Code 128 jeu A seulement", "Code 128 jeu B seulement",
      "Code 128 jeu C seulement", "Ean 128 - GS1 128"}},
    {"14", {"Ean 14", "ITF 14"}},
    {"15417 CEI/IEC/ISO",
     {"Code 128 jeux A, B et C optimisés", "Code 128 jeu B seulement", "Code 128 jeu C seulement",
      "Ean 128 - GS1 128"}},
    {"15418 CEI/IEC/ISO", {"Ean 128 - GS1 128"}},
    {"15420 CEI/IEC/ISO", {"Ean 13", "Ean 8", "Upc-A", "Upc-E"}},
    {"16388 CEI/IEC/ISO", {"Code 39", "CIP 39", "PZN", "Italian Pharmacode"}},
    {"2108  ISO,NF", {"ISBN"}},
    {"24723 CEI/IEC/ISO", {"Ean 13", "Ean 8", "Upc-A", "Upc-E"}},
    {"2/5", {"Code 2/5 entrelacé", "Code 2/5 non entrelacé", "ITF 14"}},
    {"2 of 5", {"Code 2/5 entrelacé", "Code 2/5 non entrelacé", "ITF 14"}},
    {"2 parmi 5", {"Code 2/5 entrelacé", "Code 2/5 non entrelacé", "ITF 14"}},
    {"2/7", {"Codabar"}},
    {"2 of 7", {"Codabar"}},
    {"2 parmi 7", {"Codabar"}},
    {"3297 CEI/DIN/IEC/ISO/NF", {"Ean 13"}},
    {"3/9", {"Code 39", "CIP 39", "PZN", "Italian Pharmacode"}},
    {"3 of 9", {"Code 39", "CIP 39", "PZN", "Italian Pharmacode"}},
    {"3 parmi 9", {"Code 39", "CIP 39", "PZN", "Italian Pharmacode"}},
    {"41-008 Z", {"Ean 13", "Ean 8"}},
    {"41-100 Z", {"Ean 13"}},
    {"63-300-4 Z",
     {"Code 128 jeux A, B et C optimisés", "Code 128 jeu B seulement", "Code 128 jeu C seulement",
      "Ean 128 - GS1 128"}},
    {"63-300-7 Z", {"Codabar"}},
    {"63-300-9 Z", {"Ean 13", "Ean 8", "Upc-A", "Upc-A"}},
    {"797 EN DIN/NF", {"Ean 13", "Ean 8", "Upc-A", "Upc-E"}},
    {"798 EN DIN/NF", {"Codabar"}},
    {"799 EN DIN/NF",
     {"Code 128 jeux A, B et C optimisés", "Code 128 jeu B seulement", "Code 128 jeu C seulement",
      "Ean 128 - GS1 128"}},
    {"800 EN DIN/NF", {"Code 39", "CIP 39", "PZN", "Italian Pharmacode"}},
    {"801 EN DIN/NF", {"Code 2/5 entrelacé"}},
    {"ACL 128", {"CIP 128"}},
    {"ACL 13", {"CIP 39", "CIP 128", "Ean 13"}},
    {"ACL 39", {"CIP 39"}},
    {"ACL 7", {"CIP 39"}},
    {"AFNIL", {"ISBN"}},
    {"AFFSAP", {"CIP 39"}},
    {"AIAG", {"Code 128 jeu B seulement", "Code 39"}},
    {"Ames", {"Codabar"}},
    {"AM", {"Code 128 jeu C seulement"}},
    {"AMM", {"CIP 39"}},
    {"Anker", {"MSI"}},
    {"APB", {"APB"}},
    {"CIP 128", {"CIP 128"}},
    {"CIP 13", {"CIP 39", "CIP 128"}},
    {"CIP 39", {"CIP 39"}},
    {"CIP 7", {"CIP 39", "CIP HR"}},
    {"CNK", {"APB"}},
    {"DUN", {"Ean 128 - GS1 128", "Ean 13", "Ean 8"}},
    {"DUN 14", {"Ean 14"}},
    {"EAN", {"Ean 128 - GS1 128", "Ean 13", "Ean 14", "Ean 8", "ITF 14"}},
    {"EAN 14", {"Ean 14"}},
    {"FINESS", {"Code 128 jeu C seulement"}},
    {"FNC1", {"Ean 128 - GS1 128"}},
    {"GALIA", {"Code 39", "Code 128 jeu B seulement"}},
    {"GENCOD", {"Ean 128 - GS1 128", "Ean 13", "Ean 14", "Ean 8", "ITF 14"}},
    {"GS1", {"Ean 128 - GS1 128", "Ean 13", "Ean 14", "Ean 8", "ITF 14"}},
    {"GTIN", {"Ean 14"}},
    {"ISBN", {"ISBN"}},
    {"ISSN", {"Ean 13"}},
    {"Italian Pharmacode", {"Italian Pharmacode"}},
    {"ITF", {"ITF 14"}},
    {"Monarch", {"Codabar"}},
    {"ODETTE", {"Code 128 jeu B seulement", "Code 39"}},
    {"Plessey", {"MSI"}},
    {"Plessey modified", {"MSI"}},
    {"PWM", {"MSI"}},
    {"PZN", {"PZN"}},
    {"Rationalized Codabar", {"Codabar"}},
    {"RPPS", {"Code 128 jeu C seulement"}},
    {"S Code", {"Code S"}},
    {"SSCC", {"Ean 128 - GS1 128"}},
    {"Telxon", {"MSI"}},
    {"UCC", {"Ean 13", "Ean 8", "Ean 128 - GS1 128", "ITF 14", "Upc-A", "Upc-E"}},
    {"UCD 128", {"CIP 128"}},
    {"UCD 13", {"CIP 39", "CIP 128"}},
    {"UCD 39", {"CIP 39"}},
    {"UCD 7", {"CIP 39"}},
};

} // namespace

// Builds the list at the first call and hands out the same vector afterwards. The reference, and
// references to its rows, stay valid until the program's statics are destroyed, since the vector
// is const once built. Callers may therefore keep a reference to a row while they fill a screen.
const std::vector<ligne_catalogue>& catalogue() {
    // A function-local static is initialised once, even if several threads arrive together. It
    // also delays the reading of the symbology table until the catalogue is first needed, instead
    // of relying on the order in which source files initialise their statics.
    static const std::vector<ligne_catalogue> lignes = [] {
        std::vector<ligne_catalogue> l;
        // Table order is kept by appending, which is what makes an index in rangees equal to a
        // position in the result.
        for (const rangee& r : rangees) {
            l.push_back({nom_de(r.numero), r.numero, QString::fromUtf8(r.usage), QString::fromUtf8(r.contenu),
                         QString::fromUtf8(r.image), QString::fromUtf8(legendes[r.legende - 1]),
                         QString::fromUtf8(r.page)});
        }
        // The vector is moved or built in place into the static, so the rows are not copied a
        // second time.
        return l;
    }();
    return lignes;
}

// Signed, unlike size(), so that callers can mix it with signed positions in their arithmetic. The
// arrows use it as the modulus when they wrap round; with the 24 rows above, valid positions run
// from 0 to 23. Calling it first builds the catalogue.
std::int64_t nb_lignes_catalogue() {
    return static_cast<std::int64_t>(catalogue().size());
}

// Scans the rows in order and returns the index of the first whose name equals the text. The
// comparison is exact: "Ean 14" gives 3, while "ean 14" or "Ean 14" followed by a space gives
// none. The scan is linear, which is enough for a list this short.
std::optional<std::int64_t> position_du_nom(const QString& nom) {
    const auto& l = catalogue();
    // The lambda captures the name by reference; it does not outlive the search.
    const auto trouvee =
        std::find_if(l.begin(), l.end(), [&](const ligne_catalogue& c) { return c.nom == nom; });
    // Absence is told by an empty optional and not by a special number, because 0 is a real
    // position, that of Ean 13. Callers should test the optional itself and not compare its value
    // with 0.
    if (trouvee == l.end())
        return std::nullopt;
    // The distance from the first row is the position, valid as an index into catalogue().
    return trouvee - l.begin();
}

// Same search by number. numero_ean_14 is found like the others and gives 3, so a result here does
// not mean that the number is a symbology that can be committed. The chooser uses this to go from
// the committed number back to the row to show.
std::optional<std::int64_t> position_du_numero(std::int64_t numero) {
    const auto& l = catalogue();
    const auto trouvee =
        std::find_if(l.begin(), l.end(), [&](const ligne_catalogue& c) { return c.numero == numero; });
    // Reached for a number that has no row. The chooser then falls back on the first row, so
    // callers that need to tell the two cases apart must look at the optional.
    if (trouvee == l.end())
        return std::nullopt;
    return trouvee - l.begin();
}

// True for "Ean 14" as well, since it is a row of the catalogue even though the chooser refuses to
// commit it. It answers whether the text names a row, not whether it names a symbology.
bool est_nom_catalogue(const QString& texte) {
    return position_du_nom(texte).has_value();
}

// Flattens mots into one row per word and name, built at the first call and shared afterwards in
// the same way as catalogue(). The word is repeated on each of its rows, so a reader can detect
// the start of a new word by comparing it with the row before.
const std::vector<ligne_recherche>& table_recherche() {
    static const std::vector<ligne_recherche> lignes = [] {
        std::vector<ligne_recherche> l;
        // The outer loop keeps the words in table order and the inner one keeps the names of a
        // word together, which the header promises to readers of the table. Sorting the result
        // would break both.
        for (const mot_recherche& m : mots) {
            // A word with an empty list of names would leave no trace in the result, so a keyword
            // needs at least one name to appear.
            for (const char* nom : m.noms) {
                // The name is copied as text without being looked up in the catalogue: a
                // misspelled name would be accepted here and would simply find no position later.
                l.push_back({QString::fromUtf8(m.mot), QString::fromUtf8(nom)});
            }
        }
        return l;
    }();
    return lignes;
}

} // namespace veldarix::objectif
