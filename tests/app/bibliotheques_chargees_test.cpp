// "veldarix -s" loads no Qt library at all; the other instant command lines and the windowless server load
// Qt Core and no window library (Qt Gui, Qt Widgets and what they bring): only a launch that may open a
// window loads the windowed program's module. Told by the dynamic loader itself, which names on standard
// error every file it opens, linked or loaded later (LD_DEBUG=files).

#include "processus_veldarix.hpp"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

class bibliotheques_chargees : public processus_veldarix {
  protected:
    void SetUp() override { variables_en_plus.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files")); }

    // The names of the shared objects the loader opened, from its account on standard error.
    static std::vector<std::string> ouverts(const QByteArray& erreurs) {
        static const QRegularExpression fichier(QStringLiteral(R"(\bfile=(\S+) \[)"));
        std::vector<std::string> noms;
        for (auto m = fichier.globalMatch(QString::fromUtf8(erreurs)); m.hasNext();) {
            noms.push_back(m.next().captured(1).section(u'/', -1).toStdString());
        }
        return noms;
    }

    // The window libraries among them.
    static std::vector<std::string> de_fenetres(const std::vector<std::string>& noms) {
        std::vector<std::string> fenetres;
        for (const std::string& nom : noms) {
            for (const char* fenetre : {"libQt6Gui", "libQt6Widgets", "libveldarix-fenetres", "libX11",
                                        "libxcb", "libGL", "libEGL"}) {
                if (nom.starts_with(fenetre)) {
                    fenetres.push_back(nom);
                }
            }
        }
        return fenetres;
    }

    // The Qt libraries among them.
    static std::vector<std::string> de_qt(const std::vector<std::string>& noms) {
        std::vector<std::string> qt;
        for (const std::string& nom : noms) {
            if (nom.starts_with("libQt6") || nom.starts_with("libveldarix-")) {
                qt.push_back(nom);
            }
        }
        return qt;
    }

    issue_processus lance_s() const {
        return lance({QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                      QStringLiteral("P0300*"), QStringLiteral("AB")});
    }
};

// With a display or without, "-s" transcribes without loading any Qt library once the settings file
// exists; the first launch, which creates that file, runs on Qt Core alone and answers the same.
TEST_F(bibliotheques_chargees, la_transcription_vers_la_sortie_standard_ne_charge_aucune_bibliotheque_qt) {
    const issue_processus premiere = lance_s();
    EXPECT_EQ(premiere.code, 0) << premiere.erreurs.right(2000).toStdString();
    EXPECT_EQ(premiere.sortie, QByteArray("*AB*"));
    EXPECT_THAT(ouverts(premiere.erreurs), Contains("libQt6Core.so.6"));
    EXPECT_THAT(de_fenetres(ouverts(premiere.erreurs)), IsEmpty());
    for (const QString& affiche : {QString(), QStringLiteral(":0")}) {
        affichage = affiche;
        const issue_processus issue = lance_s();
        EXPECT_EQ(issue.code, 0) << issue.erreurs.right(2000).toStdString();
        EXPECT_EQ(issue.sortie, QByteArray("*AB*"));
        const auto noms = ouverts(issue.erreurs);
        // The loader's account is there to be read: it names the C++ library.
        EXPECT_THAT(noms, Contains("libstdc++.so.6")) << "display \"" << affiche.toStdString() << '"';
        EXPECT_THAT(de_qt(noms), IsEmpty()) << "display \"" << affiche.toStdString() << '"';
    }
}

// The other instant command lines run on the program on Qt, which loads Qt Core and no window library: a
// result file with a display or without, a report without one (with one, the report is shown in a window).
TEST_F(bibliotheques_chargees, les_autres_lignes_de_commande_instantanees_ne_chargent_que_qt_core) {
    lance_s();
    const QStringList fichier{QStringLiteral("-f"), QStringLiteral("3"),      QStringLiteral("U8"),
                              QStringLiteral("10"), QStringLiteral("P0300*"), QStringLiteral("AB")};
    const std::pair<QString, QStringList> cas[] = {
        {QString(), fichier}, {QStringLiteral(":0"), fichier}, {QString(), {QStringLiteral("-x")}}};
    for (const auto& [affiche, ligne] : cas) {
        affichage = affiche;
        const issue_processus issue = lance(ligne);
        const auto noms = ouverts(issue.erreurs);
        const std::string trace =
            ligne.join(u' ').toStdString() + ", display \"" + affiche.toStdString() + '"';
        EXPECT_THAT(noms, Contains("libQt6Core.so.6")) << trace;
        EXPECT_THAT(noms, Contains("libveldarix-programme.so")) << trace;
        EXPECT_THAT(de_fenetres(noms), IsEmpty()) << trace;
    }
}

// The server without a display, from its start to its stop on SIGTERM.
TEST_F(bibliotheques_chargees, le_serveur_sans_affichage_ne_charge_aucune_bibliotheque_de_fenetres) {
    QProcess serveur;
    demarre(serveur, {QStringLiteral("-o")});
    ASSERT_TRUE(serveur.waitForStarted(5000));
    serveur.setReadChannel(QProcess::StandardError);
    QByteArray erreurs;
    while (!erreurs.contains("serveur démarré") && serveur.waitForReadyRead(10000)) {
        erreurs += serveur.readAllStandardError();
    }
    ASSERT_TRUE(erreurs.contains("serveur démarré")) << erreurs.right(2000).toStdString();
    ::kill(static_cast<pid_t>(serveur.processId()), SIGTERM);
    ASSERT_TRUE(serveur.waitForFinished(10000));
    erreurs += serveur.readAllStandardError();
    EXPECT_TRUE(erreurs.contains("serveur arrêté")) << erreurs.right(2000).toStdString();
    const auto noms = ouverts(erreurs);
    EXPECT_THAT(noms, Contains("libQt6Core.so.6"));
    EXPECT_THAT(de_fenetres(noms), IsEmpty());
}

// The windowed program loads the network stack (Qt Network and the TLS, Kerberos and proxy libraries it
// brings) through a module of its own when the start-up's version check asks, not with the windows, and
// SQLCipher (with its cryptography library) only when the font library is first opened: the splash comes
// on screen without waiting for them.
TEST_F(bibliotheques_chargees, le_programme_fenetre_charge_le_reseau_et_sqlcipher_a_part) {
    affichage = QStringLiteral(":0");
    // The start-up measure ends the program once its main window is idle.
    variables_en_plus.insert(QStringLiteral("VELDARIX_MESURE_DEMARRAGE"),
                             racine.filePath(QStringLiteral("mesures")));
    const issue_processus issue = lance({});
    EXPECT_EQ(issue.code, 0) << issue.erreurs.right(2000).toStdString();
    // The loader says which object needs each library: "file=libQt6Network.so.6 [0];  needed by ...".
    static const QRegularExpression besoin(QStringLiteral(R"(\bfile=(\S+) \[\d+\];\s+needed by (\S+))"));
    std::vector<std::string> demandeurs_reseau;
    for (auto m = besoin.globalMatch(QString::fromUtf8(issue.erreurs)); m.hasNext();) {
        const auto trouve = m.next();
        if (trouve.captured(1).startsWith(QStringLiteral("libQt6Network")))
            demandeurs_reseau.push_back(trouve.captured(2).section(u'/', -1).toStdString());
    }
    EXPECT_THAT(demandeurs_reseau, ::testing::ElementsAre("libveldarix-reseau.so"));
    EXPECT_FALSE(issue.erreurs.contains("libsqlcipher")) << issue.erreurs.right(4000).toStdString();
}

} // namespace
