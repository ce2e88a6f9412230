#pragma once
// The glyph tables of the barcode font families, read from the same files as the font generator.

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace veldarix::tables_glyphes {

struct glyphe {
    char32_t car = 0;
    std::vector<int> elements; // module widths, bar first (a leading 0: the glyph starts with a space)
    std::vector<int> elements_sans_legende;
    QString role;
    int valeur = -1; // Code 128 symbol value
    bool garde = false;
    std::map<QString, QString> legendes; // by legend letter; "*" for every letter
    int modules(bool avec_legende) const;
};

struct police {
    QString nom;
    QString prefixe;
    QString legende;
    int corps = 0;
    QString jeu;
    int unites_em = 0;
    int module = 0;
    double hauteur_mm = 0; // symbol height fixed by the size table, 0 when the body decides
    const std::vector<glyphe>* glyphes = nullptr;
};

struct famille {
    QString nom;
    std::map<QString, std::vector<glyphe>> jeux;
    std::vector<police> polices;
};

// Every family, read once.
const std::vector<famille>& familles();
std::vector<police> toutes_les_polices();
const police& police_nommee(const QString& nom);
const glyphe* trouve(const police& p, char32_t car);
// The glyph set of a family's file ("code128", "entrelace", "ean", ...).
const std::vector<glyphe>& jeu(const QString& nom);
const glyphe* trouve(const std::vector<glyphe>& jeu, char32_t car);

QString dossier_polices_generees();

} // namespace veldarix::tables_glyphes
