#include "instantane/transcription_ligne_commande.hpp"

#include "instantane/decoupe_arguments.hpp"
#include "instantane/parametre_transcription.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace veldarix::instantane {
namespace {

using codage::encodage;

struct code_encodage {
    const char* code;
    encodage e;
    std::int64_t code_bom;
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
    std::u16string_view fin;
};

constexpr std::array<code_fin_ligne, 5> codes_fin_ligne{{
    {"10", u"\n"},
    {"13", u"\r"},
    {"1310", u"\r\n"},
    {"2028", u"\u2028"},
    {"2029", u"\u2029"},
}};

// The entry of a table of codes that the item names, letter case ignored; end() for none.
template <typename table> auto cherche_code(const table& codes, std::u16string_view item) {
    return std::find_if(codes.begin(), codes.end(),
                        [item](const auto& code) { return est_option(item, code.code); });
}

// The first fault found; later option items are not examined.
enum class erreur_ligne_commande { aucune, nombre, encodage, fin_ligne, parametre };

std::u16string texte_erreur(erreur_ligne_commande erreur) {
    switch (erreur) {
    case erreur_ligne_commande::nombre:
        return u"Erreur : nombre de paramètres de la ligne de commande invalide";
    case erreur_ligne_commande::encodage:
        return u"Erreur : paramètre d'encodage de la ligne de commande invalide";
    case erreur_ligne_commande::fin_ligne:
        return u"Erreur : paramètre fin de ligne de la ligne de commande invalide";
    default: {
        std::u16string texte;
        for (const char32_t c : serveur::texte_parametre_invalide) {
            texte.push_back(static_cast<char16_t>(c)); // all in the basic plane
        }
        return texte;
    }
    }
}

bool est_substitut(char16_t c) {
    return (c & 0xF800) == 0xD800;
}

// The code points of a text, in place in sortie; a lone surrogate reads as U+FFFD. True when the text
// holds a "§", which may start an escape of the command line.
bool lit_points_de_code(std::u16string_view texte, std::u32string& sortie) {
    // Most data hold neither surrogate nor "§": each unit is its code point, in a loop without a branch.
    const std::size_t n = texte.size();
    sortie.resize(n);
    char32_t* point = sortie.data();
    int rares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = texte[i];
        point[i] = c;
        rares |= static_cast<int>(est_substitut(c)) | static_cast<int>(c == u'§');
    }
    if (rares == 0) {
        return false;
    }
    bool paragraphe = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = texte[i];
        paragraphe |= c == u'§';
        if (!est_substitut(c)) {
            *point++ = c;
        } else if (c < 0xDC00 && i + 1 < n && texte[i + 1] >= 0xDC00 && texte[i + 1] <= 0xDFFF) {
            *point++ = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (texte[++i] - 0xDC00);
        } else {
            *point++ = 0xFFFD;
        }
    }
    sortie.resize(static_cast<std::size_t>(point - sortie.data()));
    return paragraphe;
}

// Appends code points to UTF-16 units; one that is not a character reads as U+FFFD.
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
        } else if (point >= 0x10000) {
            *unite++ = static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            *unite++ = static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            *unite++ = static_cast<char16_t>(point);
        }
    }
    unites.resize(static_cast<std::size_t>(unite - unites.data()));
}

// Where the results go as they are made: pieces of UTF-16 text, each whole characters, the code points of
// a transcriber's result, or the line end asked for.
class destination_resultats {
  public:
    virtual void ajoute(std::u16string_view morceau) = 0;
    virtual void ajoute_points(std::u32string_view points) = 0;
    virtual void ajoute_fin_ligne() = 0;

  protected:
    ~destination_resultats() = default;
};

// The results of the items, one per item, separated by the line end. One transcriber and one datum
// buffer serve every item, whose result goes on as the transcriber left it: an item costs little more
// than its transcription.
void transcrit_donnees(source_donnees& donnees, const serveur::parametre_transcription& parametre,
                       destination_resultats& destination) {
    veldarix::classe_objet_transcripteur transcripteur;
    serveur::applique_parametre(parametre, transcripteur);
    veldarix::texte lue;
    for (bool premiere = true; donnees.suivante(lue.car); premiere = false) {
        if (!premiere) {
            destination.ajoute_fin_ligne();
        }
        // No escape makes an item empty or a lone "§": these are the items as given.
        if (!lue.car.empty() && lue.car != U"§") {
            // The transcriber may rewrite chaine_speciale (GS1-128 reports through it): reset it per datum.
            transcripteur.chaine_speciale = parametre.chaine_speciale;
            transcripteur.transcrit(lue);
            destination.ajoute_points(transcripteur.retour_chaine_resultat);
        }
    }
}

