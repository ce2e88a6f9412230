// The data items are the program's alone: Qt is given none of them. An item that Qt would take for one
// of its own options ("-platform abc", "-reverse", "-qmljsdebugger"...) is transcribed like any other,
// to the same bytes through the program on Qt as through the executable alone: "-s" on a fresh home,
// "-f", "-c" on a real display (a private Xvfb), and "-s" after the window of the received command line.

#include "processus_sur_affichage.hpp"

#include <QFile>

#include <memory>
#include <vector>

namespace {

class options_de_qt : public processus_sur_affichage {
  protected:
    QString reglages() const { return preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"); }

    // The server settings: the full interface preferred, and the received command line shown or not.
    void ecrit_reglages(bool montre_ligne_commande) const {
        QByteArray octets(288, '\0');
        octets[0] = 5;
        octets[16] = 5;
        octets[32] = montre_ligne_commande ? 1 : 0;
        ecrit(reglages(), octets);
    }

    static QStringList transcription(const char* forme, const QStringList& items) {
        QStringList ligne{QString::fromLatin1(forme)};
        if (ligne[0] == u"-f") {
            ligne << QStringLiteral("21");
        }
        if (ligne[0] != u"-c") {
            ligne << QStringLiteral("U8") << QStringLiteral("10");
        }
        return ligne << QStringLiteral("P1000") << items << QStringLiteral("Z");
    }
};

TEST_F(options_de_qt, restent_des_donnees) {
    const QStringList table[] = {
        {QStringLiteral("-platform"), QStringLiteral("abc")},
        {QStringLiteral("-reverse")},
        {QStringLiteral("-qmljsdebugger=1")},
        {QStringLiteral("--qmljsdebugger"), QStringLiteral("ABC")},
        {QStringLiteral("-qmljsdebugger"), QStringLiteral("ABC")},
        {QStringLiteral("-style"), QStringLiteral("x")},
        {QStringLiteral("-session"), QStringLiteral("x")},
        {QStringLiteral("-display"), QStringLiteral(":9")},
        {QStringLiteral("-geometry"), QStringLiteral("1x1")},
        {QStringLiteral("-widgetcount")},
    };
    std::vector<QByteArray> attendus;
    for (const QStringList& items : table) {
        SCOPED_TRACE(items.join(u' ').toStdString());
        // The executable alone answers "-s" once the settings file exists.
        ecrit_reglages(false);
        const issue_processus sans_qt = lance(transcription("-s", items));
        ASSERT_EQ(sans_qt.code, 0) << sans_qt.erreurs.toStdString();
        const QByteArray& attendu = attendus.emplace_back(sans_qt.sortie);
        EXPECT_EQ(attendu.count('\n'), items.size()) << "one result for each item";

        // With no settings file yet, the program on Qt answers "-s".
        QFile::remove(reglages());
        const issue_processus premier = lance(transcription("-s", items));
        EXPECT_EQ(premier.sortie, attendu) << premier.erreurs.toStdString();

        const issue_processus fichier = lance(transcription("-f", items));
        EXPECT_EQ(fichier.code, 0) << fichier.erreurs.toStdString();
        EXPECT_EQ(lit(resultats() + QStringLiteral("/Result_21.txt")), attendu);

        const issue_processus presse_papier =
            lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), transcription("-c", items));
        EXPECT_EQ(presse_papier.code, 0) << presse_papier.erreurs.toStdString();
        EXPECT_EQ(lance_sur_affichage(QStringLiteral(OUTIL_PRESSE_PAPIER), {}).sortie, attendu);
    }

    // The windowed program shows the received command line for its 8 seconds, then answers: every
    // line at once.
    ecrit_reglages(true);
    std::vector<std::unique_ptr<QProcess>> fenetres;
    for (const QStringList& items : table) {
        demarre_sur_affichage(*fenetres.emplace_back(std::make_unique<QProcess>()),
                              QStringLiteral(VELDARIX_EXECUTABLE), transcription("-s", items));
    }
    for (std::size_t i = 0; i < fenetres.size(); ++i) {
        QProcess& fenetre = *fenetres[i];
        SCOPED_TRACE(table[i].join(u' ').toStdString());
        ASSERT_TRUE(fenetre.waitForFinished(60000));
        EXPECT_EQ(fenetre.exitStatus(), QProcess::NormalExit) << fenetre.readAllStandardError().toStdString();
        EXPECT_EQ(fenetre.readAllStandardOutput(), attendus[i]);
    }
}

} // namespace
