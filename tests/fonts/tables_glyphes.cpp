/*
 * Loads the JSON glyph tables from a directory fixed at build time and answers lookups by font
 * name, glyph set name or character. Each file becomes a family of glyph sets and fonts, and a
 * last pass ties each font to its set. The result sits in one static list, built at the first call
 * of familles() and constant from then on, so pointers and references into it stay valid while the
 * tests run.
 */
#include "tables_glyphes.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <numeric>
#include <stdexcept>

namespace veldarix::tables_glyphes {

namespace {

std::vector<int> entiers(const QJsonValue& valeur) {
    std::vector<int> r;
    for (const auto& v : valeur.toArray())
        r.push_back(v.toInt());
    return r;
}

glyphe lit_glyphe(const QJsonObject& o) {
    glyphe g;
    const QString car = o["car"].toString();
    // toUcs4 joins a surrogate pair, so a character above U+FFFF is read whole. The string must
    // hold at least one character.
    g.car = car.toUcs4().at(0);
    g.elements = entiers(o["elements"]);
    // A glyph without widths of its own for the legend-free form has the same bars in both.
    g.elements_sans_legende =
        o.contains("elements_sans_legende") ? entiers(o["elements_sans_legende"]) : g.elements;
    g.role = o["role"].toString();
    // -1 marks a glyph without a value, since 0 can be a real one.
    g.valeur = o["valeur"].toInt(-1);
    g.garde = o["garde"].toBool();
    if (o.contains("legende"))
        g.legendes["*"] = o["legende"].toString();
    const QJsonObject parLettre = o["legendes"].toObject();
    for (auto it = parLettre.begin(); it != parLettre.end(); ++it)
        g.legendes[it.key()] = it.value().toString();
    return g;
}

famille lit_famille(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + chemin.toStdString());
    const QJsonObject racine = QJsonDocument::fromJson(fichier.readAll()).object();
    famille f;
    f.nom = racine["famille"].toString();
    const QJsonObject jeux = racine["jeux"].toObject();
    for (auto it = jeux.begin(); it != jeux.end(); ++it)
        for (const auto& g : it.value().toArray())
            f.jeux[it.key()].push_back(lit_glyphe(g.toObject()));
    // An em of 50 units per point of body makes 3600 units to the inch, hence 12 to a 300 dpi dot:
    // 4 dots give a module of 48. It serves only the bodies without metrics.
    const int module_defaut = racine["points_module_300dpi"].toInt() * 12;
    for (const auto& l : racine["polices"].toArray()) {
        const QJsonObject ligne = l.toObject();
        for (const auto& c : ligne["corps"].toArray()) {
            police p;
            p.prefixe = ligne["prefixe"].toString();
            p.legende = ligne["legende"].toString();
            p.corps = c.toInt();
            p.nom = p.prefixe + QString::number(p.corps) + p.legende;
            // QJsonObject keeps its keys sorted, so the fallback is the first set by name, not by
            // place in the file.
            p.jeu = ligne.contains("jeu") ? ligne["jeu"].toString() : jeux.begin().key();
            const QJsonObject metriques = ligne["metriques"].toObject()[QString::number(p.corps)].toObject();
            p.unites_em = metriques.isEmpty() ? 50 * p.corps : metriques["unites_em"].toInt();
            p.module = metriques.isEmpty() ? module_defaut : metriques["module"].toInt();
            p.hauteur_mm = metriques["hauteur_mm"].toDouble();
            f.polices.push_back(p);
        }
    }
    return f;
}

std::vector<famille> charge() {
    std::vector<famille> r;
    const QDir dossier(VELDARIX_TABLES_GLYPHES);
    for (const QString& nom : dossier.entryList({"*.json"}, QDir::Files, QDir::Name))
        r.push_back(lit_famille(dossier.filePath(nom)));
    // Done only once r has stopped growing: a reallocation could copy the families and leave the
    // pointers on destroyed maps. at() throws if a font names a set its family lacks.
    for (auto& f : r)
        for (auto& p : f.polices)
            p.glyphes = &f.jeux.at(p.jeu);
    return r;
}

} // namespace

int glyphe::modules(bool avec_legende) const {
    const auto& e = avec_legende ? elements : elements_sans_legende;
    return std::accumulate(e.begin(), e.end(), 0);
}

const std::vector<famille>& familles() {
    static const std::vector<famille> f = charge();
    return f;
}

std::vector<police> toutes_les_polices() {
    std::vector<police> r;
    for (const auto& f : familles())
        r.insert(r.end(), f.polices.begin(), f.polices.end());
    return r;
}

const police& police_nommee(const QString& nom) {
    for (const auto& f : familles())
        for (const auto& p : f.polices)
            if (p.nom == nom)
                return p;
    throw std::runtime_error("no font " + nom.toStdString());
}

const glyphe* trouve(const std::vector<glyphe>& jeu, char32_t car) {
    for (const auto& g : jeu)
        if (g.car == car)
            return &g;
    return nullptr;
}

const glyphe* trouve(const police& p, char32_t car) {
    return trouve(*p.glyphes, car);
}

// Families are searched in file name order, so the first file wins if two share a set name.
const std::vector<glyphe>& jeu(const QString& nom) {
    for (const auto& f : familles())
        if (f.jeux.count(nom))
            return f.jeux.at(nom);
    throw std::runtime_error("no glyph set " + nom.toStdString());
}

QString dossier_polices_generees() {
    return QStringLiteral(VELDARIX_POLICES_GENEREES);
}

} // namespace veldarix::tables_glyphes