// A command line read: where its results go and what they are made of.
struct ligne_lue {
    encodage e = encodage::utf8;
    std::int64_t code_bom = 0;
    erreur_ligne_commande erreur = erreur_ligne_commande::aucune;
    std::u16string_view fin_ligne = u"\n";
    std::optional<serveur::parametre_transcription> parametre;
};

// The items up to the parameter, when the form has so many, give what the data items become.
ligne_lue lit_ligne(std::span<const std::u16string_view> items, const forme_instantanee& forme) {
    ligne_lue l;
    const std::size_t p = forme.position_parametre;
    l.erreur = forme.nombre_invalide ? erreur_ligne_commande::nombre : erreur_ligne_commande::aucune;
    const bool avec_codes = forme.sortie != sortie_instantanee::presse_papier;
    if (avec_codes && l.erreur == erreur_ligne_commande::aucune) {
        const auto code = cherche_code(codes_encodage, items[p - 2]);
        if (code == codes_encodage.end()) {
            l.erreur = erreur_ligne_commande::encodage;
        } else {
            l.e = code->e;
            l.code_bom = code->code_bom;
        }
    }
    if (avec_codes && l.erreur == erreur_ligne_commande::aucune) {
        const auto code = cherche_code(codes_fin_ligne, items[p - 1]);
        // An 8-bit encoding has no byte for U+2028 or U+2029: the client could not split the lines.
        const bool huit_bits = l.e == encodage::mac_roman || l.e == encodage::windows_latin_1;
        if (code == codes_fin_ligne.end() || (huit_bits && code->fin[0] > 0xFF)) {
            l.erreur = erreur_ligne_commande::fin_ligne;
        } else {
            l.fin_ligne = code->fin;
        }
    }
    if (l.erreur == erreur_ligne_commande::aucune) {
        std::u32string points;
        lit_points_de_code(items[p], points);
        l.parametre = serveur::accepte_parametre(points, serveur::regle_parametre::ligne_commande);
        if (!l.parametre) {
            l.erreur = erreur_ligne_commande::parametre;
        }
    }
    if (l.erreur == erreur_ligne_commande::nombre || l.erreur == erreur_ligne_commande::encodage) {
        l.e = encodage::utf8;
        l.code_bom = 0;
    }
    return l;
}

// The results of the line read, or the report of its fault.
void produit_resultats(const ligne_lue& l, source_donnees& donnees, destination_resultats& destination) {
    switch (l.erreur) {
    case erreur_ligne_commande::nombre:
    case erreur_ligne_commande::encodage:
    case erreur_ligne_commande::fin_ligne:
        destination.ajoute(texte_erreur(l.erreur));
        break;
    case erreur_ligne_commande::parametre: {
        // One report per data item, one when there is none.
        const std::u16string ligne = texte_erreur(l.erreur);
        destination.ajoute(ligne);
        std::u32string donnee;
        for (bool premiere = true; donnees.suivante(donnee); premiere = false) {
            if (!premiere) {
                destination.ajoute_fin_ligne();
                destination.ajoute(ligne);
            }
        }
        break;
    }
    case erreur_ligne_commande::aucune:
        transcrit_donnees(donnees, *l.parametre, destination);
        break;
    }
}

// The items after the parameter in a list of them all; none when the form has too few.
class donnees_en_liste final : public source_donnees {
  public:
    donnees_en_liste(std::span<const std::u16string_view> items, const forme_instantanee& forme)
        : donnees_(forme.nombre_invalide
                       ? std::span<const std::u16string_view>()
                       : items.subspan(std::min(forme.position_parametre + 1, items.size()))) {}
    bool suivante(std::u32string& points) override {
        if (suivante_ == donnees_.size()) {
            return false;
        }
        points_donnee(donnees_[suivante_++], points);
        return true;
    }

  private:
    std::span<const std::u16string_view> donnees_;
    std::size_t suivante_ = 0;
};

class destination_texte final : public destination_resultats {
  public:
    destination_texte(std::u16string& texte, std::u16string_view fin_ligne)
        : texte_(texte), fin_ligne_(fin_ligne) {}
    void ajoute(std::u16string_view morceau) override { texte_ += morceau; }
    void ajoute_points(std::u32string_view points) override { ajoute_points_de_code(texte_, points); }
    void ajoute_fin_ligne() override { texte_ += fin_ligne_; }

  private:
    std::u16string& texte_;
    std::u16string_view fin_ligne_;
};

