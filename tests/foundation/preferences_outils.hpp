#pragma once
// What the preferences tests share: a private folder tree in place of the user's folders, a
// recorder of the user's messages, fakes of the controls, and a fresh module state.

#include "foundation/mots_protocole.hpp"
#include "foundation/preferences_controles.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_liaisons.hpp"

#include "tests/support/factices.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veldarix::preferences::essai {

// The two ways settings go, as the tests name them.
inline constexpr auto importe = direction_parametres::importe;
inline constexpr auto exporte = direction_parametres::exporte;

// A protocol word as the program writes it.
template <typename mot> QString texte(mot m) {
    const std::string_view n = nom(m);
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

struct fausse_case final : case_a_cocher {
    explicit fausse_case(QString nom, bool coche = false) : nom_controle(std::move(nom)), etat(coche) {}
    QString nom_controle;
    bool etat;
    QString nom() const override { return nom_controle; }
    bool coche() const override { return etat; }
    void definit_coche(bool coche) override { etat = coche; }
};

struct faux_champ final : champ_texte {
    explicit faux_champ(QString nom, QString texte = {})
        : nom_controle(std::move(nom)), contenu(std::move(texte)) {}
    QString nom_controle;
    QString contenu;
    QString nom() const override { return nom_controle; }
    QString texte() const override { return contenu; }
    void definit_texte(const QString& texte) override { contenu = texte; }
};

// Serves as a plain pop-up menu and as a resolution pop-up.
struct faux_menu final : menu_resolution {
    explicit faux_menu(QString nom, QStringList rangs = {}, std::int64_t index = -1)
        : nom_controle(std::move(nom)), lignes(std::move(rangs)), choisie(index) {}
    QString nom_controle;
    QStringList lignes;
    std::int64_t choisie;
    QString nom() const override { return nom_controle; }
    std::int64_t nb_lignes() const override { return lignes.size(); }
    std::int64_t index_selection() const override { return choisie; }
    void selectionne(std::int64_t index) override { choisie = index; }
    QString texte_ligne(std::int64_t index) const override { return lignes.at(index); }
    void supprime_lignes() override {
        lignes.clear();
        choisie = -1;
    }
    void ajoute_ligne(const QString& texte) override { lignes << texte; }
    void insere_ligne(std::int64_t index, const QString& texte) override { lignes.insert(index, texte); }
    void ajoute_item_autre() override { lignes << QStringLiteral("Autre..."); }
};

inline QByteArray contenu(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void ecrit(const QString& fichier, const QByteArray& octets) {
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(octets), octets.size());
}

// An independent parser's verdict on a file.
inline bool xmllint_accepte(const QString& fichier) {
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), fichier});
    return xmllint.waitForFinished(10000) && xmllint.exitStatus() == QProcess::NormalExit &&
           xmllint.exitCode() == 0;
}

// The user's folders replaced by a private tree: <racine>/config/Veldarix and <racine>/Documents.
class preferences_isolees : public ::testing::Test {
  protected:
    QTemporaryDir racine;
    essais::messages_factices messages_vus;

    QString chemin(const QString& relatif) const { return racine.filePath(relatif); }
    QString dossier_prefs() const { return chemin(QStringLiteral("config/Veldarix")); }
    QString dossier_v4() const { return chemin(QStringLiteral("Documents/.Veldarix")); }
    QString fichier_prefs() const { return dossier_prefs() + QStringLiteral("/Veldarix_6.1_0.prefs"); }

    void SetUp() override {
        ASSERT_TRUE(racine.isValid());
        ASSERT_TRUE(QDir(racine.path()).mkpath(QStringLiteral("Documents")));
        definit_emplacements({dossier_prefs(), chemin(QStringLiteral("Documents"))});
        installe_messages(&messages_vus);
        installe_liaisons({});
        dictionnaire_parametres = {};
        nb_preferences_fi_etat_exportees = 0;
        nb_preferences_fi_etat_exportables = 0;
    }

    void TearDown() override {
        installe_liaisons({});
        installe_messages(nullptr);
        // A folder that is never created, so that nothing after this test reaches the user's own.
        definit_emplacements({chemin(QStringLiteral("retire")), chemin(QStringLiteral("retire"))});
    }
};

} // namespace veldarix::preferences::essai
