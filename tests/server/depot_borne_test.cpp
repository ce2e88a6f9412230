// The error deposit file while no server collects it: it keeps the newest entries only, at most as many as
// the history keeps (and never fewer than a collector that merges once a second could need), whatever the
// kept count.

#include "foundation/preferences_emplacements.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace veldarix::serveur;

// The fewest entries the deposit always keeps.
constexpr int plancher = 100;

struct cas_depot {
    std::int64_t gardees;
    int deposees;
};

QList<QByteArray> entrees(const QString& chemin) {
    QFile fichier(chemin);
    QList<QByteArray> lignes;
    if (fichier.open(QIODevice::ReadOnly)) {
        for (const QByteArray& ligne : fichier.readAll().split('\n')) {
            if (ligne.startsWith('@')) {
                lignes << ligne;
            }
        }
    }
    return lignes;
}

TEST(depot_borne, garde_les_plus_recentes_sans_grandir_sans_fin) {
    const cas_depot table[] = {{0, 30}, {5, 30}, {5, 260}, {0, 260}, {99, 260}};
    for (const cas_depot& c : table) {
        SCOPED_TRACE("kept " + std::to_string(c.gardees) + ", deposited " + std::to_string(c.deposees));
        QTemporaryDir dossier;
        veldarix::preferences::definit_emplacements(
            {dossier.path(), dossier.path() + QStringLiteral("/docs")});
        serveur_nb_erreurs_gardees = c.gardees;
        for (int i = 1; i <= c.deposees; ++i) {
            serveur_consigne(QStringLiteral("erreur %1\nsa seconde ligne").arg(i));
        }
        const QString depot = QDir(dossier.path()).filePath(QString::fromLatin1(nom_fichier_erreurs_depot));
        const int borne = std::max<int>(static_cast<int>(c.gardees), plancher);
        const QByteArray contenu = [&] {
            QFile f(depot);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        EXPECT_EQ(entrees(depot).size(), std::min(c.deposees, borne));
        EXPECT_TRUE(
            contenu.endsWith(QStringLiteral("erreur %1\nsa seconde ligne\n").arg(c.deposees).toUtf8()));
        EXPECT_EQ(contenu.count("sa seconde ligne"), std::min(c.deposees, borne)) << "whole entries only";
    }
    veldarix::preferences::definit_emplacements({});
    serveur_nb_erreurs_gardees = 5;
}

} // namespace