// The bytes encoded as the pieces come, handed over to ecrit by blocks; once ecrit failed, the rest is
// dropped.
class destination_octets final : public destination_resultats {
  public:
    destination_octets(encodage e, std::u16string_view fin_ligne,
                       const std::function<bool(std::string_view)>& ecrit)
        : e_(e), ecrit_(ecrit), bloc_(std::make_unique_for_overwrite<char[]>(taille_bloc)) {
        codage::ajoute_encode(fin_ligne_, fin_ligne, e);
    }
    void ajoute_octets(std::string_view octets) {
        if (octets.size() > taille_bloc - rempli_) {
            vide();
            if (octets.size() > taille_bloc) {
                reussi_ = reussi_ && ecrit_(octets);
                return;
            }
        }
        std::copy(octets.begin(), octets.end(), bloc_.get() + rempli_);
        rempli_ += octets.size();
    }
    void ajoute(std::u16string_view morceau) override {
        encodes_.clear();
        codage::ajoute_encode(encodes_, morceau, e_);
        ajoute_octets(encodes_);
    }
    void ajoute_points(std::u32string_view points) override {
        // A font string in UTF-8 or an 8-bit encoding is nearly always ASCII: written straight into the
        // block.
        if (points.size() <= taille_bloc - rempli_ &&
            codage::ecrit_ascii(points, e_, bloc_.get() + rempli_)) {
            rempli_ += points.size();
            return;
        }
        unites_.clear();
        ajoute_points_de_code(unites_, points);
        ajoute(unites_);
    }
    void ajoute_fin_ligne() override { ajoute_octets(fin_ligne_); }
    bool vide() {
        if (reussi_ && rempli_ != 0) {
            reussi_ = ecrit_(std::string_view(bloc_.get(), rempli_));
        }
        rempli_ = 0;
        return reussi_;
    }

  private:
    // Small enough that its pages, fresh memory each, cost little against the items it holds; left
    // unfilled until written, so that one item touches one page.
    static constexpr std::size_t taille_bloc = 16 * 1024;
    encodage e_;
    const std::function<bool(std::string_view)>& ecrit_;
    std::unique_ptr<char[]> bloc_;
    std::size_t rempli_ = 0;
    std::string fin_ligne_; // in the encoding
    std::string encodes_;   // a piece encoded on its way to the block
    std::u16string unites_; // a result that is not all ASCII, on its way to the encoder
    bool reussi_ = true;
};

} // namespace

std::optional<forme_instantanee> forme_instantanee_de(std::span<const std::u16string_view> items) {
    if (items.empty()) {
        return std::nullopt;
    }
    if (est_option(items[0], "-f")) {
        return forme_instantanee{sortie_instantanee::fichier, 4, items.size() < 5};
    }
    if (est_option(items[0], "-s")) {
        return forme_instantanee{sortie_instantanee::standard, 3, items.size() < 4};
    }
    if (est_option(items[0], "-c")) {
        return forme_instantanee{sortie_instantanee::presse_papier, 1, false};
    }
    return std::nullopt;
}

resultats_instantanes transcrit_ligne_commande(std::span<const std::u16string_view> items,
                                               const forme_instantanee& forme) {
    const ligne_lue l = lit_ligne(items, forme);
    resultats_instantanes r{l.e, l.code_bom, {}};
    donnees_en_liste donnees(items, forme);
    destination_texte destination(r.texte, l.fin_ligne);
    produit_resultats(l, donnees, destination);
    return r;
}

bool ecrit_resultats(std::span<const std::u16string_view> items, const forme_instantanee& forme,
                     const std::function<bool(std::string_view)>& ecrit) {
    donnees_en_liste donnees(items, forme);
    return ecrit_resultats(items.first(std::min(forme.position_parametre + 1, items.size())), donnees, forme,
                           ecrit);
}

bool ecrit_resultats(std::span<const std::u16string_view> tete, source_donnees& donnees,
                     const forme_instantanee& forme, const std::function<bool(std::string_view)>& ecrit) {
    const ligne_lue l = lit_ligne(tete, forme);
    destination_octets destination(l.e, l.fin_ligne, ecrit);
    destination.ajoute_octets(codage::marque_ordre_octets(l.code_bom));
    produit_resultats(l, donnees, destination);
    return destination.vide();
}

std::string octets_resultats(const resultats_instantanes& resultats, bool avec_marque) {
    std::string octets;
    octets.reserve(resultats.texte.size() + 3);
    if (avec_marque) {
        octets = codage::marque_ordre_octets(resultats.code_bom);
    }
    codage::ajoute_encode(octets, resultats.texte, resultats.encodage);
    return octets;
}

void points_donnee(std::u16string_view donnee, std::u32string& points) {
    if (lit_points_de_code(donnee, points)) {
        lit_points_de_code(remplace_echappements_ligne_commande(donnee), points);
    }
}

std::u16string remplace_echappements_ligne_commande(std::u16string_view donnee) {
    std::u16string resultat;
    resultat.reserve(donnee.size());
    for (std::size_t i = 0; i < donnee.size(); ++i) {
        const bool echappement = donnee[i] == u'§' && (i == 0 || donnee[i - 1] != u'§');
        const std::u16string_view suite = donnee.substr(i + 1, 2);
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

} // namespace veldarix::instantane
